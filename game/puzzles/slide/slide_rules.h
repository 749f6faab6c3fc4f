// Slide rules: the cells of a stage with the fields that travel with a block, the turned-grid placement, the
// path walk from the start bulb (reached cells, lit fills and their timing), the drag decision, moves with their
// undo list, the hint's removable blocks, the tutorial's hand and the blocks thrown off at the clear.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "puzzles/board_cells.h"

struct tagSLIDESTAGEDATA;

namespace lumareef::slide {

// Directions of lines and travel: 1 right (0, +1), 2 down (-1, 0), 3 left (0, -1), 4 up (+1, 0) in grid terms
// (grid y grows to the right on screen, grid x upwards). 0 is none.
inline constexpr int kRight = 1;
inline constexpr int kDown = 2;
inline constexpr int kLeft = 3;
inline constexpr int kUp = 4;

// Line kinds.
inline constexpr int kNoLine = 0;
inline constexpr int kStart = 1;
inline constexpr int kStraight = 2;
inline constexpr int kCurve = 3;
inline constexpr int kEnd = 4;

// Block kinds.
inline constexpr int kNoBlock = 0;
inline constexpr int kMovable = 1;
inline constexpr int kLocked = 2;

// A board side above this is a garbled record: the board is refused.
inline constexpr int kMaxSide = 50;

// The grid step of a direction; (0, 0) for any other value.
Cell stepOf(int direction);
// The direction a line drawn for `direction` opens towards from the other side: 1 <-> 3, 2 <-> 4; 0 otherwise.
int oppositeOf(int direction);
// A curve of orientation `orientation` entered going `incoming`: where it leaves; 0 when it does not fit.
int curveOutgoing(int orientation, int incoming);
// The clockwise sprite rotation of a line of that orientation: 0, 90, 180, 270; 0 for any other value.
float rotationOf(int orientation);

// One cell: the fields that belong to the cell, and those that travel with the block standing in it.
struct Tile {
    Cell cell;       // grid position (column, row)
    Cell checkCell;  // the stage's second position: the walk knows the picked cell by it
    int solutionLine = kNoLine;
    int solutionDirect = 0;
    int solutionBlock = kNoBlock;  // 2: never picked; 1: shows the lit block when the line reaches it
    bool solutionCell = false;     // the cell lies on the solution line
    // Travelling with the block.
    int line = kNoLine;
    int direct = 0;
    int block = kNoBlock;
    bool solutionBlockFlag = false;  // the block belongs to the solution: a hint never removes it

    bool isStartCell() const { return solutionLine == kStart; }
    bool isEndCell() const { return solutionLine == kEnd; }
    // Whether a block picture stands in the cell: the start and end pieces, a locked or movable block.
    bool hasBlockPicture() const;
};

// The grid positions a hint removed, kept for one stage number.
struct HintMemory {
    int stage = 0;
    std::vector<Cell> removed;
    bool lists(Cell cell) const;
};

enum class BuildResult { Built, NoRecord, SizeRefused };

struct Board {
    BoardSize size;            // columns (SizeW) by rows (SizeH)
    std::vector<Tile> tiles;   // row by row from row 0, column 0 first
    BuildResult result = BuildResult::NoRecord;

