// Hue rules: the gradient board and its moves.
#include "puzzles/hue/hue_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/records/tile_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::hue {

namespace {

// Whole tiles of one side; 0 for a side the board cannot have.
int sideOf(float tiles) {
    // Written as a negated >= because a NaN fails every comparison and must be turned away before
    // the cast. The upper bound keeps the cast within int. 64.9 passes and truncates to 64;
    // exactly 65 passes as well and is dropped by the test on whole.
    if (!(tiles >= 1.f) || tiles > float(kMaxSide + 1)) return 0;
    const int whole = static_cast<int>(tiles);
    return whole <= kMaxSide ? whole : 0;
}

// Works in int so that a falling channel gets a negative step. From 200 to 50 over 4 tiles the
// step is -150 / 4 = -37, giving 163 and 126 before the end tile's 50. For x below length the sum
// stays between first and last, so the mask changes nothing.
uint8_t channelAt(uint8_t first, uint8_t last, int length, int x) {
    const int step = (int(last) - int(first)) / length;  // truncates toward zero
    return static_cast<uint8_t>((int(first) + step * x) & 0xFF);
}

// Reads the two end colours from the grid, so both must be set before the call, and writes only
// the tiles between them. A stride of 1 walks along a row, a stride of the board's width up a
// column.
void fillLine(Grid& grid, int first, int last, int length, int stride) {
    const std::vector<Rgb> line = lineGradient(grid.tiles[size_t(first)].colour, grid.tiles[size_t(last)].colour, length);
    for (int x = 1; x + 1 < length; ++x) grid.tiles[size_t(first + x * stride)].colour = line[size_t(x)];
}

void swapColours(Grid& grid, int a, int b) { std::swap(grid.tiles[size_t(a)].colour, grid.tiles[size_t(b)].colour); }

// The sign is tested first, so -1 is turned down before the cast to size_t.
bool validIndex(const Grid& grid, int index) { return index >= 0 && size_t(index) < grid.tiles.size(); }

}  // namespace

Board boardOf(const tagHUESTAGEINFO& stage) {
    Board board{{sideOf(stage.m_Size.width), sideOf(stage.m_Size.height)}, {}, stage.m_nLockIndex};
    // One bad side clears both: a record of 8 by 0.5 tiles becomes 0 by 0, which is the size an
    // unplayable record always has.
    if (board.size.columns == 0 || board.size.rows == 0) board.size = {};
    for (std::size_t i = 0; i < board.corners.size(); ++i) board.corners[i] = rgbOf(stage.m_Color[i]);
    return board;
}

bool laysOut(const Board& board) { return board.size.columns >= 1 && board.size.rows >= 1; }

int Grid::indexOf(Cell cell) const {
    // Both coordinates are checked before the arithmetic. On a board 4 wide, column 5 of row 0
    // would otherwise come out as index 5, which is column 1 of row 1.
    if (cell.column < 0 || cell.row < 0 || cell.column >= size.columns || cell.row >= size.rows) return -1;
    return cell.row * size.columns + cell.column;
}

std::vector<Rgb> lineGradient(Rgb first, Rgb last, int length) {
    std::vector<Rgb> line;
    if (length < 1) return line;
    line.reserve(size_t(length));
    line.push_back(first);
    for (int x = 1; x + 1 < length; ++x)
        line.push_back({channelAt(first.r, last.r, length, x), channelAt(first.g, last.g, length, x),
                        channelAt(first.b, last.b, length, x)});
    if (length > 1) line.push_back(last);
    return line;
}

