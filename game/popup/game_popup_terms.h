// GamePopupTerms: the Korean first-run agreement to the terms; for now a titled frame left only by agreeing.
#pragma once

#include "popup/game_popup_base.h"

class GamePopupTerms : public GamePopupBase {
public:
    // Builds the frame and hides its close button; the agreement boxes come later.
    void fnInit();

    const char* typeName() const override { return "GamePopupTerms"; }
};
