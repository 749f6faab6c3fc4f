// GameBase frame cycle: start-up states one per frame, the terms and sign-in waits, per-state work, delayed cloud results.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_jni_helper.h"
#include "core/host_callbacks.h"
#include "data/game_user_data.h"
#include "engine/device.h"
#include "engine/settings_store.h"
#include "game_base_fixture.h"
#include "support/stand_in_stages.h"

namespace {

using hubtest::HubTest;
using hubtest::popupRequestCount;
using hubtest::popupRequestsFrom;

// 1/64 is a power of two, so adding or taking off dt in float is exact. That is why the frame
// numbers and timer values below can be compared with EXPECT_EQ and need no tolerance.
constexpr int kFramesPerSecond = 64;  // the harness's dt is 1/64 s
// 15 * 64 = 960 frames. The wait starts after the frame that enters the sign-in state, so one that
// begins on frame 1 ends on frame 961.
constexpr long kSignInWaitFrames = 15 * kFramesPerSecond;

// Stored by the player records on their first run; a later launch reads it back.
void markLaterLaunch() {
    // Both keys have to be in the store before the first step, while the start-up has yet to look
    // at them; each test that uses this helper calls it first.
    eng::SettingsStore::instance().setBoolForKey("UserFirstSetting", true);
    eng::SettingsStore::instance().setBoolForKey("Google", true);
}

// The base fixture supplies the world that steps frames, the hub under test and the list of
// recorded state changes. Each change holds the frame number, the state left and the state
// entered, so a test can check when something happened as well as what.
class GameBaseCycleTest : public HubTest {
protected:
    void SetUp() override {
        // The base goes first: the stage data is written into the world that it sets up.
        HubTest::SetUp();
        testkit::writeStandInPuzzleStages(world);
    }

protected:
    // Steps until the state is reached or the frame budget runs out.
    bool stepUntil(eGAME_STATE state, int maxFrames) {
        // The state is looked at before each step, so a state already reached costs no frame, and
        // stepping stops on the very frame that enters the wanted one. A state entered and left
        // again within a single frame would be missed.
        for (int i = 0; i < maxFrames && hub->getGameState() != state; ++i) world.step();
        return hub->getGameState() == state;
    }
    std::vector<Change> changesTo(eGAME_STATE last) const {
        std::vector<Change> out;
        for (const Change& c : changes) {
            out.push_back(c);
            if (c.to == last) break;
        }
        return out;
    }
};

TEST_F(GameBaseCycleTest, AFirstLaunchRunsOneStartUpStatePerFrameAfterTheFifteenSecondSignInWait) {
    // 960 + 8 = 968 frames, just enough for the last expected change: s is 961 and the title is
    // entered on s + 7 = 968.
    world.step(int(kSignInWaitFrames) + 8);
    const long s = kSignInWaitFrames + 1;  // the frame the wait runs out
    const std::vector<Change> expected = {
        {1, eGAME_STATE_START, eGAME_STATE_GOOGLE_LOGIN},
        {s, eGAME_STATE_GOOGLE_LOGIN, eGAME_STATE_MEMORY_CHECK},
        {s + 1, eGAME_STATE_MEMORY_CHECK, eGAME_STATE_ADS_INIT},
        {s + 2, eGAME_STATE_ADS_INIT, eGAME_STATE_SOUND_LOAD},
        {s + 3, eGAME_STATE_SOUND_LOAD, eGAME_STATE_DATA_LOAD},
        {s + 4, eGAME_STATE_DATA_LOAD, eGAME_STATE_DEVICE_CHECK},
        {s + 5, eGAME_STATE_DEVICE_CHECK, eGAME_STATE_WAIT},
        {s + 6, eGAME_STATE_WAIT, eGAME_STATE_NOTIFICATION},
        {s + 7, eGAME_STATE_NOTIFICATION, eGAME_STATE_TITLE},
    };
    // The whole list is compared, so an extra change, a missing one or two states run in the same
    // frame all fail here.
    EXPECT_EQ(changes, expected);
    // No host answer arrives in this run; the end of the wait alone settles the cloud data as
    // done.
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
    EXPECT_EQ(eng::LogCapture::instance().count("### m_fFirstStartCloudDataLodingDelayTimer == 0 ###"), 1u);
    // Every language but Korean accepts the terms silently on the first frame.
    EXPECT_TRUE(eng::SettingsStore::instance().getBoolForKey("Terms"));
    // The popup manager joined the hub on the first frame.
    ASSERT_NE(GamePopupMgr::sm_pGamePopupMgr, nullptr);
    EXPECT_EQ(GamePopupMgr::sm_pGamePopupMgr->getParent(), hub);
    EXPECT_EQ(GamePopupMgr::sm_pGamePopupMgr->getLocalZOrder(), GameBase::kPopupMgrZOrder);
}

struct TermsCase {
    const char* name;
    const char* language;
    bool accepted;  // "Terms" stored before the start
    eGAME_STATE afterFirstFrame;
    bool termsPopup;
};

TEST_F(GameBaseCycleTest, TheTermsStateIsEnteredOnlyOnAKoreanStartWithoutAcceptedTerms) {
    const std::vector<TermsCase> cases = {
        {"ko, not accepted: terms shown and waited for", "ko", false, eGAME_STATE_TERMS, true},
        {"ko, accepted: straight to sign-in", "ko", true, eGAME_STATE_GOOGLE_LOGIN, false},
        {"en, not accepted: accepted silently", "en", false, eGAME_STATE_GOOGLE_LOGIN, false},
    };
    for (const TermsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own start, so the old hub is taken out and a frame passes without it
        // before the store is cleared. Clearing earlier would let that frame leave something
        // behind for the next case.
        hub->removeFromParentAndCleanup(true);
        world.step();
        eng::SettingsStore::instance().clear();
        // The stored acceptance and the language are both set before the new hub exists, because
        // its first frame already decides between the terms and the sign-in.
        if (c.accepted) eng::SettingsStore::instance().setBoolForKey("Terms", true);
        eng::DeviceInfo::instance().setLanguageCode(c.language);
        // The fixture's own pointer is set to the new hub, so that nothing further on goes through
        // the removed one.
        hub = GameBase::getShareGameBase();
        world.scene()->addChild(hub);
        const size_t popups = popupRequestCount();
        world.step();
        EXPECT_EQ(hub->getGameState(), c.afterFirstFrame);
        const std::vector<ePOPUP_NUMBER> requested = popupRequestsFrom(popups);
        // The comparison itself is the tested value: it is true only when the terms popup was
        // requested exactly once and nothing else was.
        EXPECT_EQ(requested == std::vector<ePOPUP_NUMBER>{ePOPUP_NUMBER_TERMS}, c.termsPopup);
        if (c.termsPopup) {
            // 30 s is twice the sign-in wait, which shows that the terms state has no such time
            // limit and that time alone never stores the acceptance.
            world.runFor(30.0);
            EXPECT_EQ(hub->getGameState(), eGAME_STATE_TERMS);
            EXPECT_FALSE(eng::SettingsStore::instance().getBoolForKey("Terms"));
        } else {
            EXPECT_TRUE(eng::SettingsStore::instance().getBoolForKey("Terms"));
        }
    }
}

TEST_F(GameBaseCycleTest, ALaterLaunchLeavesTheSignInStateOnTheNextFrameWhateverTheSignInDoes) {
    markLaterLaunch();
    // Frame 1 leaves the start state and frame 2 leaves the sign-in state, against frame 961 on a
    // first launch.
    world.step(2);
    // A fatal check, because changes[1] would read past the end of a shorter list.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[1], (Change{2, eGAME_STATE_GOOGLE_LOGIN, eGAME_STATE_MEMORY_CHECK}));
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_SIGN_IN);  // still waiting for the host, in the background
}

