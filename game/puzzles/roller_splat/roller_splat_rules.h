// RollerSplat rules: the stage line read into a checked board, the roll and its paint frame by frame, the
// completion test, the hint's paint sets, the tutorial step, the wall edge pieces and the board and clear
// arithmetic, on plain values in board units (origin at the board's lower left, y up, rotations clockwise).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/board_cells.h"

namespace lumareef::roller_splat {

// The largest grid a stage may have, on both axes.
inline constexpr int kMaxSide = 20;
// The board node's design width; the cell size is this over W + 2.
inline constexpr float kBoardWidth = 660.f;
// Board pictures are drawn for a cell of this many units: a sprite's scale is the cell size over it.
inline constexpr float kPictureCell = 130.f;
// A drag this long along its larger axis starts a roll.
inline constexpr float kSwipeLength = 50.f;
// Seconds: a longer frame counts as this long, so a slow frame slows the ball instead of jumping it.
inline constexpr float kFrameCap = 0.02f;
// Units per second of a roll (one step is also held to half a cell).
inline constexpr float kRollSpeed = 2400.f;
// Seconds idle after which the board is checked for completion again.
inline constexpr float kIdleCheck = 0.5f;
// Seconds from the completion to the clear animation.
inline constexpr float kClearDelay = 0.05f;
// Seconds of each of the four bounce steps at the end of a roll.
inline constexpr float kBounceStep = 0.08f;
// Seconds a paint tile or a splat takes to fade in.
inline constexpr float kPaintFade = 0.018f;

// The ball's state; 1..4 are the roll directions.
enum Direction : int { kIdle = 0, kUp = 1, kDown = 2, kLeft = 3, kRight = 4, kCleared = 5 };

// A stored solution move: its start cell and its code, the direction minus one (0 up, 1 down, 2 left, 3 right).
struct Move {
    Cell start;
    int code = 0;
    bool operator==(const Move&) const = default;
};

// The text of the stage among GameData's RollerSplat lines; empty outside the list.
std::string stageText(const std::vector<std::string>& lines, int stage);

// A number as the stage line writes it: leading blanks, an optional sign, the leading digits (held to 32 bits);
// whatever follows is ignored and no digits read 0.
int leadingNumber(std::string_view text);

// A stage line as read, before any check: the grid size, the map text and the stored moves.
struct StageLine {
    int width = 0;
    int height = 0;
    std::string map;
    std::vector<Move> moves;
};

// Reads seven ","-ended fields (2 the columns, 3 the rows, 7 the map) and then "column#row#code" moves joined by
// "^": a remainder without "#" ends the list, so an empty remainder and a trailing "^" add no move. A field whose
// "," is missing takes the rest of the line and leaves the later ones empty.
StageLine parseStageLine(std::string_view line);

// Characters between the starts of two map rows: rows narrower than eight cells are padded to eight.
int rowStride(int width);
// The map text's index of a cell: index 0 is never read.
int mapIndex(int width, Cell cell);

// Why a read line cannot be laid out ("" when it can): a side outside 1..20, a map text too short for the grid,
// or a move whose code lies outside 0..3 or whose start lies off the grid.
std::string lineFault(const StageLine& line);

// A checked stage: every cell, move and map index it names lies inside.
class Board {
public:
    Board() = default;  // a board of no cells: built only by refusing a line
    // The line must be free of lineFault.
    explicit Board(StageLine line);

