// Slide rules: the stage's cells, the walk along the line, drags, moves, hints, the tutorial's hand and the
// blocks thrown off at the clear.
#include "puzzles/slide/slide_rules.h"

#include <algorithm>
#include <cmath>

#include "data/records/slide_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::slide {

namespace {

bool horizontal(int direction) { return direction == kRight || direction == kLeft; }
bool vertical(int direction) { return direction == kDown || direction == kUp; }

Cell plus(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }

// The bar fill of a straight piece by its outgoing direction: rotation and midpoint.
Fill barFill(int outgoing) {
    // The rotation lays the bar along the line and the midpoint picks the end it grows from. Going
    // left keeps rotation 0 and grows from x = 1; going up turns the bar by 90 and also takes x =
    // 1.
    Fill fill;
    fill.rotation = vertical(outgoing) ? 90.f : 0.f;
    fill.midpoint = outgoing == kLeft || outgoing == kUp ? PlanePoint{1.f, 0.f} : PlanePoint{0.f, 0.f};
    return fill;
}

// The radial fill of a curve by the pair (outgoing, incoming): a quarter of the circle, one way or the other.
Fill radialFill(int outgoing, int incoming) {
    Fill fill;
    fill.radial = true;
    fill.midpoint = {0.9999f, 0.9999f};
    // (1, 2), (2, 3), (3, 4), (4, 1) turn the other way round.
    fill.reverse = incoming == outgoing % 4 + 1;
    fill.startPercent = fill.reverse ? 25.f : 50.f;
    fill.targetPercent = fill.reverse ? 50.f : 75.f;
    return fill;
}

// Where the line leaves a cell entered going `incoming`; 0 where it stops there or does not fit.
int outgoingOf(const Tile& tile, int incoming) {
    switch (tile.line) {
    // The start piece ignores `incoming`: the line sets out along its own direction, and a
    // direction outside 1 to 4 stops it here.
    case kStart: return tile.direct >= kRight && tile.direct <= kUp ? tile.direct : 0;
    case kStraight:
        // A straight piece fits when it lies on the axis of travel, whichever way it was drawn:
        // direction 1 and direction 3 both pass a line going right or left. An incoming 0 fits
        // neither axis.
        if ((horizontal(incoming) && horizontal(tile.direct)) || (vertical(incoming) && vertical(tile.direct)))
            return incoming;
        return 0;
    case kCurve: return curveOutgoing(tile.direct, incoming);
    default: return 0;
    }
}

}  // namespace

// Cells are {column, row}, and on the turned grid rows run across the screen, so right is a row
// more and up is a column more.
Cell stepOf(int direction) {
    switch (direction) {
    case kRight: return {0, 1};
    case kDown: return {-1, 0};
    case kLeft: return {0, -1};
    case kUp: return {1, 0};
    default: return {0, 0};
    }
}

int oppositeOf(int direction) {
    // Two steps round the ring 1 to 4: 1 gives 2 % 4 + 1 = 3, and 4 gives 5 % 4 + 1 = 2.
    return direction >= kRight && direction <= kUp ? (direction + 1) % 4 + 1 : 0;
}

int curveOutgoing(int orientation, int incoming) {
    // By orientation: the two incoming directions the curve takes and where each leaves.
    struct Turn {
        int in;
        int out;
    };
    // Directions are those of travel, not sides of the cell. Orientation 1 entered going down
    // leaves right, and entered going left it leaves up, so it joins the upper and right sides.
    // Each further orientation is a quarter turn clockwise.
    static constexpr Turn kTurns[4][2] = {
        {{kDown, kRight}, {kLeft, kUp}},
        {{kUp, kRight}, {kLeft, kDown}},
        {{kUp, kLeft}, {kRight, kDown}},
        {{kDown, kLeft}, {kRight, kUp}},
    };
    if (orientation < kRight || orientation > kUp) return 0;
    // The orientation test above keeps this index within the four rows.
    for (const Turn& turn : kTurns[orientation - 1])
        if (turn.in == incoming) return turn.out;
    return 0;
}

float rotationOf(int orientation) {
    return orientation >= kRight && orientation <= kUp ? 90.f * float(orientation - 1) : 0.f;
}

bool Tile::hasBlockPicture() const {
    if (line == kStart || line == kEnd) return true;
    // An unknown line kind counts as no picture even when a block is set, in step with the screen,
    // which draws blocks for the known kinds only. A line without a block also counts as free, so
    // a block may be moved into its cell.
    if (line != kNoLine && line != kStraight && line != kCurve) return false;
    return block == kMovable || block == kLocked;
}