TEST_F(GameBaseCycleTest, AFirstLaunchWithoutSignInDoesNotWaitForAnAnswerThatCannotCome) {
    // The first run's records with the games service switched off: nothing asks the host to sign in.
    GameUserData* user = GameUserData::getShareGameUserData();
    // Asking for the records here creates them before the hub's first frame. The flag must be
    // false, or the skipped wait could come from the later-launch path and not from the
    // switched-off service.
    ASSERT_FALSE(user->getFirstStart());
    user->m_bGoogle = false;
    world.step(2);
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[1], (Change{2, eGAME_STATE_GOOGLE_LOGIN, eGAME_STATE_MEMORY_CHECK}));
    // With no sign-in asked for, the kind stays at none; the later launch above, which does ask,
    // shows the sign-in kind at this point.
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_NONE);
}

TEST_F(GameBaseCycleTest, ACloudAnswerAfterTheSignInWaitDoesNotRestoreProgressMidGame) {
    // One frame brings the hub into the sign-in state. The two cloud fields are set only then, as
    // an answer from the host would find it.
    world.step();
    ASSERT_EQ(hub->getGameState(), eGAME_STATE_GOOGLE_LOGIN);
    // The host's signed-in callback on a first launch: restore wanted, cloud load requested.
    hub->setCloudDataKind(eCLOUD_DATA_KIND_RESTORE);
    hub->setCloudLoadingStat(eCLOUD_LODING_STAT_REQUESTED);
    // The budget is the 960 frames of the wait plus 600 for the rest of the start-up and the way
    // through the title.
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, int(kSignInWaitFrames) + 600));
    // Running out of time closes the request: restore becomes done and requested becomes answered,
    // although no text came. These two values are what make the hub ignore the late text below.
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
    EXPECT_EQ(hub->getCloudLoadingStat(), eCLOUD_LODING_STAT_ANSWERED);

    // The address of the records is kept because a reload builds them anew; the same pointer
    // afterwards means that the progress in play was left alone.
    const GameUserData* user = GameUserData::sm_pGameUserData;
    changes.clear();
    hub->setCloudLoadingDataForAndroid("late cloud text");
    world.step(10);
    EXPECT_TRUE(changes.empty()) << "the late text restarted the start-up";
    EXPECT_EQ(GameUserData::sm_pGameUserData, user);
    EXPECT_FALSE(world.logged("### fnCloudDataCompare 1 ###"));
    // The ignored text is dropped as well, so it can't be picked up by a later comparison.
    EXPECT_TRUE(hub->getCloudLoadingDataForAndroid().empty());
}

