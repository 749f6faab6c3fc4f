// PNG decoding of every colour type, the header read before it, refusal of damaged files, decoding once on
// first use, the texture cache's keys and references, and its bound on decoded pixels.
#include "engine/texture.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/png_header.h"
#include "engine/sprite.h"
#include "support/png_fixture.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

// A PNG of any colour type from raw packed rows (the bytes as the file stores them after filtering).
struct RawPng {
    int width = 2;
    int height = 2;
    int colorType = PNG_COLOR_TYPE_RGB;
    // Bits for each sample, not for each pixel: 16-bit RGB takes six bytes a pixel.
    int bitDepth = 8;
    bool interlaced = false;
    // Needs height rows, each long enough for width pixels at this type and depth. encode() passes
    // bare pointers to libpng, which cannot see a row that is too short.
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;  // tRNS for palettes
    bool transparentColour = false;      // tRNS for gray and RGB
    // Written when transparentColour is set. A gray picture uses the gray field, an RGB picture
    // uses red, green and blue.
    png_color_16 transparent{};
};

// Runs libpng's writer over the description and collects the file in a string. Palette and
// transparency have to be set before png_write_info, which writes those chunks ahead of the
// pixels.
std::string encode(const RawPng& spec) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this setjmp, so a bad description aborts the run
    // instead of passing for a decoder result. The null tests come first because png_jmpbuf needs
    // a valid png.
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) std::abort();
    std::string out;
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            // The io pointer is the address of out, so the string has to live until writing has
            // ended.
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(spec.width), png_uint_32(spec.height), spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty()) png_set_PLTE(png, info, spec.palette.data(), int(spec.palette.size()));
    if (!spec.paletteAlpha.empty())
        png_set_tRNS(png, info, spec.paletteAlpha.data(), int(spec.paletteAlpha.size()), nullptr);
    if (spec.transparentColour) png_set_tRNS(png, info, nullptr, 0, &spec.transparent);
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    // libpng's signature wants mutable rows although writing does not change them. The pointers
    // refer into spec.rows and are valid as long as spec is.
    for (const auto& row : spec.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    // Writes the whole picture, making the seven passes itself when the header asks for Adam7.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// One chunk with its length and checksum, as a file stores it.
std::string chunk(const std::string& type, const std::string& data) {
    std::string out;
    const auto put32 = [&out](uint32_t v) {
        // PNG integers are big-endian: a length of 13 becomes the bytes 0, 0, 0, 13.
        for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
    };
    // The length counts the data alone, whereas the checksum below covers the type and the data.
    put32(uint32_t(data.size()));
    const std::string typed = type + data;
    out += typed;
    put32(uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
    return out;
}

// The file with `inserted` placed right after its image header (signature 8 bytes, header chunk 25).
std::string withChunkAfterHeader(const std::string& png, const std::string& inserted) {
    // The header chunk is 4 bytes of length, 4 of type, 13 of data and 4 of checksum, so it ends
    // at 8 + 25 = 33.
    return png.substr(0, 33) + inserted + png.substr(33);
}

// Decodes bytes that are meant to be valid. A failure is recorded with the decoder's message but
// does not stop the test, and the image is returned either way.
Image decode(const std::string& bytes) {
    Image image;
    std::string error;
    EXPECT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error)) << error;
    return image;
}

}  // namespace