bool HintMemory::lists(Cell cell) const { return std::find(removed.begin(), removed.end(), cell) != removed.end(); }

int Board::tileAt(Cell cell) const {
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].cell == cell) return int(i);
    return -1;
}

int Board::startTile() const {
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].isStartCell()) return int(i);
    return -1;
}

Board boardOf(const tagSLIDESTAGEDATA* stage, const HintMemory* hints) {
    Board board;
    // The default result, NoRecord, is what tells a null stage from a refused one.
    if (stage == nullptr) return board;
    if (stage->m_nWidth > kMaxSide || stage->m_nHeight > kMaxSide) {
        board.result = BuildResult::SizeRefused;
        return board;
    }
    board.result = BuildResult::Built;
    // A negative side becomes 0. The board then counts as built but has no tiles.
    board.size = {std::max(0, stage->m_nWidth), std::max(0, stage->m_nHeight)};
    board.tiles.reserve(size_t(board.size.columns) * size_t(board.size.rows));
    for (int row = 0; row < board.size.rows; ++row) {
        for (int column = 0; column < board.size.columns; ++column) {
            Tile tile;
            tile.cell = tile.checkCell = {column, row};
            // The first record at a position wins and null entries are passed over. A cell without
            // a record keeps the tile's defaults, so the board has no gaps.
            const auto record = std::find_if(stage->m_vecTile.begin(), stage->m_vecTile.end(), [&](const auto& entry) {
                return entry != nullptr && cellOf(entry->m_MapPos) == tile.cell;
            });
            if (record != stage->m_vecTile.end()) {
                const tagSLIDEBASEDATA& from = **record;
                tile.solutionLine = from.m_nSolutionLine;
                tile.solutionDirect = from.m_nSolutionDirect;
                tile.line = from.m_nLine;
                tile.direct = from.m_nDirect;
                tile.solutionBlock = from.m_nSolutionBlock;
                tile.block = from.m_nBlock;
                tile.checkCell = cellOf(from.m_CheckMapPos);
                tile.solutionCell = from.m_bSolutionCell;
                tile.solutionBlockFlag = from.m_bSolutionBlock;
                // Only the travelling fields are cleared. The solution fields stay with the cell,
                // so the walk and the tutorial still know what belongs there.
                if (hints != nullptr && hints->lists(tile.cell)) tile.block = tile.line = tile.direct = 0;
            }
            board.tiles.push_back(tile);
        }
    }
    return board;
}

// No memory at all counts as kept, as there is nothing to drop.
bool keepsHints(const HintMemory* hints, int stage) { return hints == nullptr || hints->stage == stage; }

Placement placementOf(BoardSize size, PlaneSize basePicture, PlaneSize boardSize) {
    // A parent over a child's extent, 0 where either is 0 (no picture, no cells).
    auto ratio = [](float parent, float child) { return parent == 0.f || child == 0.f ? 0.f : parent / child; };
    // One scale serves both axes, so the picture keeps its proportions. A 5 by 5 board of 100 by
    // 100 pictures in 600 by 600 gives 600 / 500 = 1.2 and cells of 120. A ratio of 0 makes the
    // scale 0.
    const float scale = std::min(ratio(boardSize.width, basePicture.width * float(size.columns)),
                                 ratio(boardSize.height, basePicture.height * float(size.rows)));
    return {scale, {basePicture.width * scale, basePicture.height * scale}};
}

PlanePoint cellCentre(Cell cell, BoardSize size, const Placement& placement, PlaneSize boardSize) {
    const float cw = placement.cellSize.width;
    const float ch = placement.cellSize.height;
    // The cells are centred as a group. With cells 100 wide, a board 600 wide and 3 rows, row 0
    // lies at 300 - 50 * 2 = 200, row 1 at 300 and row 2 at 400.
    return {cw * float(cell.row) + boardSize.width / 2.f - cw / 2.f * float(size.rows - 1),
            ch * float(cell.column) + boardSize.height / 2.f - ch / 2.f * float(size.columns - 1)};
}

