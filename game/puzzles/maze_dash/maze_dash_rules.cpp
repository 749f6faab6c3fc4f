// MazeDash rules: board, slide, obstacles, completion, clear timeline, hints and tutorial guidance.
#include "puzzles/maze_dash/maze_dash_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "data/records/slide_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::maze_dash {

namespace {

// Indexed by direction; entry 0 stands for no direction.
constexpr std::array<Cell, 5> kSteps = {{{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
// Degrees clockwise for art that points right at 0, so up is 270 and down is 90.
constexpr std::array<int, 5> kStreakRotation = {0, 270, 0, 90, 180};
// Each entry is the streak's rotation plus 180 degrees, taken round 360: up is 270 + 180 = 450, so
// 90. The cap's art therefore faces back against the direction the face leaves in.
constexpr std::array<int, 5> kEndCapRotation = {0, 90, 180, 270, 0};
constexpr std::array<PlanePoint, 5> kBump = {{{0.f, 0.f}, {0.f, kBumpUnits}, {kBumpUnits, 0.f}, {0.f, -kBumpUnits}, {-kBumpUnits, 0.f}}};
// Indexed by obstacle type: the direction an arrow sends the face.
constexpr std::array<int, 9> kArrowDirect = {kNone, kNone, kNone, kNone, kNone, kUp, kDown, kLeft, kRight};

struct Corner {
    int previous;
    int next;
    int rotation;
};
// Each rotation serves two pairs, since a bend looks the same walked from either end: moving right
// then down opens the tile to the left and below, and so does moving up then left.
constexpr Corner kCorners[] = {
    {kRight, kDown, 270}, {kUp, kLeft, 270},  {kDown, kRight, 90}, {kLeft, kUp, 90},
    {kRight, kUp, 0},     {kDown, kLeft, 0},  {kUp, kRight, 180},  {kLeft, kDown, 180},
};

// The hand's way across the board per direction, as fractions of the board's size: from, to.
struct HandWay {
    PlanePoint from;
    PlanePoint to;
};
constexpr std::array<HandWay, 5> kHandWays = {{
    {{0.f, 0.f}, {0.f, 0.f}},
    {{0.5f, 0.f}, {0.5f, 0.2f}},
    {{0.3f, 0.1f}, {0.6f, 0.1f}},
    {{0.5f, 0.2f}, {0.5f, 0.f}},
    {{0.6f, 0.1f}, {0.3f, 0.1f}},
}};

// Stages 1 and 2 count up from here, giving 460 and 461; stage 3 picks by direction from the two
// numbers below.
constexpr int kFirstCaption = 460;
constexpr int kUpCaption = 462;
constexpr int kRightCaption = 463;
constexpr float kGlowSpacing = 0.075f;
// The two spacings meet here: 1.5 / 20 is 0.075, so the pace does not jump when a trail passes 20
// cells.
constexpr size_t kSpacedTrail = 21;  // from this trail length on the glows share kGlowSpread
constexpr float kGlowSpread = 1.5f;
constexpr float kSmileDelay = 0.1f;
constexpr float kResultDelay = 0.5f;

// Guards the table lookups below, whose entry 0 is the neutral value for kNone.
bool validDirect(int direct) { return direct >= kUp && direct <= kLeft; }

Cell plus(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
Cell minus(Cell a, Cell b) { return {a.column - b.column, a.row - b.row}; }

// The finite test also turns away NaN and infinity, which would otherwise spoil the scale's
// division.
bool usableSize(float side) { return std::isfinite(side) && side > 0.f; }

// Clears the five trail pictures but leaves trailState alone; the caller sets the new piece and
// state right after, so a tile never shows an old end cap under a corner.
void hideTrail(Tile& tile) {
    tile.start.shown = false;
    tile.corner.shown = false;
    tile.end.shown = false;
    tile.straight.shown = false;
    tile.streak.shown = false;
}

}  // namespace

// --- directions and rotations ---

Cell stepOf(int direct) { return validDirect(direct) ? kSteps[size_t(direct)] : Cell{0, 0}; }

// Starts at kUp so that a zero delta gives kNone rather than matching entry 0. Diagonals and
// longer jumps, such as the two ends of a distant gate pair, give kNone too.
int directAt(Cell delta) {
    for (int d = kUp; d <= kLeft; ++d)
        if (kSteps[size_t(d)] == delta) return d;
    return kNone;
}

// A range test, so the four arrow types must stay consecutive in ObstacleType.
bool isArrow(int obstacle) { return obstacle >= kArrowUp && obstacle <= kArrowRight; }

int arrowDirect(int obstacle) { return isArrow(obstacle) ? kArrowDirect[size_t(obstacle)] : kNone; }

// Two places on round 1..4: for kLeft, (4 + 1) % 4 + 1 = 2, which is kRight. An invalid direction
// is opposite to nothing.
bool opposite(int a, int b) { return validDirect(a) && validDirect(b) && (a + 1) % 4 + 1 == b; }

bool knownRotation(int rotate) { return rotate == 0 || rotate == 90 || rotate == 180 || rotate == 270; }

int counterAngle(int rotate) { return knownRotation(rotate) ? 360 - rotate : 0; }

bool keepsUpright(int obstacle) { return obstacle >= kBreakBlock && obstacle <= kLockBox; }

// The longer side decides: (60, -80) is down. A side of exactly kSwipeMinimum is long enough.
int swipeDirect(float dx, float dy) {
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    // Written as a negated "at least" so that two NaN sides, which fail every comparison, end here
    // as no direction.
    if (!(ax >= kSwipeMinimum || ay >= kSwipeMinimum)) return kNone;
    if (ax > ay) return dx > 0.f ? kRight : kLeft;
    if (ax < ay) return dy > 0.f ? kUp : kDown;
    return kNone;
}

int mapDirectOf(int screenDirect, int rotate) {
    if (!knownRotation(rotate) || !validDirect(screenDirect)) return kNone;
    // The inner % 4 can be negative in C++, so 4 is added before the second one. Screen up on a
    // board turned 90: 1 - 1 - 1 = -1, then 3, then direction 4, left.
    return ((screenDirect - 1 - rotate / 90) % 4 + 4) % 4 + 1;
}

int screenDirectOf(int mapDirect, int rotate) {
    if (!knownRotation(rotate) || !validDirect(mapDirect)) return kNone;
    // The inverse of mapDirectOf: map left at 90 is (4 - 1 + 1) % 4 + 1 = 1, screen up. Nothing
    // goes negative here, so one % is enough.
    return (mapDirect - 1 + rotate / 90) % 4 + 1;
}

// An unknown rotation or direction comes back as kNone, which indexes the zero entry, so the board
// stays where it is.
PlanePoint bumpOffset(int mapDirect, int rotate) { return kBump[size_t(screenDirectOf(mapDirect, rotate))]; }

int streakRotation(int direct) { return validDirect(direct) ? kStreakRotation[size_t(direct)] : 0; }
int endCapRotation(int direct) { return validDirect(direct) ? kEndCapRotation[size_t(direct)] : 0; }
int enteredTailRotation(int direct) { return endCapRotation(direct); }
int exitTailRotation(int direct) { return streakRotation(direct); }

// Going straight on, reversing or having no previous direction matches no pair and gives nullopt,
// so the caller must test before it draws a corner.
std::optional<int> cornerRotation(int previous, int next) {
    for (const Corner& corner : kCorners)
        if (corner.previous == previous && corner.next == next) return corner.rotation;
    return std::nullopt;
}

// --- the stage record ---

Stage stageOf(const tagMAZEDASHDATA& record) {
    Stage stage{record.m_nMapIndex, record.m_nRotate, sizeOf(record.m_Size), {}, {}};
    // Null sequences, orders and obstacles are dropped without a message; the Game constructor
    // reports the cells and obstacles it cannot place.
    for (const auto& sequence : record.m_vecSequence) {
        if (sequence == nullptr) continue;
        Group group{sequence->m_nSequence, {}};
        for (const auto& order : sequence->m_vecOrder)
            if (order != nullptr) group.cells.push_back({cellOf(order->m_MapPos), order->m_nOrder});
        // A group goes in even when it has no cells, and hint() counts it, because the number of
        // groups sets how many slides can be revealed.
        stage.groups.push_back(group);
    }
    for (const auto& obstacle : record.m_vecObstacle)
        if (obstacle != nullptr) stage.obstacles.push_back({cellOf(obstacle->m_MapPos), obstacle->m_nType});
    return stage;
}

bool isTutorialStage(int number) { return number >= 1 && number <= 3; }

// Skins repeat every five stages: 5 gives 5, 6 gives 1. The extra + 5 keeps numbers below 1 in
// range, so 0 gives 5.
int skinOf(int stageNumber) { return ((stageNumber - 1) % 5 + 5) % 5 + 1; }

// --- layout ---

Layout layoutOf(const std::vector<Cell>& cells, BoardSize size, PlaneSize board, PlaneSize tilePicture) {
    // A tile picture that cannot be measured would give an endless scale.
    if (!usableSize(tilePicture.width) || !usableSize(tilePicture.height)) tilePicture = {kCellUnits, kCellUnits};
    Layout layout;
    // The tighter side wins so the whole grid fits: 10 x 8 cells of 80 units on a 640 x 640 board
    // give min(0.8, 1) = 0.8. A size without columns or rows keeps the scale at 1.
    if (size.columns > 0 && size.rows > 0)
        layout.scale = std::min(board.width / (float(size.columns) * tilePicture.width),
                                board.height / (float(size.rows) * tilePicture.height));
    // The starting values only work while tile centres lie between 0 and 10000; with sides up to
    // kLargestSide the farthest centre is 50 * 80 - 40 = 3960.
    int minX = 10000, minY = 10000, maxX = 0, maxY = 0;
    for (Cell cell : cells) {
        const PlanePoint at = tileCentre(cell, {0, 0});
        minX = std::min(minX, int(at.x));
        maxX = std::max(maxX, int(at.x));
        minY = std::min(minY, int(at.y));
        maxY = std::max(maxY, int(at.y));
    }
    // Without cells the extremes still hold their starting values, so the shift stays zero.
    if (cells.empty()) return layout;
    // Centres the tiles that exist, not the nominal grid. Tiles in columns 0 to 2 have centres 40
    // to 200 with the middle at 120, so on a 640 wide board the shift is 320 - 120 = 200.
    layout.shift = {int(board.width * 0.5f) - (minX + (maxX - minX) / 2), int(board.height * 0.5f) - (minY + (maxY - minY) / 2)};
    return layout;
}

PlanePoint tileCentre(Cell cell, Cell shift) {
    return {kCellUnits * float(cell.column) + kCellUnits / 2.f + float(shift.column),
            kCellUnits * float(cell.row) + kCellUnits / 2.f + float(shift.row)};
}

std::vector<PlanePoint> breakPiecePoints() {
    std::vector<PlanePoint> points;
    // A 3 x 3 grid at 14, 40 and 66, which puts the middle piece at the centre of an 80 unit tile;
    // k runs along a row first.
    for (int k = 0; k < 9; ++k) points.push_back({14.f + 26.f * float(k % 3), 14.f + 26.f * float(k / 3)});
    return points;
}

std::vector<PlanePoint> lockPiecePoints() { return {{12, 63}, {43, 73}, {68, 56}, {15, 21}, {40, 45}, {57, 16}}; }

int warpRingPicture(int ring) { return ring % 2 == 0 ? 1 : 2; }
float warpRingDelay(int ring) { return kWarpRingSpacing * float(ring); }

// Cells that are not exactly one step from the face are ignored. With the face at (2, 2), cells
// (2, 3) of order 4 and (3, 2) of order 1 give right.
int chooseDirect(const Group& group, Cell face) {
    int best = kNone;
    int bestOrder = std::numeric_limits<int>::max();
    for (const GroupCell& cell : group.cells) {
        const int d = directAt(minus(cell.cell, face));
        // On equal orders the earlier cell stays. Testing best first lets a cell whose order is
        // the largest int still be taken as the first candidate.
        if (d == kNone || (best != kNone && cell.order >= bestOrder)) continue;
        best = d;
        bestOrder = cell.order;
    }
    return best;
}

// --- one stage in play ---

Game::Game(const Stage& stage, PlaneSize board, PlaneSize tilePicture, int hintLevel)
    : stage_(stage), board_(board), hintLevel_(hintLevel) {
    char line[200];
    const BoardSize size = stage.size;
    // Tested before the index is allocated, which bounds it to 50 * 50 entries and keeps the
    // product below from overflowing.
    if (size.columns < 1 || size.rows < 1 || size.columns > kLargestSide || size.rows > kLargestSide) {
        std::snprintf(line, sizeof line, "### mazedash stage %d refused: a board of %d x %d cells ###", stage.number,
                      size.columns, size.rows);
        fault_ = line;
        return;
    }
    std::vector<int> at(size_t(size.columns * size.rows), -1);
    for (const Group& group : stage.groups) {
        for (const GroupCell& cell : group.cells) {
            const Cell c = cell.cell;
            if (c.column < 0 || c.row < 0 || c.column >= size.columns || c.row >= size.rows) {
                std::snprintf(line, sizeof line, "### mazedash stage %d: cell (%d, %d) off the %d x %d board skipped ###",
                              stage.number, c.column, c.row, size.columns, size.rows);
                skipped_.push_back(line);
                continue;
            }
            int& slot = at[size_t(c.row * size.columns + c.column)];
            // The first mention wins, group number included. One tile per cell matters because a
            // clear is found by comparing the trail's length with the number of tiles.
            if (slot >= 0) {
                std::snprintf(line, sizeof line, "### mazedash stage %d: cell (%d, %d) given twice, the second skipped ###",
                              stage.number, c.column, c.row);
                skipped_.push_back(line);
                continue;
            }
            slot = int(tiles_.size());
            Tile tile;
            tile.cell = c;
            tile.group = group.number;
            tiles_.push_back(tile);
        }
    }
    // Must come before the start tiles are looked up: tileAt() answers -1 for every cell while
    // index_ is empty.
    index_ = std::move(at);
    // Emptying tiles_ is what makes built() false, so swipe(), step() and hint() then do nothing;
    // the skipped_ messages are kept.
    const auto refuse = [&](const char* why) {
        std::snprintf(line, sizeof line, "### mazedash stage %d: %s, nothing is built ###", stage.number, why);
        fault_ = line;
        tiles_.clear();
        index_.clear();
        trail_.clear();
        face_.reset();
    };
    if (tiles_.empty()) {
        refuse("no tiles");
        return;
    }
    // Just the first group numbered 1 is read. Its first placed cell becomes the face, and
    // trailState 1 marks the tile as visited, which also keeps a repeated cell out of the trail.
    for (const Group& group : stage.groups) {
        if (group.number != 1) continue;
        for (const GroupCell& cell : group.cells) {
            const int t = tileAt(cell.cell);
            if (t < 0 || tiles_[size_t(t)].visited()) continue;
            Tile& tile = tiles_[size_t(t)];
            tile.start.shown = true;
            if (!face_) face_ = tile.cell;
            tile.trailState = 1;
            trail_.push_back(tile.cell);
        }
        break;
    }
    if (trail_.empty()) {
        refuse("no start tile");
        return;
    }
    std::vector<Cell> cells;
    for (const Tile& tile : tiles_) cells.push_back(tile.cell);
    layout_ = layoutOf(cells, size, board, tilePicture);
    for (Tile& tile : tiles_) tile.pos = tileCentre(tile.cell, layout_.shift);

    // A picture obstacle closes its tile to later entries. After a break block or lock box a
    // further entry is still accepted: obstacle takes the later type, while holder keeps the first
    // back.
    for (const ObstacleEntry& entry : stage.obstacles) {
        const int t = tileAt(entry.cell);
        const bool known = entry.type >= kBreakBlock && entry.type <= kArrowRight;
        if (t < 0 || tiles_[size_t(t)].object || !known) {
            std::snprintf(line, sizeof line, "### mazedash stage %d: obstacle %d at (%d, %d) skipped ###", stage.number,
                          entry.type, entry.cell.column, entry.cell.row);
            skipped_.push_back(line);
            continue;
        }
        Tile& tile = tiles_[size_t(t)];
        tile.obstacle = entry.type;
        if (entry.type == kBreakBlock || entry.type == kLockBox) {
            if (tile.holder == kPlain) tile.holder = entry.type;
        } else {
            tile.object = true;
        }
    }
    // Touches and swipes are turned away until unlockInput(); startReplay() and step() do not look
    // at this lock.
    inputLock_ = true;
    if (isTutorialStage(stage.number)) {
        // Has to be set before tutorialAction(), which reads group tutorialStep_ + 1: step 1 asks
        // for group 2, the first slide.
        tutorialStep_ = 1;
        opening_ = tutorialAction();
    }
}

int Game::tileAt(Cell cell) const {
    const BoardSize size = stage_.size;
    if (index_.empty() || cell.column < 0 || cell.row < 0 || cell.column >= size.columns || cell.row >= size.rows) return -1;
    return index_[size_t(cell.row * size.columns + cell.column)];
}

// Call this before swipe(). It forgets a block broken by the last slide; if blockBroken_ stayed
// set, the new slide's first step would be stopped by canMove().
bool Game::touchBegan() {
    if (inputLock_ || sliding_ || cleared_) return false;
    moveDirect_ = kNone;
    blockBroken_ = false;
    return true;
}

StepReport Game::swipe(float dx, float dy) {
    if (inputLock_ || sliding_ || cleared_ || !built()) return {};
    // inputDirect_ is the direction as seen on the screen, moveDirect_ the same swipe on the map;
    // trail and obstacles work with the map one.
    inputDirect_ = swipeDirect(dx, dy);
    moveDirect_ = mapDirectOf(inputDirect_, stage_.rotate);
    if (moveDirect_ == kNone) return {};
    if (tutorial()) {
        // The tutorial takes no swipe but the one it guides to. A wrong one returns before step(),
        // so the tutorial's step count does not advance.
        if (moveDirect_ != tutorialDirect_) return {};
        return step();
    }
    StepReport report = step();
    if (report.live) report.sounds.push_back("sound/Move");
    return report;
}

void Game::explode(int tile, int type, StepReport& report) {
    report.explosions.push_back({tile, type, live()});
}

// Whether the tile a step would enter stops the slide; a break block breaks as it stops it.
bool Game::blocks(int t, StepReport& report) {
    // An edge or a cell without a tile, both -1 from tileAt().
    if (t < 0) return true;
    Tile& tile = tiles_[size_t(t)];
    if (tile.visited() || tile.obstacle == kLockBox) return true;
    if (tile.obstacle != kBreakBlock) return false;
    // This changes the board: the block turns plain as it stops the slide, so a second call for
    // the same tile would let the slide in. Ask once per step.
    if (tile.holder != kPlain) {
        if (live()) report.sounds.push_back("sound/Wall_Crash");
        explode(t, kBreakBlock, report);
        tile.obstacle = kPlain;
        if (live()) blockBroken_ = true;
    }
    return true;
}

// Decides from the tile underfoot and the one ahead, before step() touches the trail. It can break
// the block ahead and it uses up blockBroken_, so it is not a plain query.
bool Game::canMove(StepReport& report) {
    if (trail_.empty()) return false;
    const Cell c = trail_.back();
    const int p = moveDirect_ == kNone ? -1 : tileAt(plus(c, stepOf(moveDirect_)));
    const int t = tileAt(c);
    const int standing = t >= 0 ? tiles_[size_t(t)].obstacle : kPlain;
    bool answer = true;
    if (p < 0 || tiles_[size_t(p)].visited()) {
        // Nothing to enter ahead, yet an arrow underfoot may still turn the slide and a gate may
        // carry it elsewhere, so step() goes on to try.
        answer = t >= 0 && (isArrow(standing) || standing == kWarp);
    } else if (standing != kWarp) {
        Tile& next = tiles_[size_t(p)];
        if (next.obstacle == kBreakBlock) {
            // From an arrow the slide turns first; the block is met, if at all, on the turned way.
            answer = isArrow(standing);
            if (!answer) blocks(p, report);
        } else if (next.obstacle == kLockBox) {
            answer = false;
        } else if (isArrow(next.obstacle)) {
            // An arrow pointing against the slide stops it in front: moving right towards a left
            // arrow ends one tile before it. Any other arrow may be entered.
            answer = !opposite(arrowDirect(next.obstacle), moveDirect_);
        }
    }
    // A block that broke on a live step stops the next step no touch started.
    if (answer && blockBroken_) {
        answer = false;
        blockBroken_ = false;
    }
    return answer;
}

// Plays one cell: clear old pictures, ask canMove(), give the tile being left its trail piece,
// then enter the next tile or the paired gate. An end of the slide on any of these ways goes
// through endSlide(), so the completion check always runs.
StepReport Game::step() {
    StepReport report;
    if (!built()) return report;
    report.live = live();
    report.seconds = stepSeconds();
    // Only the picture goes; obstacle keeps its value, so an arrow underfoot can still turn the
    // slide further down.
    for (const Cell& c : trail_) tiles_[size_t(tileAt(c))].object = false;
    const int faceTile = face_ ? tileAt(*face_) : -1;
    for (size_t i = 0; i < tiles_.size(); ++i) {
        // The face's tile keeps its streak because completeCheck() turns that streak into the end
        // cap if the slide stops here.
        if (int(i) == faceTile) continue;
        tiles_[i].streak.shown = false;
        tiles_[i].start.shown = false;
    }
    if (!canMove(report)) {
        lastDirect_ = warped_ ? kNone : moveDirect_;
        warped_ = false;
        endSlide(report);
        return report;
    }
    warped_ = false;
    const Cell c = trail_.back();
    const int t = tileAt(c);
    report.from = t;
    // trailState 1 is a start or a warp exit: nothing led into it along the board, so it gets an
    // end cap instead of a straight or corner piece.
    if (tiles_[size_t(t)].trailState == 1) {
        // Leaving the start or a warp exit: a start arrow does not turn the slide, so an edge or a visited tile
        // right ahead ends it here instead of stepping off the board.
        if (tiles_[size_t(t)].obstacle != kWarp && blocks(tileAt(plus(c, stepOf(moveDirect_))), report)) {
            endSlide(report);
            return report;
        }
        Tile& tile = tiles_[size_t(t)];
        hideTrail(tile);
        tile.end = {true, endCapRotation(moveDirect_)};
        tile.trailState = 2;
    } else if (trail_.size() >= 2) {
        int previous = directAt(minus(c, trail_[trail_.size() - 2]));
        if (previous == kNone) previous = lastDirect_;  // after a warp
        if (isArrow(tiles_[size_t(t)].obstacle)) {
            // The arrow overrides the direction, including a fresh swipe made while standing on
            // it, and the new direction stays for the following steps.
            moveDirect_ = arrowDirect(tiles_[size_t(t)].obstacle);
            report.turned = true;
            if (live()) report.sounds.push_back("sound/Arrow_Pass");
            if (blocks(tileAt(plus(c, stepOf(moveDirect_))), report)) {
                endSlide(report);
                return report;
            }
        }
        // A reversal has no piece to draw, so the slide ends before the tile's pictures are
        // changed.
        if (opposite(previous, moveDirect_)) {
            lastDirect_ = moveDirect_;
            endSlide(report);
            return report;
        }
        Tile& tile = tiles_[size_t(t)];
        // Removes the end cap left when an earlier slide stopped here; the piece below joins the
        // way in with the way out.
        hideTrail(tile);
        if (previous == moveDirect_) {
            tile.straight = {true, streakRotation(moveDirect_)};
            tile.trailState = 3;
        } else {
            const std::optional<int> corner = cornerRotation(previous, moveDirect_);
            if (corner) tile.corner = {true, *corner};
            tile.trailState = 4;
        }
    }
    if (tiles_[size_t(t)].obstacle == kWarp) {
        // Takes the first other unvisited gate in tile order. The gate underfoot is excluded by
        // its cell; with no exit left the slide ends on the gate.
        int exit = -1;
        for (size_t i = 0; i < tiles_.size() && exit < 0; ++i)
            if (tiles_[i].obstacle == kWarp && !(tiles_[i].cell == c) && !tiles_[i].visited()) exit = int(i);
        if (exit < 0) {
            endSlide(report);
            return report;
        }
        warp(t, exit, report);
    } else {
        const int n = tileAt(plus(c, stepOf(moveDirect_)));
        // Never into a tile the trail holds already.
        if (blocks(n, report)) {
            endSlide(report);
            return report;
        }
        enter(n, report);
    }
    sliding_ = true;
    lastDirect_ = moveDirect_;
    report.direct = moveDirect_;
    return report;
}

void Game::enter(int n, StepReport& report) {
    Tile& next = tiles_[size_t(n)];
    if (next.obstacle == kKey) {
        if (live()) report.sounds.push_back("sound/Key_Pass");
        next.obstacle = kPlain;
        next.object = false;
        report.keyTaken = true;
        // One key opens the whole board's lock boxes at once. They turn plain, so the slide can
        // run through them from the next step on.
        for (size_t i = 0; i < tiles_.size(); ++i) {
            if (tiles_[i].obstacle != kLockBox) continue;
            if (tiles_[i].holder != kPlain) explode(int(i), kLockBox, report);
            tiles_[i].obstacle = kPlain;
        }
    }
    next.streak = {true, streakRotation(moveDirect_)};
    face_ = next.cell;
    // The tile's trailState stays 0 until a later step leaves it. Tiles left earlier have a
    // nonzero state and block, so the trail never holds a tile twice.
    trail_.push_back(next.cell);
    report.kind = StepKind::kMoved;
    report.to = n;
}

void Game::warp(int gate, int exit, StepReport& report) {
    Tile& out = tiles_[size_t(exit)];
    out.streak = {true, streakRotation(moveDirect_)};
    face_ = out.cell;
    trail_.push_back(out.cell);
    // Both gates turn plain, so a pair works once, and the next step treats the exit as an
    // ordinary tile.
    tiles_[size_t(gate)].obstacle = kPlain;
    out.obstacle = kPlain;
    // Makes the next step leave the exit as it would leave a start, with an end cap, because the
    // gate before it in the trail need not be a neighbour.
    out.trailState = 1;
    warped_ = true;
    if (live()) {
        // The exit shows its start picture and loses its streak within the step.
        out.start.shown = true;
        out.streak.shown = false;
        report.sounds.push_back("sound/Gate_Pass");
        report.sounds.push_back("sound/Gate_Pass");
    }
    report.kind = StepKind::kWarped;
    report.to = exit;
}

void Game::endSlide(StepReport& report) {
    sliding_ = false;
    report.kind = StepKind::kEnded;
    report.direct = moveDirect_;
    // Must run before hintLoop(), which overwrites moveDirect_ and raises replayCount_. The bump
    // needs the direction of the slide that just ended, and whether that slide was live.
    report.completion = completeCheck();
    // Sets up the next revealed slide but does not play it; the caller sees replayDirect and calls
    // step().
    if (!report.completion.cleared && replayCount_ < hintLevel_) report.replayDirect = hintLoop();
}

Completion Game::completeCheck() {
    Completion done;
    if (live()) {
        done.bump = true;
        done.bumpBy = bumpOffset(moveDirect_, stage_.rotate);
    }
    for (size_t i = 0; i < tiles_.size(); ++i) {
        Tile& tile = tiles_[i];
        if (!tile.streak.shown) continue;
        tile.end = {true, tile.streak.rotation};
        tile.streak.shown = false;
        done.capped.push_back(int(i));
    }
    // For a slide that ended without a streak, as on a live warp exit. Comparing with
    // checkedTrail_ keeps a swipe that moved nowhere from capping the same tile again.
    if (done.capped.empty() && !trail_.empty() && trail_.size() != checkedTrail_ && !tiles_.empty()) {
        const int last = tileAt(trail_.back());
        tiles_[size_t(last)].end = {true, streakRotation(inputDirect_)};
        tiles_[size_t(last)].streak.shown = false;
        done.capped.push_back(last);
    }
    checkedTrail_ = trail_.size();
    // Equal counts mean full cover, since tiles are unique and the trail never repeats one. A
    // clear returns here, before any further tutorial guidance.
    if (trail_.size() == tiles_.size()) {
        cleared_ = true;
        done.cleared = true;
        return done;
    }
    ++tutorialStep_;
    done.guidance = tutorialAction();
    return done;
}

std::optional<Guidance> Game::tutorialAction() {
    if (!isTutorialStage(stage_.number) || !face_) return std::nullopt;
    // Group 1 is the start, so step s looks for group s + 1, the cells of the s-th slide.
    const auto group = std::find_if(stage_.groups.begin(), stage_.groups.end(),
                                    [&](const Group& g) { return g.number == tutorialStep_ + 1; });
    if (group == stage_.groups.end()) return std::nullopt;
    const int d = chooseDirect(*group, *face_);
    if (d == kNone) return std::nullopt;
    // A map direction, which swipe() compares with moveDirect_ after taking off the board's
    // rotation.
    tutorialDirect_ = d;
    Guidance guidance;
    guidance.direct = d;
    if (stage_.number < 3) guidance.caption = kFirstCaption + stage_.number - 1;
    else if (d == kUp) guidance.caption = kUpCaption;
    else if (d == kRight) guidance.caption = kRightCaption;
    // Fractions become board units: up on a 640 x 640 board moves the hand from (320, 0) to (320,
    // 128).
    const HandWay& way = kHandWays[size_t(d)];
    guidance.handFrom = {way.from.x * board_.width, way.from.y * board_.height};
    guidance.handTo = {way.to.x * board_.width, way.to.y * board_.height};
    return guidance;
}

// Changes nothing but the level. The trail stays as it is until the caller builds a new Game with
// the returned level and starts the replay.
HintOutcome Game::hint(bool coinsEnough) {
    if (cleared_ || tutorial() || !built()) return {HintKind::kBlocked, hintLevel_};
    if (!coinsEnough) return {HintKind::kRefused, hintLevel_};
    const int groups = int(stage_.groups.size());
    // One group is the start, so there are groups - 1 slides: with 4 groups, level 3 is the last.
    if (hintLevel_ + 1 >= groups) return {HintKind::kNothingLeft, hintLevel_};
    int level = hintLevel_;
    // A trail of one cell means no move yet, so one more slide is revealed. Otherwise the face's
    // group number is the level: in group 3 two slides are done, and level 3 replays those and
    // shows the third.
    if (trail_.size() < 2) {
        ++level;
    } else if (face_) {
        for (const Group& group : stage_.groups)
            for (const GroupCell& cell : group.cells)
                if (cell.cell == *face_) level = group.number;
    }
    // A face on the last group would reveal one slide more than there are: every replayed slide would stay silent.
    hintLevel_ = std::min(level, groups - 1);
    return {HintKind::kRebuild, hintLevel_};
}

// Picks the next revealed slide and sets the directions as a swipe would. Counting happens before
// the slide runs, so at level 2 the first slide is silent and instant, while the second finds
// live() true and plays with sound and step time.
int Game::hintLoop() {
    while (replayCount_ < hintLevel_ && built() && face_) {
        const auto group = std::find_if(stage_.groups.begin(), stage_.groups.end(),
                                        [&](const Group& g) { return g.number == replayCount_ + 2; });
        if (group == stage_.groups.end()) return kNone;
        const int d = chooseDirect(*group, *face_);
        ++replayCount_;
        // No cell of this group is next to the face; the slide counts as replayed and the next
        // group is tried.
        if (d == kNone) continue;
        inputDirect_ = d;
        moveDirect_ = d;
        return d;
    }
    return kNone;
}

StepReport Game::startReplay() {
    // hintLoop() changes state, so it stands last and runs only when a replay is due. step() then
    // finds moveDirect_ already set.
    if (tutorial() || replayCount_ >= hintLevel_ || hintLoop() == kNone) return {};
    return step();
}

ClearTimeline Game::clearTimeline() const {
    ClearTimeline timeline;
    // Also guards size() - 1 below, which would wrap round on an empty trail.
    if (trail_.empty()) return timeline;
    timeline.interval = trail_.size() < kSpacedTrail ? kGlowSpacing : kGlowSpread / float(trail_.size());
    for (size_t i = 0; i < trail_.size(); ++i) {
        const int t = tileAt(trail_[i]);
        const Tile& tile = tiles_[size_t(t)];
        // The delay follows the trail position, so a tile without a piece leaves a gap instead of
        // pulling the later glows forward.
        const float delay = timeline.interval * float(i);
        if (tile.start.shown) timeline.glows.push_back({t, delay, Lit::kStart, tile.start.rotation});
        else if (tile.end.shown) timeline.glows.push_back({t, delay, Lit::kEnd, tile.end.rotation});
        else if (tile.streak.shown) timeline.glows.push_back({t, delay, Lit::kEnd, tile.streak.rotation});
        else if (tile.straight.shown) timeline.glows.push_back({t, delay, Lit::kStraight, tile.straight.rotation});
        else if (tile.corner.shown) timeline.glows.push_back({t, delay, Lit::kCorner, tile.corner.rotation});
    }
    // Counts from the last glow's start: 30 cells have interval 0.05, so the last glow is at 1.45,
    // completion at 1.55 and the result at 2.05 seconds.
    timeline.completeDelay = timeline.interval * float(trail_.size() - 1) + kSmileDelay;
    timeline.resultDelay = timeline.completeDelay + kResultDelay;
    return timeline;
}

}  // namespace lumareef::maze_dash
