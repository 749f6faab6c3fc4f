// Nine-slice sprites: creation from a file rectangle or a frame, cap insets and the nine pieces.
#include "engine/scale9_sprite.h"

#include <algorithm>

namespace eng {

namespace {

// Builds nine-slice sprites and computes the rectangles of their pieces. The create functions meet
// here, where a null frame gives a null sprite and a new one goes to the autorelease pool, so a
// caller that keeps it must retain it. Initialising stores the picture's original size and cap
// insets; getSliceRects later combines these with the current content size.
Scale9Sprite* makeScale9(SpriteFrame* frame, const Rect& capInsets) {
    if (frame == nullptr) return nullptr;
    auto* sprite = new Scale9Sprite();
    sprite->initWithSpriteFrame(frame, capInsets);
    sprite->autorelease();
    return sprite;
}

// Lengths of the two ends and the middle along one axis, for a total length.
void splitAxis(float first, float last, float total, float out[3]) {
    total = std::max(0.f, total);
    const float ends = first + last;
    // Ends of 10 and 20 in a total of 100 give 10, 70, 20. In a total of 15 they shrink by half to
    // 5, 0, 10, and the last is taken as the remainder so the pieces still fill the total.
    if (total >= ends) {
        out[0] = first;
        out[1] = total - ends;
        out[2] = last;
    } else {
        const float f = ends > 0.f ? total / ends : 0.f;
        out[0] = first * f;
        out[1] = 0.f;
        out[2] = total - out[0];
    }
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(std::string_view file, const Rect& rect, const Rect& capInsets) {
    if (file.empty()) return nullptr;
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) return nullptr;
    // A rectangle without a positive width and height stands for the whole texture.
    const bool whole = !(rect.size.width > 0.f && rect.size.height > 0.f);
    const Rect shown = whole ? Rect(Vec2(), texture->getContentSize()) : rect;
    return makeScale9(SpriteFrame::createWithTexture(texture, shown), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    if (name.empty()) return nullptr;
    return makeScale9(SpriteFrameCache::instance().getSpriteFrameByName(name), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return makeScale9(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (frame == nullptr) return false;
    frame_.reset(frame);
    // Must be set before setCapInsets, which measures the insets against it.
    originalSize_ = frame->getOriginalSize();
    setCapInsets(capInsets);
    setContentSize(originalSize_);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    const float w = originalSize_.width, h = originalSize_.height;
    // A zero rectangle asks for equal thirds: a 30 by 60 picture gets insets at (10, 20) of size
    // 10 by 20.
    if (insets == Rect::zero()) {
        capInsets_ = Rect(w / 3.f, h / 3.f, w / 3.f, h / 3.f);
        return;
    }
    const float x = std::clamp(insets.getMinX(), 0.f, w);
    const float y = std::clamp(insets.getMinY(), 0.f, h);
    // The size is limited to what the origin leaves, so the right and bottom ends cannot become
    // negative. In a width of 30, x 20 and width 15 become x 20 and width 10.
    capInsets_ = Rect(x, y, std::clamp(insets.size.width, 0.f, w - x), std::clamp(insets.size.height, 0.f, h - y));
}

void Scale9Sprite::getSliceRects(Rect out[9]) const {
    // Insets count from the picture's top-left, as texture rectangles do.
    const float left = capInsets_.getMinX();
    const float right = originalSize_.width - capInsets_.getMaxX();
    const float top = capInsets_.getMinY();
    const float bottom = originalSize_.height - capInsets_.getMaxY();
    float cols[3], rows[3];
    splitAxis(left, right, getContentSize().width, cols);
    // Rows run from the bottom up, so bottom comes first: out[0] to out[2] are the bottom row and
    // out[6] to out[8] the top one.
    splitAxis(bottom, top, getContentSize().height, rows);
    float y = 0.f;
    for (int row = 0; row < 3; ++row) {
        float x = 0.f;
        for (int col = 0; col < 3; ++col) {
            out[row * 3 + col] = Rect(x, y, cols[col], rows[row]);
            x += cols[col];
        }
        y += rows[row];
    }
}

}  // namespace eng
