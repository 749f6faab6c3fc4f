// DeviceFactsHost: the host the bridge falls back on when none is installed (a desktop build without the app).
#pragma once

#include "core/host_interface.h"

// Answers the device facts from the engine's device information; every other method is present and
// has no effect, and no native callback ever comes back from it.
class DeviceFactsHost final : public HostInterface {
public:
    bool fnLoadGameDataJNI() override { return true; }
    bool fnSaveGameDataJNI(const std::string&) override { return true; }
    bool fnGoogleLoginStartJNI() override { return true; }
    bool fnGoogleLogInOutJNI(bool) override { return true; }
    bool fnAchievementShow() override { return true; }
    bool fnAchievementUnlock(const std::string&) override { return true; }
    bool fnLeaderboardShow() override { return true; }
    bool fnLeaderboardUpdate(const std::string&, int) override { return true; }
    bool fnFirebaseLogJNI(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::string&, const std::string&) override {
        return true;
    }
    bool fnFaceBookAchieveLevelEventJNI(const std::string&) override { return true; }
    bool fnNotificationSettingJNI(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override {
        return true;
    }
    bool fnNotificationCancelJNI(const std::string&) override { return true; }
    bool fnReviewGoJNI() override { return true; }
    bool getAdIdJNI() override { return true; }
    bool SendMail(const std::string&, const std::string&) override { return true; }
    bool fnOpenWifiSettingJNI() override { return true; }
    bool KillApp() override { return true; }
    bool fnProgressVisibleJNI(bool) override { return true; }
    // Without the app there is no version to report.
    std::optional<std::string> getVersion() override { return std::nullopt; }
    std::optional<int> fnGetMemorySizeInBytesJNI() override;
    std::optional<float> getDeviceDPIHeightJNI() override;
    bool fnGetDisPlayJNI() override { return true; }
    std::optional<std::string> fnPhoneCountry() override;
    bool fnSoundLoadJNI() override { return true; }
    bool fnSoundPlayJNI(const std::string&, float) override { return true; }
    bool fnADMobSoundControllJNI(bool) override { return true; }
};
