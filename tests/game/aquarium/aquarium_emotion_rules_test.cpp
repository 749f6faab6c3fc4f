// Which fish shows which emotion and when: the assignment for each request and the schedule, with scripted draws.
#include "aquarium/aquarium_emotion_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "base/plane_geometry.h"

#include "game/aquarium/scripted_draws.h"

using namespace lumareef::emotion_rules;
using aquariumtest::ScriptedDraws;

namespace {

// The defaults give a fish that isFree accepts in kAquarium, so a test spells out just what makes
// a fish different. The fields not set here, inBubble and hasRecord, keep the defaults of
// FishSnapshot; the love cases need hasRecord to start as true.
FishSnapshot fish(int id, int kind = 5, int size = 1, eng::Vec2 at = {0, 0}, int emotion = kNone) {
    FishSnapshot f;
    f.id = id;
    f.kind = kind;
    f.size = size;
    f.position = at;
    f.emotion = emotion;
    return f;
}

// Takes the fish by value and returns the changed copy, so it can wrap fish(...) inside a school's
// initializer list.
FishSnapshot inBubble(FishSnapshot f) {
    f.inBubble = true;
    return f;
}

// The default Context stands for the ordinary state: inside the aquarium, no lock running and
// feeding allowed. Changing a default in Context changes what most tests here start from.
const Context kAquarium{};
// For schedule tests that read the returned request list and need no side effect when a request is
// raised.
const Request kNoRequest = [](int) {};

// The fish given each emotion, as (index, emotion) pairs in order.
std::vector<std::pair<int, int>> emotions(const Assignment& a) {
    // The pairs hold positions in the school vector, not fish IDs. A change that only removes a
    // balloon or unlocks a move carries a negative emotion and is left out, so one fish can appear
    // both here and in quieted().
    std::vector<std::pair<int, int>> out;
    for (const FishChange& c : a.changes)
        if (c.emotion >= 0) out.emplace_back(c.index, c.emotion);
    return out;
}

// Keeps the order of the changes and does not merge repeats, so a fish quieted twice would show up
// twice and fail the comparison.
std::vector<int> quieted(const Assignment& a) {
    std::vector<int> out;
    for (const FishChange& c : a.changes)
        if (c.removeBalloon) out.push_back(c.index);
    return out;
}

}  // namespace

// Each refusal has a single cause: the fish's own bubble, a lock in the context that holds for a
// fish with nothing wrong itself, or an emotion already shown.
TEST(AquariumEmotionRules, FreeFish) {
    Context locked;
    locked.lockRunning = true;
    EXPECT_TRUE(isFree(fish(1), kAquarium));
    EXPECT_FALSE(isFree(inBubble(fish(1)), kAquarium));
    EXPECT_FALSE(isFree(fish(1), locked));
    EXPECT_FALSE(isFree(fish(1, 5, 1, {}, kWish), kAquarium));
}