TEST(TextureTest, DecodesRealSizeAndStraightAlpha) {
    World world;
    world.writeContent("img/pic.png", testkit::makePng(5, 3, [](int x, int y) {
        return Color4B(uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(x == 4 ? 0 : 128));
    }));
    Image image;
    ASSERT_TRUE(image.initWithFile("img/pic.png"));
    EXPECT_EQ(image.getWidth(), 5);
    EXPECT_EQ(image.getHeight(), 3);
    EXPECT_TRUE(image.hasAlpha());
    // From x * 50 and y * 100 at (1, 2). Multiplied by its alpha of 128, the red of 50 would come
    // out near 25.
    EXPECT_EQ(image.pixel(1, 2), Color4B(50, 200, 7, 128));  // not premultiplied
    EXPECT_EQ(image.pixel(4, 0).a, 0);
    // x = 5 is one past the last column: reading outside the picture gives transparent black.
    EXPECT_EQ(image.pixel(5, 0), Color4B(0, 0, 0, 0));
    // Four bytes a pixel with no padding between rows: 5 * 3 * 4 = 60.
    EXPECT_EQ(image.rgba().size(), 5u * 3u * 4u);

    Texture2D* texture = TextureCache::instance().addImage("img/pic.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 5);
    EXPECT_EQ(texture->getPixelsHigh(), 3);
    EXPECT_EQ(texture->getContentSize(), Size(5, 3));
    EXPECT_EQ(texture->getKey(), "img/pic.png");
}

TEST(TextureTest, ExpandsEveryColourTypeToRgba) {
    struct Case {
        const char* name;
        RawPng png;
        Color4B topLeft;
        Color4B bottomRight;
        // Tells whether the file carries transparency at all, whatever the two corner pixels look
        // like.
        bool hasAlpha;
    };
    std::vector<Case> cases;
    {
        RawPng p;  // 1-bit gray: 0b10 in the top bits of each row byte
        p.colorType = PNG_COLOR_TYPE_GRAY;
        p.bitDepth = 1;
        // The first row reads 1, 0 and the second 0, 1, which puts white at the two corners the
        // checks look at.
        p.rows = {{0x80}, {0x40}};
        cases.push_back({"gray 1-bit", p, {255, 255, 255, 255}, {255, 255, 255, 255}, false});
    }
    {
        RawPng p;
        p.colorType = PNG_COLOR_TYPE_GRAY;
        p.rows = {{10, 20}, {30, 40}};
        p.transparentColour = true;
        // 40 is also the last sample, so the bottom right pixel turns transparent while keeping
        // its gray value.
        p.transparent.gray = 40;
        cases.push_back({"gray 8-bit with a transparent gray", p, {10, 10, 10, 255}, {40, 40, 40, 0}, true});
    }
    {
        RawPng p;
        p.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
        // Samples come in pairs of gray and alpha: the first pixel is gray 90 with alpha 200, the
        // last gray 60 with alpha 70.
        p.rows = {{90, 200, 0, 0}, {0, 0, 60, 70}};
        cases.push_back({"gray with alpha", p, {90, 90, 90, 200}, {60, 60, 60, 70}, true});
    }
    {
        RawPng p;  // 16-bit samples scale to 8 bits
        p.colorType = PNG_COLOR_TYPE_RGB;
        p.bitDepth = 16;
        // Samples are two bytes, high byte first: 0xFFFF becomes 255, 0x8000 becomes 128, and
        // 0x1234 at the end of the second row becomes 0x12.
        p.rows = {{0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0},
                  {0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x12, 0x34}};
        cases.push_back({"rgb 16-bit", p, {255, 128, 0, 255}, {0, 0, 0x12, 255}, false});
    }
    {
        RawPng p;
        p.colorType = PNG_COLOR_TYPE_RGB;
        // The colour 1, 2, 3 stands both first and last, so both corners match the transparent
        // colour below and get alpha 0.
        p.rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 1, 2, 3}};
        p.transparentColour = true;
        p.transparent.red = 1;
        p.transparent.green = 2;
        p.transparent.blue = 3;
        cases.push_back({"rgb with a transparent colour", p, {1, 2, 3, 0}, {1, 2, 3, 0}, true});
    }
    {
        RawPng p;  // 4-bit indices, two per byte
        p.colorType = PNG_COLOR_TYPE_PALETTE;
        p.bitDepth = 4;
        p.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        // Two alphas for three colours: an entry past the end of this list is opaque, which is why
        // the blue corner expects 255.
        p.paletteAlpha = {255, 100};
        // The high half of a byte is the left pixel: 0x01 holds indices 0 and 1, 0x02 holds 0 and
        // 2.
        p.rows = {{0x01}, {0x02}};
        cases.push_back({"palette with alpha", p, {255, 0, 0, 255}, {0, 0, 255, 255}, true});
    }
    {
        RawPng p;
        p.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
        p.width = 9;
        p.height = 9;
        p.interlaced = true;
        // Adam7 works in blocks of 8 by 8, so 9 pixels leave a partial block on both axes. The
        // samples spell out the position, so a misplaced pixel shows: (8, 8) is 8, 8, 16.
        for (int y = 0; y < 9; ++y) {
            std::vector<png_byte> row;
            for (int x = 0; x < 9; ++x) row.insert(row.end(), {png_byte(x), png_byte(y), png_byte(x + y), 200});
            p.rows.push_back(row);
        }
        cases.push_back({"interlaced rgba", p, {0, 0, 0, 200}, {8, 8, 16, 200}, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same bytes go to the full decoder and to the header reader, so their answers can be
        // compared.
        const std::string bytes = encode(c.png);
        const Image image = decode(bytes);
        // The header alone tells the size and the transparency the decode finds.
        PngHeader header;
        std::string error;
        ASSERT_TRUE(readPngHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), header, &error))
            << error;
        EXPECT_EQ(header.width, image.getWidth());
        EXPECT_EQ(header.height, image.getHeight());
        EXPECT_EQ(header.hasAlpha, image.hasAlpha());
        EXPECT_EQ(image.getWidth(), c.png.width);
        EXPECT_EQ(image.getHeight(), c.png.height);
        EXPECT_EQ(image.pixel(0, 0), c.topLeft);
        EXPECT_EQ(image.pixel(c.png.width - 1, c.png.height - 1), c.bottomRight);
        EXPECT_EQ(image.hasAlpha(), c.hasAlpha);
    }
    // The palette's second entry has its own alpha; the top right pixel of that image uses it.
    const Image palette = decode(encode(cases[5].png));
    // Row 5 is the palette case, picked by position; a case inserted before it would shift the
    // index.
    EXPECT_EQ(palette.pixel(1, 0), Color4B(0, 255, 0, 100));
}

