// The puzzle list, the locked-kind and end-of-trial popups, the hard-stage banner and the lack-of-coin popup on
// the hub in the aquarium.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/puzzle_records.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "play/game_popup_endof_experience.h"
#include "play/game_popup_hard_puzzle.h"
#include "play/game_popup_lack_of_coin.h"
#include "play/game_popup_lock_puzzle_game.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_mgr.h"
#include "puzzle_list_fixture.h"

namespace {

using listtest::PuzzleListTest;
using listtest::Stack;
using TouchEventType = eng::ui::Widget::TouchEventType;

TEST_F(PuzzleListTest, CellsFollowTheSortIndexAndTheTotalCountsTheListedStages) {
    clears(0, 2);
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    // The last of the six rows holds no cell, so code that walks the rows must accept an empty
    // cell vector.
    ASSERT_EQ(list->getRows().size(), 6u);
    const GamePopupPuzzleListItem* first = list->getRows()[0];
    ASSERT_EQ(first->getCells().size(), 3u);
    EXPECT_EQ(first->getCells()[0]->pInfo->eIndex, eGAME_NAME(0));
    EXPECT_EQ(first->getCells()[0]->Btn->getPosition().x, 140.5f);
    EXPECT_EQ(first->getCells()[2]->Btn->getPosition().x, 490.5f);
    // Sort index 4 has no kind: the second row holds only sort index 5, in its second column.
    ASSERT_EQ(list->getRows()[1]->getCells().size(), 1u);
    // A cell's place follows its sort index, not its position in the vector: this one is first in
    // its row but stands one column in, 140.5 + 175 = 315.5.
    EXPECT_EQ(list->getRows()[1]->getCells()[0]->Btn->getPosition().x, 315.5f);
    EXPECT_TRUE(list->getRows()[5]->getCells().empty());
    // The 2 comes from the clears given to kind 0 above; the other listed kinds add stages to the
    // 20 but no clears.
    EXPECT_EQ(list->getTotalLabel()->getString(), "2 / 20");
}

TEST_F(PuzzleListTest, LookOfOpenAndLockedCells) {
    clears(0, 2);
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    const tagPUZZLEITEMUI* open = cellOf(list, 0).second;
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->Card, nullptr);
    ASSERT_NE(open->BottomBar, nullptr);
    ASSERT_NE(open->IconBg, nullptr);
    ASSERT_NE(open->LockLB, nullptr);
    EXPECT_FALSE(open->LockLB->isVisible());
    EXPECT_TRUE(open->ProgressLB->isVisible());
    EXPECT_EQ(open->ProgressLB->getString(), "2 / 5");

    // Kind 1 needs 3 clears and the two of kind 0 count towards them: 3 - 2 = 1. Its lock label
    // replaces the progress label.
    const tagPUZZLEITEMUI* byKind = cellOf(list, 1).second;
    EXPECT_TRUE(byKind->LockLB->isVisible());
    EXPECT_EQ(byKind->LockLB->getString(), "1 left");
    EXPECT_FALSE(byKind->ProgressLB->isVisible());
    EXPECT_FALSE(byKind->RedDot->isVisible());
    ASSERT_NE(byKind->LimitIcon, nullptr);
    EXPECT_EQ(byKind->LimitIcon->getParent(), byKind->LockLB);

    // Kind 2 needs 4 clears of any kind, so the same two leave 2. With no single kind to picture,
    // it has no icon and its label is centred on the bar.
    const tagPUZZLEITEMUI* anyKind = cellOf(list, 2).second;
    EXPECT_EQ(anyKind->LockLB->getString(), "2 left");
    EXPECT_EQ(anyKind->LimitIcon, nullptr);
    EXPECT_EQ(anyKind->LockLB->getPosition().x, anyKind->BottomBar->getContentSize().width * 0.5f);

    // LimitIcon is null here as well as for kind 2, so anything that reads it from a cell has to
    // check first.
    const tagPUZZLEITEMUI* orphan = cellOf(list, 4).second;
    EXPECT_EQ(orphan->LimitIcon, nullptr);
}

