// The director and the headless GL view.
#include "engine/director.h"

#include <algorithm>
#include <cmath>

#include "engine/action_manager.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace eng {

namespace {
// Maps a design area onto the frame and drives the program frame by frame. The view derives its
// scales from frame size, design size and policy, again whenever one of them is set, and the
// visible area and touch conversion build on those scales. The director owns the view and the
// current scene, and each step updates the scheduler, then the actions, then drains the
// autorelease pool.
GLContextAttrs g_contextAttrs;
}

GLView* GLView::create(const std::string& title) {
    auto* view = new GLView();
    view->title_ = title;
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

void GLView::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Both sizes are divisors in updateScale(), so a bad request is ignored and the former
    // resolution and policy stay.
    if (width <= 0.f || height <= 0.f) return;
    designSize_ = {width, height};
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
        // For a 1440x1920 frame and a 720x1280 design the scales are 2 and 1.5. This policy takes
        // 2, so the design's height overflows the frame; ShowAll takes 1.5 and leaves space at the
        // sides.
        case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
        case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_;
            // The design width is overwritten: 1440 / 1.5 gives 960. Only the height decides the
            // scale, so a later frame size change does not build on this result.
            designSize_.width = std::ceil(frameSize_.width / scaleX_);
            break;
        case ResolutionPolicy::FixedWidth:
            scaleY_ = scaleX_;
            designSize_.height = std::ceil(frameSize_.height / scaleY_);
            break;
        case ResolutionPolicy::ExactFit: break;
    }
}

Size GLView::getVisibleSize() const {
    // Only the no-border policy crops the design area; the others show all of it.
    if (policy_ != ResolutionPolicy::NoBorder) return designSize_;
    return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ != ResolutionPolicy::NoBorder) return {};
    const Size visible = getVisibleSize();
    // With that 1440x1920 frame at scale 2, 960 of the 1280 design units are visible, so the
    // origin is at y = 160.
    return {(designSize_.width - visible.width) / 2.f, (designSize_.height - visible.height) / 2.f};
}

Vec2 GLView::screenToWorld(const Vec2& pixel) const {
    // The viewport is centred: design area scaled, its overflow cut evenly at both edges.
    const float viewW = designSize_.width * scaleX_;
    const float viewH = designSize_.height * scaleY_;
    const float offsetX = (frameSize_.width - viewW) / 2.f;
    const float offsetY = (frameSize_.height - viewH) / 2.f;
    // Pixels count down from the top, world units up from the bottom, hence the flip. In the same
    // example offsetY is -320, so pixel y 0 maps to 1280 - 320 / 2 = 1120, the top of the visible
    // area.
    return {(pixel.x - offsetX) / scaleX_, designSize_.height - (pixel.y - offsetY) / scaleY_};
}

Director* Director::getInstance() {
    static Director* director = new Director();  // never destroyed: the scene may outlive statics
    return director;
}

void Director::setOpenGLView(GLView* view) { view_.reset(view); }

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    // Holds the old scene until its exit and cleanup are done. Passing the scene that is already
    // running makes it leave and enter again.
    RefPtr<Scene> old = scene_;
    scene_.reset(scene);
    if (old && old->isRunning()) {
        old->onExit();
        old->cleanup();
    }
    // Tests the member, not the argument: an exit call-back may have put in yet another scene,
    // which has then already entered.
    if (scene_ && !scene_->isRunning()) scene_->onEnter();
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(720.f, 1280.f); }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

void Director::step() { step(interval_); }

void Director::step(double dt) {
    // While not animating, neither the time nor the frame count moves, and the pool is not
    // drained.
    if (!animating_) return;
    inFrame_ = true;
    ++frames_;
    time_ += dt;
    // Actions started by scheduled call-backs get their first step in this same frame. The pool is
    // drained last, so objects autoreleased during the frame outlive both updates.
    Scheduler::instance().update(float(dt));
    ActionManager::instance().update(float(dt));
    AutoreleasePool::instance().drain();
    inFrame_ = false;
}

void Director::end() {
    // The scene leaves while the view is still set, so its exit code can ask for sizes.
    replaceScene(nullptr);
    view_.reset();
    AutoreleasePool::instance().drain();
}

void Director::reset() {
    // Ending first lets the scene exit and clean up properly; the assignment below would merely
    // drop it. The object is reset in place, so pointers from getInstance() stay valid.
    end();
    *this = Director();
}

}  // namespace eng
