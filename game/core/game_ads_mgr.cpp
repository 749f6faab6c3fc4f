// GameADSMgr: the delivery countdown, the hand-over to the result panel or the asking popup, and its analytics.
#include "core/game_ads_mgr.h"

#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "data/user_settings.h"
#include "popup/game_popup_base.h"
#include "popup/popup_kind_table.h"

GameADSMgr* GameADSMgr::sm_pGameADSMgr = nullptr;

namespace {

// Whether the popup of that kind has finished its close animation: hidden with its close flag still set.
bool hasClosed(const GamePopupMgr* popups, ePOPUP_NUMBER kind) {
    const GamePopupBase* popup = popups->fnGetPopup(kind);
    return popup != nullptr && popup->getCloseAction() && !popup->isVisible();
}

}  // namespace

GameADSMgr* GameADSMgr::getShareGameADSMgr() {
    if (sm_pGameADSMgr == nullptr) sm_pGameADSMgr = new GameADSMgr();
    return sm_pGameADSMgr;
}

bool GameADSMgr::fnWatchRewardADS(ePOPUP_NUMBER popup, bool resultPanel) {
    if (popup == ePOPUP_NUMBER_NONE && !resultPanel) return false;
    m_bForResultPanel = resultPanel;
    m_ePopupNumber = popup;
    m_nDeliveryCountdown = kDeliveryFrames;
    return true;
}

void GameADSMgr::fnTick(float /*dt*/) {
    if (m_nDeliveryCountdown == 1) {
        fnDeliver();
    } else if (m_nDeliveryCountdown >= 2) {
        --m_nDeliveryCountdown;
    }
}

void GameADSMgr::fnDeliver() {
    // Whatever the reward pays is written in one go.
    const lumareef::UserDataBatch batch;
    const ePOPUP_NUMBER popup = m_ePopupNumber;
    const bool forResultPanel = m_bForResultPanel;
    const lumareef::PopupKind& rule = lumareef::popupKind(popup);
    const char* value = "1";
    GamePopupMgr* popups = nullptr;
    if (forResultPanel) {
        lumareef::hubUIMgr()->fnResultUIWatchADS();
    } else {
        popups = lumareef::hubPopupMgr();
        popups->fnCompleteWatchRewardADS(popup);
        if (!rule.keptAfterReward) popups->fnReleasePopup(popup, true, false);
        value = rule.rewardLogValue;
    }
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("Reward_check", "reward_check", value, nullptr,
                                                                      nullptr, nullptr, nullptr);
    m_nDeliveryCountdown = 0;
    m_ePopupNumber = ePOPUP_NUMBER_NONE;
    m_bForResultPanel = false;
    // A popup whose close ended while its reward was pending had its release skipped; it is made now,
    // or the kind could never open again.
    if (popups != nullptr && rule.keptAfterReward && hasClosed(popups, popup))
        popups->fnReleasePopup(popup, false, false);
}
