// Frame animations: a list of sprite frames with their delays, and the action that plays one on a sprite.
#pragma once

#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"

namespace eng {

// One frame of an animation, shown for delayUnits × the animation's delay per unit.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits = 1.f);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setSpriteFrame(SpriteFrame* frame) { frame_.reset(frame); }
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }
    AnimationFrame* clone() const;

private:
    RefPtr<SpriteFrame> frame_;
    float delayUnits_ = 1.f;
};

class Animation : public Ref {
public:
    static Animation* create();
    // Each frame one unit long.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    // Appends a frame one unit long; null frames are logged and skipped.
    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture of a file, through the texture cache; false (logged) when it cannot be loaded.
    bool addSpriteFrameWithFile(std::string_view file);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    float getTotalDelayUnits() const;
    // Seconds of one loop: total delay units × delay per unit.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Whether the sprite gets back the frame it showed before, when the animation stops.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    // The same frames (shared sprite frames), delay, loops and restore flag.
    Animation* clone() const;

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0.f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Plays an animation on a sprite: frame i shows from the moment its delay units before it have passed.
// Its length is the animation's duration × loops, fixed when it is made. Progress decides the frame
// directly, so eases (even ones that swing back) show the frame of their eased time. With the restore
// flag the sprite gets its original frame back when the action stops, also between the runs of a repeat.
class Animate : public ActionInterval {
public:
    // Null is logged and refused.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    // Index of the frame shown, -1 before the first.
    int getCurrentFrameIndex() const { return current_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

private:
    RefPtr<Animation> animation_;
    std::vector<RefPtr<SpriteFrame>> frames_;
    std::vector<double> starts_;  // fraction of one loop at which each frame starts
    unsigned loops_ = 1;
    Sprite* sprite_ = nullptr;  // the target, retained by the action manager while this runs
    RefPtr<SpriteFrame> original_;
    int current_ = -1;
};

}  // namespace eng
