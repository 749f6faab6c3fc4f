// Tests of the stand-in host: the record, canned answers, missing methods, the callback queue and its script form.
#include "core/stand_in_host/stand_in_host.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/game_jni_helper.h"
#include "base/game_math.h"
#include "engine/director.h"
#include "engine/log.h"
#include "support/world.h"

namespace {

using hostsim::HostRecord;
using hostsim::StandInHost;

class StandInHostTest : public ::testing::Test {
protected:
    // Stops captured log lines from being echoed to stderr; some tests here provoke such lines and
    // look them up through world.logged.
    void SetUp() override { eng::LogCapture::instance().setEchoToStderr(false); }
    // Read from the shared GameMath object, so a test sees that a callback reached the game and
    // not just the host's record.
    static eng::Size phoneSize() { return GameMath::getShareGameMath()->getPhoneSize(); }

    testkit::World world;
    // Declared after world, so it is built after it and destroyed before it.
    StandInHost host;
};

TEST_F(StandInHostTest, EveryCallIsRecordedInOrderWithItsArgumentsAndFrame) {
    host.fnProgressVisibleJNI(true);
    world.step(2);
    host.fnLeaderboardUpdate("board", -3);
    host.fnSoundPlayJNI("sound/mi", 0.75f);
    // Arguments are kept as text: true becomes 1, and 0.75 gets six decimals. The last field is
    // the frame, 0 before the two steps and 2 after them.
    const std::vector<HostRecord> expected = {
        {HostRecord::Kind::Call, "fnProgressVisibleJNI", {"1"}, false, 0},
        {HostRecord::Kind::Call, "fnLeaderboardUpdate", {"board", "-3"}, false, 2},
        {HostRecord::Kind::Call, "fnSoundPlayJNI", {"sound/mi", "0.750000"}, false, 2},
    };
    EXPECT_EQ(host.records(), expected);
    EXPECT_EQ(host.calls("fnLeaderboardUpdate"), (std::vector<HostRecord>{expected[1]}));
    host.clearRecords();
    EXPECT_TRUE(host.records().empty());
}

// Makes the same four calls with the methods present and then missing. A missing method gives
// nullopt, or false where the call returns a plain bool, yet the call is still recorded with its
// missing flag set.
TEST_F(StandInHostTest, AnswersAreTheSetValuesAndAMissingMethodAnswersNothing) {
    host.answers().memorySize = 2;
    host.answers().density = 420.f;
    host.answers().country = "KR";
    EXPECT_EQ(host.fnGetMemorySizeInBytesJNI(), 2);
    EXPECT_EQ(host.getDeviceDPIHeightJNI(), 420.f);
    EXPECT_EQ(host.fnPhoneCountry(), "KR");
    EXPECT_TRUE(host.fnReviewGoJNI());

    for (const char* method : {"fnGetMemorySizeInBytesJNI", "getDeviceDPIHeightJNI", "fnPhoneCountry", "fnReviewGoJNI"})
        host.setMissing(method);
    // Drops the four calls that were answered, so that the size check below counts just the four
    // missing ones.
    host.clearRecords();
    EXPECT_EQ(host.fnGetMemorySizeInBytesJNI(), std::nullopt);
    EXPECT_EQ(host.getDeviceDPIHeightJNI(), std::nullopt);
    EXPECT_EQ(host.fnPhoneCountry(), std::nullopt);
    EXPECT_FALSE(host.fnReviewGoJNI());
    ASSERT_EQ(host.records().size(), 4u);
    for (const HostRecord& record : host.records()) EXPECT_TRUE(record.missing) << record.name;

    // The answer set earlier survives the time the method was missing.
    host.setMissing("fnPhoneCountry", false);
    EXPECT_EQ(host.fnPhoneCountry(), "KR");
}

// The call only queues its answer: the size stays at 720 x 1280 until deliverDue, so game code
// must not expect the new size right after asking.
TEST_F(StandInHostTest, TheDisplaySizeAnswerComesWithTheNextDeliveryNotInsideTheCall) {
    host.answers().displayWidth = 1440;
    host.answers().displayHeight = 3040;
    host.fnGetDisPlayJNI();
    EXPECT_EQ(host.pendingCallbacks(), 1u);
    EXPECT_EQ(phoneSize(), eng::Size(720, 1280));
    host.deliverDue();
    EXPECT_EQ(phoneSize(), eng::Size(1440, 3040));
    EXPECT_EQ(host.records().back(),
              (HostRecord{HostRecord::Kind::Callback, "fnDisPlaySizeJNI", {"1440", "3040"}, false, 0}));

    // A missing method queues nothing, so no answer comes later either.
    host.setMissing("fnGetDisPlayJNI");
    host.fnGetDisPlayJNI();
    EXPECT_EQ(host.pendingCallbacks(), 0u);
}

// The callback is due at frame 3. Deliveries tried at frames 0, 1 and 2 change nothing, and the
// one after the third step applies it.
TEST_F(StandInHostTest, AScheduledCallbackArrivesOnceItsFrameHasCome) {
    ASSERT_TRUE(host.schedule(3, "fnDisPlaySizeJNI", "800 600"));
    for (int frame = 0; frame < 3; ++frame) {
        host.deliverDue();
        EXPECT_EQ(phoneSize(), eng::Size(720, 1280)) << "frame " << frame;
        world.step();
    }
    host.deliverDue();
    EXPECT_EQ(phoneSize(), eng::Size(800, 600));
    EXPECT_EQ(host.pendingCallbacks(), 0u);
    host.deliverDue();  // delivered once only
    // The single record is the delivery; scheduling leaves none.
    EXPECT_EQ(host.records().size(), 1u);
}

TEST_F(StandInHostTest, CallbacksReadTheirArgumentsFromTextAndRefuseWhatDoesNotFit) {
    struct Case {
        const char* name;
        const char* argText;
        bool ok;
        std::vector<std::string> args;
    };
    // A callback without arguments accepts blanks but no word. Numbers must be whole to the last
    // character, so 19x0 fails, and flags come out as 1 or 0. fnLoadGameDataJNI takes the entire
    // text as one argument with the outer blanks trimmed, and an empty text gives no argument
    // rather than an empty one.
    const Case cases[] = {
        {"fnGoogleSignIn", "", true, {}},
        {"fnGoogleSignOut", "  ", true, {}},
        {"fnCloudLoadFailJNI", "", true, {}},
        {"fnGoogleSignIn", "now", false, {}},
        {"fnDisPlaySizeJNI", "1080 1920", true, {"1080", "1920"}},
        {"fnDisPlaySizeJNI", "1080", false, {}},
        {"fnDisPlaySizeJNI", "1080 19x0", false, {}},
        {"fnSaveGameResultJNI", "true", true, {"1"}},
        {"fnSaveGameResultJNI", "0", true, {"0"}},
        {"fnSaveGameResultJNI", "yes", false, {}},
        {"ReciveAdIdJNI", "13 2.0.1", true, {"13", "2.0.1"}},
        {"ReciveAdIdJNI", "13", false, {}},
        {"fnAchievementCheckJNI", "a#b#c", true, {"a#b#c"}},
        {"fnAchievementCheckJNI", "a b", false, {}},
        {"fnLoadGameDataJNI", " (Version_1(Coin_5 and more ", true, {"(Version_1(Coin_5 and more"}},
        {"fnLoadGameDataJNI", "", true, {}},
        {"fnNoSuchCallback", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " '" + c.argText + "'");
        std::string error;
        const std::optional<hostsim::NativeCallback> callback = hostsim::parseNativeCallback(c.name, c.argText, error);
        ASSERT_EQ(callback.has_value(), c.ok) << error;
        if (callback) {
            EXPECT_EQ(callback->name, c.name);
            EXPECT_EQ(callback->args, c.args);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    world.clearLog();
    // The text is checked when it is scheduled, not when it falls due, so a bad one never enters
    // the queue.
    EXPECT_FALSE(host.schedule(0, "fnDisPlaySizeJNI", "wide"));
    EXPECT_TRUE(world.logged("### stand-in host: fnDisPlaySizeJNI needs WIDTH HEIGHT in whole pixels ###"));
    EXPECT_EQ(host.pendingCallbacks(), 0u);
}

TEST_F(StandInHostTest, InstallingMakesItTheBridgesHostUntilItGoes) {
    {
        // Goes out of scope while still installed, which tests the destructor; the second half
        // tests uninstall.
        StandInHost scoped;
        scoped.install();
        EXPECT_EQ(GameJniHelper::fnGetHost(), &scoped);
        GameJniHelper::getShareGameJniHelper()->fnReviewGo();
        EXPECT_EQ(scoped.calls().size(), 1u);
    }
    // Without this reset the bridge would keep pointing at a destroyed host.
    EXPECT_EQ(GameJniHelper::fnGetHost(), nullptr);
    host.install();
    host.uninstall();
    EXPECT_EQ(GameJniHelper::fnGetHost(), nullptr);
}

TEST_F(StandInHostTest, ACallFromAnotherThreadIsCountedAndLogged) {
    // A call on the test's own thread, which must stay out of the count.
    host.fnReviewGoJNI();
    std::thread other([this] { host.KillApp(); });
    // Joining first makes sure the other call has finished before the count is read.
    other.join();
    EXPECT_EQ(host.offThreadCalls(), 1u);
    EXPECT_TRUE(world.logged("### stand-in host: KillApp called off the engine thread ###"));
}

}  // namespace
