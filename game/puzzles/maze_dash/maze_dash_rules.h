// MazeDash rules: the board of a stage, the slide cell by cell with its obstacles, the completion test, the
// clear's timeline, the hint level with its replay, the tutorial's guidance and the board's layout arithmetic,
// on plain values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

struct tagMAZEDASHDATA;

namespace lumareef::maze_dash {

// Map directions; a screen swipe uses the same numbers before the board's rotation is taken off.
enum Direct : int { kNone = 0, kUp = 1, kRight = 2, kDown = 3, kLeft = 4 };

enum ObstacleType : int {
    kPlain = 0,
    kBreakBlock = 1,
    kWarp = 2,
    kKey = 3,
    kLockBox = 4,
    kArrowUp = 5,
    kArrowDown = 6,
    kArrowLeft = 7,
    kArrowRight = 8,
};

// Design units per map cell before the board is scaled, and the tile picture's size when it cannot be measured.
inline constexpr float kCellUnits = 80.f;
inline constexpr PlaneSize kBoardArea{640.f, 640.f};
// A side beyond this is bad data: every tile would be made from whatever the file says.
inline constexpr int kLargestSide = 50;
inline constexpr float kLiveStepSeconds = 0.05f;
inline constexpr float kInputLockSeconds = 0.3f;
inline constexpr float kSwipeMinimum = 50.f;
inline constexpr float kBumpUnits = 30.f;
inline constexpr int kWarpRings = 6;
inline constexpr float kWarpRingSpacing = 0.75f;

// --- directions and rotations ---

Cell stepOf(int direct);
// Exactly one unit step gives its direction; anything else none.
int directAt(Cell delta);
bool isArrow(int obstacle);
// The direction an arrow sends the face (none for anything else).
int arrowDirect(int obstacle);
bool opposite(int a, int b);
bool knownRotation(int rotate);  // 0, 90, 180 or 270
// The angle that keeps a picture upright on a board turned by `rotate` degrees: 360, 270, 180, 90; 0 otherwise.
int counterAngle(int rotate);
// Whether an obstacle's picture is turned back upright with the tile backs; arrows turn with the board, since
// they point along the map.
bool keepsUpright(int obstacle);
// A swipe's direction on the screen; none when both sides are under kSwipeMinimum or equally long.
int swipeDirect(float dx, float dy);
// map = screen - rotate / 90 and back, counted round 1..4; none for an unknown rotation.
int mapDirectOf(int screenDirect, int rotate);
int screenDirectOf(int mapDirect, int rotate);
// The board's bump: kBumpUnits toward the screen side of a map direction.
PlanePoint bumpOffset(int mapDirect, int rotate);

// Picture rotations in degrees, clockwise, by direction.
int streakRotation(int direct);       // streak and straight piece
int endCapRotation(int direct);       // end cap of a start or warp exit being left
int enteredTailRotation(int direct);  // warp tail of the gate entered
int exitTailRotation(int direct);     // warp tail of the exit
// The corner piece from one direction into another; none for a pair that makes no corner.
std::optional<int> cornerRotation(int previous, int next);

// --- the stage record ---

struct GroupCell {
    Cell cell;
    int order = 0;
};

// The solution's groups: number 1 the start, number k + 1 the cells of the k-th slide.
struct Group {
    int number = 0;
    std::vector<GroupCell> cells;
};

struct ObstacleEntry {
    Cell cell;
    int type = kPlain;
};

struct Stage {
    int number = 0;  // 1..3 are the tutorial stages
    int rotate = 0;
    BoardSize size;
    std::vector<Group> groups;
    std::vector<ObstacleEntry> obstacles;
};

Stage stageOf(const tagMAZEDASHDATA& record);
bool isTutorialStage(int number);
// The trail pictures' skin, 1..5.
int skinOf(int stageNumber);

// --- the board's layout ---

struct Layout {
    float scale = 1.f;
    Cell shift;  // added to every tile's 80x + 40, 80y + 40
};
// Scale and integer centring of the tiles at `cells` in a board node of `board` units; the tile picture's size
// falls back to 80 x 80 when it is not a positive finite size.
Layout layoutOf(const std::vector<Cell>& cells, BoardSize size, PlaneSize board, PlaneSize tilePicture);
PlanePoint tileCentre(Cell cell, Cell shift);

// Where the pieces of a broken block and of an opened lock box sit on its back.
std::vector<PlanePoint> breakPiecePoints();
std::vector<PlanePoint> lockPiecePoints();
// A warp ring's picture number (1 or 2) and its first delay in seconds.
int warpRingPicture(int ring);
float warpRingDelay(int ring);

// --- one stage in play ---

struct Picture {
    bool shown = false;
    int rotation = 0;  // degrees, clockwise
};

struct Tile {
    Cell cell;
    PlanePoint pos;  // centre in board-node units
    int group = 0;
    int obstacle = kPlain;
    int holder = kPlain;  // the back a break block or lock box is drawn on: kBreakBlock, kLockBox or none
    bool object = false;  // a gate, key or arrow picture
    // 0 the face has not left it (or never came), 1 start or warp exit, 2 end cap, 3 straight, 4 corner.
    int trailState = 0;
    Picture start, end, straight, corner, streak;
    bool visited() const { return trailState != 0; }
};

// A block holder that broke: a break block (kBreakBlock) or a lock box (kLockBox).
struct Explosion {
    int tile = -1;
    int type = kPlain;
    bool live = false;  // the pieces are seen
};

struct Guidance {
    int direct = kNone;
    int caption = 0;  // language text number; 0 keeps the caption shown
    PlanePoint handFrom;
    PlanePoint handTo;
};

// What the completion test found at a slide's end.
struct Completion {
    bool bump = false;
    PlanePoint bumpBy;
    std::vector<int> capped;  // tiles whose end cap it showed
    bool cleared = false;
    std::optional<Guidance> guidance;  // the tutorial's next slide
};

enum class StepKind {
    kRefused,  // nothing was started: the input or the stage does not allow a step
    kMoved,    // the face took the next cell; the next step comes after `seconds`
    kWarped,   // the face went through a gate pair; the next step comes after `seconds`
    kEnded,    // the slide ended; `completion` holds the end's check
};

struct StepReport {
    StepKind kind = StepKind::kRefused;
    bool live = false;
    float seconds = 0.f;
    int direct = kNone;  // the slide's map direction after the step
    int from = -1;       // the tile left (kMoved, kWarped)
    int to = -1;         // the tile entered or the exit gate
    bool turned = false;  // an arrow turned the slide
    std::vector<std::string> sounds;
    std::vector<Explosion> explosions;
    bool keyTaken = false;
    Completion completion;
    // A hint replay's next slide starts at once in this direction; call step() again in the same frame.
    int replayDirect = kNone;
};

enum class HintKind {
    kBlocked,      // cleared, a tutorial stage or no board: nothing happens
    kRefused,      // coins short: nothing opens
    kNothingLeft,  // every slide is revealed: nothing happens and nothing is paid
    kRebuild,      // paid: the stage is built again with the new level kept
};
struct HintOutcome {
    HintKind kind = HintKind::kBlocked;
    int level = 0;
};

// The lit picture of the clear follows the first trail picture a tile shows, in this order.
enum class Lit { kStart, kEnd, kStraight, kCorner };
struct Glow {
    int tile = -1;
    float delay = 0.f;
    Lit piece = Lit::kStart;
    int rotation = 0;
};
struct ClearTimeline {
    float interval = 0.f;
    std::vector<Glow> glows;     // one per trail position with a piece, in trail order
    float completeDelay = 0.f;   // the smile and the glows' pulse
    float resultDelay = 0.f;     // the hand-over to the result panel, with the board's move
};

// The candidate of a group next to the face with the smallest order value; none when no cell is next to it.
int chooseDirect(const Group& group, Cell face);

class Game {
public:
    Game() = default;  // no stage: nothing moves, hints do nothing
    // Builds the board of a stage; `hintLevel` is what a restart or a hint keeps. A record that cannot be laid
    // out builds nothing and says why in `fault()`.
    Game(const Stage& stage, PlaneSize board, PlaneSize tilePicture, int hintLevel = 0);

