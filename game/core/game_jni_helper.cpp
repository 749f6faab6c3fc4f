// GameJniHelper: each host call with its guard, the answers it takes back and the cloud-load wait.
#include "core/game_jni_helper.h"

#include <array>

#include "core/device_facts_host.h"
#include "core/game_base.h"
#include "base/game_math.h"
#include "core/host_interface.h"
#include "base/puzzle_kind_table.h"
#include "data/game_user_data.h"
#include "engine/log.h"

// Passes the game's requests to the host application and takes back its answers. A request first
// drops unusable arguments, then goes through fnHost, which notes the call for the current
// recorder and returns the installed host or the built-in fallback. Device facts come back as
// optionals, so a missing answer ends in a default or in no change. A cloud load is answered
// through fnCloudLoadFinish, which takes the text only while m_bCloudLoadWaiting is set. Host and
// recorder are static, so they do not depend on the singleton instance.
GameJniHelper* GameJniHelper::sm_pGameJniHelper = nullptr;
HostInterface* GameJniHelper::sm_pHost = nullptr;
HostCallRecorder* GameJniHelper::sm_pRecorder = nullptr;

namespace {

std::string flag(bool on) { return on ? "1" : "0"; }

// The version of this build, for a host that does not report the app's own.
constexpr const char* kBuildVersion = "1.0.0";

// Frames after an applied cloud text until the hub rebuilds the game from it.
constexpr int kCloudReloadDelayFrames = 5;

// Built at the first call made without an installed host, then kept for the rest of the run, so
// the reference handed out stays valid.
HostInterface& fallbackHost() {
    static DeviceFactsHost host;
    return host;
}

}  // namespace

GameJniHelper* GameJniHelper::getShareGameJniHelper() {
    if (sm_pGameJniHelper == nullptr) sm_pGameJniHelper = new GameJniHelper();
    return sm_pGameJniHelper;
}

// Takes effect from the next call on; null puts the fallback host back in use. The caller keeps
// ownership, so the host must be uninstalled here before it is destroyed.
void GameJniHelper::fnSetHost(HostInterface* host) { sm_pHost = host; }

// Recorders form a stack through m_pPrevious: with A alive, making B sends new calls to B alone,
// and A resumes when B ends.
HostCallRecorder::HostCallRecorder() : m_pPrevious(GameJniHelper::sm_pRecorder) { GameJniHelper::sm_pRecorder = this; }

// Recorders end in the reverse order of their making, as scopes and members do.
HostCallRecorder::~HostCallRecorder() {
    if (GameJniHelper::sm_pRecorder == this) GameJniHelper::sm_pRecorder = m_pPrevious;
}

// The reference points into the current recorder and must not be kept beyond its life. The empty
// list is static because it too is returned by reference.
const std::vector<tagHOSTCALL>& GameJniHelper::fnGetHostCalls() const {
    static const std::vector<tagHOSTCALL> none;
    return sm_pRecorder != nullptr ? sm_pRecorder->m_vecCalls : none;
}

// The call is noted before it is made, so the record shows what was asked even if the host does
// nothing with it. The texts serve the record only; the caller passes the real arguments to the
// returned host itself.
HostInterface& GameJniHelper::fnHost(std::string method, std::vector<std::string> args) {
    if (sm_pRecorder != nullptr) sm_pRecorder->m_vecCalls.push_back({std::move(method), std::move(args)});
    return sm_pHost != nullptr ? *sm_pHost : fallbackHost();
}

// --- cloud save ---

void GameJniHelper::fnCloudLoadStart() {
    // Set before the request, so that a host answering from within the call already finds the load
    // waiting.
    m_bCloudLoadWaiting = true;
    fnHost("fnLoadGameDataJNI").fnLoadGameDataJNI();
}

// Leaves m_bCloudLoadWaiting alone, so this request by itself does not make fnCloudLoadFinish
// accept a text.
void GameJniHelper::fnCloudLoadStartUp() { fnHost("fnLoadGameDataJNI").fnLoadGameDataJNI(); }

void GameJniHelper::fnCloudSave() {
    GameUserData* user = GameUserData::getShareGameUserData();
    const std::string text = user->fnCloudDataSave();
    if (text.empty() || !user->m_bGoogle) return;
    fnHost("fnSaveGameDataJNI", {text}).fnSaveGameDataJNI(text);
}

