// Shared fixture of the Folding screen tests: the hub on the built sample content in the Folding state, and
// swipes on the board in design coordinates.
#pragma once

#include "game/puzzles/clear_count.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "play/game_result.h"
#include "data/game_user_data.h"
#include "engine/file_utils.h"
#include "game/core/hub_flow_fixture.h"
#include "puzzles/folding/folding_screen.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace foldtest {

using lumareef::Cell;
namespace fold = lumareef::folding;

class FoldingTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        flowtest::setTutorialFinished(true);
    }

    // Enters the Folding state on stage `stage` of normal play; with the screen up, builds that stage as the
    // next one (stages only go up).
    FoldingGamePlay* enter(int stage) {
        puzzletest::setClearCount(eGAME_NAME_FOLDING, stage - 1);
        if (screen != nullptr) {
            screen->fnStateCreate(false);
        } else {
            hub->fnChangeState(eGAME_STATE_FOLDING);
            screen = hub->getFoldingGamePlay();
        }
        world.step();
        screen = hub->getFoldingGamePlay();  // none once a stage it cannot build has led home
        return screen;
    }

    // The design point of a cell's centre.
    eng::Vec2 at(Cell c) const {
        const float cell = screen->getCellSize();
        return screen->getBoardNode()->convertToWorldSpace(
            {(float(c.column) + 0.5f) * cell, (float(c.row) + 0.5f) * cell});
    }

    // Down on the cell, one move by (dx, dy), up.
    void swipe(Cell from, eng::Vec2 by) {
        const eng::Vec2 start = at(from);
        world.touchDown(start);
        world.touchMove(start + by);
        world.touchUp(start + by);
    }
    void swipe(Cell from, fold::Fold direction) {
        static const eng::Vec2 kBy[] = {{-60.f, 0.f}, {60.f, 0.f}, {0.f, -60.f}, {0.f, 60.f}};
        swipe(from, kBy[int(direction) - 1]);
    }

    static bool resultShown() {
        const eng::Node* result = GameUIMgr::getShareGameUIMgr()->getGameResult();
        return result != nullptr && testkit::World::isShown(result);
    }
    std::string grid() const { return fold::textOf(screen->getGrid()); }
    int plays(const std::string& sound) const { return flowtest::soundPlays(world, sound); }

    FoldingGamePlay* screen = nullptr;
};

}  // namespace foldtest
