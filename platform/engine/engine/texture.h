// Decoded images, textures and the texture cache.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace eng {

struct PngHeader;
class TextureCache;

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
// are decoded on their first use (a draw, a hit test, an outline). While it sits in the texture cache the
// cache may drop those pixels again to hold its budget; the next use decodes them anew, identical.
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
    // The pixels, decoded now if they are not held. A file whose pixel data turns out damaged is logged
    // once and reads as transparent, at the size its header gave. The reference stays good until the
    // next getImage() of another cached texture (which may push this one's pixels out): use it, then let go.
    const Image& getImage() const;
    bool isDecoded() const { return decoded_; }
    // The cache key the texture was added under ("" for textures made outside the cache).
    const std::string& getKey() const { return key_; }

private:
    friend class TextureCache;

    // Whether the pixels can be made again after being dropped.
    bool canRedecode() const { return !encoded_.empty() || damaged_; }
    // Frees the decoded pixels; their bytes.
    size_t dropPixels() const;

    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    mutable Image image_;
    mutable bool decoded_ = false;
    mutable bool damaged_ = false;    // its pixel data would not decode: logged, then drawn transparent
    mutable std::vector<uint8_t> encoded_;  // the file, kept to decode again (dropped if it is damaged)
    std::string key_;
    // Set while the texture sits in a cache: where its decoded pixels are in that cache's use order.
    TextureCache* cache_ = nullptr;
    mutable bool listed_ = false;
    mutable std::list<const Texture2D*>::iterator useOrder_;
};

// Textures by key (the path as given by the caller). The cache holds one reference to each. The pixels
// decoded from files are bounded: past the budget, the least recently used textures drop theirs (they keep
// their size and the file's bytes) until the total fits again; the texture being used is never dropped.
class TextureCache {
public:
    // Just under two full screens of pixels (720 x 1280 RGBA is 3.5 MiB): the largest picture (a 1024 x
    // 1024 sheet or a full-screen background) fits with room beside it, and a second full-screen
    // background pushes the first one out instead of piling up. Headless, pixels serve outlines and
    // snapshots only (a device keeps its copy on the GPU), so a session's heap need not grow with every
    // background it has traced; a snapshot that draws more than this decodes some pictures again.
    static constexpr size_t kDefaultPixelBudget = size_t(7) << 20;

    static TextureCache& instance();

    // The cached texture of that path, or reads the file and adds it; null when it cannot (a missing
    // file silently, a damaged one with a log line). The key is the path as given. The pixels wait for
    // their first use.
    Texture2D* addImage(std::string_view path);
    // Adds a texture made from an image under a key of the caller's; a key in use keeps its texture.
    // Its pixels cannot be made again, so they stay and count against the budget.
    Texture2D* addImage(const Image& image, std::string_view key);
    Texture2D* getTextureForKey(std::string_view key) const;
    void removeTextureForKey(std::string_view key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t size() const { return textures_.size(); }
    // The decoded pixels the cached textures hold, in bytes.
    size_t pixelBytes() const { return pixelBytes_; }
    // The PNG files the cached textures keep to decode from, in bytes (a walk over the cache: for figures).
    size_t fileBytes() const;
    // Decoded pixel bytes the cache keeps at most, besides the texture in use and pixels that cannot be
    // made again. Setting it drops what no longer fits.
    size_t pixelBudget() const { return pixelBudget_; }
    void setPixelBudget(size_t bytes);

private:
    friend class Texture2D;

    void adopt(Texture2D* texture, std::string key);
    void release(Texture2D* texture);
    // A texture's pixels were just used (decoded now when `decoded`): they become the most recent.
    void used(const Texture2D* texture, bool decoded);
    // Drops the least recently used pixels until the total fits, keeping `keep`.
    void fit(const Texture2D* keep);

    std::map<std::string, RefPtr<Texture2D>, std::less<>> textures_;
    std::list<const Texture2D*> useOrder_;  // decoded file textures, most recently used first
    size_t pixelBytes_ = 0;
    size_t pixelBudget_ = kDefaultPixelBudget;
};

}  // namespace eng
