// Bridge routing: the game's path finder behind the rules' router.
#include "puzzles/bridge/bridge_route.h"

#include <memory>

#include "core/a_star.h"

namespace lumareef::bridge {

// The returned lambda holds the finder by shared_ptr, so copies of the router work on one finder
// and each call replaces its map.
Router aStarRouter(int side) {
    auto finder = std::make_shared<AStar>();
    finder->fnGetMap(nullptr, side, side);
    return [finder, side](const std::vector<int>& grid, Cell from, Cell to) {
        std::vector<Cell> path;
        if (grid.size() != static_cast<size_t>(side) * static_cast<size_t>(side)) return path;
        // The map goes in as mutable row pointers, which the const grid cannot give, so each call
        // works on its own copy, laid out row by row.
        std::vector<int> cells = grid;
        std::vector<int*> rows(static_cast<size_t>(side));
        for (int r = 0; r < side; ++r) rows[static_cast<size_t>(r)] = cells.data() + static_cast<size_t>(r) * static_cast<size_t>(side);
        finder->fnResetMap(rows.data());
        for (eng::Vec2 p : finder->fnGetPath(eng::Vec2(float(from.column), float(from.row)), eng::Vec2(float(to.column), float(to.row))))
            path.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
        return path;
    };
}

}  // namespace lumareef::bridge
