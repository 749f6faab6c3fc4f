// Unblock rules: the framed board, the drag steps, the exit test, undo, hints, the tutorial and the clear's run.
#include "puzzles/unblock/unblock_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/records/slide_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::unblock {

namespace {

// Works out a sliding block puzzle on a grid of tiles, without drawing anything. boardOf fills the
// grid from a stage record, and a block exists there as the same block number on each tile it
// covers. A Hold follows one touch: begin finds the block, step slides its pieces and shifts it by
// a cell when it has gone far enough, and end settles them and gives an undo record. Shifts and
// undo swap the block's data between tiles, while the tiles keep their cell, their place and their
// order in the vector, on which the scans rely. Hints and the tutorial read or clear those same
// tiles.
Cell plus(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }

bool onRing(Cell cell, BoardSize size) {
    return cell.column == 0 || cell.row == 0 || cell.column == size.columns - 1 || cell.row == size.rows - 1;
}

// Swaps what travels with a block between two cells.
void exchange(Tile& a, Tile& b) {
    // cell, pos and exit stay behind, as they belong to the place. piecePos does travel, so a
    // shift in the middle of a drag doesn't make the piece jump.
    std::swap(a.axis, b.axis);
    std::swap(a.kind, b.kind);
    std::swap(a.piece, b.piece);
    std::swap(a.blockNumber, b.blockNumber);
    std::swap(a.colour, b.colour);
    std::swap(a.look, b.look);
    std::swap(a.goalCircle, b.goalCircle);
    std::swap(a.piecePos, b.piecePos);
}

// Block number 0 marks a tile without a block. The colour and look keep their old values, so they
// mean nothing on such a tile.
void clearBlock(Tile& tile) {
    tile.axis = tile.kind = tile.piece = tile.blockNumber = 0;
    tile.goalCircle = false;
    tile.piecePos = tile.pos;
}

// A whole side from the record's float, 0 for none.
int sideOf(float value) { return std::isfinite(value) && value > 0.f ? int(value) : 0; }

// A cell off the board is ignored, and a later block overwrites an earlier one on the same cell.
// The colour is simply the axis value, so blocks lying the same way share it.
void placePiece(Board& board, Cell cell, int piece, PieceLook look, int number, int axis, int kind) {
    const int at = board.tileAt(cell);
    if (at < 0) return;
    Tile& tile = board.tiles[size_t(at)];
    tile.axis = axis;
    tile.kind = kind;
    tile.piece = piece;
    tile.blockNumber = number;
    tile.colour = axis;
    tile.look = look;
    tile.piecePos = tile.pos;
}

void placeBlock(Board& board, const tagUNBLOCKONEBLOCKINFO& block, int number) {
    const std::vector<Cell> cells = cellsOf(block.m_vecMapPos);
    // A block without cells or with an unknown axis leaves no tiles, though its number stays used.
    if (cells.empty() || (block.m_nAxis != kHorizontal && block.m_nAxis != kVertical)) return;
    const int kind = block.m_nKind == kGoal ? kGoal : kOrdinary;
    const bool across = block.m_nAxis == kHorizontal;
    // The two end cells: on the first cell's row (or column), at the block's extremes.
    int low = across ? cells[0].column : cells[0].row;
    int high = low;
    for (Cell c : cells) {
        // Cells in columns 2, 3 and 4 of row 1 give low 2 and high 4, so the ends are {2, 1} and
        // {4, 1} and the middle is {3, 1}.
        low = std::min(low, across ? c.column : c.row);
        high = std::max(high, across ? c.column : c.row);
    }
    const Cell highEnd = across ? Cell{high, cells[0].row} : Cell{cells[0].column, high};
    const Cell lowEnd = across ? Cell{low, cells[0].row} : Cell{cells[0].column, low};
    const PieceLook middle{across ? 0.f : 270.f, false, false};
    for (Cell c : cells)
        if (c != highEnd && c != lowEnd) placePiece(board, c, kMiddlePiece, middle, number, block.m_nAxis, kind);
    // The low end is placed last, so a block of one cell, where both ends coincide, gets the low
    // end's look.
    placePiece(board, highEnd, kEndPiece, {across ? 0.f : 270.f, false, false}, number, block.m_nAxis, kind);
    placePiece(board, lowEnd, kEndPiece, {across ? 0.f : 90.f, across, !across}, number, block.m_nAxis, kind);
    if (kind != kGoal) return;
    const int exitSide = across ? board.goal.column : board.goal.row;
    const int lastSide = (across ? board.size.columns : board.size.rows) - 1;
    // The circle goes on the end that faces the exit: on a board 6 wide, an exit in column 5 takes
    // the high end and one in column 0 the low end. An exit at neither side gets no circle.
    const Cell* facing = exitSide == lastSide ? &highEnd : exitSide == 0 ? &lowEnd : nullptr;
    if (facing == nullptr) return;
    if (const int at = board.tileAt(*facing); at >= 0) board.tiles[size_t(at)].goalCircle = true;
}

}  // namespace

