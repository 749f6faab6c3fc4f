// Text between the game (UTF-8) and Java strings (UTF-16), without the JVM's "modified UTF-8".
#pragma once

#include <string>
#include <string_view>

namespace lumareef::jni {

// Java's own UTF-8 functions write a NUL as two bytes and a character outside the basic plane as two
// three-byte halves, so the bridge converts whole strings itself. Both directions keep NUL characters
// and never fail: bytes that are not UTF-8, and unpaired surrogates, become U+FFFD.
std::u16string utf16FromUtf8(std::string_view utf8);
std::string utf8FromUtf16(std::u16string_view utf16);

}  // namespace lumareef::jni