TEST_F(PuzzleListTest, AnOpenKindWithStagesLeftStartsUnderTheCurtain) {
    openList();
    tapCell(0);
    EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_LIST));
    // The tap starts a view change, so the test reads the state the hub is heading for: 12 for
    // kind 0, and 13 for kind 1 in later tests.
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(12));
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_NORMAL);
}

TEST_F(PuzzleListTest, ALockedKindOpensTheLockedKindPopupWithItsMessage) {
    clears(0, 1);
    openList();
    tapCell(1);
    // This popup takes the list's place on the stack, whereas the end-of-trial popup further down
    // lies over the list.
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_LOCK_PUZZLE_GAME});
    auto* lock = dynamic_cast<GamePopupLockPuzzleGame*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getMessageLabel()->getString(), "2 more clears");
    EXPECT_EQ(lock->getTitleLabel()->getString(), "Locked");
    // A price: two half buttons.
    EXPECT_NE(lock->getLeftHalfBtn(), nullptr);
    EXPECT_NE(lock->getRightHalfBtn(), nullptr);
    EXPECT_EQ(lock->getOKBtn(), nullptr);
}

TEST_F(PuzzleListTest, AKindWithoutAPriceShowsOnlyTheCloseButton) {
    openList();
    tapCell(2);
    auto* lock = dynamic_cast<GamePopupLockPuzzleGame*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getMessageLabel()->getString(), "4 more of any kind");
    // The popup has either the OK button or the two halves. The getters of the unused layout
    // return null, so check before pressing.
    EXPECT_NE(lock->getOKBtn(), nullptr);
    EXPECT_EQ(lock->getLeftHalfBtn(), nullptr);
    EXPECT_EQ(lock->getRightHalfBtn(), nullptr);
}

TEST_F(PuzzleListTest, OpeningWithCoinsNeedsThePriceAndTakesItOnce) {
    openList();
    tapCell(1);
    auto* lock = dynamic_cast<GamePopupLockPuzzleGame*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
    ASSERT_NE(lock, nullptr);
    // One coin under the price of 300: the refusal must leave the coins, the popup and the opened
    // flag as they were.
    user->setCoinCount(299);
    press(lock->getLeftHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnOpenWithCoin(s, e); });
    EXPECT_EQ(user->getCoinCount(), 299);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_LOCK_PUZZLE_GAME});
    EXPECT_FALSE(user->fnPuzzleGameOpenAtCoin(eGAME_NAME(1)));

    // The same popup is pressed again, so a refusal must leave it usable. Exactly 300 coins meet
    // the price, and 300 - 300 leaves 0.
    user->setCoinCount(300);
    press(lock->getLeftHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnOpenWithCoin(s, e); });
    EXPECT_EQ(user->getCoinCount(), 0);
    EXPECT_TRUE(user->fnPuzzleGameOpenAtCoin(eGAME_NAME(1)));
    // Paying leads straight into the puzzle, with no second tap on the list.
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
    EXPECT_TRUE(stack().empty());
}

TEST_F(PuzzleListTest, ATrialAtFourClearsGoesBackInAndAtFiveEnds) {
    user->fnOpenPuzzleAtADS(eGAME_NAME(1));
    for (int i = 0; i < 4; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME(1));
    openList();
    tapCell(1);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_LOCK_PUZZLE_GAME});
    auto* lock = dynamic_cast<GamePopupLockPuzzleGame*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
    ASSERT_NE(lock, nullptr);
    // Trial clears are counted apart from ordinary ones: after four of them the kind still needs
    // its full 3.
    EXPECT_EQ(lock->getMessageLabel()->getString(), "3 more clears");
    // The right half button has two uses: on a running trial it goes back in through fnPuzzleIn;
    // before one it is pressed with fnADSLimitedOpen to obtain the trial.
    press(lock->getRightHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnPuzzleIn(s, e); });
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_EXPERIENCE);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
}

