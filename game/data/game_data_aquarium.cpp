// GameData: the fish, decoration and theme tables, their lookups, the shop order, unlocks and the experience total.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/aquarium_ownership.h"
#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/table_loader.h"

using lumareef::cellInt;
using lumareef::cellText;

namespace {

// Never opened by a count: skipped by the at-level, total-count and next-to-open lookups.
constexpr int kNeverByCount = 999;

float cellFloat(const CCSVReader& reader, int row, const char* column) { return float(reader.getDataVal(row, column)); }

// The unlock rule shared by fish and decorations ("limitPuzzleCondition" 0: by total clears).
struct UnlockRule {
    // Stays eGAME_NAME_NONE under the total rule, since such a rule names no single puzzle.
    eGAME_NAME kind = eGAME_NAME_NONE;
    int32_t count = 0;
    int32_t start = 0;
    bool total = false;
};

// The flag column decides how the "#" list is read. With condition 0, "30#10" gives count 30 and
// start 10; with any other condition, "4#30#10" gives kind 4, count 30 and start 10. Numbers past
// the needed ones are ignored.
UnlockRule readUnlockRule(const CCSVReader& reader, int row) {
    UnlockRule rule;
    rule.total = cellInt(reader, row, "limitPuzzleCondition") == 0;
    const std::vector<int> numbers = lumareef::cutTokenInts(cellText(reader, row, "limitPuzzle").c_str(), '#');
    // A cell short of what its rule needs keeps every default.
    if (rule.total && numbers.size() >= 2) {
        rule.count = numbers[0];
        rule.start = numbers[1];
    } else if (!rule.total && numbers.size() >= 3) {
        rule.kind = eGAME_NAME(numbers[0]);
        rule.count = numbers[1];
        rule.start = numbers[2];
    }
    return rule;
}

// A template because the fish and decoration records share these four field names but no common
// type here. All four are overwritten, even with the defaults of a cell that was too short.
template <class Record>
void applyUnlockRule(Record& record, const UnlockRule& rule) {
    record.eUnlockPuzzle = rule.kind;
    record.nUnlockCount = rule.count;
    record.nUnlockStartCount = rule.start;
    record.bTotalRule = rule.total;
}

// Builds one fish from one table row and hands its ownership to the caller. Prices and eye
// positions go into the cells the record already has, so arrCell needs its nine entries and their
// eSize values before this runs.
std::unique_ptr<tagAQUARIUMFISHDATA> readFish(const CCSVReader& reader, int row) {
    auto fish = std::make_unique<tagAQUARIUMFISHDATA>();
    fish->eKind = eAQUARIUM_FISH_KIND(cellInt(reader, row, "kind"));
    fish->nMoveType = cellInt(reader, row, "MoveType");
    fish->eEventType = eCREATURE_EVENT_TYPE(cellInt(reader, row, "event"));
    fish->nSortIndex = cellInt(reader, row, "sortindex");
    fish->nNameIndex = cellInt(reader, row, "nameindex");
    fish->nStopPercent = cellInt(reader, row, "stop_percent");
    fish->nMovePercent = cellInt(reader, row, "move_percent");
    fish->nNextActionTimeMin = cellInt(reader, row, "nextActionTimeMin");
    fish->nNextActionTimeMax = cellInt(reader, row, "nextActionTimeMax");
    fish->nDistanceMin = cellInt(reader, row, "DistanceMin");
    fish->nDistanceMax = cellInt(reader, row, "DistanceMax");
    fish->nExp = cellInt(reader, row, "exp");
    fish->nDaily = cellInt(reader, row, "daily");
    fish->fScale = cellFloat(reader, row, "scale");
    applyUnlockRule(*fish, readUnlockRule(reader, row));
    fish->bPuzzleNext = cellInt(reader, row, "PuzzleNext") == 1;

    // The shop sells colour 3: the k-th price goes to the colour-3 cell of size (k mod 3) + 1.
    const int32_t priceType = cellInt(reader, row, "priceType");
    const std::string wordPrice = cellText(reader, row, "wordPrice");
    const std::vector<int> prices = lumareef::cutTokenInts(cellText(reader, row, "price").c_str(), '@');
    for (size_t k = 0; k < prices.size(); ++k) {
        // Cells lie in groups of three colours per size, so prices 0, 1 and 2 land in cells 2, 5
        // and 8. A fourth price wraps round to cell 2 and replaces the first one. Cells that
        // receive no price keep their default price type as well.
        tagAQUARIUMFISHCELL& cell = fish->arrCell[(k % 3) * 3 + 2];
        cell.nPrice = prices[k];
        cell.nPriceType = priceType;
        if (!wordPrice.empty()) cell.strWordPrice = wordPrice;
    }

    // Each entry is "size#x#y", as in "1#12#8^2#20#14". The position is copied to every cell of
    // that size, whatever its colour. An entry with fewer than three numbers is skipped, and a
    // later entry for the same size replaces an earlier one.
    for (const std::string& entry : lumareef::cutTokens(cellText(reader, row, "eyeinfo").c_str(), '^')) {
        const std::vector<int> eye = lumareef::cutTokenInts(entry.c_str(), '#');
        if (eye.size() < 3) continue;
        for (tagAQUARIUMFISHCELL& cell : fish->arrCell)
            if (cell.eSize == eye[0]) cell.EyePos = eng::Vec2(float(eye[1]), float(eye[2]));
    }

    fish->strFileName = cellText(reader, row, "fishfilename");
    for (int animation : lumareef::cutTokenInts(cellText(reader, row, "animation").c_str(), '!'))
        fish->vecAnimation.push_back(animation);
    return fish;
}

// Builds one decoration from one table row, using the same unlock rule cell as the fish. Unlike a
// fish, it takes its prices straight in cell order and reads no event filter or daily mark that
// the shop order would use.
std::unique_ptr<tagAQUARIUMDECODATA> readDeco(const CCSVReader& reader, int row) {
    auto deco = std::make_unique<tagAQUARIUMDECODATA>();
    deco->nSortIndex = cellInt(reader, row, "sortindex");
    deco->nExp = cellInt(reader, row, "exp");
    deco->nNameIndex = cellInt(reader, row, "nameindex");
    deco->nLimitCount = cellInt(reader, row, "LimitCount");
    applyUnlockRule(*deco, readUnlockRule(reader, row));
    deco->bPuzzleNext = cellInt(reader, row, "PuzzleNext") == 1;
    deco->fScale = cellFloat(reader, row, "scale");
    const std::vector<int> fixed = lumareef::cutTokenInts(cellText(reader, row, "fixedpos").c_str(), '#');
    // The default position stays unless both coordinates are present, so half a pair is not
    // applied.
    if (fixed.size() >= 2) deco->FixedPos = eng::Vec2(float(fixed[0]), float(fixed[1]));
    deco->nSpine = cellInt(reader, row, "Spine");
    deco->eKind = eAQUARIUM_DECO_KIND(cellInt(reader, row, "Kind"));
    deco->nDecoCondition = cellInt(reader, row, "decocondition");
    deco->nEventType = cellInt(reader, row, "event");

    const std::vector<int> prices = lumareef::cutTokenInts(cellText(reader, row, "price").c_str(), '@');
    // The second bound drops prices beyond the last cell; without it a long price list would write
    // past arrCell.
    for (size_t k = 0; k < prices.size() && k < deco->arrCell.size(); ++k) deco->arrCell[k].nPrice = prices[k];

    for (int animation : lumareef::cutTokenInts(cellText(reader, row, "animation").c_str(), '!'))
        deco->vecAnimation.push_back(animation);
    // A 0 in the list stands for no theme and is dropped: "0@3@5" stores themes 3 and 5, and "0"
    // leaves the list empty.
    for (int theme : lumareef::cutTokenInts(cellText(reader, row, "theme").c_str(), '@'))
        if (theme != 0) deco->vecTheme.push_back(eAQUARIUM_THEME(theme));
    return deco;
}

// "index@x@y" entries separated by "!": the index needs the first number, the position both others.
void readThemeCells(const std::string& text, int32_t kind, lumareef::OwnedList<tagAQUARIUMBGCELLDATA>& cells) {
    for (const std::string& entry : lumareef::cutTokens(text.c_str(), '!')) {
        const std::vector<int> numbers = lumareef::cutTokenInts(entry.c_str(), '@');
        auto cell = std::make_unique<tagAQUARIUMBGCELLDATA>();
        cell->nKind = kind;
        // The bounds start inverted, with the minimum at 10000 and the maximum at 0, so an
        // untouched cell does not describe a real area.
        cell->m_BoundsMin = eng::Vec2(10000.f, 10000.f);
        cell->m_BoundsMax = eng::Vec2(0.f, 0.f);
        // A short entry still produces a cell: "7@120" is added with index 7 and the default
        // position, because one coordinate alone is not used.
        if (!numbers.empty()) cell->nIndex = numbers[0];
        if (numbers.size() >= 3) cell->Position = eng::Vec2(float(numbers[1]), float(numbers[2]));
        cells.push_back(std::move(cell));
    }
}

std::unique_ptr<tagAQUARIUMBGDATA> readTheme(const CCSVReader& reader, int row) {
    auto theme = std::make_unique<tagAQUARIUMBGDATA>();
    theme->eIndex = eAQUARIUM_THEME(cellInt(reader, row, "index"));
    theme->nLimitLevel = cellInt(reader, row, "limitlevel");
    theme->nTitle = cellInt(reader, row, "title");
    theme->nFishLimit = cellInt(reader, row, "limitcountfish");
    theme->nDecoLimit = cellInt(reader, row, "limitcountdeco");
    theme->strPopupImg = cellText(reader, row, "popup_img");
    // Both columns have the same text format; the kind number, 1 here and 2 for "DecoPart", is
    // what tells their cells apart afterwards.
    readThemeCells(cellText(reader, row, "AllDeco"), 1, theme->vecAllDeco);
    readThemeCells(cellText(reader, row, "DecoPart"), 2, theme->vecDecoPart);
    theme->DecoInitPos = eng::Vec2(cellFloat(reader, row, "DecoInitPosX"), cellFloat(reader, row, "DecoInitPosY"));
    return theme;
}

GameUserData* user() { return GameUserData::getShareGameUserData(); }

// The clears a creature's rule counts now.
template <class Record>
int ruleCount(const Record& record) {
    return record.bTotalRule ? user()->fnGetGameClearAllCount() : user()->fnGetGameClearCount(record.eUnlockPuzzle);
}

// The comparison has to stay strict. With "<=" two equal indexes would each sort before the other,
// which breaks the ordering std::stable_sort requires.
template <class Record>
bool bySortIndex(const Record* a, const Record* b) {
    return a->nSortIndex < b->nSortIndex;
}

// Step 5 of the shop order: the open entries by sort index, then the locked ones; ties keep file order.
template <class Record>
Record* shopEntryAt(std::vector<Record*> open, std::vector<Record*> locked, int position) {
    // Positions count from 1 and run through both lists as if they were joined. With 5 open and 3
    // locked entries, position 5 is the last open one. Zero and negative positions also enter this
    // branch and give nullptr.
    if (position <= int(open.size())) {
        if (position < 1) return nullptr;
        std::stable_sort(open.begin(), open.end(), bySortIndex<Record>);
        return open[size_t(position - 1)];
    }
    // Continuing that example, position 7 leaves rest 2, the second locked entry, while position 9
    // leaves rest 4 and gives nullptr. The rest is at least 1 here, so the index below cannot
    // become negative.
    const int rest = position - int(open.size());
    if (locked.empty() || rest > int(locked.size())) return nullptr;
    std::stable_sort(locked.begin(), locked.end(), bySortIndex<Record>);
    return locked[size_t(rest - 1)];
}

// The creature of the rule that opens soonest: smallest unlock count above `count`, the first on a tie.
template <class Record, class Eligible>
Record* soonest(const lumareef::OwnedList<Record>& table, int count, Eligible eligible) {
    // With a count of 10 and unlock counts 5, 20, 12 and 12, the 5 is passed over as already
    // reached and the first 12 is returned. The strict comparison is what keeps the earlier record
    // on a tie.
    Record* best = nullptr;
    for (const auto& record : table) {
        if (!eligible(*record) || record->nUnlockCount <= count) continue;
        if (best == nullptr || record->nUnlockCount < best->nUnlockCount) best = record.get();
    }
    return best;
}

// Finds the soonest candidate under the total rule and the soonest under this puzzle's rule, then
// returns the one with fewer clears to go. The caller's eligible test is applied to both searches.
template <class Record, class Eligible>
Record* nextToOpen(const lumareef::OwnedList<Record>& table, eGAME_NAME game, int gameCount, int totalCount,
                   Eligible eligible) {
    // Captures by reference, which is fine because both searches finish before this function
    // returns.
    auto byCount = [&eligible](const Record& r) { return eligible(r) && int(r.eUnlockPuzzle) != kNeverByCount; };
    Record* total = soonest(table, totalCount, [&byCount](const Record& r) { return byCount(r) && r.bTotalRule; });
    Record* ofGame = soonest(table, gameCount, [&byCount, game](const Record& r) {
        return byCount(r) && !r.bTotalRule && r.eUnlockPuzzle == game;
    });
    // Ownership is tested after the choice, so an owned candidate leaves its side empty and the
    // search does not go on to the next creature.
    if (total != nullptr && lumareef::isOwned(*total)) total = nullptr;
    if (ofGame != nullptr && lumareef::isOwned(*ofGame)) ofGame = nullptr;
    // The distances are compared, not the unlock counts. At 12 puzzle clears with a goal of 20, 8
    // remain; at 45 total clears with a goal of 50, 5 remain, so the total candidate wins. It also
    // wins when the distances are equal.
    if (total != nullptr && ofGame != nullptr)
        return (ofGame->nUnlockCount - gameCount) >= (total->nUnlockCount - totalCount) ? total : ofGame;
    return total != nullptr ? total : ofGame;
}

// Open for the not-bought lists: kinds 18 and 999 count as open under the puzzle-kind rule.
template <class Record>
bool openForNotBought(const Record& record) {
    // The total rule is settled first, because its records carry eGAME_NAME_NONE as their kind and
    // would otherwise pass the next test as open without any count being compared.
    if (record.bTotalRule) return user()->fnGetGameClearAllCount() >= record.nUnlockCount;
    const int kind = int(record.eUnlockPuzzle);
    // A record whose puzzle rule cell was too short also has kind eGAME_NAME_NONE, so it is
    // treated as open here.
    if (kind == eGAME_NAME_NONE || kind == kNeverByCount) return true;
    return user()->fnGetGameClearCount(record.eUnlockPuzzle) >= record.nUnlockCount;
}

// Matches the exact count, so a record with unlock count 30 is reported at 30 clears and not at 29
// or 31. Ownership comes last and is looked up just for records that pass the other tests.
template <class Record>
bool opensAtGameCount(const Record& record, eGAME_NAME game, int count) {
    return !record.bTotalRule && int(record.eUnlockPuzzle) != kNeverByCount && record.eUnlockPuzzle == game &&
           record.nUnlockCount == count && !lumareef::isOwned(record);
}

// The total-rule counterpart of opensAtGameCount, with the same exact match: a caller that asks
// after the total has moved past the unlock count no longer gets the record.
template <class Record>
bool opensAtTotalCount(const Record& record, int total) {
    return record.bTotalRule && record.nUnlockCount == total && int(record.eUnlockPuzzle) != kNeverByCount &&
           !lumareef::isOwned(record);
}

}  // namespace

