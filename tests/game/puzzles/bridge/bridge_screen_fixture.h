// The Bridge screen tests on the shared puzzle-screen fixture: the kind's stage file, pictures and texts, its cells
// as design points, touches one frame each and what the host heard.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/fold_bridge_stage_records.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "play/game_play_ui.h"
#include "puzzles/bridge/bridge_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace bridgescreen {

using lumareef::Cell;
using Cells = std::vector<Cell>;

inline eng::Vec2 tilePoint(BridgeGamePlay& screen, Cell c) {
    const int tile = screen.game() != nullptr ? screen.game()->tileAt(c) : -1;
    EXPECT_GE(tile, 0) << c.column << ", " << c.row;
    return tile >= 0 ? puzzletest::designPointIn(*screen.boardNode(), screen.tiles()[size_t(tile)].m_vPosition) : eng::Vec2();
}

// The panel's sheet too, for its undo button.
inline const puzzletest::ScreenKind kBridge{lumareef::kBridgeKind,
                                            {{"data/BridgeMapData.csv", "stage,size,bridge,line"}},
                                            {"img/game/bridge", "img/ui", "language", "fonts", "data/PuzzleGameInfo.csv"}};

// The 5 x 5 board of the rules tests as stage `stage`: colour 1 along row 2, colour 2 up column 2 over the bridge
// at (2, 2), colour 3 two neighbouring bulbs at (0, 0) and (1, 0).
inline std::string fixtureRow(int stage) { return std::to_string(stage) + ",5,12,10!11!12!13!14#2!7!12!17!22#0!1"; }

class BridgeTest : public puzzletest::PuzzleScreenFixture<BridgeGamePlay> {
protected:
    BridgeTest() : PuzzleScreenFixture(kBridge, &tilePoint) {}

    const lumareef::bridge::Game& game() const { return *screen->game(); }
    int tile(Cell c) const { return game().tileAt(c); }
    const tagBRIDGETILEINFO& pics(Cell c) const { return screen->tiles()[size_t(tile(c))]; }
    Cells lineCells(int colour) const {
        Cells out;
        if (const auto* r = game().recordOf(colour))
            for (int t : r->cells) out.push_back(game().tiles()[size_t(t)].pos);
        return out;
    }
    Cells solution(int colour) const {
        const auto* line = game().stageLine(colour);
        return line != nullptr ? line->cells : Cells{};
    }

    void down(Cell c) {
        world.touchDown(pointOf(c));
        world.step();
    }
    void move(Cell c) {
        world.touchMove(pointOf(c));
        world.step();
    }
    void up(Cell c) {
        world.touchUp(pointOf(c));
        world.step();
    }
    // One touch along the cells, a move and a frame for each.
    void draw(const Cells& cells) { drag(cells, 1); }

    static bool undoOn() {
        const eng::ui::Button* undo = GameUIMgr::getShareGameUIMgr()->getGamePlayUI()->getUndoBtn();
        return undo != nullptr && undo->isEnabled();
    }
};

}  // namespace bridgescreen
