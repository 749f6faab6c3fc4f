// Records of the daily-mission tables: board steps and stages with their difficulty levels.
#pragma once

#include <cstdint>

// The puzzle kinds (0..17, 18 for none); the hub's header lists the enumerators.
enum eGAME_NAME : int32_t;

// One stage of a chosen puzzle kind with its difficulty level (data/GameStageLevelData.csv).
struct tagGAMESTAGELEVELDATA {
    eGAME_NAME gameindex = eGAME_NAME(0);  // the puzzle kind
    int32_t index = 0;                     // unique row number; the key in the saved board
    int32_t stage = 0;                     // stage number of the kind
    int32_t level = 0;                     // difficulty level
    bool used = false;                     // drawn for a step of the current board
    bool gameAllClear = false;             // every stage of the kind was cleared when the row was drawn or restored
};

// One step of the daily-mission board (data/DailyMissionLevelData.csv).
struct tagDAILYMISSIONINFO {
    int32_t rewardType = 0;  // 0 no box, 1 coins, 2 event coins
    int32_t eventType = 0;   // the reward's currency while a timed event runs
    int32_t stage = 0;       // the step's number, counted on across boards; its key in the saved board
    int32_t stageLevelMin = 0;
    int32_t stageLevelMax = 0;
    int32_t rewardCount = 0;
    int32_t eventCount = 0;
    bool cleared = false;
    bool boxOpened = false;
    tagGAMESTAGELEVELDATA* pStageLevelData = nullptr;  // the stage drawn for the step; owned by GameData
};
