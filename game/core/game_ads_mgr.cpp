// GameADSMgr: the singleton; no offer can be shown yet, so no reward is ever waiting.
#include "core/game_ads_mgr.h"

GameADSMgr* GameADSMgr::sm_pGameADSMgr = nullptr;

GameADSMgr* GameADSMgr::getShareGameADSMgr() {
    if (sm_pGameADSMgr == nullptr) sm_pGameADSMgr = new GameADSMgr();
    return sm_pGameADSMgr;
}

void GameADSMgr::fnTick(float /*dt*/) {}
