// GameLabelMgr: singleton access and the current language code.
#include "core/game_label_mgr.h"

#include <utility>

GameLabelMgr* GameLabelMgr::sm_pLBMgr = nullptr;

GameLabelMgr* GameLabelMgr::getShareGameLabelMgr() {
    if (sm_pLBMgr == nullptr) sm_pLBMgr = new GameLabelMgr();
    return sm_pLBMgr;
}

void GameLabelMgr::fnSetCurrentLanguage(std::string code) {
    m_strCurrentLanguage = code.empty() ? std::string("en") : std::move(code);
}
