// The day's mission board (49): built from the stored board, its start, refresh offer, balloons and countdown.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/puzzle_kind_table.h"
#include "game/meta/daily_mission_board_fixture.h"

namespace {

using boardtest::MissionBoardTest;
using boardtest::rewardTypeOf;
using lumareef::mission_board::StartLook;

// Opens the day's mission board in many stored states and checks what it shows and where its start
// button leads. The tests follow one path: drop the popups of the previous case, set the clock or
// build a board with makeBoard, open the popup, then read its items or press a button. The state
// is shared between the cases of a loop, since the user data, settings, ad manager and hub outlive
// each popup, so the order of resets matters. Tests about timing open the popup without openDay,
// whose second of frames would already have run the moment they examine.
TEST_F(MissionBoardTest, PathNumbersChestsAndIndicatorOfBothBoards) {
    struct Case {
        const char* name;
        int allClearCount;
        int cleared;  // steps 1..cleared are cleared
        int firstStage;
        int indicator;
    };
    const Case cases[] = {
        {"first board, fresh", 0, 0, 1, 1},
        {"first board, four cleared", 0, 4, 1, 5},
        {"second board", 1, 25, 21, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup of the previous case goes before the board is rebuilt, so the new popup is
        // made from this case's steps.
        popups->fnPopupDestroy();
        world.step();
        makeBoard(c.cleared, c.allClearCount);
        DailyMissionBoardPopup* popup = openDay();
        ASSERT_NE(popup, nullptr);
        // A board shows half of the forty steps: 1 to 20 or 21 to 40.
        ASSERT_EQ(popup->getItems().size(), 20u);
        // Step 5 sits right below step 4 on the way back; step 8 at the left end.
        EXPECT_EQ(popup->getItems()[4]->getPosition(), eng::Vec2(415.f, 375.f));
        // Steps 5 and 8 share the height 375 and lie 415 - 94 = 321 apart, so this row runs from
        // right to left. Indices are one less than the step's place.
        EXPECT_EQ(popup->getItems()[7]->getPosition(), eng::Vec2(94.f, 375.f));
        EXPECT_EQ(popup->getItems()[19]->getPosition(), eng::Vec2(415.f, 87.f));
        for (size_t i = 0; i < popup->getItems().size(); ++i) {
            const GamePopupDailyMissionItem* item = popup->getItems()[i];
            const int stage = c.firstStage + int(i);
            SCOPED_TRACE(stage);
            ASSERT_EQ(item->getStep()->stage, stage);
            EXPECT_EQ(item->getChestBtn() != nullptr, rewardTypeOf(stage) != 0);
            // Both boards have a start and an end marker, which makes four such steps in the
            // table.
            const bool end = stage == 1 || stage == 20 || stage == 21 || stage == 40;
            EXPECT_EQ(item->getMarker() != nullptr, end);
            if (item->getNumberLabel() != nullptr) {
                // Numbering starts again on the second board: step 21 is item 0 and reads "1",
                // step 40 reads "20".
                EXPECT_EQ(item->getNumberLabel()->getString(), std::to_string(int(i) + 1));
            }
            // A chest takes the place of the number except at the ends. Step 3 has a chest and no
            // number, step 1 has both, and step 2 has a number alone.
            EXPECT_EQ(item->getNumberLabel() != nullptr, end || rewardTypeOf(stage) == 0);
        }
        EXPECT_EQ(boardtest::MissionBoardTest::indicatorStage(popup), c.indicator);
        EXPECT_EQ(popup->getStartLook(), StartLook::Play);
        EXPECT_TRUE(popup->getStartBtn()->isVisible());
    }
}

TEST_F(MissionBoardTest, AllClearedBoardOffersARefreshOnlyOnTheFirstBoard) {
    struct Case {
        int allClearCount;
        StartLook look;
    };
    for (const Case& c : {Case{0, StartLook::RefreshOffer}, Case{1, StartLook::Hidden}}) {
        SCOPED_TRACE(c.allClearCount);
        popups->fnPopupDestroy();
        world.step();
        // Forty clears every step of the table, so the two cases differ in the board count alone.
        makeBoard(40, c.allClearCount);
        DailyMissionBoardPopup* popup = openDay();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getStartLook(), c.look);
        EXPECT_EQ(popup->getStartBtn()->isVisible(), c.look != StartLook::Hidden);
        // The indicator stands on the last step of the board.
        EXPECT_EQ(boardtest::MissionBoardTest::indicatorStage(popup), c.allClearCount == 0 ? 20 : 40);
    }
}

TEST_F(MissionBoardTest, StartPlaysTheCurrentStepThroughTheCurtainOfItsKind) {
    struct Case {
        int kind;
        bool starts;
    };
    // The kind outside the table first: no earlier case's curtain is pending.
    std::vector<Case> cases = {{18, false}};
    // Kinds 0 to 17 each have a puzzle screen to go to; 18 is the first value past them.
    for (int kind = 0; kind <= 17; ++kind) cases.push_back({kind, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        popups->fnPopupDestroy();
        // With steps 1 and 2 cleared the current step is 3, whose stage gets the kind under test
        // below.
        makeBoard(2);
        // The previous case left the hub in the daily mission state, so without this reset the
        // check after the press would pass on a leftover value.
        hub->setPuzzleGameInState(ePUZZLE_IN_STATE_NORMAL);
        data->fnFindCurrentDailyMissionData()->pStageLevelData->gameindex = eGAME_NAME(c.kind);
        // Pressed at once: no frame runs, so no earlier case's curtain reaches its puzzle screen.
        popups->fnGamePopupDailyMission();
        DailyMissionBoardPopup* popup = board(ePOPUP_NUMBER_DAILY_MISSION);
        ASSERT_NE(popup, nullptr);
        // The handler is called directly because a tap through the world runs frames, which would
        // let the curtain advance.
        popup->CBStartBtn(popup->getStartBtn(), eng::ui::Widget::TouchEventType::ENDED);
        EXPECT_FALSE(onStack(ePOPUP_NUMBER_DAILY_MISSION));
        EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_DAILY_MISSION);
        // For kind 18 the board still closes and the hub still enters the daily mission state, but
        // no view change is requested, so the target stays at eGAME_STATE_START.
        EXPECT_EQ(hub->getViewChangeTargetState(), c.starts ? lumareef::stateOfKind(c.kind) : eGAME_STATE_START);
        // A countdown of zero shows that the press did not ask for the refresh offer.
        EXPECT_EQ(GameADSMgr::getShareGameADSMgr()->getDeliveryCountdown(), 0);
    }
}

TEST_F(MissionBoardTest, RefreshOfferDeliveryEmptiesTheStoredBoardAndOpensTheChoice) {
    struct Case {
        const char* name;
        int cleared;
        bool noStage;     // the current step lost its stage
        bool closeFirst;  // the board is closed while the offer is pending
    };
    const Case cases[] = {
        {"all cleared", 40, false, false},
        {"a step without a stage", 3, true, false},
        {"closed before the delivery", 40, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups->fnPopupDestroy();
        world.step();
        makeBoard(c.cleared);
        user->setDailyMissionAllClearCount(0);
        // Steps 1 to 3 are cleared, so this takes the stage away from step 4. The board then makes
        // the same offer as a finished one, although uncleared steps remain.
        if (c.noStage) data->fnFindCurrentDailyMissionData()->pStageLevelData = nullptr;
        // Guards the later checks: they show a change only if a board was stored to begin with.
        ASSERT_FALSE(eng::SettingsStore::instance().getStringForKey("DailyMission").empty());
        DailyMissionBoardPopup* popup = openDay();
        ASSERT_NE(popup, nullptr);
        world.tap(popup->getStartBtn());
        world.step();
        // The offer is asked; the board stays.
        EXPECT_EQ(GameADSMgr::getShareGameADSMgr()->getPopupNumber(), ePOPUP_NUMBER_DAILY_MISSION);
        EXPECT_TRUE(onStack(ePOPUP_NUMBER_DAILY_MISSION));
        // No curtain has been requested, so the press led to the offer and not into a puzzle.
        EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_START);
        if (c.closeFirst) {
            popups->fnClosePopup(ePOPUP_NUMBER_DAILY_MISSION);
            world.runFor(1.0);  // the delivery is already past: a close may not drop it
        }
        // Gives the delivery a few frames to arrive in the cases where the board stayed open.
        for (int i = 0; i < 6; ++i) world.step();
        eng::SettingsStore::instance().reopen();  // only what was flushed
        EXPECT_EQ(eng::SettingsStore::instance().getStringForKey("DailyMission", "x"), "");
        // The default 9 differs from the expected 0, so a key that was never written fails here
        // instead of passing by accident.
        EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("DailyMissionAllClearCount", 9), 0);
        EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("DailyMissionUpdateTime", 9), 0);
        EXPECT_TRUE(onStack(ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST));
        world.runFor(1.0);
        EXPECT_FALSE(onStack(ePOPUP_NUMBER_DAILY_MISSION));
        // Leaving the stack is not enough: the popup held back for a pending offer must also be
        // let go afterwards.
        EXPECT_EQ(popups->fnGetPopup(ePOPUP_NUMBER_DAILY_MISSION), nullptr) << "released once the offer is paid";
    }
}

