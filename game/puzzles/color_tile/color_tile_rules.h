// ColorTile rules: the board of colour tiles, the laser tap, the move test, the repair and the wrong-tap penalty.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "puzzles/board_cells.h"

struct tagCOLORTILESTAGEDATA;

namespace lumareef::color_tile {

// The colour of a cell without a tile.
inline constexpr int kEmpty = 0;

// Direction codes of the scans, the lasers and the repair: 0 right, 1 down, 2 left, 3 up.
inline constexpr int kDirections = 4;
inline constexpr std::array<Cell, kDirections> kStep = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

// The tiles of one colour, in the order they came to hold it.
struct Group {
    int colour = 0;
    std::vector<Cell> cells;
};

struct Board {
    BoardSize size;
    std::vector<int> colours;   // row by row from the bottom row, left to right; kEmpty without a tile
    std::vector<Group> groups;  // one per colour on the board; a group that empties is deleted

    bool contains(Cell c) const { return c.column >= 0 && c.row >= 0 && c.column < size.columns && c.row < size.rows; }
    int indexOf(Cell c) const { return c.row * size.columns + c.column; }
    Cell cellAt(int index) const { return {index % size.columns, index / size.columns}; }
    // kEmpty off the board.
    int colourAt(Cell c) const { return contains(c) ? colours[size_t(indexOf(c))] : kEmpty; }
    int tileCount() const;
    // The empty cells in board order.
    std::vector<Cell> emptyCells() const;
    // The group of that colour, or null.
    Group* groupOf(int colour);
};

// A board of w x h empty cells (none when w or h is below 1).
Board emptyBoard(BoardSize size);

// The board's longer side in design units at view scale 1.
inline constexpr int kBoardSide = 630;

// The stage record as a board, and what of it had to be left out.
struct StageBoard {
    Board board;
    bool sizeValid = false;       // w and h from 1 to kBoardSide: any other size cannot be laid out
    int emptyColourGroups = 0;    // groups numbered kEmpty: their tiles could never be removed
    int skippedPositions = 0;     // off the board, or a cell given a colour already
};
StageBoard boardOf(const tagCOLORTILESTAGEDATA& stage);

// The cell size in design units: the board's longer side fills 630 units at the view scale; 0 when it cannot.
int cellSizeOf(float viewScale, BoardSize size);

// The draws the rules take; the game passes its shared random engine, tests a script.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from min to max, both included.
    virtual int draw(int min, int max) = 0;
    // 0 to n - 1, each once, in a random order.
    virtual std::vector<int> order(int n) = 0;
};

// --- the tap ---

// The first tile in each direction code from `from`; empty cells between do not stop the walk.
std::array<std::optional<Cell>, kDirections> candidatesOf(const Board& board, Cell from);

struct Removal {
    Cell cell;
    int direction = 0;  // from the tapped cell
};
// The candidates a tap at `from` removes: every one whose colour occurs at least twice among them, colour by
// colour. None when `from` is off the board or holds a tile.
std::vector<Removal> selectionAt(const Board& board, Cell from);
// Removes the selection from the board and its groups; what was removed.
std::vector<Removal> tap(Board& board, Cell from);

// --- the move test and the repair ---

// True when no empty cell offers a move (also when there is no empty cell).
bool stuck(const Board& board);

struct NewTile {
    Cell cell;
    int colour = 0;
};
// Gives each colour with a single tile a partner in line with it, off the outer rows and columns, placed so that
// one tap removes both. The partners, in group order.
std::vector<NewTile> addPartners(Board& board, RandomSource& random);

// One exchange of colours around a random empty cell: `first` is the tile that took a new colour (B) or the tile
// that moved away and is now empty (T); `second` is the tile that gave its colour (C) or the cell moved into (X).
struct Exchange {
    Cell first;
    Cell second;
};
inline constexpr int kExchangePicks = 302;
std::optional<Exchange> exchangeOnce(Board& board, RandomSource& random);

// --- the wrong-tap penalty ---

struct Penalty {
    std::vector<NewTile> added;
    bool clearTestNow = false;    // fewer than 5 empty cells: nothing added
    bool clearTestLater = false;  // the groups ran out before the quota
};
Penalty wrongTapPenalty(Board& board, RandomSource& random);

// --- the hint and the clear ---

// Empties one random colour group; its cells (none when no group is left).
std::vector<Cell> removeRandomGroup(Board& board, RandomSource& random);

// Two neighbouring indices of the completed-tile colour table (0 to 16).
std::pair<int, int> completionPair(RandomSource& random);

// The cell the tutorial hand shows at each step of stage 1; none from step 3 on.
std::optional<Cell> tutorialCell(int step);

}  // namespace lumareef::color_tile
