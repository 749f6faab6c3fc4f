// StandInHost: the host app played on a desktop; records every call from the game and delivers native callbacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/host_interface.h"
#include "core/stand_in_host/native_callback.h"

namespace hostsim {

// One thing that passed between the game and the host, in the order it happened.
struct HostRecord {
    enum class Kind { Call, Callback };
    Kind kind = Kind::Call;
    std::string name;
    std::vector<std::string> args;  // as text: booleans "1"/"0", numbers in decimal
    bool missing = false;           // a call of a method the host was set to lack
    uint64_t frame = 0;             // the director's frame count at the time
    bool operator==(const HostRecord&) const = default;
};

// What the host answers; tests and the runner set these.
struct HostAnswers {
    int memorySize = 4;
    float density = 320.f;
    int displayWidth = 720;  // pixels, sent back through the display-size callback
    int displayHeight = 1280;
    std::string country = "US";
    std::string androidVersion = "14";  // sent back through the support-mail callback
    std::string appVersion = "1.0.0";  // also the app's version the host reports
};

class StandInHost final : public HostInterface {
public:
    // The thread that builds the host is taken as the engine thread.
    StandInHost();
    // Leaves the bridge if it is installed there.
    ~StandInHost() override;
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    // Makes this the host of the game's bridge, or takes it out again.
    void install();
    void uninstall();

    HostAnswers& answers() { return answers_; }
    // A missing method is recorded when called but does nothing; valued ones then return no value.
    void setMissing(const std::string& method, bool missing = true);

    // Every call and delivered callback so far, in order.
    const std::vector<HostRecord>& records() const { return records_; }
    // The calls only, optionally of one method.
    std::vector<HostRecord> calls(const std::string& method = "") const;
    void clearRecords() { records_.clear(); }
    // Calls that came from another thread than the engine's; each is also logged.
    size_t offThreadCalls() const { return offThreadCalls_; }

    // Delivers the callback once the director's frame count reaches `frame`.
    void schedule(uint64_t frame, NativeCallback callback);
    // The same by name and argument text (see parseNativeCallback); false, logged, when they do not fit.
    bool schedule(uint64_t frame, const std::string& name, const std::string& argText);
    // Delivers every due callback in the order scheduled. The host's own answers (display size, versions)
    // are due on the frame of the call, so they come with the next delivery, never inside the call.
    void deliverDue();
    size_t pendingCallbacks() const { return pending_.size(); }

    // --- the host methods ---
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

private:
    struct Pending {
        uint64_t frame;
        NativeCallback callback;
    };
    // Records the call; true when the host has the method.
    bool note(const char* method, std::vector<std::string> args = {});

    std::thread::id engineThread_;
    HostAnswers answers_;
    std::set<std::string> missing_;
    std::vector<HostRecord> records_;
    std::vector<Pending> pending_;
    size_t offThreadCalls_ = 0;
    bool installed_ = false;
};

}  // namespace hostsim
