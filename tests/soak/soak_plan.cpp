// Session plans: drawing them from the soak's seed, and their log line.
#include "soak/soak_plan.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <random>

#include "soak/game_session.h"
#include "soak/soak_io.h"
#include "soak/soak_shop_states.h"

namespace soak {

namespace {

const char* const kTimeZones[] = {"UTC0", "KST-9", "EST5EDT,M3.2.0,M11.1.0", "<+1345>-13:45"};
const char* const kLanguages[] = {"en", "en", "ko", "ja", "de", "ar", "pt_BR", "zh"};

}  // namespace

// SplitMix64.
uint64_t mixSeed(uint64_t seed, uint64_t a, uint64_t b) {
    uint64_t z = seed + 0x9e3779b97f4a7c15ull * (1 + a * 2 + b);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::string describePlan(const SessionPlan& plan) {
    return "plan seed=" + std::to_string(plan.seed) + " index=" + std::to_string(plan.index) +
           " frames=" + std::to_string(plan.frames) + " fresh=" + (plan.fresh ? "1" : "0") +
           " start=" + std::to_string(plan.startTime) + " tz=" + plan.timeZone + " language=" + plan.language +
           " tutorial=" + (plan.tutorialDone ? "1" : "0") + " damage=" + std::to_string(plan.contentDamage) +
           " near_end=" + (plan.nearEnd ? "1" : "0") + " missions=" + (plan.missions ? "1" : "0") +
           " fish=" + (plan.placedFish ? "1" : "0") + " deco=" + (plan.placedDeco ? "1" : "0") +
           " shop=" + std::to_string(plan.shopState) +
           (plan.tour >= 0 ? " tour=" + std::to_string(plan.tour) : std::string());
}

std::optional<SessionPlan> parsePlan(const std::string& line) {
    const std::map<std::string, std::string> f = fields(line, "plan");
    for (const char* key : {"seed", "index", "frames", "fresh", "start", "tz", "language", "tutorial"})
        if (f.count(key) == 0) return std::nullopt;
    SessionPlan plan;
    plan.seed = std::stoull(f.at("seed"));
    plan.index = std::stoi(f.at("index"));
    plan.frames = std::stol(f.at("frames"));
    plan.fresh = f.at("fresh") == "1";
    plan.startTime = int32_t(std::stol(f.at("start")));
    plan.timeZone = f.at("tz");
    plan.language = f.at("language");
    plan.tutorialDone = f.at("tutorial") == "1";
    if (f.count("damage")) plan.contentDamage = std::stoi(f.at("damage"));
    if (f.count("near_end")) plan.nearEnd = f.at("near_end") == "1";
    if (f.count("missions")) plan.missions = f.at("missions") == "1";
    if (f.count("fish")) plan.placedFish = f.at("fish") == "1";
    if (f.count("deco")) plan.placedDeco = f.at("deco") == "1";
    if (f.count("shop")) plan.shopState = std::stoi(f.at("shop"));
    if (f.count("tour")) plan.tour = std::stoi(f.at("tour"));
    return plan;
}

SessionPlan planSession(uint64_t seed, int index, long frames, int32_t previousEnd, int damageEvery,
                        int nearEndEvery, int shopStateEvery, int tutorialEvery, int tourEvery, int tourFrom,
                        long tourFrames) {
    std::mt19937_64 random(mixSeed(seed, uint64_t(index), 0));
    auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    SessionPlan plan;
    plan.seed = mixSeed(seed, uint64_t(index), 1);
    plan.index = index;
    plan.frames = frames;
    // Every fourth session is a new player; the others come back to the progress left behind.
    plan.fresh = index % 4 == 0 || previousEnd == 0;
    plan.timeZone = kTimeZones[below(int(std::size(kTimeZones)))];
    plan.language = kLanguages[below(int(std::size(kLanguages)))];
    plan.tutorialDone = plan.fresh && below(3) != 0;
    // Now and then the content itself is broken: the game must log and go on.
    plan.contentDamage = damageEvery > 0 && index % damageEvery == damageEvery - 1 ? 1 + below(3) : 0;
    // Back after a minute, hours or days.
    plan.startTime = plan.fresh ? kDefaultStart + 3600 * below(24) : previousEnd + 60 * (1 + below(3 * 24 * 60));
    // Some new players who finished the tutorial are one clear from the end of every kind.
    plan.nearEnd = plan.tutorialDone && below(3) == 0;
    if (nearEndEvery > 0 && index % nearEndEvery == nearEndEvery - 1) {
        plan.fresh = true;
        plan.tutorialDone = true;
        plan.nearEnd = true;
    }
    // Others have played enough for the daily missions, whose stages lead to the mission panel.
    plan.missions = plan.tutorialDone && !plan.nearEnd && below(2) == 0;
    // The first new player of every eight, and half the others, come with fish already placed, so the sessions
    // meet fish wandering, fleeing and feeding.
    const bool halfChance = below(2) == 0;
    plan.placedFish = plan.fresh && (index % 8 == 0 || halfChance);
    // The first of them, and half the others, have decorated the aquarium too and find a treasure chest due.
    plan.placedDeco = plan.placedFish && (index % 8 == 0 || below(2) == 0);
    // Half the new players who start from nothing stored but the tutorial come in one of the shop's states. Drawn
    // from a stream of its own, so that the draws above stay what they were.
    std::mt19937_64 shopRandom(mixSeed(seed, uint64_t(index), 2));
    const int states = int(shopStates().size());
    if (plan.tutorialDone && !plan.nearEnd && !plan.missions && !plan.placedFish &&
        std::uniform_int_distribution<int>(0, 1)(shopRandom) == 0)
        plan.shopState = 1 + std::uniform_int_distribution<int>(0, states - 1)(shopRandom);
    if (shopStateEvery > 0 && index % shopStateEvery == shopStateEvery - 1) {
        plan.fresh = true;
        plan.tutorialDone = true;
        plan.nearEnd = plan.missions = plan.placedFish = plan.placedDeco = false;
        plan.shopState = 1 + (index / shopStateEvery) % states;
    }
    if (tutorialEvery > 0 && index % tutorialEvery == tutorialEvery - 1) {
        plan.fresh = true;
        plan.tutorialDone = plan.nearEnd = plan.missions = plan.placedFish = plan.placedDeco = false;
        plan.shopState = 0;
    }
    // The tour needs the kinds' list whole and the menus open: past the tutorial, on the content as built.
    if (tourEvery > 0 && index % tourEvery == tourEvery - 1) {
        plan.fresh = plan.tutorialDone = true;
        plan.nearEnd = plan.missions = plan.placedFish = plan.placedDeco = false;
        plan.shopState = plan.contentDamage = 0;
        plan.tour = std::max(tourFrom, 0);
        plan.frames = std::max(frames, tourFrames);
    }
    return plan;
}

}  // namespace soak
