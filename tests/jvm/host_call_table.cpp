// The case table reader and the game-side steps: operations, callbacks, given values and state read-outs.
#include "host_call_table.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "base/game_math.h"
#include "core/host_callbacks.h"
#include "data/game_user_data.h"
#include "engine/settings_store.h"

namespace hostcases {

namespace {

// Reads a text table of cases into steps and carries single steps out against the game's shared
// objects. loadTable cuts each line into words with splitWords and stores verb, arguments and line
// number without judging the arguments. runOperation and runCallback find a name in a map, check
// the arguments through Args and make the call, while applyGiven and readState set and read game
// state by key. A failure comes back as false or an empty optional, with its reason in the error
// text.
const std::set<std::string> kVerbs = {"host", "given", "answer", "call", "callback", "deliver", "sends", "returns",
                                      "state"};

// Arguments of one step, read with the reason of the first misfit kept.
class Args {
public:
    // Both references are kept, so the words and the error text must outlive the reader.
    Args(const std::vector<Word>& words, std::string& error) : words_(words), error_(error) {}

    // Has to pass before any argument is read, because the readers below index the words without a
    // check of their own.
    bool count(size_t n) {
        if (words_.size() == n) return true;
        return fail("needs " + std::to_string(n) + " arguments, has " + std::to_string(words_.size()));
    }
    // The pointer leads into the stored word and is valid only as long as that word. A null word
    // gives a null pointer, while an empty one gives an empty text.
    const char* nullable(size_t i) const { return words_[i] ? words_[i]->c_str() : nullptr; }
    // A null word is recorded as a misfit and read as an empty text, so reading goes on and the
    // caller learns of it from ok().
    std::string text(size_t i) {
        if (!words_[i]) fail("argument " + std::to_string(i + 1) + " cannot be null");
        return words_[i].value_or("");
    }
    // The number must fill the whole word: 12x stops at the x and is refused. An empty word needs
    // its own check, since there the parse ends on the terminator as well. A value is returned
    // even after a misfit, so callers ask ok() before using it.
    int integer(size_t i) {
        const std::string word = text(i);
        char* end = nullptr;
        const long value = std::strtol(word.c_str(), &end, 10);
        if (word.empty() || *end != '\0') fail("argument " + std::to_string(i + 1) + " is not a whole number");
        return int(value);
    }
    float real(size_t i) {
        const std::string word = text(i);
        char* end = nullptr;
        const float value = std::strtof(word.c_str(), &end);
        if (word.empty() || *end != '\0') fail("argument " + std::to_string(i + 1) + " is not a number");
        return value;
    }
    // Only the words 0 and 1 pass; anything else is recorded as a misfit and read as false.
    bool flag(size_t i) {
        const std::string word = text(i);
        if (word != "0" && word != "1") fail("argument " + std::to_string(i + 1) + " is not 0 or 1");
        return word == "1";
    }
    bool ok() const { return ok_; }

private:
    // Later misfits often follow from the first, as when a null word is then also no number, so
    // only the first reason is kept. It returns false so that count can hand the result straight
    // on.
    bool fail(const std::string& reason) {
        if (ok_) error_ = reason;
        ok_ = false;
        return false;
    }
    const std::vector<Word>& words_;
    std::string& error_;
    bool ok_ = true;
};

GameJniHelper* bridge() { return GameJniHelper::getShareGameJniHelper(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
GameBase* hub() { return GameBase::getShareGameBase(); }
std::string flagText(bool on) { return on ? "1" : "0"; }

// At most six significant digits and no trailing zeros, so 480 reads as "480" and 1.5 as "1.5" in
// a table.
std::string numberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// An operation: its argument count and the call, which gives a text result where the operation has one.
struct Operation {
    // Compared with the number of words before run is called, so run may index up to this number.
    size_t arity;
    std::function<std::optional<std::string>(Args&)> run;
};

const std::map<std::string, Operation>& operations() {
    using R = std::optional<std::string>;
    // Made once, on the first call. An operation without a text result returns an empty optional,
    // which differs from a result that is an empty text.
    static const std::map<std::string, Operation> table = {
        {"FirebaseAnalytics_SendLog", {7, [](Args& a) -> R {
             // Each of the seven may be null, so a ~ in the table reaches the bridge as a null
             // pointer.
             bridge()->FirebaseAnalytics_SendLog(a.nullable(0), a.nullable(1), a.nullable(2), a.nullable(3),
                                                 a.nullable(4), a.nullable(5), a.nullable(6));
             return {};
         }}},
        {"fnFireBaseCoinChange", {3, [](Args& a) -> R {
             // All three are read before ok() is asked, so a bad number keeps the bridge from
             // being called with a made-up value.
             const int direction = a.integer(0), kind = a.integer(1), amount = a.integer(2);
             if (a.ok())
                 bridge()->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE(direction), eFIREBASE_COIN_CHANGE_KIND(kind),
                                                amount);
             return {};
         }}},
        {"fnFaceBookAchieveLevelEvent", {1, [](Args& a) -> R { bridge()->fnFaceBookAchieveLevelEvent(a.text(0)); return {}; }}},
        {"fnGoogleLoginStart", {0, [](Args&) -> R { bridge()->fnGoogleLoginStart(); return {}; }}},
        {"fnGoogleLoginOut", {1, [](Args& a) -> R { bridge()->fnGoogleLoginOut(a.flag(0)); return {}; }}},
        {"fnAchievementShow", {0, [](Args&) -> R { bridge()->fnAchievementShow(); return {}; }}},
        {"fnAchievementUnLock", {1, [](Args& a) -> R { bridge()->fnAchievementUnLock(a.text(0)); return {}; }}},
        {"fnLeaderBoardShow", {0, [](Args&) -> R { bridge()->fnLeaderBoardShow(); return {}; }}},
        {"fnLeaderBoardUpdate", {2, [](Args& a) -> R {
             // Reading in separate statements fixes the order. As arguments of one call they could
             // be evaluated in any order, and the reason kept might then not be the leftmost
             // misfit.
             const std::string id = a.text(0);
             const int score = a.integer(1);
             if (a.ok()) bridge()->fnLeaderBoardUpdate(id, score);
             return {};
         }}},
        {"fnLocalNotificationSettingJNI", {4, [](Args& a) -> R {
             bridge()->fnLocalNotificationSettingJNI(a.text(0), a.text(1), a.text(2), a.text(3));
             return {};
         }}},
        {"fnLocalNotificationCancelJNI", {1, [](Args& a) -> R { bridge()->fnLocalNotificationCancelJNI(a.text(0)); return {}; }}},
        {"fnReviewGo", {0, [](Args&) -> R { bridge()->fnReviewGo(); return {}; }}},
        {"fnEmailSupportJNI", {0, [](Args&) -> R { bridge()->fnEmailSupportJNI(); return {}; }}},
        {"fnSendMail", {2, [](Args& a) -> R { bridge()->fnSendMail(a.text(0), a.text(1)); return {}; }}},
        {"fnWifiSettingWindowOpen", {0, [](Args&) -> R { bridge()->fnWifiSettingWindowOpen(); return {}; }}},
        {"fnOpenWifiSetting", {0, [](Args&) -> R { bridge()->fnOpenWifiSetting(); return {}; }}},
        {"fnKillApp", {0, [](Args&) -> R { bridge()->fnKillApp(); return {}; }}},
        {"fnAppVersion", {0, [](Args&) -> R { return bridge()->fnAppVersion(); }}},
        {"fnProgressSetting", {1, [](Args& a) -> R { bridge()->fnProgressSetting(a.flag(0)); return {}; }}},
        {"fnMemoryCheck", {0, [](Args&) -> R { bridge()->fnMemoryCheck(); return {}; }}},
        {"fnDeviceDPIHight", {0, [](Args&) -> R { bridge()->fnDeviceDPIHight(); return {}; }}},
        {"fnGetDisPlayJNI", {0, [](Args&) -> R { bridge()->fnGetDisPlayJNI(); return {}; }}},
        {"fnCurrentCountry", {0, [](Args&) -> R { return bridge()->fnCurrentCountry(); }}},
        {"fnPitchSoundLoad", {0, [](Args&) -> R { bridge()->fnPitchSoundLoad(); return {}; }}},
        {"fnPitchPlay", {2, [](Args& a) -> R {
             const std::string name = a.text(0);
             const float pitch = a.real(1);
             if (a.ok()) bridge()->fnPitchPlay(name, pitch);
             return {};
         }}},
        {"fnGoogleADMobSoundControll", {1, [](Args& a) -> R { bridge()->fnGoogleADMobSoundControll(a.flag(0)); return {}; }}},
        {"fnCloudLoadStart", {0, [](Args&) -> R { bridge()->fnCloudLoadStart(); return {}; }}},
        {"fnCloudLoadStartUp", {0, [](Args&) -> R { bridge()->fnCloudLoadStartUp(); return {}; }}},
        {"fnCloudSave", {0, [](Args&) -> R { bridge()->fnCloudSave(); return {}; }}},
        {"fnCloudLoadFinish", {1, [](Args& a) -> R { bridge()->fnCloudLoadFinish(a.nullable(0)); return {}; }}},
    };
    return table;
}

struct Callback {
    size_t arity;
    std::function<void(Args&)> run;
};

const std::map<std::string, Callback>& callbacks() {
    // Callbacks run in the other direction, from the host into the game, and give no text, so the
    // argument reader alone decides whether a step worked.
    static const std::map<std::string, Callback> table = {
        {"ReciveAdIdJNI", {2, [](Args& a) { MyJniHelper::ReciveAdIdJNI(a.nullable(0), a.nullable(1)); }}},
        {"fnDisPlaySizeJNI", {2, [](Args& a) {
             const int width = a.integer(0), height = a.integer(1);
             if (a.ok()) MyJniHelper::fnDisPlaySizeJNI(width, height);
         }}},
        {"fnAchievementCheckJNI", {1, [](Args& a) { MyJniHelper::fnAchievementCheckJNI(a.nullable(0)); }}},
        {"fnSaveGameResultJNI", {1, [](Args& a) {
             const bool ok = a.flag(0);
             if (a.ok()) MyJniHelper::fnSaveGameResultJNI(ok);
         }}},
        {"fnCloudLoadFailJNI", {0, [](Args&) { MyJniHelper::fnCloudLoadFailJNI(); }}},
        {"fnGoogleSignIn", {0, [](Args&) { HostActivity::fnGoogleSignIn(); }}},
        {"fnGoogleSignOut", {0, [](Args&) { HostActivity::fnGoogleSignOut(); }}},
        {"fnLoadGameDataJNI", {1, [](Args& a) { SaveGame::fnLoadGameDataJNI(a.nullable(0)); }}},
    };
    return table;
}

}  // namespace

// Words are parted by blanks and tabs, and quotes let a word hold them. The line call fnSendMail
// "a b" ~ gives four words, the last one null. An empty line gives none and is no error. On
// failure the words found so far stay in the list.
bool splitWords(const std::string& line, std::vector<Word>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) return true;
        // A quote matters only at the start of a word; inside a bare word it is an ordinary
        // character.
        if (line[i] != '"') {
            const size_t end = line.find_first_of(" \t", i);
            const std::string word = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            // Only a bare ~ stands for null. Within quotes it is the character itself.
            words.push_back(word == "~" ? Word() : Word(word));
            i = end == std::string::npos ? line.size() : end;
            continue;
        }
        std::string word;
        for (++i;; ++i) {
            if (i >= line.size()) {
                error = "unterminated quoted word";
                return false;
            }
            if (line[i] == '"') break;
            if (line[i] != '\\') {
                word.push_back(line[i]);
                continue;
            }
            // Steps past the backslash to the character that chooses the escape, so an escaped
            // quote does not end the word.
            if (++i >= line.size()) {
                error = "a backslash ends the line";
                return false;
            }
            switch (line[i]) {
                case '"': word.push_back('"'); break;
                case '\\': word.push_back('\\'); break;
                case 'n': word.push_back('\n'); break;
                // Puts a zero byte into the word. The string keeps its full length, but a reader
                // that takes it as a C string stops there.
                case '0': word.push_back('\0'); break;
                default: error = std::string("unknown escape \\") + line[i]; return false;
            }
        }
        // Steps past the closing quote. Something like "a"b is refused, so a missing blank cannot
        // join two arguments unnoticed.
        ++i;
        if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            error = "a quoted word runs into the next";
            return false;
        }
        // Two quotes with nothing between them give an empty text, which is not the same as null.
        words.push_back(word);
    }
}

