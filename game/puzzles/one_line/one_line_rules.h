// OneLine rules: the line records of a stage, the passes a stroke draws and undoes, the completion test, the
// hint's stroke-order numbers and the hit tests, on grid points of the 33 x 42 dot grid and board points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

struct tagONELINEMAPINFO;

namespace lumareef::one_line {

inline constexpr int kColumns = 33;
inline constexpr int kRows = 42;

// A line's kind: how the stroke may run along it.
inline constexpr int kTwoWay = 0;
inline constexpr int kFirstToSecond = 1;
inline constexpr int kSecondToFirst = 2;

// The point a stage file's cell number stands for: (v mod 33, v div 33).
Cell cellOfNumber(int number);
bool onGrid(Cell cell);
// row x 33 + column; -1 off the grid.
int gridIndex(Cell cell);

// One line entry of a stage file: its two ends and its kind.
struct Entry {
    Cell first;
    Cell second;
    int kind = kTwoWay;
};

// A stage as its file gives it: bulbs and entries in file order, the entries in the order of the solution
// stroke, each in its stroke direction.
struct Stage {
    int number = 0;
    std::vector<Cell> bulbs;
    std::vector<Entry> entries;
};

Stage stageOf(const tagONELINEMAPINFO& record);

// The bulb an entry's stroke starts from and the one it arrives at.
Cell startingEnd(const Entry& entry);
Cell arrivingEnd(const Entry& entry);

struct Bulb {
    int index = 0;  // 1-based position among the built bulbs
    Cell pos;
    std::vector<int> strokeNumbers;  // ascending
    int openNumberCount = 0;         // how many of them hints revealed
    int numberIndex = 0;             // the next one the number cycle shows
    bool lit = false;
};

// What a line record's pictures are: the grey one of the undrawn line (none for the first entry of a double
// line, dotted for the second) and the coloured one of the drawn line (dotted for the first pass of a double).
struct LineRecord {
    int pass = 1;
    int type = kTwoWay;
    Cell start;
    Cell end;
    Cell drawStart;  // the step that drew this record last
    Cell drawEnd;
    int entry = 0;  // the stage entry it was built from
    bool hasBase = true;
    bool baseDotted = false;
    bool baseShown = true;
    bool colourDotted = false;
    bool colourShown = false;  // a line is drawn while its coloured picture shows
    bool hasArrow = false;
};

// Whether a record accepts a stroke step from one bulb to another.
bool acceptsStep(const LineRecord& record, Cell from, Cell to);

// The number a hint shows on a bulb, and how long after the request.
struct Reveal {
    int bulb = 0;  // position in bulbs()
    int number = 0;
    float delay = 0.f;
};

struct HintResult {
    enum class Outcome {
        Ignored,      // a paid hint while a reveal runs
        Refused,      // coins short: nothing opens
        Revealed,     // numbers shown; `charged` tells whether the price is taken
        NothingLeft,  // the message, no charge
    };
    Outcome outcome = Outcome::Ignored;
    std::vector<Reveal> reveals;
    float endDelay = 0.f;  // when the reveal ends
    bool charged = false;
};

// A label the number cycle shows.
struct Shown {
    int bulb = 0;
    int number = 0;
    bool operator==(const Shown&) const = default;
};

// Where things sit on the board, from the screen scale and the pictures' own (unscaled) sizes.
struct Geometry {
    float scale = 1.f;
    PlaneSize bulbPicture{1.f, 1.f};  // the lit bulb picture
    PlaneSize tilePicture{1.f, 1.f};  // the cell picture
};

// The board position of a grid point's cell (and of a bulb's pictures there).
PlanePoint cellPosition(Cell cell, float scale);
// Whether the segment from `a` to `b` crosses a box's sides, taken in the order bottom, right, top, left.
bool crossesBox(PlanePoint a, PlanePoint b, PlanePoint centre, PlanePoint halfSize);

class Game {
public:
    Game() = default;
    // Bulbs off the grid are left out; entries with a missing bulb at either end get no record and no number.
    explicit Game(const Stage& stage);

    const std::vector<Bulb>& bulbs() const { return bulbs_; }
    const std::vector<LineRecord>& lines() const { return lines_; }
    // The passes in drawing order, as positions in lines(); a double line is listed twice.
    const std::vector<int>& history() const { return history_; }
    // The stroke end; (-1, -1) while there is no stroke.
    Cell strokeEnd() const { return strokeEnd_; }
    bool stroking() const { return strokeEnd_ != kNoPoint; }
    // The first bulb at a point; -1 when none.
    int bulbAt(Cell cell) const;

