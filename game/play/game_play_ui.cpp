// GamePlayUI: the panel node with its button states; its buttons and labels arrive with the panel's layout.
#include "play/game_play_ui.h"

#include "core/game_math.h"
#include "core/game_ui_mgr.h"

void GamePlayUI::setVisible(bool visible) {
    GameUiBase::setVisible(visible);
    if (visible) m_bBackBtnEnable = true;
}

void GamePlayUI::fnHintBtnJumpInit() {}
void GamePlayUI::fnCurrentStageInfo() {}

void GamePlayUI::fnGamePlayUIResultAction() {
    m_bBackBtnEnable = false;
    scheduleOnce(
        [this](float) {
            setVisible(false);
            m_bBackBtnEnable = false;
            GameUIMgr::getShareGameUIMgr()->fnGameResultUIView(true);
        },
        0.5f, "result_hand_over");
}

void GamePlayUI::fnHelpHandAction(bool /*on*/) {}
void GamePlayUI::fnTutorialTextInit() { m_strTutorialText.clear(); }
void GamePlayUI::fnTutorialTextDestroy() { m_strTutorialText.clear(); }
void GamePlayUI::fnSetStringTutorialText(std::string text) { m_strTutorialText = std::move(text); }
void GamePlayUI::Tutorial_LB_setting(int kind) {
    if (kind == 0) m_strTutorialText.clear();
}
void GamePlayUI::fnUndoBtnOnOff(bool on) { m_bUndoBtnEnable = on; }
void GamePlayUI::fnHintValueChange(int price) { m_nHintPrice = price; }

// The design height between the bars until the bars exist.
float GamePlayUI::fnTopBottomGap() const { return 881.f * GameMath::getShareGameMath()->fnScreenViewSizeScale(); }

void GamePlayUI::fnCoinUpdate() {}
eng::Vec2 GamePlayUI::fnCoinUpdateActionPosition() const { return eng::Vec2(360.f, 1280.f); }
void GamePlayUI::fnTIck(float /*dt*/) {}
