// Records owned by the player's progress: the clear table, the new-item red dots and the word-event letters.
#pragma once

#include <cstdint>

// The puzzle kinds (0..17, 18 for none); the hub's header lists the enumerators.
enum eGAME_NAME : int32_t;

// One puzzle kind's progress. In the stored text the two flags stand in the reverse order (trial, then coins).
struct tagGAME_CLEAR_DATA {
    eGAME_NAME eGameName = eGAME_NAME(0);
    int32_t nClearCount = 0;     // stages cleared in normal or daily-mission play
    int32_t nADSClearCount = 0;  // stages cleared in trial play of the locked kind
    bool bOpenAtCoin = false;    // opened with coins
    bool bOpenAtADS = false;     // opened for trial play
};

// A new fish not yet looked at; its reader adds the fields.
struct tagNEWOPENREDDOTFISH {};

// A new decoration not yet looked at; its reader adds the fields.
struct tagNEWOPENREDDOTDECO {};

// A newly opened puzzle kind not yet looked at; its reader adds the fields.
struct tagNEWOPENREDDOTGAME {};

// A newly opened theme not yet looked at; its reader adds the fields.
struct tagNEWOPENREDDOTTHEME {};

// One letter the player holds in the word event; its reader adds the fields.
struct tagWORDEVENTGOODS {};
