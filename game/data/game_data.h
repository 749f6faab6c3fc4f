// GameData: the process-wide owner of the content tables, the language texts and the running timed events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/achievement_records.h"
#include "data/records/aquarium_records.h"
#include "data/records/attendance_records.h"
#include "data/records/daily_mission_records.h"
#include "data/records/event_records.h"
#include "data/records/fold_bridge_stage_records.h"
#include "data/records/line_stage_records.h"
#include "data/records/owned_list.h"
#include "data/records/placement_stage_records.h"
#include "data/records/puzzle_records.h"
#include "data/records/roulette_news_records.h"
#include "data/records/slide_stage_records.h"
#include "data/records/tile_stage_records.h"
#include "engine/types.h"

namespace eng { class Node; }

// One row of a language table.
struct tagLanguageData {
    int32_t Index = 0;  // text number
    std::string Text;   // never empty in the table
};

// One timed event that was running when the event table was read.
struct tagEVENTINFO {
    int32_t index = 0;          // the event's number, also its version for the fixed-term event notice
    int32_t TitleIndex = 0;     // language text number of the title
    int32_t eventwordkind = 0;  // letter set of a word event
    int64_t start = 0;          // 00:00:00 local time of the start date, seconds since the epoch
    int64_t end = 0;            // 23:59:59 local time of the end date, seconds since the epoch
    int32_t EventSkin = 1;      // decoration skin folder number
    int32_t eventkind = 0;      // 2 = word event
    std::string FolderName;     // folder of the event's pictures
    lumareef::OwnedList<tagWORDEVENTINFO> letters;
    lumareef::OwnedList<tagEVENTWORDREWARDINFO> letterOrder;  // fixed order in which letters are given; may be empty
};

// Final: it has virtual operations but, by design, no virtual destructor.
class GameData final {
public:
    // Builds the instance on first use (language choice, then the event table).
    static GameData* getShareGameData();
    // Frees the instance, if any; the next getShareGameData() builds a fresh one that reads everything again.
    static void fnClassDestroy();
    static GameData* sm_pGameData;

    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    virtual eACHIEVEMENT_TYPE getAchievementRewardInfo();
    virtual void setAchievementRewardInfo(eACHIEVEMENT_TYPE type);

    // --- language texts ---
    // Chooses the current language from the stored choice or the device; writes nothing back.
    void fnCurrentLanguageInit();
    // Reads "language/Language_<code>.csv" when no texts are held.
    void fnReadLanguageData();
    // The first text with that number; "" when there is none.
    std::string fnFindLanguageByIndex(int index);
    // Makes the code current (an unknown code gives "en"), stores it and reads its texts at once.
    void fnChangeLanguage(std::string code);
    void fnDestroyLanguageData();
    const std::string& fnGetCurrentLanguage() const { return m_strCurrentLanguage; }

    // --- timed events ---
    // Reads data/event.csv keeping the events that run now; once per instance, right after construction.
    void fnEventDataRead();
    // Frees the running events with their letters, and the bonus-multiplier periods.
    void fnEventDataDestroy();
    // The events kept by fnEventDataRead, in file order.
    const lumareef::OwnedList<tagEVENTINFO>& fnGetEventInfoList() const { return m_vecEventInfo; }
    // Appends the letters, and the fixed letter order, of a word event.
    void fnWordEventDataRead(tagEVENTINFO* event);
    void fnEventWordRewardRead(tagEVENTINFO* event);

    // Sets the creature of the week; run on entering the start-up's data-load state.
    void fnSetCurrentEventInfo();
    // The first kept event with start <= now < end; null when none runs.
    tagEVENTINFO* fnGetCurrentEventInfo();

    // --- aquarium placements ---
    // Parses a fish text into the fish records; the text is cut up in place; null does nothing.
    void fnLoadFishSaveData(char* text);
    void fnLoadDecoSaveData(char* text);
    // The placement texts of the fish and decoration records; empty while the tables are empty.
    std::string fnCreateFIshSaveData();
    std::string fnCreateDecoSaveData();

    // --- achievements ---
    // Reads data/aquarium_achievement.csv with each kind's reached step.
    void fnAchievementRead();

    // --- news ---
    // The highest version in the news table.
    int fnGetNewsVersion();

    // --- daily missions ---
    // The current step of the mission board; null when every step is cleared or no board is held.
    tagDAILYMISSIONINFO* fnFindCurrentDailyMissionData();
    // Whether daily missions (and the event popups) are open to the player.
    bool fnDailyMissionOpenCondition();

    void fnThemeFixingDecoCreate(std::string path, eng::Node* parent);  // the ornaments of that picture

