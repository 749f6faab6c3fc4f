// Frame animations and the animate action.
#include "engine/animation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace eng {

namespace {
// Frame starts are compared with this slack, so a frame due exactly at a step shows on it.
constexpr double kFrameStartSlack = 1e-6;
}  // namespace

// The frame comes back autoreleased: a caller that keeps it past the next pool drain, which ends
// each director step, must hold its own reference.
AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    auto* f = new AnimationFrame();
    f->frame_.reset(frame);
    f->delayUnits_ = delayUnits;
    f->autorelease();
    return f;
}

AnimationFrame* AnimationFrame::clone() const { return create(frame_.get(), delayUnits_); }

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* frame : frames) a->addSpriteFrame(frame);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

// Null entries are dropped silently. The frame objects are shared with the caller rather than
// copied, unlike in clone().
Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    for (AnimationFrame* frame : frames)
        if (frame) a->frames_.emplace_back(frame);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        log("### Animation: a null sprite frame is skipped ###");
        return;
    }
    // One delay unit each, so delayPerUnit is then the time per frame: 4 frames at 0.5 last 2
    // seconds a loop.
    frames_.emplace_back(AnimationFrame::create(frame, 1.f));
}

bool Animation::addSpriteFrameWithFile(std::string_view file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) {
        // The log needs a terminated string, which a string_view does not promise, hence the copy.
        const std::string name(file);
        log("### Animation: cannot load the frame picture %s ###", name.c_str());
        return false;
    }
    addSpriteFrameWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
    return true;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

float Animation::getTotalDelayUnits() const {
    float total = 0.f;
    for (const auto& frame : frames_) total += frame->getDelayUnits();
    return total;
}

// Copies the frame entries but not the pictures: both animations point at the same sprite frames.
Animation* Animation::clone() const {
    Animation* a = create();
    for (const auto& frame : frames_) a->frames_.emplace_back(frame->clone());
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

// Frames, start times and loop count are copied here, so editing the animation later does not
// change this action's playback. The animation itself is kept because the restore flag is read at
// each start, and clone() and reverse() build from it.
bool Animate::init(Animation* animation) {
    if (animation == nullptr) {
        logActionError("an animate was given a null animation");
        return false;
    }
    animation_.reset(animation);
    loops_ = animation->getLoops();
    double units = 0.0;
    // Negative delays count as zero here and in the loop below, which keeps starts_ in ascending
    // order, as the binary search in update() requires.
    for (const auto& frame : animation->getFrames()) units += std::max(0.f, frame->getDelayUnits());
    double at = 0.0;
    for (const auto& frame : animation->getFrames()) {
        frames_.emplace_back(frame->getSpriteFrame());
        // Starts are fractions of one loop: delays of 1, 2 and 1 units give 0, 0.25 and 0.75. When
        // no delay is positive, every start is 0, which also avoids dividing by zero.
        starts_.push_back(units > 0.0 ? at / units : 0.0);
        at += std::max(0.f, frame->getDelayUnits());
    }
    // The duration covers all loops: 4 units at 0.5 seconds with 2 loops make 4 seconds.
    setExactDuration(units * double(animation->getDelayPerUnit()) * double(loops_));
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // On a target that is not a sprite, sprite_ stays null and update() returns early, so nothing
    // is shown.
    sprite_ = dynamic_cast<Sprite*>(target);
    if (sprite_ == nullptr && target != nullptr) logActionError("an animate needs a sprite to run on");
    original_.reset(sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr);
    // No frame has index -1, so the first update sets a picture even when it picks frame 0.
    current_ = -1;
}

void Animate::stop() {
    // The picture has to go back before sprite_ is cleared. original_ is null unless the animation
    // asked for restoring, and the last frame shown then stays.
    if (sprite_ && original_) sprite_->setSpriteFrame(original_.get());
    sprite_ = nullptr;
    original_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (sprite_ == nullptr || frames_.empty()) return;
    const double progress = std::clamp(double(t), 0.0, 1.0);
    int index = int(frames_.size()) - 1;
    // The end is handled apart: the fraction of a whole number of loops is 0, which would flash
    // the first frame instead of resting on the last.
    if (progress < 1.0) {
        double within = progress * double(std::max(1u, loops_));
        within -= std::floor(within);
        // Picks the last frame whose start is not after `within`. With starts 0, 0.25 and 0.75 and
        // 2 loops, t = 0.625 gives 1.25, then 0.25 within the loop; the first later start is at
        // index 2, so frame 1 shows.
        index = int(std::upper_bound(starts_.begin(), starts_.end(), within + kFrameStartSlack) - starts_.begin()) - 1;
        index = std::max(0, index);
    }
    if (index == current_) return;
    current_ = index;
    if (frames_[size_t(index)]) sprite_->setSpriteFrame(frames_[size_t(index)].get());
}

Animate* Animate::clone() const { return create(animation_->clone()); }

// Each frame keeps its own delay as the order turns round: delays 1 and 3 become 3 and 1.
Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    const auto& source = animation_->getFrames();
    for (auto it = source.rbegin(); it != source.rend(); ++it) frames.push_back((*it)->clone());
    Animation* back = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    back->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(back);
}

}  // namespace eng
