// AllLight rules: the level a visit builds and its map file, the map text, the 9 x 9 board with its wires, the
// end search and crossing test, lighting, labels and the win test, hints, undo, the tutorial levels' limits, and
// the fitting and clear arithmetic, over plain values in board units (cell (c, r) centred at (c x 144, r x 144)).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/board_cells.h"

namespace lumareef::all_light {

// --- the level and its file ---
struct MapFile {
    int folder = 0;  // 1 for levels 0 to 49, 2 for 50 to 99, ...
    int file = 0;    // the level within its folder, 0 to 49
    bool operator==(const MapFile&) const = default;
};

// The map file of a level (0 or more; a negative level reads as 0).
MapFile mapFileOf(int level);

// The stem of the level's map file name, "data/map/<folder>/<file>"; the file name adds ".map".
std::string mapStemOf(int level);

inline constexpr int kLevelCycle = 50;
inline constexpr int kTrialPlay = 2;
inline constexpr int kMissionPlay = 3;

// How the puzzle was entered and the counts the level choice reads.
struct Entry {
    int play = 0;  // 2 trial, 3 daily mission, anything else normal play
    int clearCount = 0;
    int trialCount = 0;
    bool hasMission = false;  // a current mission step with its stage record
    bool missionFixed = false;
    int missionStage = 0;
};
// The level a build shows; none when a mission visit has no mission (the board on screen stays). `wrapped` false
// is the first entry's choice, which leaves the counts unwrapped.
std::optional<int> levelOf(const Entry& entry, bool wrapped = true);

// --- the board ---
inline constexpr int kSide = 9;
inline constexpr int kCells = kSide * kSide;
inline constexpr float kCellUnits = 144.f;  // board units per cell
inline constexpr int kFileUnits = 96;       // the map file's units per cell

enum CellType {
    kEmpty = 0,
    kBattery = 1,
    kBulb = 2,
    kBulbOn = 3,
    kQuestion = 4,
    kQuestionOn = 5,
};
inline constexpr int kSingle = 100;
inline constexpr int kDouble = 102;

// A wire's weight: 1 for kinds 100 and 101, 2 for 102 and 103, 0 otherwise.
int weightOf(int kind);
bool occupied(int type);
bool onBoard(Cell cell);
// The index of a cell or tile in the board's arrays, column x 9 + row.
inline int indexOf(Cell cell) { return cell.column * kSide + cell.row; }
inline Cell cellAt(int index) { return {index / kSide, index % kSide}; }
PlanePoint centreOf(Cell cell);

struct MapCell {
    int type = kEmpty;  // as read; 1 battery, 2 bulb, 4 question bulb, above 5 kept but never drawn or touched
    int number = 0;     // the wire ends a bulb needs
};

struct Line {
    int kind = kSingle;
    Cell start;
    Cell end;
    bool operator==(const Line&) const = default;
};

// A map file's text as read: cells by index, the solution lines in file order, and a "### ... ###" line for every
// record that was skipped or partly ignored.
struct Map {
    std::array<MapCell, kCells> cells{};
    std::vector<Line> solution;
    int bulbCount = 0;
    std::vector<std::string> faults;
};

// Reads the deciphered text up to its first zero byte: records ended by ",", numbers ended by "#", each read like
// the standard text-to-integer conversion and held at the 32-bit limits.
Map parseMap(std::string_view text);

// The map of a file that is missing or empty: no cell, no line, and the line that names it.
Map missingMap(const std::string& fileName);

// --- how a cell looks (the picture frames are 144 wide at y 0 of light3.png) ---
inline constexpr int kFrameBattery = 0;
inline constexpr int kFrameUnlit = 144;
inline constexpr int kFrameLit = 288;
inline constexpr int kFrameOver = 432;
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kOverRed{255, 49, 88};
inline constexpr Rgb kExactYellow{255, 202, 38};
inline constexpr Rgb kQuestionGrey{132, 132, 132};

struct Look {
    bool shown = true;  // the main sprite and socket (the first levels hide their batteries at first)
    int frame = kFrameUnlit;
    Rgb colour = kWhite;
    bool glow = false;
    bool hasLabel = false;
    std::string label;
    bool operator==(const Look&) const = default;
};

// One placed wire; ids stay with a wire while others come and go.
struct Wire {
    int id = 0;
    int kind = kSingle;
    Cell start;
    Cell end;
};

// The wire sprite's position: the middle of its two centres, each coordinate's whole part.
PlanePoint wireMiddle(Cell start, Cell end);

// Whether a new wire p1-p2 crosses a placed q1-q2; shared ends, touching and lying on one line do not cross.
bool crosses(Cell p1, Cell p2, Cell q1, Cell q2);

enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

// The teaching marks after a change: the hand's gesture, the dot line where the next wire goes, the panel text.
enum class Gesture { None, Slide, Tap };
enum class Shown { Unchanged, Show, Hide };
struct Marks {
    bool changes = false;    // false: every mark stays as it is
    bool hideAll = false;    // hand, pressed hand, tap ring and dot line hidden; nothing else
    bool stopHand = false;   // the hand's running actions stop
    bool hideHand = false;   // the hand alone
    bool hideHands = false;  // the hand, the pressed hand and the tap ring
    int panelText = -1;      // -1: unchanged
    Shown dot = Shown::Unchanged;
    Cell dotCell;
    float dotRotation = 0.f;
    float dotScale = 0.f;  // 0: unchanged
    PlanePoint dotOffset;
    bool moveFirstWire = false;  // the first wire's sprite moves to dotCell's centre plus wireOffset
    PlanePoint wireOffset;
    Gesture gesture = Gesture::None;
    Cell from;
    bool alongColumn = false;  // a slide down the column, else along the row to the right
    bool operator==(const Marks&) const = default;
};

// Where the hand and its tap ring stand for a gesture from a cell, and where a slide takes the hand.
struct HandPlace {
    PlanePoint hand;
    PlanePoint ring;
    PlanePoint slideTo;
    bool operator==(const HandPlace&) const = default;
};
HandPlace handPlaceOf(Cell from, PlaneSize hand, Gesture gesture, bool alongColumn);

// The panel text a level's build shows (-1: none is set), by the level built.
int buildPanelText(int level);

// How a solution mark (and a wire laid at the start) lies between its ends.
struct Placement {
    PlanePoint position;
    float scaleX = 1.f;
    float rotation = 0.f;
    bool operator==(const Placement&) const = default;
};
Placement lineMarkOf(Cell start, Cell end);

// A new wire grows from beside its start cell to the middle of its ends over 0.3 s.
struct Growth {
    PlanePoint from;
    float rotation = 0.f;
    float scaleX = 1.f;  // the scale it grows to
    PlanePoint to;
    bool operator==(const Growth&) const = default;
};
Growth wireGrowthOf(Cell start, Cell end, PlaneSize sprite);

// The drag wire from the start cell's centre to the finger, held on the line and short of the end cell.
struct DragLine {
    PlanePoint tracked;
    PlanePoint position;
    float length = 0.f;
    float rotation = 0.f;
    bool operator==(const DragLine&) const = default;
};
DragLine dragLineOf(Cell start, Cell end, PlanePoint finger);

// What a hint did: the solution line it showed or corrected (-1 none) and whether it is paid for.
struct HintResult {
    int index = -1;
    bool charged = false;
    bool cleared = false;
    bool operator==(const HintResult&) const = default;
};

// Panel texts the tutorial shows (0 hides the text) and what a wire change asks of the screen.
struct Step {
    bool changed = false;        // a wire was laid, made double, made single or removed
    bool tutorialCheck = false;  // Tutorial_Check_End_Action() follows after its delay, in place of the evaluation
    bool cleared = false;        // the win test passed: the clear starts; nothing else hands over to the result
    std::vector<int> panelTexts;
    std::vector<Cell> flashed;   // tutorial levels: the labels whose value changed
};

class Game {
public:
    // The board of `level`, built while the light puzzle's clear count is `clearCount`.
    Game(const Map& map, int level, int clearCount);

