// The puzzle list's ways through its popups on the hub in the aquarium: the tap's cases and gates on the live list,
// the event board, the draw-order step, the red dots, the coin openings of both lock popups, the trial offer, the
// hard-stage banner's edges and the lack-of-coin popup over the creature shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/puzzle_records.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "play/game_popup_endof_experience.h"
#include "play/game_popup_hard_puzzle.h"
#include "play/game_popup_lack_of_coin.h"
#include "play/game_popup_lock_puzzle_game.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_mgr.h"
#include "puzzle_list_fixture.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using listtest::PuzzleListTest;
using listtest::Stack;
using TouchEventType = eng::ui::Widget::TouchEventType;

// Reads the setting straight from the store, so the tests check what was written there and not
// what an object holds in memory.
std::string stored(const char* key) { return eng::SettingsStore::instance().getStringForKey(key); }

// Whether the stored red-dot text holds kind@state.
bool dotStored(int kind, int state) {
    // The added marks at both ends let the first and last records match like those in the middle.
    // Searching with a mark on each side also keeps kind 1 from matching inside a record of kind
    // 21.
    const std::string text = "!" + stored("RedDotAtPuzzle") + "!";
    return text.find("!" + std::to_string(kind) + "@" + std::to_string(state) + "!") != std::string::npos;
}

// Whether some sprite under `node` shows the sheet frame at `x` (the popup sheet's frames differ in x).
bool showsFrameAt(const eng::Node* node, float x) {
    // The search goes depth first through the whole subtree, because a button's picture may sit
    // several nodes below it. The node passed in is not tested itself.
    for (const eng::Node* child : node->getChildren()) {
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child); sprite != nullptr &&
                                                                         sprite->getTextureRect().origin.x == x)
            return true;
        if (showsFrameAt(child, x)) return true;
    }
    return false;
}
// In the fixture's first popup sheet no other frame starts at this x, so a match identifies the
// mark. The exact float comparison holds because 442 has an exact float value.
constexpr float kAdsMarkX = 442.f;  // "ads_button.png" in the fixture's sheet

// Null when the manager holds no such popup, so callers assert before using it. A non-null result
// does not mean the popup is open: a closed one can stay with the manager, hidden, for reuse.
GamePopupLockPuzzleGame* lockPopup(GamePopupMgr* popups) {
    return dynamic_cast<GamePopupLockPuzzleGame*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
}
GamePopupEndofExperience* endPopup(GamePopupMgr* popups) {
    return dynamic_cast<GamePopupEndofExperience*>(popups->fnGetPopup(ePOPUP_NUMBER_END_OF_EXPERIENCE));
}

// --- the tap on the live list ---

TEST_F(PuzzleListTest, APrerequisiteShortKindLooksLockedAndStartsOnAllClears) {
    // Kind 1 counts only kind 0's clears; three clears of kind 2 reach its level over all kinds.
    clears(2, 3);
    // The list is opened after the clears, so its cells are built from the counts under test.
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    // The cell's look follows the prerequisite, with 0 of 3 clears in kind 0, while the tap
    // follows the clears over all kinds, 3 of 3. The two rules disagree here on purpose of the
    // setup, and the tap starts the puzzle.
    EXPECT_TRUE(cellOf(list, 1).second->LockLB->isVisible());
    tapCell(1);
    // Kind 1 leads to state 13 and kind 0 to state 12, the pair of numbers that the tests below
    // rely on too.
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
    EXPECT_TRUE(stack().empty());
}

TEST_F(PuzzleListTest, AKindOpenedWithCoinsLooksOpenAndStarts) {
    // No clears are made at all, so the coin record alone has to lift the level of 3 that kind 1
    // asks for.
    user->fnOpenPuzzleAtCoin(eGAME_NAME(1));
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    const tagPUZZLEITEMUI* cell = cellOf(list, 1).second;
    EXPECT_FALSE(cell->LockLB->isVisible());
    // Opening with coins adds no clear: the label still counts 0 of the 5 stages in the kind
    // table.
    EXPECT_EQ(cell->ProgressLB->getString(), "0 / 5");
    tapCell(1);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
}

