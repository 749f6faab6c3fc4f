// StandInHost: recording, canned answers, missing methods and the callback queue.
#include "core/stand_in_host/stand_in_host.h"

#include "core/game_jni_helper.h"
#include "engine/director.h"
#include "engine/log.h"

namespace hostsim {

namespace {

std::string flag(bool on) { return on ? "1" : "0"; }
uint64_t currentFrame() { return eng::Director::getInstance()->getTotalFrames(); }

}  // namespace

StandInHost::StandInHost() : engineThread_(std::this_thread::get_id()) {}

// Keeps the bridge from holding a pointer to a destroyed host.
StandInHost::~StandInHost() { uninstall(); }

void StandInHost::install() {
    GameJniHelper::fnSetHost(this);
    installed_ = true;
}

void StandInHost::uninstall() {
    // The bridge is cleared only while it still points here; a host installed later over this one
    // stays in place. Calling this twice does no harm.
    if (installed_ && GameJniHelper::fnGetHost() == this) GameJniHelper::fnSetHost(nullptr);
    installed_ = false;
}

void StandInHost::setMissing(const std::string& method, bool missing) {
    if (missing) {
        missing_.insert(method);
    } else {
        missing_.erase(method);
    }
}

std::vector<HostRecord> StandInHost::calls(const std::string& method) const {
    std::vector<HostRecord> out;
    // An empty name matches every call. The records are copied out, so the result outlives
    // clearRecords.
    for (const HostRecord& record : records_)
        if (record.kind == HostRecord::Kind::Call && (method.empty() || record.name == method)) out.push_back(record);
    return out;
}

void StandInHost::schedule(uint64_t frame, NativeCallback callback) {
    // A frame already past is accepted and falls due at the next delivery.
    pending_.push_back({frame, std::move(callback)});
}

bool StandInHost::schedule(uint64_t frame, const std::string& name, const std::string& argText) {
    std::string error;
    // Text that does not parse queues nothing; the parser's reason goes to the log.
    std::optional<NativeCallback> callback = parseNativeCallback(name, argText, error);
    if (!callback) {
        eng::log("### stand-in host: %s ###", error.c_str());
        return false;
    }
    schedule(frame, std::move(*callback));
    return true;
}

// A callback may make host calls that schedule more; those wait for the next delivery.
void StandInHost::deliverDue() {
    const uint64_t now = currentFrame();
    std::vector<Pending> due;
    std::vector<Pending> later;
    // Splits the queue but keeps its order. At frame 10, entries for frames 9, 12 and 10 give 9
    // and 10 as due and leave 12; due entries run in the order they were queued, not by frame
    // number.
    for (Pending& pending : pending_) (pending.frame <= now ? due : later).push_back(std::move(pending));
    // The queue is put back before any callback runs, so a callback that schedules appends to the
    // new queue and cannot disturb the loop below.
    pending_ = std::move(later);
    for (Pending& pending : due) {
        // Recorded ahead of delivery, so host calls made by the callback stand after it in the
        // records. The frame noted is that of delivery, which can be later than the one asked for.
        records_.push_back({HostRecord::Kind::Callback, pending.callback.name, pending.callback.args, false, now});
        pending.callback.deliver();
    }
}

// The common path of the host methods: they record through here and use the result to decide
// whether to answer.
bool StandInHost::note(const char* method, std::vector<std::string> args) {
    if (std::this_thread::get_id() != engineThread_) {
        // A call from another thread is counted and logged, but still recorded and answered like
        // the rest.
        ++offThreadCalls_;
        eng::log("### stand-in host: %s called off the engine thread ###", method);
    }
    const bool missing = missing_.count(method) != 0;
    // A missing method leaves a record too, marked as such, so the attempt can be seen.
    records_.push_back({HostRecord::Kind::Call, method, std::move(args), missing, currentFrame()});
    return !missing;
}

bool StandInHost::fnLoadGameDataJNI() { return note("fnLoadGameDataJNI"); }
bool StandInHost::fnSaveGameDataJNI(const std::string& text) { return note("fnSaveGameDataJNI", {text}); }
bool StandInHost::fnGoogleLoginStartJNI() { return note("fnGoogleLoginStartJNI"); }
bool StandInHost::fnGoogleLogInOutJNI(bool signIn) { return note("fnGoogleLogInOutJNI", {flag(signIn)}); }
bool StandInHost::fnAchievementShow() { return note("fnAchievementShow"); }
bool StandInHost::fnAchievementUnlock(const std::string& id) { return note("fnAchievementUnlock", {id}); }
bool StandInHost::fnLeaderboardShow() { return note("fnLeaderboardShow"); }

bool StandInHost::fnLeaderboardUpdate(const std::string& id, int score) {
    return note("fnLeaderboardUpdate", {id, std::to_string(score)});
}

bool StandInHost::fnFirebaseLogJNI(const std::string& event, const std::string& parameter, const std::string& value,
                                   const std::string& extra1, const std::string& extra2, const std::string& extra3,
                                   const std::string& extra4) {
    // All seven texts are kept, empty ones included, so an argument's position in the record is
    // fixed.
    return note("fnFirebaseLogJNI", {event, parameter, value, extra1, extra2, extra3, extra4});
}

bool StandInHost::fnFaceBookAchieveLevelEventJNI(const std::string& text) {
    return note("fnFaceBookAchieveLevelEventJNI", {text});
}

bool StandInHost::fnNotificationSettingJNI(const std::string& title, const std::string& body, const std::string& id,
                                           const std::string& time) {
    return note("fnNotificationSettingJNI", {title, body, id, time});
}

bool StandInHost::fnNotificationCancelJNI(const std::string& id) { return note("fnNotificationCancelJNI", {id}); }
bool StandInHost::fnReviewGoJNI() { return note("fnReviewGoJNI"); }

bool StandInHost::getAdIdJNI() {
    // A missing method returns before anything is scheduled, so no callback follows.
    if (!note("getAdIdJNI")) return false;
    // The answers are read now, at the call; changing them afterwards does not alter a callback
    // already queued.
    schedule(currentFrame(), versionsCallback(answers_.androidVersion, answers_.appVersion));
    return true;
}

bool StandInHost::SendMail(const std::string& subject, const std::string& body) {
    return note("SendMail", {subject, body});
}

bool StandInHost::fnOpenWifiSettingJNI() { return note("fnOpenWifiSettingJNI"); }
bool StandInHost::KillApp() { return note("KillApp"); }
bool StandInHost::fnProgressVisibleJNI(bool visible) { return note("fnProgressVisibleJNI", {flag(visible)}); }

std::optional<std::string> StandInHost::getVersion() {
    // No value tells the game that the method is absent, which differs from an empty text as the
    // answer.
    if (!note("getVersion")) return std::nullopt;
    return answers_.appVersion;
}

std::optional<int> StandInHost::fnGetMemorySizeInBytesJNI() {
    if (!note("fnGetMemorySizeInBytesJNI")) return std::nullopt;
    return answers_.memorySize;
}

std::optional<float> StandInHost::getDeviceDPIHeightJNI() {
    if (!note("getDeviceDPIHeightJNI")) return std::nullopt;
    return answers_.density;
}

bool StandInHost::fnGetDisPlayJNI() {
    if (!note("fnGetDisPlayJNI")) return false;
    // Queued for the current frame, so the size arrives at the next deliverDue, even one within
    // this same frame.
    schedule(currentFrame(), displaySizeCallback(answers_.displayWidth, answers_.displayHeight));
    return true;
}

std::optional<std::string> StandInHost::fnPhoneCountry() {
    if (!note("fnPhoneCountry")) return std::nullopt;
    return answers_.country;
}

bool StandInHost::fnSoundLoadJNI() { return note("fnSoundLoadJNI"); }

bool StandInHost::fnSoundPlayJNI(const std::string& name, float pitch) {
    // std::to_string writes a float with six decimals, so a pitch of 1 is recorded as "1.000000".
    return note("fnSoundPlayJNI", {name, std::to_string(pitch)});
}

bool StandInHost::fnADMobSoundControllJNI(bool on) { return note("fnADMobSoundControllJNI", {flag(on)}); }

}  // namespace hostsim
