// FillOneLine rules: the stage as plain cells, the stroke rule, piece orientation, the solved test and the hint.
#pragma once

#include <cstddef>
#include <vector>

#include "puzzles/board_cells.h"

struct tagFILLBASICDATA;

namespace lumareef::fill_one_line {

struct Board {
    BoardSize size;
    std::vector<Cell> path;  // the cells in solution order, the start cell first
};

Board boardOf(const tagFILLBASICDATA& stage);

// Orthogonal neighbours, one step apart.
bool isNeighbour(Cell a, Cell b);

// --- the stage on the tile pool ---

// A cell the pool of `pool` cells, laid out from (0, 0), has a tile for.
bool onPool(Cell cell, BoardSize pool);

struct StageLayout {
    std::vector<Cell> cells;  // the stage cells the pool has, in solution order
    std::vector<Cell> path;   // the path a build starts with: the stored start cell alone
};

// Cells off the pool are left out of the stage. The path starts on the stored start cell only: when that cell is
// off the pool the path starts empty, so the first cell touched becomes the start, rather than the next cell of
// the solution taking its place.
StageLayout layOut(const std::vector<Cell>& stage, BoardSize pool);

// --- the stroke rule ---

struct StrokeResult {
    bool appended = false;     // the cell joined the end of the path ("sound/fill")
    bool refreshHint = false;  // the hint display follows the path again (all but a drag onto an older cell)
};

// One cell under the finger. A cell already on the path cuts the path back to it when the touch began or ended
// (moved false) or when it is one of the last two cells; a drag onto an older part of the path does nothing. A
// cell next to the path's end, or any cell on an empty path, is appended; anything else adds nothing.
StrokeResult applyStroke(std::vector<Cell>& path, Cell cell, bool moved);

// --- pieces ---

enum class PieceShape { Start, End, Straight, Curve };

struct Piece {
    PieceShape shape = PieceShape::Start;
    int rotation = 0;  // degrees clockwise from the drawn orientation
    bool operator==(const Piece&) const = default;
};

// An end piece at `cell` pointing at the side where `toward` lies: left 0, up 90, right 180, down 270.
int endRotation(Cell cell, Cell toward);

// How cell i of a path is drawn: a lone cell is the start block; the two ends point at their one neighbour; a
// cell passed straight through turns with the step (right 0, down 90, left 180, up 270); a turn by the two sides
// it joins (left-up 0, up-right 90, right-down 180, down-left 270).
Piece pieceOf(const std::vector<Cell>& path, size_t i);

// --- the solved test and the clear ---

// True when the path covers every stage cell; never for a stage without cells.
bool solved(const std::vector<Cell>& stage, const std::vector<Cell>& path);

// Seconds between two clear pieces: 0.075 up to 20 cells, then the whole wave takes 1.5 s.
float clearStepTime(size_t pathLength);

// --- the hint ---

// Cells revealed by one hint beyond those already revealed.
inline constexpr int kHintRevealCount = 5;

// Marks the start cell and the next five cells not yet revealed; answers how many of those five were marked
// (0 when the whole solution was already revealed, or for a stage without cells).
int reveal(std::vector<bool>& hinted);

struct HintView {
    bool shown = false;  // the revealed path is drawn
    int endCap = -1;     // the last revealed cell, drawn as an end cap, while part of the solution is hidden
};

// The revealed path hides while the player's path holds every revealed cell at its solution index, and shows as
// soon as the path leaves that order.
HintView hintView(const std::vector<Cell>& solution, const std::vector<bool>& hinted, const std::vector<Cell>& path);

}  // namespace lumareef::fill_one_line