// An open kind's tap that goes on closes the list at once; one that is ignored leaves it.
TEST_F(PuzzleListTest, TheTapsGates) {
    struct Case {
        const char* name;
        int tutorialStep;  // stored "Tutorial"
        eGUIDE_KIND guide;
        bool levelUpLock;
        bool covered;  // another popup over the list
        int kind;
        bool acts;
    };
    // The tutorial's cases first: ending it is final.
    const Case cases[] = {
        {"tutorial before the game-slot step", 8, eGUIDE_KIND_NONE, false, false, 0, false},
        {"tutorial at the step: another kind", 9, eGUIDE_KIND_NONE, false, false, 1, false},
        {"tutorial at the step: kind 0, under another popup", 9, eGUIDE_KIND_NONE, false, true, 0, true},
        {"level-up lock", eTUTORIAL_NUM_END, eGUIDE_KIND_NONE, true, false, 0, false},
        {"list covered", eTUTORIAL_NUM_END, eGUIDE_KIND_NONE, false, true, 0, false},
        {"another guide stays", eTUTORIAL_NUM_END, eGUIDE_KIND_THEME, false, false, 0, false},
        {"the play guide is dismissed and the tap goes on", eTUTORIAL_NUM_END, eGUIDE_KIND_PLAY, false, false, 0, true},
    };
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    clears(0, 3);  // kind 1 open too
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openList();
        // The cover has to open after the list, or the list would lie on top and the case would
        // test nothing.
        if (c.covered) popups->fnGamePopupTextPopup("title", "text");
        // The step is written directly to the store, so the tutorial code has to be told of the
        // change afterwards; the call below must follow the write.
        eng::SettingsStore::instance().setIntegerForKey("Tutorial", c.tutorialStep);
        GameTutorialMgr::fnStoredStepChanged();
        // The tutorial stands at the stored step, as in a running game.
        if (c.tutorialStep > 0 && c.tutorialStep < 10)
            GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM(c.tutorialStep));
        guide->m_eGuideKind = c.guide;
        popups->setLevelUpLock(c.levelUpLock);
        // The tap goes to the cell's handler directly and so reaches the list even under a
        // covering popup. What stops it must be the list's own gates, not the order in which
        // touches are delivered.
        tapCell(c.kind);
        // The list's visibility is the sign of each case's outcome, since the hub's target state
        // is not reset between the cases.
        EXPECT_EQ(shown(ePOPUP_NUMBER_PUZZLE_LIST), !c.acts);
        if (c.tutorialStep == 9) {
            EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("Tutorial"),
                      c.acts ? int(eTUTORIAL_NUM_END) : 9) << "the first kind's tap ends the tutorial";
        }
        if (c.guide == eGUIDE_KIND_PLAY) {
            EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
        }
        // Every gate is put back before the next case, and the half second gives the closing
        // popups time to finish.
        popups->setLevelUpLock(false);
        guide->m_eGuideKind = eGUIDE_KIND_NONE;
        flowtest::setTutorialFinished(true);
        popups->fnAllClosePopup();
        world.runFor(0.5);
    }
    // State 12 belongs to kind 0. Had the tap on kind 1 been the last one accepted, the target
    // would be 13.
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(12));
}

// --- the red dots ---

