// Records of the achievement tables: in-game achievements, hard stages and games-service achievements.
#pragma once

#include <cstdint>
#include <string>

#include "data/records/owned_list.h"

// The puzzle kinds (0..17, 18 for none); the hub's header lists the enumerators.
enum eGAME_NAME : int32_t;

// Kind of an in-game achievement; 0 stands for none (no pending reward).
enum eACHIEVEMENT_TYPE : int32_t {
    eACHIEVEMENT_TYPE_FISH_COUNT = 1,
    eACHIEVEMENT_TYPE_DECO_COUNT = 2,
    eACHIEVEMENT_TYPE_FISH_ALL_SIZE = 3,
    eACHIEVEMENT_TYPE_TOTAL_CLEAR = 4,
    eACHIEVEMENT_TYPE_TREASURE_BOX = 5,
    eACHIEVEMENT_TYPE_FEED = 6,
    eACHIEVEMENT_TYPE_CLEAR_NUMBER_LINK = 7,
    eACHIEVEMENT_TYPE_CLEAR_FILL_ONE_LINE = 8,
    eACHIEVEMENT_TYPE_CLEAR_TANGRAM = 9,
    eACHIEVEMENT_TYPE_CLEAR_MAZE_DASH = 10,
    eACHIEVEMENT_TYPE_CLEAR_SQUARE = 11,
    eACHIEVEMENT_TYPE_CLEAR_UNBLOCK = 12,
    eACHIEVEMENT_TYPE_CLEAR_ROLLER_SPLAT = 13,
    eACHIEVEMENT_TYPE_CLEAR_SLIDE = 14,
    eACHIEVEMENT_TYPE_CLEAR_HEXA_GLOW = 15,
    eACHIEVEMENT_TYPE_CLEAR_PIPE = 16,
    eACHIEVEMENT_TYPE_CLEAR_ONE_LINE = 17,
    eACHIEVEMENT_TYPE_CLEAR_UNCROSS = 18,
    eACHIEVEMENT_TYPE_CLEAR_SUDOKU = 19,
    eACHIEVEMENT_TYPE_CLEAR_COLOR_TILE = 20,
    eACHIEVEMENT_TYPE_CLEAR_BRIDGE = 21,
    eACHIEVEMENT_TYPE_CLEAR_FOLDING = 22,
};

// One step of an in-game achievement.
struct tagACHIEVEMENTINFO {
    int32_t nKindSort = 0;   // carried, not used for ordering
    int32_t nCondition = 0;  // target progress; for the all-sizes kind the fish kind whose sizes are counted
    int32_t nReward = 0;     // coins
    int32_t nTitleIndex = 0;
    int32_t nTextIndex = 0;
    std::string strIcon;
};

// One in-game achievement kind: a ladder of steps and the step the player has reached.
struct tagACHIEVEMENTDATA {
    eACHIEVEMENT_TYPE eKind = eACHIEVEMENT_TYPE(0);
    int32_t nUISort = 0;
    int32_t nCurrentStep = 0;  // index into the steps; the number of steps once finished
    lumareef::OwnedList<tagACHIEVEMENTINFO> vecInfo;
};

// One hard stage: the clear reward of that stage is multiplied by the value.
struct tagPUZZLEHARDINFO {
    eGAME_NAME eGame = eGAME_NAME(18);
    int32_t nStage = 0;
    int32_t nValue = 0;
};

// Condition kind of a games-service achievement.
enum eMARKET_ACHIEVEMENT_KIND : int32_t {
    eMARKET_ACHIEVEMENT_KIND_TOTAL_CLEAR = 1,
    eMARKET_ACHIEVEMENT_KIND_GAME_CLEAR = 2,
    eMARKET_ACHIEVEMENT_KIND_FISH_COUNT = 3,
    eMARKET_ACHIEVEMENT_KIND_FISH_KIND = 4,
    eMARKET_ACHIEVEMENT_KIND_DECO_COUNT = 5,
    eMARKET_ACHIEVEMENT_KIND_DECO_KIND = 6,
};

// One games-service achievement; the unlocked flag lives only in memory.
struct tagMARKETACHIEVEMENTDATA {
    int32_t nIndex = 0;
    int32_t nSubKind = 0;  // a puzzle kind, fish kind or decoration kind, by the condition kind
    int32_t nCondition = 0;
    eMARKET_ACHIEVEMENT_KIND eKind = eMARKET_ACHIEVEMENT_KIND(0);
    std::string strID;  // the identifier on the games service
    bool bUnlock = false;
};
