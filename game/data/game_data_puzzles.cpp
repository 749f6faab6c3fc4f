// GameData: the puzzle kinds with their opening rule, the player levels and the clear-coin bands.
#include <algorithm>
#include <memory>
#include <vector>

#include "base/game_enums.h"
#include "base/game_math.h"
#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/table_loader.h"
#include "data/user_settings.h"

using lumareef::cellInt;
using lumareef::cellText;

namespace {

// Loads three tables into GameData's lists and answers queries on them: which puzzle kinds are
// open, what level an experience total reaches and how many coins a clear brings. The find and
// count queries fill an empty list before searching it, so a table that gave no rows is tried
// again on the next call. Clear counts come from GameUserData, while the mark that an opened kind
// was already reported lives in the user settings and is copied into the row at load. The treasure
// box offer does not load the puzzle kinds itself; until another query has done so it finds no
// candidates and pays the default.
constexpr int kTotalClears = 999;  // a prerequisite standing for the total clears
constexpr int kTreasureBoxDefaultCoins = 150;

GameUserData* user() { return GameUserData::getShareGameUserData(); }

int prerequisiteClears(const tagPUZZLEGAMEINFO& game) { return user()->fnGetGameClearAddCount(game.vecLimitPuzzle); }

// Reaching the limit is enough: a limit of 5 opens at 5 clears. Neither bOpen nor bUseGame plays a
// part here.
bool isOpenByRule(const tagPUZZLEGAMEINFO& game) { return prerequisiteClears(game) >= game.nLimitLevel; }

// The coins of the treasure box's bonus offer for the value of a clear-coin band.
int treasureBoxCoins(int bandValue) {
    // Tested before the switch because the cases match exact values only: 100 pays 600, 50 pays
    // 340, but 55 is not rounded to a neighbour and pays the default 150.
    if (bandValue > 99) return 600;
    switch (bandValue) {
        case 30: return 220;
        case 40: return 280;
        case 50: return 340;
        case 60: return 390;
        case 70: return 440;
        case 80: return 480;
        case 90: return 540;
        default: return kTreasureBoxDefaultCoins;
    }
}

// The first row i with exp_i <= exp < exp_(i+1); null when none (the last row has no upper bound).
const tagLEVELINFO* levelRowOf(const lumareef::OwnedList<tagLEVELINFO>& levels, int exp, const tagLEVELINFO** next) {
    // Written as i + 1 < size() so that an empty list cannot wrap the unsigned count. With
    // thresholds 0, 100 and 250, exp 100 gives the second row and next 250, while exp 250 gives
    // null. The out parameter is set only on a match.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        if (levels[i]->nExp <= exp && exp < levels[i + 1]->nExp) {
            *next = levels[i + 1].get();
            return levels[i].get();
        }
    }
    return nullptr;
}

}  // namespace

// --- puzzle kinds ---

void GameData::fnPuzzleGameInfoRead() {
    // Rows are appended without clearing the list, so a second direct call would double the kinds;
    // the queries call this only while the list is empty.
    lumareef::loadTable("data/PuzzleGameInfo.csv", {}, [this](const CCSVReader& reader, int row) {
        auto game = std::make_unique<tagPUZZLEGAMEINFO>();
        game->eIndex = eGAME_NAME(cellInt(reader, row, "index"));
        game->nSortIndex = cellInt(reader, row, "sortindex");
        game->nStageTotalCount = cellInt(reader, row, "stagetotalcount");
        game->nPuzzleName = cellInt(reader, row, "puzzlename");
        game->nLimitLevel = cellInt(reader, row, "limitlevel");
        game->nStartLimitLevel = cellInt(reader, row, "StartLimitLevel");
        game->nOpenCoin = cellInt(reader, row, "opencoin");
        // The mark belongs to the player, not the table, and is keyed by the index, which must
        // therefore be read first.
        game->bOpen = lumareef::readSetting(lumareef::userkeys::kPuzzleOpenCheck, int(game->eIndex));
        game->bUseGame = cellInt(reader, row, "use_game") == 1;
        game->vecLimitPuzzle = lumareef::cutTokenInts(cellText(reader, row, "limitPuzzle").c_str(), '#');
        game->strPuzzleIcon = cellText(reader, row, "puzzleicon");
        m_vecPuzzleGameInfo.push_back(std::move(game));
    });
}

// The pointer is borrowed from the list's unique_ptr; callers must not delete it. Rows with
// use_game other than 1 are invisible to this lookup and to the one by sort index.
tagPUZZLEGAMEINFO* GameData::fnFindPuzzleGameInfoAtIndex(eGAME_NAME game) {
    if (m_vecPuzzleGameInfo.empty()) fnPuzzleGameInfoRead();
    for (const auto& info : m_vecPuzzleGameInfo)
        if (info->bUseGame && info->eIndex == game) return info.get();
    return nullptr;
}