    BoardSize size() const { return size_; }
    const std::vector<Move>& moves() const { return moves_; }
    bool inside(Cell cell) const;
    // The cell's map character; '0' off the grid.
    char at(Cell cell) const;
    // A "0" cell, or a place off the grid.
    bool wall(Cell cell) const { return at(cell) == '0'; }
    // Floor the ball rolls over: inside and not "0".
    bool floor(Cell cell) const { return inside(cell) && !wall(cell); }
    // Only "1" cells get a paint tile; other floor never needs painting.
    bool paintable(Cell cell) const { return at(cell) == '1'; }
    // The paint tiles' cells: rows from 0 upward, columns from 0 rightward.
    const std::vector<Cell>& paintCells() const { return paintCells_; }
    // The paint tile on a cell, -1 for none.
    int paintIndex(Cell cell) const;

private:
    BoardSize size_;
    std::string map_;
    std::vector<Move> moves_;
    std::vector<Cell> paintCells_;
    std::vector<int> paintAt_;  // per cell, row-major over the grid
};

// The board of a stage, or why there is none: a stage outside the list or a refused line builds nothing (no ring,
// no ball and so never a clear).
struct StageBuild {
    std::optional<Board> board;
    std::string fault;  // one "### ... ###" line when `board` is empty
};
StageBuild buildStage(const std::vector<std::string>& lines, int stage);

// --- colour and lattice ---

// The stage colour index 1..4: stage mod 4 + 1.
int colourIndexOf(int stage);
// The stage colour of an index 1..4 (white for any other).
Rgb mapColour(int colourIndex);

// The cell size d of a board `boardWidth` wide: the lattice has W + 2 columns, the ring taking the outer ones.
float cellSize(float boardWidth, int columns);
// A grid cell's centre: (d/2 + d (c + 1), d/2 + d (r + 1)).
PlanePoint cellCentre(Cell cell, float d);
// The middle of the lattice, (d (W + 2) / 2, d (H + 2) / 2): where the floor sits and the tutorial swipes run.
PlanePoint latticeMiddle(BoardSize size, float d);

// A picture of the board, where it goes and how it is turned.
struct Piece {
    std::string picture;
    PlanePoint position;
    float rotation = 0.f;
    bool operator==(const Piece&) const = default;
};

// The inner walls in build order (rows up, columns right), each followed by its edge piece when it has one.
struct InnerWall {
    Piece wall;
    std::optional<Piece> edge;
};
std::vector<InnerWall> innerWalls(const Board& board, float d);
// The edge piece of the wall at a cell, from which neighbours are walls (a place off the grid counting as one);
// none for a wall closed on every side including the lower-right diagonal.
std::optional<std::string> innerEdgePicture(const Board& board, Cell cell);
// The border ring: the four corners (bottom-left, top-left, bottom-right, top-right), then the bottom and top
// walls for each column, then the left and right walls for each row.
std::vector<Piece> ringWalls(BoardSize size, float d);
// The ring's edge pieces: the corners (bottom-left, bottom-right, top-left, top-right), the bottom row, the top
// row, the left column, the right column.
std::vector<Piece> ringEdges(const Board& board, float d);

// The box spanned by the wall centres, and its middle: the board is moved so that middle lands on its anchor.
struct WallBox {
    PlaneSize size;
    PlanePoint middle;
};
WallBox wallBox(const std::vector<PlanePoint>& walls);

// --- the roll ---

// Per direction 1..4: the grid step, the tail's and the splat's rotation, and the axis a bounce squeezes.
struct DirectionRow {
    Cell step;
    float rotation = 0.f;
    bool vertical = false;
};
// The row of a direction 1..4; none for any other.
const DirectionRow* directionRow(int direction);

// One of the four 0.08 s steps of the bounce at the end of a roll: where the ball moves and its scale.
struct BounceStep {
    PlanePoint position;
    float scaleX = 1.f;
    float scaleY = 1.f;
};
std::array<BounceStep, 4> bounceSteps(PlanePoint at, int direction, float scale);

// A splat: one ball size past the ball in the roll's direction, turned with it.
struct Splat {
    PlanePoint position;
    float rotation = 0.f;
};
Splat splatAt(PlanePoint ball, PlaneSize ballSize, int direction);

// What one call of the game did, for the screen to show.
struct Events {
    // A roll started: "sound/Move", the tail turned and reset, the ball's bounce stopped.
    std::optional<int> rollStarted;
    // Paint tiles shown by the ball, to fade in.
    std::vector<int> painted;
    // Every paint tile shows: the clear animation starts kClearDelay later.
    bool clearTriggered = false;
    // The tutorial hands go with the completion.
    bool handsRemoved = false;
    // A water spray at the ball this frame.
    bool sprayed = false;
    // The roll ended this frame on its target: the bounce, the splat and "sound/Splat".
    struct Arrival {
        int direction = 0;
        PlanePoint at;
        std::array<BounceStep, 4> bounce;
        Splat splat;
    };
    std::optional<Arrival> arrival;
    // The tutorial step was looked at again: the hands are shown afresh.
    bool tutorialShown = false;
};

// A hint's outcome; only a played move is charged.
struct HintResult {
    enum class Outcome {
        Refused,      // coins short: nothing opens, nothing changes
        Ignored,      // the ball rolls or the stage is cleared: nothing changes, no charge
        Played,       // the next stored move rolls: charged
        NothingLeft,  // every move was hinted: the paint is reset to the hinted paths, no charge
    };
    Outcome outcome = Outcome::Ignored;
    std::vector<int> hidden;     // paint tiles wiped
    std::vector<int> repainted;  // paint tiles of the earlier hinted moves shown again
    Events events;               // the played move's placement and roll start
    bool charged() const { return outcome == Outcome::Played; }
};

// The tutorial swipe of a step 0..2 (up, right, down), 100 units either side of the lattice middle.
struct Swipe {
    PlanePoint from;
    PlanePoint to;
    bool operator==(const Swipe&) const = default;
};
std::optional<Swipe> tutorialSwipe(int step, BoardSize size, float d);
// How each of the three hands (lead, second, third) runs the swipe, repeated forever: wait, show at its opacity,
// move to the end in kHandMove seconds, fade out, wait again. Every cycle lasts the same, so they trail one gesture.
inline constexpr float kHandMove = 0.5f;
struct HandTrack {
    float scale = 1.f;
    float delay = 0.f;  // seconds before it shows
    int opacity = 255;
    float fade = 0.f;   // seconds of its fade-out
    float rest = 0.f;   // seconds it waits at the end
};
inline constexpr HandTrack kHandTracks[3] = {{1.f, 0.f, 255, 0.3f, 1.f}, {0.9f, 0.1f, 155, 0.1f, 1.1f},
                                             {0.8f, 0.2f, 55, 0.1f, 1.f}};
// The tutorial step after a roll on stage 1 whose ball box (centre and size) holds the centre of (row 4,
// column 0): 1, (4, 4): 2, (0, 4): 3, (0, 0): 0, tried in that order; otherwise unchanged.
int tutorialStepAfter(int step, PlanePoint ball, PlaneSize ballSize, BoardSize size, float d);

// One stage in play: the ball, the paint, the hint count, the tutorial step and the clear.
class Game {
public:
    Game() = default;  // no stage: touches and hints do nothing and nothing ever clears
    // The ball goes on the first move's start and paints there; `ballPicture` is the ball picture's own size.
    // A board of no cells builds no stage, as the default does.
    Game(Board board, int stage, float boardWidth = kBoardWidth, PlaneSize ballPicture = {kPictureCell, kPictureCell});