Walk walkOf(const Board& board, std::optional<Cell> cut) {
    Walk walk;
    // The walk sets out from the cell marked as the start in the solution, with incoming 0. Only a
    // start piece lets the line out of it; a straight, a curve or an end there ends the walk with
    // nothing reached.
    int at = board.startTile();
    int incoming = 0;
    float delay = 0.f;
    std::vector<bool> passed(board.tiles.size(), false);
    while (at >= 0) {
        const Tile& tile = board.tiles[size_t(at)];
        if (incoming != 0 && tile.isStartCell()) return walk;
        // Tested before the cell is recorded, so the picked cell itself stays dark and the line
        // ends in the one before it.
        if (cut && tile.checkCell == *cut) return walk;
        // A misplaced start piece could send the line round for ever.
        if (passed[size_t(at)]) return walk;
        passed[size_t(at)] = true;
        const int outgoing = outgoingOf(tile, incoming);
        // A step off the board gives -1 and ends the loop, but the present cell is still recorded
        // below: a line that runs off the edge lights its last cell.
        const int next = outgoing != 0 ? board.tileAt(plus(tile.cell, stepOf(outgoing))) : -1;
        switch (tile.line) {
        case kStart:
            if (outgoing == 0) return walk;
            walk.reached.push_back(at);
            delay = kStartLightDelay;
            break;
        case kEnd:
            // The end piece must open towards the line: a line arriving going right (1) needs
            // direction 3. Otherwise the end is not reached and stays out of `reached`.
            if (incoming < kRight || incoming > kUp || tile.direct != oppositeOf(incoming)) return walk;
            walk.reached.push_back(at);
            walk.reachesEnd = true;
            walk.endTile = at;
            walk.endDelay = delay;
            return walk;
        case kStraight:
        case kCurve: {
            if (outgoing == 0) return walk;
            walk.reached.push_back(at);
            Fill fill = tile.line == kStraight ? barFill(outgoing) : radialFill(outgoing, incoming);
            fill.tile = at;
            // Each fill starts when the one before it ends. With two line cells the fills start at
            // 0.2 and 0.33, and the end bulb lights at 0.46.
            fill.delay = delay;
            walk.fills.push_back(fill);
            delay += kFillSeconds;
            // The test is on what the cell wants, not on the block now in it; the list holds tile
            // indices.
            if (!tile.isStartCell() && tile.solutionBlock == kMovable) walk.litBlocks.push_back(at);
            break;
        }
        default: return walk;
        }
        at = next;
        incoming = outgoing;
    }
    return walk;
}

bool canPick(const Board& board, int tile, bool tutorialStage, Cell tutorialCell) {
    // Takes the -1 of a touch that hit no tile, as well as an index past the board's end.
    if (tile < 0 || size_t(tile) >= board.tiles.size()) return false;
    const Tile& t = board.tiles[size_t(tile)];
    if (t.solutionBlock == kLocked || t.isStartCell() || t.isEndCell()) return false;
    return !tutorialStage || t.cell == tutorialCell;
}

float dragThreshold(std::optional<float> blockWidth, float scale) {
    // A picture 100 wide at scale 1 gives 16.5. As decideDrag draws the pictures at twice the
    // finger's way, the block has then gone about a third of its width.
    return blockWidth ? *blockWidth * scale * 0.33f * 0.5f : 25.f;
}

DragDecision decideDrag(const Board& board, int picked, DragState& drag, PlanePoint now, float threshold) {
    // The decision starts as a snap back, so each early return below sends the pictures home.
    DragDecision decision;
    if (picked < 0 || size_t(picked) >= board.tiles.size()) return decision;
    const PlanePoint s = drag.start;
    const float dx = std::fabs(s.x - now.x);
    const float dy = std::fabs(s.y - now.y);
    Cell step;
    bool passed = false;
    bool across = false;  // the drag runs along the screen's x axis
    // The lock is taken on the vertical drift for both axes.
    const bool locks = dy > threshold / 2.f;
    if (drag.lock == 0) {
        // An exact diagonal counts as vertical.
        if (dx > dy) {
            across = true;
            passed = dx > threshold;
            step = now.x < s.x ? Cell{0, -1} : Cell{0, 1};
            if (locks) drag.lock = now.x < s.x ? kLeft : kRight;
        } else {
            if (now.x == s.x && now.y == s.y) return decision;
            passed = dy > threshold;
            step = now.y < s.y ? Cell{-1, 0} : Cell{1, 0};
            // These are the lock's own numbers, 4 for down and 2 for up, not kDown and kUp, which
            // have the values the other way round.
            if (locks) drag.lock = now.y < s.y ? 4 : 2;
        }
    } else if (drag.lock == 1 || drag.lock == 3) {
        across = true;
        passed = dx > threshold;
        // A locked drag goes one way only: back on or past its starting point the pictures snap
        // home, while the lock stays for the rest of the drag.
        if (drag.lock == 3 && now.x < s.x) step = {0, -1};
        else if (drag.lock == 1 && now.x > s.x) step = {0, 1};
        else return decision;
    } else {
        passed = dy > threshold;
        if (drag.lock == 4 && now.y < s.y) step = {-1, 0};
        else if (drag.lock == 2 && now.y > s.y) step = {1, 0};
        else return decision;
    }
    // Off the board, or with a block picture in the way, the pictures do not follow the finger at
    // all.
    const int neighbour = board.tileAt(plus(board.tiles[size_t(picked)].cell, step));
    if (neighbour < 0 || board.tiles[size_t(neighbour)].hasBlockPicture()) return decision;
    decision.snapBack = false;
    decision.neighbour = neighbour;
    decision.move = passed;
    // Only the drag's own axis counts, so the block keeps to its row or column. A finger 10 to the
    // right draws it 20 to the right.
    decision.offset = across ? PlanePoint{2.f * (now.x - s.x), 0.f} : PlanePoint{0.f, 2.f * (now.y - s.y)};
    return decision;
}

