// Java string conversion over UTF-16, so NUL and characters outside the basic plane survive.
#include "core/jni/jni_strings.h"

#include <limits>
#include <vector>

#include "core/jni/jni_text.h"
#include "engine/log.h"

namespace lumareef::jni {

// Both directions go through a UTF-16 copy made by the jni_text converters, so a missing text is
// always a null reference on the Java side and no value on the game's side.
jstring newJavaString(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = utf16FromUtf8(utf8);
    if (utf16.size() > size_t(std::numeric_limits<jsize>::max())) {
        eng::log("### JNI text of %zu characters is too long for a Java string ###", utf16.size());
        return nullptr;
    }
    const std::vector<jchar> units(utf16.begin(), utf16.end());
    jstring text = env->NewString(units.data(), jsize(units.size()));
    if (text == nullptr) {
        // With an exception pending, hardly any JNI call is allowed, so it is cleared before the
        // null goes back.
        env->ExceptionClear();
        eng::log("### JNI could not make a Java string of %zu characters ###", units.size());
    }
    return text;
}

std::optional<std::string> fromJavaString(JNIEnv* env, jstring text) {
    if (text == nullptr) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(size_t(length > 0 ? length : 0));
    // An empty string skips the copy and comes back as an empty text, distinct from no value.
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());
    return utf8FromUtf16(std::u16string(units.begin(), units.end()));
}

}  // namespace lumareef::jni
