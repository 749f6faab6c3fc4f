// Java strings to and from the game's UTF-8 texts, through the JVM's UTF-16 functions.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace lumareef::jni {

// A new local reference, or null (with the JVM's exception cleared and the failure logged) when the
// JVM could not make it.
jstring newJavaString(JNIEnv* env, std::string_view utf8);
// No value for a null reference.
std::optional<std::string> fromJavaString(JNIEnv* env, jstring text);

}  // namespace lumareef::jni
