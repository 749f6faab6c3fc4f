// Application start: the native entry, the launch settings, the main scene with the hub, and the start-up it begins.
#include <gtest/gtest.h>

#include <array>

#include "core/game_application.h"
#include "core/game_base.h"
#include "core/main_scene.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/log.h"
#include "support/world.h"

namespace {

// Starts the application the way the host does and checks what the director, the view and the
// running scene hold afterwards. The world is built without a scene of its own, so the running
// scene can only come from the launch. Tests that launch call the native entry first and
// hostLaunch second, then advance the start-up frame by frame; the scale and replacement tests
// need no launch.
class GameBaseLaunchTest : public ::testing::Test {
protected:
    GameBaseLaunchTest() : world(options()) { eng::LogCapture::instance().setEchoToStderr(false); }
    // Static because the constructor passes its result to the world member, before the fixture is
    // fully built.
    static testkit::WorldOptions options() {
        testkit::WorldOptions o;
        o.runScene = false;
        // Taller in proportion than the 720 x 1280 design (2340 / 1080 is about 2.17, 1280 / 720
        // about 1.78), so the design size expected below cannot simply mirror the frame.
        o.frameSize = {1080.f, 2340.f};
        return o;
    }
    testkit::World world;
};

TEST_F(GameBaseLaunchTest, TheLaunchSetsUpTheViewAndRunsTheMainSceneWithTheHubAsItsOnlyChild) {
    eng_native_entry();
    ASSERT_TRUE(eng::Application::hostLaunch());
    const eng::GLContextAttrs attrs = eng::GLView::getGLContextAttrs();
    // Comparing arrays checks all seven attributes at once and prints both sets on a mismatch.
    EXPECT_EQ((std::array<int, 7>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                   attrs.stencilBits, attrs.multisamplingCount}),
              (std::array<int, 7>{8, 8, 8, 8, 24, 8, 0}));
    eng::Director* director = eng::Director::getInstance();
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize(), eng::Size(720.f, 1280.f));
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), eng::ResolutionPolicy::NoBorder);
    EXPECT_EQ(director->getContentScaleFactor(), 1.f);
    // The cast gives null for a missing scene as well as for a scene of another type, so the
    // assertion below covers both.
    auto* scene = dynamic_cast<MainScene*>(director->getRunningScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildren().size(), 1u);
    EXPECT_EQ(scene->getChildren()[0], GameBase::getShareGameBase());
    EXPECT_EQ(eng::LogCapture::instance().platformLines().size(), 1u);
    EXPECT_EQ(eng::LogCapture::instance().platformLines()[0].tag, "main");

    // The start-up begins on the first frame: no terms for "en", so the sign-in state.
    EXPECT_EQ(GameBase::getShareGameBase()->getGameState(), eGAME_STATE_START);
    world.step();
    EXPECT_EQ(GameBase::getShareGameBase()->getGameState(), eGAME_STATE_GOOGLE_LOGIN);
}

TEST_F(GameBaseLaunchTest, TheContentScaleIsOneForEveryFrameSize) {
    for (eng::Size frame : {eng::Size(480.f, 800.f), eng::Size(720.f, 1280.f), eng::Size(1080.f, 2340.f),
                            eng::Size(1440.f, 3200.f)}) {
        SCOPED_TRACE(frame.height);
        EXPECT_EQ(lumareef::contentScaleFactorFor(frame), 1.f);
    }
}

TEST_F(GameBaseLaunchTest, ASecondNativeEntryReplacesTheApplication) {
    eng_native_entry();
    GameApplication* first = lumareef::nativeApplication();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(eng::Application::getInstance(), first);
    eng_native_entry();
    GameApplication* second = lumareef::nativeApplication();
    ASSERT_NE(second, nullptr);
    // The old one was destroyed after the new one was stored, so the engine's instance is the new one.
    EXPECT_EQ(eng::Application::getInstance(), second);
}

TEST_F(GameBaseLaunchTest, BackgroundStopsTheFramesAndTheForegroundKeepsThePauseFlagWhileTheTutorialBlocks) {
    eng_native_entry();
    ASSERT_TRUE(eng::Application::hostLaunch());
    world.step();
    GameBase* hub = GameBase::getShareGameBase();
    eng::Application::hostEnterBackground();
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    world.step(10);
    // Only the one step before the background counts; the ten steps after it advance no frame.
    EXPECT_EQ(eng::Director::getInstance()->getTotalFrames(), 1u);
    // Raised while in the background, so that the return to the foreground is the only step that
    // could clear it.
    hub->setADSInAppPuase(true);
    eng::Application::hostEnterForeground();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    // A new player's tutorial is not finished, so the flag stays.
    EXPECT_TRUE(hub->getADSInAppPuase());
}

}  // namespace