// Each damaged file must give no sprite, one log line naming the file, and no cache entry.
TEST(TextureTest, DamagedFilesGiveNullAndOneLogLine) {
    World world;
    const std::string good = testkit::makePng(16, 16, Color4B(10, 20, 30, 255));
    std::string wrongSignature = good;
    wrongSignature[1] = 'Q';
    std::string badCrc = good;
    // find() gives the position of the type, four bytes after the chunk's start. The pixel data
    // begins at idat + 4 and the cut at idat + 12 keeps eight bytes of it.
    const size_t idat = good.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // Flipping bits in the third data byte changes it whatever its value, and the stored checksum
    // no longer fits.
    badCrc[idat + 6] = char(badCrc[idat + 6] ^ 0x5A);
    std::string badHeader = good;  // a huge width that the header's checksum does not match
    // Offset 16 is the width's highest byte: 8 of signature, 4 of length, 4 of type. The width
    // goes from 16 to 0x7F000010.
    badHeader[16] = 0x7F;
    std::string tooWide = good;  // 9000 pixels wide, with its checksum right
    // 0x2328 is 9000, and the height stays 16. The explicit length of 13 is needed because the
    // literal contains zero bytes, which would otherwise end the string. chunk() adds a matching
    // checksum, so the width itself is what gets refused.
    tooWide.replace(8, 25, chunk("IHDR", std::string("\0\0\x23\x28\0\0\0\x10\x08\x06\0\0\0", 13)));
    // A capital first letter marks a PNG chunk as critical: a decoder that does not know it must
    // refuse the picture.
    const std::string unknownCritical = withChunkAfterHeader(good, chunk("ZZZZ", "what"));
    RawPng paletted;
    paletted.colorType = PNG_COLOR_TYPE_PALETTE;
    paletted.palette = {{255, 0, 0}};
    paletted.rows = {{0, 0}, {0, 0}};
    std::string noPalette = encode(paletted);
    const size_t plte = noPalette.find("PLTE");
    ASSERT_NE(plte, std::string::npos);
    // Cuts the whole chunk from its length field on: 12 bytes of length, type and checksum plus 3
    // for the single palette colour.
    noPalette.erase(plte - 4, 12 + 3);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"garbage", "this is not a picture at all, just some text to fill the bytes"},
        {"wrong signature", wrongSignature},
        {"signature only", good.substr(0, 8)},
        {"cut inside the header", good.substr(0, 20)},
        {"cut inside the pixel data", good.substr(0, idat + 12)},
        {"cut before the end chunk", good.substr(0, good.size() - 12)},
        {"damaged pixel data", badCrc},
        {"damaged header", badHeader},
        {"too wide", tooWide},
        {"an unknown chunk the picture depends on", unknownCritical},
        {"a palette picture without its palette", noPalette},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's index comes from its address, so c has to stay a reference into cases. A name
        // of its own keeps a row's log line and cache key apart from the others'.
        const std::string name = std::string("img/bad_") + std::to_string(&c - cases) + ".png";
        world.writeContent(name, c.bytes);
        world.clearLog();
        EXPECT_EQ(Sprite::create(name), nullptr);
        // Fatal on a wrong count, because the next lines read entry 0.
        ASSERT_EQ(world.logLines().size(), 1u);
        // rfind with position 0 can match at the start alone, which makes this a test for the
        // prefix.
        EXPECT_EQ(world.logLines()[0].rfind("### ", 0), 0u);
        EXPECT_NE(world.logLines()[0].find(name), std::string::npos);
        EXPECT_EQ(TextureCache::instance().getTextureForKey(name), nullptr);
    }
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

