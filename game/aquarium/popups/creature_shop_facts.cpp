// Records and player data into the creature shop's plain facts.
#include "aquarium/popups/creature_shop_facts.h"

#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"

namespace lumareef::creature_shop {

namespace {

// Copies game records and player data into the plain structs that the shop's rules read. The small
// converters for unlock rules, cells and single records are combined into whole rows and into the
// full lists. Numbers are snapshots from the moment of the call, so facts must be taken again
// after a purchase or a placement; nothing here changes a record.
GameUserData* user() { return GameUserData::getShareGameUserData(); }

int32_t placedCount(const tagAQUARIUMFISHCELL& cell) { return int32_t(cell.vecAquariumIn.size()); }

}  // namespace

Clears playerClears() {
    Clears clears;
    clears.total = user()->fnGetGameClearAllCount();
    // Unlike total, the clears of a kind are looked up when the rules ask, so this function reads
    // the live user data even long after the struct was made.
    clears.ofKind = [](int32_t kind) { return int32_t(user()->fnGetGameClearCount(eGAME_NAME(kind))); };
    return clears;
}

Balances playerBalances() {
    Balances b;
    b.coins = user()->getCoinCount();
    b.eventCoins = user()->getEventCoin();
    b.fixedTermCoins = user()->getFixedTermEventCoin();
    return b;
}

UnlockRule fishUnlock(const tagAQUARIUMFISHDATA& fish) {
    // Filled by position, so reordering the fields of UnlockRule would mix up the values here and
    // in decoUnlock.
    return UnlockRule{fish.bTotalRule, int32_t(fish.eUnlockPuzzle), fish.nUnlockCount};
}

UnlockRule decoUnlock(const tagAQUARIUMDECODATA& deco) {
    return UnlockRule{deco.bTotalRule, int32_t(deco.eUnlockPuzzle), deco.nUnlockCount};
}

FishFacts fishFacts(const tagAQUARIUMFISHDATA& fish) {
    FishFacts f;
    f.kind = int32_t(fish.eKind);
    f.group = int32_t(fish.eEventType);
    f.sortIndex = fish.nSortIndex;
    f.daily = fish.nDaily != 0;
    f.unlock = fishUnlock(fish);
    // Sums over every colour and size, not just the sold colour: cells with stock 1 and 2 and one
    // placed fish give stock 3, placed 1. A fish therefore counts as held through copies the shop
    // does not sell.
    for (const tagAQUARIUMFISHCELL& cell : fish.arrCell) {
        f.stock += cell.nCount;
        f.placed += placedCount(cell);
    }
    return f;
}

DecoFacts decoFacts(const tagAQUARIUMDECODATA& deco) {
    return DecoFacts{int32_t(deco.eKind), deco.nSortIndex, decoUnlock(deco)};
}

tagAQUARIUMFISHCELL* shopFishCell(tagAQUARIUMFISHDATA& fish, int size) {
    // The const reference picks the other overload; without it this function would call itself.
    // The const_cast only gives back the write access the caller's non-const record already had.
    const tagAQUARIUMFISHDATA& record = fish;
    return const_cast<tagAQUARIUMFISHCELL*>(shopFishCell(record, size));
}

const tagAQUARIUMFISHCELL* shopFishCell(const tagAQUARIUMFISHDATA& fish, int size) {
    for (const tagAQUARIUMFISHCELL& cell : fish.arrCell)
        if (cell.eColor == kShopFishColour && int(cell.eSize) == size) return &cell;
    return nullptr;
}

Cell fishCell(const tagAQUARIUMFISHCELL* cell) {
    Cell c;
    // Null is the expected answer for a size the record lacks, so shopFishCell's result can be
    // passed straight in.
    if (cell == nullptr) {
        c.exists = false;
        return c;
    }
    c.price = cell->nPrice;
    c.wordPrice = cell->nPriceType == 2;
    c.stock = cell->nCount;
    c.placed = placedCount(*cell);
    return c;
}

FishRow fishRow(const tagAQUARIUMFISHDATA& fish) {
    FishRow row;
    row.fish = fishFacts(fish);
    // Sizes run 1 to 3 and the row's cells 0 to 2, so size 1 lands in cell 0; a missing size keeps
    // its place, marked as not existing.
    for (int size = 1; size <= 3; ++size) row.cells[std::size_t(size - 1)] = fishCell(shopFishCell(fish, size));
    return row;
}

DecoRow decoRow(const tagAQUARIUMDECODATA& deco, int currentTheme) {
    DecoRow row;
    row.deco = decoFacts(deco);
    for (const eAQUARIUM_THEME theme : deco.vecTheme) row.themes.push_back(int32_t(theme));
    row.currentTheme = currentTheme;
    // All cells start as absent, and only the colours found in the record below are switched on.
    for (Cell& c : row.cells) c.exists = false;
    for (const tagAQUARIUMDECOCELL& cell : deco.arrCell) {
        const int index = int(cell.eColor) - 1;
        // Colours 1 to 3 map to cells 0 to 2; any other colour is skipped and would otherwise
        // index outside the row.
        if (index < 0 || index > 2) continue;
        Cell& c = row.cells[std::size_t(index)];
        c.exists = true;
        c.price = cell.nPrice;
        c.stock = cell.nCount;
        c.placed = int32_t(cell.vecObject.size());
    }
    return row;
}

std::vector<FishFacts> allFishFacts() {
    std::vector<FishFacts> facts;
    // Each entry is dereferenced unchecked, so the record list must hold no null.
    for (const auto& fish : GameData::getShareGameData()->fnGetAquariumFishData())
        facts.push_back(fishFacts(*fish));
    return facts;
}

std::vector<DecoFacts> allDecoFacts() {
    std::vector<DecoFacts> facts;
    for (const auto& deco : GameData::getShareGameData()->fnGetAquariumDecoData())
        facts.push_back(decoFacts(*deco));
    return facts;
}

}  // namespace lumareef::creature_shop