// Picks the picture and turn for a cell of the frame. The corners are tested before the sides,
// since a corner also matches a side's test: on a 6 by 6 board {5, 5} is a curve at 90, while {5,
// 3} is a straight at 0. What is left at the end is the top row.
FrameLook frameOf(Cell cell, BoardSize size) {
    const int right = size.columns - 1;
    const int top = size.rows - 1;
    const int x = cell.column;
    const int y = cell.row;
    using P = FrameLook::Picture;
    if (x > 0 && x < right && y > 0 && y < top) return {P::Floor, 0.f};
    if (x == 0 && y == top) return {P::Curve, 0.f};
    if (x == right && y == top) return {P::Curve, 90.f};
    if (x == right && y == 0) return {P::Curve, 180.f};
    if (x == 0 && y == 0) return {P::Curve, 270.f};
    if (x == right) return {P::Straight, 0.f};
    if (y == 0) return {P::Straight, 90.f};
    if (x == 0) return {P::Straight, 180.f};
    return {P::Straight, 270.f};
}

// Returns -1 for a cell off the board, which callers use as their bounds test.
int Board::tileAt(Cell cell) const {
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].cell == cell) return int(i);
    return -1;
}

// Tests against the tiles' fixed places, not the dragged pieces. Edges count as inside on both
// sides, so a point on a shared edge goes to the tile that comes first in the vector.
int Board::tileAtPoint(PlanePoint point) const {
    const float hw = geometry.cell.width / 2.f;
    const float hh = geometry.cell.height / 2.f;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const PlanePoint c = tiles[i].pos;
        if (point.x >= c.x - hw && point.x <= c.x + hw && point.y >= c.y - hh && point.y <= c.y + hh) return int(i);
    }
    return -1;
}

std::vector<int> Board::tilesOf(int block) const {
    std::vector<int> found;
    // 0 is the number of the empty tiles, so without this test they would come back as one block.
    if (block == 0) return found;
    // The result follows tile order, so its first entry is the block's lowest column or row; Hold
    // depends on that.
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].blockNumber == block) found.push_back(int(i));
    return found;
}

// Gives the largest scale at which the whole board fits: if the width allows 0.9 and the height
// 0.8, the result is 0.8. A side of zero or less is left out of the choice, and with neither side
// the scale is 1.
float boardScale(BoardSize size, PlaneSize board) {
    // Wide enough for any side a record may claim (a refused one included).
    const int64_t across = int64_t(size.columns) * kCellUnits;
    const int64_t up = int64_t(size.rows) * kCellUnits;
    if (across <= 0 && up <= 0) return 1.f;
    if (across <= 0) return board.height / float(up);
    if (up <= 0) return board.width / float(across);
    return std::min(board.width / float(across), board.height / float(up));
}

// Builds the board in three passes: empty tiles, then the blocks, then the clearing of blocks
// already hinted. A null stage or a refused size returns before any tile exists.
Board boardOf(const tagUNBLOCKSTAGEINFO* stage, const std::vector<int>& hintBlocks, const Geometry& geometry) {
    Board board;
    board.geometry = geometry;
    if (stage == nullptr) return board;
    const float w = stage->m_Size.width;
    const float h = stage->m_Size.height;
    // Tested while still floats, because converting NaN or a huge value to int is undefined.
    if (!std::isfinite(w) || !std::isfinite(h) || w > float(kMaxSide) || h > float(kMaxSide)) {
        board.result = BuildResult::SizeRefused;
        return board;
    }
    board.result = BuildResult::Built;
    // Fractions are cut, so 6.5 becomes 6, and a negative side becomes 0, which still counts as
    // built but has no tiles.
    board.size = {sideOf(w), sideOf(h)};
    board.goal = cellOf(stage->m_GoalPos);
    board.tiles.reserve(size_t(board.size.columns) * size_t(board.size.rows));
    const float cw = geometry.cell.width;
    const float ch = geometry.cell.height;
    // Tiles are stored row by row from row 0, columns rising. Hold::step and undo choose their
    // order of swaps by this layout.
    for (int y = 0; y < board.size.rows; ++y) {
        for (int x = 0; x < board.size.columns; ++x) {
            Tile tile;
            tile.cell = {x, y};
            tile.pos = {float(x) * cw + ch / 2.f, float(y) * ch + cw / 2.f};
            tile.piecePos = tile.pos;
            tile.exit = onRing(tile.cell, board.size) && tile.cell == board.goal;
            board.tiles.push_back(tile);
        }
    }
    int number = 0;
    for (const auto& block : stage->m_vecBlock) {
        // Counted before the null test, so a block's number is its place in the record's list,
        // starting at 1, whatever entries are missing.
        ++number;
        if (block != nullptr) placeBlock(board, *block, number);
    }
    // Hinted blocks are cleared after all are placed, which leaves the other blocks' numbers as
    // they were.
    for (Tile& tile : board.tiles)
        if (tile.blockNumber != 0 && std::find(hintBlocks.begin(), hintBlocks.end(), tile.blockNumber) != hintBlocks.end())
            clearBlock(tile);
    return board;
}

