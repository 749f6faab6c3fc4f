// GameData: the in-game achievements with their progress and pending reward, the hard stages and the
// games-service achievements.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "base/puzzle_kind_table.h"
#include "data/aquarium_ownership.h"
#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/game_data_links.h"
#include "data/game_user_data.h"
#include "data/table_loader.h"
#include "data/user_settings.h"
#include "engine/log.h"

using lumareef::cellInt;
using lumareef::cellText;

namespace {

GameUserData* user() { return GameUserData::getShareGameUserData(); }

// The puzzle kind whose clears an achievement kind of 7 to 22 counts.
eGAME_NAME clearedKindOf(eACHIEVEMENT_TYPE kind) {
    // An entry whose clearAchievement is 0 has no clear achievement of its own. Without the zero
    // test, asking for kind 0 would match the first such entry and return a puzzle that has
    // nothing to do with it.
    for (const lumareef::PuzzleKindEntry* entry : lumareef::puzzleKindTable())
        if (entry->clearAchievement != eACHIEVEMENT_TYPE(0) && entry->clearAchievement == kind) return entry->kind;
    return eGAME_NAME_NONE;
}

// A ladder of n steps holds nCurrentStep in 0..n, and n means every step is done. With 3 steps, 2
// is still a step to reach and 3 gives false. Test this before indexing vecInfo with the current
// step.
bool hasStep(const tagACHIEVEMENTDATA& achievement) {
    return achievement.nCurrentStep >= 0 && achievement.nCurrentStep < int(achievement.vecInfo.size());
}

// Progress values are held to the int range: copy counts come from texts the cloud may have sent.
int clampToInt(int64_t value) {
    // The clamp runs in 64 bits before the narrowing cast: a sum of 3,000,000,000 comes out as
    // 2,147,483,647 instead of wrapping to a negative count.
    return int(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// --- in-game achievements ---

void GameData::fnAchievementRead() {
    // Read again after a cloud reload: a kind found from the last read would take the file's steps a second time
    // and keep its old step, never the loaded one.
    fnAchievementDestroy();
    // Each row is one step. The first row of a kind creates its achievement and later rows append
    // to it, so the order of rows in the file is the order of the ladder. Rows of one kind need
    // not stand together.
    lumareef::loadTable("data/aquarium_achievement.csv", {}, [this](const CCSVReader& reader, int row) {
        const eACHIEVEMENT_TYPE kind = eACHIEVEMENT_TYPE(cellInt(reader, row, "kind"));
        tagACHIEVEMENTDATA* achievement = nullptr;
        for (const auto& existing : m_vecAchievementData)
            if (existing->eKind == kind) achievement = existing.get();
        if (achievement == nullptr) {
            auto created = std::make_unique<tagACHIEVEMENTDATA>();
            created->eKind = kind;
            created->nUISort = cellInt(reader, row, "uisort");
            // The player's position comes from the settings under the kind's number, not from the
            // table, and is read once per kind.
            created->nCurrentStep = lumareef::readSetting(lumareef::userkeys::kAchievement, int(kind));
            achievement = created.get();
            // The raw pointer stays good after the move and when the vector grows, because the
            // object itself lives on the heap and only its owner moves.
            m_vecAchievementData.push_back(std::move(created));
        }
        auto step = std::make_unique<tagACHIEVEMENTINFO>();
        step->nKindSort = cellInt(reader, row, "kindsort");
        step->nCondition = cellInt(reader, row, "condition");
        step->nReward = cellInt(reader, row, "reward");
        step->nTitleIndex = cellInt(reader, row, "titleIndex");
        step->nTextIndex = cellInt(reader, row, "textIndex");
        step->strIcon = cellText(reader, row, "ico_filename");
        achievement->vecInfo.push_back(std::move(step));
    });
    // A damaged store or a cloud text can hold any step: outside 0..n it would index off the ladder.
    for (const auto& achievement : m_vecAchievementData) {
        // This has to wait until all rows are in, since only then is the ladder's length known.
        // The upper bound is n itself, not n - 1, so that a finished ladder stays finished: with 3
        // steps, 7 is read as 3 and -2 as 0. Only the copy in memory is corrected here.
        const int32_t steps = int32_t(achievement->vecInfo.size());
        const int32_t held = std::clamp(achievement->nCurrentStep, 0, steps);
        if (held == achievement->nCurrentStep) continue;
        eng::log("### achievement_%d: step %d outside 0..%d, read as %d ###", int(achievement->eKind),
                 achievement->nCurrentStep, steps, held);
        achievement->nCurrentStep = held;
    }
}

// The pointers are borrowed from GameData. Do not keep them across fnAchievementRead, which
// destroys the old entries before loading new ones.
std::vector<tagACHIEVEMENTDATA*> GameData::fnGetAchievementData() {
    if (m_vecAchievementData.empty()) fnAchievementRead();
    std::vector<tagACHIEVEMENTDATA*> list;
    for (const auto& achievement : m_vecAchievementData) list.push_back(achievement.get());
    return list;
}

// Returns the progress in the same unit as the step's condition, except for
// eACHIEVEMENT_TYPE_FISH_ALL_SIZE, where it is a number of sizes from 0 to 3.
int GameData::fnGatAchievementCount(eACHIEVEMENT_TYPE kind) {
    switch (kind) {
        case eACHIEVEMENT_TYPE_FISH_COUNT: {
            if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
            int64_t copies = 0;
            for (const auto& fish : m_vecAquariumFishData) copies += lumareef::copyCount(*fish);
            return clampToInt(copies);
        }
        case eACHIEVEMENT_TYPE_DECO_COUNT: {
            if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
            int64_t copies = 0;
            for (const auto& deco : m_vecAquariumDecoData) copies += lumareef::copyCount(*deco);
            return clampToInt(copies);
        }
        case eACHIEVEMENT_TYPE_FISH_ALL_SIZE: {
            // The sizes owned in colour 3 of the fish the current step names; the fish table is not read.
            if (m_vecAchievementData.empty()) fnAchievementRead();
            for (const auto& achievement : m_vecAchievementData) {
                if (achievement->eKind != kind) continue;
                // With the ladder finished there is no step left to name a fish.
                if (!hasStep(*achievement)) return 0;
                // For this kind nCondition holds a fish kind, not an amount to reach, which is why
                // fnAchievementRewardCheck compares with a fixed 3.
                const int fishKind = achievement->vecInfo[size_t(achievement->nCurrentStep)]->nCondition;
                for (const auto& fish : m_vecAquariumFishData) {
                    if (int(fish->eKind) != fishKind) continue;
                    int sizes = 0;
                    for (int size = 1; size <= 3; ++size)
                        if (lumareef::isOwned(*lumareef::fishCell(*fish, eAQUARIUM_COLOR_KIND_AD, size))) ++sizes;
                    return sizes;
                }
                return 0;
            }
            return 0;
        }
        case eACHIEVEMENT_TYPE_TOTAL_CLEAR: return user()->fnGetGameClearAllCount();
        case eACHIEVEMENT_TYPE_TREASURE_BOX: return user()->getTreasureBoxOpenCount();
        case eACHIEVEMENT_TYPE_FEED: return user()->getFoodCount();
        default: {
            // A kind that no puzzle claims gives 0 instead of asking the user data about
            // eGAME_NAME_NONE.
            const eGAME_NAME game = clearedKindOf(kind);
            return game == eGAME_NAME_NONE ? 0 : user()->fnGetGameClearCount(game);
        }
    }
}

// Leaves in m_eAchievementReward the first kind, in table order, whose current step is reached, or
// 0 if there is none. Clearing it first keeps an old result from surviving. Other kinds that are
// also due are not noted, and the step itself is not advanced here.
void GameData::fnAchievementRewardCheck() {
    m_eAchievementReward = eACHIEVEMENT_TYPE(0);
    if (m_vecAchievementData.empty()) fnAchievementRead();
    for (const auto& achievement : m_vecAchievementData) {
        if (!hasStep(*achievement)) continue;
        const int target = achievement->eKind == eACHIEVEMENT_TYPE_FISH_ALL_SIZE
                               ? 3
                               : achievement->vecInfo[size_t(achievement->nCurrentStep)]->nCondition;
        // The count function reads the achievement table only when it is empty, which it cannot be
        // inside this loop, so the vector being walked is not rebuilt.
        if (fnGatAchievementCount(achievement->eKind) >= target) {
            m_eAchievementReward = achievement->eKind;
            return;
        }
    }
}

// --- hard stages ---

namespace {

// Shared by the reader, which logs a bad row, and the lookup, which passes over it, so both apply
// the same limit.
bool usableHardRow(const tagPUZZLEHARDINFO& hard) { return hard.nValue >= 1; }

}  // namespace

// Rows are appended without clearing the list, so call it only while the list is empty, as
// fnGetPuzzleHardInfo does.
void GameData::fnPuzzleHardInfoRead() {
    lumareef::loadTable("data/PuzzleHardStage.csv", {}, [this](const CCSVReader& reader, int row) {
        auto hard = std::make_unique<tagPUZZLEHARDINFO>();
        hard->eGame = eGAME_NAME(cellInt(reader, row, "game"));
        hard->nStage = cellInt(reader, row, "stage");
        hard->nValue = cellInt(reader, row, "value");
        // The banner would announce a factor the payment cannot honour: the stage stays a plain one. The row is
        // kept (never found) so that a table of such rows counts as read and is not read and logged again.
        if (!usableHardRow(*hard)) eng::log("### PuzzleHardStage.csv row %d: factor %d left out ###", row, hard->nValue);
        m_vecPuzzleHardInfo.push_back(std::move(hard));
    });
}

// Null means a plain stage. The first usable row wins: if a stage has a row with value 0 and then
// one with 2, the second is returned. GameData keeps ownership.
tagPUZZLEHARDINFO* GameData::fnGetPuzzleHardInfo(eGAME_NAME game, int stage) {
    if (m_vecPuzzleHardInfo.empty()) fnPuzzleHardInfoRead();
    for (const auto& hard : m_vecPuzzleHardInfo)
        if (hard->eGame == game && hard->nStage == stage && usableHardRow(*hard)) return hard.get();
    return nullptr;
}

// --- games-service achievements ---

void GameData::fnMarketAchievementDataRead() {
    lumareef::loadTable("data/achievement.csv", {}, [this](const CCSVReader& reader, int row) {
        auto market = std::make_unique<tagMARKETACHIEVEMENTDATA>();
        market->nIndex = cellInt(reader, row, "index");
        market->nSubKind = cellInt(reader, row, "SubKind");
        market->nCondition = cellInt(reader, row, "Condition");
        market->eKind = eMARKET_ACHIEVEMENT_KIND(cellInt(reader, row, "Kind"));
        market->strID = cellText(reader, row, "ID");
        m_vecMarketAchievementData.push_back(std::move(market));
    });
}

// Whole identifiers only: "ach_1" in the list never marks "ach_10".
void GameData::fnMarketAchievementSetting(const char* ids) {
    // A null list changes no marks.
    if (ids == nullptr) return;
    if (m_vecMarketAchievementData.empty()) fnMarketAchievementDataRead();
    // Marks are only set, never cleared, so an achievement missing from the list keeps its state.
    // Identifiers unknown to the table are ignored.
    for (const std::string& id : lumareef::cutTokens(ids, '#'))
        for (const auto& market : m_vecMarketAchievementData)
            if (market->strID == id) market->bUnlock = true;
}

void GameData::fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND kind) {
    if (int(kind) == 0) return;
    if (m_vecMarketAchievementData.empty()) fnMarketAchievementDataRead();
    const bool fishKinds = kind == eMARKET_ACHIEVEMENT_KIND_FISH_COUNT || kind == eMARKET_ACHIEVEMENT_KIND_FISH_KIND;
    const bool decoKinds = kind == eMARKET_ACHIEVEMENT_KIND_DECO_COUNT || kind == eMARKET_ACHIEVEMENT_KIND_DECO_KIND;
    // The tables are loaded before the loop, because an empty one would make every progress below
    // 0 copies.
    if (fishKinds && m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    if (decoKinds && m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();

    for (const auto& market : m_vecMarketAchievementData) {
        // An achievement already marked is not sent to the host again.
        if (market->bUnlock || market->eKind != kind) continue;
        // Starts from 0 for each achievement, so a sub kind not found in the tables counts as no
        // progress. The 64-bit sum is compared directly and needs no clamping.
        int64_t progress = 0;
        switch (kind) {
            case eMARKET_ACHIEVEMENT_KIND_TOTAL_CLEAR: progress = user()->fnGetGameClearAllCount(); break;
            case eMARKET_ACHIEVEMENT_KIND_GAME_CLEAR:
                progress = user()->fnGetGameClearCount(eGAME_NAME(market->nSubKind));
                break;
            case eMARKET_ACHIEVEMENT_KIND_FISH_COUNT:
                // The extra argument is not passed in fnGatAchievementCount, so do not expect this
                // total to equal the in-game one.
                for (const auto& fish : m_vecAquariumFishData) progress += lumareef::copyCount(*fish, true);
                break;
            case eMARKET_ACHIEVEMENT_KIND_FISH_KIND:
                for (const auto& fish : m_vecAquariumFishData) {
                    if (int(fish->eKind) != market->nSubKind) continue;
                    progress = lumareef::copyCount(*fish, true);
                    // Leaves only the search loop; the break after it leaves the switch.
                    break;
                }
                break;
            case eMARKET_ACHIEVEMENT_KIND_DECO_COUNT:
                for (const auto& deco : m_vecAquariumDecoData) progress += lumareef::copyCount(*deco);
                break;
            case eMARKET_ACHIEVEMENT_KIND_DECO_KIND:
                for (const auto& deco : m_vecAquariumDecoData) {
                    if (int(deco->eKind) != market->nSubKind) continue;
                    progress = lumareef::copyCount(*deco);
                    break;
                }
                break;
        }
        // The loop goes on after an unlock, so one call can grant several tiers: with conditions
        // 10, 50 and 100, a progress of 60 unlocks the first two.
        if (progress < market->nCondition) continue;
        lumareef::unlockHostAchievement(market->strID);
        market->bUnlock = true;
    }
}