TEST_F(PuzzleListTest, RedDotsGoFromUnseenToShownToSeenAndTheHiddenListMarksNewKinds) {
    // The stored state of a kind runs 0 unseen, 1 dot shown, 2 started. Opening the list moves the
    // open kind 0 from 0 to 1, the tap moves it to 2, and a locked kind waits at 0.
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(cellOf(list, 0).second->RedDot->isVisible());
    EXPECT_TRUE(dotStored(0, 1)) << stored("RedDotAtPuzzle");
    EXPECT_TRUE(dotStored(1, 0)) << "a locked kind stays unseen";
    EXPECT_FALSE(cellOf(list, 1).second->RedDot->isVisible());

    tapCell(0);
    EXPECT_TRUE(dotStored(0, 2));

    // Kind 1 opens while the list is closed: the aquarium's refresh marks it through the hidden list.
    clears(0, 3);
    // Three clears of kind 0 meet the prerequisite of kind 1. The refresh has to store the new
    // state without bringing the list into view, which the next check makes sure of.
    popups->fnAquariumRedDotUpdate();
    EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_LIST));
    EXPECT_TRUE(dotStored(1, 1)) << stored("RedDotAtPuzzle");
    // Kind 0 is already at state 2 and can no longer account for this answer, so a newly opened
    // kind has to.
    EXPECT_TRUE(user->fnNewOpenRedDotAtGameMoreThenOneOpen());

    // The dot was marked while the list was hidden, and it must still show the first time the
    // player sees the list.
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(cellOf(list, 0).second->RedDot->isVisible()) << "started once: gone for good";
    EXPECT_TRUE(cellOf(list, 1).second->RedDot->isVisible());
}

// --- the event board and the draw-order step ---

class PuzzleListEventTest : public PuzzleListTest {
protected:
    // An event running until the end of 2026-01-05 (43 199 s after the fixed now), and a coin-bonus period a day
    // longer.
    void startEvent(bool bonus) {
        world.writeContent("data/event.csv",
                           "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                           "FolderName,eventwordkind\r\n2026,1,1,2026,1,5,1,1,3,9002,e,0\r\n");
        // Without the bonus the table keeps its header line and has no rows, which means an event
        // with no coin bonus.
        world.writeContent("data/event_multiple.csv",
                           std::string("StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType,EventMuliple\r\n") +
                               (bonus ? "2026,1,1,2026,1,6,1,3\r\n" : ""));
        // The tables are read here, so both files have to be written first, and a test has to call
        // this before it opens the list.
        GameData::getShareGameData()->fnEventDataRead();
    }
};

TEST_F(PuzzleListEventTest, TheBoardCountsDownOnceASecondAndHidesWhenTheEventEnds) {
    startEvent(true);
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getEventBoard(), nullptr);
    EXPECT_TRUE(list->getEventBoard()->isVisible());
    // 43 199 seconds are 11 h 59 m 59 s. From an hour up the label shows hours and minutes and
    // drops the seconds.
    EXPECT_EQ(list->getCountdownLabel()->getString(), "11h 59m");

    const int32_t end = testkit::kDefaultNow + 43199;
    // Two clocks are at work: the fixed one gives the date that the countdown is computed from,
    // and runFor moves the frame time that triggers the refresh. Moving the first alone changes
    // nothing on the label until a second of frame time has passed, here 0.5 + 0.6.
    eng::Clock::instance().setFixedNow(end - 59);
    world.runFor(0.5);
    EXPECT_EQ(list->getCountdownLabel()->getString(), "11h 59m") << "not before the second is up";
    world.runFor(0.6);
    EXPECT_EQ(list->getCountdownLabel()->getString(), "00m 59s");

    // In the last second of the event the remaining time is 0: the label goes empty while the
    // board stays. One second later the board is hidden, so the end time itself still belongs to
    // the event.
    eng::Clock::instance().setFixedNow(end);
    world.runFor(1.1);
    EXPECT_EQ(list->getCountdownLabel()->getString(), "");
    EXPECT_TRUE(list->getEventBoard()->isVisible());
    eng::Clock::instance().setFixedNow(end + 1);
    world.runFor(1.1);
    EXPECT_FALSE(list->getEventBoard()->isVisible());
}

