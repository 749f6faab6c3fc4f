// Tests of the engine-wide reset: every singleton back as on first use, and nothing left alive.
#include "engine/reset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/action_interval.h"
#include "engine/action_manager.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

namespace eng {
namespace {

// Leaves a mark in every engine singleton.
void dirtyEverySingleton() {
    // Keeps the marks below off stderr, and is itself a setting the reset has to put back.
    LogCapture::instance().setEchoToStderr(false);
    LogCapture::instance().keepLast(3);
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::create("dirty"));
    director->setDisplayStats(false);
    director->setAnimationInterval(0.5);
    director->setContentScaleFactor(3.f);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    // Ten seconds outlast the single step of 0.25 s below, so the action is still running when the
    // reset comes.
    node->runAction(DelayTime::create(10.f));
    node->schedule([](float) {}, "dirty");
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), node);
    // One step makes the frame count and the total time non-zero; without it those two checks
    // would pass even if the reset left them alone.
    director->step(0.25);
    director->stopAnimation();

    Image image;
    image.initWithColor(2, 2, {1, 2, 3, 4});
    // Fills two caches at once: the texture cache gets the image and the frame cache gets a frame
    // built on that texture.
    SpriteFrameCache::instance().addSpriteFrame(
        SpriteFrame::createWithTexture(TextureCache::instance().addImage(image, "dirty.png"), Rect(0, 0, 2, 2)),
        "dirty.png");
    FileUtils::instance().setContentRoot("/");
    FileUtils::instance().setWritablePath(testing::TempDir());
    Clock::instance().setFixedNow(12345);
    setTimeZone("EST5EDT");
    Random::instance().seed(42);
    // uniformInt hands out scripted values before it draws, so a script that survived the reset
    // would show up as a 1 in the test's second draw.
    Random::instance().pushScripted({1, 2});
    Random::instance().setRecording(true);
    AudioPlayer::instance().playBackgroundMusic("dirty.ogg", true);
    DeviceInfo::instance().setLanguageCode("ko");
    Application::openURL("https://dirty.example/");
    GLView::setGLContextAttrs({.redBits = 5});
    log("dirty");
}

TEST(EngineReset, EverySingletonIsAsOnFirstUseAndNothingStaysAlive) {
    // Taken before anything is dirtied, so that a scene, node, action, listener or texture still
    // alive after the reset shows as a higher count.
    const long liveBefore = Ref::liveCount();
    const char* tz = std::getenv("TZ");
    // Copied into a string because the pointer from getenv may go stale once the environment
    // changes. The placeholder tells a missing TZ from an empty one.
    const std::string zoneBefore = tz ? tz : "(unset)";
    const std::string rootBefore = FileUtils::instance().getContentRoot();
    const std::string writableBefore = FileUtils::instance().getWritablePath();
    // The first draws of a fresh engine: the default seed, no script.
    resetForTests();
    const uint32_t firstDraw = Random::instance().rawNext();
    const int secondDraw = Random::instance().uniformInt(0, 1000000);
    // The two draws above moved the generator on, so it is reset again before the singletons are
    // dirtied.
    resetForTests();

    dirtyEverySingleton();
    resetForTests();

    const Director* director = Director::getInstance();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(director->isDisplayStats());
    EXPECT_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director->getContentScaleFactor(), 1.f);
    EXPECT_EQ(director->getTotalFrames(), 0u);
    EXPECT_EQ(director->getTotalTime(), 0.0);
    EXPECT_EQ(Scheduler::instance().size(), 0u);
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 0u);
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), 0u);
    EXPECT_EQ(TextureCache::instance().size(), 0u);
    EXPECT_EQ(SpriteFrameCache::instance().size(), 0u);
    // Empty caches and lists are not enough: an object that something else still holds would only
    // be noticed here.
    EXPECT_EQ(Ref::liveCount(), liveBefore);

    EXPECT_EQ(FileUtils::instance().getContentRoot(), rootBefore);
    EXPECT_EQ(FileUtils::instance().getWritablePath(), writableBefore);
    EXPECT_NE(Clock::instance().now(), 12345);
    // Read afresh, since the earlier pointer may no longer be valid.
    tz = std::getenv("TZ");
    EXPECT_EQ(tz ? tz : "(unset)", zoneBefore);
    // Must be asked in the same order as the reference draws: first the raw draw, then the ranged
    // one. A seed of 42 left behind would change the first.
    EXPECT_EQ(Random::instance().rawNext(), firstDraw);
    EXPECT_EQ(Random::instance().uniformInt(0, 1000000), secondDraw);
    // Stands after two draws on purpose: an empty record now proves that recording is off, not
    // merely that the old record was cleared.
    EXPECT_TRUE(Random::instance().draws().empty());
    EXPECT_TRUE(AudioPlayer::instance().record().empty());
    EXPECT_FALSE(AudioPlayer::instance().isBackgroundMusicPlaying());
    EXPECT_EQ(DeviceInfo::instance().getLanguageCode(), "en");
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_EQ(GLView::getGLContextAttrs().redBits, 8);
    EXPECT_TRUE(LogCapture::instance().lines().empty());
    EXPECT_FALSE(LogCapture::instance().capturing());
    EXPECT_TRUE(LogCapture::instance().echoToStderr());
}

}  // namespace
}  // namespace eng
