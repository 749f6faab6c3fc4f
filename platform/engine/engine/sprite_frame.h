// Sprite frames (a rectangle of a texture) and the cache of frames loaded from sheets.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/texture.h"
#include "engine/types.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // A rectangle of the texture in points (origin top-left, as in the file); its size is the picture's
    // unrotated size even when the sheet stores it turned 90 degrees. A zero original size means the
    // rectangle's own size. A null texture gives a frame of nothing (an empty sprite's frame).
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false,
                                          const Vec2& offset = {}, const Size& originalSize = {});
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    // Offset of the trimmed rectangle's centre from the untrimmed picture's centre.
    const Vec2& getOffset() const { return offset_; }
    // The untrimmed size of the picture.
    const Size& getOriginalSize() const { return originalSize_; }
    SpriteFrame* clone() const;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

// Frames by bare name ("close.png"), each remembering the sheet it came from. A name already in the
// cache keeps its frame when another sheet brings the same name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads every frame of the sheet (a .plist, keyed by the name as given) over the texture file.
    // A sheet already loaded adds nothing more; a missing or malformed sheet or texture adds nothing
    // and is logged. Frame dictionaries in the keys of formats 0, 1, 2 and 3 are all understood.
    void addSpriteFramesWithFile(std::string_view plist, std::string_view textureFile);
    // Texture named by the sheet's metadata, relative to the sheet's folder (the sheet's own name
    // with ".png" when the metadata names none).
    void addSpriteFramesWithFile(std::string_view plist);
    bool isSpriteFramesWithFileLoaded(std::string_view plist) const;
    void removeSpriteFramesFromFile(std::string_view plist);
    // A frame of no sheet; replaces a frame of that name.
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);
    void removeSpriteFrameByName(std::string_view name);
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;  // "" for frames added one by one
    };
    void loadSheet(std::string_view plist, const std::string* textureFile);
    std::map<std::string, Entry, std::less<>> frames_;
    std::set<std::string, std::less<>> sheets_;
};

}  // namespace eng
