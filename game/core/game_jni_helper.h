// GameJniHelper: the singleton through which the game calls the host application.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HostInterface;

// Direction of a coin change, for the coin analytics event.
enum eFIREBASE_COIN_CHANGE : int32_t {
    eFIREBASE_COIN_CHANGE_NONE = 0,
    eFIREBASE_COIN_CHANGE_GET = 1,
    eFIREBASE_COIN_CHANGE_USE = 2,
};

// What the coins were changed for.
enum eFIREBASE_COIN_CHANGE_KIND : int32_t {
    eFIREBASE_COIN_CHANGE_KIND_NONE = 0,
    eFIREBASE_COIN_CHANGE_KIND_HINT = 1,
};

// One call handed to the host: its method name and the arguments as text, in order
// (booleans "1"/"0", numbers in decimal).
struct tagHOSTCALL {
    std::string method;
    std::vector<std::string> args;
    bool operator==(const tagHOSTCALL&) const = default;
};

// Keeps every call the bridge hands to the host, in order, while it lives; the latest one made is the one
// that records. The stand-in host's users and tests make one; the shipped library makes none, so a long run
// keeps no record of its calls.
class HostCallRecorder {
public:
    HostCallRecorder();
    ~HostCallRecorder();
    HostCallRecorder(const HostCallRecorder&) = delete;
    HostCallRecorder& operator=(const HostCallRecorder&) = delete;

    const std::vector<tagHOSTCALL>& calls() const { return m_vecCalls; }

private:
    friend class GameJniHelper;
    std::vector<tagHOSTCALL> m_vecCalls;
    HostCallRecorder* m_pPrevious = nullptr;
};

class GameJniHelper {
public:
    static GameJniHelper* getShareGameJniHelper();
    static GameJniHelper* sm_pGameJniHelper;

    // The host every call goes to; not owned, and kept when the bridge is rebuilt. With none installed
    // the bridge answers the device facts from the engine and everything else has no effect.
    static void fnSetHost(HostInterface* host);
    static HostInterface* fnGetHost() { return sm_pHost; }

    // --- cloud save ---
    // A load the player asked for; the delivered text is applied only while this load waits.
    void fnCloudLoadStart();
    // The same request for the start-up exchange, which waits through the hub's loading state instead.
    void fnCloudLoadStartUp();
    // Uploads the cloud-save text; nothing when it is empty or the player is signed out.
    void fnCloudSave();
    // A cloud text the host delivered while no start-up comparison waited: applied to the stored progress
    // (and the game reloaded 5 frames later) only when a player's load waits for it; dropped otherwise.
    void fnCloudLoadFinish(const char* text);
    // The host could not load: no player's load waits any more.
    void fnCloudLoadFailed() { m_bCloudLoadWaiting = false; }
    bool isCloudLoadWaiting() const { return m_bCloudLoadWaiting; }

    // --- analytics ---
    // One analytics event; nothing when event, parameter or value is null; a null extra is sent as "Empty".
    void FirebaseAnalytics_SendLog(const char* event, const char* parameter, const char* value, const char* extra1,
                                   const char* extra2, const char* extra3, const char* extra4);
    // "coin_Event" / "coin_change" with "direction_kind_amount", e.g. use_hint_100.
    void fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE direction, eFIREBASE_COIN_CHANGE_KIND kind, int amount);
    // The analytics name of the running puzzle; "" outside the puzzle states.
    std::string fnFirebaseLogGameName();
    // A level-reached text for the social network's event; nothing for an empty text.
    void fnFaceBookAchieveLevelEvent(std::string text);

    // --- games service ---
    void fnGoogleLoginStart();
    // true: sign in; false: sign out.
    void fnGoogleLoginOut(bool signIn);
    void fnAchievementShow();
    // Unlocks a games-service achievement by its identifier; nothing for an empty one.
    void fnAchievementUnLock(std::string id);
    void fnLeaderBoardShow();
    // Nothing for an empty leaderboard id.
    void fnLeaderBoardUpdate(std::string id, int score);

    // --- notifications ---
    // Nothing unless all four texts are non-empty; id and time are decimal texts (time in epoch seconds).
    void fnLocalNotificationSettingJNI(std::string title, std::string body, std::string id, std::string time);
    void fnLocalNotificationCancelJNI(std::string id);

    // --- system pages and the app ---
    void fnReviewGo();
    // Starts the support mail; the host answers with its versions, and the mail goes out from there.
    void fnEmailSupportJNI();
    // The support mail itself, sent from the host's version answer.
    void fnSendMail(const std::string& subject, const std::string& body);
    void fnWifiSettingWindowOpen();
    void fnOpenWifiSetting() { fnWifiSettingWindowOpen(); }
    void fnKillApp();
    // The application's version text as the host reports it; this build's version when the host cannot tell.
    std::string fnAppVersion();
    // Shows or hides the host's progress spinner.
    void fnProgressSetting(bool visible);
    // Does nothing.
    void fnToastMessage(std::string /*text*/) {}

    // --- device facts ---
    // A memory figure of 2 or less switches the low-memory mode on.
    void fnMemoryCheck();
    // Asks for the screen density and hands it to the geometry service.
    void fnDeviceDPIHight();
    // Asks for the display size; the host answers through its display-size callback.
    void fnGetDisPlayJNI();
    // The phone's country code (upper case), "" when the host cannot tell.
    std::string fnCurrentCountry();

    // --- sounds ---
    // Lets the host preload its note sounds.
    void fnPitchSoundLoad();
    // Nothing for an empty name.
    void fnPitchPlay(std::string name, float pitch);
    // The combined sound state (effects and music both on); sent only when it differs from the last one sent.
    void fnGoogleADMobSoundControll(bool on);

    // The calls the recording recorder kept, whether or not the host had the method; empty without one.
    const std::vector<tagHOSTCALL>& fnGetHostCalls() const;

private:
    friend class HostCallRecorder;

    // Notes the call where a recorder asks for it and returns the host to make it on.
    HostInterface& fnHost(std::string method, std::vector<std::string> args = {});

    static HostInterface* sm_pHost;
    static HostCallRecorder* sm_pRecorder;

    bool m_bLastSoundState = true;
    bool m_bCloudLoadWaiting = false;
};
