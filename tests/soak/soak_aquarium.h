// The soak in the full aquarium: touches on the fish and the open water, the feed button, creatures added and
// sent to the inventory, the theme changed; and the checks that the scene, the records and the feedings agree.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/types.h"

class DecoBase;
namespace eng {
class Node;
}

namespace soak {

// Where a player touches the node on screen, as a design point: the middle of its box; nothing when that lies off
// the screen or the node hangs nowhere.
std::optional<eng::Vec2> nodeTouchPoint(const eng::Node* node);
// Likewise for a decoration, which takes no touch while it falls.
std::optional<eng::Vec2> decoTouchPoint(const DecoBase* deco);

// A touch of the player in the aquarium (design points): a tap on a fish, a decoration or the feed button, a
// knock on open water, a hold that blows finger bubbles, a drag that starts on a decoration. `holdFrames` 0 is a
// tap; a hold or drag moves by `by` over its frames.
struct AquariumTouch {
    eng::Vec2 at;
    eng::Vec2 by;
    int holdFrames = 0;
};
// Nothing outside the quiet aquarium (no popup open) or when the roll finds nothing to touch.
std::optional<AquariumTouch> aquariumTouch(std::mt19937_64& random);

// What the creature shop, the put-back popup and the theme picker would do: "fish K C S buy|inven",
// "deco K C buy|inven", "inven I" (the I-th listed fish to the inventory) or "theme T"; nothing outside the
// quiet aquarium.
std::optional<std::string> aquariumAction(std::mt19937_64& random);
// Applies the action; an unknown or stale one does nothing.
void applyAquariumAction(const std::string& action);

// Placed copies by variant ("fish K C S", "deco K C"), of the records in one theme or of the scene.
using Placements = std::map<std::string, int>;
Placements storedPlacements(int theme);
Placements scenePlacements();
// What the scene must show of the stored copies: all of them, or none when the built theme has no floor cell to
// hold creatures (a damaged theme table); the records keep their copies for a theme that has one.
Placements placementsToShow(const Placements& stored, bool sceneHasFloor);
// "" when both hold the same copies, otherwise the first variant that differs.
std::string comparePlacements(const Placements& stored, const Placements& scene);

// A listed fish with no running action for a second has stopped for good.
class IdleFishCheck {
public:
    static constexpr int kLimitFrames = 60;
    // One frame's fish, by identity, and whether each runs an action; "" while all move.
    std::string observe(const std::map<const void*, bool>& running);
    // The fish that stopped, once observe() has failed.
    const void* stalled() const { return stalled_; }

private:
    std::map<const void*, int> idle_;
    const void* stalled_ = nullptr;
};

// One feeding pays its coins once: 50 at most, counting only the credits the game makes as a feeding's payment.
class FeedingPayCheck {
public:
    static constexpr int kMostCoins = 50;
    // One frame: the feeding under way (its first pellet; null for none) and the coins credited as a feeding's
    // during the frame. "" while no feeding has been paid more.
    std::string observe(const void* feeding, int64_t feedingCoins);

private:
    const void* feeding_ = nullptr;
    int64_t paid_ = 0;
};

// The aquarium's checks, frame by frame; "" when they hold.
// They listen to the game's coin credits while they live.
class AquariumChecks {
public:
    AquariumChecks();
    ~AquariumChecks();
    AquariumChecks(const AquariumChecks&) = delete;
    AquariumChecks& operator=(const AquariumChecks&) = delete;

    std::string check();

private:
    IdleFishCheck idle_;
    FeedingPayCheck feeding_;
    int64_t feedingCoins_ = 0;  // credited as a feeding's since the last check
};

}  // namespace soak
