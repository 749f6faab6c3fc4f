// GameBase frame cycle: the start-up states one per frame, the per-state ticks, cloud results and the hub's timers.
#include <algorithm>
#include <string>

#include "aquarium/aquarium.h"
#include "core/game_ads_mgr.h"
#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"

using lumareef::hubGuideMgr;
using lumareef::hubPopupMgr;
using lumareef::hubTutorialMgr;
using lumareef::hubUIMgr;

namespace {

constexpr float kIdleGuideSeconds = 20.f;
constexpr float kShopGuideThreshold = 17.f;

std::string text(int index) { return GameData::getShareGameData()->fnFindLanguageByIndex(index); }

void textPopup(int title, int body) { hubPopupMgr()->fnGamePopupTextPopup(text(title), text(body)); }

}  // namespace

bool GameBase::isTermsShow() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (store.getBoolForKey(lumareef::userkeys::kTerms.name)) return false;
    if (eng::DeviceInfo::instance().getLanguageCode() == "ko") return true;
    store.setBoolForKey(lumareef::userkeys::kTerms.name, true);
    lumareef::flushSettings();
    return false;
}

void GameBase::fnCycle(float dt) {
    if (m_pAquarium != nullptr) m_pAquarium->fnTick(dt);
    fnCycleStartUp(dt);
    // The state is read again: the start-up step may have changed it.
    if (lumareef::isPuzzleState(m_eGameState)) {
        fnCyclePuzzleManagers(dt);
    } else if (m_eGameState == eGAME_STATE_AQUARIUM) {
        fnCycleAquariumManagers(dt);
    }
    fnCycleCloudAndTimers(dt);
}

void GameBase::fnCycleStartUp(float dt) {
    switch (m_eGameState) {
    case eGAME_STATE_START:
        fnChangeState(isTermsShow() ? eGAME_STATE_TERMS : eGAME_STATE_GOOGLE_LOGIN);
        hubPopupMgr();
        break;
    case eGAME_STATE_TERMS:
        break;  // the terms popup moves on once the player accepts
    case eGAME_STATE_GOOGLE_LOGIN:
        fnCycleGoogleLogin(dt);
        break;
    case eGAME_STATE_MEMORY_CHECK:
    case eGAME_STATE_ADS_INIT:
    case eGAME_STATE_SOUND_LOAD:
    case eGAME_STATE_DATA_LOAD:
    case eGAME_STATE_DEVICE_CHECK:
    case eGAME_STATE_WAIT:
    case eGAME_STATE_NOTIFICATION:
        fnChangeState(static_cast<eGAME_STATE>(m_eGameState + 1));
        break;
    case eGAME_STATE_TITLE:
    case eGAME_STATE_AQUARIUM:
        fnCycleTitleAndAquarium(dt);
        break;
    case eGAME_STATE_VIEW_CHANGE:
    case eGAME_STATE_AQUARIUM_CHANGE:
    case eGAME_STATE_CONGRATS:
        break;
    default:
        if (lumareef::isPuzzleState(m_eGameState)) fnCyclePuzzleTick(dt);
        break;
    }
}

// The first launch waits up to 15 s for the games-service answer; a later launch does not wait.
void GameBase::fnCycleGoogleLogin(float dt) {
    if (GameUserData::getShareGameUserData()->getFirstStart()) {
        fnChangeState(eGAME_STATE_MEMORY_CHECK);
        return;
    }
    // Not armed: no sign-in was started, so no answer can come.
    if (m_fFirstStartCloudDataLodingDelayTimer <= 0.f) {
        fnChangeState(eGAME_STATE_MEMORY_CHECK);
        return;
    }
    m_fFirstStartCloudDataLodingDelayTimer -= dt;
    if (m_fFirstStartCloudDataLodingDelayTimer > 0.f) return;
    eng::log("### m_fFirstStartCloudDataLodingDelayTimer == 0 ###");
    // The wait is over, and with it the start-up exchange: a late sign-in or cloud text must not
    // restore progress in the middle of the game; a late text takes the reload path instead.
    m_eCloudDataKind = eCLOUD_DATA_KIND_DONE;
    if (m_eCloudLoadingStat == eCLOUD_LODING_STAT_REQUESTED) m_eCloudLoadingStat = eCLOUD_LODING_STAT_ANSWERED;
    m_fFirstStartCloudDataLodingDelayTimer = 0.f;
    fnChangeState(eGAME_STATE_MEMORY_CHECK);
}

void GameBase::fnCycleTitleAndAquarium(float dt) {
    hubPopupMgr()->fnCurtainUse(hubUIMgr()->fnAquariumUITick(dt));
    lumareef::hubEffectMgr()->fnTick(dt);
    if (m_eGameState != eGAME_STATE_AQUARIUM) return;
    m_fEMotionLockTimer = std::max(0.f, m_fEMotionLockTimer - dt);
    if (m_bCloudLoadSuccessPopup) {
        m_bCloudLoadSuccessPopup = false;
        textPopup(661, 675);
    }
    fnCycleIdlePlayGuide(dt);
}

void GameBase::fnCyclePuzzleTick(float dt) {
    fnPuzzleScreenTick(dt);
    // No idle play guide counts down while a puzzle runs.
    m_fGuideKind5View = kIdleGuideSeconds;
}

