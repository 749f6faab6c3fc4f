// The test library's natives for JvmTestHooks: the game side of the host-call cases and state read-outs,
// so the JVM host runs the same table as the stand-in.
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "core/jni/jni_names.h"
#include "core/jni/jni_strings.h"
#include "engine/log.h"
#include "host_call_table.h"

namespace {

using lumareef::jni::fromJavaString;
using lumareef::jni::newJavaString;

// A null Java string reads as empty text here, which suits keys and names. Arguments that may be
// null go through fromJavaString directly.
std::string textOf(JNIEnv* env, jstring text) { return fromJavaString(env, text).value_or(""); }

// {first, second} as a Java String[]; a missing value is a null element.
jobjectArray pair(JNIEnv* env, const std::optional<std::string>& first, const std::optional<std::string>& second) {
    // The class reference is needed just to create the array, whose elements all start as null.
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(2, stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    const std::optional<std::string> values[2] = {first, second};
    for (jsize i = 0; i < 2; ++i) {
        // Skipping a missing value leaves the null that NewObjectArray put there.
        if (!values[i]) continue;
        jstring text = newJavaString(env, *values[i]);
        env->SetObjectArrayElement(out, i, text);
        // The array holds its own reference to the text, so the local one can go at once.
        env->DeleteLocalRef(text);
    }
    return out;
}

// Success is told by ok, not by an empty message: whatever the error text holds, a call that went
// well gives no value and so a null element in Java.
std::optional<std::string> errorOrNothing(bool ok, const std::string& error) {
    return ok ? std::nullopt : std::optional<std::string>(error);
}

// The JVM host asks what was logged, so this library keeps the log from the moment it is loaded.
[[maybe_unused]] const bool g_logKept = [] {
    eng::LogCapture::instance().keepLast(eng::LogCapture::kDefaultBound);
    return true;
}();

}  // namespace

extern "C" {

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(JvmTestHooks, nativeResetCase)(JNIEnv*, jclass) { hostcases::resetBridge(); }

// Null means that the value was applied; any other return is the reason why it was not.
JNIEXPORT jstring JNICALL LUMAREEF_JNI_NAME(JvmTestHooks, nativeGiven)(JNIEnv* env, jclass, jstring key,
                                                                        jstring value) {
    std::string error;
    if (hostcases::applyGiven(textOf(env, key), textOf(env, value), error)) return nullptr;
    return newJavaString(env, error);
}

// Returns {error, result}. A null error means the operation ran, and the result may be null even
// then, when the operation has no text to give.
JNIEXPORT jobjectArray JNICALL LUMAREEF_JNI_NAME(JvmTestHooks, nativeCall)(JNIEnv* env, jclass, jstring operation,
                                                                            jobjectArray args) {
    std::vector<hostcases::Word> words;
    // A null array counts as no arguments, because GetArrayLength must not be given null.
    const jsize count = args != nullptr ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto arg = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        // A null element stays a word without a value instead of becoming empty text, so the
        // table's ~ reaches the operation as null.
        words.push_back(fromJavaString(env, arg));
        // Freed on each turn, so that a long argument list does not fill the local reference
        // table.
        if (arg != nullptr) env->DeleteLocalRef(arg);
    }
    std::optional<std::string> result;
    std::string error;
    const bool ok = hostcases::runOperation(textOf(env, operation), words, result, error);
    return pair(env, errorOrNothing(ok, error), result);
}

// Returns {error, value} with exactly one of the two set: a state that has no value counts as
// refused, and an empty text is still a value.
JNIEXPORT jobjectArray JNICALL LUMAREEF_JNI_NAME(JvmTestHooks, nativeState)(JNIEnv* env, jclass, jstring key) {
    std::string error;
    const std::optional<std::string> value = hostcases::readState(textOf(env, key), error);
    return pair(env, errorOrNothing(value.has_value(), error), value);
}

JNIEXPORT jboolean JNICALL LUMAREEF_JNI_NAME(JvmTestHooks, nativeLogged)(JNIEnv* env, jclass, jstring text) {
    return eng::LogCapture::instance().contains(textOf(env, text)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL LUMAREEF_JNI_NAME(JvmTestHooks, nativeClearLog)(JNIEnv*, jclass) {
    eng::LogCapture::instance().clear();
}

// The answer is fixed when this library is compiled and tells whether NDEBUG was defined for it,
// whatever the Java side was built as.
JNIEXPORT jboolean JNICALL LUMAREEF_JNI_NAME(JvmTestHooks, nativeDebugBuild)(JNIEnv*, jclass) {
#ifdef NDEBUG
    return JNI_FALSE;
#else
    return JNI_TRUE;
#endif
}

}  // extern "C"