TEST_F(PuzzleListTest, AUsedUpTrialOpensTheEndOfTrialPopupOverTheList) {
    user->fnOpenPuzzleAtADS(eGAME_NAME(1));
    for (int i = 0; i < 5; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME(1));
    openList();
    tapCell(1);
    // The stack is written bottom first: the list stays underneath the popup.
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_PUZZLE_LIST, ePOPUP_NUMBER_END_OF_EXPERIENCE}));
    auto* end = dynamic_cast<GamePopupEndofExperience*>(popups->fnGetPopup(ePOPUP_NUMBER_END_OF_EXPERIENCE));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getMessageLabel()->getString(), "3 more to open");
    EXPECT_EQ(end->getTitleLabel()->getString(), "Trial over");
}

TEST_F(PuzzleListTest, TheHardBannerShowsItsFactorOnceAndClosesAfterTwoSeconds) {
    popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 3);
    auto* banner = dynamic_cast<GamePopupHardPuzzle*>(popups->fnGetPopup(ePOPUP_NUMBER_HARD_PUZZLE));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_HARD_PUZZLE});
    EXPECT_EQ(banner->getBonusLabel()->getString(), "2");
    // The checks stand on either side of two seconds: still up at 1.9, gone at 1.9 + 0.2 = 2.1.
    // Keeping off the exact moment stops frame rounding from deciding the result.
    world.runFor(1.9);
    EXPECT_TRUE(shown(ePOPUP_NUMBER_HARD_PUZZLE));
    world.runFor(0.2);
    EXPECT_TRUE(stack().empty());
    // Not a hard stage: nothing shows.
    world.runFor(1.0);
    popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 4);
    EXPECT_TRUE(stack().empty());
}

TEST_F(PuzzleListTest, TheTrialOfferGrantsTheTrialFiveFramesLaterAndStartsIt) {
    openList();
    tapCell(1);
    auto* lock = dynamic_cast<GamePopupLockPuzzleGame*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
    ASSERT_NE(lock, nullptr);
    press(lock->getRightHalfBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->fnADSLimitedOpen(s, e); });
    // Three frames are too few for the grant and six are enough. Until then the user data still
    // says there is no trial, so code that reads it right after the press sees the old answer.
    world.step(3);
    EXPECT_FALSE(user->fnPuzzleGameOpenAtADS(eGAME_NAME(1)));
    world.step(3);
    EXPECT_TRUE(user->fnPuzzleGameOpenAtADS(eGAME_NAME(1)));
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_EXPERIENCE);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE(13));
    EXPECT_FALSE(shown(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
    // The list left the stack when the lock popup came. Entering the trial must not bring it back,
    // although the popup's close button does.
    EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_LIST));
}

TEST_F(PuzzleListTest, ClosingTheLockedKindPopupReopensTheListAndClosingTheEndOfTrialOneDoesNot) {
    openList();
    tapCell(1);
    auto* lock = dynamic_cast<GamePopupLockPuzzleGame*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
    ASSERT_NE(lock, nullptr);
    press(lock->getCloseBtn(), [lock](eng::Ref* s, TouchEventType e) { lock->CBCloseBtn(s, e); });
    world.runFor(1.0);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_PUZZLE_LIST});
    // A closed list can stay alive but hidden, so being found is not enough: it must be on the
    // stack and visible.
    EXPECT_TRUE(shown(ePOPUP_NUMBER_PUZZLE_LIST));

    // Five trial clears turn kind 1 from locked to trial ended, so the next tap on the same cell
    // brings the other popup.
    user->fnOpenPuzzleAtADS(eGAME_NAME(1));
    for (int i = 0; i < 5; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME(1));
    popups->fnClosePopup(ePOPUP_NUMBER_PUZZLE_LIST);
    world.runFor(1.0);
    openList();
    tapCell(1);
    auto* end = dynamic_cast<GamePopupEndofExperience*>(popups->fnGetPopup(ePOPUP_NUMBER_END_OF_EXPERIENCE));
    ASSERT_NE(end, nullptr);
    world.runFor(1.0);
    press(end->getCloseBtn(), [end](eng::Ref* s, TouchEventType e) { end->CBCloseBtn(s, e); });
    world.runFor(1.0);
    // The list was beneath the popup all along. It must appear once: a second entry would mean
    // that closing had opened it again.
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_PUZZLE_LIST});
}

