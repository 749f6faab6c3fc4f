// FillOneLine rules: the stroke rule, piece orientation, the solved test and the hint decisions.
#include "puzzles/fill_one_line/fill_one_line_rules.h"

#include <algorithm>
#include <cstdlib>

#include "data/records/line_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::fill_one_line {

namespace {

enum Side { kLeft, kUp, kRight, kDown };

// The side of `cell` on which `other` lies; a cell that is no neighbour counts by its larger offset, a cell on
// top of it as the left.
Side sideOf(Cell cell, Cell other) {
    const int dx = other.column - cell.column;
    const int dy = other.row - cell.row;
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? kRight : kLeft;
    return dy > 0 ? kUp : kDown;
}

constexpr int kEndRotation[] = {0, 90, 180, 270};  // by the side of the one neighbour
// A straight cell turns by the direction of the step through it, which leaves toward the side given.
constexpr int kStraightRotation[] = {180, 270, 0, 90};

// A curve by the two sides it joins, in either order.
int curveRotation(Side a, Side b) {
    const auto joins = [&](Side x, Side y) { return (a == x && b == y) || (a == y && b == x); };
    if (joins(kLeft, kUp)) return 0;
    if (joins(kUp, kRight)) return 90;
    if (joins(kRight, kDown)) return 180;
    return 270;
}

}  // namespace

Board boardOf(const tagFILLBASICDATA& stage) { return {sizeOf(stage.m_Size), cellsOf(stage.m_vecMapPos)}; }

bool isNeighbour(Cell a, Cell b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1; }

bool onPool(Cell cell, BoardSize pool) {
    return cell.column >= 0 && cell.row >= 0 && cell.column < pool.columns && cell.row < pool.rows;
}

StageLayout layOut(const std::vector<Cell>& stage, BoardSize pool) {
    StageLayout layout;
    for (const Cell& cell : stage)
        if (onPool(cell, pool)) layout.cells.push_back(cell);
    if (!stage.empty() && onPool(stage.front(), pool)) layout.path.push_back(stage.front());
    return layout;
}

StrokeResult applyStroke(std::vector<Cell>& path, Cell cell, bool moved) {
    const auto onPath = std::find(path.begin(), path.end(), cell);
    if (onPath != path.end()) {
        const size_t k = size_t(onPath - path.begin());
        // A finger sliding over the path only ever steps back one cell; older cells are left alone.
        if (moved && k + 2 < path.size()) return {};
        path.resize(k + 1);
        return {false, true};
    }
    if (path.empty() || isNeighbour(path.back(), cell)) {
        path.push_back(cell);
        return {true, true};
    }
    return {false, true};
}

int endRotation(Cell cell, Cell toward) { return kEndRotation[sideOf(cell, toward)]; }

Piece pieceOf(const std::vector<Cell>& path, size_t i) {
    if (i >= path.size() || path.size() == 1) return {PieceShape::Start, 0};
    const Cell cell = path[i];
    if (i == 0) return {PieceShape::End, endRotation(cell, path[1])};
    if (i + 1 == path.size()) return {PieceShape::End, endRotation(cell, path[i - 1])};
    const Side in = sideOf(cell, path[i - 1]);
    const Side out = sideOf(cell, path[i + 1]);
    if (in == (out + 2) % 4) return {PieceShape::Straight, kStraightRotation[out]};
    return {PieceShape::Curve, curveRotation(in, out)};
}

bool solved(const std::vector<Cell>& stage, const std::vector<Cell>& path) {
    if (stage.empty()) return false;
    for (const Cell& cell : stage)
        if (std::find(path.begin(), path.end(), cell) == path.end()) return false;
    return true;
}

float clearStepTime(size_t pathLength) {
    if (pathLength < 21) return 0.075f;
    return 1.5f / float(pathLength);
}

int reveal(std::vector<bool>& hinted) {
    if (hinted.empty()) return 0;
    hinted[0] = true;
    int marked = 0;
    for (size_t i = 1; i < hinted.size() && marked < kHintRevealCount; ++i) {
        if (hinted[i]) continue;
        hinted[i] = true;
        ++marked;
    }
    return marked;
}

HintView hintView(const std::vector<Cell>& solution, const std::vector<bool>& hinted, const std::vector<Cell>& path) {
    bool mismatch = false;
    int matched = 0;
    for (size_t k = 0; k < path.size(); ++k) {
        const size_t at = size_t(std::find(solution.begin(), solution.end(), path[k]) - solution.begin());
        if (at >= hinted.size() || !hinted[at] || k >= solution.size()) continue;
        if (path[k] == solution[k])
            ++matched;
        else
            mismatch = true;
    }
    const int revealed = int(std::count(hinted.begin(), hinted.end(), true));
    HintView view;
    view.shown = mismatch || matched < revealed;
    for (size_t i = 1; i < hinted.size(); ++i) {
        if (!hinted[i] && hinted[i - 1]) {
            view.endCap = int(i - 1);
            break;
        }
    }
    return view;
}

}  // namespace lumareef::fill_one_line
