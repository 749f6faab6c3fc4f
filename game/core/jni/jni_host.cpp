// JniHost: method lookup with the exact signatures, argument passing, results and the missing-method defaults.
#include "core/jni/jni_host.h"

#include <vector>

#include "core/jni/jni_strings.h"
#include "engine/log.h"

namespace lumareef::jni {

namespace {

// Signatures of the host's static methods, by argument and result types.
constexpr const char* kVoid = "()V";
// GetStaticMethodID matches name and descriptor exactly, so a change to the Java method's
// parameters or result must be repeated here, or the lookup fails and the call is skipped.
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kFourTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
// Adjacent literals join into one descriptor: six strings on the first line and the seventh on the
// second.
constexpr const char* kSevenTexts =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;)V";
constexpr const char* kFlag = "(Z)V";
constexpr const char* kTextAndInt = "(Ljava/lang/String;I)V";
constexpr const char* kTextAndFloat = "(Ljava/lang/String;F)V";
constexpr const char* kReturnsInt = "()I";
constexpr const char* kReturnsFloat = "()F";
constexpr const char* kReturnsText = "()Ljava/lang/String;";

// Detaches a thread the bridge attached, when that thread ends.
struct AttachedThread {
    // Stays null until threadEnv has attached the thread itself, so a thread the JVM already knew
    // is not detached from here.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};

}  // namespace

// One call of a static method: the lookup, the arguments (their local references deleted at the end)
// and the call itself with the pending-exception check.
class JniHost::Call {
public:
    // The name is kept as a bare pointer for the log line, so it must outlive the call; the
    // callers below pass literals.
    Call(JniHost& host, const char* name, const char* signature)
        : env_(threadEnv(host.vm_)), class_(host.helperClass_), name_(name) {
        // Without an environment method_ stays null, and that null alone keeps text() and the run
        // methods away from env_.
        if (env_ != nullptr) method_ = host.method(env_, name, signature);
    }
    // A natively attached thread has no Java frame whose return would free local references, so
    // they would pile up until it detaches. refs_ is filled only when method_ was found, so env_
    // is not null inside the loop.
    ~Call() {
        for (jobject ref : refs_) env_->DeleteLocalRef(ref);
    }
    // A copy would delete the same local references a second time.
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    // Arguments are appended in call order and must follow the descriptor, as nothing here
    // compares the two. For a missing method no Java string is made; a string that could not be
    // made sets failed_, which stops the whole call.
    Call& text(const std::string& utf8) {
        jvalue value;
        value.l = nullptr;
        if (method_ != nullptr) {
            value.l = newJavaString(env_, utf8);
            if (value.l == nullptr) failed_ = true;
            refs_.push_back(value.l);
        }
        args_.push_back(value);
        return *this;
    }
    Call& flag(bool on) {
        jvalue value;
        // jvalue is a union, so the member written has to fit the descriptor letter: z for Z, i
        // for I, f for F.
        value.z = on ? JNI_TRUE : JNI_FALSE;
        args_.push_back(value);
        return *this;
    }
    Call& number(int n) {
        jvalue value;
        value.i = jint(n);
        args_.push_back(value);
        return *this;
    }
    Call& real(float f) {
        jvalue value;
        value.f = jfloat(f);
        args_.push_back(value);
        return *this;
    }

