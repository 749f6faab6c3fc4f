// The start-of-day board (50): the table's own steps, the way to the puzzle choice, the new-event notice over it
// and its countdown to midnight.
#include <gtest/gtest.h>

#include "game/meta/daily_mission_board_fixture.h"
#include "meta/game_popup_daily_mission_start.h"

namespace {

using boardtest::MissionBoardTest;
using lumareef::mission_board::StartLook;

// Opens the start-of-day board and checks that it draws its steps from the mission table, leads on
// to the puzzle choice, and counts down to midnight even while an event notice covers it. The
// class adds an opener for this popup kind to the shared mission fixture, and a derived class
// supplies a running event through writeEvent, which the fixture calls before it fetches the
// content data. What the board shows depends on the steps in memory, so tests destroy those before
// opening it when they want the plain table.
class MissionStartTest : public MissionBoardTest {
protected:
    DailyMissionBoardPopup* openStart() {
        popups->fnGamePopupDailyMissionStart();
        world.runFor(1.0);
        return board(ePOPUP_NUMBER_DAILY_MISSION_START);
    }
};

TEST_F(MissionStartTest, WithoutStepsInMemoryShowsTheTableNotTheStoredBoard) {
    makeBoard(5);
    // Opened boxes make the stored board differ visibly from the table: on steps 1 and 3 a chest
    // drawn from the stored board would not be closed.
    for (tagDAILYMISSIONINFO* step : data->fnGetDailyMissionData()) step->boxOpened = step->cleared;
    // The store must be written before the steps in memory are destroyed, or there would be no
    // saved progress for the popup to ignore.
    data->fnDailyMissionSave();
    data->fnDailyMissionDataDestroy();
    ASSERT_FALSE(eng::SettingsStore::instance().getStringForKey("DailyMission").empty());
    DailyMissionBoardPopup* popup = openStart();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getItems().size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        const GamePopupDailyMissionItem* item = popup->getItems()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(item->getStep()->stage, int(i) + 1);
        EXPECT_FALSE(item->getStep()->cleared);
        // Steps without a reward have no chest button and are skipped; 1, 3, 6 and 20 are checked.
        if (item->getChestBtn() != nullptr) {
            EXPECT_NE(item->getChestSpine(), nullptr) << "a closed chest";
        }
    }
    // The saved board had five steps cleared, so an indicator on 6 would mean that it had been
    // read.
    EXPECT_EQ(indicatorStage(popup), 1);
    EXPECT_EQ(popup->getStartLook(), StartLook::Play);
}

TEST_F(MissionStartTest, StartLeadsToThePuzzleChoiceWithoutAnOffer) {
    struct Case {
        const char* name;
        bool emptyTable;
        StartLook look;
    };
    const Case cases[] = {{"table rows", false, StartLook::Play}, {"an empty table", true, StartLook::RefreshOffer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups->fnPopupDestroy();
        world.step();
        // The file stays overwritten for the rest of the test, so the empty table has to be the
        // last case. It keeps its header row and has no steps.
        if (c.emptyTable)
            world.writeContent("data/DailyMissionLevelData.csv",
                               "rewardType,eventType,stage,stageLevelMin,stageLevelMax,rewardCount,eventCount\r\n");
        data->fnDailyMissionDataDestroy();
        user->setDailyMissionAllClearCount(0);
        DailyMissionBoardPopup* popup = openStart();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getStartLook(), c.look);
        world.tap(popup->getStartBtn());
        world.step();
        EXPECT_FALSE(onStack(ePOPUP_NUMBER_DAILY_MISSION_START));
        EXPECT_TRUE(onStack(ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST));
        // An empty table gives the button its refresh look, yet pressing it opens the choice
        // directly and asks for no offer.
        EXPECT_EQ(GameADSMgr::getShareGameADSMgr()->getDeliveryCountdown(), 0);
    }
}

TEST_F(MissionStartTest, OpenedHalfAMinuteBeforeMidnightCountsDownAndCloses) {
    // Midnight is taken in local time, so the zone is fixed to make the 30 seconds hold on every
    // machine.
    eng::setTimeZone("UTC0");
    eng::Clock::instance().setFixedNow(1798502370);  // 2026-12-28 23:59:30 UTC
    // Opened without openStart, whose second of frames would spoil the exact 30.
    popups->fnGamePopupDailyMissionStart();
    DailyMissionBoardPopup* popup = board(ePOPUP_NUMBER_DAILY_MISSION_START);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->getRemainingSeconds(), 30.f);
    // The first frame the hub gives the board takes its time off before the label is written: 29.98 s read as 29.
    EXPECT_EQ(popup->getCountdownLabel()->getString(), "00:00:00");
    world.step();
    EXPECT_FLOAT_EQ(popup->getRemainingSeconds(), 30.f - float(world.frameDt()));
    EXPECT_EQ(popup->getCountdownLabel()->getString(), "Ends in 00:00:29");
    // One frame plus 29.5 s is still just short of 30, so the board stands; the further second
    // below takes it past midnight.
    world.runFor(29.5);
    EXPECT_TRUE(onStack(ePOPUP_NUMBER_DAILY_MISSION_START));
    world.runFor(1.0);
    EXPECT_FALSE(onStack(ePOPUP_NUMBER_DAILY_MISSION_START));
    // Clears the zone set above so that it does not carry over into later tests.
    eng::setTimeZone(nullptr);
}

class MissionStartEventTest : public MissionStartTest {
protected:
    bool writeEvent() override {
        world.writeContent("data/event.csv",
                           "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                           "FolderName,eventwordkind\r\n2025,1,1,2027,12,31,3,1,5,9001,winter,0\r\n");
        // The stored version 4 lies below the event's index 5, which makes the event new. The user
        // data is fetched here because the fixture's `user` is not yet set when this runs.
        GameUserData::getShareGameUserData()->setFixedTermEventVersion(4);
        return true;
    }
};

TEST_F(MissionStartEventTest, NewEventNoticeOnceWithTheBoardHiddenAndTickingUnderIt) {
    DailyMissionBoardPopup* popup = openStart();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getEventInfo(), nullptr);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Winter fair");
    ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
    EXPECT_FALSE(popup->isVisible());
    const float before = popup->getRemainingSeconds();
    world.runFor(1.0);
    // About a second passes; the margin of half a second keeps the check independent of the frame
    // length.
    EXPECT_LT(popup->getRemainingSeconds(), before - 0.5f) << "counts down while hidden";
    EXPECT_FALSE(popup->isVisible());
    popups->fnClosePopup(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
    world.runFor(1.0);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_DAILY_MISSION_START);

    // The same event again: no notice.
    popups->fnClosePopup(ePOPUP_NUMBER_DAILY_MISSION_START);
    // Lets the closed board finish leaving before the kind is opened again. The first notice has
    // recorded version 5 by now, so the event no longer counts as new.
    world.runFor(1.0);
    popup = openStart();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_DAILY_MISSION_START);
    EXPECT_TRUE(popup->isVisible());
}

}  // namespace
