// Bridge rules: the board of a stage, line drawing through bridge cells, cutting and restoring, undo snapshots,
// hints, the tutorial hand's walk, the clear count and the line pieces each cell shows.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

struct tagBRIDGEINFO;

namespace lumareef::bridge {

struct Line {
    int number = 0;  // 1-based position among the stage's lines: the line's colour number
    std::vector<Cell> cells;
};

struct Board {
    int stage = 0;
    int side = 0;  // cells on each side
    std::vector<Cell> bridges;
    std::vector<Line> lines;
};

Board boardOf(const tagBRIDGEINFO& stage);

// The longest side a board may have, in cells; a larger one is refused and left empty.
inline constexpr int kLargestSide = 50;
// What the path finder's grid holds on a bridge cell: blocked, whatever crosses it.
inline constexpr int kBridgeValue = 999;

bool onBoard(int side, Cell cell);
// The "### ... ###" line of a board that cannot be laid out ("" when it can): a side outside 1..kLargestSide.
std::string boardFault(const Board& board);
// The path finder's first grid, row-major side * side: every line's two ends hold its colour number, every bridge
// cell kBridgeValue. Points off the board are skipped; a refused board gives an empty grid.
std::vector<int> startGrid(const Board& board);

// --- the pieces a line leaves on its cells ---
enum class Kind { Bulb, Bridge, Plain };
enum class Step { Down, Up, Left, Right };
inline constexpr float kCellSide = 136.f;  // design units

// The step between two orthogonal neighbours (rows count upward).
Step stepOf(Cell from, Cell to);
bool horizontal(Step step);
// The segment's angle out of the cell a step leaves, and the angle a bulb at the entered cell turns to.
int segmentAngle(Step step);
int facingAngle(Step step);

struct Segment {
    float x = 0.f;  // start point inside the cell it leaves, from the cell's lower-left corner
    float y = 0.f;
    float length = 0.f;  // 48 wide
    int angle = 0;
    bool operator==(const Segment&) const = default;
};
// The straight segment out of a cell of kind `from` into a neighbour of kind `to`.
Segment segmentOf(Kind from, Kind to, Step step);
// The corner piece's angle on a cell entered by `in` and left by `out`; -1 when the line goes straight on.
int cornerAngle(Step in, Step out);
// The end cap's angle on an open end reached by `last`.
int capAngle(Step last);

// What one cell shows (colour 0: nothing of that kind).
struct Pieces {
    std::array<int, 2> segmentColour{0, 0};  // by slot: 1 the horizontal line out of a bridge cell
    std::array<Segment, 2> segment{};
    std::array<int, 2> crossingColour{0, 0};  // inside a bridge cell: 0 vertical (under the bridge), 1 horizontal
    int cornerColour = 0;
    int cornerAngle = 0;
    int capColour = 0;
    int capAngle = 0;
    int bulbAngle = 0;
    bool lit = false;
    bool dot = false;  // the grey centre dot of an uncovered solution cell
    bool operator==(const Pieces&) const = default;
};

// --- the state of one stage in play ---
struct Tile {
    Cell pos;
    bool bulb = false;
    bool bridge = false;
    bool solutionDot = false;         // a solution cell strictly inside its line, not a bridge
    std::array<int, 2> colour{0, 0};  // slot 0: bulb, line, vertical line of a bridge; slot 1: horizontal line
};

struct Record {
    int colour = 0;
    bool hint = false;       // drawn by a hint: locked against touches
    std::vector<int> cells;  // tile indices in drawing order; the first is a bulb of this colour
};

// One line as a snapshot keeps it.
struct Copy {
    int colour = 0;
    std::vector<Cell> cells;
    bool operator==(const Copy&) const = default;
};
using Snapshot = std::vector<Copy>;

// Free (0) and blocked grid, row-major side * side; a route leaves the start out, ends at the goal, empty when
// there is none. The screen hands it the path finder.
using Router = std::function<std::vector<Cell>(const std::vector<int>& grid, Cell from, Cell to)>;

// What a step asks the screen to play.
enum class CueKind { Forward, Win, Flash, TutorialNext };
struct Cue {
    CueKind kind;
    int value = 0;  // Forward: pitch index (the line count); Flash: colour; TutorialNext: the hand's new colour
    bool operator==(const Cue&) const = default;
};

class Game {
public:
    Game(const Board& board, Router router);

