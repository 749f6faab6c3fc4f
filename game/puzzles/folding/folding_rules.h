// Folding rules: the board as a grid of colours, the swipe decision, the fold, the complete test and the hint.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

struct tagFOLDINGMAPDATA;

namespace lumareef::folding {

// The four folds, numbered as the stage file numbers them.
enum class Fold { Left = 1, Right = 2, Down = 3, Up = 4 };

inline constexpr int kNoCell = -1;  // a grid place that is not a board cell
inline constexpr int kEmpty = 0;    // a board cell without a colour
// Design units: the board fits 680 by 680 with cells of at most 140.
inline constexpr float kBoardSide = 680.f;
inline constexpr float kLargestCell = 140.f;
// A bigger grid is bad data: its cells would be under 10 design units.
inline constexpr int kLargestSide = 68;
// A touch has to travel more than this many whole design units before it folds.
inline constexpr int kSwipeThreshold = 50;

// The board cells on the grid from the smallest column and row of the stage, row by row from the bottom.
struct Board {
    BoardSize size;
    std::vector<int> cells;  // kNoCell, kEmpty or a colour

    bool has(Cell c) const;  // a board cell at c
    int colourAt(Cell c) const;  // kNoCell off the board
    void setColour(Cell c, int colour);  // only on a board cell
    int tileCount() const;
    // The cells of one colour in tile order.
    std::vector<Cell> cellsOf(int colour) const;
};

// One coloured block, its cells on the grid.
struct Block {
    int colour = 0;
    std::vector<Cell> start;
    std::vector<Cell> solution;
    std::vector<Fold> folds;  // the stored solution, in order; unknown directions are left out
};

struct Stage {
    Cell origin;  // the record's position of grid cell (0, 0)
    Board board;  // every block on its start cells
    std::vector<Block> blocks;
};

// The stage as a grid; nothing (and the reason in `why`) for a record without board cells or with a grid
// too big to lay out. Start cells off the board are left out; a cell two blocks start on goes to the first.
std::optional<Stage> stageOf(const tagFOLDINGMAPDATA& record, std::string* why = nullptr);

// The cell size in design units: the smaller of 680 over the columns and over the rows, at most 140.
float cellSizeOf(BoardSize size);

// The fold a touch that has moved by (dx, dy) design units asks for; nothing yet below the threshold.
// Horizontal first; right when dx >= 0, down when dy < 0.
std::optional<Fold> swipeOf(float dx, float dy);

// The mirror of every cell over the outer edge of `cells` in the direction of the fold.
std::vector<Cell> mirrored(Fold fold, const std::vector<Cell>& cells);

struct FoldResult {
    bool allowed = false;
    std::vector<Cell> claimed;  // the mirrored cells, now of the colour; empty when refused
};

// Folds `cells` (the whole shape of `colour`) over their edge: allowed only when every mirrored cell is an
// empty board cell; a refused fold changes nothing.
FoldResult foldCells(Board& board, Fold fold, const std::vector<Cell>& cells, int colour);
FoldResult foldColour(Board& board, Fold fold, int colour);

// Every board cell coloured; a board without cells is never complete.
bool complete(const Board& board);

// The tutorial stage takes a right fold at step 1, then a down fold at step 2, and nothing else.
bool tutorialAccepts(int step, Fold fold);

// Blocks with a solution cell (on the board) that shows another colour or none, in record order.
std::vector<int> hintCandidates(const Stage& stage, const Board& board);

struct HintResult {
    int colour = 0;
    std::vector<Cell> lifted;    // cells the colour left
    std::vector<Cell> starred;   // its solution cells on the board, now of the colour
    std::vector<int> displaced;  // other colours that stood on them, in the order met
    std::vector<Cell> fellBack;  // cells the displaced colours left, back to their start cells
};

// Takes the block's colour off the board and puts it on its solution cells; each colour it displaces falls
// back to its own start cells.
HintResult applyHint(const Stage& stage, Board& board, int block);

// A hinted colour put back on its solution cells when the stage restarts; the cells it took.
std::vector<Cell> placeHinted(const Stage& stage, Board& board, int colour);

// The block of a colour; -1 for none.
int blockOf(const Stage& stage, int colour);

// Clear timing. Wave directions: 0 left to right, 1 right to left, 2 bottom to top, 3 top to bottom.
// The flash waits 0.05 s per step of this order.
int flashOrder(int wave, Cell cell, BoardSize size);
struct WaveOrder {
    int k = 0;  // place of the cell's column (or row) along the wave, from 0
    int n = 0;  // columns (or rows)
};
WaveOrder waveOrder(int wave, Cell cell, BoardSize size);

// A board as text, top row first, rows separated by "/": '#' no board cell, '.' empty, 'A' colour 1, ...
Board boardFromText(const std::string& text);
std::string textOf(const Board& board);

}  // namespace lumareef::folding
