// The aquarium's touch decisions on plain values.
#include "aquarium/aquarium_touch_rules.h"

#include "base/plane_geometry.h"

namespace lumareef::touch_rules {

namespace {

constexpr float kRoomForFullFlee = 200.f;  // with less room ahead the fish turns back across the area
constexpr float kEdgeBand = 100.f;         // a fish this close to the top or bottom flees away from it
constexpr int kRunShareMin = 450;          // thousandths of the room a flee covers
constexpr int kRunShareMax = 550;

// Angles in these bands (degrees, bounds included) would send the fish up or down too steeply.
bool tooSteep(float angle) { return (angle >= 50.f && angle <= 130.f) || (angle >= 230.f && angle <= 310.f); }

// Strictly closer: a fish exactly 130 away is out of reach.
bool near(eng::Vec2 a, eng::Vec2 b) { return lumareef::distanceOfPointInPoint(a, b) < kKnockRadius; }

}  // namespace

FishPick pickFish(const std::vector<FishShape>& fish, eng::Vec2 touch, const InsideQuad& inside) {
    FishPick pick;
    for (int i = 0; i < int(fish.size()); ++i) {
        const FishShape& f = fish[size_t(i)];
        if (f.arriving || !inside(touch, f.corners)) continue;
        // The `!pick.hit` test comes first because the index is still -1 then. For z-orders 5, 8,
        // 8 the result is index 1.
        if (!pick.hit || f.zOrder > fish[size_t(pick.index)].zOrder) pick.index = i;
        pick.hit = true;
    }
    if (!pick.hit) return pick;
    const FishShape& winner = fish[size_t(pick.index)];
    // Applied to the winner after the loop, so a turning fish on top hides those beneath it
    // instead of passing the touch down. `hit` stays true, and a fish without a record is exempt.
    if (winner.hasRecord && winner.turning && !winner.selected) pick.index = -1;
    return pick;
}

// Works on a copy of the box. For kind 27 a box at (100, 50) of 80 by 60 becomes one at (140, 50)
// of 80 by 30: the width is kept, so it reaches 40 past the old right edge.
eng::Rect hitBox(const DecoShape& deco) {
    eng::Rect box = deco.box;
    if (deco.kind == kHalfBoxDecoKind) {
        box.origin.x += box.size.width * 0.5f;
        box.size.height *= 0.5f;
    }
    return box;
}

int pickDeco(const std::vector<DecoShape>& decos) {
    int best = -1;
    for (int i = 0; i < int(decos.size()); ++i) {
        const DecoShape& d = decos[size_t(i)];
        if (d.falling || !hitBox(d).containsPoint(d.touch)) continue;
        if (best < 0 || d.zOrder > decos[size_t(best)].zOrder) best = i;
    }
    return best;
}

TapOnFish tapOnFish(int emotion, bool selected, bool eating) {
    switch (emotion) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 7:
            // Tested before `selected`, so an eating fish is let go in either case.
            if (eating) return TapOnFish::kClear;
            return selected ? TapOnFish::kKeep : TapOnFish::kOpenPanel;
        case 5:
        case 6: return TapOnFish::kClear;
        case 3: return TapOnFish::kWake;
        default: return TapOnFish::kKeep;
    }
}

std::vector<eng::Vec2> writeBackPositions(const std::vector<PlacedDeco>& decos, int kind, int colour) {
    std::vector<eng::Vec2> positions;
    for (const PlacedDeco& d : decos)
        if (d.kind == kind && d.colour == colour) positions.push_back(d.falling ? d.landing : d.position);
    return positions;
}

// Unlike knockedFish, this counts treasure visitors (emotion 6): a touch near one starts no
// bubbles, yet a knock does not move it.
bool anyFishNear(const std::vector<FishSpot>& fish, eng::Vec2 point) {
    for (const FishSpot& f : fish)
        if (!f.arriving && near(f.position, point)) return true;
    return false;
}

std::vector<int> knockedFish(const std::vector<FishSpot>& fish, eng::Vec2 point) {
    std::vector<int> reached;
    for (int i = 0; i < int(fish.size()); ++i) {
        const FishSpot& f = fish[size_t(i)];
        if (!f.arriving && f.emotion != 6 && near(f.position, point)) reached.push_back(i);
    }
    return reached;
}

// With a cell of 1000 by 800 and the centre at (360, 640), an ordinary fish gets 1200 by 640 from
// (-240, 320), wider than the cell but lower. A large fish gets 1000 by 800 from (-140, 240).
eng::Rect fleeArea(eng::Size cell, eng::Vec2 centre, int moveType) {
    const bool large = moveType == lumareef::fish_rules::kLargeFishMoveType;
    const eng::Size size(cell.width * (large ? 1.f : kFleeAreaShare[0]),
                         cell.height * (large ? 1.f : kFleeAreaShare[1]));
    return {centre.x - size.width * 0.5f, centre.y - size.height * 0.5f, size.width, size.height};
}

// Each pass returns a point or raises one of two counters. `refused` ends the loop at 300 and
// `nearRefused` stops refusing at 400, so there are at most 700 passes.
std::optional<FleePoint> findFleePoint(eng::Vec2 fish, float touchX, const eng::Rect& area, const Draw& draw) {
    const float left = area.getMinX();
    const float bottom = area.getMinY();
    const float w = area.size.width;
    const float h = area.size.height;
    const float top = bottom + h;
    // A touch at exactly the fish's x counts as not to its left, so the fish flees left.
    const bool fleesRight = touchX < fish.x;
    const float room = fleesRight ? left + w - fish.x : fish.x - left;
    int refused = 0;
    int nearRefused = 0;
    while (refused < kFleeRefusalLimit) {
        const float share = float(draw(kRunShareMin, kRunShareMax)) / 1000.f;
        // Take an area from 0 to 1000, a share of 0.5 and a flight to the right. From x 600 the
        // room is 400 and the target 600 + 200 = 800. From x 900 the room is only 100, so the fish
        // turns back to 900 - 900 * 0.5 = 450.
        float f = 0.f;
        if (fleesRight)
            f = room < kRoomForFullFlee ? fish.x - (w - room) * share : fish.x + room * share;
        else
            f = room < kRoomForFullFlee ? fish.x + (w - room) * share : fish.x - room * share;
        float e = 0.f;
        // Near the bottom the height is drawn upward only, near the top downward only. In between
        // a coin picks the side, which costs one more draw.
        if (fish.y - bottom < kEdgeBand) {
            e = float(draw(int(fish.y), int(top)));
        } else if (top - fish.y < kEdgeBand) {
            e = float(draw(int(bottom), int(fish.y)));
        } else {
            const int coin = draw(0, 1);
            e = coin == 1 ? float(draw(int(bottom), int(fish.y))) : float(draw(int(fish.y), int(top)));
            // Halves the height itself, not the climb from the fish: a drawn 600 becomes 300. The
            // result still has to pass the area test below.
            if (fleesRight) e *= 0.5f;
        }
        const eng::Vec2 point(f, e);
        if (!area.containsPoint(point)) {
            ++refused;
            continue;
        }
        // Measured from the fish to the point; the bands in tooSteep depend on that direction.
        const float angle = lumareef::degreeOfPointInPoint(fish, point);
        if (tooSteep(angle)) {
            ++refused;
            continue;
        }
        // Near points are refused a limited number of times; after that any point will do.
        if (nearRefused < kFleeNearTries && lumareef::distanceOfPointInPoint(fish, point) <= kFleeMinDistance) {
            ++nearRefused;
            continue;
        }
        return FleePoint{point, angle};
    }
    return std::nullopt;
}

}  // namespace lumareef::touch_rules
