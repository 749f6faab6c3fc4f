// The puzzle list hands its first kind's cell to the tutorial while the tutorial runs, and takes back only its own.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/play/puzzle_list_fixture.h"
#include "guide/game_tutorial_mgr.h"

namespace {

class TutorialGameSlotTest : public listtest::PuzzleListTest {
protected:
    eng::ui::Button* firstKindCell() {
        auto* list = dynamic_cast<GamePopupPuzzleList*>(popups->fnGetPopup(ePOPUP_NUMBER_PUZZLE_LIST));
        if (list == nullptr) return nullptr;
        tagPUZZLEITEMUI* cell = cellOf(list, 0).second;
        return cell != nullptr ? cell->Btn : nullptr;
    }
    void closeList() {
        popups->fnPopupDestroy();
        world.step();
        ASSERT_EQ(popups->fnGetPopup(ePOPUP_NUMBER_PUZZLE_LIST), nullptr);
    }
};

TEST_F(TutorialGameSlotTest, TheFirstKindsCellIsRegisteredDuringTheTutorialAndClearedOnlyWhileItIsItsOwn) {
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    openList();
    EXPECT_EQ(tutorial->getGameSlotBtn(), nullptr);  // a finished tutorial needs none
    closeList();

    flowtest::setTutorialFinished(false);
    openList();
    eng::ui::Button* cell = firstKindCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(tutorial->getGameSlotBtn(), cell);
    closeList();
    EXPECT_EQ(tutorial->getGameSlotBtn(), nullptr);

    // Another list registered its own cell since (the daily puzzle choice): the closing list leaves it.
    openList();
    ASSERT_EQ(tutorial->getGameSlotBtn(), firstKindCell());
    eng::ui::Button* other = eng::ui::Button::create();
    world.scene()->addChild(other);
    tutorial->setGameSlotBtn(other);
    closeList();
    EXPECT_EQ(tutorial->getGameSlotBtn(), other);
    tutorial->setGameSlotBtn(nullptr);
}

}  // namespace
