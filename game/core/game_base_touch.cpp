// GameBase touch routing and back key, least form: the title gets its touches; other screens are not routed yet.
#include "core/game_base.h"
#include "core/game_title.h"

bool GameBase::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (m_eGameState == eGAME_STATE_TITLE && m_pGameTitle != nullptr) m_pGameTitle->onTouchBegan(touch, event);
    return true;  // the hub claims every touch, without swallowing it
}

void GameBase::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (m_eGameState == eGAME_STATE_TITLE && m_pGameTitle != nullptr) m_pGameTitle->onTouchMoved(touch, event);
}

void GameBase::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (m_eGameState == eGAME_STATE_TITLE && m_pGameTitle != nullptr) m_pGameTitle->onTouchEnded(touch, event);
}

void GameBase::onTouchCancelled(eng::Touch*, eng::Event*) {}

void GameBase::onKeyReleased(eng::KeyCode, eng::Event*) {}