    // False when the host lacks the method (or an argument could not be made, so nothing was sent).
    bool run() {
        if (!ready()) return false;
        env_->CallStaticVoidMethodA(class_, method_, args_.data());
        // The outcome is ignored on purpose of the return value: a method that exists but threw
        // still yields true, whereas the runs with a result turn a throw into no value.
        cleared();
        return true;
    }
    std::optional<int> runInt() {
        if (!ready()) return std::nullopt;
        const jint result = env_->CallStaticIntMethodA(class_, method_, args_.data());
        // After a throw the returned number means nothing, so the check comes before the result is
        // used.
        if (cleared()) return std::nullopt;
        return int(result);
    }
    std::optional<float> runFloat() {
        if (!ready()) return std::nullopt;
        const jfloat result = env_->CallStaticFloatMethodA(class_, method_, args_.data());
        if (cleared()) return std::nullopt;
        return float(result);
    }
    // A null string from the host counts as no answer.
    std::optional<std::string> runText() {
        if (!ready()) return std::nullopt;
        auto result = static_cast<jstring>(env_->CallStaticObjectMethodA(class_, method_, args_.data()));
        if (cleared()) return std::nullopt;
        std::optional<std::string> text = fromJavaString(env_, result);
        // This reference came from the host call and is not in refs_, so it is released here, once
        // the text has been copied out.
        if (result != nullptr) env_->DeleteLocalRef(result);
        return text;
    }

private:
    bool ready() const { return method_ != nullptr && !failed_; }
    // A pending exception would make every later JNI call undefined, so it never outlives the call.
    bool cleared() {
        if (!env_->ExceptionCheck()) return false;
        env_->ExceptionClear();
        eng::log("### JNI MyJniHelper.%s threw: no result ###", name_);
        return true;
    }

