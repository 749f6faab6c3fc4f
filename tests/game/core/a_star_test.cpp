// Tests of AStar: example grids and the tie rule, golden paths and node counts, blocked and unreachable
// goals, cell updates, resized grids, and the search against a recursive list-based reference over many
// random grids.
#include "core/a_star.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

using eng::Vec2;

namespace {

using Path = std::vector<Vec2>;

// A board written row by row from y = 0: '#' blocks a cell, anything else is free.
class Board {
public:
    explicit Board(const std::vector<std::string>& rows) {
        for (const std::string& row : rows) {
            cells_.emplace_back();
            for (char c : row) cells_.back().push_back(c == '#' ? 1 : 0);
        }
    }
    Board(int width, int height) : Board(std::vector<std::string>(size_t(height), std::string(size_t(width), '.'))) {}
    // Made afresh so that a copied board hands out its own rows.
    int** cells() {
        rowPointers_.clear();
        for (auto& row : cells_) rowPointers_.push_back(row.data());
        return rowPointers_.data();
    }
    int width() const { return cells_.empty() ? 0 : int(cells_[0].size()); }
    int height() const { return int(cells_.size()); }
    void set(int x, int y, int value) { cells_[size_t(y)][size_t(x)] = value; }

private:
    std::vector<std::vector<int>> cells_;
    std::vector<int*> rowPointers_;
};

std::string show(const Path& path) {
    std::string out;
    for (const Vec2& p : path) out += "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
    return out;
}

// A path written as steps from the start: R and L move along x, D and U along y (D to the next row).
Path walk(Vec2 start, const std::string& steps) {
    Path out;
    Vec2 at = start;
    for (char c : steps) {
        at.x += c == 'R' ? 1.f : c == 'L' ? -1.f : 0.f;
        at.y += c == 'D' ? 1.f : c == 'U' ? -1.f : 0.f;
        out.push_back(at);
    }
    return out;
}

// About `percent` of the cells blocked, drawn from the generator's raw output (the same on every
// standard library); the listed cells stay free.
Board scattered(int width, int height, uint32_t seed, int percent, const std::vector<Vec2>& keepFree) {
    Board board(width, height);
    std::mt19937 rng(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) board.set(x, y, int(rng() % 100) < percent ? 1 : 0);
    for (const Vec2& cell : keepFree) board.set(int(cell.x), int(cell.y), 0);
    return board;
}

// The search as a recursion that expands one node per call over plain lists, kept to check that the
// finder makes the same choices in the same order and writes as many release lines.
class RecursiveAStar {
public:
    RecursiveAStar(int** cells, int width, int height) : width_(width), height_(height) {
        grid_.assign(size_t(height), std::vector<int>(size_t(width)));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) grid_[size_t(y)][size_t(x)] = cells[y][x];
    }
    ~RecursiveAStar() { release(); }
    void setTile(int x, int y, int value) { grid_[size_t(y)][size_t(x)] = value; }

    // The release lines the last path() wrote, its release of the search before included.
    size_t lines() const { return lines_; }

    Path path(Vec2 start, Vec2 goal) {
        lines_ = 0;
        release();
        Path out;
        if (start == goal) return out;
        if (goal.x < 0 || goal.y < 0 || goal.x >= width_ || goal.y >= height_ || grid_[size_t(goal.y)][size_t(goal.x)])
            return out;
        auto* first = new NodeInfo{start.x, start.y, 0, manhattan(start.x, start.y, goal), nullptr};
        closed_.push_back(first);
        for (const NodeInfo* n = find(first, goal); n && n->parent; n = n->parent) out.insert(out.begin(), {n->x, n->y});
        return out;
    }

private:
    static int manhattan(float x, float y, Vec2 goal) { return int(std::abs(goal.x - x) + std::abs(goal.y - y)); }