// Draws 2, 2, 0, 2, 1 give 2, skip the repeat, give 0, skip again, then give 1: five draws for
// three values. The count matters because each skipped draw still uses up a value that later code
// would otherwise get. A range whose end lies below its start gives an empty order.
TEST(AquariumEmotionRules, RandomOrderSkipsRepeats) {
    ScriptedDraws s{{2, 2, 0, 2, 1}};
    EXPECT_EQ(randomOrder(0, 2, s.draw()), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(s.asked.size(), 5u);
    EXPECT_TRUE(randomOrder(3, 2, s.draw()).empty());
}

// The loop from kLove to kNewItem relies on the emotion constants being consecutive integers. Even
// the treasure request must leave the chest alone here, and no request may use up a draw.
TEST(AquariumEmotionRules, OutsideTheAquariumEveryRequestOnlyRemovesBalloons) {
    Context outside;
    outside.inAquarium = false;
    const std::vector<FishSnapshot> school = {fish(1), fish(2, 5, 2)};
    for (int e = kLove; e <= kNewItem; ++e) {
        SCOPED_TRACE(e);
        ScriptedDraws s;
        const Assignment a = assign(e, school, outside, s.draw());
        EXPECT_EQ(quieted(a), (std::vector<int>{0, 1}));
        EXPECT_TRUE(emotions(a).empty());
        EXPECT_FALSE(a.resetTreasure);
        EXPECT_TRUE(s.asked.empty());
    }
}

// With no fish, kTreasure is the one request with a result, and that result is the flag
// resetTreasure rather than a change to a fish. The last check shows that a single fish is enough
// to keep the flag off.
TEST(AquariumEmotionRules, AnEmptyAquariumOnlyFreesTheChest) {
    for (int e = kLove; e <= kNewItem; ++e) {
        SCOPED_TRACE(e);
        ScriptedDraws s;
        const Assignment a = assign(e, {}, kAquarium, s.draw());
        EXPECT_TRUE(a.changes.empty());
        EXPECT_EQ(a.resetTreasure, e == kTreasure);
    }
    ScriptedDraws s;
    EXPECT_FALSE(assign(kTreasure, {fish(1)}, kAquarium, s.draw()).resetTreasure);
}

TEST(AquariumEmotionRules, NoCandidateAssignsNothingAndDrawsNothing) {
    // Fish are present but none is free: the one in its bubble holds the lock for every fish.
    Context locked;
    // The lock lives in the context, so fish 2 and the whale are refused although neither is in a
    // bubble or shows an emotion.
    locked.lockRunning = true;
    const std::vector<FishSnapshot> school = {inBubble(fish(1)), fish(2, 5, 2), fish(3, 101, 1)};
    for (int e : {kSleep, kWish, kGreeting, kNewItem, kHungry, kLove}) {
        SCOPED_TRACE(e);
        ScriptedDraws s{{0, 1, 2}};  // the hungry request shuffles the fish before it looks for a free one
        const Assignment a = assign(e, school, locked, s.draw());
        EXPECT_TRUE(emotions(a).empty());
        // The shuffle consumes draws even when nobody turns out to be free, so the no-draw rule is
        // checked for the other requests alone.
        if (e != kHungry) {
            EXPECT_TRUE(s.asked.empty());
        }
    }
    // Only the whale is free: it cannot sleep or greet, but it may wish.
    const std::vector<FishSnapshot> whaleFree = {inBubble(fish(1)), fish(3, 101, 1)};
    // One scripted value serves three calls, because sleep and greeting find no candidate and only
    // the wish has one to draw for. The 0 is a place in the list of candidates, which holds just
    // the whale, so the result is school index 1.
    ScriptedDraws s{{0}};
    EXPECT_TRUE(emotions(assign(kSleep, whaleFree, kAquarium, s.draw())).empty());
    EXPECT_TRUE(emotions(assign(kGreeting, whaleFree, kAquarium, s.draw())).empty());
    EXPECT_EQ(emotions(assign(kWish, whaleFree, kAquarium, s.draw())), (std::vector<std::pair<int, int>>{{1, kWish}}));
}

TEST(AquariumEmotionRules, SleepAndWishDrawAmongTheFree) {
    // Sleep can choose among indices 0, 3 and 4, as the whale and the fish in its bubble drop out;
    // draw 2 from the range 0 to 2 picks index 4. A wish also admits the whale, so its list is 0,
    // 1, 3, 4 and draw 1 from 0 to 3 picks index 1.
    const std::vector<FishSnapshot> school = {fish(1), fish(2, 101), inBubble(fish(3)), fish(4), fish(5)};
    ScriptedDraws sleep{{2}};
    EXPECT_EQ(emotions(assign(kSleep, school, kAquarium, sleep.draw())),
              (std::vector<std::pair<int, int>>{{4, kSleep}}));
    EXPECT_EQ(sleep.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
    ScriptedDraws wish{{1}};
    EXPECT_EQ(emotions(assign(kWish, school, kAquarium, wish.draw())), (std::vector<std::pair<int, int>>{{1, kWish}}));
    EXPECT_EQ(wish.asked, (std::vector<std::pair<int, int>>{{0, 3}}));
    // One wish at a time.
    std::vector<FishSnapshot> wishing = school;
    // Three other fish are still free, yet one wishing fish blocks the request before anything is
    // drawn.
    wishing[4].emotion = kWish;
    ScriptedDraws none;
    EXPECT_TRUE(assign(kWish, wishing, kAquarium, none.draw()).changes.empty());
    EXPECT_TRUE(none.asked.empty());
}

TEST(AquariumEmotionRules, HungryOnlyWhileFeedingIsAllowed) {
    struct Case {
        float timer;
        bool hungry;
    };
    // Feeding is allowed at zero or below and again above 600. The value 600 itself still blocks,
    // and 600.5 is the first case past that edge.
    const Case cases[] = {{-1.f, true}, {0.f, true}, {0.5f, false}, {600.f, false}, {600.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        Context context;
        context.foodTimer = c.timer;
        ScriptedDraws s;
        EXPECT_EQ(!emotions(assign(kHungry, {fish(1)}, context, s.draw())).empty(), c.hungry);
    }
    // With several fish, the first free one in a shuffled order: 2 (busy), then 0.
    std::vector<FishSnapshot> school = {fish(1), fish(2), fish(3, 5, 1, {}, kWish)};
    ScriptedDraws s{{2, 0, 1}};
    EXPECT_EQ(emotions(assign(kHungry, school, kAquarium, s.draw())), (std::vector<std::pair<int, int>>{{0, kHungry}}));
    // A lone fish that is not free stays as it is.
    ScriptedDraws lone;
    EXPECT_TRUE(assign(kHungry, {inBubble(fish(1))}, kAquarium, lone.draw()).changes.empty());
}

TEST(AquariumEmotionRules, LovePairs) {
    // The field lovers lists the fish newly given love, while quieted lists those that lose their
    // balloon; a fish may be in both.
    struct Case {
        std::string name;
        std::vector<FishSnapshot> fish;
        std::vector<std::pair<int, int>> lovers;
        std::vector<int> quieted;
    };
    // The offset (50, 50) is about 70.7 apart and pairs. The limit is strict: 100 fails and 99.9
    // passes. Within each kind the first lover keeps its balloon, so the two-kind school quiets 1
    // and 3 while 0 and 2 keep theirs. An earlier lover gets no new emotion but still counts as
    // the first, which is why both fish of the new pair are quieted.
    const Case cases[] = {
        {"one kind, two sizes, close", {fish(1, 5, 1, {0, 0}), fish(2, 5, 2, {50, 50})}, {{0, kLove}, {1, kLove}}, {1}},
        {"one kind in one size never pairs", {fish(1, 5, 2, {0, 0}), fish(2, 5, 2, {10, 0})}, {}, {}},
        {"another kind", {fish(1, 5, 1, {0, 0}), fish(2, 6, 2, {10, 0})}, {}, {}},
        {"one ID", {fish(1, 5, 1, {0, 0}), fish(1, 5, 2, {10, 0})}, {}, {}},
        {"exactly 100 apart", {fish(1, 5, 1, {0, 0}), fish(2, 5, 2, {100, 0})}, {}, {}},
        {"99.9 apart", {fish(1, 5, 1, {0, 0}), fish(2, 5, 2, {99.9f, 0})}, {{0, kLove}, {1, kLove}}, {1}},
        {"whales never pair", {fish(1, 101, 1, {0, 0}), fish(2, 101, 2, {10, 0})}, {}, {}},
        {"a busy fish does not pair", {fish(1, 5, 1, {0, 0}), fish(2, 5, 2, {10, 0}, kWish)}, {}, {}},
        // The first pairs with both later ones; every later lover of the kind loses its balloon.
        {"three of a kind", {fish(1, 5, 1, {0, 0}), fish(2, 5, 2, {10, 0}), fish(3, 5, 3, {20, 0})},
         {{0, kLove}, {1, kLove}, {2, kLove}}, {1, 2}},
        // A fish already in love joins the lovers ahead of the new pair of its kind.
        {"an earlier lover", {fish(1, 5, 1, {500, 0}, kLove), fish(2, 5, 1, {0, 0}), fish(3, 5, 2, {10, 0})},
         {{1, kLove}, {2, kLove}}, {1, 2}},
        {"two kinds keep one lover each",
         {fish(1, 5, 1, {0, 0}), fish(2, 5, 2, {10, 0}), fish(3, 7, 1, {300, 0}), fish(4, 7, 3, {310, 0})},
         {{0, kLove}, {1, kLove}, {2, kLove}, {3, kLove}}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws s;
        const Assignment a = assign(kLove, c.fish, kAquarium, s.draw());
        EXPECT_EQ(emotions(a), c.lovers);
        EXPECT_EQ(quieted(a), c.quieted);
        // Holds for both sorts of change: giving love and removing a balloon each carry the full
        // heart time.
        for (const FishChange& change : a.changes) EXPECT_FLOAT_EQ(change.heartTime, kLoveTime);
        // Love depends on the school alone. A draw taken here would shift the random values of
        // every later request.
        EXPECT_TRUE(s.asked.empty());
    }
}

namespace {

// Every pair tried in index order, the plain way: what the love pass must give on any school.
Assignment lovePairsOneByOne(const std::vector<FishSnapshot>& fish) {
    // Inside this function the name fish means the school and hides the helper fish() above.
    Assignment out;
    // A working copy of the emotions, so that later steps see the love given earlier in the same
    // pass while the snapshots stay as they came in.
    std::vector<int> emotion;
    for (const FishSnapshot& f : fish) emotion.push_back(f.emotion);
    std::vector<int> lovers;
    // Does nothing for a fish that already has an emotion. The outer fish is passed again for each
    // further partner, and this keeps it to one change and one entry in lovers.
    const auto become = [&](int i) {
        if (emotion[size_t(i)] != kNone) return;
        emotion[size_t(i)] = kLove;
        FishChange change;
        change.index = i;
        change.emotion = kLove;
        change.heartTime = kLoveTime;
        out.changes.push_back(change);
        lovers.push_back(i);
    };
    const auto passes = [](const FishSnapshot& f) { return !f.inBubble && f.kind != lumareef::fish_rules::kWhaleKind; };
    for (int i = 0; i < int(fish.size()); ++i) {
        const FishSnapshot& a = fish[size_t(i)];
        if (!passes(a)) continue;
        // Reads the snapshot, not the working copy. A fish given love earlier in this pass is
        // already in lovers, and testing the working copy would add it a second time.
        if (a.emotion == kLove) {
            lovers.push_back(i);
            continue;
        }
        // A fish taken as a partner does not look for partners of its own. If 0 pairs with 1, a
        // fish near 1 but too far from 0 is not drawn in through 1.
        if (emotion[size_t(i)] != kNone) continue;
        // The search goes on after a match, so fish i gathers every later partner that fits. Its
        // own emotion is not tested again inside this loop, since it becomes kLove at the first
        // match.
        for (int j = i + 1; j < int(fish.size()); ++j) {
            const FishSnapshot& b = fish[size_t(j)];
            if (!passes(b) || emotion[size_t(j)] != kNone || !a.hasRecord || !b.hasRecord) continue;
            if (a.kind != b.kind || a.id == b.id || a.size == b.size) continue;
            // Written as a skip on >=, which matters for unreadable positions: a distance that is
            // NaN makes the comparison false, so the pair is accepted. Turning the test round to
            // "accept if less" would change the result for such fish.
            if (lumareef::distanceOfPointInPoint(a.position, b.position) >= kLoveDistance) continue;
            become(i);
            become(j);
        }
    }
    // Removals follow all the love changes. For each lover in turn, later lovers of its kind are
    // quieted, and done stops a second removal: with lovers 0, 1, 2 of one kind, 0 quiets 1 and 2,
    // and 1 then finds 2 already done. The first lover of a kind is never marked.
    std::vector<bool> done(fish.size(), false);
    for (size_t k = 0; k < lovers.size(); ++k)
        for (size_t m = k + 1; m < lovers.size(); ++m) {
            if (done[size_t(lovers[m])] || fish[size_t(lovers[k])].kind != fish[size_t(lovers[m])].kind) continue;
            done[size_t(lovers[m])] = true;
            FishChange change;
            change.index = lovers[m];
            change.removeBalloon = true;
            change.heartTime = kLoveTime;
            out.changes.push_back(change);
        }
    return out;
}

}  // namespace

// Crowded and sparse schools, mixed kinds, busy fish, fish without records and at unreadable places: the love
// pass gives the same changes in the same order as trying every pair.
TEST(AquariumEmotionRules, LoveMatchesEveryPairTried) {
    // A fixed start value lets a given build meet the same schools on each run, so the school
    // number in the trace is enough to find a failure again.
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps by definition, which this generator relies on. The low 8 bits are
    // dropped because the low bits of such a generator repeat after short periods.
    const auto next = [&](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("school " + std::to_string(round));
        // Between 2 and 151 fish over a spread of 50 to 2049, so some schools are packed well
        // within the love distance and others are mostly out of reach.
        const int count = 2 + int(next(150));
        const float spread = float(50 + next(2000));
        std::vector<FishSnapshot> school;
        for (int n = 0; n < count; ++n) {
            // Centred on zero, so x takes both signs; the added tenths put fish off whole
            // coordinates.
            const float x = float(next(uint32_t(spread))) - spread / 2.f + float(next(10)) / 10.f;
            const float y = float(next(uint32_t(spread)));
            // Small ranges make the rules collide often: 40 IDs for up to 151 fish give repeated
            // IDs, and five kinds in three sizes give many possible pairs. About one fish in eight
            // is a whale.
            FishSnapshot f = fish(int(next(40)), next(8) == 0 ? lumareef::fish_rules::kWhaleKind : 1 + int(next(5)), 1 + int(next(3)), {x, y},
                                  next(6) == 0 ? kLove : (next(6) == 0 ? kWish : kNone));
            f.inBubble = next(10) == 0;
            f.hasRecord = next(15) != 0;
            // A NaN or infinite x must not make the fast pass lose or reorder pairs compared with
            // the plain one. If both draws hit, the infinity on the next line replaces the NaN.
            if (next(30) == 0) f.position.x = std::numeric_limits<float>::quiet_NaN();
            if (next(40) == 0) f.position.x = std::numeric_limits<float>::infinity();
            school.push_back(f);
        }
        ScriptedDraws s;
        const Assignment got = assign(kLove, school, kAquarium, s.draw());
        const Assignment want = lovePairsOneByOne(school);
        // ASSERT rather than EXPECT, because the loop below indexes got by the length of want and
        // would run past its end if it were shorter.
        ASSERT_EQ(got.changes.size(), want.changes.size());
        for (size_t c = 0; c < want.changes.size(); ++c) {
            EXPECT_EQ(got.changes[c].index, want.changes[c].index) << c;
            EXPECT_EQ(got.changes[c].emotion, want.changes[c].emotion) << c;
            EXPECT_EQ(got.changes[c].removeBalloon, want.changes[c].removeBalloon) << c;
            EXPECT_FLOAT_EQ(got.changes[c].heartTime, want.changes[c].heartTime) << c;
        }
    }
}

// The quick test may say yes for nothing, but a no must mean the full pass changes nothing.
TEST(AquariumEmotionRules, LoveQuickTestNeverHidesAChange) {
    // Works on a copy, like inBubble(), so it can be nested in the cases.
    const auto noRecord = [](FishSnapshot f) {
        f.hasRecord = false;
        return f;
    };
    struct Case {
        std::string name;
        std::vector<FishSnapshot> fish;
        bool mayChange;
    };
    // The quick test sees kind, emotion and record, but no position, size or ID. It therefore says
    // yes to a pair 900 apart, and to a lone lover, though the full pass changes nothing for
    // either. Whales and fish without a record do not count towards a pair.
    const Case cases[] = {
        {"every kind once", {fish(1, 5, 1), fish(2, 6, 2), fish(3, 7, 3)}, false},
        {"a pair of one kind", {fish(1, 5, 1), fish(2, 6, 1), fish(3, 5, 2, {10, 0})}, true},
        {"a pair far apart still asks", {fish(1, 5, 1), fish(2, 5, 2, {900, 0})}, true},
        {"two whales", {fish(1, 101, 1), fish(2, 101, 2, {10, 0})}, false},
        {"a pair without records", {noRecord(fish(1, 5, 1)), noRecord(fish(2, 5, 2, {10, 0}))}, false},
        {"one with and one without a record", {fish(1, 5, 1), noRecord(fish(2, 5, 2, {10, 0}))}, false},
        {"a lover alone", {fish(1, 5, 1, {0, 0}, kLove), fish(2, 6, 1)}, true},
        {"a lover beside its kind", {fish(1, 5, 1, {0, 0}, kLove), fish(2, 6, 1), fish(3, 5, 2, {900, 0}, kLove)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LoveKey> keys;
        for (const FishSnapshot& f : c.fish) keys.push_back({f.kind, f.emotion, f.hasRecord});
        EXPECT_EQ(loveMayChange(keys), c.mayChange);
        ScriptedDraws s;
        const Assignment a = assign(kLove, c.fish, kAquarium, s.draw());
        // Only a no is binding. A yes with an empty result is allowed and costs no more than a
        // needless full pass.
        if (!c.mayChange) {
            EXPECT_TRUE(a.changes.empty());
        }
        EXPECT_TRUE(s.asked.empty());
    }
}

// The kept test follows the aquarium frame by frame: each step is the school after a change (a fish bought, sold,
// placed from the inventory, an emotion given) and must answer as the test without memory does.
TEST(AquariumEmotionRules, KeptLoveQuickTestSeesEveryChangeOfTheSchool) {
    const LoveKey carp{5, kNone, true};
    const LoveKey koi{6, kNone, true};
    const LoveKey whale{101, kNone, true};
    const LoveKey carpWithoutRecord{5, kNone, false};
    const LoveKey lovingKoi{6, kLove, true};
    // The steps depend on their order: each one tests the move from the school before it, so
    // inserting or sorting steps changes what is covered.
    struct Step {
        std::string name;
        std::vector<LoveKey> fish;
        bool mayChange;
    };
    // Several steps keep the number of fish and change one key, such as a koi becoming a carp or a
    // carp losing its record. A memory that compared sizes alone would give the old answer there.
    const Step steps[] = {
        {"two kinds", {carp, koi}, false},
        {"the same school again", {carp, koi}, false},
        {"a second carp bought", {carp, koi, carp}, true},
        {"the same school again", {carp, koi, carp}, true},
        {"a carp sold", {carp, koi}, false},
        {"a koi replaced by a carp in its place", {carp, carp}, true},
        {"one carp loses its record", {carp, carpWithoutRecord}, false},
        {"the record found again", {carp, carp}, true},
        {"a carp replaced by a whale", {whale, carp}, false},
        {"a whale placed beside", {whale, carp, whale}, false},
        {"a koi given love", {whale, carp, lovingKoi}, true},
        {"its love over", {whale, carp, koi}, false},
        {"every fish sold", {}, false},
        {"a carp pair placed", {carp, carp}, true},
    };
    // One object for all steps, declared outside the loop; a fresh one per step would have nothing
    // to remember.
    LoveQuickTest kept;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Checks the test without memory against the table first, so a failure on the next line
        // points at the kept state and not at the expected value.
        ASSERT_EQ(loveMayChange(s.fish), s.mayChange);
        EXPECT_EQ(kept.mayChange(s.fish), s.mayChange);
    }
}

TEST(AquariumEmotionRules, GreetingReachesThreeAndUnlocksEveryone) {
    const std::vector<FishSnapshot> four = {fish(1), fish(2), fish(3), fish(4), fish(5, 101)};
    // Four fish can greet, one more than needed, so they are shuffled: 3, 0, a repeated 3, 2, 1
    // give the order 3, 0, 2, 1, and the first three greet. The last three values, 4, 3, 4, are
    // their quick moves.
    ScriptedDraws s{{3, 0, 3, 2, 1, 4, 3, 4}};
    const Assignment a = assign(kGreeting, four, kAquarium, s.draw());
    EXPECT_EQ(emotions(a), (std::vector<std::pair<int, int>>{{3, kGreeting}, {0, kGreeting}, {2, kGreeting}}));
    // The shuffle's draws come first, then one draw of quick moves per greeted fish.
    EXPECT_EQ(s.asked, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {3, 4}, {3, 4}, {3, 4}}));
    std::vector<int> arrivals;
    std::vector<int> unlocked;
    for (const FishChange& c : a.changes) {
        if (c.continuousArrival >= 0) arrivals.push_back(c.continuousArrival);
        if (c.unlockMove) unlocked.push_back(c.index);
    }
    EXPECT_EQ(arrivals, (std::vector<int>{4, 3, 4}));
    // The unlock covers the whole school, including fish 1, which was not chosen, and the whale at
    // index 4.
    EXPECT_EQ(unlocked, (std::vector<int>{0, 1, 2, 3, 4}));

    const std::vector<FishSnapshot> three = {fish(1), fish(2, 101), fish(3), fish(4)};
    // Exactly three candidates need no shuffle: they greet in school order, and all three scripted
    // values go to quick moves. Here just the greeted fish are unlocked, and the whale at index 1
    // is not.
    ScriptedDraws t{{3, 4, 3}};
    const Assignment b = assign(kGreeting, three, kAquarium, t.draw());
    EXPECT_EQ(emotions(b), (std::vector<std::pair<int, int>>{{0, kGreeting}, {2, kGreeting}, {3, kGreeting}}));
    unlocked.clear();
    for (const FishChange& c : b.changes)
        if (c.unlockMove) unlocked.push_back(c.index);
    EXPECT_EQ(unlocked, (std::vector<int>{0, 2, 3}));
}

TEST(AquariumEmotionRules, NewItemWaitsForEveryFish) {
    ScriptedDraws s{{1}};
    EXPECT_EQ(emotions(assign(kNewItem, {fish(1), fish(2)}, kAquarium, s.draw())),
              (std::vector<std::pair<int, int>>{{1, kNewItem}}));
    EXPECT_EQ(s.asked, (std::vector<std::pair<int, int>>{{0, 1}}));
    // One unsuitable fish is enough to stop the request: a lover, a fish in its bubble, or a
    // whale.
    for (const std::vector<FishSnapshot>& school : {std::vector<FishSnapshot>{fish(1), fish(2, 5, 1, {}, kLove)},
                                                    std::vector<FishSnapshot>{fish(1), inBubble(fish(2))},
                                                    std::vector<FishSnapshot>{fish(1), fish(2, 101)}}) {
        ScriptedDraws none;
        EXPECT_TRUE(assign(kNewItem, school, kAquarium, none.draw()).changes.empty());
    }
}

TEST(AquariumEmotionRules, ScheduleOrderAndTheChestPause) {
    ScheduleTimers timers;
    // Far enough off that no wish falls due within the few steps below, which would add to the
    // expected lists.
    timers.wish = 30.f;
    ScriptedDraws s;
    // The same input runs through the whole test, so settings carry over: after the second step
    // hungryShown stays true and unlockPending false, which is why the last step asks for love
    // alone.
    ScheduleInput input;
    input.dt = 1.f / 60;
    input.anyFish = true;
    input.unlockPending = true;
    EXPECT_EQ(scheduleStep(input, timers, kNoRequest, s.draw()).requests, (std::vector<int>{kNewItem, kHungry, kLove}));
    input.unlockPending = false;
    input.hungryShown = true;
    EXPECT_EQ(scheduleStep(input, timers, kNoRequest, s.draw()).requests, (std::vector<int>{kLove}));
    // A sinking chest pauses the rest; timers stand still.
    input.treasureState = 1;
    // Taken after two running steps, so the comparison shows the pause itself holding the timer.
    const float sleepBefore = timers.sleep;
    EXPECT_TRUE(scheduleStep(input, timers, kNoRequest, s.draw()).requests.empty());
    EXPECT_FLOAT_EQ(timers.sleep, sleepBefore);
    // Landed and waiting: outside the aquarium the balloons go; with no fish the chest is freed and the rest runs.
    input.treasureState = 2;
    input.chestWaiting = true;
    input.inAquarium = false;
    ScheduleStep step = scheduleStep(input, timers, kNoRequest, s.draw());
    EXPECT_TRUE(step.removeBalloons);
    EXPECT_TRUE(step.requests.empty());
    input.inAquarium = true;
    // Inside the aquarium with fish present, a waiting chest is neither freed nor bypassed: the
    // step returns no request at all.
    step = scheduleStep(input, timers, kNoRequest, s.draw());
    EXPECT_FALSE(step.resetTreasure);
    EXPECT_TRUE(step.requests.empty());
    input.anyFish = false;
    step = scheduleStep(input, timers, kNoRequest, s.draw());
    EXPECT_TRUE(step.resetTreasure);
    // Freeing the chest does not cost a frame, as the same step goes on to the ordinary requests.
    EXPECT_EQ(step.requests, (std::vector<int>{kLove}));
}

TEST(AquariumEmotionRules, SleepCheckWaitsForTheSleeper) {
    ScheduleTimers timers;
    // Two steps of 0.25 away. These values are exact in binary, so the timer falls due on a known
    // frame without rounding.
    timers.sleep = 0.5f;
    timers.wish = 1000.f;
    ScriptedDraws s;
    ScheduleInput input;
    input.dt = 0.25f;
    input.hungryShown = true;
    input.anySleeping = true;
    scheduleStep(input, timers, kNoRequest, s.draw());
    EXPECT_FLOAT_EQ(timers.sleep, 0.25f);
    // Due, but a fish sleeps: the timer holds and the check repeats each frame.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(scheduleStep(input, timers, kNoRequest, s.draw()).requests, (std::vector<int>{kLove}));
        EXPECT_FLOAT_EQ(timers.sleep, 0.25f);
    }
    input.anySleeping = false;
    // With 0.25 left and a step of 0.25 the check is due at once when the sleeper is gone. Sleep
    // comes after love in the list, and only now does the timer restart.
    EXPECT_EQ(scheduleStep(input, timers, kNoRequest, s.draw()).requests, (std::vector<int>{kLove, kSleep}));
    EXPECT_FLOAT_EQ(timers.sleep, kSleepInterval);
}

TEST(AquariumEmotionRules, WishTimerRestartsFrom25To35) {
    ScheduleTimers timers;
    timers.wish = 0.5f;
    ScriptedDraws s{{2, 33}};
    // The wish request picks its fish before the timer draws its next wait.
    const Request pick = [&](int emotion) {
        // Stands in for a real assignment by drawing from the same script as the schedule. Other
        // emotions draw nothing, so the love request does not disturb the sequence.
        if (emotion == kWish) s.draw()(0, 4);
    };
    ScheduleInput input;
    input.dt = 0.25f;
    input.hungryShown = true;
    // The first step takes the timer from 0.5 to 0.25 without a wish; the second finds it due.
    EXPECT_EQ(scheduleStep(input, timers, pick, s.draw()).requests, (std::vector<int>{kLove}));
    EXPECT_EQ(scheduleStep(input, timers, pick, s.draw()).requests, (std::vector<int>{kLove, kWish}));
    EXPECT_FLOAT_EQ(timers.wish, 33.f);
    // The order is the point: the pick takes the 2 and the timer takes the 33. If the timer drew
    // first, it would restart at 2, and the real random sequence would shift in the same way.
    EXPECT_EQ(s.asked, (std::vector<std::pair<int, int>>{{0, 4}, {kWishMin, kWishMax}}));
}
