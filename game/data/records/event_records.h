// Records hanging on the timed events: word-event letters and letter order, bonus periods, letters-for-coins offers.
#pragma once

#include <cstdint>
#include <string>

#include "engine/types.h"

// The kinds of timed bonus multiplier.
enum eEVENT_TYPE : int32_t {
    eEVENT_TYPE_NONE = 0,
    eEVENT_TYPE_CLEAR_COIN = 1,  // the coins of a cleared stage
    eEVENT_TYPE_WORD_GOODS = 2,  // the letters of a daily-mission present box
};

// One letter of a word event (data/eventstringinfo.csv).
struct tagWORDEVENTINFO {
    int32_t percent1 = 0;  // above 0: the letter can come out of a box of column 0
    int32_t percent2 = 0;  // column 1
    int32_t percent3 = 0;  // column 2
    eng::Color3B colour = eng::Color3B::white();
    std::string spell;     // "A".."Z" or "0".."9"
};

// One entry of a word event's fixed letter order (data/eventstringlist.csv).
struct tagEVENTWORDREWARDINFO {
    int32_t index = 0;
    std::string alphabet;
};

// One bonus-multiplier period (data/event_multiple.csv).
struct tagEVENTMULTIPLEINFO {
    int64_t start = 0;  // 00:00:00 local time of the start date
    int64_t end = 0;    // 23:59:59 local time of the end date
    eEVENT_TYPE EventType = eEVENT_TYPE_NONE;
    int32_t EventMuliple = 1;
};

// One letters-for-coins offer (data/salethecoin.csv).
struct tagEVENTWORDBUYCOIN {
    int32_t index = 0;
    int32_t wordcount = 0;  // letters to give
    int32_t coincount = 0;  // coins received
    int32_t nameindex = 0;  // language text number of its name
    std::string image;
};