bool loadTable(const std::string& path, Table& table, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // The old content goes only once the file is open. If a later line fails, the table holds what
    // was read up to there, so it should be used only after a true result.
    table = {};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The file is opened in binary mode, so a CR-LF ending leaves its CR on the line, where it
        // would become part of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto fail = [&](const std::string& reason) {
            error = path + ":" + std::to_string(number) + ": " + reason;
            return false;
        };
        std::vector<Word> words;
        std::string reason;
        // Comment lines are split as well, so a quoted word in one has to be closed.
        if (!splitWords(line, words, reason)) return fail(reason);
        if (words.empty() || (words[0] && words[0]->front() == '#')) continue;
        if (!words[0]) return fail("a line starts with a null word");
        const std::string verb = *words[0];
        words.erase(words.begin());
        // These names belong to the whole table: they may stand before the first case, and several
        // such lines add up. Null words are passed over.
        if (verb == "lacking") {
            for (const Word& word : words)
                if (word) table.lacking.insert(*word);
            continue;
        }
        if (verb == "case") {
            std::string name;
            // The words are joined again with one blank each and a null word returns as ~, so
            // wider spacing in the file does not show in the name.
            for (const Word& word : words) name += (name.empty() ? "" : " ") + word.value_or("~");
            if (name.empty()) return fail("a case needs a name");
            table.cases.push_back({name, false, {}});
            continue;
        }
        if (!kVerbs.count(verb)) return fail("unknown line \"" + verb + "\"");
        // A step is added to the case opened last, so without one there is nowhere to put it.
        if (table.cases.empty()) return fail("\"" + verb + "\" before the first case");
        if (verb == "host") {
            if (words.size() != 1 || !words[0] || (*words[0] != "old" && *words[0] != "full"))
                return fail("host takes full or old");
            // Sets a property of the whole case and not a step: its place among the steps is not
            // kept, and a second host line replaces the first.
            table.cases.back().oldHost = *words[0] == "old";
            continue;
        }
        // The line number is stored so that a step can later be traced to its place in the file.
        table.cases.back().steps.push_back({verb, words, number});
    }
    // An empty file, or one with only comments, would otherwise pass as a table that tests
    // nothing.
    if (table.cases.empty()) {
        error = path + ": no cases";
        return false;
    }
    return true;
}

