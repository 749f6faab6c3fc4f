// The tutorial steps; the step is stored as a plain integer under "Tutorial".
#pragma once

#include <cstdint>

enum eTUTORIAL_NUM : int32_t {
    eTUTORIAL_NUM_NONE = 0,  // no step loaded; as a gate argument: "is the tutorial finished?"
    eTUTORIAL_NUM_GREETING = 1,
    eTUTORIAL_NUM_AQUARIUM_BTN = 2,
    eTUTORIAL_NUM_SHOP_ENTER = 3,
    eTUTORIAL_NUM_FISH_SLOT = 4,
    eTUTORIAL_NUM_FISH_BUY = 5,
    eTUTORIAL_NUM_FATHER_FISH = 6,
    eTUTORIAL_NUM_ZOOM_TALK = 7,
    eTUTORIAL_NUM_GAME_BTN = 8,
    eTUTORIAL_NUM_GAME_SLOT = 9,
    eTUTORIAL_NUM_END = 10000,  // finished for good (10000, not 10)
};