// --- fish ---

void GameData::fnAquariumFishDataRead() {
    // Rows are appended to the list without clearing it, so a second call on a filled table would
    // double the fish. The lookups therefore call this just when the list is empty.
    lumareef::loadTable("data/aquarium_fish.csv", {}, [this](const CCSVReader& reader, int row) {
        m_vecAquariumFishData.push_back(readFish(reader, row));
    });
    // fnGetExp keeps its record sum until the ownership version changes. A sum taken before this
    // load would lack the new fish, so the change is noted after the rows are in.
    lumareef::noteOwnershipChange();
}

// Returns the first match in file order, or nullptr. The pointer refers to a record GameData keeps
// owning, so callers must not delete it. An empty list triggers the load, and a table that yields
// no rows is tried again at the next call.
tagAQUARIUMFISHDATA* GameData::fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND kind) {
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    for (const auto& fish : m_vecAquariumFishData)
        if (fish->eKind == kind) return fish.get();
    return nullptr;
}

// Both keys have to match, so fish of different event types may share a sort index. Within one
// type the first in file order wins.
tagAQUARIUMFISHDATA* GameData::fnFindAquariumFishDataAtSortIndex(int sortIndex, eCREATURE_EVENT_TYPE eventType) {
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    for (const auto& fish : m_vecAquariumFishData)
        if (fish->nSortIndex == sortIndex && fish->eEventType == eventType) return fish.get();
    return nullptr;
}

