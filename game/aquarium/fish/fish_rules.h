// The fish's movement decisions on plain values: wander targets, quick moves, move starts, runs, the heading,
// the whale's crossing and the treasure visit's steps. Every draw comes from the given source, in rule order.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/types.h"

namespace lumareef::fish_rules {

// A uniform integer in [min, max] (min when max < min); the scene passes GameMath::fnRandom.
using Draw = std::function<int(int, int)>;

// The movement values of a fish kind. Times in hundredths of a second, distances in percent of the area width.
struct MoveRecord {
    int kind = 0;
    int moveType = 0;  // 1 makes quick-move bursts, 2 a large fish
    int stopPercent = 0;
    int movePercent = 0;
    int timeMin = 0;
    int timeMax = 0;
    int distanceMin = 0;
    int distanceMax = 0;
    float scale = 1.f;
};

inline constexpr int kWhaleKind = 101;
inline constexpr int kLargeFishMoveType = 2;
// Draws tried before a fish waits and retries.
inline constexpr int kTargetTries = 300;
inline constexpr float kRetryDelay = 0.3f;  // s

// The rectangle a fish wanders in, in its parent's space, with its edges as fractions of the parent.
struct WanderArea {
    eng::Vec2 origin;
    eng::Size size;
    float left = 0.f, right = 0.f, bottom = 0.f, top = 0.f;

