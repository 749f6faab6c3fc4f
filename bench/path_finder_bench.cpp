// Path finder on 40x40 and 50x50 boards with scattered walls (fixed seed): a corner-to-corner route and
// a walled-off goal that expands every reachable cell. Target: the route well under 1 ms, the
// exhaustive search within a few ms (its per-node log lines are a large share).
//
// Bench BM_AStarCornerToCorner40x40: A* on a 40 by 40 grid with scattered walls, corner to corner. Target: well under
//     1 ms.
// Bench BM_AStarWalledOffGoal40x40: the same with a walled-off goal, every reachable cell expanded. Target: a few ms.
// Bench BM_AStarCornerToCorner50x50: A* on a 50 by 50 grid with scattered walls, corner to corner. Target: well under
//     1 ms.
// Bench BM_AStarWalledOffGoal50x50: the same with a walled-off goal, every reachable cell expanded. Target: under
//     1 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/a_star.h"
#include "engine/log.h"

namespace {

// About one cell in five blocked; the corners stay free. `wallGoal` boxes in the far corner.
struct Board {
    Board(int side, bool wallGoal) : cells(size_t(side), std::vector<int>(size_t(side), 0)) {
        std::mt19937 rng(4040);
        std::uniform_int_distribution<int> percent(0, 99);
        for (auto& row : cells)
            for (int& cell : row) cell = percent(rng) < 20 ? 1 : 0;
        const size_t last = size_t(side - 1);
        cells[0][0] = 0;
        cells[last][last] = 0;
        if (wallGoal) cells[last - 1][last] = cells[last][last - 1] = 1;
        for (auto& row : cells) rows.push_back(row.data());
    }
    std::vector<std::vector<int>> cells;
    std::vector<int*> rows;
};

void runSearch(benchmark::State& state, int side, bool wallGoal) {
    eng::LogCapture& log = eng::LogCapture::instance();
    log.setEchoToStderr(false);  // every freed node logs a line
    Board board(side, wallGoal);
    AStar finder;
    finder.fnGetMap(board.rows.data(), side, side);
    const float last = float(side - 1);
    size_t length = 0;
    for (auto _ : state) {
        const std::vector<eng::Vec2> path = finder.fnGetPath({0, 0}, {last, last});
        length = path.size();
        benchmark::DoNotOptimize(length);
        log.clear();
    }
    state.counters["path_length"] = double(length);
}

void BM_AStarCornerToCorner40x40(benchmark::State& state) { runSearch(state, 40, false); }
void BM_AStarWalledOffGoal40x40(benchmark::State& state) { runSearch(state, 40, true); }
void BM_AStarCornerToCorner50x50(benchmark::State& state) { runSearch(state, 50, false); }
void BM_AStarWalledOffGoal50x50(benchmark::State& state) { runSearch(state, 50, true); }

}  // namespace

BENCHMARK(BM_AStarCornerToCorner40x40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarWalledOffGoal40x40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarCornerToCorner50x50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AStarWalledOffGoal50x50)->Unit(benchmark::kMicrosecond);
