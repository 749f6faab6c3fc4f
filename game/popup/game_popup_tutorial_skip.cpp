// GamePopupTutorialSkip: skipping finishes the tutorial for good and changes to the aquarium.
#include "popup/game_popup_tutorial_skip.h"

#include "core/game_base.h"
#include "core/game_sound.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"

// Asks whether to end the tutorial. The constructor builds the question popup, and fnInit attaches
// the two callbacks and keeps the body label that the wiring returns. Declining only closes the
// popup, while confirming closes it, ends the tutorial and then changes the view, in that order.
GamePopupTutorialSkip::GamePopupTutorialSkip() { lumareef::buildConfirmPopup(this, 156); }

void GamePopupTutorialSkip::fnInit() {
    m_pBodyLB = lumareef::wireConfirmPopup(
        this, {156, 157, 40.f, 156, 3}, [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); },
        [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBExitBtn(s, e); });
}

void GamePopupTutorialSkip::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    // This gate leaves out the tutorial's own touch check, so the answer does not depend on which
    // touches the running tutorial step lets through.
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_TUTORIAL_SKIP, event, lumareef::PopupGate::LevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TUTORIAL_SKIP);
}

void GamePopupTutorialSkip::CBExitBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    // The guard stands before every lasting change: a press while another popup is on top neither
    // closes this one nor ends the tutorial.
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_TUTORIAL_SKIP, event, lumareef::PopupGate::LevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TUTORIAL_SKIP);
    // Finishing the tutorial destroys every popup object, this one included: nothing of it is used after.
    GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_END);
    GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
}
