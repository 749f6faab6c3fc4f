// Director frame loop and the GL view's resolution policy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"

using namespace eng;

// The scale is the larger of frame width / 720 and frame height / 1280. The visible size is the
// frame divided by that scale, and the origin is half of what is cut off, so the crop is centred.
TEST(GLViewTest, NoBorderPolicyCropsTheDesignArea) {
    struct Case {
        const char* name;
        Size frame;
        Size visible;
        Vec2 origin;
    };
    // The tall phone compares 1080 / 720 = 1.5 with 2340 / 1280 = 1.83 and uses 1.83: 590.8 units
    // of width stay visible, starting at x = 64.6. The tablet uses 1536 / 720 = 2.13: 960 units of
    // height stay visible, starting at y = 160.
    const Case cases[] = {
        {"design aspect", {720, 1280}, {720, 1280}, {0, 0}},
        {"same aspect, larger", {1080, 1920}, {720, 1280}, {0, 0}},
        // Taller screen: scale by height, the sides are cut.
        {"tall phone", {1080, 2340}, {1080 / (2340.f / 1280), 1280}, {(720 - 1080 / (2340.f / 1280)) / 2, 0}},
        // Wider screen: scale by width, top and bottom are cut.
        {"tablet", {1536, 2048}, {720, 2048 / (1536.f / 720)}, {0, (1280 - 2048 / (1536.f / 720)) / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLView* view = GLView::create("Lumareef");
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(720, 1280, ResolutionPolicy::NoBorder);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 1e-3);
        // The frame's centre maps to the design centre; the top-left pixel to the visible top-left.
        const Vec2 centre = view->screenToWorld({c.frame.width / 2, c.frame.height / 2});
        EXPECT_NEAR(centre.x, 360, 1e-2);
        EXPECT_NEAR(centre.y, 640, 1e-2);
        // Screen y grows downwards and world y upwards, so pixel row 0 is the top of the visible
        // area: 160 + 960 = 1120 for the tablet.
        const Vec2 topLeft = view->screenToWorld({0, 0});
        EXPECT_NEAR(topLeft.x, c.origin.x, 1e-2);
        EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 1e-2);
    }
}

TEST(DirectorTest, StoppedAnimationRunsNothing) {
    Director* d = Director::getInstance();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "t");
    d->step();
    d->stopAnimation();
    d->step();
    d->step();
    // Of the three step() calls so far only the first counts, both for the schedule and for the
    // frame total.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(d->getTotalFrames(), 1u);
    d->startAnimation();
    d->step();
    EXPECT_EQ(ticks, 2);
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60);
    d->end();
}

TEST(DirectorTest, ReplacingTheSceneExitsAndReleasesTheOld) {
    Director* d = Director::getInstance();
    Scene* first = Scene::create();
    // Keeps the first scene readable after the director and the pool have let go of it; the checks
    // on it below rely on this reference.
    first->retain();
    d->runWithScene(first);
    EXPECT_TRUE(first->isRunning());
    Scene* second = Scene::create();
    d->replaceScene(second);
    // The swap is complete when replaceScene() returns; no step() is needed between.
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(d->getRunningScene(), second);
    // Drops the reference left by create(), which would otherwise still be counted below.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(first->getReferenceCount(), 1u);  // only ours is left
    first->release();
    d->end();
    EXPECT_EQ(d->getRunningScene(), nullptr);
}

TEST(DirectorTest, SceneAndLayerFillTheVisibleSize) {
    Director* d = Director::getInstance();
    GLView* view = GLView::create("Lumareef");
    view->setFrameSize(1080, 2340);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::NoBorder);
    // The view must be set before the scene and the layer are created, since they take their size
    // from the director at creation.
    d->setOpenGLView(view);
    EXPECT_EQ(Scene::create()->getContentSize(), d->getVisibleSize());
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), d->getVisibleSize());
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    d->end();
}
