// The aquarium's touch decisions on plain values: which fish or decoration lies under a finger, which fish a
// knock on the glass reaches and where each of them flees. Draws come from the given source, in rule order.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "aquarium/fish/fish_rules.h"
#include "engine/types.h"

namespace lumareef::touch_rules {

using lumareef::fish_rules::Draw;

// A fish as the finger meets it. Corners of its content size in world space: (0, 0), (0, h), (w, h), (w, 0).
struct FishShape {
    std::array<eng::Vec2, 4> corners{};
    int zOrder = 0;
    bool arriving = false;   // inside its arrival bubble: never found
    bool hasRecord = true;
    bool turning = false;    // its animation is not the plain swim
    bool selected = false;   // in the select state
};

// Whether the point lies in the quadrilateral; the scene passes the game's polygon test.
using InsideQuad = std::function<bool(eng::Vec2, const std::array<eng::Vec2, 4>&)>;

struct FishPick {
    int index = -1;    // into the shapes; -1 for none
    bool hit = false;  // some fish lay under the finger (a turning one may still give none)
};
// Highest z-order wins, the earlier in the list on a tie. A turning winner counts only while selected.
FishPick pickFish(const std::vector<FishShape>& fish, eng::Vec2 touch, const InsideQuad& inside);

// A decoration's box and the finger, both in the decoration's parent's space.
struct DecoShape {
    eng::Rect box;
    eng::Vec2 touch;
    int kind = 0;  // the record's Kind; 0 without a record
    int zOrder = 0;
    bool falling = false;  // still dropping in: not found
};
// Kind 27 is hit only on the lower half of its box, shifted right by half its width.
inline constexpr int kHalfBoxDecoKind = 27;
eng::Rect hitBox(const DecoShape& deco);
// Index of the decoration under the finger, or -1. Ties as for fish.
int pickDeco(const std::vector<DecoShape>& decos);

// What the end of a touch does to the fish it selected.
enum class TapOnFish { kKeep, kOpenPanel, kClear, kWake };
// Emotions 0, 1, 2, 4 and 7 open the panel of a fish not yet selected, but a fish swimming to a pellet is left to
// eat: calling it to the front would cancel the pellet and with it the end of the feeding. A greeting or
// treasure visitor is let go; a sleeper wakes.
TapOnFish tapOnFish(int emotion, bool selected, bool eating);

// A decoration as its placements are written back after a touch.
struct PlacedDeco {
    int kind = 0;
    int colour = 0;
    eng::Vec2 position;
    bool falling = false;
    eng::Vec2 landing;  // where a falling copy comes to rest
};
// The positions to store for the decorations of that kind and colour, in list order. A copy still falling gives
// its landing point, so a later scene does not restore it in mid-water.
std::vector<eng::Vec2> writeBackPositions(const std::vector<PlacedDeco>& decos, int kind, int colour);

// --- the knock ---
inline constexpr float kKnockRadius = 130.f;      // a fish closer than this to a knock flees
inline constexpr float kFleeMinDistance = 100.f;  // a flee point must lie further than this from the fish
inline constexpr int kFleeNearTries = 400;        // near points refused before any point is taken
inline constexpr int kFleeRefusalLimit = 300;     // points outside the area or too steep before the fish stays
inline constexpr float kFleeAreaShare[2] = {1.2f, 0.8f};  // of the first cell's size; a large fish takes 1 by 1

// A fish as a knock meets it, in the first cell's space.
struct FishSpot {
    eng::Vec2 position;
    bool arriving = false;
    int emotion = 0;
    int moveType = 0;
};

// Whether a fish other than an arriving one lies closer than the knock radius (a touch there makes no bubbles).
bool anyFishNear(const std::vector<FishSpot>& fish, eng::Vec2 point);
// The fish a knock at the point reaches, in list order: arriving fish and treasure visitors are left out.
std::vector<int> knockedFish(const std::vector<FishSpot>& fish, eng::Vec2 point);

// The rectangle a knocked fish flees within, centred on `centre`.
eng::Rect fleeArea(eng::Size cell, eng::Vec2 centre, int moveType);

struct FleePoint {
    eng::Vec2 point;
    float angle = 0.f;  // degrees from the fish to the point, as the game measures them
};
// A flee point away from the knock, or none once 300 candidates were refused for the area or a steep angle.
std::optional<FleePoint> findFleePoint(eng::Vec2 fish, float touchX, const eng::Rect& area, const Draw& draw);

}  // namespace lumareef::touch_rules