void GameBase::fnCyclePuzzleManagers(float dt) {
    // A touch on the result screen skips the reward coin flight.
    if (m_nNextStageActionTouch == 2) {
        for (eng::Sprite* coin : m_arrCoinSprites) {
            if (coin == nullptr) continue;
            coin->stopAllActions();
            coin->setVisible(false);
        }
        m_nCoinActionCount = kCoinSpriteCount;
        m_nNextStageActionTouch = 0;
    }
    hubGuideMgr()->m_bPlayGuideDone = false;
    hubUIMgr()->fnCoinUpdate();
    hubTutorialMgr()->fnTutorialTick(dt);
    hubPopupMgr()->fnTick(dt);
    hubGuideMgr()->fnGuideTick(dt);
    hubUIMgr()->fnTick(dt);
}

void GameBase::fnCycleAquariumManagers(float dt) {
    // Unlike in a puzzle, the guide is ticked before the popup manager.
    hubUIMgr()->fnCoinUpdate();
    hubUIMgr()->fnExpUpdate(false);
    hubTutorialMgr()->fnTutorialTick(dt);
    hubGuideMgr()->fnGuideTick(dt);
    hubPopupMgr()->fnTick(dt);
    hubUIMgr()->fnTick(dt);
    // A save result waits for the aquarium, then five of its frames.
    if (m_nCloudSaveResult != 0) {
        --m_nCloudResultShowDelayTime;
        if (m_nCloudResultShowDelayTime == 0) {
            if (m_nCloudSaveResult == 2) textPopup(660, 674);
            else if (m_nCloudSaveResult == 1) textPopup(660, 673);
            m_nCloudSaveResult = 0;
        }
    }
    if (m_bCreatureShopWordTapOpen) {
        hubPopupMgr()->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FIXED_TERM, false);
        m_bCreatureShopWordTapOpen = false;
    }
}

// Guide 4 points at the play button once the aquarium has been left untouched for a while.
void GameBase::fnCycleIdlePlayGuide(float dt) {
    GameGuideMgr* guide = hubGuideMgr();
    const GamePopupMgr* popups = hubPopupMgr();
    const bool popupOpen = !popups->getPopupStack().empty();
    if (guide->m_bPlayGuideDone) {
        if (guide->m_eGuideKind == eGUIDE_KIND_PLAY && popupOpen)
            guide->fnTouch(nullptr, eng::ui::Widget::TouchEventType::ENDED);
        return;
    }
    const bool countdown = (m_nFirstObjectOpenTrigger == 3 && m_fIdleGuideThreshold != 0.f) ||
                           (!popupOpen && guide->m_eGuideKind == eGUIDE_KIND_NONE);
    if (guide->m_eGuideKind == eGUIDE_KIND_SHOP && m_nFirstObjectOpenTrigger == 0) {
        m_fIdleGuideThreshold = kShopGuideThreshold;
        m_nFirstObjectOpenTrigger = 1;
    }
    if (countdown) {
        const float left = m_fGuideKind5View - m_fIdleGuideThreshold;
        if (left > 0.f && left - dt <= 0.f) {
            guide->fnGuideSetting(eGUIDE_KIND_PLAY);
            m_fGuideKind5View = kIdleGuideSeconds;
            m_fIdleGuideThreshold = 0.f;
        }
        m_fGuideKind5View = std::max(0.f, m_fGuideKind5View - dt);
        return;
    }
    const ePOPUP_NUMBER top = popups->fnGetTopPopupNumber();
    if ((guide->getBeforeGuideKind() == eGUIDE_KIND_PLAY || guide->m_eGuideKind == eGUIDE_KIND_PLAY) &&
        top != ePOPUP_NUMBER_NONE && top != ePOPUP_NUMBER_PUZZLE_LIST)
        guide->fnGuildFinishNow();
    m_fGuideKind5View = kIdleGuideSeconds;
}

void GameBase::fnCycleCloudAndTimers(float dt) {
    // Texts the host delivered are applied here, on a later frame, never inside its callback.
    if (!m_strCloudLoadingDataForAndroid.empty()) {
        const std::string delivered = m_strCloudLoadingDataForAndroid;
        m_strCloudLoadingDataForAndroid.clear();
        if (m_eCloudLoadingStat == eCLOUD_LODING_STAT_REQUESTED) {
            m_eCloudLoadingStat = eCLOUD_LODING_STAT_ANSWERED;
            fnCloudDataCompareApply(delivered);
        } else {
            GameJniHelper::getShareGameJniHelper()->fnCloudLoadFinish(delivered.c_str());
            // The loaded save is in the store; until the reload rebuilds the records, their old progress must
            // not be written over it.
            if (m_nCloudLoadingDelayTime > 0) lumareef::holdProgressWrites(true);
        }
    }
    GameADSMgr::getShareGameADSMgr()->fnTick(dt);
    GameSound::getShareGameSound()->fnVolumeTick(dt);
    if (m_nCloudLoadingDelayTime >= 1 && --m_nCloudLoadingDelayTime == 0) fnCloudLoadGameReload(true);
    if (m_nCloudLoadingFailDelayTime >= 1 && --m_nCloudLoadingFailDelayTime == 0) textPopup(661, 676);
    if (m_fResultRouletteWaitTimer > 0.f) m_fResultRouletteWaitTimer = std::max(0.f, m_fResultRouletteWaitTimer - dt);
}
