// The aquarium enumerations: colour and size variants of a creature, themes, kinds and event groups; why a
// creature is added, fish states, animations and emotions, creature-shop tabs.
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

enum eWHERE_ADD_CREATURE : int32_t {
    eWHERE_ADD_CREATURE_AQUARIUM = 0,  // a creature of the aquarium goes back to the inventory
    eWHERE_ADD_CREATURE_BUY = 1,       // just bought
    eWHERE_ADD_CREATURE_INVEN = 2,     // taken from the inventory
    eWHERE_ADD_CREATURE_LOAD = 3,      // restored from the player's placements
    eWHERE_ADD_CREATURE_SHOW = 4,      // a display copy in a popup or panel
};

// A fish's state: what it is doing now.
enum eFISH_STATE : int32_t {
    eFISH_STATE_IDLE = 0,    // free: the aquarium starts its next move
    eFISH_STATE_ARRIVE = 1,  // just placed, inside its arrival bubble
    eFISH_STATE_GLIDE = 2,
    eFISH_STATE_SWIM = 3,
    eFISH_STATE_EAT = 4,
    eFISH_STATE_RUN = 5,
    eFISH_STATE_INVEN = 6,
    eFISH_STATE_SLEEP = 7,
    eFISH_STATE_SELECT = 8,  // its info panel is open
};

// The three animations of a fish skeleton; the names come from the content ("normal", "turn", "normal_end").
enum eFISH_ANIMATION : int32_t {
    eFISH_ANIMATION_NONE = 0,
    eFISH_ANIMATION_NORMAL = 1,      // the looping swim
    eFISH_ANIMATION_TURN = 2,
    eFISH_ANIMATION_NORMAL_END = 3,  // the end of the swim a large fish plays before it turns
};

enum eMOTION_LIST : int32_t {
    eMOTION_LIST_NONE = 0,
    eMOTION_LIST_LOVE = 1,
    eMOTION_LIST_HUNGRY = 2,
    eMOTION_LIST_SLEEP = 3,
    eMOTION_LIST_WISH = 4,
    eMOTION_LIST_GREETING = 5,
    eMOTION_LIST_TREASURE = 6,
    eMOTION_LIST_NEW_ITEM = 7,
};

// A creature-shop tab, and the currency bar the aquarium panel shows for it.
enum eCREATURE_SHOP_OPEN : int32_t {
    eCREATURE_SHOP_OPEN_NONE = 0,
    eCREATURE_SHOP_OPEN_FISH = 1,
    eCREATURE_SHOP_OPEN_DECO = 2,
    eCREATURE_SHOP_OPEN_EVENT = 3,
    eCREATURE_SHOP_OPEN_FIXED_TERM = 4,
};