TEST_F(PuzzleListEventTest, TheBoardHidesWithoutAnEventItsBonusOrAFinishedTutorial) {
    GamePopupPuzzleList* plain = openList();
    ASSERT_NE(plain, nullptr);
    // Running past one second lets the periodic refresh judge the board as well, not just the code
    // that opens the list.
    world.runFor(1.1);
    EXPECT_FALSE(plain->getEventBoard()->isVisible()) << "no event";
    popups->fnAllClosePopup();
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus, tutorial running" : "no bonus");
        startEvent(bonus);
        // Each round lacks just one condition: the first has a finished tutorial but no bonus, the
        // second has the bonus but an unfinished tutorial.
        flowtest::setTutorialFinished(!bonus);
        GamePopupPuzzleList* list = openList();
        ASSERT_NE(list, nullptr);
        world.runFor(1.1);
        EXPECT_FALSE(list->getEventBoard()->isVisible());
        flowtest::setTutorialFinished(true);
        popups->fnAllClosePopup();
    }
}

TEST_F(PuzzleListTest, TitleAndTotalComeBackToGlobalZOneAfterACoverAndDropAtOnceOnClosing) {
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    popups->fnGamePopupTextPopup("title", "text");
    world.runFor(1.0);
    EXPECT_EQ(list->getTitleLabel()->getGlobalZOrder(), 0.f) << "covered";
    popups->fnClosePopup(ePOPUP_NUMBER_TEXT_POPUP);
    // The labels return to 1 with a delay after the cover closes: still 0 after 0.25 s, and 1 by
    // 0.35 s.
    world.runFor(0.25);
    EXPECT_EQ(list->getTitleLabel()->getGlobalZOrder(), 0.f);
    world.runFor(0.1);
    EXPECT_EQ(list->getTitleLabel()->getGlobalZOrder(), 1.f);
    EXPECT_EQ(list->getTotalLabel()->getGlobalZOrder(), 1.f);

    // No frame runs between the press and the checks, so the drop to 0 has to happen inside the
    // close handler and not in a later update.
    press(list->getCloseBtn(), [list](eng::Ref* s, TouchEventType e) { list->CBCloseBtn(s, e); });
    EXPECT_EQ(list->getTitleLabel()->getGlobalZOrder(), 0.f);
    EXPECT_EQ(list->getTotalLabel()->getGlobalZOrder(), 0.f);
}

// --- kinds outside the table, and a list without kinds ---

class PuzzleListOddKindsTest : public PuzzleListTest {
protected:
    // Kind 20 has no state: open at sort index 4, and a locked one with a price at sort index 6.
    PuzzleListOddKindsTest() {
        // The table is changed in the constructor because SetUp writes it to the content folder,
        // and GoogleTest runs the constructor first. Kind 21 asks for 50 clears, which keeps it
        // locked in these tests.
        puzzles = std::string(listtest::kPuzzles) + "20,4,5,5000,0,0,0,1,999,ico_numberlink\r\n" +
                  "21,6,5,5000,50,0,300,1,999,ico_numberlink\r\n";
    }
};

TEST_F(PuzzleListOddKindsTest, AnOpenKindAboveSeventeenClosesTheListAndStartsNothing) {
    openList();
    tapCell(20);
    EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_LIST));
    EXPECT_TRUE(stack().empty());
    // The start state here means that no puzzle was asked for: the tap closed the list but left
    // the hub's target alone.
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_START);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
}

TEST_F(PuzzleListOddKindsTest, ALockedKindAboveSeventeenTakesNoCoins) {
    openList();
    tapCell(21);
    GamePopupLockPuzzleGame* lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(lock->getLeftHalfBtn(), nullptr);
    // 500 coins cover the price of 300, so the refusal comes from the kind's number and not from
    // the balance.
    user->setCoinCount(500);
    // Clearing the log first ties the message checked below to this press.
    world.clearLog();
    press(lock->getLeftHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnOpenWithCoin(s, e); });
    EXPECT_EQ(user->getCoinCount(), 500);
    EXPECT_TRUE(world.logged("### open with coins: kind 21 is no puzzle kind ###"));
    // The refusal leaves the popup open. The list is not beneath it on the stack, since the
    // locked-kind popup takes the list's place, unlike the end-of-trial popup, which is stacked
    // over it.
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_LOCK_PUZZLE_GAME});
}

