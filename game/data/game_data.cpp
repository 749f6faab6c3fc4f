// GameData: the singleton, its lifecycle and the table destroy operations.
#include "data/game_data.h"

#include "data/aquarium_ownership.h"
#include "engine/log.h"

// Creates and frees the single GameData instance and empties its tables. The pointer is stored
// before the event table is read and cleared before the instance is deleted, and the destructor
// then runs a series of the destroy operations. These clear owned lists, and some also reset a
// value taken from the rows, detach pointers into them or report an ownership change. Clearing a
// list frees its records, so a record pointer obtained from a lookup must not be kept across the
// matching destroy call.
GameData* GameData::sm_pGameData = nullptr;

GameData* GameData::createShareGameData() {
    if (sm_pGameData == nullptr) {
        sm_pGameData = new GameData();
        // After the pointer is stored, so that anything the reading reaches finds this instance.
        sm_pGameData->fnEventDataRead();
    }
    return sm_pGameData;
}

void GameData::fnClassDestroy() {
    if (sm_pGameData == nullptr) return;
    GameData* data = sm_pGameData;
    // Cleared before the delete, so code reached from the destructor must not call
    // getShareGameData(): it would find null and build a second instance.
    sm_pGameData = nullptr;
    delete data;
}

// Runs while sm_pGameData is still null on first creation, so the language choice must not call
// getShareGameData(), which would start building another instance each time.
GameData::GameData() { fnCurrentLanguageInit(); }

// The tables whose destroy operation the destructor runs itself; the member lists free the rest.
GameData::~GameData() {
    fnDestroyNumberLinkData();
    fnSlideDestroy();
    fnPipeDataDestroy();
    fnTangramDataDestroy();
    fnSudokuMapDataDestroy();
    fnAquariumDataDestroy();
    fnAquariumDecoDataDestroy();
    fnAquariumThemeDataDestroy();
    fnPuzzleGameInfoDestroy();
    fnLevelDataDestroy();
    fnPuzzleClearCoinValueDataDestroy();
    fnDestroyAttendaceData();
    fnThemeFixingDecoInfoDestroy();
    fnAchievementDestroy();
    fnPuzzleHardInfoDestroy();
    fnMarketAchievementDataDestroy();
    fnDestroyRouletteData();
    fnNewsDataDestroy();
    // The mission steps still exist at this point; their pointers into the stage rows are nulled
    // first, and the steps themselves go in the next call.
    fnGameStageLevelDataDestroy();
    fnDailyMissionDataDestroy();
    fnEventWordBuyCoinDestroy();
}

eACHIEVEMENT_TYPE GameData::getAchievementRewardInfo() { return m_eAchievementReward; }

void GameData::setAchievementRewardInfo(eACHIEVEMENT_TYPE type) { m_eAchievementReward = type; }

void GameData::fnDestroyNumberLinkData() { m_vecNumberLinkData.clear(); }

void GameData::fnHexaMapDataDestroy() { m_vecHexaGlowData.clear(); }

void GameData::fnSquareDestroy() {
    eng::log("### fnSquareDestroy ###");
    m_vecSquareData.clear();
}

void GameData::fnOneLineDataDestroy() { m_vecOneLineData.clear(); }

void GameData::fnSlideDestroy() {
    eng::log("### fnSlideDestroy ###");
    m_vecSlideData.clear();
}

// Leaves m_FillMaxSize as it is, so the size still covers stages that have been freed.
void GameData::fnFillDestroyData() { m_vecFillData.clear(); }

void GameData::fnPipeDataDestroy() { m_vecPipeData.clear(); }

void GameData::fnUnblockDataDestroy() { m_vecUnblockData.clear(); }

void GameData::fnDestroyMazeDashData() { m_vecMazeDashData.clear(); }

void GameData::fnHueGameDataDestroy() { m_vecHueStageData.clear(); }

void GameData::fnTangramDataDestroy() {
    m_vecTangramData.clear();
    m_vecTangramColor.clear();
}

void GameData::fnSudokuMapDataDestroy() { m_vecSudokuData.clear(); }

void GameData::fnColorTileDataDestroy() { m_vecColorTileData.clear(); }

void GameData::fnFoldingMapDataDestroy() { m_vecFoldingData.clear(); }

void GameData::fnBridgeDataDestroy() { m_vecBridgeData.clear(); }

void GameData::fnAquariumDataDestroy() {
    m_vecAquariumFishData.clear();
    // The cached experience total is tied to an ownership version. Emptying the records changes
    // what they add up to, so the change must be reported or the old total could still pass as
    // current.
    lumareef::noteOwnershipChange();
}

void GameData::fnAquariumDecoDataDestroy() {
    m_vecAquariumDecoData.clear();
    lumareef::noteOwnershipChange();
}

void GameData::fnAquariumThemeDataDestroy() { m_vecAquariumThemeData.clear(); }

void GameData::fnPuzzleGameInfoDestroy() { m_vecPuzzleGameInfo.clear(); }

void GameData::fnLevelDataDestroy() { m_vecLevelInfo.clear(); }

void GameData::fnPuzzleClearCoinValueDataDestroy() { m_vecPuzzleClearCoinValue.clear(); }

void GameData::fnDestroyAttendaceData() { m_vecAttendanceData.clear(); }

void GameData::fnThemeFixingDecoInfoDestroy() { m_vecThemeFixingDeco.clear(); }

void GameData::fnAchievementDestroy() { m_vecAchievementData.clear(); }

void GameData::fnPuzzleHardInfoDestroy() { m_vecPuzzleHardInfo.clear(); }

void GameData::fnMarketAchievementDataDestroy() { m_vecMarketAchievementData.clear(); }

void GameData::fnDestroyRouletteData() {
    m_vecRouletteData.clear();
    // This maximum came from the sectors just freed; left alone, it would outlive them as the
    // upper bound of a draw.
    m_nRouletteMaxPercent = 0;
}

// The version goes with the rows: the next lookup reads the file again and finds it anew.
void GameData::fnNewsDataDestroy() {
    m_vecNewsData.clear();
    m_nNewsVersion = 0;
}

// The steps keep their flags but must not point at freed rows.
void GameData::fnGameStageLevelDataDestroy() {
    for (const auto& step : m_vecDailyMissionData) step->pStageLevelData = nullptr;
    m_vecGameStageLevelData.clear();
}

// The steps first: they point into the stage rows.
void GameData::fnDailyMissionDataDestroy() {
    m_vecDailyMissionData.clear();
    m_vecGameStageLevelData.clear();
    // Stage rows are read only for chosen kinds, so after this call a new choice or a restored
    // board is needed before they can be filled again.
    m_vecDailyMissionChoisePuzzle.clear();
}

void GameData::fnEventWordBuyCoinDestroy() { m_vecEventWordBuyCoin.clear(); }
