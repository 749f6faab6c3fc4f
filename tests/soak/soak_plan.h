// What a soak session starts from: its seed, clock, device and content, drawn from the soak's seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace soak {

struct SessionPlan {
    uint64_t seed = 1;  // of the session's events
    int index = 0;
    long frames = 6000;
    bool fresh = true;  // a new player: the data directory starts empty
    int32_t startTime = 0;
    std::string timeZone = "UTC0";
    std::string language = "en";
    bool tutorialDone = false;  // stored before the start
    int contentDamage = 0;      // content files damaged in a copy of the content root made for the session
    bool nearEnd = false;       // every kind stored one clear short of its last stage
    bool missions = false;      // every kind two clears short of its end: past the 20 that open the daily missions
    bool placedFish = false;    // fish stored as placed in theme 1, so the aquarium restores them
    bool placedDeco = false;    // with fish: decorations placed in theme 1 too, and a treasure chest due
    int shopState = 0;          // a stored state for the shop's notices (soak_shop_states.h), 0 none
    int tour = -1;              // the kind (table index) where the session's tour of the kinds begins; -1 no tour
};

// One line, "plan key=value ...", and back.
std::string describePlan(const SessionPlan& plan);
std::optional<SessionPlan> parsePlan(const std::string& line);
// Session `index` of the soak of `seed`, going on from a clock at `previousEnd` (0 for none). Every
// `damageEvery`-th session runs on damaged content (0: none); every `nearEndEvery`-th is a new player who finished
// the tutorial one clear from the end of every kind (0: now and then by chance); every `shopStateEvery`-th is a
// new player in one of the shop's stored states, in turn (0: now and then by chance); every `tutorialEvery`-th is a
// new player with nothing stored, who meets the tutorial (0: now and then by chance); every `tourEvery`-th is a
// new player past the tutorial with a purse of coins, on undamaged content, who tours the puzzle kinds from the
// kind `tourFrom` on (soak_tour.h) for at least `tourFrames`, 0: none.
SessionPlan planSession(uint64_t seed, int index, long frames, int32_t previousEnd, int damageEvery = 8,
                        int nearEndEvery = 0, int shopStateEvery = 0, int tutorialEvery = 0, int tourEvery = 0,
                        int tourFrom = 0, long tourFrames = 0);

// Independent streams of random numbers from one seed.
uint64_t mixSeed(uint64_t seed, uint64_t a, uint64_t b);

}  // namespace soak
