// Pipe rules: the board of a stage, the colour draw, the flow check, taps, undo, hints, the tutorial hand and
// the clear's fill cascade, on plain values.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

struct tagPIPESTAGEINFO;

namespace lumareef::pipe {

// Directions and rotations share these numbers; a rotation is that many quarter turns clockwise.
enum Direction : int { kRight = 0, kDown = 1, kLeft = 2, kUp = 3, kNoDirection = 4 };

enum Kind : int { kEmpty = 0, kSource = 1, kGoal = 2, kStraight = 3, kCurve = 4, kCross = 5 };

// Bigger boards are bad data: the grid would be made tile by tile from whatever the file says.
inline constexpr int kLargestSide = 50;
inline constexpr float kTurnSeconds = 0.15f;
inline constexpr float kHintTurnSeconds = 0.2f;
inline constexpr float kFillStepSeconds = 0.085f;
// The burst and the fade that come before the fill cascade.
inline constexpr float kBurstSeconds = 0.87f;
// The hand-over waits for the last arrival less this.
inline constexpr float kResultLead = 0.5f;

// One of a stage tile's two layers, as the stage file gives it.
struct Layer {
    int kind = 0;           // Kind; other values: nothing
    int solutionTurns = 0;  // for a source or goal: the side it faces
    int startTurns = 0;
    int colour = 0;  // sources and goals: 1-based colour index
};

struct Tile {
    Cell cell;
    std::array<Layer, 2> layers;
};

struct Board {
    BoardSize size;
    std::vector<Tile> tiles;  // stage-file order
    bool refused = false;     // a garbled record: nothing is built, as when the stage is missing
};

// The stage record as a board. A side above kLargestSide or not finite gives an empty board and the one log
// line saying why in `refusal` (left alone otherwise).
Board boardOf(const tagPIPESTAGEINFO& stage, std::string* refusal = nullptr);

// --- colours ---

// Every integer of [min, max] once, in random order.
using Permutation = std::function<std::vector<int>(int min, int max)>;
// A uniform integer of [min, max].
using Pick = std::function<int(int min, int max)>;

inline constexpr int kColourCount = 10;
inline constexpr int kFilteredAttempts = 5001;

// The two look-alike colours a picture colour (1..10) removes from a set; {0, 0} for any other number.
std::array<int, 2> removedBy(int colour);
// One attempt's filter: for each of the first `sources` places still in the set, its colour's look-alikes leave
// the whole set.
void filterColours(std::vector<int>& colours, int sources);

struct ColourDraw {
    std::vector<int> colours;
    int orders = 0;  // how many random orders were asked for
};
// Filtered attempts until more colours than sources are left; after kFilteredAttempts a plain order of all ten.
ColourDraw drawColours(int sources, const Permutation& order);
// The picture number of colour index k: the set's k-th entry, 0 outside the set.
int pictureNumber(const std::vector<int>& colours, int k);
int sourceCount(const Board& board);

// --- one stage in play ---

struct Piece {
    int kind = 0;
    int solution = 0;
    int start = 0;
    int rotate = 0;  // current quarter turns
    int colour = 0;  // sources and goals: their own; pipes: the flow through them, 0 grey
};

struct BoardTile {
    Cell cell;
    std::array<Piece, 2> layers;
    bool hint = false;         // turned by a hint: locked against taps
    bool goalReached = false;  // a goal reached on this build; its coloured stub stays from then on
    bool capped = false;       // a goal whose colour was taken from the first stage tile at its place
};

struct UndoEntry {
    int tile = -1;
    std::array<int, 2> rotate{};  // both layers before the tap
};

struct CheckOutcome {
    bool solved = false;
    int goalSound = 0;  // 0: silent; otherwise the pitch index of the goal sound this check plays
};

struct TapOutcome {
    bool pressed = false;  // the button sound plays and the move ends after kTurnSeconds
    std::array<bool, 2> turned{};
};

struct UndoOutcome {
    int tile = -1;  // -1: nothing was undone
    bool entriesLeft = false;
};

enum class HintKind {
    Blocked,  // the stage is solved or a hint still turns
    Refused,  // the coins are short
    Nothing,  // no tile to hint: free
    Hinted,
};
struct HintOutcome {
    HintKind kind = HintKind::Blocked;
    int tile = -1;
    bool undoLeft = false;  // whether undo entries remain once the tile's are erased
};

// One fill of the clear's cascade.
struct Fill {
    int tile = -1;
    int layer = 0;
    float delay = 0.f;  // from the start of the cascade
    int turns = 0;      // the picture's rotation in quarter turns
    bool radial = false;
    float from = 0.f;  // percent
    float to = 0.f;
    float seconds = 0.f;
};
struct Cascade {
    std::vector<Fill> fills;
    std::vector<float> arrivals;  // one per goal reached, in the order reached
};
// Seconds from the cascade's start to the hand-over: the last arrival less kResultLead, never below 0.
float resultDelay(const std::vector<float>& arrivals);

struct GameOptions {
    bool tutorial = false;           // stage 1: only the indicated tile turns
    std::vector<Cell> hinted;        // what a restart keeps, hinted again at once
};

class Game {
public:
    Game(const Board& board, GameOptions options);

