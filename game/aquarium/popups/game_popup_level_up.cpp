// GamePopupLevelUp: the frame and the close that lifts the level-up lock; the rewards shown come later.
#include "aquarium/popups/game_popup_level_up.h"

#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

void GamePopupLevelUp::fnUpdate(int level, tagPUZZLEGAMEINFO* /*puzzle*/, tagAQUARIUMFISHDATA* /*fish*/,
                                tagAQUARIUMDECODATA* /*deco*/, tagAQUARIUMBGDATA* /*theme*/) {
    m_nValue = level;
    if (m_pPopupBG != nullptr) return;
    lumareef::buildPlainPopup(this, "");
    eng::ui::Button* close = getCloseBtn();
    if (close == nullptr) return;
    close->addTouchEventListener([close](eng::Ref*, eng::ui::Widget::TouchEventType event) {
        GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(close, event, false, nullptr);
        if (!lumareef::popupButtonActs(ePOPUP_NUMBER_LEVEL_UP, event, lumareef::PopupGate::TopOnly)) return;
        GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
        GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
        popups->setLevelUpLock(false);
        popups->fnClosePopup(ePOPUP_NUMBER_LEVEL_UP);
    });
}
