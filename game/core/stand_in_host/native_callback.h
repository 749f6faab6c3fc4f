// The native callbacks the stand-in host can deliver: each with its name, its arguments as text and its delivery.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hostsim {

struct NativeCallback {
    std::string name;
    std::vector<std::string> args;  // as text, for the record; empty for a null text
    std::function<void()> deliver;
};

// The callback of that name with its arguments read from text:
//   fnGoogleSignIn, fnGoogleSignOut, fnCloudLoadFailJNI   (no arguments)
//   fnDisPlaySizeJNI W H                                  (two whole numbers)
//   fnSaveGameResultJNI 1|0|true|false
//   ReciveAdIdJNI ANDROID_VERSION APP_VERSION             (two words)
//   fnAchievementCheckJNI IDS                             (one word, ids separated by "#")
//   fnLoadGameDataJNI [TEXT]                              (the rest of the text; none passes a null text)
// Nothing, with the reason in `error`, for an unknown name or arguments that do not fit.
std::optional<NativeCallback> parseNativeCallback(const std::string& name, const std::string& argText,
                                                  std::string& error);

NativeCallback displaySizeCallback(int width, int height);
NativeCallback versionsCallback(const std::string& androidVersion, const std::string& appVersion);
// A null text when `text` holds none.
NativeCallback loadGameDataCallback(std::optional<std::string> text);

}  // namespace hostsim