    const Board& board() const { return board_; }
    // "" or the line to log when the board was refused (it is then empty).
    const std::string& fault() const { return fault_; }
    const std::vector<Tile>& tiles() const { return tiles_; }
    const std::vector<Record>& records() const { return records_; }
    const std::vector<Copy>& cutLines() const { return cutLines_; }
    const std::vector<Snapshot>& snapshots() const { return undo_; }
    int tileAt(Cell cell) const;
    const Record* recordOf(int colour) const;
    const Line* stageLine(int colour) const;
    // The path finder's grid now: bridges kBridgeValue, every other cell its slot 0.
    std::vector<int> grid() const;
    std::vector<Pieces> pieces() const;
    // The cells whose pieces the last step changed, in tile order.
    const std::vector<int>& changed() const { return changed_; }
    // Cues of the last step, in order.
    const std::vector<Cue>& cues() const { return cues_; }

    int currentColour() const { return currentColour_; }
    int lastTile() const { return last_; }
    int touchStartTile() const { return touchStart_; }
    bool markerShown() const { return markerShown_; }
    bool undoButton() const { return undoButton_; }
    // 0 while playing, 1 once cleared (the screen sets 2 when its clear animation starts).
    int clearState() const { return clearState_; }
    void setClearState(int state) { clearState_ = state; }
    bool tutorial() const { return board_.stage == 1 && !tiles_.empty(); }
    int tutorialColour() const { return tutorialColour_; }

    // --- touches (tile -1: none under the finger) ---
    // Whether the touch took hold; a refused touch changes nothing.
    bool touchBegin(int tile);
    void touchMove(int tile);
    // The open end that gets the round cap at the lift (-1: none).
    int touchEnd(int tile);

    // --- undo, hints, restart ---
    bool mayUndo() const { return clearState_ == 0 && !tiles_.empty(); }
    void undo();
    bool mayHint() const { return clearState_ == 0 && !tiles_.empty() && board_.stage != 1; }
    // The colours a hint may draw, in stage order: not hinted and not yet through all of their solution cells.
    std::vector<int> hintCandidates() const;
    // Draws the colour's solution, locks it and settles the board as a bought hint does.
    void hint(int colour);
    std::vector<int> hintedColours() const;
    // The restart's replay of the lines bought on the stage before.
    void replayHints(const std::vector<int>& colours);

    // --- the tutorial hand: the next move (from, to) along the tutorial colour; false when it stays ---
    bool nextHandMove(Cell& from, Cell& to);

    // --- the rules, one by one (named as the screen describes them) ---
    void touchSetting(int tile, bool touch);
    void takeTileConnectLine(int tile, bool allowRoute);
    void findWay(int from, int to);
    void lineConnect(int from, int to);
    void addLine(int tile);
    void cutLine(int tile, int slot, bool keep);
    void eraseLine(int bulb, int colour);
    void returnLine();
    void undoAdd();

private:
    Record* record(int colour);
    bool locked(int tile) const;
    bool allBulbsLit() const;
    bool clearCount() const;
    void dropShortRecords();
    void settleAfterJoin(int colour);
    // No line in hand: no open end, no start cell, no colour, the marker hidden.
    void dropLineInHand();
    // On the tutorial stage: the hand's colour is the first line not joined yet.
    void followTutorial();
    std::vector<Copy> drawnLines() const;
    Snapshot copies() const;
    void redraw(const std::vector<Cell>& cells);
    Kind kindOf(int tile) const;
    // Runs one public step: clears the cues, then records the cells whose pieces changed.
    template <class F>
    void stepped(F&& f);

    Board board_;
    Router router_;
    std::string fault_;
    std::vector<Tile> tiles_;
    std::vector<Record> records_;
    std::vector<Copy> cutLines_;
    std::vector<Snapshot> undo_;
    std::vector<Copy> linesAtTouchBegin_;
    std::vector<int> changed_;
    std::vector<Cue> cues_;
    int last_ = -1;
    int touchStart_ = -1;
    int currentColour_ = 0;
    int clearState_ = 0;
    int tutorialColour_ = 1;
    int handStep_ = 0;
    bool markerShown_ = false;
    bool undoButton_ = false;
    bool replay_ = false;
    bool hintConnect_ = false;
};

}  // namespace lumareef::bridge