TEST_F(GameBaseCycleTest, ATextDeliveredOnTheFrameTheWaitRunsOutMissesTheStartUpComparison) {
    world.step();
    hub->setCloudDataKind(eCLOUD_DATA_KIND_RESTORE);
    hub->setCloudLoadingStat(eCLOUD_LODING_STAT_REQUESTED);
    // One frame has passed already, so 959 more lead to frame 960, the last one still inside the
    // wait.
    world.step(int(kSignInWaitFrames) - 1);
    ASSERT_EQ(hub->getGameState(), eGAME_STATE_GOOGLE_LOGIN);
    // The wait ends in this frame's start-up step, before the text is looked at.
    hub->setCloudLoadingDataForAndroid("cloud text");
    // Frame 961. The state moves on just as it does without a text, and the missing log line shows
    // that the comparison did not run.
    world.step();
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_MEMORY_CHECK);
    EXPECT_FALSE(world.logged("### fnCloudDataCompare 1 ###"));
}

TEST_F(GameBaseCycleTest, ATextDeliveredDuringTheWaitGoesToTheStartUpComparison) {
    world.step();
    hub->setCloudDataKind(eCLOUD_DATA_KIND_RESTORE);
    hub->setCloudLoadingStat(eCLOUD_LODING_STAT_REQUESTED);
    // 2 s is 128 frames, which leaves 832 of the 960 still to wait. The move to the memory check
    // below can therefore only come from the text.
    world.runFor(2.0);
    hub->setCloudLoadingDataForAndroid("cloud text");
    world.step();
    EXPECT_EQ(hub->getCloudLoadingStat(), eCLOUD_LODING_STAT_ANSWERED);
    EXPECT_TRUE(world.logged("### fnCloudDataCompare 1 ###"));
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_MEMORY_CHECK);
}

