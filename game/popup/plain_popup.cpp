// Shared pieces of the simple popups: frame building and the guarded close of their buttons.
#include "popup/plain_popup.h"

#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "engine/ui/button.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_base.h"
#include "popup/game_popup_mgr.h"

namespace lumareef {

// Gives the simple popups a shared frame builder, text lookup and button guard. A press wired by
// closeKindOnPress first gets its feedback, then passes popupButtonActs, and only then plays the
// sound and closes the kind. The guard itself changes nothing and can be called from a popup's own
// callbacks too.
bool popupButtonActs(ePOPUP_NUMBER kind, eng::ui::Widget::TouchEventType event, PopupGate gate) {
    if (event != eng::ui::Widget::TouchEventType::ENDED) return false;
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    if (popups->fnGetTopPopupNumber() != kind) return false;
    // The combined gate sets both flags and TopOnly sets neither, so TopOnly skips the two checks
    // below and ends in true.
    const bool tutorial = gate == PopupGate::Tutorial || gate == PopupGate::TutorialAndLevelUpLock;
    const bool lock = gate == PopupGate::LevelUpLock || gate == PopupGate::TutorialAndLevelUpLock;
    if (tutorial && !GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false))
        return false;
    // With the LevelUpLock gate and the lock held this is !(true && true), so the button does
    // nothing.
    return !(lock && popups->getLevelUpLock());
}

void buildPlainPopup(GamePopupBase* popup, const std::string& title, eng::Size size) {
    popup->fnCreateCurtain();
    popup->fnCreatePopupBG(title, size, eng::Color3B::white(), true, 0.f, eng::Color3B::white());
}

void closeKindOnPress(eng::ui::Button* button, ePOPUP_NUMBER kind, PopupGate gate, bool withSound) {
    if (button == nullptr) return;
    // The values are captured by copy because the listener runs long after this call has returned.
    button->addTouchEventListener([button, kind, gate, withSound](eng::Ref*, eng::ui::Widget::TouchEventType event) {
        GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(button, event, false, nullptr);
        if (!popupButtonActs(kind, event, gate)) return;
        if (withSound) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
        GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kind);
    });
}

std::string popupText(int index) { return GameData::getShareGameData()->fnFindLanguageByIndex(index); }

}  // namespace lumareef
