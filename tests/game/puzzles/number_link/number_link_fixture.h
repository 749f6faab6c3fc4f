// The NumberLink screen tests on the shared puzzle-screen fixture: the kind's stage file, sheet and texts, its
// cells as design points, lines drawn through them and the rising notes of the joins.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/line_stage_records.h"
#include "engine/sprite.h"
#include "puzzles/number_link/number_link_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace nltest {

using lumareef::Cell;

// The cell's centre.
inline eng::Vec2 tilePoint(NumberLinkGamePlay& screen, Cell c) {
    const int tile = screen.game() != nullptr ? screen.game()->tileAt(c) : -1;
    EXPECT_GE(tile, 0) << c.column << ", " << c.row;
    return tile >= 0 ? puzzletest::designPointIn(*screen.boardNode(), screen.tiles()[size_t(tile)].m_pTile->getPosition())
                     : eng::Vec2();
}

inline const puzzletest::ScreenKind kNumberLink{lumareef::kNumberLinkKind,
                                                {{"data/NumberLink.csv", "stage,size_w,size_h,dot"}},
                                                {"img/game/ColorGlow", "language", "fonts", "data/PuzzleGameInfo.csv"}};

class NumberLinkTest : public puzzletest::PuzzleScreenFixture<NumberLinkGamePlay> {
protected:
    NumberLinkTest() : PuzzleScreenFixture(kNumberLink, &tilePoint) {}

    void SetUp() override {
        PuzzleScreenFixture::SetUp();
        GameData::getShareGameData()->fnReadLanguageData();  // the notice's text
    }

    const lumareef::number_link::Game& game() const { return *screen->game(); }
    int tile(Cell c) const { return game().tileAt(c); }
    int colourAt(Cell c) const { return game().tiles()[static_cast<size_t>(tile(c))].colour; }
    std::vector<Cell> lineCells(int colour) const {
        std::vector<Cell> out;
        if (const auto* line = game().lineOf(colour))
            for (int t : line->cells) out.push_back(game().tiles()[static_cast<size_t>(t)].pos);
        return out;
    }

    eng::Vec2 at(Cell c) const { return pointOf(c); }
    void down(Cell c) {
        world.touchDown(at(c));
        world.step();
    }
    void move(Cell c) {
        world.touchMove(at(c));
        world.step();
    }
    void up(Cell c) {
        world.touchUp(at(c));
        world.step();
    }
    // One touch along the cells, from the first to the last, a move and a frame for each.
    void draw(const std::vector<Cell>& cells) { drag(cells, 1); }

};

}  // namespace nltest
