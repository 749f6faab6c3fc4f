// GameJniHelper: the singleton through which the game calls the host application.
#pragma once

#include <string>
#include <vector>

// One call handed to the host: its method name and the arguments as text, in order.
struct tagHOSTCALL {
    std::string method;
    std::vector<std::string> args;
    bool operator==(const tagHOSTCALL&) const = default;
};

class GameJniHelper {
public:
    static GameJniHelper* getShareGameJniHelper();
    static GameJniHelper* sm_pGameJniHelper;

    // The phone's country code (upper case), "" when the host cannot tell.
    std::string fnCurrentCountry();

    // One analytics event; nothing when event, parameter or value is null; a null extra is sent as "Empty".
    void FirebaseAnalytics_SendLog(const char* event, const char* parameter, const char* value, const char* extra1,
                                   const char* extra2, const char* extra3, const char* extra4);
    // The combined sound state (effects and music both on); sent only when it differs from the last one sent.
    void fnGoogleADMobSoundControll(bool on);
    // Asks for the device memory figure at start-up.
    void fnMemoryCheck();
    // Asks for the screen density at start-up and hands it to the geometry service.
    void fnDeviceDPIHight();
    // Asks for the display size; the host answers through its display-size callback.
    void fnGetDisPlayJNI();
    void fnGoogleLoginStart();
    // true: sign in; false: sign out.
    void fnGoogleLoginOut(bool signIn);
    // Lets the host preload its note sounds.
    void fnPitchSoundLoad();
    void fnPitchPlay(std::string name, float pitch);
    // Shows or hides the host's progress spinner.
    void fnProgressSetting(bool visible);
    void fnReviewGo();
    void fnCloudLoadStart();
    // A cloud text the host delivered while no start-up comparison waited; null or empty is ignored.
    void fnCloudLoadFinish(const char* text);
    void fnLocalNotificationSettingJNI(std::string title, std::string body, std::string id, std::string time);
    void fnLocalNotificationCancelJNI(std::string id);
    void fnKillApp();
    // Does nothing.
    void fnToastMessage(std::string /*text*/) {}

    // Every call handed to the host so far, in order.
    const std::vector<tagHOSTCALL>& fnGetHostCalls() const { return m_vecHostCalls; }

private:
    void fnCallHost(std::string method, std::vector<std::string> args = {});

    bool m_bLastSoundState = true;
    std::vector<tagHOSTCALL> m_vecHostCalls;
};