class PuzzleListNoKindsTest : public PuzzleListTest {
protected:
    PuzzleListNoKindsTest() {
        // The only row has use_game at 0, so the table holds a kind but none that the list may
        // offer.
        puzzles = "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,limitPuzzle,"
                  "puzzleicon\r\n0,1,5,5000,0,0,0,0,999,ico_numberlink\r\n";
    }
};

TEST_F(PuzzleListNoKindsTest, TheTotalCountsNoStages) {
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    for (const GamePopupPuzzleListItem* row : list->getRows()) EXPECT_TRUE(row->getCells().empty());
    // The total leaves out the 5 stages of the unused kind.
    EXPECT_EQ(list->getTotalLabel()->getString(), "0 / 0");
}

// --- the locked-kind popup: its buttons, the trial offer, closing ---

TEST_F(PuzzleListTest, TheTrialButtonCarriesTheOfferMarkUntilTheTrialIsGranted) {
    openList();
    tapCell(1);
    GamePopupLockPuzzleGame* lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(lock->getRightHalfBtn(), nullptr);
    // Before the grant the button carries the picture and an empty title; after it, the title
    // "Try" and no picture.
    EXPECT_TRUE(showsFrameAt(lock->getRightHalfBtn(), kAdsMarkX));
    EXPECT_EQ(lock->getRightHalfBtn()->getTitleText(), "");
    press(lock->getCloseBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->CBCloseBtn(s, e); });

    user->fnOpenPuzzleAtADS(eGAME_NAME(1));
    // The list needs no second opening: closing the locked-kind popup has brought it back.
    tapCell(1);
    // The popup is fetched again after each opening instead of trusting the earlier pointer. Being
    // reused, it must also have dropped the old button's picture.
    lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(showsFrameAt(lock->getRightHalfBtn(), kAdsMarkX)) << "the reused popup shows the new button only";
    EXPECT_EQ(lock->getRightHalfBtn()->getTitleText(), "Try");
}

TEST_F(PuzzleListTest, AKindWithoutAPriceClosesThroughItsOnlyButton) {
    openList();
    // Kind 2 needs 4 clears and has an opencoin of 0, so there is no coin offer and the popup
    // shows one button in place of two halves.
    tapCell(2);
    GamePopupLockPuzzleGame* lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(lock->getOKBtn(), nullptr);
    EXPECT_EQ(lock->getOKBtn()->getTitleText(), "OK");
    press(lock->getOKBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->CBCloseBtn(s, e); });
    world.step();
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_PUZZLE_LIST}) << "the list comes back";
}

TEST_F(PuzzleListTest, CoinsOpenTheKindInOneStoredRecordAndStartIt) {
    openList();
    tapCell(1);
    GamePopupLockPuzzleGame* lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    // The balance equals the price, the smallest amount that is enough; 300 - 300 leaves 0.
    user->setCoinCount(300);
    press(lock->getLeftHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnOpenWithCoin(s, e); });
    EXPECT_EQ(user->getCoinCount(), 0);
    // kind@clears@trial clears@trial@coins
    EXPECT_NE(("!" + stored("GameClearData") + "!").find("!1@0@0@0@1!"), std::string::npos) << stored("GameClearData");
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_NORMAL);
    EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_LIST));
    EXPECT_TRUE(stack().empty());
}

TEST_F(PuzzleListTest, CoinsOnAFullyClearedKindCongratulateInstead) {
    // Five clears finish all 5 stages of kind 1, so there is no next stage to start after the
    // purchase.
    clears(1, 5);
    user->fnOpenPuzzleAtADS(eGAME_NAME(1));
    for (int i = 0; i < 5; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME(1));
    // Kind 1 needs 3 clears of kind 0 (all clears reach it, so take coins from the locked-kind popup directly).
    popups->fnGamePopupLockPuzzleGame("popup/common/ico_hexaglow.png", "Locked", "3 more",  "",
                                      GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(1)));
    GamePopupLockPuzzleGame* lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    user->setCoinCount(300);
    press(lock->getLeftHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnOpenWithCoin(s, e); });
    world.step();
    // The price is taken as in the ordinary purchase. What differs is the ending: the
    // congratulation opens and the hub's target stays untouched.
    EXPECT_EQ(user->getCoinCount(), 0);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_CONGRATS});
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_START);
}

