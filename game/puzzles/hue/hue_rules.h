// Hue rules: the gradient board, the start shuffle, the drop, the win check, the row repair and the tutorial's
// pointer, on plain values; the random source is passed in.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

struct tagHUESTAGEINFO;

namespace lumareef::hue {

// The widest or tallest board laid out: beyond it a tile is too small to drag (and the record is bad data).
inline constexpr int kMaxSide = 64;

struct Board {
    BoardSize size;  // in tiles; 0 by 0 when the record lays out no board
    // The corners: 0 at (0, 0), 1 at (columns - 1, 0), 2 at (0, rows - 1), 3 at (columns - 1, rows - 1).
    std::array<Rgb, 4> corners;
    int lockPattern = 0;  // key of the locked-tile pattern
};

// The record's sizes truncated to whole tiles; a side below 1, above kMaxSide or not a number gives no board.
Board boardOf(const tagHUESTAGEINFO& stage);

bool laysOut(const Board& board);

struct Tile {
    Rgb colour{255, 255, 255};
    bool locked = false;  // fixed by the stage's lock pattern
    bool hinted = false;  // fixed by a hint
    bool free() const { return !locked && !hinted; }
};

// The board being played. Board order: row by row from the bottom row, column 0 first; index = row * columns +
// column in tiles and answer alike.
struct Grid {
    BoardSize size;
    std::vector<Tile> tiles;
    std::vector<Rgb> answer;  // the solved colour of every cell

    int indexOf(Cell cell) const;  // -1 off the board
    Cell cellAt(int index) const { return {index % size.columns, index / size.columns}; }
    bool right(int index) const { return tiles[size_t(index)].colour == answer[size_t(index)]; }
};

// The colours of one line of `length` tiles from `first` to `last`. The step is (last - first) / length per
// channel, truncated toward zero: the divisor is the length, so the last inner tile stays one step short of
// the end, which keeps its own colour. A line of 2 has no inner tile; a line of 1 is its first colour.
std::vector<Rgb> lineGradient(Rgb first, Rgb last, int length);

// The solved board: corners, rows 0 and rows - 1, then every column bottom to top; every tile free.
Grid gridOf(const Board& board);

// Fixes the cells of a lock pattern; cells off the board are skipped.
void lockCells(Grid& grid, const std::vector<Cell>& cells);
// Marks cells as fixed by a hint (kept across a restart); cells off the board are skipped.
void hintCells(Grid& grid, const std::vector<Cell>& cells);

// The free tiles' indices in board order.
std::vector<int> freeTiles(const Grid& grid);

// Every integer of [min, max] once, in random order.
using Permutation = std::function<std::vector<int>(int min, int max)>;
// A uniform integer of [min, max].
using Pick = std::function<int(int min, int max)>;

// The start shuffle: 3F random orders of the F free tiles; each swaps the colours of the tiles at its first two
// places. Fixed and hinted tiles keep their colours. Returns the free tiles in board order.
std::vector<int> shuffle(Grid& grid, const Permutation& order);

// Every tile holds its answer colour; a board without tiles is never solved.
bool solved(const Grid& grid);

// The free tiles holding a wrong colour, in board order: what a hint may repair.
std::vector<int> misplaced(const Grid& grid);

enum class DropKind {
    Swapped,   // the picked and the target tile exchanged colours
    Returned,  // nothing under the finger, or the picked tile itself
    Refused,   // the target is fixed or hinted: the picked tile returns, the target shakes
};

// A drag of free tile `picked` dropped on `target` (-1: no tile there). A bad picked index changes nothing.
DropKind drop(Grid& grid, int picked, int target);

// The row a hint repairs: the row of a random misplaced free tile; -1 with none.
int repairRow(const Grid& grid, const Pick& pick);

struct RepairStep {
    enum Kind {
        RowDone,  // no free tile left in the row
        Marked,   // the row's first free tile already held its colour: it is now hinted
        Swapped,  // the row's first free tile got its colour from `source`, and is now hinted
    } kind = RowDone;
    int target = -1;
    int source = -1;
    bool sourceMarked = false;  // the source lies in the row and now holds its own colour: hinted too
};

// One step of the row repair, leftmost free tile first.
RepairStep repairStep(Grid& grid, int row);

struct Pointer {
    int from = -1;  // the tile to drag
    int to = -1;    // the first wrong cell that it belongs on
};

// The tutorial hand's swap: the first wrong cell in board order, from the first tile without a lock holding
// that cell's colour; a wrong cell that no tile can fill passes to the next one.
std::optional<Pointer> tutorialPointer(const Grid& grid);

// The clear wave's diagonals, the first in the top-left corner, the last in the bottom-right one; each walked
// from its lower-left end up to the right. At most 31 diagonals: larger boards leave their last cells unlit.
std::vector<std::vector<int>> waveDiagonals(BoardSize size);
inline constexpr int kMaxWaveDiagonals = 31;

// Rows top to bottom, one letter per tile ('#' locked, '+' hinted, '.' right, 'x' wrong): for failure messages.
std::string dump(const Grid& grid);

}  // namespace lumareef::hue
