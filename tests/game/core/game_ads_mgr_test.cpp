// Tests of the reward-offer manager with real popups: delivery on the fifth tick, the forced releases and the
// kinds left open, the analytics values, a second acceptance, and the release a popup's close had to skip.
#include "core/game_ads_mgr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/stand_in_host/stand_in_host.h"
#include "game/popup/popup_fixture.h"

namespace {

using hostsim::HostRecord;

// Pairs the real popup stack of PopupTest with a recording host, so a delivery is judged from two
// sides: the analytics calls the host received, and what became of the popup that asked.
class GameADSMgrTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        host.install();
    }

    static GameADSMgr* ads() { return GameADSMgr::getShareGameADSMgr(); }

    // Brings a popup to its settled, open state by the shared recipe for its kind; the prepare
    // step is optional and must run before the open. A failed ASSERT here ends only this helper,
    // so the calling test carries on after it.
    void open(ePOPUP_NUMBER kind) {
        const popuptest::OpenCase* how = popuptest::openCaseFor(kind);
        ASSERT_NE(how, nullptr);
        if (how->prepare) how->prepare(world);
        how->open(popups);
        settle();
        ASSERT_NE(popup(kind), nullptr) << kind;
    }
    // Being on the stack and having a live popup object are separate facts: a closed popup can
    // leave the stack while popup(kind) still returns it. Tests therefore check both.
    bool onStack(ePOPUP_NUMBER kind) const { return popuptest::countOf(stack(), kind) > 0; }
    // The values of the reward analytics events sent so far.
    std::vector<std::string> rewardValues() const {
        std::vector<std::string> values;
        for (const HostRecord& call : host.calls("fnFirebaseLogJNI")) {
            // Other analytics events may share this host call, so they are filtered out by name
            // before the argument list is compared.
            if (call.args.at(0) != "Reward_check") continue;
            // The value is compared with itself, so this line pins the other six arguments and the
            // total of seven; the value is left for the caller to check.
            EXPECT_EQ(call.args, (std::vector<std::string>{"Reward_check", "reward_check", call.args[2], "Empty",
                                                           "Empty", "Empty", "Empty"}));
            values.push_back(call.args[2]);
        }
        return values;
    }

    hostsim::StandInHost host;
};