TEST_F(PuzzleListTest, TheTrialOfferStoresTheGrantStartsTheTrialAndReleasesThePopup) {
    openList();
    tapCell(1);
    GamePopupLockPuzzleGame* lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    press(lock->getRightHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnADSLimitedOpen(s, e); });
    // The reward arrives a few frames after the press. Four frames show that nothing happens
    // early, and two more pass the fifth.
    world.step(4);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_LOCK_PUZZLE_GAME}) << "nothing before the fifth frame";
    world.step(2);
    // The record now has the trial granted, 1, and the coin opening still at 0.
    EXPECT_NE(("!" + stored("GameClearData") + "!").find("!1@0@0@1@0!"), std::string::npos) << stored("GameClearData");
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_EXPERIENCE);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
    EXPECT_TRUE(stack().empty());
    // After the reward the manager lets go of this popup, whereas an ordinary close keeps it. The
    // old pointer must not be used from here on, so the popup is fetched anew below.
    EXPECT_EQ(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME), nullptr) << "released after the reward";
    EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_LIST));

    // A later popup for the kind goes straight back in, without a new offer.
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_NORMAL);
    openList();
    tapCell(1);
    lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    press(lock->getRightHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnPuzzleIn(s, e); });
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_EXPERIENCE);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
    EXPECT_TRUE(stack().empty());
}

TEST_F(PuzzleListTest, ClosingTheLockedKindPopupRebuildsTheList) {
    // Holding a reference keeps the old list alive. If it were freed, the new list could get the
    // same address and the comparison of pointers below would fail for no reason.
    const eng::RefPtr<GamePopupPuzzleList> before(openList());
    tapCell(1);
    GamePopupLockPuzzleGame* lock = lockPopup(popups);
    ASSERT_NE(lock, nullptr);
    press(lock->getCloseBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->CBCloseBtn(s, e); });
    // No frame has run since the press, so the popup is hidden by the handler itself.
    EXPECT_FALSE(lock->isVisible()) << "hidden at once";
    EXPECT_EQ(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME), lock) << "kept for reuse";
    const GamePopupBase* after = popups->fnGetPopup(ePOPUP_NUMBER_PUZZLE_LIST);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before.get());
    EXPECT_TRUE(after->isVisible());
}

// --- the end-of-trial popup ---

class EndOfTrialTest : public PuzzleListTest {
protected:
    // Kind 1's trial used up; the popup opened from the list.
    GamePopupEndofExperience* openFromList() {
        // The grant and five trial clears use up the 5 stages of kind 1. Its normal clears stay at
        // 0, so the kind remains locked and the tap leads to the end-of-trial popup.
        user->fnOpenPuzzleAtADS(eGAME_NAME(1));
        for (int i = 0; i < 5; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME(1));
        openList();
        tapCell(1);
        return endPopup(popups);
    }
    // The balance is set just before the press, so one popup can be tried with several amounts.
    void payWith(GamePopupEndofExperience* end, int coins) {
        user->setCoinCount(coins);
        press(end->getOKBtn(), [end](eng::Ref* s, TouchEventType e) { end->fnOpenWithCoin(s, e); });
        world.step();
    }
};

