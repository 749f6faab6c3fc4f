// Unblock rules: the framed board's cells with the fields that travel with a block, the frame and piece looks,
// the drag step over plain piece positions (probe, move, half-cell test, exit test, ordered shift), the settle
// at the touch end, undo, the hint's candidates, the tutorial's hand and step, and the clear's run out.
#pragma once

#include <optional>
#include <vector>

#include "puzzles/board_cells.h"

struct tagUNBLOCKSTAGEINFO;

namespace lumareef::unblock {

inline constexpr int kHorizontal = 1;
inline constexpr int kVertical = 2;

inline constexpr int kOrdinary = 1;
inline constexpr int kGoal = 2;

inline constexpr int kEndPiece = 1;
inline constexpr int kMiddlePiece = 2;

// Design units of a cell in the scale rule.
inline constexpr int kCellUnits = 144;
// A board side above this is a garbled record: the board is refused.
inline constexpr int kMaxSide = 50;

// The frame picture of a cell by its place on the ring, turned clockwise.
struct FrameLook {
    enum class Picture { Floor, Curve, Straight };
    Picture picture = Picture::Floor;
    float rotation = 0.f;
};

FrameLook frameOf(Cell cell, BoardSize size);

// How a block piece is drawn: end or middle picture, turned clockwise, mirrored.
struct PieceLook {
    float rotation = 0.f;
    bool mirrorX = false;
    bool mirrorY = false;
};

struct Tile {
    Cell cell;        // grid position: column to the right, row upwards
    PlanePoint pos;   // centre in board coordinates
    bool exit = false;  // the goal cell, on the ring
    // Travelling with the block.
    int axis = 0;         // 1 horizontal, 2 vertical; 0 empty
    int kind = 0;         // 1 ordinary, 2 goal; 0 empty
    int piece = 0;        // 1 end, 2 middle; 0 empty
    int blockNumber = 0;  // 1-based place in the stage's block list; 0 empty
    int colour = 0;       // the pieces' colour number: the block's axis value
    PieceLook look;
    bool goalCircle = false;  // the goal block's end that faces the exit
    PlanePoint piecePos;      // where the piece is drawn now

    bool empty() const { return blockNumber == 0; }
};

enum class BuildResult { Built, NoRecord, SizeRefused };

// A cell's box and the piece picture's width, in board units (scaled).
struct Geometry {
    PlaneSize cell;
    float pieceWidth = 0.f;
};

struct Board {
    BoardSize size;  // columns by rows
    Cell goal;
    std::vector<Tile> tiles;  // row by row from row 0, column 0 first
    Geometry geometry;
    BuildResult result = BuildResult::NoRecord;

    int tileAt(Cell cell) const;
    // The first cell whose box (its centre plus and minus half a cell, edges included) holds the point; -1 none.
    int tileAtPoint(PlanePoint point) const;
    // The cells of a block in board order.
    std::vector<int> tilesOf(int block) const;
};

// The board scale: the board's extent over 144 units a cell, the smaller of the two (whole units below).
float boardScale(BoardSize size, PlaneSize board);

// The stage's cells with their frame, exit and block pieces; the blocks a hint removed come without pieces. A
// side above kMaxSide is refused with an empty board. `geometry` gives the cells' places.
Board boardOf(const tagUNBLOCKSTAGEINFO* stage, const std::vector<int>& hintBlocks, const Geometry& geometry);

// --- the drag ---

struct UndoRecord {
    Cell from;
    Cell to;
    int block = 0;
    bool operator==(const UndoRecord&) const = default;
};

enum class Step {
    Stopped,     // nothing more: off the grid, no motion along the axis, or a move short of half a cell
    SnappedBack, // another block in the way: every piece back on its cell
    Shifted,     // the block's cells moved one on; its pieces stay where the finger put them
    Cleared,     // the goal block has a free run to the exit
};

// The exit test for the held block: its goal cell, the run to the exit cell (included) free.
bool exitIsFree(const Board& board, int block);

// One touch: the block held, the moves it makes, its undo record and the settle at the lift.
class Hold {
public:
    // A touch on a cell holds its block (none on an empty cell).
    void begin(const Board& board, PlanePoint at);
    int block() const { return block_; }
    bool moved() const { return moved_; }

    // One drag step by the finger's displacement since the last event.
    Step step(Board& board, PlanePoint displacement);

    struct Settle {
        int tile = -1;
        float seconds = 0.f;  // 0: put at once
    };
    // The lift: the pieces go home (the held block's slide at 0.1 s a cell unless it is at the ring); the undo
    // record when the block ended elsewhere.
    struct End {
        std::vector<Settle> settles;
        std::optional<UndoRecord> record;
        bool moved = false;
    };
    End end(Board& board);

private:
    int block_ = 0;
    Cell startCell;
    bool moved_ = false;
};

// Puts every piece on its cell.
void snapBack(Board& board);

// Takes the last record back: the block's cells moved by (from - to) where the cells there are empty, their
// pieces put home. False with an empty list.
bool undo(Board& board, std::vector<UndoRecord>& records);

// --- hints ---

// The ordinary blocks a hint may remove, in the order they first appear on the board.
std::vector<int> hintCandidates(const Board& board);
// Takes the block off the board and its records out of the undo list.
void removeBlock(Board& board, int block, std::vector<UndoRecord>& records);

// --- tutorial and clear ---

struct HandPath {
    PlanePoint from;
    PlanePoint to;
};

// The hand of the tutorial step (2: block 2 to (2, 0); 1: the goal block to (3, 2)); none without that block.
std::optional<HandPath> tutorialHand(const Board& board, int step);
// The step after a lift: 1 once block `step` covers (2, 0) and (2, 1); the step unchanged otherwise.
int tutorialStepAfter(const Board& board, int step);

// The goal block's run out through the exit: 720 units towards its side.
PlanePoint exitRun(const Board& board);
// The exit loop's period after the clear: 0.2 s a block number plus 1.2 s (0.3 s without cells).
float exitLoopSeconds(const Board& board);

}  // namespace lumareef::unblock