// Only a load the player started takes a text here; any other would overwrite progress nobody asked to replace.
void GameJniHelper::fnCloudLoadFinish(const char* text) {
    if (!m_bCloudLoadWaiting) {
        eng::log("### fnCloudLoadFinish no load waits: cloud data dropped ###");
        return;
    }
    // Cleared before the text is checked: a null or empty answer also ends the wait, and a second
    // delivery for the same load is dropped.
    m_bCloudLoadWaiting = false;
    if (text == nullptr) {
        eng::log("### fnCloudLoadFinish czCloudData null ###");
        return;
    }
    if (text[0] == '\0') {
        eng::log("### fnCloudLoadFinish czCloudData len 0 ###");
        return;
    }
    // The stored progress is replaced first; the delay then counts down to the reload that reads
    // it.
    GameUserData::getShareGameUserData()->fnCloudDataRead(text);
    GameBase::getShareGameBase()->setCloudLoadingDelayTime(kCloudReloadDelayFrames);
}

// --- analytics ---

void GameJniHelper::FirebaseAnalytics_SendLog(const char* event, const char* parameter, const char* value,
                                              const char* extra1, const char* extra2, const char* extra3,
                                              const char* extra4) {
    // These three become strings without a fallback, and building a std::string from null is
    // undefined. The extras may be null because orEmpty replaces them.
    if (event == nullptr || parameter == nullptr || value == nullptr) return;
    auto orEmpty = [](const char* extra) { return std::string(extra != nullptr ? extra : "Empty"); };
    const std::array<std::string, 7> texts = {event,           parameter,       value,          orEmpty(extra1),
                                              orEmpty(extra2), orEmpty(extra3), orEmpty(extra4)};
    fnHost("fnFirebaseLogJNI", {texts.begin(), texts.end()})
        .fnFirebaseLogJNI(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]);
}

void GameJniHelper::fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE direction, eFIREBASE_COIN_CHANGE_KIND kind,
                                         int amount) {
    const char* directionText = direction == eFIREBASE_COIN_CHANGE_GET   ? "get"
                                : direction == eFIREBASE_COIN_CHANGE_USE ? "use"
                                                                         : "";
    const char* kindText = kind == eFIREBASE_COIN_CHANGE_KIND_HINT ? "hint" : "";
    // A direction or kind without a text leaves its place empty but keeps both underscores: GET
    // with kind NONE and 50 gives "get__50".
    const std::string value = std::string(directionText) + "_" + kindText + "_" + std::to_string(amount);
    FirebaseAnalytics_SendLog("coin_Event", "coin_change", value.c_str(), nullptr, nullptr, nullptr, nullptr);
}

std::string GameJniHelper::fnFirebaseLogGameName() {
    // The lookup gives null for a state that has no puzzle entry, hence the check before the name
    // is read.
    const lumareef::PuzzleKindEntry* kind = lumareef::puzzleKindEntry(GameBase::getShareGameBase()->getGameState());
    return kind != nullptr ? kind->analyticsName : "";
}

void GameJniHelper::fnFaceBookAchieveLevelEvent(std::string text) {
    if (text.empty()) return;
    fnHost("fnFaceBookAchieveLevelEventJNI", {text}).fnFaceBookAchieveLevelEventJNI(text);
}

// --- games service ---

void GameJniHelper::fnGoogleLoginStart() { fnHost("fnGoogleLoginStartJNI").fnGoogleLoginStartJNI(); }

void GameJniHelper::fnGoogleLoginOut(bool signIn) {
    fnHost("fnGoogleLogInOutJNI", {flag(signIn)}).fnGoogleLogInOutJNI(signIn);
}

void GameJniHelper::fnAchievementShow() { fnHost("fnAchievementShow").fnAchievementShow(); }

void GameJniHelper::fnAchievementUnLock(std::string id) {
    if (id.empty()) return;
    fnHost("fnAchievementUnlock", {id}).fnAchievementUnlock(id);
}

void GameJniHelper::fnLeaderBoardShow() { fnHost("fnLeaderboardShow").fnLeaderboardShow(); }

// Only the id is checked; a zero or negative score is sent as it is.
void GameJniHelper::fnLeaderBoardUpdate(std::string id, int score) {
    if (id.empty()) return;
    fnHost("fnLeaderboardUpdate", {id, std::to_string(score)}).fnLeaderboardUpdate(id, score);
}