    bool built() const { return built_; }
    const Board& board() const { return board_; }
    int stage() const { return stage_; }
    float cellSize() const { return d_; }
    // Every board sprite's scale: d / 130.
    float spriteScale() const { return scale_; }
    // How near the ball a paint tile is painted, and the most a step moves: half a cell.
    float paintReach() const { return reach_; }
    // A cell's centre, or (0, 0) for a place off the grid.
    PlanePoint centre(Cell cell) const;

    bool hasBall() const { return ball_.has_value(); }
    PlanePoint ball() const { return ball_.value_or(PlanePoint{}); }
    // The ball's size on the board: its picture at the sprite scale.
    PlaneSize ballSize() const { return {ballPicture_.width * scale_, ballPicture_.height * scale_}; }
    int direction() const { return direction_; }
    bool rolling() const { return direction_ >= kUp && direction_ <= kRight; }
    bool armed() const { return armed_; }
    PlanePoint touchStart() const { return touchStart_; }
    Cell target() const { return target_; }
    float tailStretch() const { return tailStretch_; }
    float tailScale() const { return tailScale_; }
    float idleTime() const { return idleTime_; }
    bool clear() const { return clear_; }
    int hintCount() const { return hintCount_; }
    int tutorialStep() const { return tutorialStep_; }
    // The hands show a swipe: stage 1, steps 0..2, until the completion.
    bool handsShown() const { return stage_ == 1 && hands_ && tutorialStep_ <= 2; }
    // Per paint tile of board().paintCells(): shown, and kept by the hints.
    const std::vector<bool>& painted() const { return painted_; }
    const std::vector<bool>& hintPainted() const { return hintPainted_; }
    const std::vector<Splat>& splats() const { return splats_; }
    // Every paint tile shows (a board without paint tiles counts as complete).
    bool complete() const;
    // What placing the ball at the build did.
    const Events& opening() const { return opening_; }