// Tells whether the goal block has a clear way to the exit. A block of another kind, or number 0,
// gives false.
bool exitIsFree(const Board& board, int block) {
    const auto g = std::find_if(board.tiles.begin(), board.tiles.end(),
                                [&](const Tile& t) { return block != 0 && t.blockNumber == block && t.kind == kGoal; });
    if (g == board.tiles.end()) return false;
    // The block's own cells count as free, since the way is measured from its lowest tile and may
    // run over the rest of it. A cell off the board does not.
    const auto isFree = [&](Cell cell) {
        const int at = board.tileAt(cell);
        return at >= 0 && (board.tiles[size_t(at)].empty() || board.tiles[size_t(at)].blockNumber == block);
    };
    const Cell exit = board.goal;
    const bool across = g->axis == kHorizontal;
    if (!across && g->axis != kVertical) return false;
    const int at = across ? g->cell.column : g->cell.row;
    const int target = across ? exit.column : exit.row;
    const auto cellOn = [&](int i) { return across ? Cell{i, exit.row} : Cell{exit.column, i}; };
    // With the exit on the high side, a block on columns 1 and 2 and an exit in column 5 need
    // columns 2 to 5 free; 2 is the block's own, so 3, 4 and 5 must be empty. An exit at 0 is
    // checked from 0 up to the block.
    if (target != 0) {
        if (at >= target) return true;
        for (int i = at + 1; i <= target; ++i)
            if (!isFree(cellOn(i))) return false;
        return true;
    }
    if (at <= 0) return true;
    for (int i = 0; i < at; ++i)
        if (!isFree(cellOn(i))) return false;
    return true;
}

// Takes hold of the block under the point. A miss or an empty tile leaves block 0, for which step
// does nothing.
void Hold::begin(const Board& board, PlanePoint at) {
    block_ = 0;
    moved_ = false;
    const int tile = board.tileAtPoint(at);
    if (tile < 0) return;
    block_ = board.tiles[size_t(tile)].blockNumber;
    const std::vector<int> cells = board.tilesOf(block_);
    // The block's lowest cell, which end compares with the same cell after the drag to see whether
    // the block has moved.
    if (!cells.empty()) startCell = board.tiles[size_t(cells.front())].cell;
}

