// The aquarium-entry chain as scenarios: what is due when the player arrives, and which popup each close opens,
// until the chain ends with the feed button, the greeting and a guide.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "aquarium/aquarium.h"
#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/core/hub_flow_fixture.h"
#include "guide/game_guide_mgr.h"
#include "meta/game_popup_event_finish_notice.h"
#include "popup_fixture.h"

namespace {

using Kinds = std::vector<ePOPUP_NUMBER>;

constexpr ePOPUP_NUMBER kGift = ePOPUP_NUMBER_VIP_GET_COIN;
constexpr ePOPUP_NUMBER kAttendance = ePOPUP_NUMBER_ATTENDANCE;
constexpr ePOPUP_NUMBER kRoulette = ePOPUP_NUMBER_ROULETTE;
constexpr ePOPUP_NUMBER kEventInfo = ePOPUP_NUMBER_EVENT_INFO;
constexpr ePOPUP_NUMBER kEndingNotice = ePOPUP_NUMBER_EVENT_FINISH_NOTICE;
constexpr ePOPUP_NUMBER kMissionStart = ePOPUP_NUMBER_DAILY_MISSION_START;
constexpr ePOPUP_NUMBER kNewEvent = ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION;
constexpr ePOPUP_NUMBER kMissionBoard = ePOPUP_NUMBER_DAILY_MISSION;
constexpr ePOPUP_NUMBER kCongrats = ePOPUP_NUMBER_CONGRATS;

constexpr int kEventVersion = 7;

// What the player finds when arriving in the aquarium. The world's clock is 2026-01-05 12:00 UTC.
struct Due {
    bool gift = false;
    bool attendance = false;
    int visitsBefore = 0;         // aquarium entries before this one; the third one brings the roulette
    bool rouletteOpened = true;   // the roulette has been opened before
    const char* eventEnds = nullptr;  // "2026,1,5": a timed event running until that day's end
    bool multiplier = false;      // a bonus period runs, so the event information has something to show
    int clears = 0;               // total stages cleared; 20 open the daily missions
    bool missionsSetToday = false;
    int seenEventVersion = kEventVersion;  // the fixed-term event version already announced
    bool appStarted = false;      // the chain has ended once in this run
};

class EntryChainTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        popuptest::writePopupSheet(world);
        popuptest::writeLanguage(world);
        popuptest::writeAttendance(world);
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        // Two puzzle kinds open from the start: the chain's end chooses the puzzle guide.
        world.writeContent("data/PuzzleGameInfo.csv",
                           "index,sortindex,limitlevel,use_game,limitPuzzle\r\n0,1,0,1,-1\r\n1,2,0,1,-1\r\n");
        flowtest::setTutorialFinished(true);
    }

    void arrange(const Due& due) {
        if (due.eventEnds != nullptr)
            world.writeContent("data/event.csv",
                               "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,"
                               "TitleIndex,FolderName,eventwordkind\r\n2026,1,1," +
                                   std::string(due.eventEnds) + ",1,1," + std::to_string(kEventVersion) +
                                   ",9001,reef,0\r\n");
        if (due.multiplier)
            world.writeContent("data/event_multiple.csv",
                               "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType,EventMuliple\r\n"
                               "2026,1,1,2026,12,31,1,2\r\n");
        GameData::fnClassDestroy();  // the event table is read when the content is built
        GameUserData* user = GameUserData::getShareGameUserData();
        user->setVIPDailyReward(due.gift);
        user->setAttence(due.attendance);
        user->setGoHomeCount(due.visitsBefore);
        user->setRouletteFirstOpen(due.rouletteOpened);
        user->setFixedTermEventVersion(due.seenEventVersion);
        for (int i = 0; i < due.clears; ++i) user->fnGameClearCountUpdate(eGAME_NAME(i % 2));
        if (due.missionsSetToday) user->fnDailyMissionSettingTime();
        hub->setAppStart(due.appStarted);
    }

    // The chain is watched alone: the aquarium asks for the greeting itself on its first frame without a
    // popup, which would set the opening flag these tests read as the chain's end.
    void enterAquarium() {
        // The panel's pictures are not written: a stand-in play button lets the puzzle guide show.
        eng::ui::Button* play = eng::ui::Button::create();
        world.scene()->addChild(play);
        GameGuideMgr::getShareGameGuideMgr()->setGameBtn(play);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        if (Aquarium* aquarium = hub->getAquarium()) {
            hub->setAquarium(nullptr);
            aquarium->removeFromParentAndCleanup(true);
        }
        world.step();
    }

    GamePopupMgr* popups() const { return GamePopupMgr::getShareGamePopupMgr(); }
    ePOPUP_NUMBER top() const { return popups()->fnGetTopPopupNumber(); }

    // Closes the top popup as the player would, lets its close animation end, and so on until none is left:
    // the kinds in the order they came to the top.
    Kinds closeInTurn() {
        Kinds seen;
        world.runFor(1.0);
        while (top() != ePOPUP_NUMBER_NONE && seen.size() < 12) {
            const ePOPUP_NUMBER kind = top();
            seen.push_back(kind);
            if (kind == kEndingNotice) {
                // The notice's own button carries the follow-up.
                auto* notice = dynamic_cast<GamePopupEventFinishNotice*>(popups()->fnGetPopup(kind));
                if (notice == nullptr) {
                    ADD_FAILURE() << "the ending notice is on the stack without its object";
                    break;
                }
                notice->CBCloseBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
            } else {
                popups()->fnClosePopup(kind);
            }
            world.runFor(2.0);
        }
        return seen;
    }

    bool feedVisible() const { return GameUIMgr::getShareGameUIMgr()->getGameAquariumUI()->m_bFeedVisible; }
    static eGUIDE_KIND guide() { return GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind; }
};

