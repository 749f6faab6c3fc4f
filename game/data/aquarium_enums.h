// The aquarium table enumerations: colour and size variants of a creature, and the themes.
#pragma once

#include <cstdint>

enum eAQUARIUM_COLOR_KIND : int32_t {
    eAQUARIUM_COLOR_KIND_01 = 1,
    eAQUARIUM_COLOR_KIND_02 = 2,
    eAQUARIUM_COLOR_KIND_AD = 3,
};

enum eAQUARIUM_FISH_SIZE_KIND : int32_t {
    eAQUARIUM_FISH_SIZE_KIND_S = 1,
    eAQUARIUM_FISH_SIZE_KIND_M = 2,
    eAQUARIUM_FISH_SIZE_KIND_L = 3,
};

// The aquarium themes, 1 to 6.
enum eAQUARIUM_THEME : int32_t {
    eAQUARIUM_THEME_01 = 1,
    eAQUARIUM_THEME_02 = 2,
    eAQUARIUM_THEME_03 = 3,
    eAQUARIUM_THEME_04 = 4,
    eAQUARIUM_THEME_05 = 5,
    eAQUARIUM_THEME_06 = 6,
};
