// Which fish shows which emotion and when, on plain values: the assignment for each request and the steps of
// the aquarium's emotion schedule. Draws come from the given source, in rule order.
#pragma once

#include <functional>
#include <vector>

#include "aquarium/fish/fish_rules.h"
#include "engine/types.h"

namespace lumareef::emotion_rules {

using lumareef::fish_rules::Draw;

// Emotion numbers, as the fish keeps them.
enum : int {
    kNone = 0,
    kLove = 1,
    kHungry = 2,
    kSleep = 3,
    kWish = 4,
    kGreeting = 5,
    kTreasure = 6,
    kNewItem = 7,
};

// A fish as the emotion schedule sees it.
struct FishSnapshot {
    eng::Vec2 position;
    int emotion = kNone;
    int kind = 0;
    int size = 0;
    int id = 0;
    bool inBubble = false;  // still in its arrival bubble
    bool hasRecord = true;
};

struct Context {
    bool inAquarium = true;    // the hub is in the aquarium state
    bool lockRunning = false;  // the hub's emotion lock is above 0
    float foodTimer = 0.f;     // s until feeding is allowed again for the theme
};

// One change to one fish, applied in list order.
struct FishChange {
    int index = 0;
    int emotion = -1;            // the new emotion; -1 keeps it
    float heartTime = -1.f;      // the new love time in s; below 0 keeps it
    int continuousArrival = -1;  // quick moves of a greeting; -1 keeps them
    bool unlockMove = false;     // clears the move lock
    bool removeBalloon = false;  // fades the thought balloon out
};

struct Assignment {
    std::vector<FishChange> changes;
    bool resetTreasure = false;  // the chest waits for no one: an empty aquarium
};

inline constexpr float kLoveDistance = 100.f;  // partners swim closer than this
inline constexpr float kLoveTime = 0.5f;       // s of rising hearts
inline constexpr float kFoodCooldown = 600.f;  // s between feedings
inline constexpr int kGreetedFish = 3;

// Every integer of [min, max] once, in the order of first draw, as the game's shuffled list is made.
std::vector<int> randomOrder(int min, int max, const Draw& draw);

// Free for an emotion: out of its bubble, no lock running and no emotion yet.
bool isFree(const FishSnapshot& fish, const Context& context);

// What request `emotion` does to the fish. Outside the aquarium state it only removes every balloon; a request
// that finds no candidate assigns nothing.
Assignment assign(int emotion, const std::vector<FishSnapshot>& fish, const Context& context, const Draw& draw);

// A fish as the love request's quick test sees it: no position needed.
struct LoveKey {
    int kind = 0;
    int emotion = kNone;
    bool hasRecord = true;
};

// False when the love request cannot change anything: no fish shows love yet and no two fish with records, whales
// aside, share a kind. The request draws nothing, so a caller may skip it then. Only for the aquarium state.
bool loveMayChange(const std::vector<LoveKey>& fish);

// The same test kept between calls, as the aquarium asks it every frame: whether two fish share a kind is worked
// out again only when the kinds or records differ from the last call's (a fish came, went or was replaced), so
// most calls only look for a lover.
class LoveQuickTest {
public:
    bool mayChange(const std::vector<LoveKey>& fish) {
        return mayChange(fish.size(), [&fish](size_t i) { return fish[i]; });
    }
    // The same over `count` fish, keyOf(i) giving fish i's key, so that the caller builds no list.
    template <class KeyOf>
    bool mayChange(size_t count, const KeyOf& keyOf) {
        bool same = m_bKnown && count == m_Checked.size();
        for (size_t i = 0; i < count; ++i) {
            const LoveKey key = keyOf(i);
            if (key.emotion == kLove) return true;
            if (same && (key.kind != m_Checked[i].kind || key.hasRecord != m_Checked[i].hasRecord)) same = false;
        }
        if (!same) {
            m_Checked.clear();
            for (size_t i = 0; i < count; ++i) m_Checked.push_back(keyOf(i));
            pair();
        }
        return m_bPaired;
    }

private:
    void pair();  // works m_bPaired out for m_Checked

    std::vector<LoveKey> m_Checked;  // the fish the pairing below was worked out for; their emotions unused
    std::vector<int> m_Kinds;        // scratch, kept to spare the allocations
    bool m_bPaired = false;
    bool m_bKnown = false;
};

// --- the schedule ---
inline constexpr float kSleepInterval = 90.f;  // s
inline constexpr int kWishMin = 25;            // s
inline constexpr int kWishMax = 35;

struct ScheduleTimers {
    float sleep = kSleepInterval;
    float wish = 0.f;
};

struct ScheduleInput {
    float dt = 0.f;
    bool unlockPending = false;  // the hub holds an unlock to announce
    bool chestWaiting = false;   // the chest has landed and shows
    int treasureState = 0;       // 0 none, 1 sinking, 2 landed and waiting for a visitor
    bool inAquarium = true;
    bool anyFish = false;
    bool hungryShown = false;    // a fish has shown its hungry balloon since the aquarium was entered
    bool anySleeping = false;    // a fish is in the sleep state
};

struct ScheduleStep {
    std::vector<int> requests;    // the emotions requested, in order
    bool removeBalloons = false;  // every fish's balloon goes: a chest waits outside the aquarium
    bool resetTreasure = false;   // the waiting chest has no fish to visit it
};

// Makes one request at once, so that its draws come before the schedule's next ones.
using Request = std::function<void(int)>;

// One frame of the schedule; moves the timers. The chest's two outcomes are the caller's to apply; they touch
// nothing the requests read.
ScheduleStep scheduleStep(const ScheduleInput& input, ScheduleTimers& timers, const Request& request, const Draw& draw);

}  // namespace lumareef::emotion_rules
