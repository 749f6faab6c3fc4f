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

private:
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    std::vector<uint8_t> rgba_;
};

// A picture the engine can draw; headless, it keeps the decoded pixels for outlines and snapshots.
class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image& image, std::string key);
    static Texture2D* createWithImage(Image&& image, std::string key);
    int getPixelsWide() const { return image_.getWidth(); }
    int getPixelsHigh() const { return image_.getHeight(); }
    // Size in points (content scale 1: equal to the pixels).
    Size getContentSize() const { return {float(getPixelsWide()), float(getPixelsHigh())}; }
    bool hasAlpha() const { return image_.hasAlpha(); }
    const Image& getImage() const { return image_; }
    // The cache key the texture was added under ("" for textures made outside the cache).
    const std::string& getKey() const { return key_; }

private:
    Image image_;
    std::string key_;
};

// Textures by key (the path as given by the caller). The cache holds one reference to each.
class TextureCache {
public:
    static TextureCache& instance();

    // The cached texture of that path, or decodes the file and adds it; null when it cannot
    // (a missing file silently, an undecodable one with a log line). The key is the path as given.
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
