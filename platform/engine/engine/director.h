// The director: running scene, the fixed-step frame loop and the GL view stand-in with its resolution policy.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ref.h"
#include "engine/types.h"

namespace eng {

class Scene;

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

// Headless GL view: a frame size in pixels and the design resolution that maps onto it.
class GLView : public Ref {
public:
    static GLView* create(const std::string& title);
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getTitle() const { return title_; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Part of the design area that is on screen, in design points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // A point on the screen in pixels (origin top-left, y down) to world coordinates.
    Vec2 screenToWorld(const Vec2& pixel) const;

private:
    GLView() = default;
    void updateScale();
    std::string title_;
    Size frameSize_{720.f, 1280.f};
    Size designSize_{720.f, 1280.f};
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    float scaleX_ = 1.f, scaleY_ = 1.f;
};

// Frame order of step(): the scheduler, then the actions, then the autorelease pool drains.
// A stopped animation runs nothing.
class Director {
public:
    static Director* getInstance();

    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(GLView* view);
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setContentScaleFactor(float f) { contentScale_ = f; }
    float getContentScaleFactor() const { return contentScale_; }

    // The first scene, or a replacement; the old scene exits and is released.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return scene_.get(); }

    // Design size, and the part of it on screen (the whole design size without a view).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // One frame of the animation interval, or of dt seconds.
    void step();
    void step(double dt);
    uint64_t getTotalFrames() const { return frames_; }
    double getTotalTime() const { return time_; }
    // Frame being run, for code that counts frames.
    bool isInFrame() const { return inFrame_; }

    // Exits and releases the scene, drops the view, and drains the pool (test tear-down, app exit).
    void end();
    // end(), then every setting and counter as on first use.
    void reset();

private:
    Director() = default;
    RefPtr<GLView> view_;
    RefPtr<Scene> scene_;
    bool displayStats_ = true;
    bool animating_ = true;
    bool inFrame_ = false;
    double interval_ = 1.0 / 60.0;
    float contentScale_ = 1.f;
    uint64_t frames_ = 0;
    double time_ = 0.0;
};

}  // namespace eng