// The cell's own fields stay where they are, so a tile's index and position hold through all
// moves. Doing the same exchange again restores the board, which is how undo works. The indices
// are not checked here.
void exchange(Board& board, int a, int b) {
    Tile& x = board.tiles[size_t(a)];
    Tile& y = board.tiles[size_t(b)];
    std::swap(x.line, y.line);
    std::swap(x.direct, y.direct);
    std::swap(x.block, y.block);
    std::swap(x.solutionBlockFlag, y.solutionBlockFlag);
}

void MoveList::move(Board& board, int from, int to) {
    // Positions are stored rather than indices; undo looks the tiles up again. Both indices must
    // be valid, which fnChangeTile checks beforehand.
    moves_.push_back({board.tiles[size_t(from)].cell, board.tiles[size_t(to)].cell});
    exchange(board, from, to);
}

std::optional<std::pair<int, int>> MoveList::undo(Board& board) {
    while (!moves_.empty()) {
        const Move last = moves_.back();
        moves_.pop_back();
        const int to = board.tileAt(last.to);
        const int from = board.tileAt(last.from);
        // A move whose cells are not on this board is dropped and the one before it is tried.
        if (to < 0 || from < 0) continue;
        exchange(board, to, from);
        return std::pair{to, from};
    }
    return std::nullopt;
}

std::vector<int> removableTiles(const Board& board) {
    std::vector<int> removable;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        const Tile& t = board.tiles[i];
        // Blocks of the solution are passed over, as the line could not be completed without them.
        if (t.line != kStart && t.line != kEnd && t.hasBlockPicture() && !t.solutionBlockFlag && t.block == kMovable)
            removable.push_back(int(i));
    }
    return removable;
}

void removeBlock(Board& board, int tile, HintMemory& hints, int stage) {
    Tile& t = board.tiles[size_t(tile)];
    // 0 stands for no block, no line and no direction alike. The solution mark needs no clearing,
    // as removableTiles offers only blocks without it.
    t.block = t.line = t.direct = 0;
    hints.stage = stage;
    // Positions are added to those already held, so the memory must belong to the same stage.
    // boardOf compares them with the stage's starting layout, so the caller must have taken all
    // moves back first.
    hints.removed.push_back(t.cell);
}

TutorialMarks tutorialMarksOf(const Board& board) {
    TutorialMarks marks;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        const Tile& t = board.tiles[i];
        // Equal marks mean the cell is as the solution wants it, or has no part in it. What is
        // left is a solution cell without its block, or a solution block standing elsewhere.
        if (t.solutionCell == t.solutionBlockFlag) continue;
        if (t.solutionBlock == kMovable) {
            marks.target = int(i);
        } else {
            marks.source = int(i);
            marks.tutorialCell = t.cell;
        }
    }
    return marks;
}

std::vector<FlyingBlock> flyingBlocksOf(const Board& board, const std::vector<int>& lit) {
    std::vector<FlyingBlock> flying;
    int side = 1;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        const Tile& t = board.tiles[i];
        if (t.isStartCell() || t.isEndCell() || t.block == kNoBlock) continue;
        if (std::find(lit.begin(), lit.end(), int(i)) != lit.end()) continue;
        flying.push_back({int(i), side});
        // The side changes only when a block is added, so skipped cells do not upset the turns:
        // blocks in tiles 2, 5 and 9 fly right, left, right.
        side = -side;
    }
    return flying;
}

}  // namespace lumareef::slide
