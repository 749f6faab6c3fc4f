// Decoded images, textures and the texture cache.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace eng {

struct PngHeader;

// An RGBA image decoded from a PNG file.
class Image {
public:
    // Decodes the file (a name for the file utilities); false when it is missing or not a PNG.
    // A file that exists but does not decode is logged; a missing one is not.
    bool initWithFile(std::string_view name);
    // Any PNG colour type and bit depth, expanded to 8-bit RGBA (straight, not premultiplied alpha).
    // On failure the image is left empty and `error` (when given) says why.
    bool initWithPngData(const uint8_t* data, size_t size, std::string* error = nullptr);
    // A plain image of one colour (tests, generated pictures).
    void initWithColor(int width, int height, Color4B color);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Whether the file carried transparency (an alpha channel or a transparent colour).
    bool hasAlpha() const { return hasAlpha_; }
    // Pixel (x, y) with y = 0 the top row, as stored in the file; outside the image all zero.
    Color4B pixel(int x, int y) const;
    const std::vector<uint8_t>& rgba() const { return rgba_; }

    // PNG decodes begun in this process (every one, whatever its outcome): tests and benchmarks read it
    // to see that a picture is decoded once, and only when its pixels are needed.
    static uint64_t pngDecodeCount();

private:
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    std::vector<uint8_t> rgba_;
};

// A picture the engine can draw. Headless, it keeps its pixels for outlines and snapshots. One made from
// a file knows its size and transparency from the file's header and keeps the file's bytes; its pixels
// are decoded on their first use (a draw, a hit test, an outline), once, and the bytes dropped.
class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image& image, std::string key);
    static Texture2D* createWithImage(Image&& image, std::string key);
    // `bytes` are a PNG file that readPngHeader accepted with `header`.
    static Texture2D* createWithPngFile(std::vector<uint8_t> bytes, const PngHeader& header, std::string key);
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Size in points (content scale 1: equal to the pixels).
    Size getContentSize() const { return {float(getPixelsWide()), float(getPixelsHigh())}; }
    bool hasAlpha() const { return hasAlpha_; }
    // The pixels, decoded now if this is their first use. A file whose pixel data turns out damaged is
    // logged and reads as transparent, at the size its header gave.
    const Image& getImage() const;
    bool isDecoded() const { return encoded_.empty(); }
    // The cache key the texture was added under ("" for textures made outside the cache).
    const std::string& getKey() const { return key_; }

private:
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    mutable Image image_;
    mutable std::vector<uint8_t> encoded_;  // the file, until its pixels are first needed
    std::string key_;
};

// Textures by key (the path as given by the caller). The cache holds one reference to each.
class TextureCache {
public:
    static TextureCache& instance();

    // The cached texture of that path, or reads the file and adds it; null when it cannot (a missing
    // file silently, a damaged one with a log line). The key is the path as given. The pixels wait for
    // their first use.
    Texture2D* addImage(std::string_view path);
    // Adds a texture made from an image under a key of the caller's; a key in use keeps its texture.
    Texture2D* addImage(const Image& image, std::string_view key);
    Texture2D* getTextureForKey(std::string_view key) const;
    void removeTextureForKey(std::string_view key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t size() const { return textures_.size(); }
    // The decoded pixels the cached textures hold, in bytes.
    size_t pixelBytes() const;

private:
    std::map<std::string, RefPtr<Texture2D>, std::less<>> textures_;
};

}  // namespace eng
