// GameBase hub services: daily notifications, the cloud restore and reload, the end-of-trial notice, the
// after-stage roulette wait, aquarium forwards.
#include <string>

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "play/puzzle_list_message.h"
#include "popup/game_popup_mgr.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr float kResultRouletteWait = 120.f;  // seconds
constexpr int kLastNotification = 7;
// Ids that an earlier build of the game may have scheduled; 0 is the morning's first notice.
constexpr int kCancelRanges[][2] = {{0, 28}, {101, 128}};

bool inTitleOrAquarium(eGAME_STATE state) { return state == eGAME_STATE_TITLE || state == eGAME_STATE_AQUARIUM; }

std::string text(int index) { return GameData::getShareGameData()->fnFindLanguageByIndex(index); }

void compareStep(int step) { eng::log("### fnCloudDataCompare %d ###", step); }

}  // namespace

void GameBase::fnNotificationCancel() {
    GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
    for (const auto& range : kCancelRanges)
        for (int id = range[0]; id <= range[1]; ++id) host->fnLocalNotificationCancelJNI(std::to_string(id));
}

// One notice a day at noon local time (the current seconds carried), for the coming week.
void GameBase::fnNotificationSetting() {
    if (!GameUserData::getShareGameUserData()->m_bNotice) return;
    const int32_t now = eng::Clock::instance().now();
    const eng::LocalTime local = eng::localTime(now);
    const int first = local.hour <= 11 ? 0 : 1;
    int64_t fireTime = int64_t(now) + int64_t(12 - local.hour) * 3600 - int64_t(local.minute) * 60;
    if (local.hour >= 12) fireTime += kSecondsPerDay;
    GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
    const std::string title = text(259);
    for (int k = first; k <= kLastNotification; ++k, fireTime += kSecondsPerDay)
        host->fnLocalNotificationSettingJNI(title, text(261 + k % 7), std::to_string(k), std::to_string(fireTime));
}

// The curtain's pending change would land in the middle of the start-up: the curtain stops where it is.
void GameBase::fnReloadStopCurtain() {
    for (eng::Sprite* node : {m_pViewChange, m_pViewChangeLogo}) {
        if (node == nullptr) continue;
        node->stopAllActions();
        node->setVisible(false);
    }
    // The particle burst removes itself once it has finished, possibly already: it is only forgotten.
    fnViewChangePaticleHide();
    m_bViewChangeApplied = true;  // a change call still on its way finds nothing to apply
    m_eViewChangeTargetState = eGAME_STATE_START;
    m_eViewChangeKind = eCHANGE_SCREEN_NONE;
}

// What the old screens left waiting on the hub would land in the rebuilt game (the end-of-trial notice over
// the new title): every one-shot and delayed action of the hub goes, the frame cycle stays.
void GameBase::fnReloadCancelPending() {
    for (const std::string& key : m_vecScheduledOnceKeys) unschedule(key);
    stopAllActions();
    // The entry chain's delayed feed-button return belongs to the old aquarium; the new one runs its own chain.
    if (GamePopupMgr::sm_pGamePopupMgr != nullptr) GamePopupMgr::sm_pGamePopupMgr->stopAllActions();
    m_eEndOfExperience = eGAME_NAME_NONE;  // the old progress's trial, not the loaded one's
}

// Screens and panels keep plain pointers into the records: they go before the records do. Before the title
// nothing of the kind has been built.
void GameBase::fnReloadReleaseScreens() {
    m_pPuzzleOpenGameInfo = nullptr;
    m_pAquariumOpenFishData = nullptr;
    m_pAquariumOpenDecoData = nullptr;
    if (m_eGameState < eGAME_STATE_TITLE) return;
    fnLeaveViewChange(eGAME_STATE_DATA_LOAD);
    fnRemoveAquarium();
    lumareef::hubUIMgr()->fnGamePlayCongratsUIDesyroy();
}

// The one way the content goes, for a cloud reload and for the hub's own end. Whatever holds a plain pointer
// into the records goes first: every popup (the hidden ones kept for the red dots too), the effects, then the
// screens and panels. Nothing else may keep a record pointer across this.
void GameBase::fnReleaseContent() {
    if (lumareef::hubHolds(this, GamePopupMgr::sm_pGamePopupMgr)) GamePopupMgr::sm_pGamePopupMgr->fnPopupDestroy();
    if (lumareef::hubHolds(this, GameCommonActionMgr::sm_pGameCommonActionMgr))
        GameCommonActionMgr::sm_pGameCommonActionMgr->fnDestroy();
    fnReloadReleaseScreens();
    // Rebuilt from the store and the data files on their next use.
    GameUserData::fnClassDestroy();
    GameData::fnClassDestroy();
}

