// The aquarium table enumerations: colour and size variants of a creature, themes, kinds and event groups.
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

// Kind numbers of the fish and decoration tables; the values come with the data files.
enum eAQUARIUM_FISH_KIND : int32_t {};
enum eAQUARIUM_DECO_KIND : int32_t {};

// Which creatures a fish belongs with: ordinary, bought with event coins, or those of the timed event whose
// EventSkin is the value minus 1 (2 to 12).
enum eCREATURE_EVENT_TYPE : int32_t {
    eCREATURE_EVENT_TYPE_NORMAL = 0,
    eCREATURE_EVENT_TYPE_EVENT_COIN = 1,
};