// Gives the fish at a shop position counted from 1. Both lists are rebuilt on each call, so the
// same position can name another fish once clears or ownership change; fish of other event types
// take up no position.
tagAQUARIUMFISHDATA* GameData::fnFindAquariumFishDataAtSortIndexAndOpen(int position, bool withLocked) {
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    std::vector<tagAQUARIUMFISHDATA*> open;
    std::vector<tagAQUARIUMFISHDATA*> locked;
    for (const auto& fish : m_vecAquariumFishData) {
        if (fish->eEventType != eCREATURE_EVENT_TYPE_NORMAL) continue;
        if (fish->nDaily != 0) {
            // A daily fish never opens by clears; unowned it shows among the locked ones whatever the flag.
            (lumareef::isOwned(*fish) ? open : locked).push_back(fish.get());
        } else if (fish->nUnlockCount <= ruleCount(*fish)) {
            // Reaching the count is enough: a fish that needs 30 clears is open at 30.
            open.push_back(fish.get());
        } else if (withLocked) {
            locked.push_back(fish.get());
        }
    }
    // With a single open fish and no locked ones asked for, every position gives nullptr, even if
    // an unowned daily fish was put among the locked ones. The decoration lookup has no such case.
    if (open.size() == 1 && !withLocked) return nullptr;
    return shopEntryAt(std::move(open), std::move(locked), position);
}

