// GameUserData: the clear table of the eighteen puzzle kinds, with their trial counts and opening flags.
#include "data/game_user_data.h"

#include "data/clear_table_text.h"
#include "data/saturating_count.h"
#include "data/user_settings.h"

using namespace lumareef;

namespace {

constexpr int kAnyGame = 999;  // a prerequisite list of just this entry means every kind

}  // namespace

// Rebuilds the list from the store, dropping every record first, so pointers got earlier from
// fnFindClearRecord dangle afterwards. The count methods call it whenever they find the list
// empty.
void GameUserData::fnGameClearDataRead() {
    m_vecGameClearData.clear();
    const std::string text = readSetting(userkeys::kGameClearData);
    // With nothing stored, the completed table is written at once, so fnCloudDataSave, which reads
    // the stored text and not the members, finds a table there.
    if (text.empty()) {
        completeClearTable(m_vecGameClearData);
        fnGameClearDataSave();
        return;
    }
    m_vecGameClearData = parseClearTable(text);
    // The completion is kept until the next change writes the table.
    completeClearTable(m_vecGameClearData);
}

// Writes the whole table as one text and flushes it. Each change to a record has to end here, or
// the store and the cloud text keep the old values.
void GameUserData::fnGameClearDataSave() {
    writeSetting(userkeys::kGameClearData, formatClearTable(m_vecGameClearData));
    flushSettings();
}

// Empties memory only; the stored table stays and the next count method loads it again.
void GameUserData::fnGameClearDataDestroy() { m_vecGameClearData.clear(); }

// The list keeps ownership of the returned record. If a kind occurs twice, just the first record
// is found and changed, while the totals below add both.
tagGAME_CLEAR_DATA* GameUserData::fnFindClearRecord(eGAME_NAME game, bool readIfEmpty) {
    if (readIfEmpty && m_vecGameClearData.empty()) fnGameClearDataRead();
    // Only the eighteen kinds have a record to find: a damaged item of another kind is never counted up.
    if (game < 0 || game >= lumareef::kClearTableKinds) return nullptr;
    for (const auto& record : m_vecGameClearData)
        if (record->eGameName == game) return record.get();
    return nullptr;
}

void GameUserData::fnGameClearCountUpdate(eGAME_NAME game) {
    tagGAME_CLEAR_DATA* record = fnFindClearRecord(game, true);
    if (record == nullptr) return;
    record->nClearCount = saturatingAdd(record->nClearCount, 1);
    fnGameClearDataSave();
}

void GameUserData::fnGameClearADSCountUpdate(eGAME_NAME game) {
    tagGAME_CLEAR_DATA* record = fnFindClearRecord(game, true);
    if (record == nullptr) return;
    record->nADSClearCount = saturatingAdd(record->nADSClearCount, 1);
    fnGameClearDataSave();
}

int GameUserData::fnGetGameClearCount(eGAME_NAME game) {
    const tagGAME_CLEAR_DATA* record = fnFindClearRecord(game, true);
    return record ? record->nClearCount : 0;
}

int GameUserData::fnGetGameClearADSCount(eGAME_NAME game) {
    const tagGAME_CLEAR_DATA* record = fnFindClearRecord(game, true);
    return record ? record->nADSClearCount : 0;
}

int GameUserData::fnGetTotalGameClearADSCount() {
    if (m_vecGameClearData.empty()) fnGameClearDataRead();
    int total = 0;
    for (const auto& record : m_vecGameClearData) total = saturatingAdd(total, record->nADSClearCount);
    return total;
}

// fnCloudDataCompare weighs this sum against the cloud's: with 12 clears here, a cloud sum of 13
// stops the upload, while 12 goes on to compare the gifts.
int GameUserData::fnGetGameClearAllCount() {
    if (m_vecGameClearData.empty()) fnGameClearDataRead();
    int total = 0;
    for (const auto& record : m_vecGameClearData) total = saturatingAdd(total, record->nClearCount);
    return total;
}

// Sums the clears of the listed kinds, once per mention: with 4 clears of kind 3 and 2 of kind 5,
// {3, 5} gives 6 and {3, 3} gives 8. In a longer list, 999 is matched like an ordinary kind.
int GameUserData::fnGetGameClearAddCount(std::vector<int> games) {
    if (games.empty()) return 0;
    if (games.size() == 1 && games[0] == kAnyGame) return fnGetGameClearAllCount();
    if (m_vecGameClearData.empty()) fnGameClearDataRead();
    int total = 0;
    for (int game : games)
        for (const auto& record : m_vecGameClearData)
            if (record->eGameName == game) total = saturatingAdd(total, record->nClearCount);
    return total;
}

void GameUserData::fnOpenPuzzleAtCoin(eGAME_NAME game) {
    // Passing false means an empty table is not loaded here: the opening is then dropped and
    // nothing is saved.
    tagGAME_CLEAR_DATA* record = fnFindClearRecord(game, false);
    if (record == nullptr) return;
    record->bOpenAtCoin = true;
    fnGameClearDataSave();
}

void GameUserData::fnOpenPuzzleAtADS(eGAME_NAME game) {
    tagGAME_CLEAR_DATA* record = fnFindClearRecord(game, false);
    if (record == nullptr) return;
    record->bOpenAtADS = true;
    fnGameClearDataSave();
}

bool GameUserData::fnPuzzleGameOpenAtCoin(eGAME_NAME game) {
    // False therefore also comes back while the table is not loaded, whatever the store holds.
    const tagGAME_CLEAR_DATA* record = fnFindClearRecord(game, false);
    return record && record->bOpenAtCoin;
}

bool GameUserData::fnPuzzleGameOpenAtADS(eGAME_NAME game) {
    const tagGAME_CLEAR_DATA* record = fnFindClearRecord(game, false);
    return record && record->bOpenAtADS;
}
