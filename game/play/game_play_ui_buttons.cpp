// GamePlayUI's buttons: one gate for all six, then each button's act.
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_ui_mgr.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "play/game_play_ui.h"
#include "popup/game_popup_mgr.h"

using TouchEventType = eng::ui::Widget::TouchEventType;

// Sends the touch callbacks of six buttons through one shared press routine, which runs the act
// named in the button's rule once its checks have passed. A rule pairs a member function pointer
// with a flag that says whether the guide has a say too. The acts hand their work to the popup
// manager or the game hub. Home and reset both start a screen change and share m_bStageChangeLock,
// which nothing here clears again.
const GamePlayUI::ButtonRule GamePlayUI::kHelpRule{false, &GamePlayUI::fnHelpAct};
const GamePlayUI::ButtonRule GamePlayUI::kHomeRule{true, &GamePlayUI::fnHomeAct};
const GamePlayUI::ButtonRule GamePlayUI::kOptionRule{false, &GamePlayUI::fnOptionAct};
const GamePlayUI::ButtonRule GamePlayUI::kResetRule{false, &GamePlayUI::fnResetAct};
const GamePlayUI::ButtonRule GamePlayUI::kUndoRule{false, &GamePlayUI::fnUndoAct};
const GamePlayUI::ButtonRule GamePlayUI::kHintRule{true, &GamePlayUI::fnHintAct};

void GamePlayUI::fnPress(eng::Ref* sender, TouchEventType type, const ButtonRule& rule) {
    // Comes before the phase check, so it receives every touch type, even for a press that a later
    // check turns down.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                            nullptr);
    if (type != TouchEventType::ENDED) return;
    if (!GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false)) return;
    // With any popup on the stack the press is dropped, so the buttons do nothing beneath an open
    // one.
    if (!GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty()) return;
    if (GameUIMgr::getShareGameUIMgr()->getResultAction()) return;
    if (rule.guideGate) {
        GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
        // Must run before m_eGuideKind is read: the test below judges the kind left after this
        // call. Any kind but NONE and PLAY swallows the press. Only home and hint get here.
        guide->fnNotGuideTouch();
        if (guide->m_eGuideKind != eGUIDE_KIND_NONE && guide->m_eGuideKind != eGUIDE_KIND_PLAY) return;
    }
    (this->*rule.act)();
}

void GamePlayUI::CBHelpBtn(eng::Ref* sender, TouchEventType type) { fnPress(sender, type, kHelpRule); }
void GamePlayUI::CBHomeBtn(eng::Ref* sender, TouchEventType type) { fnPress(sender, type, kHomeRule); }
void GamePlayUI::CBOptionBtn(eng::Ref* sender, TouchEventType type) { fnPress(sender, type, kOptionRule); }
void GamePlayUI::CBResetBtn(eng::Ref* sender, TouchEventType type) { fnPress(sender, type, kResetRule); }
void GamePlayUI::CBUndoBtn(eng::Ref* sender, TouchEventType type) { fnPress(sender, type, kUndoRule); }
void GamePlayUI::CBHintBtn(eng::Ref* sender, TouchEventType type) { fnPress(sender, type, kHintRule); }

void GamePlayUI::fnHelpAct() {
    fnHintBtnJumpInit();
    GamePopupMgr::getShareGamePopupMgr()->fnHelpPopupShow(true, false);
}

// Leaving starts one screen change: a second press, or reset after home, finds the flag set.
void GamePlayUI::fnHomeAct() {
    if (m_bStageChangeLock) return;
    m_bStageChangeLock = true;
    m_fHintIdleTime = 0.f;
    GameBase* hub = GameBase::getShareGameBase();
    hub->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
    GameUIMgr::getShareGameUIMgr()->fnGamePlayUiView(false, false);
    hub->setHomeBtnVIsible(false);
}

void GamePlayUI::fnOptionAct() {
    fnHintBtnJumpInit();
    GamePopupMgr::getShareGamePopupMgr()->fnOptionPopupView();
}

void GamePlayUI::fnResetAct() {
    if (m_bStageChangeLock) return;
    m_bStageChangeLock = true;
    // Placed after the lock check, so a refused reset leaves the hint state untouched.
    fnHintBtnJumpInit();
    GameBase* hub = GameBase::getShareGameBase();
    // Passes the current state back in, so the same screen is asked for again, whereas home names
    // a different one.
    hub->fnViewChangeCreate(hub->getGameState(), eCHANGE_SCREEN_RESET);
}

void GamePlayUI::fnUndoAct() {
    fnHintBtnJumpInit();
    GameBase::getShareGameBase()->fnUndo();
}

void GamePlayUI::fnHintAct() {
    fnHintBtnJumpInit();
    GameBase::getShareGameBase()->fnHint();
}
