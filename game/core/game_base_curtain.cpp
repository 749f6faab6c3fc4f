// GameBase screen-change curtain, least form: no curtain is drawn yet, so a change is applied at once.
#include "core/game_base.h"

#include "engine/sprite.h"

void GameBase::fnViewChangeCreate(eGAME_STATE target, eCHANGE_SCREEN kind) {
    switch (kind) {
    case eCHANGE_SCREEN_STATE:
        fnChangeState(target);
        break;
    case eCHANGE_SCREEN_RESET:
        fnStageReset();
        break;
    case eCHANGE_SCREEN_NEXT:
        fnNextStage();
        break;
    default:
        break;
    }
}

// Nothing is pending without a curtain.
void GameBase::fnViewChangeStateChange() {}
void GameBase::fnViewChangeEnd() { m_eViewChangeTargetState = eGAME_STATE_START; }

void GameBase::fnViewChangeDestroy() {
    if (m_pViewChange != nullptr) {
        m_pViewChange->removeFromParentAndCleanup(true);
        m_pViewChange = nullptr;
    }
    if (m_pViewChangeLogo != nullptr) {
        m_pViewChangeLogo->removeFromParentAndCleanup(true);
        m_pViewChangeLogo = nullptr;
    }
}

void GameBase::fnViewChangePaticleHide() { m_pViewChangeParticle = nullptr; }