    int level() const { return level_; }
    // The tutorial level the board teaches (1 to 9), or 0: the level itself while the clear count is 48 or less.
    int tutorialStage() const { return tutorial_; }
    // Wire changes on levels 1 to 4 and 6 go through the tutorial's check.
    bool tutorialWiring() const;
    const std::array<MapCell, kCells>& cells() const { return cells_; }
    const MapCell& cell(Cell at) const { return cells_[size_t(indexOf(at))]; }
    const Look& look(Cell at) const { return looks_[size_t(indexOf(at))]; }
    const std::vector<Wire>& wires() const { return wires_; }
    const std::vector<int>& undoIds() const { return undo_; }
    const std::vector<Line>& solution() const { return solution_; }
    bool shown(int solutionIndex) const { return shownLines_[size_t(solutionIndex)]; }
    int bulbCount() const { return bulbCount_; }
    int endCount(Cell at) const;
    bool getbClear() const { return cleared_; }
    bool undoButton() const { return !undo_.empty(); }

    // --- touches, in board units ---
    std::optional<Cell> getSelectBeginInfo() const { return begin_; }
    std::optional<Cell> getSelectEndInfo() const { return end_; }
    std::optional<Cell> getMissSelectBeginInfo() const { return miss_; }
    void Check_Click_Map_Begin(PlanePoint at);
    void Check_Click_Map_Move(PlanePoint at);
    // `boardScale` sizes the tap box around each wire's middle.
    Step Check_Click_Map(float boardScale);

    // The nearest occupied cell beyond `from` in a direction, along its row or column.
    std::optional<Cell> Find_MapInfo_at_Direction(Cell from, Direction direction) const;
    // True for a wire that a shown solution line protects.
    bool IsPossible_Line_DeleteAndAdd(const Wire& wire) const;