Grid gridOf(const Board& board) {
    Grid grid;
    if (!laysOut(board)) return grid;
    grid.size = board.size;
    const int w = board.size.columns, h = board.size.rows;
    grid.tiles.resize(size_t(w) * size_t(h));
    // In this order, so that on a board one tile wide or high the later corner wins.
    const Cell corners[4] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (int i = 0; i < 4; ++i) grid.tiles[size_t(grid.indexOf(corners[i]))].colour = board.corners[size_t(i)];
    // The rows must come before the columns, since each column blends between the colours these
    // two calls leave in rows 0 and h - 1. With h = 1 both calls fill the same row and the columns
    // have nothing left to fill.
    fillLine(grid, grid.indexOf({0, 0}), grid.indexOf({w - 1, 0}), w, 1);
    fillLine(grid, grid.indexOf({0, h - 1}), grid.indexOf({w - 1, h - 1}), w, 1);
    for (int x = 0; x < w; ++x) fillLine(grid, grid.indexOf({x, 0}), grid.indexOf({x, h - 1}), h, w);
    // Copied while the tiles still show the solved gradient. Later steps swap colours in tiles
    // only, so answer stays the fixed goal that right() compares with.
    grid.answer.reserve(grid.tiles.size());
    for (const Tile& tile : grid.tiles) grid.answer.push_back(tile.colour);
    return grid;
}

void lockCells(Grid& grid, const std::vector<Cell>& cells) {
    for (Cell cell : cells)
        if (const int i = grid.indexOf(cell); i >= 0) grid.tiles[size_t(i)].locked = true;
}

void hintCells(Grid& grid, const std::vector<Cell>& cells) {
    for (Cell cell : cells)
        if (const int i = grid.indexOf(cell); i >= 0) grid.tiles[size_t(i)].hinted = true;
}

std::vector<int> freeTiles(const Grid& grid) {
    std::vector<int> out;
    for (size_t i = 0; i < grid.tiles.size(); ++i)
        if (grid.tiles[i].free()) out.push_back(int(i));
    return out;
}

std::vector<int> shuffle(Grid& grid, const Permutation& order) {
    // The swaps below move colours and leave the flags alone, so this list holds for the whole
    // loop.
    const std::vector<int> free = freeTiles(grid);
    const int count = int(free.size());
    if (count == 0) return free;
    for (int n = 0; n < 3 * count; ++n) {
        const std::vector<int> places = order(0, count - 1);
        // An order that is too short, as for a lone free tile, or that names a place out of range
        // uses up its turn and changes nothing.
        if (places.size() < 2) continue;
        const int a = places[0], b = places[1];
        if (a < 0 || b < 0 || a >= count || b >= count) continue;
        swapColours(grid, free[size_t(a)], free[size_t(b)]);
    }
    return free;
}

// Compares colours, not tiles, so two tiles of the same colour may stand in each other's cells.
bool solved(const Grid& grid) {
    if (grid.tiles.empty()) return false;
    for (size_t i = 0; i < grid.tiles.size(); ++i)
        if (!grid.right(int(i))) return false;
    return true;
}

std::vector<int> misplaced(const Grid& grid) {
    std::vector<int> out;
    for (size_t i = 0; i < grid.tiles.size(); ++i)
        if (grid.tiles[i].free() && !grid.right(int(i))) out.push_back(int(i));
    return out;
}

DropKind drop(Grid& grid, int picked, int target) {
    // The target's index is checked here, before the next test reads its flags.
    if (!validIndex(grid, picked) || !grid.tiles[size_t(picked)].free() || !validIndex(grid, target) ||
        target == picked)
        return DropKind::Returned;
    if (!grid.tiles[size_t(target)].free()) return DropKind::Refused;
    swapColours(grid, picked, target);
    return DropKind::Swapped;
}

// Draws a tile, not a row, so rows with more wrong tiles come up more often: with 3 wrong tiles in
// one row and 1 in another, a uniform pick takes the first row 3 times in 4.
int repairRow(const Grid& grid, const Pick& pick) {
    const std::vector<int> candidates = misplaced(grid);
    if (candidates.empty()) return -1;
    // The clamp keeps the index inside candidates even if pick strays from its range.
    const int chosen = std::clamp(pick(0, int(candidates.size()) - 1), 0, int(candidates.size()) - 1);
    return grid.cellAt(candidates[size_t(chosen)]).row;
}