std::vector<tagAQUARIUMFISHDATA*> GameData::fnFindAquariumFishDataAtLevel(eGAME_NAME game, int count) {
    std::vector<tagAQUARIUMFISHDATA*> found;
    // A record whose puzzle rule cell was too short has kind eGAME_NAME_NONE and count 0. Without
    // this return, asking for no game at count 0 would report such fish as newly opened.
    if (game == eGAME_NAME_NONE) return found;
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    for (const auto& fish : m_vecAquariumFishData)
        if (fish->nDaily == 0 && opensAtGameCount(*fish, game, count)) found.push_back(fish.get());
    return found;
}

// Lists the unowned fish whose total rule is met exactly at the player's present total. Daily fish
// are left out because clears do not open them.
std::vector<tagAQUARIUMFISHDATA*> GameData::fnFindAquariumFishDataAtTotalCount() {
    std::vector<tagAQUARIUMFISHDATA*> found;
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    const int total = user()->fnGetGameClearAllCount();
    for (const auto& fish : m_vecAquariumFishData)
        if (fish->nDaily == 0 && opensAtTotalCount(*fish, total)) found.push_back(fish.get());
    return found;
}

// Without a puzzle the answer is nullptr, even if a fish under the total rule is still to come.
// Daily fish are not eligible, as no clear count opens them.
tagAQUARIUMFISHDATA* GameData::fnFIndNextOpenAquariumFishData(eGAME_NAME game, int gameCount, int totalCount) {
    if (game == eGAME_NAME_NONE) return nullptr;
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    return nextToOpen(m_vecAquariumFishData, game, gameCount, totalCount,
                      [](const tagAQUARIUMFISHDATA& fish) { return fish.nDaily == 0; });
}

