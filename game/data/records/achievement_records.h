// Records of the achievement tables: in-game achievements, hard stages and games-service achievements.
#pragma once

#include <cstdint>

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

// One in-game achievement kind with its steps; its reader adds the fields.
struct tagACHIEVEMENTDATA {};

// One hard stage; its reader adds the fields.
struct tagPUZZLEHARDINFO {};

// One games-service achievement; its reader adds the fields.
struct tagMARKETACHIEVEMENTDATA {};
