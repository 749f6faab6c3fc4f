// Records of the roulette sectors, the news rows and the creature of the week.
#pragma once

#include <cstdint>
#include <string>

// The two roulettes.
enum eROULETTE_WHERE_OPEN : int32_t {
    eROULETTE_WHERE_OPEN_DAILY = 1,   // the aquarium's roulette
    eROULETTE_WHERE_OPEN_RESULT = 2,  // the roulette after a stage
};

// One roulette sector (data/roulette.csv); the rows of one roulette stand in ascending percent order.
struct tagROULETTE_DATA {
    eROULETTE_WHERE_OPEN where = eROULETTE_WHERE_OPEN_DAILY;
    int32_t rewardtype = 0;  // 1 event coins, 2 extra experience, else coins
    int32_t index = 0;       // the sector's number within its roulette
    int32_t rewardvalue = 0;
    int32_t percent = 0;     // upper end of the sector's chance range
    std::string reward_img;
};

// One news row that runs now (data/news.csv).
struct tagNEWSDATA {
    int32_t type = 0;        // the feature its button opens; 6: shown only from 20 total clears
    int32_t titleindex = 0;  // language text number of the title
    int64_t start = 0;       // 00:00:00 local time of the start date
    int64_t end = 0;         // 23:59:59 local time of the end date
    std::string icon;
    bool plist = false;      // the icon is a frame of the loaded sprite sheets
};

// The creature of the week (data/aquarium_creature_event.csv): its fish costs half in the shop.
struct tagCREATUREEVENTDATA {
    int32_t type = 0;  // 1: `number` is a fish kind
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t number = 0;
};
