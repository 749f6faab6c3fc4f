// The theme picker's button guard over the popup, tutorial, guide and level-up state.
#include "aquarium/popups/theme_picker_guard.h"

#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

namespace lumareef::theme_picker {

// Connects the plain guard to the running game: each query reads its manager only when the guard
// asks, so an earlier refusal spares the later managers. buttonActs then turns the answer into
// pressed feedback and a yes or no for the caller.
bool LiveGuardQueries::onTop() { return GamePopupMgr::getShareGamePopupMgr()->fnGetTopPopupNumber() == kind_; }

bool LiveGuardQueries::tutorialAllows() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

bool LiveGuardQueries::guideAllows() {
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    // Hand over the touch before reading the kind, since the touch can end a guide and so change
    // the answer.
    guide->fnNotGuideTouch();
    return guide->m_eGuideKind == eGUIDE_KIND_NONE || guide->m_eGuideKind == eGUIDE_KIND_PLAY;
}

bool LiveGuardQueries::levelUpLock() { return GamePopupMgr::getShareGamePopupMgr()->getLevelUpLock(); }

bool buttonActs(ePOPUP_NUMBER kind, GuardSteps steps, eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    LiveGuardQueries queries(kind);
    const Guard answer = guard(event == eng::ui::Widget::TouchEventType::ENDED, steps, queries);
    // Leave before the scaling below, so that a refused release gives no feedback.
    if (answer == Guard::Refused) return false;
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    // Feedback has scaled the button but still returns false.
    return answer == Guard::Acts;
}

void buttonSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0); }

}  // namespace lumareef::theme_picker
