// GamePopupHardPuzzle: the banner announcing a hard stage and its reward factor, shown once per kind and stage.
#pragma once

#include "base/game_enums.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
}

class GamePopupHardPuzzle : public GamePopupBase {
public:
    // No curtain: the banner lies over the running puzzle without dimming it.
    GamePopupHardPuzzle();

    // The art: hard-stage sign, bonus sign, coin, times sign, factor and the fire behind them.
    void fnInit();
    // True when the pair has a row in the hard-stage table and was not announced last; the banner then closes
    // itself after 2 s. Otherwise it closes any open banner.
    bool fnUpdate(eGAME_NAME kind, int stage);
    // Closes the banner, then offers the hint guide.
    void fnClose();

    eng::Label* getBonusLabel() const { return m_pBonusLB; }
    const char* typeName() const override { return "GamePopupHardPuzzle"; }

    eng::Label* m_pBonusLB = nullptr;
    // The pair shown last; the popup manager writes (18, 0) back while the banner shows in the aquarium.
    eGAME_NAME m_eShownKind = eGAME_NAME_NONE;
    int m_nShownStage = 0;
};
