// Which fish shows which emotion and when, on plain values.
#include "aquarium/aquarium_emotion_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "base/plane_geometry.h"

namespace lumareef::emotion_rules {

namespace {

using lumareef::fish_rules::kWhaleKind;

// Decides on plain values which fish takes an emotion, and when to ask. One entry point answers a
// single request with a list of changes and touches no fish; the other advances the timers and
// makes a frame's requests through a callback. Sleep and wish draw one free fish, greeting picks
// up to three, and love pairs close fish of one kind without drawing. The order of draws is part
// of the result: moving a draw can change the picks after it.
bool freeNonWhale(const FishSnapshot& f, const Context& c) { return isFree(f, c) && f.kind != kWhaleKind; }

FishChange emotionChange(int index, int emotion) {
    FishChange change;
    change.index = index;
    change.emotion = emotion;
    return change;
}

// Indices come out ascending, so a drawn number maps to the same fish for the same list. Only the
// wish request lets whales in.
std::vector<int> candidates(const std::vector<FishSnapshot>& fish, const Context& context, bool whaleToo) {
    std::vector<int> found;
    for (int i = 0; i < int(fish.size()); ++i) {
        const FishSnapshot& f = fish[size_t(i)];
        if (whaleToo ? isFree(f, context) : freeNonWhale(f, context)) found.push_back(i);
    }
    return found;
}

// One candidate drawn with a single draw; nothing when there is none.
void assignOneDrawn(const std::vector<int>& pool, int emotion, const Draw& draw, Assignment& out) {
    // Leaving here spends no draw and avoids the range 0 to -1.
    if (pool.empty()) return;
    const int pick = draw(0, int(pool.size()) - 1);
    out.changes.push_back(emotionChange(pool[size_t(pick)], emotion));
}

// Fish that may pair, by kind, sorted along x: a fish looks only at its own kind within a band of x around it, so
// the pass grows with the fish and their crowding, not with every pair. Fish at a non-finite x stay beside the
// sorted band, as any distance to them might pass.
struct LoveBucket {
    std::vector<int> byX;
    std::vector<int> unsorted;
};

// Groups the fish by kind, pairs them in list order, then quiets the surplus lovers. The local
// emotion list is updated as pairs form, while the snapshots keep the emotions from before the
// request.
void assignLove(const std::vector<FishSnapshot>& fish, const Context& context, Assignment& out) {
    std::vector<int> emotion(fish.size());
    for (size_t i = 0; i < fish.size(); ++i) emotion[i] = fish[i].emotion;
    std::vector<int> lovers;
    const auto becomeLover = [&](int i) {
        // A fish with several partners in reach comes here once for each; only the first call
        // records it.
        if (emotion[size_t(i)] != kNone) return;
        emotion[size_t(i)] = kLove;
        FishChange change = emotionChange(i, kLove);
        change.heartTime = kLoveTime;
        out.changes.push_back(change);
        lovers.push_back(i);
    };
    // Unlike isFree this ignores the emotion, so fish already in love still get through to the
    // lovers list.
    const auto passes = [&](const FishSnapshot& f) { return !f.inBubble && !context.lockRunning && f.kind != kWhaleKind; };
    std::unordered_map<int, LoveBucket> buckets;
    for (int i = 0; i < int(fish.size()); ++i) {
        const FishSnapshot& f = fish[size_t(i)];
        if (!passes(f) || !f.hasRecord) continue;
        LoveBucket& bucket = buckets[f.kind];
        (std::isfinite(f.position.x) ? bucket.byX : bucket.unsorted).push_back(i);
    }
    const auto xOf = [&](int i) { return fish[size_t(i)].position.x; };
    for (auto& [kind, bucket] : buckets)
        std::stable_sort(bucket.byX.begin(), bucket.byX.end(), [&](int a, int b) { return xOf(a) < xOf(b); });
    // A margin over the distance keeps the band a pure preselection; the distance test below decides.
    constexpr float kBand = kLoveDistance + 1.f;
    std::vector<int> near;
    for (int i = 0; i < int(fish.size()); ++i) {
        const FishSnapshot& a = fish[size_t(i)];
        if (!passes(a)) continue;
        if (a.emotion == kLove) {
            lovers.push_back(i);
            continue;
        }
        if (emotion[size_t(i)] != kNone || !a.hasRecord) continue;
        // The bucket exists, since this fish passed the same tests when the buckets were filled.
        const LoveBucket& bucket = buckets[a.kind];
        near.clear();
        // Keeping only higher indices looks at each pair once, from its earlier fish.
        const auto later = [&](int j) {
            if (j > i) near.push_back(j);
        };
        if (std::isfinite(a.position.x)) {
            // For a fish at x 300 the band runs from 199 to 401.
            auto it = std::lower_bound(bucket.byX.begin(), bucket.byX.end(), a.position.x - kBand,
                                       [&](int j, float x) { return xOf(j) < x; });
            for (; it != bucket.byX.end() && xOf(*it) <= a.position.x + kBand; ++it) later(*it);
        } else {
            for (const int j : bucket.byX) later(j);
        }
        for (const int j : bucket.unsorted) later(j);
        // Back from x order to list order, because the order of pairing decides which lover of a
        // kind comes first.
        std::sort(near.begin(), near.end());
        for (const int j : near) {
            const FishSnapshot& b = fish[size_t(j)];
            // Partners must differ in both id and size; the working emotion also rules out fish
            // paired earlier in this pass.
            if (emotion[size_t(j)] != kNone || a.id == b.id || a.size == b.size) continue;
            // Fish exactly 100 apart do not pair.
            if (lumareef::distanceOfPointInPoint(a.position, b.position) >= kLoveDistance) continue;
            becomeLover(i);
            becomeLover(j);
        }
    }
    // Only the first lover of a kind keeps showing its love: the later ones are quieted, kind by kind in the order
    // of each kind's first lover.
    std::unordered_map<int, std::vector<int>> laterLovers;
    // The map's iteration order is unspecified, so the order of kinds is kept separately to make
    // the change list repeatable.
    std::vector<int> kindOrder;
    // With lovers 4, 7 and 9 of one kind, 4 opens the entry and 7 and 9 are quieted.
    for (const int lover : lovers) {
        const int kind = fish[size_t(lover)].kind;
        const auto [slot, first] = laterLovers.try_emplace(kind);
        if (first)
            kindOrder.push_back(kind);
        else
            slot->second.push_back(lover);
    }
    for (const int kind : kindOrder)
        for (const int later : laterLovers[kind]) {
            // The emotion stays at love, so a quieted fish is not free for other requests and has
            // its heart time set again on each love request that still finds it in love.
            FishChange change;
            change.index = later;
            change.removeBalloon = true;
            change.heartTime = kLoveTime;
            out.changes.push_back(change);
        }
}

void assignHungry(const std::vector<FishSnapshot>& fish, const Context& context, const Draw& draw, Assignment& out) {
    // A timer above 0 and up to 600 blocks hunger; 0 or less, or more than 600, lets it through.
    if (context.foodTimer > 0.f && context.foodTimer <= kFoodCooldown) return;
    // A lone fish is handled apart because randomOrder would spend a draw on it.
    if (fish.size() == 1) {
        if (isFree(fish[0], context)) out.changes.push_back(emotionChange(0, kHungry));
        return;
    }
    // The whole order is drawn before any fish is tested, so the draws spent do not depend on who
    // is free. Whales may be chosen here.
    for (const int i : randomOrder(0, int(fish.size()) - 1, draw))
        if (isFree(fish[size_t(i)], context)) {
            out.changes.push_back(emotionChange(i, kHungry));
            return;
        }
}

void assignGreeting(const std::vector<FishSnapshot>& fish, const Context& context, const Draw& draw,
                    Assignment& out) {
    const std::vector<int> pool = candidates(fish, context, false);
    const auto greet = [&](int i) {
        FishChange change = emotionChange(i, kGreeting);
        change.continuousArrival = draw(3, 4);
        return change;
    };
    if (int(pool.size()) > kGreetedFish) {
        // The order holds positions in the pool, not fish indices: a first value of 2 greets the
        // fish stored at pool[2].
        const std::vector<int> order = randomOrder(0, int(pool.size()) - 1, draw);
        for (int n = 0; n < kGreetedFish; ++n) out.changes.push_back(greet(pool[size_t(order[size_t(n)])]));
        // Unlocks the whole list, whales and busy fish included; with a small pool only the
        // greeting fish are unlocked.
        for (int i = 0; i < int(fish.size()); ++i) {
            FishChange unlock;
            unlock.index = i;
            unlock.unlockMove = true;
            out.changes.push_back(unlock);
        }
        return;
    }
    for (const int i : pool) {
        FishChange change = greet(i);
        change.unlockMove = true;
        out.changes.push_back(change);
    }
}

}  // namespace

std::vector<int> randomOrder(int min, int max, const Draw& draw) {
    std::vector<int> order;
    if (max < min) return order;
    // 64-bit arithmetic keeps a wide range such as INT_MIN to INT_MAX from overflowing int.
    const size_t count = size_t(int64_t(max) - int64_t(min) + 1);
    std::vector<bool> seen(count, false);
    order.reserve(count);
    // Repeats are drawn again, so the number of draws varies: for 0 to 2, draws 1, 1, 0, 2 give 1,
    // 0, 2. The loop ends only once the source has produced every value in the range.
    while (order.size() < count) {
        const int value = draw(min, max);
        const size_t slot = size_t(int64_t(value) - int64_t(min));
        // A value below min wraps to a huge slot, so this one comparison rejects both sides of the
        // range.
        if (slot >= count || seen[slot]) continue;
        seen[slot] = true;
        order.push_back(value);
    }
    return order;
}

bool isFree(const FishSnapshot& fish, const Context& context) {
    return !fish.inBubble && !context.lockRunning && fish.emotion == kNone;
}

namespace {

// Two fish with records, whales aside, share a kind.
bool shareAKind(const std::vector<LoveKey>& fish, std::vector<int>& kinds) {
    kinds.clear();
    for (const LoveKey& f : fish)
        if (f.hasRecord && f.kind != kWhaleKind) kinds.push_back(f.kind);
    // Sorting puts equal kinds side by side: 5, 2, 5 becomes 2, 5, 5 and the neighbours match.
    std::sort(kinds.begin(), kinds.end());
    return std::adjacent_find(kinds.begin(), kinds.end()) != kinds.end();
}

bool anyLover(const std::vector<LoveKey>& fish) {
    return std::any_of(fish.begin(), fish.end(), [](const LoveKey& f) { return f.emotion == kLove; });
}

}  // namespace

// Leans towards true: position, size and bubble are not looked at, so true only means the full
// pass is needed. A lover alone suffices, as surplus lovers are quieted on every request.
bool loveMayChange(const std::vector<LoveKey>& fish) {
    if (anyLover(fish)) return true;
    std::vector<int> kinds;
    return shareAKind(fish, kinds);
}

// Expects m_Checked to be filled already; its result holds until the count, a kind or a record
// flag differs.
void LoveQuickTest::pair() {
    m_bPaired = shareAKind(m_Checked, m_Kinds);
    m_bKnown = true;
}

Assignment assign(int emotion, const std::vector<FishSnapshot>& fish, const Context& context, const Draw& draw) {
    Assignment out;
    if (!context.inAquarium) {
        for (int i = 0; i < int(fish.size()); ++i) {
            FishChange change;
            change.index = i;
            change.removeBalloon = true;
            out.changes.push_back(change);
        }
        return out;
    }
    // Must come before the switch: with no fish the new-item test would compare 0 with 0 and draw
    // from 0 to -1.
    if (fish.empty()) {
        out.resetTreasure = emotion == kTreasure;
        return out;
    }
    switch (emotion) {
        case kLove: assignLove(fish, context, out); break;
        case kHungry: assignHungry(fish, context, draw, out); break;
        case kSleep: assignOneDrawn(candidates(fish, context, false), kSleep, draw, out); break;
        case kWish:
            // While one fish wishes, no second is chosen and no draw is spent.
            if (std::none_of(fish.begin(), fish.end(), [](const FishSnapshot& f) { return f.emotion == kWish; }))
                assignOneDrawn(candidates(fish, context, true), kWish, draw, out);
            break;
        case kGreeting: assignGreeting(fish, context, draw, out); break;
        case kNewItem:
            // Needs every fish to be free and no whale among them; a single exception drops the
            // request. The draw can then index the fish list directly.
            if (candidates(fish, context, false).size() == fish.size())
                out.changes.push_back(emotionChange(draw(0, int(fish.size()) - 1), kNewItem));
            break;
        default: break;
    }
    return out;
}

ScheduleStep scheduleStep(const ScheduleInput& input, ScheduleTimers& timers, const Request& request,
                          const Draw& draw) {
    ScheduleStep step;
    const auto ask = [&](int emotion) {
        step.requests.push_back(emotion);
        request(emotion);
    };
    // Asked before the chest is looked at, so a waiting chest does not hold it back, and repeated
    // each frame while the unlock is pending.
    if (input.unlockPending) ask(kNewItem);
    // A local copy, so that clearing it for an empty aquarium lets the rest of this same frame
    // run.
    int treasure = input.treasureState;
    if (input.chestWaiting && treasure == 2) {
        if (!input.inAquarium)
            step.removeBalloons = true;
        else if (!input.anyFish) {
            step.resetTreasure = true;
            treasure = 0;
        }
    }
    // Any chest state other than 0 ends the step here, with both timers standing still.
    if (treasure != 0) return step;
    if (!input.hungryShown) ask(kHungry);
    ask(kLove);
    // The sleep timer holds at its last positive value while a fish sleeps, so the check repeats each frame.
    if (timers.sleep - input.dt > 0.f) {
        timers.sleep -= input.dt;
    } else if (!input.anySleeping) {
        ask(kSleep);
        timers.sleep = kSleepInterval;
    }
    // The wish timer starts at 0, so the first frame to get this far asks at once.
    timers.wish -= input.dt;
    if (timers.wish <= 0.f) {
        ask(kWish);
        // Drawn after the request's own draws, and restarted even if no fish took the wish.
        timers.wish = float(draw(kWishMin, kWishMax));
    }
    return step;
}

}  // namespace lumareef::emotion_rules