// --- notifications ---

void GameJniHelper::fnLocalNotificationSettingJNI(std::string title, std::string body, std::string id,
                                                  std::string time) {
    if (title.empty() || body.empty() || id.empty() || time.empty()) return;
    fnHost("fnNotificationSettingJNI", {title, body, id, time}).fnNotificationSettingJNI(title, body, id, time);
}

void GameJniHelper::fnLocalNotificationCancelJNI(std::string id) {
    if (id.empty()) return;
    fnHost("fnNotificationCancelJNI", {id}).fnNotificationCancelJNI(id);
}

// --- system pages and the app ---

void GameJniHelper::fnReviewGo() { fnHost("fnReviewGoJNI").fnReviewGoJNI(); }
void GameJniHelper::fnEmailSupportJNI() { fnHost("getAdIdJNI").getAdIdJNI(); }

void GameJniHelper::fnSendMail(const std::string& subject, const std::string& body) {
    fnHost("SendMail", {subject, body}).SendMail(subject, body);
}

void GameJniHelper::fnWifiSettingWindowOpen() { fnHost("fnOpenWifiSettingJNI").fnOpenWifiSettingJNI(); }
void GameJniHelper::fnKillApp() { fnHost("KillApp").KillApp(); }

std::string GameJniHelper::fnAppVersion() {
    // The build version stands in only when the host returns no value; an empty text from the host
    // would be passed on unchanged.
    return fnHost("getVersion").getVersion().value_or(kBuildVersion);
}

void GameJniHelper::fnProgressSetting(bool visible) {
    fnHost("fnProgressVisibleJNI", {flag(visible)}).fnProgressVisibleJNI(visible);
}

// --- device facts ---

void GameJniHelper::fnMemoryCheck() {
    const std::optional<int> figure = fnHost("fnGetMemorySizeInBytesJNI").fnGetMemorySizeInBytesJNI();
    // Without a figure neither the hub's flag nor the user's setting is touched.
    if (!figure) return;
    GameBase* hub = GameBase::getShareGameBase();
    if (*figure <= 2) hub->setMomoryCheck(false);
    // Tests the hub's flag rather than the figure: a figure of 2 clears the flag and switches the
    // mode on, while 3 leaves the flag alone, yet still switches the mode on if it was already
    // false. Nothing here switches the mode off again.
    if (!hub->getMomoryCheck()) GameUserData::getShareGameUserData()->fnLowSpecificationOnOff(true);
}

void GameJniHelper::fnDeviceDPIHight() {
    const std::optional<float> dpi = fnHost("getDeviceDPIHeightJNI").getDeviceDPIHeightJNI();
    // With no answer the geometry service keeps the density it had.
    if (dpi) GameMath::getShareGameMath()->setPhoneDPI(*dpi);
}

void GameJniHelper::fnGetDisPlayJNI() { fnHost("fnGetDisPlayJNI").fnGetDisPlayJNI(); }

std::string GameJniHelper::fnCurrentCountry() {
    const std::optional<std::string> country = fnHost("fnPhoneCountry").fnPhoneCountry();
    if (!country) return "";
    eng::log("### fnCurrentCountry %s ###", country->c_str());
    // Passed on exactly as the host wrote it; the upper case is the host's doing, not enforced
    // here.
    return *country;
}

// --- sounds ---

void GameJniHelper::fnPitchSoundLoad() { fnHost("fnSoundLoadJNI").fnSoundLoadJNI(); }

void GameJniHelper::fnPitchPlay(std::string name, float pitch) {
    if (name.empty()) return;
    // The record holds the pitch with six decimals, 1.5 as "1.500000", while the host gets the
    // float itself.
    fnHost("fnSoundPlayJNI", {name, std::to_string(pitch)}).fnSoundPlayJNI(name, pitch);
}

// The state is recorded before the call, so a host without the method does not get it again and again.
void GameJniHelper::fnGoogleADMobSoundControll(bool on) {
    // m_bLastSoundState starts as true, so a first report of true sends nothing and the first call
    // to the host is a switch to off.
    if (on == m_bLastSoundState) return;
    m_bLastSoundState = on;
    fnHost("fnADMobSoundControllJNI", {flag(on)}).fnADMobSoundControllJNI(on);
}
