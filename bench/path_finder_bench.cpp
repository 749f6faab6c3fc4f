// Path finder on a 40x40 board with scattered walls (fixed seed): a corner-to-corner route and a
// walled-off goal that expands every reachable cell. Target: the route well under 1 ms, the
// exhaustive search within a few ms (its open-list scans and per-node log lines dominate).
//
// Bench BM_AStarCornerToCorner40x40: A* on a 40 by 40 grid with scattered walls, corner to corner. Target: well under
//     1 ms.
// Bench BM_AStarWalledOffGoal40x40: the same with a walled-off goal, every reachable cell expanded. Target: a few ms.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/a_star.h"
#include "engine/log.h"

namespace {

constexpr int kSide = 40;

// About one cell in five blocked; the corners stay free. `wallGoal` boxes in the far corner.
struct Board {
    explicit Board(bool wallGoal) : cells(kSide, std::vector<int>(kSide, 0)) {
        std::mt19937 rng(4040);
        std::uniform_int_distribution<int> percent(0, 99);
        for (auto& row : cells)
            for (int& cell : row) cell = percent(rng) < 20 ? 1 : 0;
        cells[0][0] = 0;
        cells[kSide - 1][kSide - 1] = 0;
        if (wallGoal) cells[kSide - 2][kSide - 1] = cells[kSide - 1][kSide - 2] = 1;
        for (auto& row : cells) rows.push_back(row.data());
    }
    std::vector<std::vector<int>> cells;
    std::vector<int*> rows;
};

void runSearch(benchmark::State& state, bool wallGoal) {
    eng::LogCapture& log = eng::LogCapture::instance();
    log.setEchoToStderr(false);  // every freed node logs a line
    Board board(wallGoal);
    AStar finder;
    finder.fnGetMap(board.rows.data(), kSide, kSide);
    size_t length = 0;
    for (auto _ : state) {
        const std::vector<eng::Vec2> path = finder.fnGetPath({0, 0}, {kSide - 1, kSide - 1});
        length = path.size();
        benchmark::DoNotOptimize(length);
        log.clear();
    }
    state.counters["path_length"] = double(length);
}

void BM_AStarCornerToCorner40x40(benchmark::State& state) { runSearch(state, false); }
void BM_AStarWalledOffGoal40x40(benchmark::State& state) { runSearch(state, true); }

}  // namespace

BENCHMARK(BM_AStarCornerToCorner40x40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarWalledOffGoal40x40)->Unit(benchmark::kMicrosecond);