// The player records and the hub are made first, so their own start-up calls fall before the case.
void resetBridge() {
    user();
    hub()->setCloudLoadingDataForAndroid("");
    GameMath::getShareGameMath();
    delete GameJniHelper::sm_pGameJniHelper;
    // The pointer is cleared after the delete so that nothing can reach the old object through it.
    GameJniHelper::sm_pGameJniHelper = nullptr;
}

bool applyGiven(const std::string& key, const std::string& value, std::string& error) {
    // Handled first because it is the one key that takes a fraction; the keys below share a
    // whole-number parse.
    if (key == "phoneDPI") {
        char* end = nullptr;
        const float dpi = std::strtof(value.c_str(), &end);
        if (value.empty() || *end != '\0') {
            error = "given phoneDPI needs a number";
            return false;
        }
        GameMath::getShareGameMath()->setPhoneDPI(dpi);
        return true;
    }
    char* end = nullptr;
    // The number is checked before the key is looked up, so an unknown key with a bad value is
    // reported for its value.
    const long number = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0') {
        error = "given " + key + " needs a whole number";
        return false;
    }
    // Any number but 0 switches a flag on, unlike the flag arguments of a step, which take only 0
    // and 1.
    const bool on = number != 0;
    if (key == "signedIn") {
        user()->m_bGoogle = on;
    } else if (key == "lowSpec") {
        user()->fnLowSpecificationOnOff(on);
    } else if (key == "memoryFlag") {
        hub()->setMomoryCheck(on);
    } else if (key == "coins") {
        user()->setCoinCount(int(number));
    } else if (key == "storedCoins") {
        // Writes the settings entry directly and not through the player record, so a case can give
        // the stored count and the record's count different values.
        eng::SettingsStore::instance().setIntegerForKey("CoinCount", int32_t(number));
    } else {
        error = "unknown given \"" + key + "\"";
        return false;
    }
    return true;
}

