// The AllLight screen tests on the shared puzzle-screen fixture: the kind's maps and pictures, cells as design
// points through the fitted board, and drags along a solution line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "puzzles/all_light/all_light_board.h"
#include "puzzles/all_light/all_light_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace alllighttest {

using lumareef::Cell;
namespace al = lumareef::all_light;

inline eng::Vec2 cellPoint(AllLightGameManager& manager, Cell c) {
    const CLightMap* board = manager.getLightMap();
    EXPECT_NE(board, nullptr);
    if (board == nullptr) return {};
    const lumareef::PlanePoint centre = al::centreOf(c);
    return puzzletest::designPointIn(*board, eng::Vec2(centre.x, centre.y));
}

inline const puzzletest::ScreenKind kAllLight{lumareef::kAllLightKind,
                                              {},
                                              {"data/map", "img/game/alllight", "img/ui", "img/Particles",
                                               "data/PuzzleGameInfo.csv", "fonts"}};

// Seconds a teaching level's check takes after a wire change: lighting at 1 s, the end check 0.5 s later.
inline constexpr double kTutorialCheck = 1.5;
// The opening of levels 1 and 2: touches from 2.1 s.
inline constexpr double kOpening = 2.1;

class AllLightTest : public puzzletest::PuzzleScreenFixture<AllLightGameManager> {
protected:
    AllLightTest() : PuzzleScreenFixture(kAllLight, &cellPoint) {}

    CLightMap& board() const { return *screen->getLightMap(); }
    const al::Game& game() const { return *board().game(); }

    // A drag from one end to the other, its frames stepped; a teaching level's check waited out.
    void lay(Cell from, Cell to) {
        drag({from, to});
        if (game().tutorialWiring() && !game().getbClear()) world.runFor(kTutorialCheck + 0.1);
        else world.runFor(0.35);
    }
    // Each solution line as a drag from its first end, twice for a double.
    std::vector<std::pair<Cell, Cell>> solutionDrags() const {
        std::vector<std::pair<Cell, Cell>> drags;
        for (const al::Line& line : game().solution()) {
            drags.push_back({line.start, line.end});
            if (line.kind == al::kDouble) drags.push_back({line.start, line.end});
        }
        return drags;
    }
};

}  // namespace alllighttest