    NodeInfo* find(NodeInfo* node, Vec2 goal) {
        if (node->x == goal.x && node->y == goal.y) return node;
        static constexpr Vec2 steps[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        for (const Vec2& s : steps) {
            const float x = node->x + s.x, y = node->y + s.y;
            if (x >= 0 && y >= 0 && x < width_ && y < height_ && grid_[size_t(y)][size_t(x)] == 0)
                offer(new NodeInfo{x, y, node->g + 1, manhattan(x, y, goal), node});
        }
        if (open_.empty()) return nullptr;
        auto best = open_.begin();
        for (auto it = open_.begin(); it != open_.end(); ++it)
            if ((*it)->g + (*it)->h <= (*best)->g + (*best)->h) best = it;
        NodeInfo* next = *best;
        open_.erase(best);
        closed_.push_back(next);
        return find(next, goal);
    }

    void offer(NodeInfo* node) {
        for (NodeInfo* c : closed_)
            if (c->x == node->x && c->y == node->y) {
                ++lines_;
                delete node;
                return;
            }
        for (auto it = open_.begin(); it != open_.end(); ++it)
            if ((*it)->x == node->x && (*it)->y == node->y && (*it)->g + (*it)->h > node->g + node->h) {
                delete *it;
                open_.erase(it);
                break;
            }
        open_.push_back(node);
    }

    void release() {
        lines_ += open_.size() + closed_.size();
        for (NodeInfo* n : open_) delete n;
        for (NodeInfo* n : closed_) delete n;
        open_.clear();
        closed_.clear();
    }

    std::vector<std::vector<int>> grid_;
    int width_, height_;
    std::list<NodeInfo*> open_, closed_;
    size_t lines_ = 0;
};

class AStarTest : public ::testing::Test {
protected:
    void SetUp() override { eng::LogCapture::instance().setEchoToStderr(false); }
    AStar finder;
};

}  // namespace