// A file that is absent is not an error worth a log line, unlike one that is present but damaged.
// This holds through the sprite, the cache and the image alike.
TEST(TextureTest, MissingFileGivesNullWithoutLog) {
    World world;
    world.clearLog();
    EXPECT_EQ(Sprite::create("img/none.png"), nullptr);
    EXPECT_EQ(TextureCache::instance().addImage("img/none.png"), nullptr);
    Image image;
    EXPECT_FALSE(image.initWithFile("img/none.png"));
    EXPECT_TRUE(world.logLines().empty());
}

TEST(TextureTest, CacheKeysByPathAsGivenAndHoldsOneReference) {
    World world;
    world.writePng("img/ui/a.png", 4, 4);
    TextureCache& cache = TextureCache::instance();
    Texture2D* texture = cache.addImage("img/ui/a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.addImage("img/ui/a.png"), texture);
    EXPECT_EQ(cache.getTextureForKey("img/ui/a.png"), texture);
    // The key is the path exactly as given; no folder is tried in front of it.
    EXPECT_EQ(cache.getTextureForKey("ui/a.png"), nullptr);
    EXPECT_EQ(cache.size(), 1u);

    world.step();  // the creation's autorelease is spent: the cache alone holds it
    EXPECT_EQ(texture->getReferenceCount(), 1u);

    // Removal by the key the game builds ("img/" + name) drops the cache's reference.
    RefPtr<Texture2D> watch = texture;
    cache.removeTextureForKey(std::string("img/") + "ui/a.png");
    EXPECT_EQ(cache.size(), 0u);
    // The one reference left is watch's, which also keeps the raw pointer usable after the
    // removal.
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    cache.removeTextureForKey("img/ui/a.png");  // a second removal does nothing

    // Loading again makes a new texture; removal by the texture itself works as well.
    Texture2D* again = cache.addImage("img/ui/a.png");
    // watch still holds the old texture, so its address cannot have been reused: a different
    // pointer really means a new object.
    EXPECT_NE(again, texture);
    cache.removeTexture(again);
    EXPECT_EQ(cache.getTextureForKey("img/ui/a.png"), nullptr);

    // An image added under a key of the caller's.
    Image white;
    white.initWithColor(3, 2, Color4B(255, 255, 255, 255));
    Texture2D* made = cache.addImage(white, "made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getContentSize(), Size(3, 2));
    // Opaque pixels throughout, so the texture reports no alpha.
    EXPECT_FALSE(made->hasAlpha());
    // Adding under a key already taken returns the texture that is there.
    EXPECT_EQ(cache.addImage(white, "made"), made);
}

TEST(TextureTest, APictureIsDecodedOnceOnItsFirstUse) {
    World world;
    world.writeContent("img/floor.png", testkit::makePng(6, 4, [](int x, int) {
        // The left three of six columns are opaque, which makes the outline's area 3 * 4 = 12.
        return Color4B(200, 100, 50, uint8_t(x < 3 ? 255 : 0));
    }));
    // The counter is shared by every Image, so this test and the later ones compare it with its
    // value at the start.
    const uint64_t before = Image::pngDecodeCount();
    // The size comes from the header: making sprites decodes nothing, nor does asking the cache's pixel bytes.
    const size_t cachedBefore = TextureCache::instance().pixelBytes();
    Sprite* sprite = Sprite::create("img/floor.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    Texture2D* texture = TextureCache::instance().getTextureForKey("img/floor.png");
    ASSERT_NE(texture, nullptr);
    // Transparency is known from the header, before any pixel has been decoded.
    EXPECT_TRUE(texture->hasAlpha());
    EXPECT_FALSE(texture->isDecoded());
    ASSERT_NE(Sprite::create("img/floor.png", Rect(0, 0, 3, 4)), nullptr);
    EXPECT_EQ(TextureCache::instance().pixelBytes(), cachedBefore);
    EXPECT_EQ(Image::pngDecodeCount(), before);

    // The outline is the first use; the sprite drawn with it and every later use share that decode.
    const PolygonInfo outline = PolygonInfo::autoPolygon("img/floor.png");
    EXPECT_FLOAT_EQ(outline.area(), 12.f);
    // autoPolygon reads its pixels through the cached texture, so this decode also serves the
    // sprite and the getImage calls below.
    EXPECT_EQ(Image::pngDecodeCount(), before + 1);
    ASSERT_NE(Sprite::create(outline, "img/floor.png"), nullptr);
    EXPECT_EQ(texture->getImage().pixel(0, 0), Color4B(200, 100, 50, 255));
    EXPECT_EQ(texture->getImage().pixel(5, 3).a, 0);
    EXPECT_TRUE(texture->isDecoded());
    // The bytes are counted once the pixels exist: 6 * 4 pixels of 4 bytes add 96.
    EXPECT_EQ(TextureCache::instance().pixelBytes(), cachedBefore + 6 * 4 * 4);
    EXPECT_EQ(Image::pngDecodeCount(), before + 1);
}

// The reverse order of the test above: the outline comes first and has to leave its decoded
// picture in the cache for the sprite to find.
TEST(TextureTest, AnOutlineBeforeAnySpriteStillDecodesOnce) {
    World world;
    world.writePng("img/cell.png", 8, 8, Color4B(1, 2, 3, 255));
    const uint64_t before = Image::pngDecodeCount();
    const PolygonInfo outline = PolygonInfo::autoPolygon("img/cell.png", Rect(0, 0, 8, 8), 2.f, 0.05f);
    Sprite* sprite = Sprite::create(outline, "img/cell.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture()->getImage().pixel(7, 7), Color4B(1, 2, 3, 255));
    EXPECT_EQ(Image::pngDecodeCount(), before + 1);
}

TEST(TextureTest, PixelDataDamagedBehindASoundHeaderIsLoggedOnceAndDrawsNothing) {
    World world;
    const std::string good = testkit::makePng(5, 7, Color4B(10, 20, 30, 255));
    // The compressed stream cut short, its chunk's checksum made right again: only decoding can tell.
    const size_t idat = good.find("IDAT") - 4;
    // Reads the big-endian length. The cast to uint8_t comes first because a negative char would
    // otherwise spread its sign over the upper bits.
    const uint32_t length = uint32_t(uint8_t(good[idat])) << 24 | uint32_t(uint8_t(good[idat + 1])) << 16 |
                            uint32_t(uint8_t(good[idat + 2])) << 8 | uint32_t(uint8_t(good[idat + 3]));
    const std::string stream = good.substr(idat + 8, length);
    // Here idat marks the chunk's start, so its data begins at + 8 and the next chunk at + 12 +
    // length. chunk() gives the shortened stream a length and checksum that fit.
    const std::string damaged =
        good.substr(0, idat) + chunk("IDAT", stream.substr(0, stream.size() / 2)) + good.substr(idat + 12 + length);
    world.writeContent("img/late.png", damaged);
    world.clearLog();
    const uint64_t before = Image::pngDecodeCount();
    Sprite* sprite = Sprite::create("img/late.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(5, 7));
    // Making the sprite reads the header alone, which is sound, so nothing has been noticed yet.
    EXPECT_TRUE(world.logLines().empty());

    // The first request for pixels triggers the decode, and with it the failure and its log line.
    const Image& pixels = sprite->getTexture()->getImage();
    ASSERT_EQ(world.logLines().size(), 1u);
    EXPECT_EQ(world.logLines()[0].rfind("### Image: cannot decode img/late.png: ", 0), 0u) << world.logLines()[0];
    EXPECT_EQ(pixels.getWidth(), 5);
    EXPECT_EQ(pixels.getHeight(), 7);
    // A failed decode still yields an image of the header's size, filled with transparent black,
    // so callers need no special case.
    EXPECT_EQ(pixels.pixel(2, 3), Color4B(0, 0, 0, 0));
    sprite->getTexture()->getImage();
    EXPECT_EQ(world.logLines().size(), 1u);
    // The failed attempt counts as one decode, and the second getImage() did not add another.
    EXPECT_EQ(Image::pngDecodeCount(), before + 1);

    // Dropped for the budget and used again, it stays transparent without another try.
    TextureCache::instance().setPixelBudget(0);
    // Lowering the budget drops pixels at once, without waiting for the next picture to be used.
    EXPECT_FALSE(sprite->getTexture()->isDecoded());
    EXPECT_EQ(sprite->getTexture()->getImage().pixel(2, 3), Color4B(0, 0, 0, 0));
    EXPECT_EQ(sprite->getTexture()->getImage().getWidth(), 5);
    EXPECT_EQ(world.logLines().size(), 1u);
    EXPECT_EQ(Image::pngDecodeCount(), before + 1);
}

namespace {

// Pictures of 4 x 4 pixels (64 bytes decoded), each with its own pattern, under a budget counted in them.
constexpr size_t kPictureBytes = 4 * 4 * 4;

// Writes img/<name>.png and returns its path. Reds start 7 apart from one letter to the next and
// vary by at most 3 inside a picture, so the pictures a to e cannot be confused.
std::string patterned(const World& world, char name) {
    const std::string path = std::string("img/") + name + ".png";
    world.writeContent(path, testkit::makePng(4, 4, [name](int x, int y) {
        return Color4B(uint8_t(name * 7 + x), uint8_t(y * 40), uint8_t(x * y), uint8_t(255 - x - y));
    }));
    return path;
}

// Which of the pictures a..e hold pixels now, as a string of their names.
std::string decodedOf(const std::string& names) {
    // Filled in the order of names, not of use, so expected strings are alphabetical. Looking a
    // texture up here must not count as a use, or the check itself would change which picture goes
    // next.
    std::string held;
    for (char name : names)
        if (const Texture2D* t = TextureCache::instance().getTextureForKey(std::string("img/") + name + ".png"))
            if (t->isDecoded()) held += name;
    return held;
}

}  // namespace

TEST(TextureBudget, TheLeastRecentlyUsedPicturesDropTheirPixelsFirst) {
    World world;
    TextureCache& cache = TextureCache::instance();
    // Adding decodes nothing, so five pictures fit in the cache under a budget for three.
    for (char name : std::string("abcde")) ASSERT_NE(cache.addImage(patterned(world, name)), nullptr);
    cache.setPixelBudget(3 * kPictureBytes);
    struct Step {
        char use;
        const char* held;  // the pictures holding pixels afterwards
    };
    // Order from oldest to newest: after the second a it is b, c, a. Then d drops b, e drops c,
    // the next a moves behind e, b drops d, and the last c drops e.
    const Step steps[] = {
        {'a', "a"}, {'b', "ab"}, {'c', "abc"},
        {'a', "abc"},  // a used again: b is now the oldest
        {'d', "acd"}, {'e', "ade"},
        {'a', "ade"}, {'b', "abe"},  // d was older than e
        {'c', "abc"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("after using ") + s.use);
        // getImage() is what counts as a use: it decodes if necessary and makes the picture the
        // newest.
        cache.getTextureForKey(std::string("img/") + s.use + ".png")->getImage();
        EXPECT_EQ(decodedOf("abcde"), s.held);
        EXPECT_EQ(cache.pixelBytes(), std::string(s.held).size() * kPictureBytes);
    }
}

TEST(TextureBudget, PixelsDecodedAgainAreTheSameAndDrawTheSame) {
    World world;
    TextureCache& cache = TextureCache::instance();
    Sprite* sprite = Sprite::create(patterned(world, 'a'));
    ASSERT_NE(sprite, nullptr);
    Texture2D* texture = sprite->getTexture();
    // A copy, because the pixels behind getImage() are dropped below.
    const std::vector<uint8_t> first = texture->getImage().rgba();
    const PolygonInfo outlineFirst = PolygonInfo::autoPolygon("img/a.png");

    cache.setPixelBudget(0);
    EXPECT_FALSE(texture->isDecoded());
    EXPECT_EQ(cache.pixelBytes(), 0u);
    // The size does not depend on the pixels being held.
    EXPECT_EQ(texture->getContentSize(), Size(4, 4));

    const uint64_t before = Image::pngDecodeCount();
    EXPECT_EQ(texture->getImage().rgba(), first);
    EXPECT_EQ(Image::pngDecodeCount(), before + 1);
    // Dropped once more, so that the second outline is traced from freshly decoded pixels and not
    // from those just compared.
    cache.setPixelBudget(0);
    const PolygonInfo outlineAgain = PolygonInfo::autoPolygon("img/a.png");
    EXPECT_EQ(outlineAgain.vertices.size(), outlineFirst.vertices.size());
    EXPECT_FLOAT_EQ(outlineAgain.area(), outlineFirst.area());
}

TEST(TextureBudget, ThePictureInUseKeepsItsPixelsEvenPastTheBudget) {
    World world;
    TextureCache& cache = TextureCache::instance();
    Texture2D* big = cache.addImage(patterned(world, 'a'));
    Texture2D* other = cache.addImage(patterned(world, 'b'));
    ASSERT_NE(big, nullptr);
    ASSERT_NE(other, nullptr);
    // 32 bytes, less than a single picture of 64, so any decoded picture exceeds the budget.
    cache.setPixelBudget(kPictureBytes / 2);

    const uint64_t before = Image::pngDecodeCount();
    const Image& pixels = big->getImage();
    EXPECT_TRUE(big->isDecoded());
    EXPECT_EQ(cache.pixelBytes(), kPictureBytes);
    // Used again, it is neither dropped nor decoded twice: the reference still reads.
    EXPECT_EQ(&big->getImage(), &pixels);
    // The pattern at (3, 3): y * 40 = 120, x * y = 9 and 255 - 3 - 3 = 249.
    EXPECT_EQ(pixels.pixel(3, 3), Color4B(uint8_t('a' * 7 + 3), 120, 9, 249));
    EXPECT_EQ(Image::pngDecodeCount(), before + 1);

    // The next picture used takes its place.
    EXPECT_EQ(other->getImage().getWidth(), 4);
    EXPECT_TRUE(other->isDecoded());
    // Using b dropped the pixels of a, so the reference taken above must not be read from here on.
    EXPECT_FALSE(big->isDecoded());
    EXPECT_EQ(cache.pixelBytes(), kPictureBytes);
}

TEST(TextureBudget, PixelsMadeFromAnImageAreCountedAndKept) {
    World world;
    TextureCache& cache = TextureCache::instance();
    Image plain;
    plain.initWithColor(4, 4, Color4B(9, 9, 9, 255));
    Texture2D* made = cache.addImage(plain, "made");
    Texture2D* file = cache.addImage(patterned(world, 'a'));
    ASSERT_NE(file, nullptr);
    // The 64 bytes belong to made, counted as soon as it is added; the picture from a file adds
    // nothing until it is used.
    EXPECT_EQ(cache.pixelBytes(), kPictureBytes);
    file->getImage();
    cache.setPixelBudget(0);
    // Pixels made from an Image have no file to be decoded from again, so they stay even under a
    // budget of zero, and the count stays above it.
    EXPECT_TRUE(made->isDecoded());
    EXPECT_FALSE(file->isDecoded());
    EXPECT_EQ(cache.pixelBytes(), kPictureBytes);
    EXPECT_EQ(made->getImage().pixel(1, 1), Color4B(9, 9, 9, 255));
}

// Each row decodes a, b and c in that order, removes something, then uses d with room for two
// pictures. What is left shows whether the removal upset the byte count or the order of use.
TEST(TextureBudget, RemovingTexturesKeepsTheCountAndTheOrderRight) {
    struct Case {
        const char* name;
        std::function<void(TextureCache&)> remove;
        const char* held;  // after the removal, then using d under a budget of two pictures
    };
    // With b removed, a and c remain and d drops a. With a removed, b and c remain and d drops b.
    // When nothing decoded is removed, the lower budget drops a and d then drops b. These end as c
    // and d.
    const Case cases[] = {
        {"a decoded one by key", [](TextureCache& c) { c.removeTextureForKey("img/b.png"); }, "cd"},
        {"a decoded one by texture", [](TextureCache& c) { c.removeTexture(c.getTextureForKey("img/a.png")); }, "cd"},
        {"one never decoded", [](TextureCache& c) { c.removeTextureForKey("img/e.png"); }, "cd"},
        {"an unknown key", [](TextureCache& c) { c.removeTextureForKey("img/none.png"); }, "cd"},
        {"all of them", [](TextureCache& c) { c.removeAllTextures(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        TextureCache& cache = TextureCache::instance();
        cache.removeAllTextures();
        // The previous row left the budget at two pictures. Without this reset, decoding c below
        // would already drop a.
        cache.setPixelBudget(TextureCache::kDefaultPixelBudget);
        for (char name : std::string("abcde")) ASSERT_NE(cache.addImage(patterned(world, name)), nullptr);
        // A sprite keeps every texture alive whether the cache holds it or not.
        std::vector<RefPtr<Texture2D>> held;
        for (char name : std::string("abcde")) held.emplace_back(cache.getTextureForKey(std::string("img/") + name + ".png"));
        // held follows the order a to e, so name - 'a' is the index. Using the pictures in this
        // order makes a the oldest.
        for (char name : std::string("abc")) held[size_t(name - 'a')]->getImage();

        c.remove(cache);
        size_t expected = 0;
        // Counts those of the three decoded pictures that are still cached: two after b is
        // removed, so 128 bytes, and none after removing everything.
        for (char name : std::string("abc"))
            if (cache.getTextureForKey(std::string("img/") + name + ".png") != nullptr) expected += kPictureBytes;
        EXPECT_EQ(cache.pixelBytes(), expected);

        cache.setPixelBudget(2 * kPictureBytes);
        // When the cache was emptied d is gone as well, so nothing is used and nothing is held.
        if (Texture2D* d = cache.getTextureForKey("img/d.png")) d->getImage();
        EXPECT_EQ(decodedOf("abcde"), c.held);
        EXPECT_EQ(cache.pixelBytes(), std::string(c.held).size() * kPictureBytes);
        // A texture out of the cache still draws, and its pixels are its holder's, not the cache's.
        for (const RefPtr<Texture2D>& t : held) {
            if (cache.getTextureForKey(t->getKey()) == nullptr) {
                // Reading a removed texture works even if it had not been decoded before, as with
                // e, since it can still decode its file.
                EXPECT_EQ(t->getImage().getWidth(), 4);
            }
        }
        // The same count as before the loop: pixels decoded by textures outside the cache must not
        // be added to it.
        EXPECT_EQ(cache.pixelBytes(), std::string(c.held).size() * kPictureBytes);
    }
}
