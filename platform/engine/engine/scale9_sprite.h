// Nine-slice sprite: a picture whose corners keep their size while the middle stretches.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"

namespace eng {

class Scale9Sprite : public Node {
public:
    // A rectangle of a file (zero rect = the whole image) or a sheet frame, with the cap insets
    // (the stretchable centre, in the picture's points; zero insets = the middle third).
    // Null for an empty name, a missing or undecodable file, or an absent frame.
    static Scale9Sprite* create(std::string_view file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(std::string_view name, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});

    const char* typeName() const override { return "Scale9Sprite"; }

    // The size of the untouched picture; the content size starts at it.
    const Size& getOriginalSize() const { return originalSize_; }
    // Kept within the picture; a zero rect means the middle third.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The nine pieces as rectangles in the node's own space, for the current content size
    // (row-major from the bottom-left; empty pieces have zero size). Corners keep their size; when the
    // content is narrower or lower than its two corners, they shrink in proportion and the middle is empty.
    void getSliceRects(Rect out[9]) const;
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

private:
    RefPtr<SpriteFrame> frame_;
    Size originalSize_;
    Rect capInsets_;
    BlendFunc blend_;
};

}  // namespace eng
