// GameData: the process-wide owner of the content tables, the language texts and the running timed events.
#pragma once

#include <cstdint>
#include <memory>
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
    // Inline: the frame asks for it inside its loops.
    static GameData* getShareGameData() { return sm_pGameData != nullptr ? sm_pGameData : createShareGameData(); }
    static GameData* createShareGameData();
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

    // The first kept event with start <= now < end; null when none runs.
    tagEVENTINFO* fnGetCurrentEventInfo();
    // The letter a daily-mission present box of that column gives; null outside a word event or when none qualifies.
    tagWORDEVENTINFO* fnWordEventResult(int column);

    // --- bonus multipliers and letters-for-coins offers (game_data_word_event.cpp) ---
    // Appends every period of data/event_multiple.csv, running or not.
    void fnEventMultipleInfoRead();
    // Whether a period of that type holds now; reads the table first when it is empty.
    bool fnEventMultipleCheck(eEVENT_TYPE type);
    // The multiplier of the first period of that type that holds now; 1 when none.
    int fnEventMultipleValue(eEVENT_TYPE type);
    void fnEventWordBuyCoinRead();
    // The first offer with that index; null when none. Both read the offers first when none are held.
    tagEVENTWORDBUYCOIN* fnGetEventWordBuyCoinAtIndex(int index);
    int fnGetEventWordBuyCoinDataCount();

    // --- roulette sectors, news and the creature of the week (game_data_news.cpp, game_data_current_event.cpp) ---
    // Reads both roulettes' sectors when none are held, with the largest percent of all of them.
    void fnReadRouletteData();
    // The first sector of that roulette with that index; null when none.
    tagROULETTE_DATA* fnGetRouletteRewardImgFileName(int index, eROULETTE_WHERE_OPEN where);
    // Draws a sector of that roulette from 1 .. the largest percent of both; null when none fits. Until the
    // first-roulette notice was shown it is always the sector with index 3.
    tagROULETTE_DATA* fnRouletteRandonRewardInfo(eROULETTE_WHERE_OPEN where);
    // Reads data/news.csv keeping the rows that run now.
    void fnNewsDataRead();
    // The running rows; rows of type 6 only from 20 total clears. Reads the file while no row is held.
    std::vector<tagNEWSDATA*> fnGetNewsData();
    // Whether fnGetNewsData would give any row, with the same reads, without building the list: asked every frame.
    bool fnAnyNewsShown();
    // Sets the creature of the week; run on entering the start-up's data-load state.
    void fnSetCurrentEventInfo();
    // Whether the fish is the creature of the week; false for null.
    bool fnCurrentEventCheck(tagAQUARIUMFISHDATA* fish);
    // The creature of the week's fish kind; 0 when it is not a fish or there is none.
    int fnCurrentEventFishKind();
    const tagCREATUREEVENTDATA* fnGetCreatureEventData() const { return m_pCreatureEventData.get(); }

    // --- aquarium tables (game_data_aquarium.cpp): each lookup reads its table first when it is empty ---
    void fnAquariumFishDataRead();
    tagAQUARIUMFISHDATA* fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND kind);
    tagAQUARIUMFISHDATA* fnFindAquariumFishDataAtSortIndex(int sortIndex, eCREATURE_EVENT_TYPE eventType);
    // The fish at a 1-based position of the shop order: open fish first, then (withLocked) the locked ones.
    tagAQUARIUMFISHDATA* fnFindAquariumFishDataAtSortIndexAndOpen(int position, bool withLocked);
    // Unowned fish that open at exactly `count` clears of `game`; empty for kind 18.
    std::vector<tagAQUARIUMFISHDATA*> fnFindAquariumFishDataAtLevel(eGAME_NAME game, int count);
    // Unowned fish of the total rule that open at exactly the current total clears.
    std::vector<tagAQUARIUMFISHDATA*> fnFindAquariumFishDataAtTotalCount();
    // The fish that opens next for a kind with `gameCount` clears and `totalCount` total clears; null for kind 18.
    tagAQUARIUMFISHDATA* fnFIndNextOpenAquariumFishData(eGAME_NAME game, int gameCount, int totalCount);
    int fnAquariumFishDataSize(eCREATURE_EVENT_TYPE eventType);
    // Ordinary fish that are open but owned in no cell; the argument is not used.
    std::vector<tagAQUARIUMFISHDATA*> fnFishNotBoughtYet(int unused);
    std::string fnGetAquariumFishAnimationName(int animation);
    std::string fnGetAquariumColorName(eAQUARIUM_COLOR_KIND colour);
    std::string fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND size);

    void fnAquariumDecoDataRead();
    tagAQUARIUMDECODATA* fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND kind);
    tagAQUARIUMDECODATA* fnFindAquariumDecoDataAtSortIndex(int sortIndex);
    tagAQUARIUMDECODATA* fnFindAquariumDecoDataAtSortIndexAndOpen(int position, bool withLocked);
    std::vector<tagAQUARIUMDECODATA*> fnFindAquariumDecoDataAtLevel(eGAME_NAME game, int count);
    std::vector<tagAQUARIUMDECODATA*> fnFindAquariumDecoDataAtTotalClearCount();
    tagAQUARIUMDECODATA* fnFIndNextOpenAquariumDecoData(eGAME_NAME game, int gameCount, int totalCount);
    int fnAquariumDecoDataSize();
    std::vector<tagAQUARIUMDECODATA*> fnDecoNotBoughtYet(int unused);

    void fnAquariumThemeDataRead();
    tagAQUARIUMBGDATA* fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME theme);
    // The theme that opens at exactly that player level.
    tagAQUARIUMBGDATA* fnFindAquariumBGDataAtLevel(int level);

    // Experience of every owned copy, plus the stored extra experience when asked; reads no table.
    int fnGetExp(bool withAdditional);

    // The tables as read so far (no reading).
    const lumareef::OwnedList<tagAQUARIUMFISHDATA>& fnGetAquariumFishData() const { return m_vecAquariumFishData; }
    const lumareef::OwnedList<tagAQUARIUMDECODATA>& fnGetAquariumDecoData() const { return m_vecAquariumDecoData; }
    const lumareef::OwnedList<tagAQUARIUMBGDATA>& fnGetAquariumThemeData() const { return m_vecAquariumThemeData; }

    // --- aquarium placements (game_data_placement.cpp) ---
    // Parses a fish or decoration text into the records, reading the table first; null does nothing. The texts may
    // come from the cloud: only themes 1 to 6 are kept, stocks below 0 count 0, non-finite positions are 0.
    void fnLoadFishSaveData(char* text);
    void fnLoadDecoSaveData(char* text);
    // The placement texts of the fish and decoration records; empty while the tables are empty.
    std::string fnCreateFIshSaveData();
    std::string fnCreateDecoSaveData();
    // Hands the creatures placed in the current theme to the hub's aquarium; nothing without a hub.
    void fnAquariumInFish();
    void fnAquariumDeco();

    // --- puzzle kinds, levels and clear coins (game_data_puzzles.cpp) ---
    void fnPuzzleGameInfoRead();
    // The first kind in use with that index or sort index.
    tagPUZZLEGAMEINFO* fnFindPuzzleGameInfoAtIndex(eGAME_NAME game);
    tagPUZZLEGAMEINFO* fnFindPuzzleGameInfoAtSortIndex(int sortIndex);
    int fnPuzzleGameInfoDataCount();
    // The kinds open by their rule, in file order; the argument is not used.
    std::vector<tagPUZZLEGAMEINFO*> fnOpenPuzzleGames(int unused);
    int fnPuzzleGameOpenCount();
    // The first kind still closed to the total clears; the arguments are not used.
    tagPUZZLEGAMEINFO* fnFindPuzzleGameNextGame(eGAME_NAME unusedGame, int unusedCount);
    // The kind whose rule is met exactly now, once; stores its opened flag. The argument is not used.
    tagPUZZLEGAMEINFO* fnFinePuzzleGameInoAtLevel(int unused);

    void fnLevelDataRead();
    int fnCurrentLevel(int exp);
    int fnCurrentExpPercent(int exp);
    int fnNeedLevelUpExpValue();
    int fnLevelUpCoin(int from, int to);
    const lumareef::OwnedList<tagLEVELINFO>& fnGetLevelData() const { return m_vecLevelInfo; }

    void fnPuzzleClearCoinValueDataRead();
    int fnPuzzleClearCoinValueAtStageNumber(int stage);
    int fnTreasureBoxRewardADSCoinVlew();

    // --- achievements, hard stages, games-service achievements (game_data_achievements.cpp) ---
    // Reads data/aquarium_achievement.csv with each kind's reached step.
    void fnAchievementRead();
    std::vector<tagACHIEVEMENTDATA*> fnGetAchievementData();
    // The progress value the kind measures.
    int fnGatAchievementCount(eACHIEVEMENT_TYPE kind);
    // Recomputes the pending achievement reward.
    void fnAchievementRewardCheck();
    void fnPuzzleHardInfoRead();
    tagPUZZLEHARDINFO* fnGetPuzzleHardInfo(eGAME_NAME game, int stage);
    void fnMarketAchievementDataRead();
    // Marks unlocked the achievements whose identifier is one of the "#"-separated list; null does nothing.
    void fnMarketAchievementSetting(const char* ids);
    // Asks the host to unlock every achievement of that kind whose condition is met, once per run.
    void fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND kind);
    const lumareef::OwnedList<tagMARKETACHIEVEMENTDATA>& fnGetMarketAchievementData() const {
        return m_vecMarketAchievementData;
    }

    // --- attendance gifts and theme-fixed decorations (game_data_attendance.cpp, game_data_theme_fixing_deco.cpp) ---
    void fnReadAttendaceData();
    // The seven gifts of the week that holds the day counter.
    std::vector<tagATTENDANCEDATA*> fnGetAttendaceData(int counter);
    // Day + 1 of the first gift of that fish, colour and size; 0 when none.
    int fnGetAttendaceFishData(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size);
    void fnThemeFixingDecoInfoRead();
    tagTHEMEFIXINGDECO* fnFInddThemeFixingDecoAtIndex(int index);
    // Marks the ornament obtained and shows its sprite; stored once.
    void fnThemeFixingDecoShow(int index);
    // Removes every ornament sprite from its parent and forgets it.
    void fnThemeFixingDecoImgDestroy();

    // The highest version of all news rows read, running or not.
    int fnGetNewsVersion();

    // --- daily missions (game_data_daily_mission.cpp) ---
    void fnDailyMissionDataRead();
    // Nothing while no kind is chosen; otherwise the rows of the chosen kinds.
    void fnGameStageLevelDataRead();
    tagGAMESTAGELEVELDATA* fnFindGameStageLevelDataAtIndex(int index);
    void fnGameStageLevelDataUnusedDestroy() {}
    // The chosen kinds become the list given, with a new board drawn from freshly read rows of those kinds;
    // when that board cannot be completed, the kinds, rows and board held before stay as they were.
    void fnSetDailyMissionChoisePuzzle(std::vector<eGAME_NAME> games);
    // Builds a new board from the held rows of the chosen kinds; all or nothing.
    void fnNewDailyMissionSetting();
    void fnDailyMissionSave();
    // Restores a saved board text; null does nothing. The text may be damaged: parts that are not whole
    // numbers are left out, and without one kind and one whole step nothing changes.
    void fnDailyMissionLoad(const char* text);
    // The current step of the mission board; null when every step is cleared or no board is held.
    tagDAILYMISSIONINFO* fnFindCurrentDailyMissionData();
    tagDAILYMISSIONINFO* fnFindLastClearDailyMissionData();
    // The steps of the current board, in order (up to 20).
    std::vector<tagDAILYMISSIONINFO*> fnGetDailyMissionData();
    // The first 20 steps of the step table; no saved board is restored.
    std::vector<tagDAILYMISSIONINFO*> fnGetDailyMissionStartData();
    tagDAILYMISSIONINFO* fnFindCurrentDailyMissionStartData();
    // Marks the chosen stages of that kind as belonging to a fully cleared kind.
    void fnDailyMissionStageAllClearChange(eGAME_NAME game);
    // Whether daily missions (and the event popups) are open to the player: 20 total clears.
    bool fnDailyMissionOpenCondition();
    const std::vector<eGAME_NAME>& fnGetDailyMissionChoisePuzzle() const { return m_vecDailyMissionChoisePuzzle; }

    void fnThemeFixingDecoCreate(std::string path, eng::Node* parent);  // the ornaments of that picture

    // --- stage files: each lookup reads its table first when the table is empty; null when no record matches ---
    // Line-drawing puzzles (game_data_stages_line.cpp).
    void fnNumberLinkStageDataRead();  // appends to the NumberLink table
    tagNUMBERLINK_STAGE_DATA* fnGetCurrentBagicData(int stage);
    eng::Color3B fnGetNumberLinkColorForIndex(int index) const;  // white outside 0..11
    void fnOneLineMapDataRead();  // frees the OneLine table, then reads
    tagONELINEMAPINFO* fnGetOneLineMapInfoAtStageNum(int stage);
    void fnPipeReadData();  // frees the Pipe table, then reads; the screen picks its stage from the table
    const lumareef::OwnedList<tagPIPESTAGEINFO>& fnGetPipeData() const { return m_vecPipeData; }
    void fnFillReadData();  // frees the FillOneLine table, then reads
    tagFILLBASICDATA* fnFillMapData(int stage);
    // The largest FillOneLine board of every stage read so far.
    eng::Size fnGetFillMaxSize() const { return m_FillMaxSize; }

    // Piece-placement puzzles (game_data_stages_placement.cpp).
    void fnMapDataLoad_HexaGlow();  // frees the HexaGlow table, then reads
    tagHGMAPDATA* fnGetMapInfoAtStageNum_HexaGlow(int stage);
    void fnLoadSquareMap();  // frees the Square table, then reads
    tagSQUAREMAPDATA* fnFindDataAtIndexForSquare(int stage);
    void fnTangramDataRead();   // appends the stages; after a file with stages, reads the colours
    void fnTangramColorRead();  // empties the colour table, then reads the plain data/TangramColor.csv
    const lumareef::OwnedList<tagTANGRAMSTAGEDATA>& fnGetTangramData() const { return m_vecTangramData; }
    const lumareef::OwnedList<tagTANGRAMCOLORVALUE>& fnGetTangramColor() const { return m_vecTangramColor; }

    // Sliding and maze puzzles (game_data_stages_slide.cpp).
    void fnLoadSlideMap();  // frees the Slide table, then reads
    tagSLIDESTAGEDATA* fnFindDataAtIndexForSlide(int stage);
    void fnUnblockDataRead();  // frees the Unblock table, then reads; the screen picks its stage from the table
    const lumareef::OwnedList<tagUNBLOCKSTAGEINFO>& fnGetUnblockData() const { return m_vecUnblockData; }
    void fnReadMazeDashData();  // reads only while the MazeDash table is empty
    tagMAZEDASHDATA* fnGetMazeDashStageInfo(int index);  // by map index

    // Colour and number tile puzzles (game_data_stages_tile.cpp).
    void fnHueGameDataRead();      // appends the stages; after a file with stages, reads the locks
    void fnHueLockGameDataRead();  // empties the lock table, then reads
    tagHUESTAGEINFO* fnGetHueStageInfo(int stage);
    tagHUELOCKINFO* fnGetHueLockInfo(int index);  // never reads: the locks come with the stages
    void fnColorTileDataRead();  // appends to the ColorTile table
    tagCOLORTILESTAGEDATA* fnGetColorTileDataAtStage(int stage);
    eng::Color3B fnTileColor_ColorValueAtIndex(int index) const;     // by index mod 16; white below 0
    eng::Color3B fnTileColor_CompleteColorAtIndex(int index) const;  // by index mod 17; white below 0
    void fnSudokuDataRead();  // frees the Sudoku table, then reads
    tagSUDOKUMAPDATA* fnGetSudokuMapData(int stage);

    // Untangle, roller, folding and bridge puzzles (game_data_stages_fold_bridge.cpp).
    void fnUncross_File_Load_Data();    // appends the stage lines, each with its line end
    void File_Load_Data_RollerSplat();  // appends the stage lines, cut at CR-LF
    // Stage n is entry n - 1; the lists stay until GameData itself goes.
    const std::vector<std::string>& fnGetUnCrossLines() const { return m_vecUnCrossLines; }
    const std::vector<std::string>& fnGetRollerSplatLines() const { return m_vecRollerSplatLines; }
    void fnFodingMapDataRead();  // appends to the Folding table, then completes the solved cells
    tagFOLDINGMAPDATA* fnGetFoldingMapData(int stage);
    void fnBridgeMapDataRead();  // appends to the Bridge table
    tagBRIDGEINFO* fnGetBridgeMapData(int stage);
    eng::Color3B fnGetBridgeColorForIndex(int index) const;  // by index mod 12; white below 0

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
    // The records' experience as of ownership version m_nRecordExpVersion; the panel asks for it every frame.
    int64_t m_nRecordExp = 0;
    uint64_t m_nRecordExpVersion = 0;
    bool m_bRecordExpKnown = false;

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
    int32_t m_nRouletteMaxPercent = 0;  // the largest percent of both roulettes
    lumareef::OwnedList<tagNEWSDATA> m_vecNewsData;
    int32_t m_nNewsVersion = 0;  // the highest version of all rows read
    std::unique_ptr<tagCREATUREEVENTDATA> m_pCreatureEventData;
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
