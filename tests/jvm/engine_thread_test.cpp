// Tests of the engine-thread check that guards the native callbacks, and of the exported frame function.
#include "core/jni/engine_thread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/native_frame.h"
#include "support/world.h"

namespace {

// Calls checkEngineThread from the thread last marked by setEngineThread and from another one, and
// compares answer and log with the kind of build. Off the marked thread a debug build answers
// false and logs, while a build with NDEBUG answers true and stays silent. The frame test drives
// the shared director through eng_native_frame and measures how far its counters move.
constexpr const char* kOffThread = "### JNI HostActivity.fnGoogleSignIn arrived off the engine thread ###";

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

TEST(EngineThreadTest, ACallOffTheEngineThreadIsLoggedInADebugBuildOnly) {
    testkit::World world;
    lumareef::jni::setEngineThread();
    EXPECT_TRUE(lumareef::jni::checkEngineThread("HostActivity.fnGoogleSignIn"));
    EXPECT_FALSE(world.logged(kOffThread));
    bool onEngineThread = true;
    // The flag is written on the other thread and read only after the join, so the two accesses
    // cannot overlap.
    std::thread other([&onEngineThread] { onEngineThread = lumareef::jni::checkEngineThread("HostActivity.fnGoogleSignIn"); });
    other.join();
    EXPECT_EQ(onEngineThread, !kDebugBuild);
    EXPECT_EQ(world.logged(kOffThread), kDebugBuild);
}

TEST(EngineThreadTest, TheEngineThreadIsTheLastOneThatWasSet) {
    testkit::World world;
    // The mark outlives the thread that set it, which leaves the test's own thread as the foreign
    // one.
    std::thread other([] { lumareef::jni::setEngineThread(); });
    other.join();
    EXPECT_EQ(lumareef::jni::checkEngineThread("HostActivity.nativeFrame"), !kDebugBuild);
    lumareef::jni::setEngineThread();
    EXPECT_TRUE(lumareef::jni::checkEngineThread("HostActivity.nativeFrame"));
}

TEST(NativeFrameTest, EachCallIsOneFrameOfItsIntervalAndABrokenIntervalTakesTheDirectorsOwn) {
    testkit::World world;
    eng::Director* director = eng::Director::getInstance();
    const uint64_t frames = director->getTotalFrames();
    const double time = director->getTotalTime();
    eng_native_frame(0.25);
    EXPECT_EQ(director->getTotalFrames(), frames + 1);
    EXPECT_DOUBLE_EQ(director->getTotalTime(), time + 0.25);
    // Each broken interval still counts as a frame: one good call and three of these make four.
    for (double broken : {0.0, -1.0, std::nan("")}) eng_native_frame(broken);
    EXPECT_EQ(director->getTotalFrames(), frames + 4);
    EXPECT_DOUBLE_EQ(director->getTotalTime(), time + 0.25 + 3 * director->getAnimationInterval());
    EXPECT_TRUE(world.logged("### eng_native_frame bad interval 0: one animation interval instead ###"));
    // A stopped director counts no frame; it is started again because later tests share it.
    director->stopAnimation();
    eng_native_frame(0.25);
    EXPECT_EQ(director->getTotalFrames(), frames + 4);
    director->startAnimation();
}

}  // namespace