struct Scenario {
    const char* name;
    Due due;
    Kinds expected;
    bool chainEnds;     // the greeting and the feed button's return
    eGUIDE_KIND guide;  // chosen at the chain's end, or at the start when nothing opens
};

const Scenario kScenarios[] = {
    {"NothingDue", {.missionsSetToday = true}, {}, false, eGUIDE_KIND_PUZZLE},
    {"GiftThenAttendance", {.gift = true, .attendance = true, .missionsSetToday = true}, {kGift, kAttendance}, true,
     eGUIDE_KIND_PUZZLE},
    {"ThirdEntryFirstAttendanceBringsTheRoulette",
     {.attendance = true, .visitsBefore = 2, .rouletteOpened = false, .missionsSetToday = true},
     {kAttendance, kRoulette}, true, eGUIDE_KIND_PUZZLE},
    {"ThirdEntryWithoutAttendanceTheRouletteAlone", {.visitsBefore = 2, .rouletteOpened = false,
                                                     .missionsSetToday = true},
     {kRoulette}, false, eGUIDE_KIND_NONE},
    {"AttendanceThenTheRunningEvent",
     {.attendance = true, .eventEnds = "2027,12,31", .multiplier = true, .missionsSetToday = true},
     {kAttendance, kEventInfo}, true, eGUIDE_KIND_PUZZLE},
    {"AnEventWithoutBonusShowsNothingAndTheChainEnds",
     {.attendance = true, .eventEnds = "2027,12,31", .missionsSetToday = true}, {kAttendance}, true,
     eGUIDE_KIND_PUZZLE},
    {"TheEventAloneAtEntryDoesNotEndTheChain",
     {.eventEnds = "2027,12,31", .multiplier = true, .missionsSetToday = true}, {kEventInfo}, false,
     eGUIDE_KIND_NONE},
    {"EndingWithinADayBringsTheNoticeThenTheMissions", {.eventEnds = "2026,1,5", .multiplier = true, .clears = 20},
     {kEventInfo, kEndingNotice, kMissionStart}, false, eGUIDE_KIND_NONE},
    {"EndingWithinTwoDaysWithoutAttendanceGoesToTheMissions",
     {.eventEnds = "2026,1,6", .multiplier = true, .clears = 20}, {kEventInfo, kMissionStart}, false,
     eGUIDE_KIND_NONE},
    {"EndingWithinTwoDaysAfterTheAttendanceBringsTheNotice",
     {.attendance = true, .eventEnds = "2026,1,6", .multiplier = true, .clears = 20},
     {kAttendance, kEventInfo, kEndingNotice, kMissionStart}, false, eGUIDE_KIND_NONE},
    {"NewMissionsAfterTwentyClears", {.clears = 20}, {kMissionStart}, false, eGUIDE_KIND_NONE},
    {"NineteenClearsNoMissionsYet", {.clears = 19}, {}, false, eGUIDE_KIND_PUZZLE},
    {"TheAttendanceMakesTheMissionsDue", {.attendance = true, .clears = 20, .missionsSetToday = true},
     {kAttendance, kMissionStart}, false, eGUIDE_KIND_NONE},
    {"ANewEventVersionIsAnnouncedOverTheMissionStart",
     {.eventEnds = "2027,12,31", .clears = 20, .seenEventVersion = 3}, {kNewEvent, kMissionStart}, false,
     eGUIDE_KIND_NONE},
    {"OnceTheChainHasEndedTheEventAndTheMissionsWait",
     {.eventEnds = "2027,12,31", .multiplier = true, .clears = 20, .appStarted = true}, {}, false,
     eGUIDE_KIND_PUZZLE},
};

void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

class EntryChainScenario : public EntryChainTest, public ::testing::WithParamInterface<Scenario> {};

}  // namespace