// An empty optional means an unknown key. A known key whose text is empty still returns a value,
// and error is then left untouched.
std::optional<std::string> readState(const std::string& key, std::string& error) {
    if (key == "signedIn") return flagText(user()->m_bGoogle);
    if (key == "lowSpec") return flagText(user()->m_bLowSpecification);
    if (key == "memoryFlag") return flagText(hub()->getMomoryCheck());
    if (key == "cloudLoadWaiting") return flagText(bridge()->isCloudLoadWaiting());
    if (key == "phoneDPI") return numberText(GameMath::getShareGameMath()->getPhoneDPI());
    if (key == "phoneSize") {
        // Joined as width x height, so 480 by 800 reads as "480x800".
        const eng::Size size = GameMath::getShareGameMath()->getPhoneSize();
        return numberText(size.width) + "x" + numberText(size.height);
    }
    if (key == "gameState") return std::to_string(int(hub()->getGameState()));
    if (key == "storedCoins") return std::to_string(eng::SettingsStore::instance().getIntegerForKey("CoinCount"));
    if (key == "cloudText") return user()->fnCloudDataSave();
    if (key == "cloudLoadingData") return hub()->getCloudLoadingDataForAndroid();
    error = "unknown state \"" + key + "\"";
    return std::nullopt;
}

bool runOperation(const std::string& name, const std::vector<Word>& args, std::optional<std::string>& result,
                  std::string& error) {
    // Cleared first, so that a failed step cannot leave the text of an earlier one behind.
    result.reset();
    const auto found = operations().find(name);
    if (found == operations().end()) {
        error = "unknown operation \"" + name + "\"";
        return false;
    }
    Args reader(args, error);
    if (!reader.count(found->second.arity)) return false;
    // The value is held back until the reader confirms the arguments, so a misfit gives a reason
    // and no result.
    std::optional<std::string> value = found->second.run(reader);
    if (!reader.ok()) return false;
    result = std::move(value);
    return true;
}

bool runCallback(const std::string& name, const std::vector<Word>& args, std::string& error) {
    const auto found = callbacks().find(name);
    if (found == callbacks().end()) {
        error = "unknown callback \"" + name + "\"";
        return false;
    }
    Args reader(args, error);
    if (!reader.count(found->second.arity)) return false;
    found->second.run(reader);
    // Misfits come to light while the callback's arguments are read, so this can be asked only
    // after the run.
    return reader.ok();
}

}  // namespace hostcases