TEST_F(PuzzleListTest, TheSamePairAskedAgainWhileTheBannerIsCoveredClosesIt) {
    popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 3);
    popups->fnGamePopupTextPopup("title", "text");
    ASSERT_EQ(stack(), (Stack{ePOPUP_NUMBER_HARD_PUZZLE, ePOPUP_NUMBER_TEXT_POPUP}));
    // Asking again takes the covered banner out from below the text popup, which keeps its place,
    // and adds no second banner.
    popups->fnGamePopupHardPuzzle(eGAME_NAME(0), 3);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_TEXT_POPUP});
}

// Play puzzles closes every popup and presses the aquarium panel's play button, which opens the list; with no
// panel shown it only closes.
TEST_F(PuzzleListTest, PlayPuzzlesClosesThePopupsAndOpensTheListThroughThePlayButton) {
    // The pass with the panel must come first, since the other one destroys the panel and nothing
    // here builds it again.
    for (const bool panel : {true, false}) {
        SCOPED_TRACE(panel ? "panel shown" : "no panel");
        if (!panel) GameUIMgr::getShareGameUIMgr()->fnGameAquariumUIDestroy();
        ASSERT_EQ(GameUIMgr::getShareGameUIMgr()->getGameAquariumUI() != nullptr, panel);
        // A second popup lies below the lack-of-coin one, to show that the button closes more than
        // its own popup.
        popups->fnGamePopupTextPopup("title", "text");
        popups->fnGamePopupLackOfCoin();
        auto* lack = dynamic_cast<GamePopupLackOfCoin*>(popups->fnGetPopup(ePOPUP_NUMBER_LACK_OF_COIN));
        ASSERT_NE(lack, nullptr);
        ASSERT_NE(lack->getOKBtn(), nullptr);
        press(lack->getOKBtn(), [lack](eng::Ref* s, TouchEventType e) { lack->CBPuzzleGameBtn(s, e); });
        world.runFor(1.0);
        EXPECT_EQ(shown(ePOPUP_NUMBER_PUZZLE_LIST), panel);
        EXPECT_EQ(stack(), panel ? Stack{ePOPUP_NUMBER_PUZZLE_LIST} : Stack{});
        popups->fnAllClosePopup();
        world.runFor(1.0);
    }
}

TEST_F(PuzzleListTest, TitleAndTotalRiseToGlobalZOneOnlyWhileTheListIsOnTop) {
    GamePopupPuzzleList* list = openList();
    ASSERT_NE(list, nullptr);
    world.runFor(0.2);
    EXPECT_EQ(list->getTitleLabel()->getGlobalZOrder(), 0.f);
    // The rise comes late: still 0 after 0.2 seconds, 1 after 0.2 + 0.2 = 0.4.
    world.runFor(0.2);
    EXPECT_EQ(list->getTitleLabel()->getGlobalZOrder(), 1.f);
    EXPECT_EQ(list->getTotalLabel()->getGlobalZOrder(), 1.f);
    // Left at 1, the labels would draw over the popup that now covers the list, so they must be
    // back at 0 within a frame.
    popups->fnGamePopupTextPopup("title", "text");
    world.step();
    EXPECT_EQ(list->getTitleLabel()->getGlobalZOrder(), 0.f);
    EXPECT_EQ(list->getTotalLabel()->getGlobalZOrder(), 0.f);
}

TEST_F(PuzzleListTest, AFullyClearedKindCongratulatesOverTheList) {
    // Kind 0 has 5 stages, so 5 clears leave nothing to play.
    clears(0, 5);
    openList();
    tapCell(0);
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_PUZZLE_LIST, ePOPUP_NUMBER_CONGRATS}));
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_START);
}

}  // namespace
