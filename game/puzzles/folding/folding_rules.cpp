// Folding rules: the stage record as a grid, folds by mirroring, the complete test and the hint.
#include "puzzles/folding/folding_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/records/fold_bridge_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::folding {

namespace {

// Must pass before indexOf is used on a cell from outside: a negative column would otherwise give
// the index of a place in another row or outside the array.
bool onGrid(BoardSize size, Cell c) {
    return c.column >= 0 && c.row >= 0 && c.column < size.columns && c.row < size.rows;
}

// Row-major from the bottom: on a grid 5 columns wide, column 2 of row 3 is index 3 * 5 + 2 = 17.
size_t indexOf(BoardSize size, Cell c) { return size_t(c.row) * size_t(size.columns) + size_t(c.column); }

bool contains(const std::vector<Cell>& cells, Cell c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); }

std::vector<Cell> relative(const std::vector<eng::Vec2>& points, Cell origin) {
    std::vector<Cell> cells = lumareef::cellsOf(points);
    for (Cell& c : cells) c = {c.column - origin.column, c.row - origin.row};
    return cells;
}

// The cast relies on the record's directions having the same numbers as Fold. A value outside the
// range returns false and leaves `fold` as it was.
bool foldOf(eFOLDING_DIRECT direction, Fold& fold) {
    if (direction < eFOLDING_DIRECT_LEFT || direction > eFOLDING_DIRECT_UP) return false;
    fold = Fold(int(direction));
    return true;
}

}  // namespace

bool Board::has(Cell c) const { return colourAt(c) != kNoCell; }

int Board::colourAt(Cell c) const { return onGrid(size, c) ? cells[indexOf(size, c)] : kNoCell; }

// A place holding kNoCell is refused as well as one off the grid, so painting can't turn a hole
// into a board cell.
void Board::setColour(Cell c, int colour) {
    if (has(c)) cells[indexOf(size, c)] = colour;
}

int Board::tileCount() const {
    return int(std::count_if(cells.begin(), cells.end(), [](int v) { return v != kNoCell; }));
}

// Scans row by row from the bottom, left to right. foldColour passes this order on, so the claimed
// cells of a fold come out in the order of the cells they mirror.
std::vector<Cell> Board::cellsOf(int colour) const {
    std::vector<Cell> out;
    for (int row = 0; row < size.rows; ++row)
        for (int column = 0; column < size.columns; ++column)
            if (cells[indexOf(size, {column, row})] == colour) out.push_back({column, row});
    return out;
}