    // --- table destroy operations: each frees one table so that its next lookup reads the file again ---
    void fnDestroyNumberLinkData();
    void fnHexaMapDataDestroy();
    void fnSquareDestroy();
    void fnOneLineDataDestroy();
    void fnSlideDestroy();
    void fnFillDestroyData();
    void fnPipeDataDestroy();
    void fnUnblockDataDestroy();
    void fnDestroyMazeDashData();
    void fnHueGameDataDestroy();  // the stages only; the lock records stay
    void fnTangramDataDestroy();  // stages and colours
    void fnSudokuMapDataDestroy();
    void fnColorTileDataDestroy();
    void fnFoldingMapDataDestroy();
    void fnBridgeDataDestroy();
    void fnAquariumDataDestroy();
    void fnAquariumDecoDataDestroy();
    void fnAquariumThemeDataDestroy();
    void fnPuzzleGameInfoDestroy();
    void fnLevelDataDestroy();
    void fnPuzzleClearCoinValueDataDestroy();
    void fnDestroyAttendaceData();
    void fnThemeFixingDecoInfoDestroy();
    void fnAchievementDestroy();
    void fnPuzzleHardInfoDestroy();
    void fnMarketAchievementDataDestroy();
    void fnDestroyRouletteData();
    void fnNewsDataDestroy();
    void fnGameStageLevelDataDestroy();
    void fnDailyMissionDataDestroy();  // steps and stage levels; also forgets the chosen puzzle kinds
    void fnEventWordBuyCoinDestroy();

private:
    lumareef::OwnedList<tagLanguageData> m_vecLanguageData;
    std::string m_strCurrentLanguage;

    lumareef::OwnedList<tagNUMBERLINK_STAGE_DATA> m_vecNumberLinkData;
    lumareef::OwnedList<tagHGMAPDATA> m_vecHexaGlowData;
    lumareef::OwnedList<tagONELINEMAPINFO> m_vecOneLineData;
    lumareef::OwnedList<tagSQUAREMAPDATA> m_vecSquareData;
    lumareef::OwnedList<tagSLIDESTAGEDATA> m_vecSlideData;
    lumareef::OwnedList<tagFILLBASICDATA> m_vecFillData;
    eng::Size m_FillMaxSize;  // the largest FillOneLine board read, in cells

    lumareef::OwnedList<tagPIPESTAGEINFO> m_vecPipeData;
    lumareef::OwnedList<tagUNBLOCKSTAGEINFO> m_vecUnblockData;
    lumareef::OwnedList<tagMAZEDASHDATA> m_vecMazeDashData;
    lumareef::OwnedList<tagHUESTAGEINFO> m_vecHueStageData;
    lumareef::OwnedList<tagHUELOCKINFO> m_vecHueLockData;

    std::vector<std::string> m_vecUnCrossLines;
    std::vector<std::string> m_vecRollerSplatLines;

    lumareef::OwnedList<tagTANGRAMSTAGEDATA> m_vecTangramData;
    lumareef::OwnedList<tagTANGRAMCOLORVALUE> m_vecTangramColor;

    lumareef::OwnedList<tagAQUARIUMFISHDATA> m_vecAquariumFishData;
    lumareef::OwnedList<tagAQUARIUMDECODATA> m_vecAquariumDecoData;
    lumareef::OwnedList<tagAQUARIUMBGDATA> m_vecAquariumThemeData;

    lumareef::OwnedList<tagPUZZLEGAMEINFO> m_vecPuzzleGameInfo;
    lumareef::OwnedList<tagLEVELINFO> m_vecLevelInfo;
    lumareef::OwnedList<tagPUZZLECLEARCOINVALUE> m_vecPuzzleClearCoinValue;

    lumareef::OwnedList<tagATTENDANCEDATA> m_vecAttendanceData;
    lumareef::OwnedList<tagTHEMEFIXINGDECO> m_vecThemeFixingDeco;

    lumareef::OwnedList<tagACHIEVEMENTDATA> m_vecAchievementData;
    eACHIEVEMENT_TYPE m_eAchievementReward = eACHIEVEMENT_TYPE(0);  // 0: no reward pending
    lumareef::OwnedList<tagPUZZLEHARDINFO> m_vecPuzzleHardInfo;
    lumareef::OwnedList<tagMARKETACHIEVEMENTDATA> m_vecMarketAchievementData;

    lumareef::OwnedList<tagROULETTE_DATA> m_vecRouletteData;
    lumareef::OwnedList<tagNEWSDATA> m_vecNewsData;
    lumareef::OwnedList<tagGAMESTAGELEVELDATA> m_vecGameStageLevelData;
    std::vector<eGAME_NAME> m_vecDailyMissionChoisePuzzle;
    lumareef::OwnedList<tagDAILYMISSIONINFO> m_vecDailyMissionData;

    lumareef::OwnedList<tagSUDOKUMAPDATA> m_vecSudokuData;
    lumareef::OwnedList<tagCOLORTILESTAGEDATA> m_vecColorTileData;

    lumareef::OwnedList<tagEVENTINFO> m_vecEventInfo;
    lumareef::OwnedList<tagEVENTMULTIPLEINFO> m_vecEventMultipleInfo;

    lumareef::OwnedList<tagFOLDINGMAPDATA> m_vecFoldingData;
    lumareef::OwnedList<tagBRIDGEINFO> m_vecBridgeData;

    lumareef::OwnedList<tagEVENTWORDBUYCOIN> m_vecEventWordBuyCoin;
};