TEST_P(EntryChainScenario, OpensItsPopupsInTurnAndEndsAsItShould) {
    const Scenario& s = GetParam();
    arrange(s.due);
    enterAquarium();
    EXPECT_EQ(closeInTurn(), s.expected);
    EXPECT_EQ(hub->getAppStart(), s.due.appStarted || s.chainEnds);
    EXPECT_EQ(guide(), s.guide);
    if (s.chainEnds) {
        EXPECT_TRUE(feedVisible());  // back after the chain end's half second
    }
}

INSTANTIATE_TEST_SUITE_P(Arrivals, EntryChainScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST_F(EntryChainTest, TheChainEndHidesTheFeedButtonForHalfASecondAndGreetsOncePerRun) {
    arrange({.attendance = true, .missionsSetToday = true});
    enterAquarium();
    world.runFor(1.0);
    popups()->fnClosePopup(kAttendance);
    EXPECT_FALSE(feedVisible());
    EXPECT_TRUE(hub->getAppStart());
    world.runFor(0.4);
    EXPECT_FALSE(feedVisible());
    world.runFor(0.2);
    EXPECT_TRUE(feedVisible());
    EXPECT_TRUE(popups()->getAttendanceClosed());
}

TEST_F(EntryChainTest, WithOfflineCoinsWaitingNothingOpensUntilTheyHaveFlownIn) {
    arrange({.gift = false, .attendance = true, .visitsBefore = 2, .rouletteOpened = false,
             .eventEnds = "2027,12,31", .multiplier = true, .missionsSetToday = true});
    GameUserData::getShareGameUserData()->setCumulativeCoins(50);
    enterAquarium();
    world.runFor(0.5);
    EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);
    // The last coin home runs only the gift and attendance steps: no roulette, no event.
    popups()->fnEntryChainStart(true);
    EXPECT_EQ(popups()->getPopupStack(), Kinds{kAttendance});
    GameUserData::getShareGameUserData()->setAttence(false);
    popups()->fnPopupDestroy();
    popups()->fnEntryChainStart(true);
    EXPECT_TRUE(popups()->getPopupStack().empty());
}

TEST_F(EntryChainTest, BackFromTheDaysLastMissionTheGreetingOrTheBoardOpens) {
    for (const int allClear : {1, 0}) {
        SCOPED_TRACE(allClear);
        arrange({.missionsSetToday = true, .appStarted = true});
        GameUserData::getShareGameUserData()->setDailyMissionAllClearCount(allClear);
        hub->setDailyMissionCompletePopupOpen(true);
        popups()->fnEntryChainStart(false);
        EXPECT_EQ(popups()->getPopupStack(), Kinds{allClear ? kCongrats : kMissionBoard});
        EXPECT_FALSE(hub->getDailyMissionCompletePopupOpen());
        popups()->fnPopupDestroy();
        world.step();
    }
}

TEST_F(EntryChainTest, AnOutsideTouchOnTheEventInformationEndsTheChainThere) {
    arrange({.attendance = true, .eventEnds = "2026,1,5", .multiplier = true, .clears = 20,
             .missionsSetToday = true});
    enterAquarium();
    world.runFor(1.0);
    popups()->fnClosePopup(kAttendance);
    world.runFor(2.0);
    ASSERT_EQ(top(), kEventInfo);
    ASSERT_TRUE(popups()->getChainRunning());
    popups()->fnOutSideTocuhClose(eng::Vec2(2, 2));
    world.runFor(2.0);
    EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);  // no notice, no mission start
    EXPECT_FALSE(hub->getAppStart());      // no chain end
}

TEST_F(EntryChainTest, ClosingEverythingWithTheAttendanceOpenEndsTheChain) {
    arrange({.attendance = true, .missionsSetToday = true});
    enterAquarium();
    ASSERT_EQ(top(), kAttendance);
    GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = eGUIDE_KIND_NONE;
    popups()->fnAllClosePopup();
    EXPECT_TRUE(popups()->getPopupStack().empty());
    EXPECT_TRUE(hub->getAppStart());
    EXPECT_EQ(guide(), eGUIDE_KIND_PUZZLE);
}

TEST_F(EntryChainTest, ANewEventVersionIsAnnouncedOnceAndStartsTheFixedTermEventAfresh) {
    arrange({.eventEnds = "2027,12,31", .clears = 20, .seenEventVersion = 3});
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setFixedTermEventCoin(40);
    enterAquarium();
    EXPECT_EQ(popups()->getPopupStack(), (Kinds{kMissionStart, kNewEvent}));
    EXPECT_EQ(user->getFixedTermEventVersion(), kEventVersion);
    EXPECT_EQ(user->getFixedTermEventCoin(), 0);
    EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("FixedTermEventVersion"), kEventVersion);
    popups()->fnClosePopup(kNewEvent);
    popups()->fnClosePopup(kMissionStart);
    world.runFor(2.0);
    popups()->fnGamePopupDailyMissionStart();
    EXPECT_EQ(popups()->getPopupStack(), Kinds{kMissionStart});
}