TEST_F(GameADSMgrTest, TheRewardIsDeliveredOnTheFifthTickAndMostAskersAreReleased) {
    struct Case {
        ePOPUP_NUMBER kind;
        const char* value;
        bool released;  // by the manager, at the delivery
        bool staysOpen;  // a kind left to its own completion may close itself (the board makes way for 48)
    };
    const Case cases[] = {
        {ePOPUP_NUMBER_TREASURE_BOX, "0", true, false},
        {ePOPUP_NUMBER_LOCK_PUZZLE_GAME, "3", true, false},
        {ePOPUP_NUMBER_LACK_OF_COIN, "3", true, false},
        {ePOPUP_NUMBER_ROULETTE, "4", false, true},
        {ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, "5", false, true},
        {ePOPUP_NUMBER_DAILY_MISSION, "6", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each row starts without popups or records from the row before, so a surviving popup or a
        // logged value can only come from the current kind.
        popups->fnPopupDestroy();
        host.clearRecords();
        open(c.kind);

        EXPECT_TRUE(ads()->fnWatchRewardADS(c.kind, false));
        // Acceptance sets the countdown to 5 and each tick takes one off: 4 after the first tick,
        // 1 after the fourth. Until it reaches 0, the asker stays recorded, nothing is logged and
        // the popup stays alive.
        for (int tick = 1; tick <= 4; ++tick) {
            ads()->fnTick(1.f / 64);
            EXPECT_EQ(ads()->getDeliveryCountdown(), 5 - tick);
            EXPECT_EQ(ads()->getPopupNumber(), c.kind);
            EXPECT_TRUE(rewardValues().empty());
            EXPECT_NE(popup(c.kind), nullptr);
        }
        ads()->fnTick(1.f / 64);
        EXPECT_EQ(rewardValues(), (std::vector<std::string>{c.value}));
        EXPECT_EQ(ads()->getDeliveryCountdown(), 0);
        EXPECT_EQ(ads()->getPopupNumber(), ePOPUP_NUMBER_NONE);
        // Comparing the two booleans checks both directions: a released kind must be gone and a
        // kept one must still exist.
        EXPECT_EQ(popup(c.kind) == nullptr, c.released);
        // The daily mission shows why this is a check of its own: its object survives the
        // delivery, yet it is no longer on the stack.
        EXPECT_EQ(onStack(c.kind), c.staysOpen);
        if (c.staysOpen) {
            settle();
            ASSERT_NE(popup(c.kind), nullptr);
            EXPECT_TRUE(popup(c.kind)->isVisible());
        }
        // Nothing more is delivered.
        ads()->fnTick(1.f / 64);
        // With the countdown at 0 a further tick must not log again, so the count stays at one.
        EXPECT_EQ(rewardValues().size(), 1u);
    }
}

// Any kind may ask: those without a value of their own log "3"; only the two roulettes and the mission board are
// left to their own completion.
TEST_F(GameADSMgrTest, EveryKindLogsItsDeliveryAndIsReleasedUnlessItCompletesOnItsOwn) {
    const std::map<ePOPUP_NUMBER, std::string> ownValue = {{ePOPUP_NUMBER_TREASURE_BOX, "0"},
                                                           {ePOPUP_NUMBER_ROULETTE, "4"},
                                                           {ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, "5"},
                                                           {ePOPUP_NUMBER_DAILY_MISSION, "6"}};
    const std::set<ePOPUP_NUMBER> left = {ePOPUP_NUMBER_ROULETTE, ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE,
                                          ePOPUP_NUMBER_DAILY_MISSION};
    for (const popuptest::OpenCase& c : popuptest::openCases()) {
        SCOPED_TRACE(c.kind);
        popups->fnPopupDestroy();
        host.clearRecords();
        open(c.kind);

        ads()->fnWatchRewardADS(c.kind, false);
        // Runs the manager's own frame constant, so this loop follows a change of the delay, while
        // the tests that count five ticks by hand would fail.
        for (int tick = 0; tick < GameADSMgr::kDeliveryFrames; ++tick) ads()->fnTick(1.f / 64);
        const auto own = ownValue.find(c.kind);
        EXPECT_EQ(rewardValues(), (std::vector<std::string>{own == ownValue.end() ? "3" : own->second}));
        // A set's count is 0 or 1, so this demands survival of exactly the kinds listed in left.
        EXPECT_EQ(popup(c.kind) != nullptr, left.count(c.kind) == 1);
    }
}

TEST_F(GameADSMgrTest, NobodyToDeliverToSchedulesNothingAndTheResultPanelTakesPrecedenceOverAPopup) {
    EXPECT_FALSE(ads()->fnWatchRewardADS(ePOPUP_NUMBER_NONE, false));
    EXPECT_EQ(ads()->getDeliveryCountdown(), 0);
    // Six ticks go one past the normal delivery, enough to expose an offer that was scheduled
    // despite the refusal.
    for (int tick = 0; tick < 6; ++tick) ads()->fnTick(1.f / 64);
    EXPECT_TRUE(rewardValues().empty());

    open(ePOPUP_NUMBER_TREASURE_BOX);
    // The result panel counts as a recipient by itself, so the call succeeds with no popup kind;
    // its deliveries log "1".
    EXPECT_TRUE(ads()->fnWatchRewardADS(ePOPUP_NUMBER_NONE, true));
    EXPECT_TRUE(ads()->getForResultPanel());
    for (int tick = 0; tick < 5; ++tick) ads()->fnTick(1.f / 64);
    EXPECT_EQ(rewardValues(), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(ads()->getForResultPanel());

    // Both given: only the result panel is paid; the popup is neither completed nor released.
    EXPECT_TRUE(ads()->fnWatchRewardADS(ePOPUP_NUMBER_TREASURE_BOX, true));
    // A delivery to the treasure box would have logged "0" and released it. A second "1" and a
    // popup still on the stack show that the panel alone was served.
    for (int tick = 0; tick < 5; ++tick) ads()->fnTick(1.f / 64);
    EXPECT_EQ(rewardValues(), (std::vector<std::string>{"1", "1"}));
    EXPECT_NE(popup(ePOPUP_NUMBER_TREASURE_BOX), nullptr);
    EXPECT_TRUE(onStack(ePOPUP_NUMBER_TREASURE_BOX));
}

TEST_F(GameADSMgrTest, ASecondAcceptanceReplacesThePendingOneAndRestartsTheCountdown) {
    open(ePOPUP_NUMBER_ROULETTE);
    open(ePOPUP_NUMBER_DAILY_MISSION);
    ads()->fnWatchRewardADS(ePOPUP_NUMBER_ROULETTE, false);
    ads()->fnTick(1.f / 64);
    ads()->fnTick(1.f / 64);
    ads()->fnWatchRewardADS(ePOPUP_NUMBER_DAILY_MISSION, false);
    EXPECT_EQ(ads()->getPopupNumber(), ePOPUP_NUMBER_DAILY_MISSION);
    // Two ticks had brought the first countdown to 3. Had the second acceptance carried on from
    // there, the third tick here would deliver; four silent ticks prove that it began again at 5.
    for (int tick = 1; tick <= 4; ++tick) ads()->fnTick(1.f / 64);
    EXPECT_TRUE(rewardValues().empty());
    ads()->fnTick(1.f / 64);
    EXPECT_EQ(rewardValues(), (std::vector<std::string>{"6"}));
    // Ten ticks span two full countdowns, so a roulette offer that was only postponed would show
    // up as a second value.
    for (int tick = 0; tick < 10; ++tick) ads()->fnTick(1.f / 64);
    EXPECT_EQ(rewardValues(), (std::vector<std::string>{"6"}));  // the roulette's offer is gone
}

TEST_F(GameADSMgrTest, WhileItsRewardIsPendingAPopupSurvivesAnUnforcedRelease) {
    open(ePOPUP_NUMBER_TREASURE_BOX);
    ads()->fnWatchRewardADS(ePOPUP_NUMBER_TREASURE_BOX, false);
    // The pending reward holds the popup here, on the stack as well as in memory, so the delivery
    // still finds it; the delivery itself then removes it from both.
    popups->fnReleasePopup(ePOPUP_NUMBER_TREASURE_BOX, false, false);
    EXPECT_NE(popup(ePOPUP_NUMBER_TREASURE_BOX), nullptr);
    EXPECT_TRUE(onStack(ePOPUP_NUMBER_TREASURE_BOX));
    for (int tick = 0; tick < 5; ++tick) ads()->fnTick(1.f / 64);
    EXPECT_EQ(popup(ePOPUP_NUMBER_TREASURE_BOX), nullptr);
    EXPECT_FALSE(onStack(ePOPUP_NUMBER_TREASURE_BOX));
}

// The close that ended during the delivery could not release the popup; the delivery does, so it opens again.
TEST_F(GameADSMgrTest, AKeptKindWhoseCloseEndedWhileItsRewardWasPendingIsReleasedAfterTheDeliveryAndOpensAgain) {
    for (ePOPUP_NUMBER kind :
         {ePOPUP_NUMBER_ROULETTE, ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, ePOPUP_NUMBER_DAILY_MISSION}) {
        SCOPED_TRACE(kind);
        popups->fnPopupDestroy();
        open(kind);
        ads()->fnWatchRewardADS(kind, false);
        // The close runs to its end before the five ticks below, so the popup is left hidden with
        // its close action set. That sets this case apart from a kept kind that is still open at
        // delivery, which survives it.
        popups->fnClosePopup(kind);
        settle();
        ASSERT_NE(popup(kind), nullptr);  // its release was skipped
        ASSERT_NE(popup(kind)->getPopupBG(), nullptr);  // framed, so its close was the animated one
        EXPECT_FALSE(popup(kind)->isVisible());
        EXPECT_TRUE(popup(kind)->getCloseAction());

        for (int tick = 0; tick < 5; ++tick) ads()->fnTick(1.f / 64);
        EXPECT_EQ(popup(kind), nullptr);
        EXPECT_FALSE(onStack(kind));

        // Opens directly, without the prepare step, which open() has already run for this kind in
        // this round. A leftover closed object or stack entry would show here, so the new popup
        // must be both visible and topmost.
        popuptest::openCaseFor(kind)->open(popups);
        settle();
        ASSERT_NE(popup(kind), nullptr);
        EXPECT_TRUE(popup(kind)->isVisible());
        EXPECT_EQ(popups->fnGetTopPopupNumber(), kind);
    }
}

}  // namespace
