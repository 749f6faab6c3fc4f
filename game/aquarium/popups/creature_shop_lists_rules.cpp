// The creature shop's lists.
#include "aquarium/popups/creature_shop_lists_rules.h"

#include <algorithm>

namespace lumareef::creature_shop {

namespace {

// Turns fish and decoration facts into ordered lists of kinds, one function per list. Unlock rules
// are weighed against the player's clears, and two helpers do the ordering: appendGroup walks a
// group by position, appendBySortIndex sorts records already picked. An event skin stands for
// group skin + 1; fishList leaves that group out while its event runs, and fixedTermList shows it
// instead.
constexpr int32_t kFirstFixedTermGroup = 2;
constexpr int32_t kLastGroup = 12;
constexpr int32_t kEventCoinGroup = 1;

int32_t groupSize(const std::vector<FishFacts>& fish, int32_t group) {
    return int32_t(std::count_if(fish.begin(), fish.end(), [&](const FishFacts& f) { return f.group == group; }));
}

// The first record of the group with that sort index, as the records are looked up by position.
const FishFacts* atSortIndex(const std::vector<FishFacts>& fish, int32_t sortIndex, int32_t group) {
    for (const FishFacts& f : fish) {
        if (f.group == group && f.sortIndex == sortIndex) return &f;
    }
    return nullptr;
}

// The group's fish by sort index 1 .. the group's size; a gap in the sort indices leaves that place out.
template <typename Keep>
void appendGroup(const std::vector<FishFacts>& fish, int32_t group, Keep keep, std::vector<int32_t>& out) {
    // Positions stop at the group's size, so the sort indices should run from 1 without gaps: with
    // 1, 2 and 4 the size is 3, and index 4 is not reached. Of two fish sharing an index only the
    // first is considered.
    const int32_t size = groupSize(fish, group);
    for (int32_t position = 1; position <= size; ++position) {
        const FishFacts* f = atSortIndex(fish, position, group);
        if (f != nullptr && keep(*f)) out.push_back(f->kind);
    }
}

template <typename Record>
void appendBySortIndex(std::vector<const Record*> records, std::vector<int32_t>& out) {
    // The vector came by value, so the caller's order is untouched. The stable sort keeps records
    // with equal sort indices in record order.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record* a, const Record* b) { return a->sortIndex < b->sortIndex; });
    for (const Record* r : records) out.push_back(r->kind);
}

}  // namespace

int32_t Clears::of(const UnlockRule& rule) const {
    if (rule.totalClears) return total;
    // Without a per-kind function the answer is 0, so a puzzle-kind rule is then met only if its
    // count is 0 or less.
    return ofKind ? ofKind(rule.puzzleKind) : 0;
}

bool ruleMet(const UnlockRule& rule, const Clears& clears) { return rule.count <= clears.of(rule); }

// Goes negative once the rule is exceeded: a count of 10 with 12 clears gives -2. It is above 0
// exactly when ruleMet is false.
int32_t clearsMissing(const UnlockRule& rule, const Clears& clears) { return rule.count - clears.of(rule); }

bool fishRowListed(const FishFacts& fish) { return !fish.daily || fish.held(); }

std::vector<int32_t> fishList(const std::vector<FishFacts>& fish, const ListFacts& facts) {
    std::vector<int32_t> kinds;
    if (!facts.tutorialFinished) {
        for (const FishFacts& f : fish) {
            // The tutorial list is this single kind, whatever its stock, lock or daily flag.
            if (f.kind == kTutorialFishKind) return {f.kind};
        }
        return kinds;
    }
    // Skin 3 running means group 4 is skipped below; -1 matches no group, so without an event all
    // past groups are looked at.
    const int32_t runningGroup = facts.eventRunning ? facts.eventSkin + 1 : -1;
    for (int32_t group = kFirstFixedTermGroup; group <= kLastGroup; ++group) {
        if (group == runningGroup) continue;
        // Only waiting copies count here; a past event's fish whose copies are all placed gets no
        // row.
        appendGroup(fish, group, [](const FishFacts& f) { return f.stock > 0; }, kinds);
    }
    // The ordinary fish in the shop's order: a daily fish opens by being held, any other by its rule.
    std::vector<const FishFacts*> open;
    std::vector<const FishFacts*> locked;
    for (const FishFacts& f : fish) {
        if (f.group != 0) continue;
        // A daily fish ignores its unlock rule, so one that is not held goes among the locked and
        // is dropped by fishRowListed further down.
        const bool isOpen = f.daily ? f.held() : ruleMet(f.unlock, facts.clears);
        (isOpen ? open : locked).push_back(&f);
    }
    std::vector<int32_t> ordinary;
    appendBySortIndex(open, ordinary);
    appendBySortIndex(locked, ordinary);
    for (const int32_t kind : ordinary) {
        // The search cannot fail, since each kind was taken from this same vector; that is why f
        // is used without a check against end().
        const auto f = std::find_if(fish.begin(), fish.end(), [&](const FishFacts& r) { return r.kind == kind; });
        if (fishRowListed(*f)) kinds.push_back(kind);
    }
    return kinds;
}

std::vector<int32_t> decoList(const std::vector<DecoFacts>& decos, const ListFacts& facts) {
    std::vector<int32_t> kinds;
    if (!facts.tutorialFinished) {
        for (const DecoFacts& d : decos) {
            if (d.kind == kTutorialDecoKind) return {d.kind};
        }
        return kinds;
    }
    // These point into decos, which outlives them, and only kinds are returned.
    std::vector<const DecoFacts*> open;
    std::vector<const DecoFacts*> locked;
    for (const DecoFacts& d : decos) (ruleMet(d.unlock, facts.clears) ? open : locked).push_back(&d);
    appendBySortIndex(open, kinds);
    appendBySortIndex(locked, kinds);
    return kinds;
}

std::vector<int32_t> eventList(const std::vector<FishFacts>& fish, const ListFacts& facts) {
    std::vector<int32_t> kinds;
    // A week kind of 0 means none, so it must not match a record whose kind happens to be 0.
    const auto week = std::find_if(fish.begin(), fish.end(), [&](const FishFacts& f) {
        return facts.weekFishKind != 0 && f.kind == facts.weekFishKind;
    });
    const int32_t weekKind = week != fish.end() ? week->kind : 0;
    // weekKind stays set even when the fish is not listed, so a daily week fish that is not held
    // is left out here and in the group below as well.
    if (weekKind != 0 && fishRowListed(*week)) kinds.push_back(weekKind);
    appendGroup(fish, kEventCoinGroup,
                [&](const FishFacts& f) { return f.kind != weekKind && fishRowListed(f); }, kinds);
    return kinds;
}

FixedTermList fixedTermList(const std::vector<FishFacts>& fish, const ListFacts& facts) {
    FixedTermList list;
    if (!facts.eventRunning) return list;
    appendGroup(fish, facts.eventSkin + 1, fishRowListed, list.fishKinds);
    // Only the word event, kind 2, has exchange rows; a negative count is raised to 0.
    if (facts.eventKind == 2) list.exchangeRows = std::max(facts.wordExchangeRows, 0);
    return list;
}

}  // namespace lumareef::creature_shop
