// GameBase hub services: daily notifications, the reload after a cloud load, the after-stage roulette wait, aquarium forwards.
#include <string>

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr float kResultRouletteWait = 120.f;  // seconds

bool inTitleOrAquarium(eGAME_STATE state) { return state == eGAME_STATE_TITLE || state == eGAME_STATE_AQUARIUM; }

}  // namespace

// Ids 1..28 and 101..128; id 0 is never cancelled.
void GameBase::fnNotificationCancel() {
    GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
    for (int id = 1; id <= 28; ++id) host->fnLocalNotificationCancelJNI(std::to_string(id));
    for (int id = 101; id <= 128; ++id) host->fnLocalNotificationCancelJNI(std::to_string(id));
}

// One notice a day at noon local time (the current seconds carried), for the coming week.
void GameBase::fnNotificationSetting() {
    if (!GameUserData::getShareGameUserData()->m_bNotice) return;
    const int32_t now = eng::Clock::instance().now();
    const eng::LocalTime local = eng::localTime(now);
    const int first = local.hour <= 11 ? 0 : 1;
    int64_t fireTime = int64_t(now) + int64_t(12 - local.hour) * 3600 - int64_t(local.minute) * 60;
    if (local.hour >= 12) fireTime += kSecondsPerDay;
    GameData* data = GameData::getShareGameData();
    GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
    const std::string title = data->fnFindLanguageByIndex(259);
    for (int k = first; k <= 7; ++k, fireTime += kSecondsPerDay)
        host->fnLocalNotificationSettingJNI(title, data->fnFindLanguageByIndex(261 + k % 7), std::to_string(k),
                                            std::to_string(fireTime));
}

// The cloud text is already in the settings store; the singletons are rebuilt from it on next use.
void GameBase::fnCloudLoadGameReload(bool restart) {
    GameJniHelper::getShareGameJniHelper()->fnProgressSetting(true);
    lumareef::hubPopupMgr()->fnPopupDestroy();
    GameUserData::fnClassDestroy();
    GameData::fnClassDestroy();
    if (!restart) return;
    fnChangeState(eGAME_STATE_DATA_LOAD);
    m_bCloudLoadSuccessPopup = true;
    lumareef::hubUIMgr()->fnExpUpdate(true);
}

// Least form: the end-of-trial offer is not built yet; only the "nothing pending" values are honoured.
void GameBase::fnEndOfExperiencePopupOpen() {}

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

void GameBase::fnDecoLoading(tagAQUARIUMDECODATA* data, eAQUARIUM_COLOR_KIND color, eng::Vec2 position,
                             eWHERE_ADD_CREATURE where) {
    if (inTitleOrAquarium(m_eGameState) && m_pAquarium != nullptr) m_pAquarium->fnDecoLoading(data, color, position, where);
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