    // Valid only on the thread that obtained it; a Call is therefore used as a temporary and not
    // stored or handed over.
    JNIEnv* env_;
    jclass class_;
    const char* name_;
    jmethodID method_ = nullptr;
    bool failed_ = false;
    std::vector<jvalue> args_;
    // Owns the strings that args_ merely points to; both last until the end of the full
    // expression, past the run.
    std::vector<jobject> refs_;
};

// The class is used on later calls and from other threads, so it must be a global reference, as
// JNI_OnLoad passes. Null is accepted: each lookup then fails and is reported as not found.
JniHost::JniHost(JavaVM* vm, jclass helperClass) : vm_(vm), helperClass_(helperClass) {}

// Returns the calling thread's environment, attaching the thread only when the JVM reports it as
// detached. Any other error, such as an unsupported version, gives null and the host call is
// dropped.
JNIEnv* JniHost::threadEnv(JavaVM* vm) {
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
    // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**.
    const jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
    const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (attached != JNI_OK) {
        eng::log("### JNI could not attach the thread: no host call ###");
        return nullptr;
    }
    // Constructed when control first gets here on a thread, and destroyed as that thread ends,
    // which is where the detach must run. Later calls on the thread leave earlier with JNI_OK.
    thread_local AttachedThread attachment;
    attachment.vm = vm;
    return env;
}

jmethodID JniHost::method(JNIEnv* env, const char* name, const char* signature) {
    // Held through the lookup as well, since threads share the map.
    const std::lock_guard<std::mutex> lock(mutex_);
    // The signature is part of the key so that overloads stay apart: fnSoundLoadJNI with kVoid is
    // stored as "fnSoundLoadJNI()V".
    const std::string key = std::string(name) + signature;
    // A stored null is a hit too, so a missing method is looked up and logged once, not on every
    // call.
    if (auto found = methods_.find(key); found != methods_.end()) return found->second;
    jmethodID id = nullptr;
    if (helperClass_ != nullptr) {
        id = env->GetStaticMethodID(helperClass_, name, signature);
        if (id == nullptr) env->ExceptionClear();  // NoSuchMethodError
    }
    if (id == nullptr) eng::log("### JNI MyJniHelper.%s%s not found: skipped ###", name, signature);
    methods_.emplace(key, id);
    return id;
}

bool JniHost::fnLoadGameDataJNI() { return Call(*this, "fnLoadGameDataJNI", kVoid).run(); }
// True says only that the host method was called; the upload's outcome arrives later through
// MyJniHelper::fnSaveGameResultJNI.
bool JniHost::fnSaveGameDataJNI(const std::string& text) {
    return Call(*this, "fnSaveGameDataJNI", kText).text(text).run();
}
bool JniHost::fnGoogleLoginStartJNI() { return Call(*this, "fnGoogleLoginStartJNI", kVoid).run(); }
bool JniHost::fnGoogleLogInOutJNI(bool signIn) { return Call(*this, "fnGoogleLogInOutJNI", kFlag).flag(signIn).run(); }
bool JniHost::fnAchievementShow() { return Call(*this, "fnAchievementShow", kVoid).run(); }
bool JniHost::fnAchievementUnlock(const std::string& id) {
    return Call(*this, "fnAchievementUnlock", kText).text(id).run();
}
bool JniHost::fnLeaderboardShow() { return Call(*this, "fnLeaderboardShow", kVoid).run(); }
bool JniHost::fnLeaderboardUpdate(const std::string& id, int score) {
    return Call(*this, "fnLeaderboardUpdate", kTextAndInt).text(id).number(score).run();
}

bool JniHost::fnFirebaseLogJNI(const std::string& event, const std::string& parameter, const std::string& value,
                               const std::string& extra1, const std::string& extra2, const std::string& extra3,
                               const std::string& extra4) {
    // Seven texts must always be chained, even when an extra is empty, because the JVM reads as
    // many arguments as the descriptor names.
    return Call(*this, "fnFirebaseLogJNI", kSevenTexts)
        .text(event)
        .text(parameter)
        .text(value)
        .text(extra1)
        .text(extra2)
        .text(extra3)
        .text(extra4)
        .run();
}

bool JniHost::fnFaceBookAchieveLevelEventJNI(const std::string& text) {
    return Call(*this, "fnFaceBookAchieveLevelEventJNI", kText).text(text).run();
}

bool JniHost::fnNotificationSettingJNI(const std::string& title, const std::string& body, const std::string& id,
                                       const std::string& time) {
    return Call(*this, "fnNotificationSettingJNI", kFourTexts).text(title).text(body).text(id).text(time).run();
}

bool JniHost::fnNotificationCancelJNI(const std::string& id) {
    return Call(*this, "fnNotificationCancelJNI", kText).text(id).run();
}
bool JniHost::fnReviewGoJNI() { return Call(*this, "fnReviewGoJNI", kVoid).run(); }
bool JniHost::getAdIdJNI() { return Call(*this, "getAdIdJNI", kVoid).run(); }
bool JniHost::SendMail(const std::string& subject, const std::string& body) {
    return Call(*this, "SendMail", kTwoTexts).text(subject).text(body).run();
}
bool JniHost::fnOpenWifiSettingJNI() { return Call(*this, "fnOpenWifiSettingJNI", kVoid).run(); }
bool JniHost::KillApp() { return Call(*this, "KillApp", kVoid).run(); }
bool JniHost::fnProgressVisibleJNI(bool visible) {
    return Call(*this, "fnProgressVisibleJNI", kFlag).flag(visible).run();
}

// No value means a missing method or a throw, so a 0 the host really returned stays
// distinguishable.
std::optional<int> JniHost::fnGetMemorySizeInBytesJNI() {
    return Call(*this, "fnGetMemorySizeInBytesJNI", kReturnsInt).runInt();
}
std::optional<float> JniHost::getDeviceDPIHeightJNI() {
    return Call(*this, "getDeviceDPIHeightJNI", kReturnsFloat).runFloat();
}
bool JniHost::fnGetDisPlayJNI() { return Call(*this, "fnGetDisPlayJNI", kVoid).run(); }
std::optional<std::string> JniHost::fnPhoneCountry() { return Call(*this, "fnPhoneCountry", kReturnsText).runText(); }
std::optional<std::string> JniHost::getVersion() { return Call(*this, "getVersion", kReturnsText).runText(); }

bool JniHost::fnSoundLoadJNI() { return Call(*this, "fnSoundLoadJNI", kVoid).run(); }
bool JniHost::fnSoundPlayJNI(const std::string& name, float pitch) {
    return Call(*this, "fnSoundPlayJNI", kTextAndFloat).text(name).real(pitch).run();
}
bool JniHost::fnADMobSoundControllJNI(bool on) { return Call(*this, "fnADMobSoundControllJNI", kFlag).flag(on).run(); }

}  // namespace lumareef::jni