// Slides the held block along its own axis by the given displacement, ignoring the other
// direction. The pieces' positions follow the finger, while the grid changes only once the block
// is half a cell width from its tiles. The result tells the caller whether it stopped, snapped
// back, shifted or cleared the board.
Step Hold::step(Board& board, PlanePoint displacement) {
    const std::vector<int> cells = board.tilesOf(block_);
    if (cells.empty()) return Step::Stopped;
    const int axis = board.tiles[size_t(cells.front())].axis;
    if (axis != kHorizontal && axis != kVertical) return Step::Stopped;
    const bool across = axis == kHorizontal;
    const float along = across ? displacement.x : displacement.y;
    if (along == 0.f) return Step::Stopped;
    const float half = (across ? board.geometry.cell.width : board.geometry.cell.height) / 2.f;
    // Probe: the leading edge of every piece, moved on, must land on a cell free of other blocks.
    for (int c : cells) {
        const PlanePoint p = board.tiles[size_t(c)].piecePos;
        // With cells 80 wide, a piece at 120 moved by -5 is probed at 120 - 40 - 5 = 75.
        const float reach = (along < 0.f ? -half : half) + along;
        const PlanePoint probe = across ? PlanePoint{p.x + reach, p.y} : PlanePoint{p.x, p.y + reach};
        const int t = board.tileAtPoint(probe);
        // At the board's edge the pieces stay where the drag has brought them; a hit on another
        // block sends them back to their tiles. No piece is moved until all probes have passed, so
        // the block never comes apart.
        if (t < 0) return Step::Stopped;
        const int other = board.tiles[size_t(t)].blockNumber;
        if (other != 0 && other != block_) {
            snapBack(board);
            return Step::SnappedBack;
        }
    }
    for (int c : cells) {
        PlanePoint& p = board.tiles[size_t(c)].piecePos;
        (across ? p.x : p.y) += along;
    }
    // One piece is enough to measure, as all of them move by the same amount. After a shift the
    // offset changes sign: with cells 80 wide, 45 to the right becomes 35 to the left of the new
    // tile, so the next shift needs further travel.
    const Tile& first = board.tiles[size_t(cells.front())];
    const float travelled = across ? std::fabs(first.piecePos.x - first.pos.x) : std::fabs(first.piecePos.y - first.pos.y);
    if (travelled < board.geometry.cell.width / 2.f) return Step::Stopped;
    // Asked before the shift, so a goal block with a free way clears at half a cell and needn't be
    // dragged to the exit.
    if (exitIsFree(board, block_)) return Step::Cleared;
    // Shift the block's cells one on, the leading cell first.
    const Cell step = across ? Cell{along < 0.f ? -1 : 1, 0} : Cell{0, along < 0.f ? -1 : 1};
    // All targets are checked before the first swap, so a blocked shift leaves the grid as it was.
    std::vector<std::pair<int, int>> pairs;
    for (int c : cells) {
        const int n = board.tileAt(plus(board.tiles[size_t(c)].cell, step));
        if (n < 0) return Step::Stopped;
        const int other = board.tiles[size_t(n)].blockNumber;
        if (other != 0 && other != block_) return Step::Stopped;
        pairs.emplace_back(c, n);
    }
    // The list rises, which suits a move towards 0. Going up it is reversed: a block on columns 2
    // and 3 must swap 3 with 4 and then 2 with 3, as the other order would leave a hole at 3.
    if (along > 0.f) std::reverse(pairs.begin(), pairs.end());
    for (auto [c, n] : pairs) exchange(board.tiles[size_t(c)], board.tiles[size_t(n)]);
    moved_ = true;
    return Step::Shifted;
}

// Ends the drag: every tile's piece is set back on its tile, with a time for the slide there, and
// a change of cell is returned as an undo record.
Hold::End Hold::end(Board& board) {
    End result;
    result.moved = moved_;
    const std::vector<int> cells = board.tilesOf(block_);
    // A block that reaches the first or last cell along its axis settles at once, with 0 seconds;
    // so does every tile outside the held block.
    bool atRing = cells.empty();
    for (int c : cells) {
        const Tile& t = board.tiles[size_t(c)];
        const bool across = t.axis == kHorizontal;
        const int at = across ? t.cell.column : t.cell.row;
        const int last = (across ? board.size.columns : board.size.rows) - 1;
        atRing = atRing || at == 0 || at == last;
    }
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        Tile& t = board.tiles[i];
        float seconds = 0.f;
        if (!atRing && t.blockNumber == block_ && board.geometry.pieceWidth > 0.f) {
            const float away = t.axis == kHorizontal ? std::fabs(t.piecePos.x - t.pos.x) : std::fabs(t.piecePos.y - t.pos.y);
            // A full piece width takes 0.1 s, so 20 units with a piece width of 80 take 0.025 s.
            seconds = away * 0.1f / board.geometry.pieceWidth;
        }
        // Reset only after the distance has been read from it.
        t.piecePos = t.pos;
        result.settles.push_back({int(i), seconds});
    }
    // A block dragged away and back in one touch has moved set but gets no record, as its first
    // cell is the same again.
    if (!cells.empty() && board.tiles[size_t(cells.front())].cell != startCell)
        result.record = UndoRecord{startCell, board.tiles[size_t(cells.front())].cell, block_};
    block_ = 0;
    moved_ = false;
    startCell = {};
    return result;
}

// Resets the drawn positions alone; cells already shifted during this drag stay shifted.
void snapBack(Board& board) {
    for (Tile& t : board.tiles) t.piecePos = t.pos;
}

