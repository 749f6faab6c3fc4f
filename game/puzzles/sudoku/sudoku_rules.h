// Sudoku rules: the board of a stage as plain cells, entries, pencil marks, the error check, number records,
// undo records, the win check, the hint's box rating and the tutorial's script.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzles/board_cells.h"

struct tagSUDOKUMAPDATA;

namespace lumareef::sudoku {

// Pad keys that are not numbers.
inline constexpr int kEraserKey = 10000;
inline constexpr int kMemoKey = 10001;
// An undo record's number for a cell that was empty.
inline constexpr int kWasEmpty = 10000;
// Box sides the board can lay out: the 546.4-unit board holds at most nine 60-unit cells a side.
inline constexpr int kSmallestBoxSide = 2;
inline constexpr int kLargestBoxSide = 3;

enum class Kind : uint8_t { Given = 0, Player = 1, Hint = 2 };

struct CellState {
    Kind kind = Kind::Given;
    bool present = false;  // the stage holds an entry for it: it has a picture and can be selected
    int answer = 0;        // the solution (the shown number of a given or hint cell); 0 without an entry
    int entered = 0;       // a player cell's number, 0 when empty
    bool error = false;    // the entered number repeats a peer's value
    uint32_t marks = 0;       // bit v - 1: pencil mark v shown
    uint32_t markErrors = 0;  // bit v - 1: mark v was set while a peer showed v
};

struct UndoRecord {
    int cell = 0;    // index into the cells
    int before = 0;  // the number before the change, kWasEmpty for an empty cell
};

struct Board {
    int boxSide = 0;  // n; the board is n x n boxes of n x n cells, N = n * n cells a side
    int side = 0;     // N
    std::vector<CellState> cells;          // row by row from the bottom row, columns left to right
    std::vector<std::vector<int>> peers;   // per cell: its box, then row, then column peers, each once
    std::vector<std::vector<int>> records; // value v at v - 1: the cells that show v (see joinsRecord)
    std::vector<UndoRecord> undo;          // newest last
    std::vector<Cell> hintCells;           // cells filled by hints, in order

    int indexOf(Cell cell) const { return cell.row * side + cell.column; }
    Cell cellAt(int index) const { return {index % side, index / side}; }
    bool onBoard(Cell cell) const { return cell.column >= 0 && cell.row >= 0 && cell.column < side && cell.row < side; }
    int boxOf(int index) const;  // box row * n + box column, from the bottom-left box
};

// What a stage record gives and what it lacked.
struct BuiltBoard {
    Board board;
    int skippedEntries = 0;  // entries off the grid, with a number outside 1 to N, or for a cell already given
};

// The full grid of a stage (n = "MapSize"); call only with a box side the board can lay out. Kind 1 is a player
// cell whose number is its answer; every other kind shows its number from the start.
BuiltBoard boardOf(const tagSUDOKUMAPDATA& stage);

// A player cell's entered number, any other cell's answer.
int valueOf(const CellState& cell);
// Whether some peer of the cell shows `value`.
bool peerShows(const Board& board, int index, int value);
// The number key is used up: its record lists N cells.
bool keyUsedUp(const Board& board, int value);
bool inRecord(const Board& board, int value, int index);

// What one key press did to the cell.
struct Change {
    enum class What {
        None,   // not a player cell, a memo press on a filled cell, or a number outside the pad
        Mark,   // memo mode: the pencil mark toggled (none for the eraser)
        Same,   // the cell already held that number
        Erase,  // the cell emptied
        Enter,  // a number written
    };
    What what = What::None;
    bool conflict = false;       // the mark or number repeats a peer's value
    std::vector<int> leftRecord;   // the other cells of the record the cell left: back to the resting colour
    std::vector<int> joinedRecord; // the other cells of the record it joined: the same-value colour
    std::vector<int> marksHidden;  // peers whose pencil mark of the number was hidden by the entry
    bool solved = false;
};

// A key press on the cell (eraser, a number 1 to N), in memo mode or not; an entry or erase outside an undo
// leaves an undo record.
Change press(Board& board, int index, int key, bool memo, bool fromUndo);

// The error check after a key press: every filled player cell is in error exactly when a peer shows its number;
// one free of conflict joins its number's record. Entries already in a record stay there.
void recheckErrors(Board& board);

// Undoes the newest record; nothing (nullopt) without one.
struct Undone {
    int cell = 0;
    Change change;
};
std::optional<Undone> undoLast(Board& board);

// Every player cell filled and no row, column or box showing a value twice (a cell without an entry shows 0).
// False for a board without cells.
bool solved(const Board& board);

// The boxes a hint draws from: the untouched ones (player cells, none filled) when there are any, else the
// finished ones (something filled, nothing differing from its answer), else the open ones. Boxes without player
// cells never count. Empty when there is nothing a hint could fill.
std::vector<int> hintCandidates(const Board& board);

// Fills every player cell of the box with its answer and locks it as a hint cell; empties the undo records.
struct HintFill {
    std::vector<int> cells;        // the cells that became hint cells
    std::vector<int> leftRecord;   // cells of records that a replaced wrong entry left
    std::vector<int> marksHidden;  // peers whose pencil marks of the new numbers were hidden
    bool solved = false;
};
HintFill applyHint(Board& board, int box);

// A restart of the stage: every saved hint cell that is a player cell becomes a hint cell again.
std::vector<int> restoreHints(Board& board, const std::vector<Cell>& hintCells);

// --- the tutorial of stage 1 ---

enum class HandMove : uint8_t {
    AtCell,    // the hand points at a cell
    AtKey,     // at the number key of a cell's answer
    HideAndHelp,  // hidden, the how-to-play popup opens, the next step follows after a second
    Wait,      // the next step follows after a second
    Remove,    // the hand goes for good
};

// The step the tutorial counter stands at: what running it does to the hand, and what is accepted while the
// counter stands there (before the step runs). A step that accepts nothing waits for its timer or its predecessor.
struct TutorialStep {
    HandMove hand;
    Cell handCell;                 // AtCell: the cell; AtKey: the cell whose answer's key is pointed at
    std::optional<Cell> acceptsCell;
    int acceptsKey;                // 0: no key
};

// Steps 0 to 8; the tutorial is over once the counter reaches kTutorialSteps.
inline constexpr int kTutorialSteps = 9;
inline constexpr float kTutorialWait = 1.f;  // seconds between the timed steps
const TutorialStep& tutorialStep(int step);

}  // namespace lumareef::sudoku
