// GamePopupExit: quitting goes through the host once the popup is closed.
#include "popup/game_popup_exit.h"

#include "core/game_jni_helper.h"
#include "core/game_sound.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"

// Asks for confirmation before quitting: one handler just closes the popup, the other closes it
// and then has the host end the app. The constructor builds the buttons and fnInit wires them, so
// both must run before a tap can do anything.
GamePopupExit::GamePopupExit() { lumareef::buildConfirmPopup(this, 87); }

void GamePopupExit::fnInit() {
    m_pBodyLB = lumareef::wireConfirmPopup(
        this, {87, 88, 34.f, 89, 90}, [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); },
        [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBExitBtn(s, e); });
}

void GamePopupExit::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    // The press feedback has already run, so the button also reacts to events that this gate turns
    // away.
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_EXIT, event, lumareef::PopupGate::LevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_EXIT);
}

void GamePopupExit::CBExitBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_EXIT, event, lumareef::PopupGate::LevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // The close request goes out before the host is asked to end the app.
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_EXIT);
    GameJniHelper::getShareGameJniHelper()->fnKillApp();
}
