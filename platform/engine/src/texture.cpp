// PNG decoding with libpng, textures (decoded on first use) and the texture cache.
#include "engine/texture.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/png_header.h"

namespace eng {

namespace {

// Decodes PNG data to 8-bit RGBA and manages textures that hold the compressed file until their
// pixels are needed. TextureCache::addImage reads just the header of a file; Texture2D::getImage
// decodes and reports to the cache through used, which may drop the pixels of textures not used
// for longest. Dropped pixels are decoded again at the next getImage. pixelBytes_, useOrder_ and
// each texture's decoded_, listed_ and cache_ describe one state and must change together.
constexpr png_uint_32 kMaxSide = png_uint_32(kMaxPngSide);

// Counts attempts that pass the signature check, including those that fail later.
uint64_t g_pngDecodes = 0;

// Everything libpng's call-backs touch. Trivially destructible: a longjmp may leave it mid-use.
struct PngSource {
    // Borrowed: the bytes must outlive the decoding.
    const uint8_t* data;
    size_t size;
    size_t position;
    char message[160];
};

// Where decoding writes; it lives in the caller's frame, which no longjmp unwinds.
struct PngTarget {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;
    // Pointers into rgba, so rgba must not be resized once they are set.
    std::vector<png_bytep> rows;
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    // The text is copied before the jump, cut to 159 characters if longer. libpng requires that an
    // error handler does not return.
    std::snprintf(source->message, sizeof source->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void onPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void onPngRead(png_structp png, png_bytep out, size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Subtracting avoids the overflow that position + length could have; position stays at or
    // below size, so the difference cannot wrap.
    if (length > source->size - source->position) png_error(png, "file ends early");
    std::memcpy(out, source->data + source->position, length);
    source->position += length;
}

// Any png_error in here longjmps straight back to readGuarded, so nothing here owns memory.
void readPng(png_structp png, png_infop info, PngTarget& target) {
    // Set before the header is read, so an oversized image is refused before its pixel memory is
    // requested.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Worked out before the conversions below. A transparent colour or palette entry counts as
    // alpha, though the colour type itself has none.
    target.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparentColour;

    // The steps up to the filler bring every colour type to four bytes per pixel: palette and grey
    // become RGB, low depths are expanded, 16 bits are scaled to 8, and images without alpha get
    // an opaque 0xFF.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparentColour) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!target.hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes the conversions count in the row size that is checked below.
    png_read_update_info(png, info);

    target.width = png_get_image_width(png, info);
    target.height = png_get_image_height(png, info);
    const size_t stride = size_t(target.width) * 4;
    // The row pointers are spaced by this stride, 400 bytes for a width of 100; a longer row from
    // libpng would run into the next one or past the buffer.
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row layout");
    target.rgba.assign(stride * target.height, 0);
    target.rows.resize(target.height);
    for (png_uint_32 y = 0; y < target.height; ++y) target.rows[y] = target.rgba.data() + stride * y;
    png_read_image(png, target.rows.data());
    // Reads on to the end of the file, so an error after the pixels also fails the decode.
    png_read_end(png, nullptr);
}

bool readGuarded(png_structp png, png_infop info, PngTarget& target) {
    // setjmp gives 0 at first and 1 when onPngError jumps back. It sits in a function of its own
    // because this frame must still be active when the jump comes, and it has no local object
    // needing destruction.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    readPng(png, info, target);
    return true;
}

}  // namespace

bool Image::initWithFile(std::string_view name) {
    FileUtils& files = FileUtils::instance();
    // A missing file fails without a log line, while one that cannot be decoded is logged.
    if (!files.isFileExist(name)) return false;
    const std::vector<uint8_t> data = files.getDataFromFile(name);
    std::string error;
    if (initWithPngData(data.data(), data.size(), &error)) return true;
    const std::string shown(name);
    log("### Image: cannot decode %s: %s ###", shown.c_str(), error.c_str());
    return false;
}

bool Image::initWithPngData(const uint8_t* data, size_t size, std::string* error) {
    *this = Image();
    // The image was reset on entry, so every failure leaves it empty.
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return fail("not a PNG file");
    ++g_pngDecodes;

    // libpng keeps a pointer to this for both errors and reading, so it must live until the read
    // struct is destroyed.
    PngSource source{data, size, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onPngError, onPngWarning);
    if (png == nullptr) return fail("out of memory");
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("out of memory");
    }
    png_set_read_fn(png, &source, onPngRead);
    PngTarget target;
    const bool ok = readGuarded(png, info, target);
    // Reached after success and failure alike. The error text is in source, so it outlasts the
    // struct.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return fail(source.message);

