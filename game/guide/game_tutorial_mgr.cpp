// GameTutorialMgr: the tutorial gate and its end; the steps themselves arrive with the tutorial.
#include "guide/game_tutorial_mgr.h"

#include "data/game_user_data.h"
#include "data/user_setting_keys.h"
#include "engine/ref.h"
#include "engine/settings_store.h"
#include "data/user_settings.h"
#include "popup/game_popup_mgr.h"

GameTutorialMgr* GameTutorialMgr::sm_pGameTutorialMgr = nullptr;

GameTutorialMgr* GameTutorialMgr::createShareGameTutorialMgr() {
    if (sm_pGameTutorialMgr == nullptr) {
        sm_pGameTutorialMgr = eng::createAutoreleased<GameTutorialMgr>();
        sm_pGameTutorialMgr->retain();  // the singleton outlives any parent it is given
    }
    return sm_pGameTutorialMgr;
}

void GameTutorialMgr::fnReadStoredStep() {
    m_nStoredStep = eng::SettingsStore::instance().getIntegerForKey(lumareef::userkeys::kTutorial.name, 0);
    m_bStoredStepRead = true;
}

void GameTutorialMgr::fnTutorialTick(float /*dt*/) {
    // A finished tutorial no longer keeps the aquarium's treasure chest away.
    if (fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false)) GameUserData::getShareGameUserData()->setTreasureBoxNotOpen(false);
}
void GameTutorialMgr::fnOtherArrowAction(eng::Node* /*target*/, float /*delay*/) {}

void GameTutorialMgr::fnNextTutorial(eTUTORIAL_NUM step) {
    if (fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false)) return;  // finished is final
    if (step == eTUTORIAL_NUM_END) {
        GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
        popups->fnTutorialPopupSetting(step);
        popups->fnPopupDestroy();
    }
    m_eTutorialNum = step;
    m_nStoredStep = step;
    m_bStoredStepRead = true;
    eng::SettingsStore::instance().setIntegerForKey(lumareef::userkeys::kTutorial.name, step);
    lumareef::flushSettings();
}

void GameTutorialMgr::fnStoredStepChanged() {
    if (sm_pGameTutorialMgr != nullptr) sm_pGameTutorialMgr->m_bStoredStepRead = false;
}
