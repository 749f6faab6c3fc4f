// The one-time guides; each one's shown flag is stored under "guide_%02d".
#pragma once

#include <cstdint>

enum eGUIDE_KIND : int32_t {
    eGUIDE_KIND_THEME = 0,
    eGUIDE_KIND_DECO = 1,
    eGUIDE_KIND_GO_AQUARIUM = 2,
    eGUIDE_KIND_RESULT = 3,
    eGUIDE_KIND_PLAY = 4,
    eGUIDE_KIND_HINT = 5,
    eGUIDE_KIND_SHOP = 6,
    eGUIDE_KIND_PUZZLE = 7,
    eGUIDE_KIND_NONE = 8,  // no guide running; also the number of guides
};
