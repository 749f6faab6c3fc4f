// GamePopupHardPuzzle: the banner announcing a hard stage, shown once per kind and stage.
#pragma once

#include "core/game_enums.h"
#include "popup/game_popup_base.h"

class GamePopupHardPuzzle : public GamePopupBase {
public:
    // Builds the frame; the close button closes the banner.
    void fnInit();
    // True when it has a banner for the pair and the pair is new; otherwise it asks to close itself.
    bool fnUpdate(eGAME_NAME kind, int stage);

    const char* typeName() const override { return "GamePopupHardPuzzle"; }

    // The pair shown last; the popup manager writes (18, 0) back while the banner shows in the aquarium.
    eGAME_NAME m_eShownKind = eGAME_NAME_NONE;
    int m_nShownStage = 0;
};
