// The neighbouring services the player's progress calls, each reached in one place.
#include "data/user_data_links.h"

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "guide/game_tutorial_mgr.h"

namespace lumareef {

void sendAnalytics(const char* event, const char* parameter, const std::string& value) {
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(event, parameter, value.c_str(), nullptr, nullptr,
                                                                      nullptr, nullptr);
}

void sendSoundStateToHost(bool on) { GameJniHelper::getShareGameJniHelper()->fnGoogleADMobSoundControll(on); }
std::string hostAppVersion() { return GameJniHelper::getShareGameJniHelper()->fnAppVersion(); }

bool tutorialFinished() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

int newsTableVersion() { return GameData::getShareGameData()->fnGetNewsVersion(); }

// The loaders cut the text up in place: they get a copy of their own.
void loadFishSaveData(std::string text) { GameData::getShareGameData()->fnLoadFishSaveData(text.data()); }
void loadDecoSaveData(std::string text) { GameData::getShareGameData()->fnLoadDecoSaveData(text.data()); }
std::string fishSaveText() { return GameData::getShareGameData()->fnCreateFIshSaveData(); }
std::string decoSaveText() { return GameData::getShareGameData()->fnCreateDecoSaveData(); }

void playBackgroundMusic() { GameSound::getShareGameSound()->fnBGMPlay(); }
void stopBackgroundMusic() { GameSound::getShareGameSound()->fnBGMStop(); }

void scheduleNotifications() { GameBase::getShareGameBase()->fnNotificationSetting(); }
void cancelNotifications() { GameBase::getShareGameBase()->fnNotificationCancel(); }

// Without a hub the game is at its first state; asking must not build one.
eGAME_STATE hubGameState() {
    return GameBase::sm_pGameBase != nullptr ? GameBase::sm_pGameBase->getGameState() : eGAME_STATE_START;
}

eCLOUD_DATA_KIND hubCloudDataKind() { return GameBase::getShareGameBase()->getCloudDataKind(); }
void setHubCloudDataKind(eCLOUD_DATA_KIND kind) { GameBase::getShareGameBase()->setCloudDataKind(kind); }
void changeHubState(eGAME_STATE state) { GameBase::getShareGameBase()->fnChangeState(state); }

void uploadLocalProgress() { GameJniHelper::getShareGameJniHelper()->fnCloudSave(); }

}  // namespace lumareef
