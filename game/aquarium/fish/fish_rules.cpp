// The fish's movement decisions on plain values.
#include "aquarium/fish/fish_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/plane_geometry.h"

namespace lumareef::fish_rules {

namespace {

constexpr float kOvershoot = 50.f;  // design units past a target
// An ordinary fish's area spans -0.1 to 1.1 of the parent across and 0.1 to 0.9 up, so its inner
// zone is 0 to 1 by 0.2 to 0.8.
constexpr float kInnerMargin = 0.1f;  // the inner zone's inset from the area's edges, as a fraction of the parent

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A target deep below the floor top only suits a fish already scaled down for that depth.
bool tooDeepFor(const MoveRecord& record, const Swimmer& fish, eng::Vec2 target) {
    // A floor top of zero or less turns the check off, and targets at or above the floor top pass.
    if (fish.floorTop <= 0.f || target.y >= fish.floorTop) return false;
    // The factor rises from 0.7 at the floor top to 1 at y 0, so deeper targets need a larger
    // current scale. With scale 1, floor top 200 and target y 100 the limit is 0.85: a fish at 0.8
    // is refused, one at 0.9 is not.
    const float depthScale = record.scale * ((1.f - target.y / fish.floorTop) * 0.3f + 0.7f);
    return fish.currentScale < depthScale;
}

int midTime(const MoveRecord& record) {
    // Truncates the midpoint: 100 and 201 give 150.
    return int(std::trunc((record.timeMax - record.timeMin) * 0.5f + record.timeMin));
}

int runSteps(float distance) { return int(std::trunc(distance / 200.f)); }

float speedOf(float distance, float time) {
    // A zero time with distance left counts as infinite speed, so the speed caps in planRun and
    // planApproach still replace that time.
    if (time > 0.f) return distance / time;
    return distance > 0.f ? std::numeric_limits<float>::infinity() : 0.f;
}

}  // namespace

bool WanderArea::contains(eng::Vec2 p) const {
    return p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y && p.y <= origin.y + size.height;
}

bool WanderArea::strictlyInside(eng::Vec2 p, eng::Size parent) const {
    // The division needs a non-zero parent; the target functions return early for an empty one.
    const float fx = p.x / parent.width;
    const float fy = p.y / parent.height;
    return fx > left && fx < right && fy > bottom && fy < top;
}

bool WanderArea::inInnerZone(eng::Vec2 p, eng::Size parent) const {
    const float fx = p.x / parent.width;
    const float fy = p.y / parent.height;
    return fx > left + kInnerMargin && fx < right - kInnerMargin && fy > bottom + kInnerMargin && fy < top - kInnerMargin;
}

WanderArea wanderArea(int moveType, eng::Size parent) {
    // A large fish gets a band twice the parent's width over its upper half (0.5 to 1 of the
    // height). Every other move type gets 1.2 by 0.8 of the parent, centred. Both reach past the
    // sides, so fish can leave the parent's bounds.
    const bool large = moveType == kLargeFishMoveType;
    WanderArea area;
    area.size = large ? eng::Size(parent.width * 2.f, parent.height * 0.5f)
                      : eng::Size(parent.width * 1.2f, parent.height * 0.8f);
    const float centreY = parent.height * (large ? 0.75f : 0.5f);
    area.origin = {parent.width * 0.5f - area.size.width * 0.5f, centreY - area.size.height * 0.5f};
    // An empty parent leaves the edge fractions at 0 instead of dividing by zero.
    if (parent.width > 0.f && parent.height > 0.f) {
        area.left = area.origin.x / parent.width;
        area.right = (area.origin.x + area.size.width) / parent.width;
        area.bottom = area.origin.y / parent.height;
        area.top = (area.origin.y + area.size.height) / parent.height;
    }
    return area;
}

MoveStartDraws drawMoveStart(const MoveRecord& record, bool longMove, const Draw& draw) {
    MoveStartDraws out;
    out.stopOrMove = draw(0, record.stopPercent + record.movePercent);
    if (longMove) {
        const int divisor = draw(3, 4);
        // A long move ignores timeMax and takes a third or a quarter of timeMin: 600 gives 2 s or
        // 1.5 s.
        out.moveTime = record.timeMin * 0.01f / float(divisor);
    } else {
        out.moveTime = draw(record.timeMin, record.timeMax) * 0.01f;
    }
    return out;
}

int drawEase(int moveType, const Draw& draw) { return moveType == kLargeFishMoveType ? 0 : draw(1, 2); }

std::optional<Target> drawWanderTarget(const MoveRecord& record, eng::Size parent, const Swimmer& fish, bool fast,
                                       bool longMove, const Draw& draw) {
    if (parent.width <= 0.f || parent.height <= 0.f) return std::nullopt;
    const WanderArea area = wanderArea(record.moveType, parent);
    const float baseWidth = area.size.width * (fast ? 0.75f : 1.f);
    // The cap comes from the full area width even for a fast move. Steep angles and points outside
    // the area each shorten it by one unit, so later tries reach less far; refusals for depth or
    // turning leave it alone.
    int cap = int(std::trunc(0.84f * area.size.width));
    int refusedTurns = 0;
    // Stopping at 0 matters: a negative cap would win the std::min below and send the point
    // backwards along the angle.
    const auto lowerCap = [&cap] { cap = std::max(0, cap - 1); };
    for (int tries = 0; tries < kTargetTries; ++tries) {
        int percent = 0;
        if (longMove) {
            // The low end is 1.5 times the middle of the distance range: 20 to 40 percent draws
            // from 45 to 60.
            const int low = int(std::trunc(1.5f * (record.distanceMin + (record.distanceMax - record.distanceMin) * 0.5f)));
            const int high = int(std::trunc(1.5f * record.distanceMax));
            percent = draw(low, high);
        } else {
            percent = draw(record.distanceMin, record.distanceMax);
        }
        const float distance = std::min(baseWidth * float(percent) / 100.f, float(cap));
        const int angle = draw(1, 360);
        // Steep climbs and dives look wrong for a fish.
        if (inRange(angle, 65, 115) || inRange(angle, 245, 295)) {
            lowerCap();
            continue;
        }
        const eng::Vec2 point = lumareef::coordinatesAt(fish.position, float(angle), distance);
        if (tooDeepFor(record, fish, point)) continue;
        if (!area.strictlyInside(point, parent)) {
            lowerCap();
            continue;
        }
        // After three turns in a row, prefer (ten times at most) a target ahead.
        if (area.inInnerZone(point, parent) && refusedTurns <= 9 && fish.turnCount >= 3 &&
            mustTurn(fish.facingRight, fish.position.x, point.x)) {
            ++refusedTurns;
            continue;
        }
        if (!area.contains(point)) continue;
        // Only the accepted point's overshoot is worked out: most tries are refused.
        return Target{point, lumareef::coordinatesAt(point, float(angle), kOvershoot), angle};
    }
    return std::nullopt;
}

std::optional<Target> returnIntoArea(const MoveRecord& record, eng::Size parent, const Swimmer& fish) {
    if (parent.width <= 0.f || parent.height <= 0.f) return std::nullopt;
    const WanderArea area = wanderArea(record.moveType, parent);
    // The test is strict, so a fish exactly on an edge is sent inward too.
    if (area.strictlyInside(fish.position, parent)) return std::nullopt;
    // Clamping each axis on its own yields the nearest inner point. In a 1000 by 800 parent an
    // ordinary fish at (-200, 400) heads for about (0, 400), at angle 0. Both area shapes are
    // wider and taller than twice the margin, which keeps the lower bounds below the upper ones,
    // as std::clamp requires.
    const eng::Vec2 point{std::clamp(fish.position.x, (area.left + kInnerMargin) * parent.width,
                                     (area.right - kInnerMargin) * parent.width),
                          std::clamp(fish.position.y, (area.bottom + kInnerMargin) * parent.height,
                                     (area.top - kInnerMargin) * parent.height)};
    const double degrees = std::atan2(double(point.y - fish.position.y), double(point.x - fish.position.x)) * 180.0 /
                           3.141592653589793;
    // Wraps atan2's negative angles into 0 to 359: -90 becomes 270. Steep angles are allowed here,
    // since a fish below its band may have to go straight up.
    const int angle = (int(std::lround(degrees)) % 360 + 360) % 360;
    return Target{point, lumareef::coordinatesAt(point, float(angle), kOvershoot), angle};
}

std::optional<QuickMove> drawQuickMove(const MoveRecord& record, eng::Size parent, const Swimmer& fish,
                                       const Draw& draw) {
    if (parent.width <= 0.f || parent.height <= 0.f) return std::nullopt;
    const WanderArea area = wanderArea(record.moveType, parent);
    for (int tries = 0; tries < kTargetTries; ++tries) {
        const int percent = draw(record.distanceMin, record.distanceMax);
        const float distance = area.size.width * float(percent) / 100.f;
        const int angle = draw(1, 360);
        // The refused steep bands are narrower than for wandering, 31 degrees each instead of 51,
        // and there is no distance cap to shrink.
        if (inRange(angle, 75, 105) || inRange(angle, 255, 285)) continue;
        const eng::Vec2 point = lumareef::coordinatesAt(fish.position, float(angle), distance);
        if (tooDeepFor(record, fish, point)) continue;
        if (!area.contains(point)) continue;
        QuickMove move;
        move.target = Target{point, lumareef::coordinatesAt(point, float(angle), kOvershoot), angle};
        // Half the area width per second.
        move.moveTime = std::max(0.4f, lumareef::distanceOfPointInPoint(fish.position, point) / (area.size.width / 2.f));
        return move;
    }
    return std::nullopt;
}

// Equal x values need no turn on either side.
bool mustTurn(bool facingRight, float fromX, float toX) { return facingRight ? toX < fromX : toX > fromX; }

MovePlan planMoveStart(const MoveRecord& record, const Swimmer& fish, const Target& target, float moveTime,
                       float trailTime, bool fastArrival, const Draw& draw) {
    MovePlan plan;
    plan.turn = mustTurn(fish.facingRight, fish.position.x, target.point.x);
    // The 2 s minimum comes before the fast arrival factor, so a 1 s move with a turn becomes 2 s,
    // then 1.8 s, with a trail of 0.72 s.
    plan.moveTime = plan.turn ? std::max(moveTime, 2.f) : moveTime;
    plan.trailTime = trailTime;
    if (fastArrival) {
        plan.moveTime *= 0.9f;
        plan.trailTime = 0.4f * plan.moveTime;
    }
    plan.flat = record.kind == 10 || record.kind == 13 || record.kind == 324;
    // Flat kinds return before the tilt draw, so they take one draw fewer from the source.
    if (plan.flat) {
        plan.tiltTime = 0.35f * plan.moveTime;
        return plan;
    }
    plan.tiltTime = plan.moveTime * float(draw(300, 700)) / 1000.f;
    // A turn flips the side, so the two flags differ exactly when the fish ends up facing right.
    const bool facesRightAfter = fish.facingRight != plan.turn;
    // The tilt is measured from the side faced: angle 30 facing right gives 330, angle 150 facing
    // left gives 30.
    plan.tiltTo = facesRightAfter ? 360.f - float(target.angle) : 180.f - float(target.angle);
    return plan;
}

int heading(eng::Vec2 position, eng::Vec2 target, bool facesRightAfter) {
    int h = int(std::trunc(lumareef::degreeOfPointInPoint(position, target) + 90.f)) % 360;
    if (facesRightAfter) {
        h -= 90;
    } else if (h > 180) {
        h -= 270;
    }
    // Wraps a negative result by one full turn: facing right, 30 becomes -60 and then 300.
    if (h < 0) h += 360;
    return h;
}

// Counts whole steps of 200 units: 450 has two, giving 0.9 - 0.1 = 0.8.
float completionFraction(float distance) { return 0.9f - float(3 - runSteps(distance)) * 0.1f; }

RunPlan planRun(const MoveRecord& record, float distance, bool runInProgress, bool treasure, bool turning,
                bool eased, const Draw& draw) {
    RunPlan plan;
    plan.burstTimer = draw(30, 60);
    const int steps = runSteps(distance);
    const int base = draw(record.timeMin, midTime(record));
    // A run already in progress divides by 8 or 10 instead of 5 or 6: a base of 300 gives 0.375 or
    // 0.3 s rather than 0.6 or 0.5 s.
    if (runInProgress) {
        const int divisor = draw(4, 5);
        plan.time = base * 0.01f / float(2 * divisor);
    } else {
        const int divisor = draw(5, 6);
        plan.time = base * 0.01f / float(divisor);
    }
    if (steps == 0) plan.time *= 0.4f;
    if (treasure) plan.time *= 2.5f;
    plan.speedBeforeCap = speedOf(distance, plan.time);
    // The cap sees the time after the short-run and treasure factors. At 400 units in 1 s the time
    // is redrawn to between about 1.14 and 1.21 s. The extra draw happens only when the cap
    // applies.
    if (plan.speedBeforeCap > 350.f) {
        plan.time = distance / float(draw(330, 350));
        plan.slowedDown = true;
    }
    // A fleeing fish that must turn about gets there within a second.
    if (turning) plan.time = std::min(plan.time, 1.f);
    plan.completion = completionFraction(distance);
    // Longer runs may start later: 450 units wait 0, 0.1 or 0.2 s.
    plan.startDelay = float(draw(0, steps)) * 0.1f;
    if (eased) plan.easeRate = plan.time * float(draw(500, 600)) / 1000.f;
    return plan;
}

RunPlan planFeeding(const MoveRecord& record, float distance, bool runInProgress, bool turning, const Draw& draw) {
    RunPlan plan;
    plan.burstTimer = draw(30, 60);
    const int steps = runSteps(distance);
    const int base = draw(record.timeMin, midTime(record));
    const int divisor = draw(4, 5);
    plan.time = base * 0.01f / float(runInProgress ? 2 * divisor : divisor);
    if (steps == 0) plan.time /= 3.f;
    // Turning sets a minimum here, where planRun sets a maximum. It precedes the speed
    // calculation, so the reported speed includes it; feeding has no speed cap.
    if (turning) plan.time = std::max(plan.time, 2.f);
    plan.speedBeforeCap = speedOf(distance, plan.time);
    plan.completion = completionFraction(distance);
    plan.startDelay = float(draw(0, steps)) * 0.1f;
    return plan;
}

RunPlan planApproach(const MoveRecord& record, float distance, bool runInProgress, const Draw& draw) {
    RunPlan plan;
    plan.burstTimer = draw(30, 60);
    const int base = draw(record.timeMin, midTime(record));
    if (runInProgress) {
        const int divisor = draw(4, 5);
        plan.time = base * 0.01f / float(2 * divisor);
        // Only an approach in progress is shortened for a near target; planRun shortens both
        // cases.
        if (distance < 200.f) plan.time *= 0.4f;
    } else {
        const int divisor = draw(5, 6);
        plan.time = base * 0.01f / float(divisor);
    }
    plan.speedBeforeCap = speedOf(distance, plan.time);
    if (plan.speedBeforeCap > 200.f) {
        plan.time = distance / float(draw(170, 200));
        plan.slowedDown = true;
    }
    // Stretching after the cap keeps the average speed at or below about 133 units per second: 400
    // units capped to 2 s take 3 s. The ease rate below uses the stretched time.
    plan.time *= 1.5f;
    plan.completion = 1.f;
    plan.startDelay = float(draw(0, runSteps(distance))) * 0.1f;
    plan.easeRate = plan.time * float(draw(500, 600)) / 1000.f;
    return plan;
}

ApproachTilt approachTilt(int h, float distance) {
    // Level means within 10 degrees of horizontal on either side. A distance of exactly 200 still
    // counts as near.
    const bool level = inRange(h, 0, 10) || inRange(h, 170, 190) || inRange(h, 350, 360) || distance <= 200.f;
    return {level, level ? 0 : h};
}

WhaleCrossing whaleCrossing(eng::Size parent, float fishWidth, int flipValue, const Draw& draw) {
    WhaleCrossing crossing;
    crossing.y = parent.height * float(draw(200, 800)) / 1000.f;
    // The exit lies a fish width plus 100 beyond the edge: for a parent 1000 wide and a fish 300
    // wide, x is -400 with flipValue -1 and 1400 otherwise.
    crossing.x = flipValue == -1 ? -fishWidth - 100.f : parent.width + fishWidth + 100.f;
    return crossing;
}

bool canClaimTreasure(const TreasureClaim& c) {
    if (!c.chestWaiting || c.moveType == kLargeFishMoveType || c.distance >= 500.f || c.continuousArrival != 0)
        return false;
    if (c.emotionLock > 0.f) return false;
    // It must face the chest; a chest straight above or below counts as on its right.
    const bool chestRight = c.chestX >= c.fishX;
    // The scale is compared exactly, so only a skeleton at 1 or -1 can claim.
    return chestRight ? c.skeletonScaleX == 1.f : c.skeletonScaleX == -1.f;
}

int stepAfterBalloon(int step, int balloonStep) { return step == balloonStep ? step + 1 : step; }

eng::Vec2 treasureApproachPoint(eng::Vec2 chest, float chestWidth, float chestScale, float fishX) {
    int side = 0;
    // The threshold uses the scaled width, the offset the unscaled one. With width 100, scale 1
    // and the chest at 500, a fish at 200 goes to 400, while one at 400 is within 150 and goes to
    // 500 itself.
    if (std::fabs(chest.x - fishX) >= chestWidth * chestScale + 50.f) side = chest.x < fishX ? 1 : -1;
    return {chest.x + float(side) * chestWidth, chest.y};
}

std::vector<eng::Vec2> treasurePathPoints(eng::Vec2 chest, eng::Size chestSize, float fishX, int flipValue) {
    float dir = float(flipValue);
    // The first point lies on the side away from the fish, so the first leg already passes over
    // the chest: chest at 500, width 100 and fish at 700 give 400, 600, 400, 600. Closer than one
    // width, flipValue picks the side.
    if (std::fabs(chest.x - fishX) >= chestSize.width) dir = chest.x < fishX ? 1.f : -1.f;
    const float y = chest.y + chestSize.height * 0.5f;
    const float near = chest.x - dir * chestSize.width;
    const float far = chest.x + dir * chestSize.width;
    return {{near, y}, {far, y}, {near, y}, {far, y}};
}

Wish chooseWish(int decos, int fish, int puzzles, const Draw& draw) {
    const bool d = decos > 0, f = fish > 0, p = puzzles > 0;
    WishKind kind = WishKind::kNothing;
    bool seaFishLarge = false;
    if (d && f && p) {
        static constexpr WishKind kThree[] = {WishKind::kFish, WishKind::kDeco, WishKind::kPuzzle};
        kind = kThree[draw(0, 2)];
    } else if (d && f) {
        kind = draw(0, 1) == 1 ? WishKind::kFish : WishKind::kDeco;
    } else if (d && p) {
        kind = draw(0, 1) == 1 ? WishKind::kDeco : WishKind::kPuzzle;
    } else if (f && p) {
        kind = draw(0, 1) == 1 ? WishKind::kFish : WishKind::kPuzzle;
        // Only this branch, with fish and puzzles but no decorations, asks for the large sea fish
        // icon.
        seaFishLarge = kind == WishKind::kFish;
    } else if (d) {
        kind = WishKind::kDeco;
    } else if (f) {
        kind = WishKind::kFish;
    } else if (p) {
        kind = WishKind::kPuzzle;
    }
    // Returning here keeps the index draw below from running on an empty list; every other kind
    // was chosen because its count is above zero.
    if (kind == WishKind::kNothing) return {};
    const int count = kind == WishKind::kDeco ? decos : kind == WishKind::kFish ? fish : puzzles;
    return {kind, draw(0, count - 1), seaFishLarge};
}

const char* fishIconSize(int kind, bool seaFishLarge) {
    // Kinds 302 to 355 are medium unless seaFishLarge is set, so 320 gives "m" or "l" depending on
    // the wish.
    const bool medium = kind == 9 || kind == 10 || inRange(kind, 12, 14) || kind == 17 || kind == 18 ||
                        inRange(kind, 26, 30) || inRange(kind, 201, 220) || (!seaFishLarge && inRange(kind, 302, 355));
    return medium ? "m" : "l";
}

float balloonPictureScale(eng::Size picture) {
    if (picture.width <= 0.f || picture.height <= 0.f) return 1.f;
    // The tighter side decides, which keeps the proportions: a picture of 172 by 79 is scaled to
    // 0.5.
    return std::min(std::min(86.f / picture.width, 1.f), std::min(79.f / picture.height, 1.f));
}

}  // namespace lumareef::fish_rules
