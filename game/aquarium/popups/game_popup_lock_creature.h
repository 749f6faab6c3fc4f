// GamePopupLockCreature: the notice of a locked creature; for now a frame with a close button.
#pragma once

#include <string>

#include "base/aquarium_enums.h"
#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagPUZZLEGAMEINFO;

class GamePopupLockCreature : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_LOCK_CREATURE, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup right after it is shown.
    void fnPuzzleGame(tagAQUARIUMFISHDATA* /*fish*/, tagAQUARIUMDECODATA* /*deco*/, eAQUARIUM_COLOR_KIND /*colour*/,
                      eAQUARIUM_FISH_SIZE_KIND /*size*/, std::string /*title*/, std::string /*message*/,
                      std::string /*extra*/, tagPUZZLEGAMEINFO* /*puzzle*/) {}

    const char* typeName() const override { return "GamePopupLockCreature"; }
};
