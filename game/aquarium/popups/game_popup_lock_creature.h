// GamePopupLockCreature: the notice of a locked creature; for now a frame with a close button that keeps what it
// was asked to tell.
#pragma once

#include <string>
#include <utility>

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
                      eAQUARIUM_FISH_SIZE_KIND /*size*/, std::string title, std::string message, std::string extra,
                      tagPUZZLEGAMEINFO* puzzle) {
        m_strTitle = std::move(title);
        m_strMessage = std::move(message);
        m_strExtra = std::move(extra);
        m_pPuzzle = puzzle;
    }
    const std::string& getTitle() const { return m_strTitle; }
    const std::string& getMessage() const { return m_strMessage; }
    const std::string& getExtra() const { return m_strExtra; }
    tagPUZZLEGAMEINFO* getPuzzle() const { return m_pPuzzle; }

    const char* typeName() const override { return "GamePopupLockCreature"; }

private:
    std::string m_strTitle;
    std::string m_strMessage;
    std::string m_strExtra;
    tagPUZZLEGAMEINFO* m_pPuzzle = nullptr;  // not owned
};