// Settles one target per call and hints it, so the next call finds the next free tile. Each Marked
// or Swapped step leaves fewer free tiles, so repeated calls end in RowDone.
RepairStep repairStep(Grid& grid, int row) {
    RepairStep step;
    if (row < 0 || row >= grid.size.rows) return step;
    int target = -1;
    for (int x = 0; x < grid.size.columns && target < 0; ++x)
        if (const int i = grid.indexOf({x, row}); grid.tiles[size_t(i)].free()) target = i;
    if (target < 0) return step;
    step.target = target;
    Tile& aimed = grid.tiles[size_t(target)];
    if (grid.right(target)) {
        aimed.hinted = true;
        step.kind = RepairStep::Marked;
        return step;
    }
    // Fixed and hinted tiles hold their own colours, so the wrong free tiles hold exactly the colours the
    // wrong free cells need: the search finds one.
    for (size_t i = 0; i < grid.tiles.size(); ++i) {
        const Tile& tile = grid.tiles[i];
        if (!tile.free() || grid.right(int(i)) || tile.colour != grid.answer[size_t(target)]) continue;
        step.source = int(i);
        break;
    }
    // Returns a fresh step, which reads as RowDone, so the caller ends the row and never indexes
    // with a source of -1.
    if (step.source < 0) return {};
    swapColours(grid, target, step.source);
    aimed.hinted = true;
    step.kind = RepairStep::Swapped;
    // If columns 1 and 3 of the row hold each other's colours, repairing column 1 also puts column
    // 3 right, and both are hinted in one step. A source in another row stays free.
    if (grid.cellAt(step.source).row == row && grid.right(step.source)) {
        grid.tiles[size_t(step.source)].hinted = true;
        step.sourceMarked = true;
    }
    return step;
}

std::optional<Pointer> tutorialPointer(const Grid& grid) {
    for (size_t to = 0; to < grid.answer.size(); ++to) {
        if (grid.right(int(to))) continue;
        // from can't equal to: the cell is wrong, so its own tile holds another colour.
        for (size_t from = 0; from < grid.tiles.size(); ++from)
            if (!grid.tiles[from].locked && grid.tiles[from].colour == grid.answer[to]) return Pointer{int(from), int(to)};
    }
    return std::nullopt;
}

std::vector<std::vector<int>> waveDiagonals(BoardSize size) {
    std::vector<std::vector<int>> diagonals;
    const int w = size.columns, h = size.rows;
    if (w < 1 || h < 1) return diagonals;
    std::vector<bool> lit(size_t(w) * size_t(h), false);
    size_t left = lit.size();
    const int longest = std::min(w, h);
    for (int i = 0; i < kMaxWaveDiagonals && left > 0; ++i) {
        std::vector<int>& diagonal = diagonals.emplace_back();
        // The start runs down the left edge and then along the bottom. On a board of 3 by 2 the
        // diagonals are {3}, {0, 4}, {1, 5} and {2}; then left is 0 and the outer loop ends.
        int x = std::max(0, i - (h - 1)), y = std::max(0, (h - 1) - i);
        for (int n = 0; n < longest && x < w && y < h; ++n, ++x, ++y) {
            const size_t index = size_t(y) * size_t(w) + size_t(x);
            if (lit[index]) break;
            lit[index] = true;
            --left;
            diagonal.push_back(int(index));
        }
    }
    return diagonals;
}

std::string dump(const Grid& grid) {
    std::string text;
    // Row 0 is the bottom row, so counting down prints the board the way it looks on screen.
    for (int y = grid.size.rows - 1; y >= 0; --y) {
        for (int x = 0; x < grid.size.columns; ++x) {
            const int i = grid.indexOf({x, y});
            const Tile& tile = grid.tiles[size_t(i)];
            // The flags go before the colour: a locked tile prints '#' whether or not its colour
            // is right.
            text += tile.locked ? '#' : tile.hinted ? '+' : grid.right(i) ? '.' : 'x';
        }
        text += '\n';
    }
    return text;
}

}  // namespace lumareef::hue