TEST_F(EndOfTrialTest, TheCoinButtonNeedsThePriceThenOpensTheKindAndStartsIt) {
    GamePopupEndofExperience* end = openFromList();
    ASSERT_NE(end, nullptr);
    // One coin short of 300: nothing is taken, and the popup stays open over the list.
    payWith(end, 299);
    EXPECT_EQ(user->getCoinCount(), 299);
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_PUZZLE_LIST, ePOPUP_NUMBER_END_OF_EXPERIENCE}));

    // The state is set to trial so that the check for normal below proves the purchase changed it.
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_EXPERIENCE);
    payWith(end, 300);
    EXPECT_EQ(user->getCoinCount(), 0);
    EXPECT_TRUE(user->fnPuzzleGameOpenAtCoin(eGAME_NAME(1)));
    // The fields read kind 1, 0 clears, 5 trial clears, trial granted, opened with coins: buying
    // keeps the trial's history.
    EXPECT_NE(("!" + stored("GameClearData") + "!").find("!1@0@5@1@1!"), std::string::npos) << stored("GameClearData");
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_NORMAL);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
    EXPECT_TRUE(stack().empty());
}

// The aquarium's end-of-trial notice for a kind the player has since cleared to its end.
TEST_F(EndOfTrialTest, TheCoinButtonOnAFullyClearedKindLeavesTheCongratulationOpen) {
    clears(1, 5);
    // The hub has to know the kind before it is asked to open the notice, so the two calls keep
    // this order.
    hub->setEndOfExperience(eGAME_NAME(1));
    hub->fnEndOfExperiencePopupOpen();
    GamePopupEndofExperience* end = endPopup(popups);
    ASSERT_NE(end, nullptr);
    world.runFor(1.0);
    payWith(end, 300);
    EXPECT_EQ(user->getCoinCount(), 0);
    EXPECT_TRUE(user->fnPuzzleGameOpenAtCoin(eGAME_NAME(1)));
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_CONGRATS});
    // The further second covers the end popup's closing, which must not take the congratulation
    // with it.
    world.runFor(1.0);
    EXPECT_TRUE(shown(ePOPUP_NUMBER_CONGRATS));
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_START);
}

TEST_F(EndOfTrialTest, OpenedInTheAquariumItClosesWithoutTheList) {
    user->fnOpenPuzzleAtADS(eGAME_NAME(1));
    for (int i = 0; i < 5; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME(1));
    hub->setEndOfExperience(eGAME_NAME(1));
    hub->fnEndOfExperiencePopupOpen();
    GamePopupEndofExperience* end = endPopup(popups);
    ASSERT_NE(end, nullptr);
    ASSERT_EQ(stack(), Stack{ePOPUP_NUMBER_END_OF_EXPERIENCE});
    // Kind 1 asks for 3 clears of kind 0 and has none; the five trial clears count nothing toward
    // it.
    EXPECT_EQ(end->getMessageLabel()->getString(), "3 more to open");
    world.runFor(1.0);
    press(end->getCloseBtn(), [end](eng::Ref* s, TouchEventType e) { end->CBCloseBtn(s, e); });
    world.runFor(1.0);
    EXPECT_TRUE(stack().empty());
    // The list was not open when the notice came, so closing the notice must not bring it up,
    // unlike closing the locked-kind popup.
    EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_LIST));
}

// --- the hard-stage banner ---

TEST_F(PuzzleListTest, TheBannerOffersTheHintGuideOnceItClosesUnlessTheTutorialRuns) {
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    for (const bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "tutorial finished" : "tutorial running");
        flowtest::setTutorialFinished(tutorialDone);
        guide->m_eGuideKind = eGUIDE_KIND_NONE;
        // The flags are cleared in each round, because the first round leaves the hint guide
        // marked as shown.
        guide->m_bGuideShown = {};
        popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 3);
        ASSERT_EQ(stack(), Stack{ePOPUP_NUMBER_HARD_PUZZLE});
        // The banner closes by itself at about two seconds: the checks stand at 1.9 s and 2.1 s,
        // on either side of it.
        world.runFor(1.9);
        EXPECT_FALSE(guide->m_bGuideShown[eGUIDE_KIND_HINT]);
        world.runFor(0.2);
        EXPECT_TRUE(stack().empty());
        // Asked outside a puzzle, the hint guide is marked as shown without showing.
        EXPECT_EQ(guide->m_bGuideShown[eGUIDE_KIND_HINT], tutorialDone);
        EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
        // The closing animation has to end before the next round, since a request made during it
        // is ignored.
        world.runFor(1.0);
    }
}