    // --- touches, in board units ---
    // Arms a swipe; false while the ball rolls, after the clear or without a stage.
    bool touchBegan(PlanePoint at);
    // The swipe of an armed touch: a roll once it is kSwipeLength long (|dx| = |dy| counts as vertical).
    Events touchMoved(PlanePoint at);
    void touchEnded();

    // One frame of `dt` seconds.
    Events tick(float dt);

    // A hint; `coinsEnough` is the coin test of its price.
    HintResult hint(bool coinsEnough);
    // After a restart: the hints bought on the stage again, without charge; the last one rolls again.
    HintResult replayHints(int count);
    // The clear animation has begun: the ball hides and nothing moves or takes input any more.
    void enterCleared();

private:
    Events startRoll(int direction);
    Cell ballCell() const;
    void paintNear(PlanePoint at, Events& events);
    void checkComplete(Events& events);
    void arrive(Events& events);

    Board board_;
    bool built_ = false;
    int stage_ = 0;
    float d_ = 0.f;
    float scale_ = 1.f;
    float reach_ = 0.f;
    PlaneSize ballPicture_{kPictureCell, kPictureCell};
    std::optional<PlanePoint> ball_;
    int direction_ = kIdle;
    bool armed_ = false;
    PlanePoint touchStart_;
    Cell target_;
    float tailStretch_ = 0.f;
    float tailScale_ = 0.f;
    float idleTime_ = 0.f;
    bool clear_ = false;
    int hintCount_ = 0;
    int tutorialStep_ = 0;
    bool hands_ = false;
    std::vector<bool> painted_;
    std::vector<bool> hintPainted_;
    std::vector<Splat> splats_;
    Events opening_;
};

// --- the clear ---

// When each part of the clear animation runs, in seconds from its start, for a clear with `splats` splats.
struct ClearTimes {
    std::vector<float> splatWait;    // per splat: after its 0.3 s fade-out, the wait before its 0.1 s fade-in
    std::vector<float> resultDelay;  // per splat: the wait before its burst picture shows
    float paintWait = 0.f;           // the paint tiles' wait before they fade back in over 0.1 s
    float boardWait = 0.f;           // the board's wait before the hand-over and its 0.5 s move
};
ClearTimes clearTimes(int splats);

// Where the board goes at the clear, and its scale there.
struct ClearTarget {
    float y = 0.f;
    float scale = 1.f;
};
// `visible` is the visible size of the screen; `space` the height kept for the result panel; `centre` the height
// the cleared board is centred at; `walls` the wall box's size and `boardHeight` the board's content height.
ClearTarget clearTarget(PlaneSize visible, float space, int centre, PlaneSize walls, float boardHeight);

}  // namespace lumareef::roller_splat
