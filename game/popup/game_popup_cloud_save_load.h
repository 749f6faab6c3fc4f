// GamePopupCloudSaveLoad: the confirmation of a cloud save or load; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupCloudSaveLoad : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_CLOUD_SAVE_LOAD, lumareef::PopupGate::LevelUpLock);
    }
    // Shows the question for saving or for loading.
    void fnUpdate(eCLOUD_SAVE_LOAD /*mode*/) {}

    const char* typeName() const override { return "GamePopupCloudSaveLoad"; }
};
