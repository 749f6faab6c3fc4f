// GamePlayBase: construction and the hint-attention touch check.
#include "play/game_play_base.h"

#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "engine/director.h"
#include "play/game_play_ui.h"

GamePlayBase::GamePlayBase() {
    init();
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    autorelease();
}

void GamePlayBase::fnGamePlayTouchCheck(eng::Touch* touch) {
    if (touch == nullptr) return;
    const eng::Vec2 world = touch->getLocation();
    for (eng::Node* area : {m_pPlayArea, m_pTrayArea}) {
        if (area == nullptr || area->getParent() == nullptr) continue;
        const eng::Vec2 local = area->getParent()->convertToNodeSpace(world);
        if (area->getBoundingBox().containsPoint(local)) GameUIMgr::getShareGameUIMgr()->fnGamePlayHintActionInit();
    }
}

void GamePlayBase::fnStageBuildPrologue(bool reset) {
    fnStageBuildPanel(reset);
    fnGamePlayScale();
}

void GamePlayBase::fnStageBuildPanel(bool reset) {
    if (GameBase* hub = GameBase::getShareGameBase()) hub->fnChangeMapImg();
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    ui->fnGamePlayUiView(true, reset);
    ui->fnUndoBtnOnOff(false);
}

GamePlayBase::ResultLayoutTarget GamePlayBase::fnResultLayoutTarget(const eng::Node& board) {
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    ResultLayoutTarget target;
    const float height = board.getContentSize().height;
    if (height > 0.f) target.scale = ui->fnResultUISpaceHeight() / height;
    target.centreY = static_cast<float>(ui->fnResultUICenterValue());
    return target;
}

// The panel may still show the stage before (a restart or a next stage under the curtain): neither its
// buttons nor the back key may act on a stage that is not there.
void GamePlayBase::fnStageMissing(eGAME_NAME kind, int stage) {
    if (GamePlayUI* panel = GameUIMgr::getShareGameUIMgr()->getGamePlayUI()) {
        panel->setVisible(false);
        panel->setBackBtnEnable(false);
    }
    if (GameBase* hub = GameBase::getShareGameBase()) hub->fnPuzzleStageMissing(kind, stage);
}