    // The first tile at that grid position; -1 when none.
    int tileAt(Cell cell) const;
    // The start cell (solution line 1); -1 when none.
    int startTile() const;
};

// The stage's cells; a side above kMaxSide is refused with an empty board. The cells a hint removed for this
// stage come without their block and line.
Board boardOf(const tagSLIDESTAGEDATA* stage, const HintMemory* hints);

// Whether a build of `stage` keeps the hint memory (the same stage number) or starts afresh.
bool keepsHints(const HintMemory* hints, int stage);

// --- placement on the turned grid ---

struct Placement {
    float scale = 1.f;
    PlaneSize cellSize;
};

// The cells' scale and size in a board of `boardSize` for a base picture of `basePicture`.
Placement placementOf(BoardSize size, PlaneSize basePicture, PlaneSize boardSize);
// The centre of a cell in board coordinates: rows run across, columns upwards.
PlanePoint cellCentre(Cell cell, BoardSize size, const Placement& placement, PlaneSize boardSize);

// --- the path walk ---

// One line cell lit by the light walk: its fill runs from `startPercent` to `targetPercent` at `delay`.
struct Fill {
    int tile = -1;
    float delay = 0.f;
    bool radial = false;        // a curve; else a bar
    bool reverse = false;       // radial fills only
    float rotation = 0.f;       // bar fills: the rotation set before the fill
    PlanePoint midpoint;        // bar: (0, 0) or (1, 0); radial: (0.9999, 0.9999)
    float startPercent = 0.f;
    float targetPercent = 100.f;
};

inline constexpr float kStartLightDelay = 0.2f;
inline constexpr float kFillSeconds = 0.13f;

struct Walk {
    bool reachesEnd = false;
    std::vector<int> reached;     // tiles showing the reached line, from the start
    std::vector<int> litBlocks;   // movable blocks on the line in cells whose solution block is 1
    std::vector<Fill> fills;      // the line cells in walk order, with the light walk's timing
    int endTile = -1;             // the end bulb's cell when reached
    float endDelay = 0.f;         // when the light walk lights the end bulb: 0.2 + 0.13 per line cell
};

// The walk from the start bulb. `cut`: the picked cell's second position while its drag has not moved, where
// the line stops short. A line that comes back to a cell it passed ends the walk.
Walk walkOf(const Board& board, std::optional<Cell> cut = std::nullopt);

// --- touches and moves ---

// Whether a touch on the tile may pick it: not locked, not the start or end, on the tutorial stage only its cell.
bool canPick(const Board& board, int tile, bool tutorialStage, Cell tutorialCell);

// The drag's threshold: a third of half the block picture's scaled width; 25 without a picture.
float dragThreshold(std::optional<float> blockWidth, float scale);

struct DragState {
    PlanePoint start;   // where the drag began, board coordinates
    int lock = 0;       // 0 free, else the screen direction taken: 1 right, 2 up, 3 left, 4 down
};

struct DragDecision {
    bool snapBack = true;  // the pictures go home and nothing else happens
    bool move = false;     // the block moves into the neighbour
    int neighbour = -1;
    PlanePoint offset;     // where the travelling pictures are drawn, from the cell's centre
};

// One touch move of a drag of tile `picked` to `now`; updates the lock.
DragDecision decideDrag(const Board& board, int picked, DragState& drag, PlanePoint now, float threshold);

struct Move {
    Cell from;
    Cell to;
    bool operator==(const Move&) const = default;
};

// Exchanges the travelling fields of two tiles.
void exchange(Board& board, int a, int b);

// The moves made since the build, oldest first: the undo list.
class MoveList {
public:
    // Moves the block of `from` into `to` and records it.
    void move(Board& board, int from, int to);
    // Takes the last move back: the tiles exchanged (the one it went to, the one it came from); nothing when the
    // list is empty.
    std::optional<std::pair<int, int>> undo(Board& board);
    bool empty() const { return moves_.empty(); }
    const std::vector<Move>& moves() const { return moves_; }
    void clear() { moves_.clear(); }

private:
    std::vector<Move> moves_;
};

// The blocks a hint may remove, in board order: no start or end piece, a block picture, a movable block not
// of the solution.
std::vector<int> removableTiles(const Board& board);

// Takes the block of tile `tile` off the board (a hint) and remembers its position for `stage`.
void removeBlock(Board& board, int tile, HintMemory& hints, int stage);

// --- tutorial and clear ---

struct TutorialMarks {
    int source = -1;  // the block to drag
    int target = -1;  // where it goes
    Cell tutorialCell;
};

// The last cell (in board order) whose solution-cell mark differs from its block's solution mark: with
// solution block 1 it is the target, otherwise the block to drag.
TutorialMarks tutorialMarksOf(const Board& board);

struct FlyingBlock {
    int tile = -1;
    int side = 1;  // +1 right, -1 left, alternately from the first
};

// The blocks thrown off at the clear: every unlit cell with a block that is not the start or end.
std::vector<FlyingBlock> flyingBlocksOf(const Board& board, const std::vector<int>& lit);

}  // namespace lumareef::slide
