// The UnCross screen tests on the shared puzzle-screen fixture: the kind's stage lines and sheet, a "cell" read as
// a point in the stage file's layout units, and drags of a point from where it stands.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game_jni_helper.h"
#include "data/game_user_data.h"
#include "engine/sprite.h"
#include "game/core/game_base_fixture.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/uncross/uncross_screen.h"
#include "support/puzzle_screen_fixture.h"

namespace uctest {

using lumareef::Cell;

inline float viewScale(const UnCrossGamePlay& screen) {
    const eng::Node* board = screen.boardNode();
    return board != nullptr ? board->getContentSize().width / lumareef::uncross::kLayoutWidth : 1.f;
}

// A layout point (column = x, row = y in the stage file's units) on the board.
inline eng::Vec2 layoutPoint(UnCrossGamePlay& screen, Cell c) {
    const float s = viewScale(screen);
    return puzzletest::designPointIn(*screen.boardNode(), eng::Vec2(float(c.column) * s, float(c.row) * s));
}

inline const puzzletest::ScreenKind kUnCross{
    lumareef::kUnCrossKind,
    {{"data/uncross.csv", "Index,PointCount,CrossCount,RemakeCount,SuffleCount,LineInfo"}},
    {"img/game/uncross", "data/PuzzleGameInfo.csv"}};

class UnCrossTest : public puzzletest::PuzzleScreenFixture<UnCrossGamePlay> {
protected:
    UnCrossTest() : PuzzleScreenFixture(kUnCross, &layoutPoint) {}

    const lumareef::uncross::Board& board() const { return screen->game().board(); }
    // Where point p stands, in layout units.
    Cell at(int p) const {
        const float s = viewScale(*screen);
        const lumareef::PlanePoint q = board().points[size_t(p)];
        return {int(std::lround(q.x / s)), int(std::lround(q.y / s))};
    }
    eng::Vec2 design(Cell c) const { return pointOf(c); }
    void down(Cell c) {
        world.touchDown(design(c));
        world.step();
    }
    void move(Cell c) {
        world.touchMove(design(c));
        world.step();
    }
    void up(Cell c) {
        world.touchUp(design(c));
        world.step();
    }
    // Point p dragged to a layout point in a few moves, lifted there.
    void dragPoint(int p, Cell to, int moves = 4) { drag({at(p), to}, moves); }

    // The segments drawn red now.
    std::vector<bool> redSprites() const {
        std::vector<bool> out;
        for (const auto& line : screen->lines())
            out.push_back(line->m_pLineSprite != nullptr && line->m_pLineSprite->getColor() == UnCrossGamePlay::kCrossColour);
        return out;
    }
};

}  // namespace uctest
