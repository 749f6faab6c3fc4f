// Records owned by the player's progress: the clear table, the new-item red dots and the word-event letters.
#pragma once

#include <cstdint>
#include <string>

#include "data/records/held_sprite.h"

// The puzzle kinds (0..17, 18 for none); the hub's header lists the enumerators.
enum eGAME_NAME : int32_t;

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagPUZZLEGAMEINFO;
struct tagAQUARIUMBGDATA;

// One puzzle kind's progress. In the stored text the two flags stand in the reverse order (trial, then coins).
struct tagGAME_CLEAR_DATA {
    eGAME_NAME eGameName = eGAME_NAME(0);
    int32_t nClearCount = 0;     // stages cleared in normal or daily-mission play
    int32_t nADSClearCount = 0;  // stages cleared in trial play of the locked kind
    bool bOpenAtCoin = false;    // opened with coins
    bool bOpenAtADS = false;     // opened for trial play
};

// A red-dot entry: one item of a family with its state and the dot sprite of the slot showing it.
// States: 0 not yet seen available, 1 available and not looked at (dot shown), 2 looked at (dot hidden).
// The slot's list owns the sprite; the link lets it go once that list has gone.
struct tagNEWOPENREDDOTFISH {
    lumareef::HeldSprite Sprite;
    tagAQUARIUMFISHDATA* pData = nullptr;
    int32_t nState = 0;
};

struct tagNEWOPENREDDOTDECO {
    lumareef::HeldSprite Sprite;
    tagAQUARIUMDECODATA* pData = nullptr;
    int32_t nState = 0;
};

struct tagNEWOPENREDDOTGAME {
    lumareef::HeldSprite Sprite;
    tagPUZZLEGAMEINFO* pData = nullptr;
    int32_t nState = 0;
};

struct tagNEWOPENREDDOTTHEME {
    lumareef::HeldSprite Sprite;
    tagAQUARIUMBGDATA* pData = nullptr;
    int32_t nState = 0;
};

// One letter the player holds in the word event; the list always holds "A".."Z", then "0".."9".
struct tagWORDEVENTGOODS {
    int32_t count = 0;
    std::string name;  // one character
};

// One letter of a creature's word price.
struct tagWORDINFO {
    std::string word;    // the letter
    int32_t count = 0;   // how many are needed
};
