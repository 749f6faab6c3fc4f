// GameBase coin and experience flights and offline-coin bubbles, least form: nothing flies yet, so every count is complete.
#include "core/game_base.h"
#include "core/game_base_managers.h"

float GameBase::fnCoinAction(eng::Vec2, eng::Vec2, bool) {
    m_nCoinActionCount = kCoinSpriteCount;
    return 0.f;
}

void GameBase::fnExpAction(eng::Vec2, eng::Vec2, float) { m_nExpActionCount = kExpSpriteCount; }
void GameBase::fnCumulativeCoinImgCreate(float) {}
void GameBase::fnCumulativeCoinStartAction(eng::Sprite*) {}
void GameBase::fnCoinActionComplete() {}
void GameBase::fnExpActionComplete() {}
void GameBase::fnCumulativeCoinActionComplete(eng::Node*) {}
void GameBase::fnCumulativeCoinRepeatAction(eng::Node*) {}
void GameBase::fnCumulativeCoinPaticleRelease(eng::Node*) {}
void GameBase::fnCoinUpdate() { lumareef::hubUIMgr()->fnCoinUpdate(); }
