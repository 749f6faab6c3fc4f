// GamePopupHardPuzzle: a frame for now; no hard-stage table is read yet, so no pair has a banner.
#include "play/game_popup_hard_puzzle.h"

#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

void GamePopupHardPuzzle::fnInit() {
    lumareef::buildPlainPopup(this, "");
    lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_HARD_PUZZLE, lumareef::PopupGate::LevelUpLock);
}

bool GamePopupHardPuzzle::fnUpdate(eGAME_NAME /*kind*/, int /*stage*/) {
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_HARD_PUZZLE);
    return false;
}
