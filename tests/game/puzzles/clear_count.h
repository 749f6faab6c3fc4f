// Test helper: a kind's normal-play clears set to exactly n, stored as the game stores them. A result panel
// counts each clear it shows, so a test that plays on after a clear sets the count it needs.
#pragma once

#include "data/game_user_data.h"

namespace puzzletest {

inline void setClearCount(eGAME_NAME kind, int n) {
    GameUserData* user = GameUserData::getShareGameUserData();
    while (user->fnGetGameClearCount(kind) < n) user->fnGameClearCountUpdate(kind);
    for (const auto& record : user->fnGetGameClearData())
        if (record->eGameName == kind) record->nClearCount = n;
    user->fnGameClearDataSave();
}

}  // namespace puzzletest