TEST_F(PuzzleListTest, ARequestWhileTheBannerClosesDoesNothing) {
    popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 3);
    // The reference keeps the banner readable after it has left the stack.
    const eng::RefPtr<GamePopupBase> banner(popups->fnGetPopup(ePOPUP_NUMBER_HARD_PUZZLE));
    ASSERT_NE(banner.get(), nullptr);
    // This lands just after the self-close begins and before its animation is over. A longer wait
    // would miss the moment under test.
    world.runFor(2.05);
    ASSERT_TRUE(banner->getCloseAction()) << "in its closing animation";
    popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 3);
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(banner->getCloseAction());
    // A banner opened again would be visible with its close action off, and that combination must
    // not occur.
    EXPECT_FALSE(banner->isVisible() && !banner->getCloseAction());
}

TEST_F(PuzzleListTest, InTheAquariumTheBannerForgetsItsPair) {
    popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 3);
    auto* banner = dynamic_cast<GamePopupHardPuzzle*>(popups->fnGetPopup(ePOPUP_NUMBER_HARD_PUZZLE));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->m_eShownKind, eGAME_NAME(0));
    // The pair is recorded on opening, and a single frame in the aquarium is enough to clear it to
    // no kind and stage 0.
    world.step();
    EXPECT_EQ(banner->m_eShownKind, eGAME_NAME_NONE);
    EXPECT_EQ(banner->m_nShownStage, 0);
}

TEST_F(PuzzleListTest, TheBannersSelfCloseGoesWithItsNode) {
    popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 3);
    ASSERT_EQ(stack(), Stack{ePOPUP_NUMBER_HARD_PUZZLE});
    // The popups are destroyed before the two seconds are up, and the run then goes past them. A
    // timer that outlived the banner would fire in that stretch on a node no longer there.
    popups->fnPopupDestroy();
    world.runFor(3.0);
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind, eGUIDE_KIND_NONE) << "no close ran";
    EXPECT_TRUE(stack().empty());
}

// --- the lack-of-coin popup over the creature shop ---

TEST_F(PuzzleListTest, PlayPuzzlesOverTheCreatureShopOpensTheListOnlyWithTheAquariumPanelShown) {
    for (const bool panelShown : {true, false}) {
        SCOPED_TRACE(panelShown ? "panel shown" : "panel hidden");
        GameUIMgr::getShareGameUIMgr()->fnGameAquariumUIVIew(panelShown);
        // The shop is opened first so that the lack-of-coin popup lies over it; the stack check
        // below confirms that order.
        popups->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
        popups->fnGamePopupLackOfCoin();
        auto* lack = dynamic_cast<GamePopupLackOfCoin*>(popups->fnGetPopup(ePOPUP_NUMBER_LACK_OF_COIN));
        ASSERT_NE(lack, nullptr);
        ASSERT_EQ(stack(), (Stack{ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, ePOPUP_NUMBER_LACK_OF_COIN}));
        world.runFor(1.0);
        press(lack->getOKBtn(), [lack](eng::Ref* s, TouchEventType e) { lack->CBPuzzleGameBtn(s, e); });
        world.runFor(1.0);
        // The shop closes in both rounds. The panel decides only whether the puzzle list follows
        // or the stack stays empty.
        EXPECT_FALSE(shown(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
        EXPECT_EQ(stack(), panelShown ? Stack{ePOPUP_NUMBER_PUZZLE_LIST} : Stack{});
        popups->fnAllClosePopup();
        // Time for the closing animations, so the second round starts without popups left from the
        // first.
        world.runFor(1.0);
    }
}

}  // namespace
