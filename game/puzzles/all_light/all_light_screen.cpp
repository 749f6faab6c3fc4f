// AllLightGameManager: the shared light-puzzle layer; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/all_light/all_light_screen.h"

#include "engine/director.h"
#include "play/game_play_base.h"

AllLightGameManager* AllLightGameManager::_sm_SharedAlllightGameManager = nullptr;

AllLightGameManager::AllLightGameManager() {
    init();
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    autorelease();
    if (_sm_SharedAlllightGameManager == nullptr) _sm_SharedAlllightGameManager = this;
}

AllLightGameManager::~AllLightGameManager() {
    // The hub never destroys it; a tear-down that does must not leave the shared pointer dangling.
    if (_sm_SharedAlllightGameManager == this) _sm_SharedAlllightGameManager = nullptr;
}

bool AllLightGameManager::initGameManager() { return true; }
void AllLightGameManager::ResetGame_SelectStage(int /*stage*/) {
    GamePlayBase::fnStageBuildPanel(false);
    m_bBoardCleared = false;
}
// The board's build shows the panel as a new level does.
void AllLightGameManager::ResetGame() {
    GamePlayBase::fnStageBuildPanel(false);
    m_bBoardCleared = false;
}
void AllLightGameManager::Undo_play() {}
void AllLightGameManager::setting_HintMode(int /*mode*/, int /*price*/) {}

bool AllLightGameManager::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void AllLightGameManager::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void AllLightGameManager::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
