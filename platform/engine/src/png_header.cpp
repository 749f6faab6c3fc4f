// The PNG chunk walk: size and transparency from the header, the structure checked without inflating.
#include "engine/png_header.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <iterator>

namespace eng {

namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFFu;
constexpr size_t kChunkFrame = 12;  // length, type and checksum around a chunk's data

uint32_t bigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool isType(const uint8_t* type, const char (&name)[5]) { return std::memcmp(type, name, 4) == 0; }

// An upper-case first letter marks a chunk a decoder must understand.
bool isCritical(const uint8_t* type) { return (type[0] & 0x20) == 0; }

// Per colour type (gray, -, RGB, palette, gray and alpha, -, RGBA): the bit depths it allows, as bits
// (1 << depth), and the length of its transparency chunk (0: none allowed; palettes vary).
constexpr uint32_t kEightOrSixteen = 1u << 8 | 1u << 16;
constexpr uint32_t kUpToEight = 1u << 1 | 1u << 2 | 1u << 4 | 1u << 8;
struct ColourType {
    uint32_t depths;
    uint32_t transparencyLength;
};
constexpr ColourType kColourTypes[] = {
    {kUpToEight | 1u << 16, 2}, {0, 0}, {kEightOrSixteen, 6}, {kUpToEight, 0}, {kEightOrSixteen, 0}, {0, 0},
    {kEightOrSixteen, 0},
};
constexpr int kPalette = 3;
constexpr int kAlphaBit = 4;

}  // namespace

bool readPngHeader(const uint8_t* data, size_t size, PngHeader& header, std::string* error) {
    header = PngHeader();
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (data == nullptr || size < kSignature.size() || std::memcmp(data, kSignature.data(), kSignature.size()) != 0)
        return fail("not a PNG file");

    size_t at = kSignature.size();
    bool sawHeader = false, sawData = false;
    uint32_t paletteEntries = 0;
    int colourType = 0;
    bool transparency = false;
    for (;;) {
        if (size - at < kChunkFrame)
            return fail(sawHeader ? "file ends before the end chunk" : "file ends in the header");
        const uint32_t length = bigEndian(data + at);
        const uint8_t* type = data + at + 4;
        if (length > kMaxChunkLength || size - at - kChunkFrame < length) return fail("file ends inside a chunk");
        const uint8_t* body = type + 4;
        const uint32_t stored = bigEndian(body + length);
        const bool intact = uint32_t(crc32(crc32(0L, Z_NULL, 0), type, uInt(length) + 4)) == stored;
        at += kChunkFrame + size_t(length);

        if (!sawHeader) {
            if (!isType(type, "IHDR") || length != 13) return fail("no image header first");
            if (!intact) return fail("damaged image header");
            const uint32_t width = bigEndian(body), height = bigEndian(body + 4);
            const int depth = body[8];
            colourType = body[9];
            if (width == 0 || height == 0) return fail("image has no pixels");
            if (width > uint32_t(kMaxPngSide) || height > uint32_t(kMaxPngSide)) return fail("image is too large");
            if (colourType >= int(std::size(kColourTypes)) || depth > 16 ||
                (kColourTypes[colourType].depths & (1u << depth)) == 0)
                return fail("bad colour type or depth");
            if (body[10] != 0 || body[11] != 0 || body[12] > 1) return fail("unknown compression, filter or interlace");
            header.width = int(width);
            header.height = int(height);
            sawHeader = true;
            continue;
        }
        if (isCritical(type) && !intact) return fail("damaged chunk");
        if (isType(type, "IEND")) {
            if (!sawData) return fail("no pixel data");
            break;
        }
        if (isType(type, "IDAT")) {
            if (colourType == kPalette && paletteEntries == 0) return fail("palette image without a palette");
            sawData = true;
        } else if (isType(type, "PLTE")) {
            if (sawData || paletteEntries != 0) return fail("palette out of place");
            const bool valid = length > 0 && length % 3 == 0 && length <= 256 * 3;
            // Only a palette image depends on it; elsewhere it is a hint the decoder may drop.
            if (!valid && colourType == kPalette) return fail("bad palette");
            if (valid) paletteEntries = length / 3;
        } else if (isType(type, "tRNS")) {
            // The decoder skips a transparency chunk that is damaged, late or of the wrong size.
            const uint32_t expected = kColourTypes[colourType].transparencyLength;
            const bool fits = colourType == kPalette ? length > 0 && length <= paletteEntries : length == expected;
            if (intact && !sawData && fits) transparency = true;
        } else if (isCritical(type)) {
            return fail("unknown critical chunk");
        }
    }
    header.hasAlpha = (colourType & kAlphaBit) != 0 || transparency;
    return true;
}

}  // namespace eng