tagPUZZLEGAMEINFO* GameData::fnFindPuzzleGameInfoAtSortIndex(int sortIndex) {
    if (m_vecPuzzleGameInfo.empty()) fnPuzzleGameInfoRead();
    for (const auto& info : m_vecPuzzleGameInfo)
        if (info->bUseGame && info->nSortIndex == sortIndex) return info.get();
    return nullptr;
}

// Counts rows with bUseGame off too, so the result can exceed the number of kinds the lookups can
// find.
int GameData::fnPuzzleGameInfoDataCount() {
    if (m_vecPuzzleGameInfo.empty()) fnPuzzleGameInfoRead();
    return int(m_vecPuzzleGameInfo.size());
}

// Worked out afresh on each call from the current clears, in table order, and without filtering on
// bUseGame.
std::vector<tagPUZZLEGAMEINFO*> GameData::fnOpenPuzzleGames(int /*unused*/) {
    if (m_vecPuzzleGameInfo.empty()) fnPuzzleGameInfoRead();
    std::vector<tagPUZZLEGAMEINFO*> open;
    for (const auto& info : m_vecPuzzleGameInfo)
        if (isOpenByRule(*info)) open.push_back(info.get());
    return open;
}

int GameData::fnPuzzleGameOpenCount() { return int(fnOpenPuzzleGames(0).size()); }

// Compares with the total clears, not with the row's own prerequisites. Limits 0, 10 and 30 with a
// total of 10 give the row of 30, as 10 is no longer above the total. The first match in table
// order wins, so the row order decides which kind is next.
tagPUZZLEGAMEINFO* GameData::fnFindPuzzleGameNextGame(eGAME_NAME /*unusedGame*/, int /*unusedCount*/) {
    if (m_vecPuzzleGameInfo.empty()) fnPuzzleGameInfoRead();
    const int total = user()->fnGetGameClearAllCount();
    if (total < 0) return nullptr;
    for (const auto& info : m_vecPuzzleGameInfo)
        if (info->nLimitLevel != 0 && info->nLimitLevel > total) return info.get();
    return nullptr;
}

// Only a rule met at exactly its count is reported: a kind whose threshold was passed unseen stays unopened.
tagPUZZLEGAMEINFO* GameData::fnFinePuzzleGameInoAtLevel(int /*unused*/) {
    if (m_vecPuzzleGameInfo.empty()) fnPuzzleGameInfoRead();
    for (const auto& info : m_vecPuzzleGameInfo) {
        if (info->bOpen || info->nLimitLevel != prerequisiteClears(*info)) continue;
        // Marked in memory and in the settings before the checks below, so a kind is handled once
        // even if it is not reported, also after a restart.
        info->bOpen = true;
        lumareef::writeSetting(lumareef::userkeys::kPuzzleOpenCheck, int(info->eIndex), true);
        lumareef::flushSettings();
        // A true answer ends the whole search and leaves later rows to the next call, whereas a
        // kind that already has clears only lets the loop go on.
        if (user()->fnPuzzleGameOpenAtCoin(info->eIndex)) return nullptr;
        if (user()->fnGetGameClearCount(info->eIndex) <= 0) return info.get();
    }
    return nullptr;
}

// --- levels ---

void GameData::fnLevelDataRead() {
    lumareef::loadTable("data/Level_Table.csv", {}, [this](const CCSVReader& reader, int row) {
        auto level = std::make_unique<tagLEVELINFO>();
        level->nLevel = cellInt(reader, row, "level");
        level->nExp = cellInt(reader, row, "exp");
        level->nCoin = cellInt(reader, row, "coin");
        m_vecLevelInfo.push_back(std::move(level));
    });
    // levelRowOf compares neighbouring rows and the queries take back() as the top level, so both
    // rely on this order and on exp rising with the level.
    std::stable_sort(m_vecLevelInfo.begin(), m_vecLevelInfo.end(),
                     [](const auto& a, const auto& b) { return a->nLevel < b->nLevel; });
}

int GameData::fnCurrentLevel(int exp) {
    if (m_vecLevelInfo.empty()) fnLevelDataRead();
    // The second emptiness test covers a load that gave no rows, where back() would be undefined.
    if (exp <= 0 || m_vecLevelInfo.empty()) return 1;
    const tagLEVELINFO* next = nullptr;
    const tagLEVELINFO* row = levelRowOf(m_vecLevelInfo, exp, &next);
    return row != nullptr ? row->nLevel : m_vecLevelInfo.back()->nLevel;
}

