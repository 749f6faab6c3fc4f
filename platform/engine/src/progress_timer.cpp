// ProgressTimer: percentage, bar geometry and the sprite it shows.
#include "engine/progress_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace eng {

namespace {
// Turns a percentage into the visible part of a bar, as fractions of its size, and passes colour
// and opacity on to the sprite shown. The setters clamp their input, with NaN becoming 0, so
// getBarVisibleFraction can calculate from the stored fields without checks. A null sprite makes
// init fail, while setSprite keeps the sprite it has.
float clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return createAutoreleased<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
    if (sprite == nullptr) {
        log("### ProgressTimer: no sprite ###");
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == nullptr) {
        log("### ProgressTimer: no sprite, the old one is kept ###");
        return;
    }
    sprite_.reset(sprite);
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = {clamp01(midpoint.x), clamp01(midpoint.y)}; }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = {clamp01(rate.x), clamp01(rate.y)}; }

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::isnan(percentage) ? 0.f : std::clamp(percentage, 0.f, 100.f);
}

Rect ProgressTimer::getBarVisibleFraction() const {
    // A rate of 1 makes an axis follow the percentage and 0 keeps it full. With midpoint (0.5,
    // 0.5), rate (1, 0) and 25 percent, fx is 0.25 and fy is 1, giving x 0.375 and y 0.
    const float alpha = percentage_ / 100.f;
    const float fx = 1.f - barChangeRate_.x + barChangeRate_.x * alpha;
    const float fy = 1.f - barChangeRate_.y + barChangeRate_.y * alpha;
    return {midpoint_.x - midpoint_.x * fx, midpoint_.y - midpoint_.y * fy, fx, fy};
}

void ProgressTimer::setColor(const Color3B& c) {
    Node::setColor(c);
    if (sprite_) sprite_->setColor(c);
}

void ProgressTimer::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    if (sprite_) sprite_->setOpacity(o);
}

}  // namespace eng