    // --- drawing ---
    // Starts a stroke on a bulb: it becomes the stroke end and lights up. False when refused (no bulb there,
    // a stroke already running, or on the tutorial not the start of the line the hand shows).
    bool startStroke(Cell bulb);
    // Draws a pass of a line from `from` to `to` when a record allows it and records it: whether it was drawn.
    bool drawPass(Cell from, Cell to);
    // A drawn pass from the stroke end to `to`: the stroke end moves there and that bulb lights up.
    bool stepTo(Cell to);
    // Every line drawn as often as it must be.
    bool allLinesDrawn() const;
    // Drops a stroke that lit fewer than two bulbs: no stroke, every bulb dark. Whether it dropped one.
    bool dropEmptyStroke();

    // --- undo ---
    // The sound index of the connection sound after an undo (the passes left; none when none are left) and
    // whether the undo button stays on.
    struct UndoResult {
        std::optional<int> sound;
        bool buttonOn = false;
    };
    UndoResult undo();

    // --- the tutorial hand (the stage of number 1): a stroke starts and steps only where the hand shows ---
    bool tutorial() const { return tutorial_; }
    bool handShown() const { return hand_; }
    int tutorialStep() const { return tutorialStep_; }
    // Whether a point is the first (start) or second (arrive) end of the line the hand shows.
    bool tutorialAllowsStart(Cell cell) const;
    bool tutorialAllowsArrive(Cell cell) const;
    void advanceTutorial();
    // The hand leaves once the figure is finished; on the tutorial stage nothing is drawn after that.
    void removeHand() { hand_ = false; }

    // --- hints and the number cycle ---
    int hintCount() const { return hintCount_; }
    bool hintRunning() const { return hintRunning_; }
    bool numberCycle() const { return numberCycle_; }
    // The next three stroke-order numbers; `coinsEnough` is the coin test of a paid hint.
    HintResult hint(bool pay, bool coinsEnough);
    // The reveal has ended: the cycle runs and shows its first numbers on the next tick.
    void hintEnded();
    // The opening has ended: as after a reveal, the first refresh comes on the next tick.
    void openingEnded() { timer_ = 1.f; }
    // The clear stops the cycle.
    void stopNumberCycle() { numberCycle_ = false; }
    // One frame of the cycle: once a second every bulb with revealed numbers shows its next one.
    std::vector<Shown> tick(float dt);

    // --- hit tests on board points ---
    // The first bulb whose touch box (three cells wide, edges included) holds the point; -1 when none.
    int bulbUnderTouch(PlanePoint point, const Geometry& geometry) const;
    // The first cell whose picture's box holds the point; -1 when none.
    int cellUnderTouch(PlanePoint point, const Geometry& geometry) const;
    // The bulb the band from `bandStart` to `touch` crosses, when no other line shields it; -1 when none.
    int bulbBehindBand(PlanePoint bandStart, PlanePoint touch, const Geometry& geometry) const;
    // Whether a segment crosses one of the nine cells around a bulb.
    bool crossesCellsAround(int bulb, PlanePoint a, PlanePoint b, const Geometry& geometry) const;
    // The middle of the box around all bulbs, in board points; none without bulbs.
    std::optional<PlanePoint> bulbsCentre(float scale) const;

    static constexpr Cell kNoPoint{-1, -1};

private:
    std::vector<int> recordsAccepting(Cell from, Cell to) const;
    void lightAlongHistory();

    std::vector<Bulb> bulbs_;
    std::vector<LineRecord> lines_;
    std::vector<int> history_;
    std::vector<int> bulbAtCell_;  // per grid index: the first bulb there, -1 none
    Cell strokeEnd_ = kNoPoint;
    bool tutorial_ = false;
    bool hand_ = false;
    int tutorialStep_ = 0;
    int hintCount_ = 0;
    bool hintRunning_ = false;
    bool numberCycle_ = false;
    float timer_ = 0.f;
};

// Why a stage cannot be won by stroking its entries in file order ("" when it can): a kind other than 0, 1, 2,
// a bulb off the grid, an entry to a missing bulb, a break in the stroke, a step no record accepts, or a line
// left undrawn at the end.
std::string strokeFault(const Stage& stage);

}  // namespace lumareef::one_line
