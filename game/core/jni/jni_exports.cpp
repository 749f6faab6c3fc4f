// The library's JNI symbols: load and unload, the host activity's life-cycle calls and the native callbacks
// of MyJniHelper, HostActivity and SaveGame. Everything but load and unload runs on the engine thread.
#include <jni.h>

#include <memory>
#include <optional>
#include <string>

#include "core/game_jni_helper.h"
#include "core/host_callbacks.h"
#include "core/jni/engine_thread.h"
#include "core/jni/jni_host.h"
#include "core/jni/jni_names.h"
#include "core/jni/jni_strings.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/native_frame.h"
#include "engine/settings_store.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using lumareef::jni::checkEngineThread;
using lumareef::jni::fromJavaString;
using lumareef::jni::JniHost;

// The bridge's host for the life of the library. Made at load, so it is destroyed at process exit
// before anything that existed earlier: from then on the game falls back to no host at all, since
// the JVM may already be gone.
struct HostSlot {
    std::unique_ptr<JniHost> host;
    ~HostSlot() { leave(); }
    void leave() {
        if (host && GameJniHelper::fnGetHost() == host.get()) GameJniHelper::fnSetHost(nullptr);
    }
};

HostSlot& hostSlot() {
    static HostSlot slot;
    return slot;
}

// A text argument as the callbacks take it: null stays null; the callback reads it up to a NUL.
class CallbackText {
public:
    CallbackText(JNIEnv* env, jstring text) : text_(fromJavaString(env, text)) {}
    const char* get() const { return text_ ? text_->c_str() : nullptr; }

private:
    std::optional<std::string> text_;
};

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // Found here, by the class loader of the code that loads the library: a thread attached later would
    // only see the system classes.
    jclass helper = nullptr;
    if (jclass local = env->FindClass(LUMAREEF_JNI_CLASS_PATH "MyJniHelper")) {
        helper = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    } else {
        env->ExceptionClear();
        eng::log("### JNI class %sMyJniHelper not found: every host call is skipped ###", LUMAREEF_JNI_CLASS_PATH);
    }
    HostSlot& slot = hostSlot();
    slot.leave();
    slot.host = std::make_unique<JniHost>(vm, helper);
    GameJniHelper::fnSetHost(slot.host.get());
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) { hostSlot().leave(); }

// --- HostActivity: the host's side of the engine ---

// Where the content lives and where the settings store may write; before the native entry.
JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(HostActivity, nativeSetPaths)(JNIEnv* env, jclass, jstring contentRoot,
                                                                        jstring writableDir) {
    const std::optional<std::string> root = fromJavaString(env, contentRoot);
    const std::optional<std::string> writable = fromJavaString(env, writableDir);
    if (root) eng::FileUtils::instance().setContentRoot(*root);
    if (writable) eng::FileUtils::instance().setWritablePath(*writable);
    eng::SettingsStore::instance().reopen();
    GameTutorialMgr::fnStoredStepChanged();
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(HostActivity, nativeEntry)(JNIEnv*, jclass) {
    lumareef::jni::setEngineThread();
    eng_native_entry();
}

// The engine thread is the one that launches; it must also run every frame and every callback.
JNIEXPORT jboolean JNICALL LUMAREEF_JNI_NAME(HostActivity, nativeLaunch)(JNIEnv*, jclass) {
    lumareef::jni::setEngineThread();
    return eng::Application::hostLaunch() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(HostActivity, nativeFrame)(JNIEnv*, jclass, jdouble seconds) {
    checkEngineThread("HostActivity.nativeFrame");
    eng_native_frame(seconds);
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(HostActivity, nativePause)(JNIEnv*, jclass) {
    checkEngineThread("HostActivity.nativePause");
    eng::Application::hostEnterBackground();
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(HostActivity, nativeResume)(JNIEnv*, jclass) {
    checkEngineThread("HostActivity.nativeResume");
    eng::Application::hostEnterForeground();
}

// The activity is finishing: the scene goes and the settings reach the disk while the JVM still runs.
JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(HostActivity, nativeEnd)(JNIEnv*, jclass) {
    checkEngineThread("HostActivity.nativeEnd");
    eng::Director::getInstance()->end();
    eng::SettingsStore::instance().flush();
}

// --- HostActivity: games-service sign-in answers ---

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(HostActivity, fnGoogleSignIn)(JNIEnv*, jclass) {
    checkEngineThread("HostActivity.fnGoogleSignIn");
    HostActivity::fnGoogleSignIn();
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(HostActivity, fnGoogleSignOut)(JNIEnv*, jclass) {
    checkEngineThread("HostActivity.fnGoogleSignOut");
    HostActivity::fnGoogleSignOut();
}

// --- MyJniHelper: answers to the game's requests ---

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(MyJniHelper, ReciveAdIdJNI)(JNIEnv* env, jclass, jstring androidVersion,
                                                                      jstring appVersion) {
    checkEngineThread("MyJniHelper.ReciveAdIdJNI");
    const CallbackText android(env, androidVersion);
    const CallbackText app(env, appVersion);
    MyJniHelper::ReciveAdIdJNI(android.get(), app.get());
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(MyJniHelper, fnDisPlaySizeJNI)(JNIEnv*, jclass, jint width, jint height) {
    checkEngineThread("MyJniHelper.fnDisPlaySizeJNI");
    MyJniHelper::fnDisPlaySizeJNI(int(width), int(height));
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(MyJniHelper, fnAchievementCheckJNI)(JNIEnv* env, jclass, jstring ids) {
    checkEngineThread("MyJniHelper.fnAchievementCheckJNI");
    const CallbackText text(env, ids);
    MyJniHelper::fnAchievementCheckJNI(text.get());
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(MyJniHelper, fnSaveGameResultJNI)(JNIEnv*, jclass, jboolean ok) {
    checkEngineThread("MyJniHelper.fnSaveGameResultJNI");
    MyJniHelper::fnSaveGameResultJNI(ok != JNI_FALSE);
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(MyJniHelper, fnCloudLoadFailJNI)(JNIEnv*, jclass) {
    checkEngineThread("MyJniHelper.fnCloudLoadFailJNI");
    MyJniHelper::fnCloudLoadFailJNI();
}

// --- SaveGame: the loaded cloud save ---

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(SaveGame, fnLoadGameDataJNI)(JNIEnv* env, jclass, jstring text) {
    checkEngineThread("SaveGame.fnLoadGameDataJNI");
    const std::optional<std::string> cloud = fromJavaString(env, text);
    // The game reads the text up to its first NUL; a cut save must not replace the player's progress.
    if (cloud && cloud->find('\0') != std::string::npos) {
        eng::log("### JNI SaveGame.fnLoadGameDataJNI: the cloud text holds a NUL, dropped ###");
        return;
    }
    SaveGame::fnLoadGameDataJNI(cloud ? cloud->c_str() : nullptr);
}

}  // extern "C"
