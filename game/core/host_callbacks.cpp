// The native callbacks: each stores its answer for the hub's frame cycle or changes the singletons at once.
#include "core/host_callbacks.h"

#include <string>

#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "base/game_math.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/log.h"

namespace {

constexpr int kCloudMessageDelayFrames = 5;

std::string orEmpty(const char* host) { return host != nullptr ? host : ""; }

}  // namespace

namespace MyJniHelper {

// Built as a string: the versions come from the host and may be of any length.
void ReciveAdIdJNI(const char* androidVersion, const char* appVersion) {
    const std::string subject =
        "[CRM] Lumareef v" + orEmpty(appVersion) + ", Android " + orEmpty(androidVersion) + " Support";
    GameJniHelper::getShareGameJniHelper()->fnSendMail(subject, " ");
}

void fnDisPlaySizeJNI(int width, int height) {
    eng::log("### DPI Phone Size x = %d y = %d in ###", width, height);
    GameMath::getShareGameMath()->setPhoneSize(eng::Size(float(width), float(height)));
}

void fnAchievementCheckJNI(const char* ids) { GameData::getShareGameData()->fnMarketAchievementSetting(ids); }

void fnSaveGameResultJNI(bool ok) {
    GameBase* hub = GameBase::getShareGameBase();
    // During the start-up exchange the result only ends it; nothing is shown.
    if (hub->getCloudDataKind() != eCLOUD_DATA_KIND_DONE) {
        hub->setCloudDataKind(eCLOUD_DATA_KIND_DONE);
        return;
    }
    hub->setCloudSaveResult(ok ? 1 : 2);
    hub->setCloudResultShowDelayTime(kCloudMessageDelayFrames);
}

void fnCloudLoadFailJNI() {
    GameJniHelper::getShareGameJniHelper()->fnCloudLoadFailed();
    GameBase* hub = GameBase::getShareGameBase();
    if (hub->getCloudLoadingStat() == eCLOUD_LODING_STAT_REQUESTED) {
        hub->setCloudLoadingStat(eCLOUD_LODING_STAT_ANSWERED);
        return;
    }
    hub->setCloudLoadingFailDelayTime(kCloudMessageDelayFrames);
}

}  // namespace MyJniHelper

namespace HostActivity {

void fnGoogleSignIn() {
    GameUserData::getShareGameUserData()->setGoogleLogin(true);
    lumareef::hubPopupMgr()->fnGamePopupGooglePlayUpdateCount();
    GameBase* hub = GameBase::getShareGameBase();
    // Only a waiting start-up sign-in goes on to load the cloud save.
    if (hub->getCloudDataKind() != eCLOUD_DATA_KIND_SIGN_IN) return;
    hub->setCloudDataKind(GameUserData::getShareGameUserData()->getFirstStart() ? eCLOUD_DATA_KIND_COMPARE
                                                                                : eCLOUD_DATA_KIND_RESTORE);
    GameJniHelper::getShareGameJniHelper()->fnCloudLoadStartUp();
    hub->setCloudLoadingStat(eCLOUD_LODING_STAT_REQUESTED);
}

void fnGoogleSignOut() {
    GameUserData::getShareGameUserData()->setGoogleLogin(false);
    lumareef::hubPopupMgr()->fnGamePopupGooglePlayUpdateCount();
}

}  // namespace HostActivity

namespace SaveGame {

// A text nobody asked for (no player's load and no start-up comparison waits) never reaches the progress.
void fnLoadGameDataJNI(const char* text) {
    if (text == nullptr) return;
    GameBase* hub = GameBase::getShareGameBase();
    const bool startUpWaits = hub->getCloudLoadingStat() == eCLOUD_LODING_STAT_REQUESTED;
    GameJniHelper* bridge = GameJniHelper::getShareGameJniHelper();
    if (!startUpWaits && !bridge->isCloudLoadWaiting()) {
        eng::log("### fnLoadGameDataJNI no load waits: cloud data dropped ###");
        return;
    }
    // The frame cycle passes on only texts with content, so an empty answer ends the player's wait here.
    if (!startUpWaits && text[0] == '\0') {
        bridge->fnCloudLoadFinish(text);
        return;
    }
    hub->setCloudLoadingDataForAndroid(text);
}

}  // namespace SaveGame
