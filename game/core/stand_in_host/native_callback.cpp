// Native callbacks by name: argument reading and the call into the game's callback functions.
#include "core/stand_in_host/native_callback.h"

#include <sstream>

#include "core/host_callbacks.h"

namespace hostsim {

namespace {

// Turns a callback name and a line of argument text into a NativeCallback: the name, the arguments
// as text and a function that makes the call. Parsing only prepares the call and does not make it.
// The functions hold their own copies of the texts, so they can run after the input is gone. A
// wrong name or wrong arguments give no value and a reason in the error text, which is left alone
// on success.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> words(const std::string& text) {
    // Splits at any white space and knows no quotes, so one argument can never contain a space.
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

bool wholeNumber(const std::string& word, int& value) {
    std::istringstream in(word);
    char rest = 0;
    // The second read must find nothing: "12" and "-5" pass, "12px" and "1.5" leave a character
    // over, and a number too big for int already fails the first read.
    return bool(in >> value) && !(in >> rest);
}

NativeCallback noArguments(const std::string& name, void (*callback)()) { return {name, {}, callback}; }

NativeCallback saveResultCallback(bool ok) {
    // The listed argument is always 1 or 0, even when the input said true or false.
    return {"fnSaveGameResultJNI", {ok ? "1" : "0"}, [ok] { MyJniHelper::fnSaveGameResultJNI(ok); }};
}

NativeCallback achievementCheckCallback(const std::string& ids) {
    return {"fnAchievementCheckJNI", {ids}, [ids] { MyJniHelper::fnAchievementCheckJNI(ids.c_str()); }};
}

}  // namespace

NativeCallback displaySizeCallback(int width, int height) {
    return {"fnDisPlaySizeJNI",
            {std::to_string(width), std::to_string(height)},
            [width, height] { MyJniHelper::fnDisPlaySizeJNI(width, height); }};
}

NativeCallback versionsCallback(const std::string& androidVersion, const std::string& appVersion) {
    return {"ReciveAdIdJNI", {androidVersion, appVersion}, [androidVersion, appVersion] {
                MyJniHelper::ReciveAdIdJNI(androidVersion.c_str(), appVersion.c_str());
            }};
}

NativeCallback loadGameDataCallback(std::optional<std::string> text) {
    std::vector<std::string> args;
    // Without a text the argument list stays empty and the game gets a null pointer; an empty text
    // would be listed and passed as "".
    if (text) args.push_back(*text);
    return {"fnLoadGameDataJNI", args, [text] { SaveGame::fnLoadGameDataJNI(text ? text->c_str() : nullptr); }};
}

std::optional<NativeCallback> parseNativeCallback(const std::string& name, const std::string& argText,
                                                  std::string& error) {
    const std::vector<std::string> args = words(argText);
    // Sets the reason and returns no value in one step, so each check below can leave with a
    // single return.
    auto fail = [&error](std::string reason) -> std::optional<NativeCallback> {
        error = std::move(reason);
        return std::nullopt;
    };
    if (name == "fnGoogleSignIn" || name == "fnGoogleSignOut" || name == "fnCloudLoadFailJNI") {
        if (!args.empty()) return fail(name + " takes no arguments");
        if (name == "fnGoogleSignIn") return noArguments(name, HostActivity::fnGoogleSignIn);
        if (name == "fnGoogleSignOut") return noArguments(name, HostActivity::fnGoogleSignOut);
        return noArguments(name, MyJniHelper::fnCloudLoadFailJNI);
    }
    if (name == "fnDisPlaySizeJNI") {
        int width = 0, height = 0;
        // The count is tested first, so args[0] and args[1] are read only when both exist.
        if (args.size() != 2 || !wholeNumber(args[0], width) || !wholeNumber(args[1], height))
            return fail("fnDisPlaySizeJNI needs WIDTH HEIGHT in whole pixels");
        return displaySizeCallback(width, height);
    }
    if (name == "fnSaveGameResultJNI") {
        if (args.size() == 1 && (args[0] == "1" || args[0] == "true")) return saveResultCallback(true);
        if (args.size() == 1 && (args[0] == "0" || args[0] == "false")) return saveResultCallback(false);
        return fail("fnSaveGameResultJNI needs 1, 0, true or false");
    }
    if (name == "ReciveAdIdJNI") {
        if (args.size() != 2) return fail("ReciveAdIdJNI needs ANDROID_VERSION APP_VERSION");
        return versionsCallback(args[0], args[1]);
    }
    if (name == "fnAchievementCheckJNI") {
        if (args.size() != 1) return fail("fnAchievementCheckJNI needs one word of ids separated by #");
        return achievementCheckCallback(args[0]);
    }
    if (name == "fnLoadGameDataJNI") {
        // Takes the raw text and not the split words, so spaces inside the saved data survive.
        // Blank input becomes no text, which reaches the game as null.
        const std::string text = trimmed(argText);
        return loadGameDataCallback(text.empty() ? std::nullopt : std::optional<std::string>(text));
    }
    return fail("unknown native callback \"" + name + "\"");
}

}  // namespace hostsim
