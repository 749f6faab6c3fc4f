// Records of the puzzle-kind and progress tables: puzzle kinds, player levels and clear-coin bands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The puzzle kinds (0..17, 18 for none); the hub's header lists the enumerators.
enum eGAME_NAME : int32_t;

// One puzzle kind with the rule that opens it: summed clears of the prerequisite kinds >= limit level.
struct tagPUZZLEGAMEINFO {
    eGAME_NAME eIndex = eGAME_NAME(18);
    int32_t nSortIndex = 0;  // order in the puzzle list
    int32_t nStageTotalCount = 0;
    int32_t nPuzzleName = 0;       // language text number
    int32_t nLimitLevel = 0;       // 0: open from the start
    int32_t nStartLimitLevel = 0;  // count from which the progress towards opening is measured
    int32_t nOpenCoin = 0;         // price to open it early
    bool bOpen = false;            // reported as newly opened once (stored)
    bool bUseGame = false;
    std::vector<int32_t> vecLimitPuzzle;  // prerequisite kinds; the single value 999 stands for the total clears
    std::string strPuzzleIcon;
};

// One player level.
struct tagLEVELINFO {
    int32_t nLevel = 0;
    int32_t nExp = 0;   // experience at which the level begins
    int32_t nCoin = 0;  // coins paid on reaching it
};

// One band of the coins paid for a cleared stage.
struct tagPUZZLECLEARCOINVALUE {
    int32_t nStageMin = 0;
    int32_t nStageMax = 0;
    int32_t nValue = 0;
};