// Counts the table's records of one event type, including locked, owned and daily fish, so it can
// exceed the number of positions the shop order offers.
int GameData::fnAquariumFishDataSize(eCREATURE_EVENT_TYPE eventType) {
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    return int(std::count_if(m_vecAquariumFishData.begin(), m_vecAquariumFishData.end(),
                             [eventType](const auto& fish) { return fish->eEventType == eventType; }));
}

// The argument has no effect. The result keeps file order, not shop order, and holds normal-event
// fish that are open, unowned and not daily.
std::vector<tagAQUARIUMFISHDATA*> GameData::fnFishNotBoughtYet(int /*unused*/) {
    std::vector<tagAQUARIUMFISHDATA*> found;
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    for (const auto& fish : m_vecAquariumFishData)
        if (openForNotBought(*fish) && fish->nDaily <= 0 && fish->eEventType == eCREATURE_EVENT_TYPE_NORMAL &&
            !lumareef::isOwned(*fish))
            found.push_back(fish.get());
    return found;
}

// Turns the numbers of the table's "animation" column into names. An unlisted number gives an
// empty string, which callers have to expect.
std::string GameData::fnGetAquariumFishAnimationName(int animation) {
    switch (animation) {
        case 1: return "normal";
        case 2: return "turn";
        case 3: return "normal_end";
        default: return {};
    }
}