    // Every stage tile found its place (an off-grid tile ends the build: no hint, check or tutorial follows);
    // false for a refused board.
    bool builtWhole() const { return builtWhole_; }
    // The build's check found the stage solved: the clear starts at once.
    bool builtSolved() const { return builtSolved_; }

    const Board& board() const { return board_; }
    // Row by row from the bottom row: index = row * columns + column.
    const std::vector<BoardTile>& tiles() const { return tiles_; }
    int tileAt(Cell cell) const;  // -1 off the board
    const std::vector<UndoEntry>& undoEntries() const { return undo_; }  // newest first
    const std::vector<Cell>& hintedCells() const { return hinted_; }
    int goalSoundCount() const { return soundCount_; }
    bool turning() const { return turning_; }
    bool hintRunning() const { return hintRunning_; }
    bool complete() const { return complete_; }

    // The flow check: every pipe grey, then each source's flow traced and painted.
    CheckOutcome check();

    // A tap on a tile (-1: none).
    TapOutcome tap(int tile);
    // The end of a tap, undo or hint: the check, then the tutorial step. `handMoved` tells the hand to move.
    CheckOutcome endMove(bool* handMoved = nullptr);
    UndoOutcome undo();
    // The tiles a hint may turn, in tile order.
    std::vector<int> hintCandidates() const;
    // The hint decision; `pick(0, count - 1)` chooses among the candidates. A hinted tile is turned and locked.
    HintOutcome hint(bool coinsEnough, const Pick& pick);
    // Turns and locks the tile at a cell; the tile or -1.
    int useHint(Cell cell, bool instant);
    // The hint's turn has ended.
    CheckOutcome hintDone(bool* handMoved = nullptr);
    // The clear starts once: false when it already has.
    bool startClear();

    // The board tile the tutorial hand points at; -1 when none.
    int tutorialTile() const;
    int tutorialStep() const { return tutorialStep_; }

    Cascade cascade() const;

private:
    struct Entry {
        int tile = -1;
        std::vector<Entry> branch;
    };
    using Trace = std::vector<Entry>;

    int neighbour(int tile, int direction) const;
    bool trace(int dir, int tile, int c, Trace& trace);
    bool enter(int tile, int layer, int side);
    void paint(int tile, int layer, int c);
    void repaint(Trace trace, int oldColour, int newColour, bool fromEnd);
    void repaintTile(const Entry& entry, const Entry* neighbour, int oldColour, int newColour);
    int stageTutorialTile() const;
    bool indicatedRight() const;
    void fill(int dir, int tile, int c, float delay, Cascade& out, std::vector<std::array<bool, 2>>& filled) const;

    Board board_;
    std::vector<BoardTile> tiles_;
    std::vector<UndoEntry> undo_;
    std::vector<Cell> hinted_;
    std::vector<int> turnableStageTiles_;  // indices into board_.tiles
    std::vector<unsigned char> entered_;   // per tile and layer: the sides this source's flow came in by
    bool tutorial_ = false;
    int tutorialStep_ = 0;
    int soundCount_ = 0;
    bool goalConnected_ = false;
    bool building_ = false;
    bool turning_ = false;
    bool hintRunning_ = false;
    bool complete_ = false;
    bool builtWhole_ = false;
    bool builtSolved_ = false;
};

// Whether a piece has an opening on a side.
bool opens(int kind, int rotate, int side);

}  // namespace lumareef::pipe