std::optional<Stage> stageOf(const tagFOLDINGMAPDATA& record, std::string* why) {
    const std::vector<Cell> board = lumareef::cellsOf(record.m_vecMapPos);
    if (board.empty()) {
        if (why != nullptr) *why = "no board cells";
        return std::nullopt;
    }
    // The extremes start inverted so that the first cell replaces both; the empty test above
    // guarantees there is one. Cells from (3, 2) to (7, 5) give a grid of 5 columns and 4 rows
    // with origin (3, 2).
    Cell low{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    Cell high{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (Cell c : board) {
        low = {std::min(low.column, c.column), std::min(low.row, c.row)};
        high = {std::max(high.column, c.column), std::max(high.row, c.row)};
    }
    // In 64 bits: a damaged index can put the cells two billion apart.
    const long long columns = (long long)high.column - low.column + 1;
    const long long rows = (long long)high.row - low.row + 1;
    // Tested before the sizes are narrowed to int and the grid is allocated, so bad data can't ask
    // for a huge array.
    if (columns > kLargestSide || rows > kLargestSide) {
        if (why != nullptr) *why = "a grid of " + std::to_string(columns) + " x " + std::to_string(rows) + " cells";
        return std::nullopt;
    }

    Stage stage;
    stage.origin = low;
    stage.board.size = {int(columns), int(rows)};
    stage.board.cells.assign(size_t(columns * rows), kNoCell);
    // The grid starts as all holes, and only the listed positions become cells, so gaps in the
    // board's shape stay kNoCell.
    for (Cell c : board) stage.board.cells[indexOf(stage.board.size, {c.column - low.column, c.row - low.row})] = kEmpty;
    for (const auto& object : record.m_vecObject) {
        // Null objects take no place in `blocks`, so a block index can be lower than the object's
        // index in the record.
        if (object == nullptr) continue;
        Block block{object->m_nColor, relative(object->m_vecStartPos, low), relative(object->m_vecSolutionPos, low), {}};
        for (eFOLDING_DIRECT direction : object->m_vecDirect) {
            Fold fold{};
            if (foldOf(direction, fold)) block.folds.push_back(fold);
        }
        stage.blocks.push_back(std::move(block));
    }
    // The kEmpty test does two jobs: it skips start cells on holes or off the grid, which read as
    // kNoCell, and it keeps the first block's colour where two overlap. Block::start itself still
    // lists them.
    for (const Block& block : stage.blocks)
        for (Cell c : block.start)
            if (stage.board.colourAt(c) == kEmpty) stage.board.setColour(c, block.colour);
    return stage;
}

float cellSizeOf(BoardSize size) {
    // Keeps a zero size out of the divisions below. A 4 by 6 board gets min(170, 113.3, 140) =
    // 113.3, a 3 by 3 board the cap of 140.
    if (size.columns <= 0 || size.rows <= 0) return kLargestCell;
    return std::min({kBoardSide / float(size.columns), kBoardSide / float(size.rows), kLargestCell});
}

std::optional<Fold> swipeOf(float dx, float dy) {
    // Whole design units, cut toward zero.
    const auto whole = [](float v) { return std::isfinite(v) ? std::trunc(v) : 0.f; };
    const float x = whole(dx);
    // Horizontal wins even when the vertical travel is longer: (60, -200) is a right fold.
    if (std::abs(x) > float(kSwipeThreshold)) return x >= 0.f ? Fold::Right : Fold::Left;
    const float y = whole(dy);
    if (std::abs(y) > float(kSwipeThreshold)) return y < 0.f ? Fold::Down : Fold::Up;
    return std::nullopt;
}

std::vector<Cell> mirrored(Fold fold, const std::vector<Cell>& cells) {
    if (cells.empty()) return {};
    const bool horizontal = fold == Fold::Left || fold == Fold::Right;
    const auto along = [&](Cell c) { return horizontal ? c.column : c.row; };
    int edge = along(cells.front());
    for (Cell c : cells)
        edge = (fold == Fold::Left || fold == Fold::Down) ? std::min(edge, along(c)) : std::max(edge, along(c));
    // The mirror line is the cell border beyond the edge cell.
    const int sum = (fold == Fold::Left || fold == Fold::Down) ? 2 * edge - 1 : 2 * edge + 1;
    std::vector<Cell> out;
    out.reserve(cells.size());
    for (Cell c : cells) out.push_back(horizontal ? Cell{sum - c.column, c.row} : Cell{c.column, sum - c.row});
    return out;
}

FoldResult foldCells(Board& board, Fold fold, const std::vector<Cell>& cells, int colour) {
    std::vector<Cell> target = mirrored(fold, cells);
    // Every target is tested before any is painted, which is what leaves the board untouched on a
    // refusal. Holes and places off the grid read as kNoCell and refuse too. With no cells at all
    // the fold is allowed and claims nothing.
    for (Cell c : target)
        if (board.colourAt(c) != kEmpty) return {};
    for (Cell c : target) board.setColour(c, colour);
    return {true, std::move(target)};
}

FoldResult foldColour(Board& board, Fold fold, int colour) {
    return foldCells(board, fold, board.cellsOf(colour), colour);
}

bool complete(const Board& board) {
    bool any = false;
    // Holes are passed over, but at least one coloured cell must be seen, so a grid of holes only
    // gives false.
    for (int v : board.cells) {
        if (v == kEmpty) return false;
        any = any || v != kNoCell;
    }
    return any;
}

bool tutorialAccepts(int step, Fold fold) {
    return (step == 1 && fold == Fold::Right) || (step == 2 && fold == Fold::Down);
}

std::vector<int> hintCandidates(const Stage& stage, const Board& board) {
    std::vector<int> out;
    for (size_t b = 0; b < stage.blocks.size(); ++b) {
        const Block& block = stage.blocks[b];
        // Solution cells off the board are ignored, since no colour could ever satisfy them. Extra
        // cells the colour holds outside its solution don't make the block a candidate. The
        // indices returned are the ones applyHint takes.
        const bool misplaced = std::any_of(block.solution.begin(), block.solution.end(), [&](Cell c) {
            return board.has(c) && board.colourAt(c) != block.colour;
        });
        if (misplaced) out.push_back(int(b));
    }
    return out;
}

HintResult applyHint(const Stage& stage, Board& board, int blockIndex) {
    HintResult result;
    if (blockIndex < 0 || size_t(blockIndex) >= stage.blocks.size()) return result;
    const Block& block = stage.blocks[size_t(blockIndex)];
    result.colour = block.colour;
    result.lifted = board.cellsOf(block.colour);
    // Lifting comes before placing, so cells the colour holds outside its solution end up empty,
    // and those inside it are painted again below.
    for (Cell c : result.lifted) board.setColour(c, kEmpty);
    for (Cell c : block.solution) {
        if (!board.has(c)) continue;
        const int there = board.colourAt(c);
        // After the lift, the block's own colour can only be met here when the solution lists a
        // cell twice. The search keeps each displaced colour once, however many of its cells are
        // covered.
        if (there != kEmpty && there != block.colour &&
            std::find(result.displaced.begin(), result.displaced.end(), there) == result.displaced.end())
            result.displaced.push_back(there);
        board.setColour(c, block.colour);
        result.starred.push_back(c);
    }
    // Runs after all solution cells are painted, so cellsOf returns only what the displaced colour
    // still holds. Start cells among these stay, the rest are emptied; a start cell now under the
    // hint is not given back. A colour without a block loses everything.
    for (int colour : result.displaced) {
        const int home = blockOf(stage, colour);
        for (Cell c : board.cellsOf(colour)) {
            if (home >= 0 && contains(stage.blocks[size_t(home)].start, c)) continue;
            board.setColour(c, kEmpty);
            result.fellBack.push_back(c);
        }
    }
    return result;
}

// Paints over whatever stands on the solution cells and, unlike applyHint, neither lifts the
// colour's other cells nor sends displaced colours back. An unknown colour changes nothing.
std::vector<Cell> placeHinted(const Stage& stage, Board& board, int colour) {
    std::vector<Cell> placed;
    const int b = blockOf(stage, colour);
    if (b < 0) return placed;
    for (Cell c : stage.blocks[size_t(b)].solution) {
        if (!board.has(c)) continue;
        board.setColour(c, colour);
        placed.push_back(c);
    }
    return placed;
}

// When two blocks share a colour, the first one is found.
int blockOf(const Stage& stage, int colour) {
    for (size_t b = 0; b < stage.blocks.size(); ++b)
        if (stage.blocks[b].colour == colour) return int(b);
    return -1;
}

// Waves 1 and 3 count down to 1 and the others up from 0, unlike waveOrder, where every direction
// starts at 0. With 5 columns, column 0 in wave 1 gives 5 here and k = 4 there.
int flashOrder(int wave, Cell cell, BoardSize size) {
    switch (wave) {
        case 1: return size.columns - cell.column;
        case 2: return cell.row;
        case 3: return size.rows - cell.row;
        default: return cell.column;
    }
}

WaveOrder waveOrder(int wave, Cell cell, BoardSize size) {
    switch (wave) {
        case 1: return {size.columns - 1 - cell.column, size.columns};
        case 2: return {cell.row, size.rows};
        case 3: return {size.rows - 1 - cell.row, size.rows};
        default: return {cell.column, size.columns};
    }
}

Board boardFromText(const std::string& text) {
    std::vector<std::string> rows;
    size_t at = 0;
    while (at <= text.size()) {
        // Without a further '/', find returns npos and min cuts it to the text's end; `at` then
        // passes the size and the loop stops. Empty text gives one empty row, and a trailing '/'
        // adds one.
        const size_t end = std::min(text.find('/', at), text.size());
        rows.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    Board board;
    board.size.rows = int(rows.size());
    for (const std::string& row : rows) board.size.columns = std::max(board.size.columns, int(row.size()));
    // Rows shorter than the longest are filled up with holes on the right.
    board.cells.assign(size_t(board.size.columns) * size_t(board.size.rows), kNoCell);
    for (int r = 0; r < board.size.rows; ++r) {
        const std::string& line = rows[size_t(board.size.rows - 1 - r)];  // top row first
        for (int c = 0; c < int(line.size()); ++c) {
            const char ch = line[size_t(c)];
            // "A./.#" gives colour 1 at (0, 1), empty cells at (1, 1) and (0, 0), and a hole at
            // (1, 0). Any character other than '#' and A to Z reads as an empty cell.
            board.cells[indexOf(board.size, {c, r})] = ch == '#' ? kNoCell : (ch >= 'A' && ch <= 'Z') ? ch - 'A' + 1 : kEmpty;
        }
    }
    return board;
}

// Walks the rows downward to match boardFromText. Colours 1 to 26 survive the round trip; short
// rows come back padded with '#'.
std::string textOf(const Board& board) {
    std::string out;
    for (int r = board.size.rows - 1; r >= 0; --r) {
        for (int c = 0; c < board.size.columns; ++c) {
            const int v = board.colourAt({c, r});
            out += v == kNoCell ? '#' : v == kEmpty ? '.' : char('A' + v - 1);
        }
        if (r > 0) out += '/';
    }
    return out;
}

}  // namespace lumareef::folding