    width_ = int(target.width);
    height_ = int(target.height);
    hasAlpha_ = target.hasAlpha;
    rgba_ = std::move(target.rgba);
    return true;
}

void Image::initWithColor(int width, int height, Color4B color) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    hasAlpha_ = color.a != 255;
    // Widened before multiplying: 40000 by 40000 by 4 is 6.4 billion, too much for a 32-bit int.
    rgba_.resize(size_t(width_) * size_t(height_) * 4);
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = color.r;
        rgba_[i + 1] = color.g;
        rgba_[i + 2] = color.b;
        rgba_[i + 3] = color.a;
    }
}

uint64_t Image::pngDecodeCount() { return g_pngDecodes; }

Color4B Image::pixel(int x, int y) const {
    // Outside the image the answer is transparent black, which also covers an empty image.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows follow each other without padding: in an image 10 wide, pixel (2, 1) starts at byte (1
    // * 10 + 2) * 4 = 48.
    const uint8_t* p = &rgba_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Texture2D* Texture2D::createWithImage(const Image& image, std::string key) {
    return createWithImage(Image(image), std::move(key));
}

Texture2D* Texture2D::createWithImage(Image&& image, std::string key) {
    auto* texture = new Texture2D();
    texture->width_ = image.getWidth();
    texture->height_ = image.getHeight();
    texture->hasAlpha_ = image.hasAlpha();
    texture->image_ = std::move(image);
    texture->decoded_ = true;
    texture->key_ = std::move(key);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithPngFile(std::vector<uint8_t> bytes, const PngHeader& header, std::string key) {
    auto* texture = new Texture2D();
    texture->width_ = header.width;
    texture->height_ = header.height;
    texture->hasAlpha_ = header.hasAlpha;
    // The compressed bytes stay so that the pixels can be decoded on demand and again after a
    // drop.
    texture->encoded_ = std::move(bytes);
    texture->key_ = std::move(key);
    texture->autorelease();
    return texture;
}

const Image& Texture2D::getImage() const {
    const bool decodeNow = !decoded_;
    if (decodeNow) {
        std::string error;
        if (damaged_) {
            image_.initWithColor(width_, height_, Color4B(0, 0, 0, 0));
        } else if (!image_.initWithPngData(encoded_.data(), encoded_.size(), &error) ||
                   image_.getWidth() != width_ || image_.getHeight() != height_) {
            if (error.empty()) error = "the pixels do not match the header";
            log("### Image: cannot decode %s: %s ###", key_.c_str(), error.c_str());
            // Logged once: from now on it is transparent without another try.
            damaged_ = true;
            encoded_ = {};
            image_.initWithColor(width_, height_, Color4B(0, 0, 0, 0));
        }
        decoded_ = true;
    }
    // Called once the pixels are in place, because used counts their bytes. It also runs when
    // nothing was decoded, to mark the texture as recently used.
    if (cache_ != nullptr) cache_->used(this, decodeNow);
    return image_;
}

size_t Texture2D::dropPixels() const {
    // Measured before the image is cleared, so the caller can take it off its total. A reference
    // got earlier from getImage now shows an empty image.
    const size_t bytes = image_.rgba().size();
    image_ = Image();
    decoded_ = false;
    return bytes;
}

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();  // never destroyed: sprites may outlive statics
    return *cache;
}

Texture2D* TextureCache::addImage(std::string_view path) {
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    FileUtils& files = FileUtils::instance();
    if (!files.isFileExist(path)) return nullptr;
    std::vector<uint8_t> bytes = files.getDataFromFile(path);
    PngHeader header;
    std::string error;
    // A file with a sound header but damaged pixels is accepted here; the damage shows at the
    // first getImage.
    if (!readPngHeader(bytes.data(), bytes.size(), header, &error)) {
        const std::string shown(path);
        log("### Image: cannot decode %s: %s ###", shown.c_str(), error.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithPngFile(std::move(bytes), header, std::string(path));
    adopt(texture, std::string(path));
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, std::string_view key) {
    // A key in use returns its texture and ignores the new image.
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Texture2D* texture = Texture2D::createWithImage(image, std::string(key));
    adopt(texture, std::string(key));
    return texture;
}

Texture2D* TextureCache::getTextureForKey(std::string_view key) const {
    const auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(std::string_view key) {
    const auto it = textures_.find(key);
    if (it == textures_.end()) return;
    // Must precede the erase, which may destroy the texture while useOrder_ still holds a plain
    // pointer to it.
    release(it->second.get());
    textures_.erase(it);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (texture == nullptr) return;
    std::erase_if(textures_, [this, texture](const auto& entry) {
        // The search goes through all entries because one texture may be held under several keys.
        if (entry.second.get() != texture) return false;
        release(texture);
        return true;
    });
}

void TextureCache::removeAllTextures() {
    for (auto& entry : textures_) release(entry.second.get());
    textures_.clear();
}

size_t TextureCache::fileBytes() const {
    size_t bytes = 0;
    // Counts the compressed files, which are not part of the pixel budget.
    for (const auto& entry : textures_) bytes += entry.second->encoded_.size();
    return bytes;
}

void TextureCache::setPixelBudget(size_t bytes) {
    pixelBudget_ = bytes;
    // No texture is spared, so a lower budget takes effect at once.
    fit(nullptr);
}

void TextureCache::adopt(Texture2D* texture, std::string key) {
    // The key must be new, as both addImage functions make sure first.
    texture->cache_ = this;
    // Pixels given as an image have nothing to decode them from again: counted, never dropped.
    if (texture->decoded_) pixelBytes_ += texture->image_.rgba().size();
    textures_.emplace(std::move(key), texture);
}

void TextureCache::release(Texture2D* texture) {
    // A second release of the same texture ends here, so its bytes are subtracted once.
    if (texture->cache_ != this) return;
    // Whoever still holds the texture keeps its pixels; they are no longer the cache's to count.
    if (texture->decoded_) pixelBytes_ -= texture->image_.rgba().size();
    if (texture->listed_) useOrder_.erase(texture->useOrder_);
    texture->listed_ = false;
    texture->cache_ = nullptr;
}

void TextureCache::used(const Texture2D* texture, bool decoded) {
    // Counted even for a texture that cannot be decoded again; such a texture just stays out of
    // the list of those to drop.
    if (decoded) pixelBytes_ += texture->image_.rgba().size();
    if (!texture->canRedecode()) return;
    if (texture->listed_) {
        // splice moves the node to the front without invalidating the iterator the texture keeps.
        useOrder_.splice(useOrder_.begin(), useOrder_, texture->useOrder_);
    } else {
        texture->useOrder_ = useOrder_.insert(useOrder_.begin(), texture);
        texture->listed_ = true;
    }
    // Only new pixels can push the total over the budget. This texture is spared because getImage
    // is about to return its image.
    if (decoded) fit(texture);
}

void TextureCache::fit(const Texture2D* keep) {
    // The front is the most recently used, so dropping starts from the back. With a budget of 100
    // and three textures of 40, dropping the last one brings 120 to 80 and the loop ends.
    auto it = useOrder_.end();
    while (pixelBytes_ > pixelBudget_ && it != useOrder_.begin()) {
        --it;
        const Texture2D* texture = *it;
        // The total can stay above the budget when the spared texture, or pixels that cannot be
        // dropped, exceed it alone.
        if (texture == keep) continue;
        pixelBytes_ -= texture->dropPixels();
        texture->listed_ = false;
        // erase returns the position after the removed node, from which the next step back reaches
        // the next older candidate still listed.
        it = useOrder_.erase(it);
    }
}

}  // namespace eng
