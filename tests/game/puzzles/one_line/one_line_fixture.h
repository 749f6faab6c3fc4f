// The OneLine screen tests on the shared puzzle-screen fixture: the kind's stage file and pictures, its grid
// points as design points, and strokes drawn through them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "puzzles/one_line/one_line_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace oltest {

using lumareef::Cell;

// The cell's centre on the board.
inline eng::Vec2 gridPoint(GamePlayOneLine& screen, Cell c) {
    return puzzletest::designPointIn(*screen.boardNode(), screen.cellPoint(c));
}

inline const puzzletest::ScreenKind kOneLine{lumareef::kOneLineKind,
                                             {{"data/OneLine.csv", "stage,stageneme,bulb,line"}},
                                             {"img/game/OneLine", "img/ui", "language", "fonts", "data/PuzzleGameInfo.csv"}};

// A stage row: bulbs and lines as the stage file writes them, from grid points.
inline std::string stageRow(int stage, const std::vector<Cell>& bulbs, const std::vector<std::pair<std::pair<Cell, Cell>, int>>& lines) {
    auto number = [](Cell c) { return std::to_string(c.row * 33 + c.column); };
    std::string row = std::to_string(stage) + ",Test,";
    for (size_t i = 0; i < bulbs.size(); ++i) row += (i ? "^" : "") + number(bulbs[i]);
    row += ",";
    for (size_t i = 0; i < lines.size(); ++i)
        row += (i ? "^" : "") + number(lines[i].first.first) + "#" + number(lines[i].first.second) + "#" +
               std::to_string(lines[i].second);
    return row;
}

class OneLineTest : public puzzletest::PuzzleScreenFixture<GamePlayOneLine> {
protected:
    OneLineTest() : PuzzleScreenFixture(kOneLine, &gridPoint) {}

    void SetUp() override {
        PuzzleScreenFixture::SetUp();
        GameData::getShareGameData()->fnReadLanguageData();
    }

    const lumareef::one_line::Game& game() const { return screen->game(); }
    // Entered, past the 0.6 s opening.
    GamePlayOneLine* enterPlaying(int stage) {
        if (enter(stage) == nullptr) return nullptr;
        world.runFor(0.65);
        return screen;
    }
    eng::Vec2 at(Cell c) const { return pointOf(c); }
    void downAt(eng::Vec2 p) {
        world.touchDown(p);
        world.step();
    }
    void moveAt(eng::Vec2 p) {
        world.touchMove(p);
        world.step();
    }
    void upAt(eng::Vec2 p) {
        world.touchUp(p);
        world.step();
    }
    // One touch from the first bulb through every next one, a move for each, lifted on the last.
    void stroke(const std::vector<Cell>& bulbs) {
        downAt(at(bulbs.front()));
        for (size_t i = 1; i < bulbs.size(); ++i) moveAt(at(bulbs[i]));
        upAt(at(bulbs.back()));
    }
    bool lit(Cell c) const {
        const int b = game().bulbAt(c);
        const eng::Sprite* on = b >= 0 ? screen->bulbs()[size_t(b)].m_pBulbOn : nullptr;
        return on != nullptr && on->isVisible();
    }
    int litCount() const {
        int n = 0;
        for (const tagBULBINFO& bulb : screen->bulbs()) n += bulb.m_pBulbOn != nullptr && bulb.m_pBulbOn->isVisible();
        return n;
    }
    bool drawn(size_t line) const {
        const eng::Sprite* colour = screen->lines()[line].m_pLineColor;
        return colour != nullptr && colour->isVisible();
    }
    std::string label(Cell c) const {
        const eng::Label* l = screen->bulbs()[size_t(game().bulbAt(c))].m_pNumberLabel;
        return l != nullptr && l->isVisible() ? l->getString() : "";
    }
};

}  // namespace oltest