TEST_F(MissionBoardTest, OneBalloonAtATime) {
    makeBoard();
    DailyMissionBoardPopup* popup = openDay();
    ASSERT_NE(popup, nullptr);
    GamePopupDailyMissionItem* first = itemOf(popup, 1);
    GamePopupDailyMissionItem* third = itemOf(popup, 3);
    ASSERT_NE(first->getBalloon(), nullptr);
    ASSERT_NE(third->getBalloon(), nullptr);
    struct Tap {
        GamePopupDailyMissionItem* item;
        bool firstShown, thirdShown;
    };
    // The sequence covers opening, moving from one balloon to another, closing by a second tap on
    // the same chest, and opening again after that.
    const Tap taps[] = {{first, true, false}, {third, false, true}, {third, false, false}, {first, true, false}};
    for (const Tap& t : taps) {
        world.tap(t.item->getChestBtn());
        world.step();
        EXPECT_EQ(first->getBalloon()->isVisible(), t.firstShown);
        EXPECT_EQ(third->getBalloon()->isVisible(), t.thirdShown);
    }
}

TEST_F(MissionBoardTest, CountdownRunsToMidnightAndClosesTheBoard) {
    constexpr int64_t kMidnight = 1767571200;  // 2026-01-05 00:00:00 UTC, the day of the world's clock
    // `left` bypasses the clock to set the edge of the countdown exactly, and `madeAgo` ages the
    // board without moving the clock.
    struct Case {
        const char* name;
        int64_t now;       // the clock when the board opens
        int64_t madeAgo;   // seconds before that the board was made
        float left;        // forced remaining seconds before the first frame; negative keeps the built value
        const char* text;  // after the first frame
        bool closes;
    };
    // 82829 s is 23:00:29, which leaves 3571 s. The first frame takes a fraction off and the rest
    // is cut to whole seconds, so 3570 is shown as 00:59:30. The two forced values show that
    // closing needs a countdown already at zero when the frame starts: one that reaches zero
    // during the frame keeps the board for that frame.
    const Case cases[] = {
        {"opened at 23:00:29", kMidnight + 82829, 0, -1.f, "Ends in 00:59:30", false},
        {"opened at 23:59:59", kMidnight + 86399, 0, -1.f, "", false},
        {"at zero", kMidnight + 43200, 0, 0.f, nullptr, true},
        {"at zero after the frame", kMidnight + 43200, 0, 1.f / 64.f, "", false},
        {"made yesterday", kMidnight + 43200, 86400 * 2, -1.f, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups->fnPopupDestroy();
        world.step();
        eng::Clock::instance().setFixedNow(int32_t(c.now));
        makeBoard();
        // Set after makeBoard, so this time stands whatever making the board stores.
        user->setDailyMissionUpdateTime(int(c.now - c.madeAgo));
        popups->fnGamePopupDailyMission();
        DailyMissionBoardPopup* popup = board(ePOPUP_NUMBER_DAILY_MISSION);
        ASSERT_NE(popup, nullptr);
        // Zero is a real forced value here, so the test for "not forced" is a negative number.
        if (c.left >= 0.f) popup->setRemainingSeconds(c.left);
        // The board's first frame, as the hub gives it.
        world.step();
        EXPECT_EQ(onStack(ePOPUP_NUMBER_DAILY_MISSION), !c.closes);
        // The closing cases have no text to compare, and their popup is not touched again after
        // the frame.
        if (c.text != nullptr) {
            EXPECT_EQ(popup->getCountdownLabel()->getString(), c.text);
        }
    }
}

}  // namespace