TEST_F(GameBaseCycleTest, ALoadedCloudSaveReloadsFiveFramesLaterAndRunsTheStartUpAgain) {
    markLaterLaunch();
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, 1000));
    changes.clear();
    // The harness counts frames from its own start, so the expected changes are given relative to
    // the frame reached here.
    const long start = long(eng::Director::getInstance()->getTotalFrames());
    // The countdown is set directly, in place of a real cloud load: the fifth step from here does
    // the reload.
    hub->setCloudLoadingDelayTime(5);
    world.step(9);
    // The repeated start-up enters at the data load and so skips sign-in, memory check, ads and
    // sound. Nine steps cover the five of the delay and the four states after it.
    const std::vector<Change> expected = {
        {start + 5, eGAME_STATE_AQUARIUM, eGAME_STATE_DATA_LOAD},
        {start + 6, eGAME_STATE_DATA_LOAD, eGAME_STATE_DEVICE_CHECK},
        {start + 7, eGAME_STATE_DEVICE_CHECK, eGAME_STATE_WAIT},
        {start + 8, eGAME_STATE_WAIT, eGAME_STATE_NOTIFICATION},
        {start + 9, eGAME_STATE_NOTIFICATION, eGAME_STATE_TITLE},
    };
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(hub->getCloudLoadSuccessPopup());
    // Back in the aquarium the success message opens once.
    const size_t popups = popupRequestCount();
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, 600));
    // The second frame would show a repeated message; the cleared flag is what keeps it from
    // opening again.
    world.step(2);
    EXPECT_EQ(popupRequestsFrom(popups), std::vector<ePOPUP_NUMBER>{ePOPUP_NUMBER_TEXT_POPUP});
    EXPECT_FALSE(hub->getCloudLoadSuccessPopup());
}

TEST_F(GameBaseCycleTest, ProgressChangedBeforeTheReloadDoesNotOverwriteTheLoadedCloudSave) {
    markLaterLaunch();
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, 1000));
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // This moves the local coins away from their starting value. The total is remembered so that
    // the end can tell local progress from the loaded save.
    GameUserData::getShareGameUserData()->fnCoinUpdate(300, true);
    const int localCoins = GameUserData::getShareGameUserData()->getCoinCount();
    GameJniHelper::getShareGameJniHelper()->fnCloudLoadStart();
    // The text carries 9000 coins and 50 event coins but no clear counts. One step later the store
    // holds the new values, while the records in memory are still the old ones.
    SaveGame::fnLoadGameDataJNI("(Version_1(Coin_9000(eventcoin_50");
    world.step();
    ASSERT_GT(hub->getCloudLoadingDelayTime(), 0);
    ASSERT_EQ(store.getIntegerForKey("CoinCount"), 9000);

    // A purchase in the frames before the reload: the records still hold the local progress.
    GameUserData::getShareGameUserData()->fnCoinUpdate(10, false);
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_PIPE);
    EXPECT_EQ(store.getIntegerForKey("CoinCount"), 9000);
    EXPECT_TRUE(world.logged("### settings CoinCount not written: a loaded cloud save waits for the reload ###"));
    EXPECT_TRUE(world.logged("### settings GameClearData not written: a loaded cloud save waits for the reload ###"));
    eng::SettingsStore::instance().reopen();  // what a kill now would leave
    EXPECT_EQ(store.getIntegerForKey("CoinCount"), 9000);

    // The reload rebuilds the records from the loaded save, and writes go on as before.
    ASSERT_TRUE(stepUntil(eGAME_STATE_DATA_LOAD, 10));
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, 600));
    GameUserData* user = GameUserData::getShareGameUserData();
    EXPECT_EQ(user->getCoinCount(), 9000);
    EXPECT_NE(user->getCoinCount(), localCoins - 10);
    EXPECT_EQ(user->getEventCoin(), 50);
    // The clear counted before the reload lived only in the old records and went with them.
    EXPECT_EQ(user->fnGetGameClearCount(eGAME_NAME_PIPE), 0);
    user->fnCoinUpdate(10, false);
    // 9000 - 10 = 8990 reaches the store, so the block on writes ended with the reload.
    EXPECT_EQ(store.getIntegerForKey("CoinCount"), 8990);
}

TEST_F(GameBaseCycleTest, ASaveResultWaitsForTheAquariumThenFiveOfItsFrames) {
    markLaterLaunch();
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, 1000));
    hub->fnChangeState(eGAME_STATE_PIPE);
    hub->setCloudSaveResult(1);
    hub->setCloudResultShowDelayTime(5);
    // 20 frames are four times the delay, yet the countdown still stands at 5: it does not run in
    // a puzzle state.
    world.step(20);
    EXPECT_EQ(hub->getCloudSaveResult(), 1);
    EXPECT_EQ(hub->getCloudResultShowDelayTime(), 5);
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    const size_t popups = popupRequestCount();
    // Four aquarium frames bring the countdown from 5 to 1 with nothing shown; the next one opens
    // the message and sets the result back to 0, so it is shown once.
    world.step(4);
    EXPECT_TRUE(popupRequestsFrom(popups).empty());
    world.step();
    EXPECT_EQ(popupRequestsFrom(popups), std::vector<ePOPUP_NUMBER>{ePOPUP_NUMBER_TEXT_POPUP});
    EXPECT_EQ(hub->getCloudSaveResult(), 0);
}

