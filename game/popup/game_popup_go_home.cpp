// GamePopupGoHome: leaving locks the puzzle panel and starts the curtain change to the aquarium.
#include "popup/game_popup_go_home.h"

#include "core/game_base.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"

// Asks whether to leave the running puzzle. Cancelling just closes the popup; confirming takes the
// stage change lock, starts the view change to the aquarium, switches the puzzle UI off and closes
// the popup last. The constructor builds the buttons and fnInit wires them, so both have to run
// before the popup can answer a tap.
GamePopupGoHome::GamePopupGoHome() { lumareef::buildConfirmPopup(this, 346); }

void GamePopupGoHome::fnInit() {
    m_pBodyLB = lumareef::wireConfirmPopup(
        this, {346, 350, 34.f, 348, 354},
        [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); },
        [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBGoHomeBtn(s, e); });
}

void GamePopupGoHome::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_GO_HOME, event, lumareef::PopupGate::LevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_GO_HOME);
}

// Silent: the curtain change brings its own sound.
void GamePopupGoHome::CBGoHomeBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_GO_HOME, event, lumareef::PopupGate::LevelUpLock)) return;
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    // The lock comes before the view change, so the panel is already locked when the change
    // starts.
    ui->fnStageChangeLock();
    GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
    ui->fnGamePlayUiView(false, false);
    // Refused events return above, so the popup stays open unless the change was started.
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_GO_HOME);
}
