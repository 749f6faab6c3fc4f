// HostInterface: the host application's static methods as the game reaches them, one operation per method.
#pragma once

#include <optional>
#include <string>

// Each operation is named and shaped after the host method it reaches. A method the host does not
// have is reported, never guessed: operations without a result return false for it, operations with
// one return no value, and the bridge then applies its own default.
class HostInterface {
public:
    virtual ~HostInterface() = default;

    // --- games service: cloud save, sign-in, achievements, leaderboard ---
    virtual bool fnLoadGameDataJNI() = 0;
    virtual bool fnSaveGameDataJNI(const std::string& text) = 0;
    virtual bool fnGoogleLoginStartJNI() = 0;
    virtual bool fnGoogleLogInOutJNI(bool signIn) = 0;
    virtual bool fnAchievementShow() = 0;
    virtual bool fnAchievementUnlock(const std::string& id) = 0;
    virtual bool fnLeaderboardShow() = 0;
    virtual bool fnLeaderboardUpdate(const std::string& id, int score) = 0;

    // --- analytics and social events ---
    virtual bool fnFirebaseLogJNI(const std::string& event, const std::string& parameter, const std::string& value,
                                  const std::string& extra1, const std::string& extra2, const std::string& extra3,
                                  const std::string& extra4) = 0;
    virtual bool fnFaceBookAchieveLevelEventJNI(const std::string& text) = 0;

    // --- local notifications ---
    virtual bool fnNotificationSettingJNI(const std::string& title, const std::string& body, const std::string& id,
                                          const std::string& time) = 0;
    virtual bool fnNotificationCancelJNI(const std::string& id) = 0;

    // --- system pages and the app itself ---
    virtual bool fnReviewGoJNI() = 0;
    virtual bool getAdIdJNI() = 0;
    virtual bool SendMail(const std::string& subject, const std::string& body) = 0;
    virtual bool fnOpenWifiSettingJNI() = 0;
    virtual bool KillApp() = 0;
    virtual bool fnProgressVisibleJNI(bool visible) = 0;
    // The application's version text, as the app store knows the installed app.
    virtual std::optional<std::string> getVersion() = 0;

    // --- device facts ---
    virtual std::optional<int> fnGetMemorySizeInBytesJNI() = 0;
    virtual std::optional<float> getDeviceDPIHeightJNI() = 0;
    virtual bool fnGetDisPlayJNI() = 0;
    virtual std::optional<std::string> fnPhoneCountry() = 0;

    // --- note sounds and the sound state ---
    virtual bool fnSoundLoadJNI() = 0;
    virtual bool fnSoundPlayJNI(const std::string& name, float pitch) = 0;
    virtual bool fnADMobSoundControllJNI(bool on) = 0;
};
