// GameJniHelper: singleton access and the host calls; without a host every call is kept in order.
#include "core/game_jni_helper.h"

#include "core/game_math.h"
#include "engine/device.h"
#include "engine/log.h"

GameJniHelper* GameJniHelper::sm_pGameJniHelper = nullptr;

namespace {
std::string flag(bool on) { return on ? "1" : "0"; }
}  // namespace

GameJniHelper* GameJniHelper::getShareGameJniHelper() {
    if (sm_pGameJniHelper == nullptr) sm_pGameJniHelper = new GameJniHelper();
    return sm_pGameJniHelper;
}

void GameJniHelper::fnCallHost(std::string method, std::vector<std::string> args) {
    m_vecHostCalls.push_back({std::move(method), std::move(args)});
}

std::string GameJniHelper::fnCurrentCountry() {
    std::string country = eng::DeviceInfo::instance().getCountryCode();
    eng::log("### fnCurrentCountry %s ###", country.c_str());
    return country;
}

void GameJniHelper::FirebaseAnalytics_SendLog(const char* event, const char* parameter, const char* value,
                                              const char* extra1, const char* extra2, const char* extra3,
                                              const char* extra4) {
    if (event == nullptr || parameter == nullptr || value == nullptr) return;
    auto orEmpty = [](const char* extra) { return std::string(extra != nullptr ? extra : "Empty"); };
    fnCallHost("fnFirebaseLogJNI",
               {event, parameter, value, orEmpty(extra1), orEmpty(extra2), orEmpty(extra3), orEmpty(extra4)});
}

void GameJniHelper::fnGoogleADMobSoundControll(bool on) {
    if (on == m_bLastSoundState) return;
    m_bLastSoundState = on;
    fnCallHost("fnADMobSoundControllJNI", {flag(on)});
}

// The low-memory answer reaches the hub's memory flag once the hub takes it.
void GameJniHelper::fnMemoryCheck() { fnCallHost("fnGetMemorySizeInBytesJNI"); }

void GameJniHelper::fnDeviceDPIHight() {
    fnCallHost("getDeviceDPIHeightJNI");
    GameMath::getShareGameMath()->setPhoneDPI(eng::DeviceInfo::instance().getScreenDensity());
}

void GameJniHelper::fnGetDisPlayJNI() { fnCallHost("fnGetDisPlayJNI"); }
void GameJniHelper::fnGoogleLoginStart() { fnCallHost("fnGoogleLoginStartJNI"); }
void GameJniHelper::fnGoogleLoginOut(bool signIn) { fnCallHost("fnGoogleLogInOutJNI", {flag(signIn)}); }
void GameJniHelper::fnPitchSoundLoad() { fnCallHost("fnSoundLoadJNI"); }

void GameJniHelper::fnPitchPlay(std::string name, float pitch) {
    if (name.empty()) return;
    fnCallHost("fnSoundPlayJNI", {std::move(name), std::to_string(pitch)});
}

void GameJniHelper::fnProgressSetting(bool visible) { fnCallHost("fnProgressVisibleJNI", {flag(visible)}); }
void GameJniHelper::fnReviewGo() { fnCallHost("fnReviewGoJNI"); }
void GameJniHelper::fnCloudLoadStart() { fnCallHost("fnLoadGameDataJNI"); }

// Nothing reads a cloud text yet; the cloud-save reader takes it from here.
void GameJniHelper::fnCloudLoadFinish(const char* /*text*/) {}

void GameJniHelper::fnLocalNotificationSettingJNI(std::string title, std::string body, std::string id,
                                                  std::string time) {
    if (title.empty() || body.empty() || id.empty() || time.empty()) return;
    fnCallHost("fnNotificationSettingJNI", {std::move(title), std::move(body), std::move(id), std::move(time)});
}

void GameJniHelper::fnLocalNotificationCancelJNI(std::string id) {
    if (id.empty()) return;
    fnCallHost("fnNotificationCancelJNI", {std::move(id)});
}

void GameJniHelper::fnKillApp() { fnCallHost("KillApp"); }