// One state and the parts of the hub's frame expected to run in it. A false flag is checked too:
// the matching value must then stay as it was set, except for the idle countdown, which runs on in
// the aquarium.
struct PerStateCase {
    const char* name;
    eGAME_STATE state;
    bool skipHandled;      // a result-screen tap stops the coin flight
    bool idleGuideHeld;    // the idle countdown is set back to 20 s
    bool emotionCounted;   // the emotion lock counts down
};

TEST_F(GameBaseCycleTest, EachStateDoesItsOwnPartOfTheFrame) {
    const std::vector<PerStateCase> cases = {
        {"aquarium", eGAME_STATE_AQUARIUM, false, false, true},
        {"a puzzle with a hub tick", eGAME_STATE_HEXA_GLOW, true, true, false},
        {"a puzzle without one", eGAME_STATE_NUMBER_LINK, true, true, false},
        {"the light puzzle", eGAME_STATE_ALL_LIGHT, true, true, false},
        {"the closed curtain", eGAME_STATE_VIEW_CHANGE, false, false, false},
        {"the congratulation", eGAME_STATE_CONGRATS, false, false, false},
    };
    markLaterLaunch();
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, 1000));
    for (const PerStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        hub->fnChangeState(c.state);
        // The values are set after the state change, so nothing that entering a state does to them
        // can count. Each differs from its expected outcome (2 against 0, 3 against 20, 5 against
        // 20), so a part that did not run shows.
        hub->setNextStageActionTouch(2);
        hub->setCoinActionCount(3);
        hub->setGuideKind5View(5.f);
        hub->setEMotionLockTimer(1.f);
        world.step();
        EXPECT_EQ(hub->getNextStageActionTouch(), c.skipHandled ? 0 : 2);
        EXPECT_EQ(hub->getCoinActionCount(), c.skipHandled ? 20 : 3);
        // There are three outcomes: puzzles set the countdown back to 20, the aquarium lets it run
        // below 5, and the curtain and the congratulation leave it at exactly 5.
        if (c.idleGuideHeld) EXPECT_EQ(hub->getGuideKind5View(), 20.f);
        else if (c.state == eGAME_STATE_AQUARIUM) EXPECT_LT(hub->getGuideKind5View(), 5.f);
        else EXPECT_EQ(hub->getGuideKind5View(), 5.f);
        // One frame takes 1/64 off the lock: 1 - 0.015625 = 0.984375, which float holds exactly.
        EXPECT_EQ(hub->getEMotionLockTimer(), c.emotionCounted ? 1.f - 1.f / kFramesPerSecond : 1.f);
    }
}

TEST_F(GameBaseCycleTest, TheEmotionLockAndTheRouletteWaitStopAtZero) {
    markLaterLaunch();
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, 1000));
    // 0.05 s is 3.2 frames. After three frames 0.003125 is left, and a fourth plain subtraction
    // would give -0.0125, so only a lower limit at zero can end at exactly 0.
    hub->setEMotionLockTimer(0.05f);
    hub->fnResultRouletteOpenCheckInit();
    // The same run has to outlast the roulette wait started above, whose length is set by the hub.
    world.runFor(121.0);
    EXPECT_EQ(hub->getEMotionLockTimer(), 0.f);
    EXPECT_EQ(hub->getResultRouletteWaitTimer(), 0.f);
}

TEST_F(GameBaseCycleTest, AFailedCloudLoadIsShownFiveFramesAfterTheHostReportsIt) {
    markLaterLaunch();
    ASSERT_TRUE(stepUntil(eGAME_STATE_AQUARIUM, 1000));
    // A puzzle state is chosen on purpose: unlike a save result, the failure message counts down
    // outside the aquarium too.
    hub->fnChangeState(eGAME_STATE_SLIDE);
    const size_t popups = popupRequestCount();
    hub->setCloudLoadingFailDelayTime(5);
    world.step(4);
    EXPECT_TRUE(popupRequestsFrom(popups).empty());
    world.step();
    EXPECT_EQ(popupRequestsFrom(popups), std::vector<ePOPUP_NUMBER>{ePOPUP_NUMBER_TEXT_POPUP});
}

}  // namespace