void GameBase::fnCloudLoadGameReload(bool restart) {
    GameJniHelper::getShareGameJniHelper()->fnProgressSetting(true);
    fnReloadCancelPending();
    fnReloadStopCurtain();
    fnReleaseContent();
    if (!restart) return;
    fnChangeState(eGAME_STATE_DATA_LOAD);
    m_bCloudLoadSuccessPopup = true;
    lumareef::hubUIMgr()->fnExpUpdate(true);
}

void GameBase::fnCloudDataCompareApply(const std::string& cloudText) {
    const lumareef::CloudCompareDecision decision =
        GameUserData::getShareGameUserData()->fnCloudDataCompare(cloudText.c_str());
    // From here on the old player records are not touched: the reload deletes them.
    switch (decision) {
    case lumareef::CloudCompareDecision::Restore:
        fnCloudLoadGameReload(false);
        compareStep(10);
        lumareef::hubTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_END);
        compareStep(11);
        fnChangeState(eGAME_STATE_MEMORY_CHECK);
        compareStep(12);
        m_eCloudDataKind = eCLOUD_DATA_KIND_DONE;
        compareStep(13);
        break;
    case lumareef::CloudCompareDecision::RestoreLate:
        // The start-up is over: the game is rebuilt from the data-load state, as after a load from the popup.
        eng::log("### fnCloudDataCompare restore after start-up: reload ###");
        m_eCloudDataKind = eCLOUD_DATA_KIND_DONE;
        lumareef::hubTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_END);
        fnCloudLoadGameReload(true);
        break;
    case lumareef::CloudCompareDecision::Settled:
        break;
    }
}

void GameBase::fnEndOfExperiencePopupOpen() {
    if (m_eEndOfExperience == eGAME_NAME_NONE || m_eEndOfExperience == 999) return;
    tagPUZZLEGAMEINFO* puzzle = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(m_eEndOfExperience);
    if (puzzle == nullptr) return;
    const bool anyKind = !puzzle->vecLimitPuzzle.empty() && puzzle->vecLimitPuzzle.front() == 999;
    const std::string message = lumareef::puzzleLockMessage(anyKind ? 225 : 187, *puzzle);
    lumareef::hubPopupMgr()->fnGamePopupEndofExperience(lumareef::puzzleIconPath(*puzzle), text(186), message, "", puzzle);
    m_eEndOfExperience = eGAME_NAME_NONE;
}

bool GameBase::fnResultRouletteOpenCheck() {
    return GameUserData::getShareGameUserData()->fnGetGameClearAllCount() >= 10 &&
           m_nDelayResultRoulettePuzzleClearCount >= 2 && m_fResultRouletteWaitTimer == 0.f;
}

void GameBase::fnResultRouletteOpenCheckInit() {
    m_fResultRouletteWaitTimer = kResultRouletteWait;
    m_nDelayResultRoulettePuzzleClearCount = 0;
}

bool GameBase::fnFishLoading(tagAQUARIUMFISHDATA* data, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                             eWHERE_ADD_CREATURE where) {
    if (!inTitleOrAquarium(m_eGameState) || m_pAquarium == nullptr) return false;
    return m_pAquarium->fnFishLoading(data, color, size, where);
}

bool GameBase::fnDecoLoading(tagAQUARIUMDECODATA* data, eAQUARIUM_COLOR_KIND color, eng::Vec2 position,
                             eWHERE_ADD_CREATURE where) {
    if (!inTitleOrAquarium(m_eGameState) || m_pAquarium == nullptr) return false;
    return m_pAquarium->fnDecoLoading(data, color, position, where);
}

void GameBase::fnFishFeeding(eng::ui::Button* button) {
    if (m_eGameState == eGAME_STATE_AQUARIUM && m_pAquarium != nullptr) m_pAquarium->fnFishFeeding(button);
}

void GameBase::fnCreatureNameChange() {
    if (m_pAquarium != nullptr) m_pAquarium->fnCreatureNameChange();
}

void GameBase::fnEMotionListSetting(eMOTION_LIST emotion) {
    if (m_eGameState == eGAME_STATE_AQUARIUM && m_pAquarium != nullptr) m_pAquarium->fnEMotionListSetting(emotion);
}