std::string GameData::fnGetAquariumColorName(eAQUARIUM_COLOR_KIND colour) {
    switch (colour) {
        case eAQUARIUM_COLOR_KIND_01: return "01";
        case eAQUARIUM_COLOR_KIND_02: return "02";
        case eAQUARIUM_COLOR_KIND_AD: return "ad";
        default: return {};
    }
}

std::string GameData::fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND size) {
    switch (size) {
        case eAQUARIUM_FISH_SIZE_KIND_S: return "s";
        case eAQUARIUM_FISH_SIZE_KIND_M: return "m";
        case eAQUARIUM_FISH_SIZE_KIND_L: return "l";
        default: return {};
    }
}

// --- decorations ---

void GameData::fnAquariumDecoDataRead() {
    // Appends like the fish loader, so it must run on an empty list, and notes the ownership
    // change for the same reason: decorations also count in the experience sum.
    lumareef::loadTable("data/aquarium_deco.csv", {}, [this](const CCSVReader& reader, int row) {
        m_vecAquariumDecoData.push_back(readDeco(reader, row));
    });
    lumareef::noteOwnershipChange();
}

tagAQUARIUMDECODATA* GameData::fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND kind) {
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    for (const auto& deco : m_vecAquariumDecoData)
        if (deco->eKind == kind) return deco.get();
    return nullptr;
}

tagAQUARIUMDECODATA* GameData::fnFindAquariumDecoDataAtSortIndex(int sortIndex) {
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    for (const auto& deco : m_vecAquariumDecoData)
        if (deco->nSortIndex == sortIndex) return deco.get();
    return nullptr;
}

// The decoration shop order has no daily or event filter, so the clear count alone separates open
// from locked. Without withLocked, positions end at the last open decoration.
tagAQUARIUMDECODATA* GameData::fnFindAquariumDecoDataAtSortIndexAndOpen(int position, bool withLocked) {
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    std::vector<tagAQUARIUMDECODATA*> open;
    std::vector<tagAQUARIUMDECODATA*> locked;
    for (const auto& deco : m_vecAquariumDecoData) {
        if (deco->nUnlockCount <= ruleCount(*deco)) {
            open.push_back(deco.get());
        } else if (withLocked) {
            locked.push_back(deco.get());
        }
    }
    return shopEntryAt(std::move(open), std::move(locked), position);
}

std::vector<tagAQUARIUMDECODATA*> GameData::fnFindAquariumDecoDataAtLevel(eGAME_NAME game, int count) {
    std::vector<tagAQUARIUMDECODATA*> found;
    // As with the fish, this keeps records with a defaulted puzzle rule from matching a request
    // for no game at count 0.
    if (game == eGAME_NAME_NONE) return found;
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    for (const auto& deco : m_vecAquariumDecoData)
        if (opensAtGameCount(*deco, game, count)) found.push_back(deco.get());
    return found;
}