// Takes back the latest record. The record is used up, and true returned, even when no piece could
// be moved.
bool undo(Board& board, std::vector<UndoRecord>& records) {
    if (records.empty()) return false;
    const UndoRecord last = records.back();
    records.pop_back();
    // The whole way back in one jump: from {1, 2} to {4, 2} gives {-3, 0}.
    const Cell back{last.from.column - last.to.column, last.from.row - last.to.row};
    // The cell nearest the way back goes first.
    const bool fromLast = back.column > 0 || back.row > 0;
    const int count = int(board.tiles.size());
    for (int k = 0; k < count; ++k) {
        const int i = fromLast ? count - 1 - k : k;
        Tile& c = board.tiles[size_t(i)];
        if (c.blockNumber != last.block) continue;
        const int t = board.tileAt(plus(c.cell, back));
        // A target off the board or taken leaves that piece where it is.
        if (t < 0 || !board.tiles[size_t(t)].empty()) continue;
        exchange(c, board.tiles[size_t(t)]);
        // The swap carried the old drawn positions along, so both tiles are set to their own
        // places.
        board.tiles[size_t(t)].piecePos = board.tiles[size_t(t)].pos;
        c.piecePos = c.pos;
    }
    return true;
}

// Lists each ordinary block once, in the order its first tile is met, so a goal block is never
// offered.
std::vector<int> hintCandidates(const Board& board) {
    std::vector<int> blocks;
    for (const Tile& t : board.tiles)
        if (t.kind == kOrdinary && t.blockNumber > 0 && std::find(blocks.begin(), blocks.end(), t.blockNumber) == blocks.end())
            blocks.push_back(t.blockNumber);
    return blocks;
}

void removeBlock(Board& board, int block, std::vector<UndoRecord>& records) {
    for (Tile& t : board.tiles)
        if (t.blockNumber == block) clearBlock(t);
    // Records of the removed block go with it, so a later undo isn't spent on a block that is
    // gone; the others keep their order.
    records.erase(std::remove_if(records.begin(), records.end(), [&](const UndoRecord& r) { return r.block == block; }),
                  records.end());
}

// Gives the hand's start and end for tutorial steps 1 and 2, and nothing for other steps. Step 1
// follows the goal block, step 2 the ordinary block numbered 2.
std::optional<HandPath> tutorialHand(const Board& board, int step) {
    if (step != 1 && step != 2) return std::nullopt;
    std::vector<const Tile*> ends;
    for (const Tile& t : board.tiles) {
        const bool shown = step == 1 ? t.kind == kGoal : t.kind == kOrdinary && t.blockNumber == step;
        if (shown && t.piece == kEndPiece) ends.push_back(&t);
    }
    const int target = board.tileAt(step == 1 ? Cell{3, 2} : Cell{2, 0});
    // Two end pieces are needed to find the block's middle, so a block of one cell gives no path.
    if (ends.size() < 2 || target < 0) return std::nullopt;
    const PlanePoint a = ends[0]->pos;
    const PlanePoint b = ends[1]->pos;
    const PlanePoint t = board.tiles[size_t(target)].pos;
    const float c = board.geometry.cell.width / 2.f;
    // Starts midway between the ends, so ends at 40 and 200 start it at 120. It stops on the
    // target tile's edge, half a cell width above its centre for an upright block and to its left
    // for a flat one.
    if (ends[0]->axis == kVertical) return HandPath{{a.x, a.y + (b.y - a.y) * 0.5f}, {t.x, t.y + c}};
    return HandPath{{a.x + (b.x - a.x) * 0.5f, a.y}, {t.x - c, t.y}};
}

// Goes to step 1 once the block with the step's number covers both {2, 0} and {2, 1}; with one or
// neither covered the step stays.
int tutorialStepAfter(const Board& board, int step) {
    int covered = 0;
    for (const Tile& t : board.tiles)
        if (t.blockNumber == step && step != 0 && t.cell.column == 2 && (t.cell.row == 0 || t.cell.row == 1)) ++covered;
    return covered == 2 ? 1 : step;
}

// The way the goal block runs off, along its axis: an exit in column 5 gives 720 to the right, one
// in column 0 gives -720. Without a goal block there is no movement.
PlanePoint exitRun(const Board& board) {
    const auto g = std::find_if(board.tiles.begin(), board.tiles.end(), [](const Tile& t) { return t.kind == kGoal; });
    if (g == board.tiles.end()) return {};
    if (g->axis == kVertical) return {0.f, board.goal.row != 0 ? 720.f : -720.f};
    return {board.goal.column != 0 ? 720.f : -720.f, 0.f};
}

float exitLoopSeconds(const Board& board) {
    if (board.tiles.empty()) return 0.3f;
    int largest = 0;
    // Uses the highest block number, not the count, so gaps left by removed blocks still take
    // time: a highest number of 5 gives 0.2 * 5 + 1.2 = 2.2 s.
    for (const Tile& t : board.tiles) largest = std::max(largest, t.blockNumber);
    return 0.2f * float(largest) + 1.2f;
}

}  // namespace lumareef::unblock