int GameData::fnCurrentExpPercent(int exp) {
    if (m_vecLevelInfo.empty()) fnLevelDataRead();
    if (exp <= 0 || m_vecLevelInfo.empty()) return 0;
    const tagLEVELINFO* next = nullptr;
    const tagLEVELINFO* row = levelRowOf(m_vecLevelInfo, exp, &next);
    if (row == nullptr) return 100;
    // Single precision, in this order, as the experience bar has always shown it.
    const float part = float(exp - row->nExp) / float(next->nExp - row->nExp);
    // Thresholds 100 and 300 with exp 150 give 50 / 200, so 25; the fraction is cut, not rounded.
    // The divisor is above zero because levelRowOf only matches when row exp <= exp < next exp.
    return int(part * 100.f);
}

int GameData::fnNeedLevelUpExpValue() {
    if (m_vecLevelInfo.empty()) fnLevelDataRead();
    if (m_vecLevelInfo.empty()) return 0;
    const int exp = fnGetExp(true);
    const tagLEVELINFO* next = nullptr;
    if (levelRowOf(m_vecLevelInfo, exp, &next) != nullptr) return next->nExp - exp;
    // At or past the last threshold there is no next level and the result is zero or negative:
    // 5000 with exp 5200 gives -200.
    return m_vecLevelInfo.back()->nExp - exp;
}

int GameData::fnLevelUpCoin(int from, int to) {
    if (m_vecLevelInfo.empty()) fnLevelDataRead();
    if (from < 2 || to < 2) return 0;
    int coins = 0;
    // Both ends count: from 3 to 5 adds the coins of levels 3, 4 and 5. The early return needs the
    // sorted list, and a target level absent from the table discards the sum and gives 0.
    for (const auto& level : m_vecLevelInfo) {
        if (level->nLevel >= from) coins += level->nCoin;
        if (level->nLevel == to) return coins;
    }
    return 0;
}

// --- clear coins ---

void GameData::fnPuzzleClearCoinValueDataRead() {
    lumareef::loadTable("data/puzzle_clear_coin.csv", {}, [this](const CCSVReader& reader, int row) {
        auto band = std::make_unique<tagPUZZLECLEARCOINVALUE>();
        band->nStageMin = cellInt(reader, row, "stagemin");
        band->nStageMax = cellInt(reader, row, "stagemax");
        band->nValue = cellInt(reader, row, "counvalue");
        m_vecPuzzleClearCoinValue.push_back(std::move(band));
    });
}

int GameData::fnPuzzleClearCoinValueAtStageNumber(int stage) {
    if (m_vecPuzzleClearCoinValue.empty()) fnPuzzleClearCoinValueDataRead();
    for (const auto& band : m_vecPuzzleClearCoinValue)
        if (band->nStageMin <= stage && stage <= band->nStageMax) return band->nValue;
    return 0;
}

int GameData::fnTreasureBoxRewardADSCoinVlew() {
    std::vector<tagPUZZLEGAMEINFO*> candidates;
    for (const auto& info : m_vecPuzzleGameInfo) {
        // Only the first prerequisite is looked at here, and a kind without one is no candidate.
        // With the total-clears marker the limit must be 0; otherwise the clears of that first
        // kind must reach the limit.
        if (info->vecLimitPuzzle.empty()) continue;
        const int first = info->vecLimitPuzzle.front();
        const bool candidate = first == kTotalClears
                                   ? info->nLimitLevel == 0
                                   : user()->fnGetGameClearCount(eGAME_NAME(first)) >= info->nLimitLevel;
        if (candidate) candidates.push_back(info.get());
    }
    if (candidates.empty()) return kTreasureBoxDefaultCoins;

    const int n = int(candidates.size());
    const int drawn = GameMath::getShareGameMath()->fnRandom(0, n - 1);
    if (drawn < 0 || drawn >= n) return kTreasureBoxDefaultCoins;
    // The bands are searched with the drawn kind's clear count rather than a stage number, and the
    // band value is then mapped to coins: value 30 becomes 220.
    const int clears = user()->fnGetGameClearCount(candidates[size_t(drawn)]->eIndex);

    if (m_vecPuzzleClearCoinValue.empty()) fnPuzzleClearCoinValueDataRead();
    for (const auto& band : m_vecPuzzleClearCoinValue)
        if (band->nStageMin <= clears && clears <= band->nStageMax) return treasureBoxCoins(band->nValue);
    return kTreasureBoxDefaultCoins;
}