std::vector<tagAQUARIUMDECODATA*> GameData::fnFindAquariumDecoDataAtTotalClearCount() {
    std::vector<tagAQUARIUMDECODATA*> found;
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    const int total = user()->fnGetGameClearAllCount();
    for (const auto& deco : m_vecAquariumDecoData)
        if (opensAtTotalCount(*deco, total)) found.push_back(deco.get());
    return found;
}

// There is no early return for eGAME_NAME_NONE, unlike in the fish lookup, so a decoration under
// the total rule can still be found when no puzzle is given.
tagAQUARIUMDECODATA* GameData::fnFIndNextOpenAquariumDecoData(eGAME_NAME game, int gameCount, int totalCount) {
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    return nextToOpen(m_vecAquariumDecoData, game, gameCount, totalCount,
                      [](const tagAQUARIUMDECODATA&) { return true; });
}

int GameData::fnAquariumDecoDataSize() {
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    return int(m_vecAquariumDecoData.size());
}

// The argument has no effect here either. Every open, unowned decoration is listed in file order,
// with no daily or event test.
std::vector<tagAQUARIUMDECODATA*> GameData::fnDecoNotBoughtYet(int /*unused*/) {
    std::vector<tagAQUARIUMDECODATA*> found;
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    for (const auto& deco : m_vecAquariumDecoData)
        if (openForNotBought(*deco) && !lumareef::isOwned(*deco)) found.push_back(deco.get());
    return found;
}

// --- themes ---

void GameData::fnAquariumThemeDataRead() {
    // No ownership change is noted, because themes are not part of the experience sum.
    lumareef::loadTable("data/aquarium_theme.csv", {}, [this](const CCSVReader& reader, int row) {
        m_vecAquariumThemeData.push_back(readTheme(reader, row));
    });
}

tagAQUARIUMBGDATA* GameData::fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME theme) {
    if (m_vecAquariumThemeData.empty()) fnAquariumThemeDataRead();
    for (const auto& record : m_vecAquariumThemeData)
        if (record->eIndex == theme) return record.get();
    return nullptr;
}

// The level has to match exactly. With themes at levels 10 and 20, level 15 gives nullptr and not
// the theme of level 10.
tagAQUARIUMBGDATA* GameData::fnFindAquariumBGDataAtLevel(int level) {
    if (m_vecAquariumThemeData.empty()) fnAquariumThemeDataRead();
    for (const auto& record : m_vecAquariumThemeData)
        if (record->nLimitLevel == level) return record.get();
    return nullptr;
}

// --- experience ---

int GameData::fnGetExp(bool withAdditional) {
    // Counts restored from a cloud text can be large: add in 64 bits and hold the result to the int range.
    if (!m_bRecordExpKnown || m_nRecordExpVersion != lumareef::ownershipVersion()) {
        // The record sum is taken again when none is held or the ownership version has moved. The
        // tables are not loaded from here: empty ones add 0, and their loaders note a change
        // later.
        int64_t records = 0;
        for (const auto& fish : m_vecAquariumFishData) {
            // The 64-bit copy count makes the product 64-bit too: 100000 copies at 50000
            // experience are 5000000000, more than 32 bits hold. Counts of zero or below add
            // nothing, so a negative one cannot lower the sum.
            const int64_t copies = lumareef::copyCount(*fish);
            if (copies > 0) records += copies * fish->nExp;
        }
        for (const auto& deco : m_vecAquariumDecoData) {
            const int64_t copies = lumareef::copyCount(*deco);
            if (copies > 0) records += copies * deco->nExp;
        }
        m_nRecordExp = records;
        m_nRecordExpVersion = lumareef::ownershipVersion();
        m_bRecordExpKnown = true;
    }
    int64_t exp = m_nRecordExp;
    // Added outside the cached sum and read afresh on each call, so a change in this amount shows
    // without a new ownership version.
    if (withAdditional) exp += user()->getDecoAdditionalEXP();
    // A sum of 5000000000 is returned as 2147483647 and does not wrap to a wrong or negative
    // number. The cache keeps the unclamped value.
    return int(std::clamp<int64_t>(exp, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