    bool contains(eng::Vec2 p) const;  // edges included
    bool strictlyInside(eng::Vec2 p, eng::Size parent) const;
    bool inInnerZone(eng::Vec2 p, eng::Size parent) const;
};
WanderArea wanderArea(int moveType, eng::Size parent);

// The two draws every move decision starts with, in this order.
struct MoveStartDraws {
    int stopOrMove = 0;  // 0..stop + move percent; above the move percent a swimming fish stops
    float moveTime = 0.f;  // s
};
MoveStartDraws drawMoveStart(const MoveRecord& record, bool longMove, const Draw& draw);

// Ease of a wander or quick move: 0 none (large fish), 1 sine-out, 2 sine-in-out.
int drawEase(int moveType, const Draw& draw);

// Where a fish is and what limits its next target.
struct Swimmer {
    eng::Vec2 position;
    float currentScale = 1.f;
    bool facingRight = true;  // the normal skeleton's x scale is positive
    int turnCount = 0;
    float floorTop = 0.f;
};

struct Target {
    eng::Vec2 point;
    eng::Vec2 overshoot;  // 50 further on the same line: where a stop glides to
    int angle = 0;        // degrees, 0 right, counter-clockwise
};

// A wander target, or none when every one of 300 draws was refused. `fast` measures on 0.75 of the area width;
// `longMove` draws from 1.5 times the upper half of the distance range.
std::optional<Target> drawWanderTarget(const MoveRecord& record, eng::Size parent, const Swimmer& fish, bool fast,
                                       bool longMove, const Draw& draw);

// A fish outside its wander area (a large fish placed below its band) may have no target within reach and
// would stand still for good: the way back in, straight to the nearest point of the area's inner zone. None
// when the fish is strictly inside the area already.
std::optional<Target> returnIntoArea(const MoveRecord& record, eng::Size parent, const Swimmer& fish);

struct QuickMove {
    Target target;
    float moveTime = 0.f;  // s: half the area width per second, at least 0.4
};
// One move of a burst; none when 300 draws found no target inside the area.
std::optional<QuickMove> drawQuickMove(const MoveRecord& record, eng::Size parent, const Swimmer& fish,
                                       const Draw& draw);

// Whether a fish must turn to reach target x: it faces away from it.
bool mustTurn(bool facingRight, float fromX, float toX);

// How a wander or quick move is built once its target is known.
struct MovePlan {
    bool turn = false;
    float moveTime = 0.f;   // s, at least 2 with a turn
    float trailTime = 0.f;  // s of bubble trail; kept from the caller unless this is a fast arrival move
    bool flat = false;      // kinds that never tilt: they straighten in 0.35 x move time
    float tiltTo = 0.f;     // degrees, for fish that tilt
    float tiltTime = 0.f;   // s
};
// `fastArrival`: placed by the player and still in its fast moves.
MovePlan planMoveStart(const MoveRecord& record, const Swimmer& fish, const Target& target, float moveTime,
                       float trailTime, bool fastArrival, const Draw& draw);

// The heading of a run or approach toward `target`, for the side the fish faces afterwards.
int heading(eng::Vec2 position, eng::Vec2 target, bool facesRightAfter);

// Each run, approach or feeding also resets the burst timer (s); its draw comes first.
struct RunPlan {
    int burstTimer = 0;
    float time = 0.f;  // s
    bool slowedDown = false;
    float speedBeforeCap = 0.f;  // units per s, for the log
    float completion = 0.f;  // fraction of the time after which the run completes
    float startDelay = 0.f;  // s
    float easeRate = 0.f;    // of the ease-in move; 0 when not eased
};

// `runInProgress`: the run area is non-zero. `treasure`: the fish is on a treasure visit (slower).
RunPlan planRun(const MoveRecord& record, float distance, bool runInProgress, bool treasure, bool turning,
                bool eased, const Draw& draw);
RunPlan planFeeding(const MoveRecord& record, float distance, bool runInProgress, bool turning, const Draw& draw);
RunPlan planApproach(const MoveRecord& record, float distance, bool runInProgress, const Draw& draw);

// 0.6 for a run under 200, 0.1 more for every further 200.
float completionFraction(float distance);

// The rotation of an approach: straight to 0 over the whole time for a near point or a level heading,
// otherwise out to the heading and back.
struct ApproachTilt {
    bool level = true;
    int headingTo = 0;
};
ApproachTilt approachTilt(int heading, float distance);

// The whale's next crossing: height and where it leaves the screen, at 50 units per second.
struct WhaleCrossing {
    float y = 0.f;
    float x = 0.f;
};
inline constexpr float kWhaleSpeed = 50.f;
WhaleCrossing whaleCrossing(eng::Size parent, float fishWidth, int flipValue, const Draw& draw);

// --- treasure visit ---
enum TreasureStep : int {
    kTreasureNone = 0,
    kTreasureTurn = 1,
    kTreasureApproach = 2,
    kTreasurePause = 3,
    kTreasureSurprise = 4,
    kTreasureWaiting = 5,
    kTreasureCrossing = 6,
    kTreasureEnd = 7,
};

struct TreasureClaim {
    bool chestWaiting = false;  // the aquarium waits for a visitor and the chest button is visible
    int moveType = 0;
    float distance = 0.f;
    int continuousArrival = 0;
    float fishX = 0.f;
    float chestX = 0.f;
    float skeletonScaleX = 1.f;
    float emotionLock = 0.f;  // s left
};
bool canClaimTreasure(const TreasureClaim& claim);

// A balloon raises the step only from the step it was shown for, so a late one cannot skip a step.
int stepAfterBalloon(int step, int balloonStep);

// Where the fish swims up to: beside the chest on the fish's side, or the chest itself when close.
eng::Vec2 treasureApproachPoint(eng::Vec2 chest, float chestWidth, float chestScale, float fishX);
// The four crossings, back and forth over the chest.
std::vector<eng::Vec2> treasurePathPoints(eng::Vec2 chest, eng::Size chestSize, float fishX, int flipValue);

// --- wishes ---
enum class WishKind { kNothing, kDeco, kFish, kPuzzle };
struct Wish {
    WishKind kind = WishKind::kNothing;
    int index = 0;              // into the list of that kind
    bool seaFishLarge = false;  // kinds 302-355 take the large icon in this branch
};
// What a wishing fish thinks of, from the counts of decorations and fish not bought yet and of puzzle games open.
Wish chooseWish(int decos, int fish, int puzzles, const Draw& draw);
// The size part of a fish's balloon icon: "m" for the medium-icon kinds, "l" for the rest.
const char* fishIconSize(int kind, bool seaFishLarge);
// Fits a balloon picture into 86 by 79 without enlarging it.
float balloonPictureScale(eng::Size picture);

}  // namespace lumareef::fish_rules