    // --- evaluation ---
    void Check_Line_Connection();
    // Labels, frames and colours; the panel texts it asks for.
    std::vector<int> Check_Line_Count();
    bool solved() const;
    // The clear: cleared from now on, touches do nothing.
    void clear();

    // --- hints and undo ---
    // One hint; a refused hint (`canPay` false) changes nothing.
    HintResult Make_Hint_Line(bool canPay);
    // Lays a kept hint line again after a restart, free.
    void fnResetHintLineDraw(int index);
    void Undo_LineInfo();

    // --- tutorial ---
    bool getNoTouch_For_Tuto() const { return noTouch_; }
    void setNoTouch_For_Tuto(bool on) { noTouch_ = on; }
    bool getIsStartTuto() const { return startTuto_; }
    int getTutoPlayCount() const { return playCount_; }
    // The end of the first levels' opening: batteries shown, touches taken.
    void Tutorial_1Stage_PageEnd();
    // The teaching levels' delayed check after a wire change: lighting, and the clear when the board is solved.
    Step Tutorial_Check_End_Action();
    // The marks for the board as it stands (none while touches wait, or off the levels 1 to 4 and 6).
    Marks setting_tuto() const;

private:
    Wire* wireById(int id);
    void removeWire(int id);
    void dropUndoEntries(int id);
    void dropNewestEntry(int id);
    bool startAllowed(Cell at) const;
    bool Down_Line_Count(int id, Step& step);
    void tap(float boardScale, Step& step);
    void applyDrag(Step& step);
    void evaluate(Step& step);
    void lightFrom(Cell cell, std::vector<Cell>& reached);
    void evaluateCell(Cell cell);
    void reach(Cell cell, std::vector<Cell>& reached) const;
    const Wire* firstWire() const { return wires_.empty() ? nullptr : &wires_.front(); }
    int addWire(int kind, Cell start, Cell end);
    std::optional<int> nearMatch(const Line& line, bool sameKind) const;
    void correct(int wireId, int solutionIndex);
    void reveal(int solutionIndex);
    void evaluateAfterHint();
    void clearSelection();
    void commonEnd(Step& step);
    // After a wire change on a tutorial level: the labels (those whose value changed flash); when every numbered
    // bulb is exact, touches wait for the check.
    void Tutorial_Line_Connect_Action(Step& step);
    bool winTest(std::vector<int>* panelTexts) const;

    int level_ = 0;
    int clearCount_ = 0;
    int tutorial_ = 0;
    std::array<MapCell, kCells> cells_{};
    std::array<Look, kCells> looks_{};
    std::vector<Wire> wires_;
    std::vector<int> undo_;
    std::vector<Line> solution_;
    std::vector<bool> shownLines_;
    int bulbCount_ = 0;
    int nextId_ = 1;
    bool cleared_ = false;
    std::optional<Cell> begin_;
    std::optional<Cell> end_;
    std::optional<Cell> miss_;
    PlanePoint touchStart_;
    bool touchIgnored_ = false;
    bool noTouch_ = false;
    bool startTuto_ = false;
    int playCount_ = 0;
};

// --- the board on the screen ---
// Bounds of cell centres in board units, with their columns and rows.
struct Bounds {
    float minX = 0.f;
    float maxX = 0.f;
    float minY = 0.f;
    float maxY = 0.f;
    Cell low;
    Cell high;
    bool wholeGrid = false;  // no cell counted: the whole 9 x 9 grid stands in
};
// Over the batteries, unlit bulbs and question bulbs (types 1, 2, 4), only those shown when `shownOnly`.
Bounds fitBounds(const Game& game, bool shownOnly);
// Over every occupied cell (types 1 to 5).
Bounds occupiedBounds(const Game& game);
// The line logged when a board with no battery or bulb is fitted as the whole grid.
std::string wholeGridFault(const std::string& mapName);

struct Fit {
    float scale = 1.f;
    PlanePoint position;
    float screenFactor = 1.f;
    float fitX = 1.f;
    float fitY = 1.f;
};
// The fit of the bounds on a visible area: the occupied middle 46 units above the visible middle. `fitWidth` is 680
// for the build's fit and 600 for the tutorial's position; `scale` above 0 is taken as given.
Fit fitOf(const Bounds& bounds, PlanePoint visibleOrigin, PlaneSize visibleSize, float boardScale, float managerScale,
          float scale = 0.f, float fitWidth = 680.f);

// Where the cleared board moves: its occupied middle onto (360, 740) at 0.8 times its scale.
struct ClearMove {
    float scale = 1.f;
    PlanePoint position;
};
ClearMove clearMoveOf(const Bounds& bounds, float boardScale, float managerScale);

// The tiles shown on the teaching levels 3 to 9: those inside the bounds of the shown cells; none elsewhere.
bool tilesRuled(int tutorialStage);
bool tileShown(const Bounds& bounds, Cell tile);
// The checkerboard: tile_b where column x 9 + row is odd.
bool darkTile(Cell tile);

}  // namespace lumareef::all_light