TEST_F(AStarTest, ExampleGridsFollowTheNeighbourOrderAndTieRule) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Vec2 start, goal;
        Path expected;
    };
    const std::vector<std::string> open3 = {"...", "...", "..."};
    const std::vector<Case> cases = {
        {"along the first row", open3, {0, 0}, {2, 0}, {{1, 0}, {2, 0}}},
        {"along the first column", open3, {0, 0}, {0, 2}, {{0, 1}, {0, 2}}},
        // Equal f everywhere: the node added last wins, so the search runs x first.
        {"to the far corner", open3, {0, 0}, {2, 2}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"around the blocked middle column", {".#.", ".#.", "..."}, {0, 0}, {2, 0},
         {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"from a blocked start", {"#..", "...", "..."}, {0, 0}, {2, 0}, {{1, 0}, {2, 0}}},
        {"start equals goal on a blocked cell", {"#..", "...", "..."}, {0, 0}, {0, 0}, {}},
        {"blocked goal", {"..#", "...", "..."}, {0, 0}, {2, 0}, {}},
        {"goal right of the grid", open3, {0, 0}, {3, 0}, {}},
        {"goal left of the grid", open3, {1, 0}, {-1, 0}, {}},
        {"goal below the grid", open3, {0, 0}, {0, 3}, {}},
        {"walled-off goal", {"..#.", "..#.", "###."}, {0, 0}, {3, 0}, {}},
        {"goal in a walled-off pocket", {"....", ".###", ".#.#", ".###"}, {0, 0}, {2, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board(c.rows);
        finder.fnGetMap(board.cells(), board.width(), board.height());
        EXPECT_EQ(show(finder.fnGetPath(c.start, c.goal)), show(c.expected));
    }
}

// Today's paths, cell by cell, with the number of "### NodeInfo release ###" lines the search and the
// release after it write (one per node made), so that a change to the open or closed lists that picks
// another node among equals, or makes other nodes, shows here.
TEST_F(AStarTest, GoldenPathsAndNodeCounts) {
    struct Case {
        const char* what;
        Board board;
        Vec2 start, goal;
        std::string steps;  // from the start, see walk()
        size_t releaseLines;
    };
    const Board open5(5, 5);
    const Board ring({".....", ".###.", ".###.", ".###.", "....."});
    const Board maze({".#......", ".#.####.", ".#.#..#.", "...#.##.", "####...."});
    const Board trap({".......", ".####..", "....#..", ".####..", "......."});
    const Board wide({"............", "......#.....", "......#.....", "......#....."});
    const Board pocket({"......", "......", "...###", "...#..", "...#..", "...#.."});
    // (3, 5) holds two open copies with g + h 15 when one with 13 comes; only the first copy leaves.
    const Board twoCopies({".....", "..##.", "##...", "....#", ".....", ".#...", "..#..", "....."});
    const Board boxedStart({".......", "#####..", "....#..", "....#..", "....#.."});
    const std::vector<Vec2> corners40 = {{0, 0}, {39, 39}, {20, 20}, {39, 0}};
    const std::vector<Vec2> corners50 = {{0, 0}, {49, 49}, {25, 24}, {0, 49}};
    Board walled50 = scattered(50, 50, 5050, 20, corners50);
    walled50.set(48, 49, 1);
    walled50.set(49, 48, 1);
    const std::vector<Case> cases = {
        {"one cell, start is the goal", Board({"."}), {0, 0}, {0, 0}, "", 0},
        {"open 3 x 3 to the far corner", Board(3, 3), {0, 0}, {2, 2}, "RRDD", 11},
        {"open 5 x 5 back to the first corner", open5, {4, 4}, {0, 0}, "LLLLUUUU", 23},
        {"open 5 x 5 up and right", open5, {0, 4}, {4, 0}, "UUUURRRR", 23},
        {"open 5 x 5 down and left", open5, {4, 0}, {0, 4}, "LLLLDDDD", 23},
        {"open 5 x 5 along a row", open5, {0, 2}, {4, 2}, "RRRR", 16},
        {"two equal ways round a block", ring, {2, 0}, {2, 4}, "RRDDDDLL", 19},
        {"two equal ways round a block, back", ring, {2, 4}, {2, 0}, "RRUUUULL", 19},
        {"a maze with one way through", maze, {0, 0}, {4, 2}, "DDDRRUUURRRRRDDDDLLLUU", 44},
        {"a dead end the distance leads into", trap, {2, 2}, {6, 2}, "LLDDRRRRRUUR", 32},
        {"a cell with two longer open copies", twoCopies, {1, 6}, {0, 0}, "LUURRUURRUULLLL", 106},
        {"12 x 4 with a wall and a gap", wide, {0, 3}, {11, 3}, "RRRRRUUURRRRRRDDD", 124},
        {"start one cell left of the grid", Board(3, 3), {-1, 1}, {2, 1}, "RRR", 9},
        {"start one cell below the grid", Board(3, 3), {1, 3}, {1, 0}, "UUU", 9},
        {"blocked start", maze, {1, 0}, {0, 3}, "LDDD", 8},
        {"no path: goal in a walled-off pocket", pocket, {0, 0}, {5, 5}, "", 82},
        {"no path: start boxed in", boxedStart, {0, 2}, {6, 4}, "", 43},
        {"no path: blocked goal", maze, {0, 0}, {1, 1}, "", 0},
        {"40 x 40 corner to corner", scattered(40, 40, 4040, 20, corners40), {0, 0}, {39, 39},
         "RRRRRRRRRRDRRRDDDRRRRRDDRRRRDDDRDRDRDRRRDDDRRRRRRDRDDDDDDRDDDDDDDDDDDDRRRDDDDD",
         338},
        {"40 x 40 middle to an edge", scattered(40, 40, 4040, 20, corners40), {20, 20}, {39, 0},
         "RUUUUUUUUUUUUUURRURURRRRRRRRRRRUUUURRRR",
         232},
        {"50 x 50 open corner to corner", Board(50, 50), {0, 0}, {49, 49},
         "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"
         "DDDDDDDDDDDDDDDDDD",
         293},
        {"50 x 50 corner to corner", scattered(50, 50, 5050, 20, corners50), {0, 0}, {49, 49},
         "RRRRDRRRRDRRRRRRRRRRRRRDRDRRRRRRRRDRRRRRRDDDRRDDDDRDDDDRRRDDDDDDDDDDRDDDDDDRDDDD"
         "DRDDDDDDDRDRDDRRDD",
         842},
        {"50 x 50 middle to a corner", scattered(50, 50, 5050, 20, corners50), {25, 24}, {0, 49},
         "LDDLLLLLDLLLLLLLLLLLDDDDDDDLLLDDLDDLDDDLLDDLDDDDDD",
         314},
        {"50 x 50 denser, corner to corner", scattered(50, 50, 505, 30, corners50), {0, 0}, {49, 49},
         "DDRRRRRRRRDRDRRDDRDDDDRRDDRDDDDDDDDDRRRDDDDRRRDDDRRDRDDDRRDDDDDRRDDDRRURRRRRRRRR"
         "RRRRRRRDRDDRRDDDDDDD",
         1497},
        {"no path: 50 x 50 walled-off goal", walled50, {0, 0}, {49, 49}, "", 7312},
    };
    eng::LogCapture& log = eng::LogCapture::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board = c.board;
        finder.fnGetMap(board.cells(), board.width(), board.height());
        log.clear();
        const size_t before = log.lines().pushed();
        const Path path = finder.fnGetPath(c.start, c.goal);
        finder.Release();
        EXPECT_EQ(show(path), show(walk(c.start, c.steps)));
        const size_t written = log.lines().pushed() - before;
        EXPECT_EQ(written, c.releaseLines);
        EXPECT_EQ(written, log.count("### NodeInfo release ###")) << "only release lines";
    }
}

TEST_F(AStarTest, SearchAfterANoPathSearchStartsAfresh) {
    Board board({"..#.", "..#.", "###."});
    finder.fnGetMap(board.cells(), board.width(), board.height());
    EXPECT_TRUE(finder.fnGetPath({0, 0}, {3, 0}).empty());
    EXPECT_EQ(show(finder.fnGetPath({0, 0}, {1, 1})), show({{1, 0}, {1, 1}}));
    finder.Release();
    EXPECT_TRUE(eng::LogCapture::instance().contains("### NodeInfo release ###"));
}

TEST_F(AStarTest, EnabledTilesChangeTheNextSearch) {
    Board board(3, 3);
    finder.fnGetMap(board.cells(), 3, 3);
    finder.fnSetEnableTile(1, 0, 1);
    EXPECT_EQ(show(finder.fnGetPath({0, 0}, {2, 0})), show({{0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    finder.fnSetEnableTile(1, 0, 0);
    EXPECT_EQ(show(finder.fnGetPath({0, 0}, {2, 0})), show({{1, 0}, {2, 0}}));
    finder.fnSetEnableTile(2, 0, 7);
    EXPECT_TRUE(finder.fnGetPath({0, 0}, {2, 0}).empty());
}

TEST_F(AStarTest, CellsOutsideTheGridAreIgnored) {
    Board board(3, 2);
    finder.fnGetMap(board.cells(), 3, 2);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {2, 5}, {100, 100}})
        finder.fnSetEnableTile(x, y, 1);
    EXPECT_TRUE(eng::LogCapture::instance().contains("### AStar fnSetEnableTile out of grid 3 0 ###"));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(finder.getTile(x, y), 0) << x << "," << y;
    EXPECT_EQ(show(finder.fnGetPath({0, 0}, {2, 1})), show({{1, 0}, {2, 0}, {2, 1}}));
}

TEST_F(AStarTest, ResetMapReplacesTheContentsAtTheSameSize) {
    Board board(3, 3);
    finder.fnGetMap(board.cells(), 3, 3);
    Board walls({".#.", ".#.", "..."});
    finder.fnResetMap(walls.cells());
    EXPECT_EQ(finder.fnGetPath({0, 0}, {2, 0}).size(), 6u);
    finder.fnResetMap(nullptr);
    EXPECT_EQ(finder.fnGetPath({0, 0}, {2, 0}).size(), 6u);
    finder.fnResetMap(board.cells());
    EXPECT_EQ(finder.fnGetPath({0, 0}, {2, 0}).size(), 2u);
}

TEST_F(AStarTest, GridAndSizeStayInAgreementAcrossResizes) {
    // Before any map the grid is empty, and so is every path.
    EXPECT_TRUE(finder.fnGetPath({0, 0}, {0, 1}).empty());
    finder.fnSetEnableTile(0, 0, 1);

    Board small({"..", "#."});
    finder.fnGetMap(small.cells(), 2, 2);
    ASSERT_TRUE(finder.fnGetPath({0, 0}, {0, 1}).empty());

    Board big({"......", "#####.", "......", ".#####", "......"});
    finder.fnGetMap(big.cells(), 6, 5);
    EXPECT_EQ(finder.getWidth(), 6);
    EXPECT_EQ(finder.getHeight(), 5);
    EXPECT_EQ(finder.fnGetPath({0, 0}, {0, 4}).size(), 14u);
    finder.fnResetMap(Board(6, 5).cells());
    EXPECT_EQ(finder.fnGetPath({0, 0}, {5, 4}).size(), 9u);

    // Smaller again: the old far cells are gone for goals and for updates.
    Board tiny({"..", ".."});
    finder.fnGetMap(tiny.cells(), 2, 2);
    EXPECT_TRUE(finder.fnGetPath({0, 0}, {5, 4}).empty());
    finder.fnSetEnableTile(5, 4, 1);
    EXPECT_EQ(show(finder.fnGetPath({0, 0}, {1, 1})), show({{1, 0}, {1, 1}}));

    // Null cells give a free grid of the new size, whatever the old one held.
    finder.fnGetMap(big.cells(), 6, 5);
    finder.fnGetMap(nullptr, 4, 7);
    EXPECT_EQ(finder.getWidth(), 4);
    EXPECT_EQ(finder.getHeight(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(finder.getTile(x, y), 0) << x << "," << y;
    EXPECT_EQ(finder.fnGetPath({0, 0}, {3, 6}).size(), 9u);
    Board tall(4, 7);
    tall.set(3, 6, 1);
    finder.fnResetMap(tall.cells());
    EXPECT_TRUE(finder.fnGetPath({0, 0}, {3, 6}).empty());

    finder.fnGetMap(nullptr, -3, 2);
    EXPECT_TRUE(eng::LogCapture::instance().contains("### AStar fnGetMap bad size -3 x 2 ###"));
    EXPECT_EQ(finder.getWidth(), 0);
    EXPECT_EQ(finder.getHeight(), 0);
    EXPECT_TRUE(finder.fnGetPath({0, 0}, {0, 1}).empty());
}

TEST_F(AStarTest, SearchMatchesTheRecursiveListForm) {
    std::mt19937 rng(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int found = 0;
    for (int round = 0; round < 400; ++round) {
        const int width = pick(1, 12), height = pick(1, 12), wallPercent = pick(0, 45);
        Board board(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pick(0, 99) < wallPercent) board.set(x, y, pick(1, 9));
        finder.fnGetMap(board.cells(), width, height);
        RecursiveAStar reference(board.cells(), width, height);
        for (int search = 0; search < 6; ++search) {
            // Starts may be blocked or one cell outside; goals may be anywhere near the grid.
            // One draw per statement, so every compiler builds the same cases (y first, as they always were).
            const int startY = pick(-1, height);
            const int startX = pick(-1, width);
            const int goalY = pick(-1, height);
            const int goalX = pick(-1, width);
            const Vec2 start{float(startX), float(startY)};
            const Vec2 goal{float(goalX), float(goalY)};
            SCOPED_TRACE("round " + std::to_string(round) + " search " + std::to_string(search));
            const size_t before = eng::LogCapture::instance().lines().pushed();
            const Path path = finder.fnGetPath(start, goal);
            ASSERT_EQ(show(path), show(reference.path(start, goal)));
            ASSERT_EQ(eng::LogCapture::instance().lines().pushed() - before, reference.lines());
            found += !path.empty();
            // The screens change single cells between searches.
            const int x = pick(0, width - 1), y = pick(0, height - 1), value = pick(0, 1);
            finder.fnSetEnableTile(x, y, value);
            reference.setTile(x, y, value);
            eng::LogCapture::instance().clear();
        }
    }
    EXPECT_GT(found, 600);  // most searches find a path, so the comparison covers real routes
}

TEST_F(AStarTest, LongWindingCorridorNeedsNoDeepRecursion) {
    // Even rows are open; odd rows are walls with one gap, alternately at the right and left end.
    const int width = 300, height = 301;
    Board board(width, height);
    for (int y = 1; y < height; y += 2)
        for (int x = 0; x < width; ++x) board.set(x, y, 1);
    for (int y = 1; y < height; y += 2) board.set(y % 4 == 1 ? width - 1 : 0, y, 0);
    finder.fnGetMap(board.cells(), width, height);

    const Path path = finder.fnGetPath({0, 0}, {width - 1, height - 1});
    const size_t corridorCells = size_t(width) * (height + 1) / 2 + (height - 1) / 2;
    ASSERT_EQ(path.size(), corridorCells - 1);
    EXPECT_EQ(path.back(), Vec2(width - 1, height - 1));
    Vec2 previous(0, 0);
    for (const Vec2& p : path) {
        ASSERT_EQ(std::abs(p.x - previous.x) + std::abs(p.y - previous.y), 1.f);
        previous = p;
    }
}
