// GamePopupPuzzleResultRoulette: the roulette after a stage; for now a frame with a close button and the spin lock.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupPuzzleResultRoulette : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE,
                                   lumareef::PopupGate::LevelUpLock);
    }
    // True while a spin runs.
    virtual bool getStartBtnLock() const { return m_bStartBtnLock; }
    virtual void setStartBtnLock(bool on) { m_bStartBtnLock = on; }
    void fnTick(float /*dt*/) {}
    // Pays an accepted reward offer; the popup stays open.
    void fnCompleteWatchRewardADS() override {}

    const char* typeName() const override { return "GamePopupPuzzleResultRoulette"; }

private:
    bool m_bStartBtnLock = false;
};