    bool built() const { return !tiles_.empty(); }
    const std::string& fault() const { return fault_; }
    const std::vector<std::string>& skipped() const { return skipped_; }
    const Stage& stage() const { return stage_; }
    const Layout& layout() const { return layout_; }
    const std::vector<Tile>& tiles() const { return tiles_; }
    const std::vector<Cell>& trail() const { return trail_; }
    std::optional<Cell> face() const { return face_; }
    int tileAt(Cell cell) const;  // -1 none

    bool tutorial() const { return built() && isTutorialStage(stage_.number); }
    bool live() const { return replayCount_ >= hintLevel_; }
    bool sliding() const { return sliding_; }
    bool cleared() const { return cleared_; }
    bool inputLocked() const { return inputLock_; }
    int hintLevel() const { return hintLevel_; }
    int replayCount() const { return replayCount_; }
    int tutorialStep() const { return tutorialStep_; }
    int tutorialDirect() const { return tutorialDirect_; }
    int moveDirect() const { return moveDirect_; }
    int inputDirect() const { return inputDirect_; }
    // The trail covers every tile.
    bool solved() const { return built() && trail_.size() == tiles_.size(); }

    // The first guidance of a tutorial stage, shown when the build ends.
    const std::optional<Guidance>& openingGuidance() const { return opening_; }

    void unlockInput() { inputLock_ = false; }
    // A touch began: whether it counts (not while locked, sliding or cleared).
    bool touchBegan();
    // A touch ended after moving by (dx, dy) screen points: the slide's first step, or kRefused.
    StepReport swipe(float dx, float dy);
    // The next cell step of the running slide or replay.
    StepReport step();

    // The hint decision; `coinsEnough` is the coin test for the price.
    HintOutcome hint(bool coinsEnough);
    // Starts the replay of the revealed slides after a build; the first step's report (kRefused when none).
    StepReport startReplay();

    ClearTimeline clearTimeline() const;

private:
    bool canMove(StepReport& report);
    bool blocks(int tile, StepReport& report);
    void explode(int tile, int type, StepReport& report);
    void endSlide(StepReport& report);
    Completion completeCheck();
    std::optional<Guidance> tutorialAction();
    int hintLoop();
    void enter(int tile, StepReport& report);
    void warp(int gate, int exit, StepReport& report);
    float stepSeconds() const { return live() ? kLiveStepSeconds : 0.f; }

    Stage stage_;
    Layout layout_;
    PlaneSize board_;
    std::string fault_;
    std::vector<std::string> skipped_;
    std::vector<Tile> tiles_;
    std::vector<int> index_;  // row * columns + column: the tile there, -1 none
    std::vector<Cell> trail_;
    std::optional<Cell> face_;
    std::optional<Guidance> opening_;
    int moveDirect_ = kNone;
    int lastDirect_ = kNone;
    int inputDirect_ = kNone;
    int tutorialDirect_ = kNone;
    int hintLevel_ = 0;
    int replayCount_ = 0;
    int tutorialStep_ = 0;
    size_t checkedTrail_ = 0;
    bool sliding_ = false;
    bool warped_ = false;
    bool cleared_ = false;
    bool blockBroken_ = false;
    bool inputLock_ = false;
};

}  // namespace lumareef::maze_dash
