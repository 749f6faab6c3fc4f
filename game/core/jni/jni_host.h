// JniHost: the host interface over the JVM, one static method of the host's MyJniHelper per operation.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "core/host_interface.h"

namespace lumareef::jni {

// Each operation looks the static method up by its name and exact signature (found ids are kept),
// passes texts as new Java strings deleted again after the call, and reports a method that cannot be
// found -- or a class that is not there -- as missing, logged once per method. An exception the
// host's method throws is cleared and logged; the call then counts as made without a result.
class JniHost final : public HostInterface {
public:
    // `helperClass`: a global reference to MyJniHelper, kept for the life of the process; null when the
    // class could not be found, and then every method is missing.
    JniHost(JavaVM* vm, jclass helperClass);
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    bool fnLoadGameDataJNI() override;
    bool fnSaveGameDataJNI(const std::string& text) override;
    bool fnGoogleLoginStartJNI() override;
    bool fnGoogleLogInOutJNI(bool signIn) override;
    bool fnAchievementShow() override;
    bool fnAchievementUnlock(const std::string& id) override;
    bool fnLeaderboardShow() override;
    bool fnLeaderboardUpdate(const std::string& id, int score) override;
    bool fnFirebaseLogJNI(const std::string& event, const std::string& parameter, const std::string& value,
                          const std::string& extra1, const std::string& extra2, const std::string& extra3,
                          const std::string& extra4) override;
    bool fnFaceBookAchieveLevelEventJNI(const std::string& text) override;
    bool fnNotificationSettingJNI(const std::string& title, const std::string& body, const std::string& id,
                                  const std::string& time) override;
    bool fnNotificationCancelJNI(const std::string& id) override;
    bool fnReviewGoJNI() override;
    bool getAdIdJNI() override;
    bool SendMail(const std::string& subject, const std::string& body) override;
    bool fnOpenWifiSettingJNI() override;
    bool KillApp() override;
    bool fnProgressVisibleJNI(bool visible) override;
    std::optional<std::string> getVersion() override;
    std::optional<int> fnGetMemorySizeInBytesJNI() override;
    std::optional<float> getDeviceDPIHeightJNI() override;
    bool fnGetDisPlayJNI() override;
    std::optional<std::string> fnPhoneCountry() override;
    bool fnSoundLoadJNI() override;
    bool fnSoundPlayJNI(const std::string& name, float pitch) override;
    bool fnADMobSoundControllJNI(bool on) override;

    // The JNI environment of the calling thread, attaching a native thread (detached at its exit).
    static JNIEnv* threadEnv(JavaVM* vm);

private:
    class Call;
    // The method's id, or null (logged the first time) when the host lacks it.
    jmethodID method(JNIEnv* env, const char* name, const char* signature);

    JavaVM* vm_;
    jclass helperClass_;
    std::mutex mutex_;
    std::map<std::string, jmethodID> methods_;  // by name and signature; null for a missing one
};

}  // namespace lumareef::jni
