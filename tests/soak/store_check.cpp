// The settings-file reader of the checks, and the comparisons with the live store and records.
#include "soak/store_check.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

#include "core/game_base.h"
#include "data/clear_table_text.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/achievement_records.h"
#include "engine/file_utils.h"
#include "engine/settings_store.h"

namespace soak {

namespace {

// The format as decodeStore walks it: this line, then records, each a line of type and two lengths
// followed by the raw key and value bytes and a newline, then one end line with the key count and
// a checksum. An integer record reads "i 9 3", newline, "CoinCount-17", newline. Decoded values
// keep their text beside a type letter, and the comparisons below answer with the first difference
// they meet or an empty string.
constexpr std::string_view kHeader = "lumareef-settings 1\n";

// 32-bit FNV-1a: xor first, then multiply, with the product wrapping modulo 2^32. The loop
// variable is unsigned so that bytes above 127 are not sign-extended before the xor.
uint32_t fnv1a(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : bytes) hash = (hash ^ c) * 16777619u;
    return hash;
}

// True only when the number fills the whole text and fits T. from_chars takes no leading blank or
// plus sign, so " 7" and "+7" fail. "17x" also fails but has already put 17 into out, so callers
// must go by the result and not by out.
template <class T>
bool whole(std::string_view text, T& out, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "<type> <key length> <value length>"
bool recordLine(std::string_view line, char& type, size_t& keyLength, size_t& valueLength) {
    // The shortest record line is "s 0 0", five characters, for an empty key with an empty value.
    if (line.size() < 5 || line[1] != ' ') return false;
    type = line[0];
    // The search starts past the blank at index 1, so it finds the one between the two lengths. A
    // further blank would end up in the second number and make whole() refuse it.
    const size_t space = line.find(' ', 2);
    if (space == std::string_view::npos) return false;
    return whole(line.substr(2, space - 2), keyLength) && whole(line.substr(space + 1), valueLength);
}

// Makes a value printable in a one-line message: quotes, backslashes and bytes outside printable
// ASCII become \x and two hex digits, so a newline shows as \x0a. The cut at 120 counts bytes of
// the value, before escaping.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text.substr(0, 120)) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += char(c);
        } else {
            // An escape takes four characters and the closing zero, so eight bytes hold it.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        }
    }
    return out + (text.size() > 120 ? "...\"" : "\"");
}

// Builds the live value in the same text form the file uses, true as "1" and integers in plain
// decimal, so that StoredValue's == can compare the two directly. The caller chooses the type,
// because the store is asked through typed getters.
StoredValue liveValue(eng::SettingsStore& store, const std::string& key, char type) {
    switch (type) {
    case 'b': return {'b', store.getBoolForKey(key) ? "1" : "0"};
    case 'i': return {'i', std::to_string(store.getIntegerForKey(key))};
    default: return {'s', store.getStringForKey(key)};
    }
}

// The pointer leads into the map, so it is good only while the caller's contents live and keep
// that entry.
const StoredValue* find(const StoreContents& file, const char* key) {
    const auto it = file.find(key);
    return it == file.end() ? nullptr : &it->second;
}

// What an integer key gives the records when they are built: the stored number when it is one within
// [lo, hi], the fallback otherwise.
int32_t storedInt(const StoreContents& file, const char* key, int32_t lo, int32_t hi, int32_t fallback) {
    const StoredValue* value = find(file, key);
    int32_t number = 0;
    if (value == nullptr || value->type != 'i' || !whole(std::string_view(value->text), number)) return fallback;
    // A number out of range gives the fallback and is not moved to the nearer limit: -17 coins
    // within [0, max] reads as 0, and theme 9 within [1, 6] reads as 1.
    return number < lo || number > hi ? fallback : number;
}

// A missing key or one of another type reads as false, just like a stored "0".
bool storedBool(const StoreContents& file, const char* key) {
    const StoredValue* value = find(file, key);
    return value != nullptr && value->type == 'b' && value->text == "1";
}

std::string differs(const char* what, long long live, long long stored) {
    return std::string(what) + ": the records hold " + std::to_string(live) + ", the store file " +
           std::to_string(stored);
}

}  // namespace

std::string storeFilePath() {
    return eng::FileUtils::instance().getWritablePath() + eng::SettingsStore::kFileName;
}

// The first fault ends the reading, so a caller gets either the complete contents or none. On
// success problem is left as it was.
std::optional<StoreContents> decodeStore(const std::string& bytes, std::string& problem) {
    const std::string_view data(bytes);
    // An empty or short input gives a shorter substr, which differs from the header, so it is
    // refused here as well.
    if (data.substr(0, kHeader.size()) != kHeader) {
        problem = "bad header";
        return std::nullopt;
    }
    StoreContents out;
    size_t pos = kHeader.size();
    // At the top of each round pos stands on the first byte of a record line or of the end line. A
    // file cut off between two records has no newline left and is reported as truncated.
    while (true) {
        const size_t newline = data.find('\n', pos);
        if (newline == std::string_view::npos) {
            problem = "truncated";
            return std::nullopt;
        }
        const std::string_view line = data.substr(pos, newline - pos);
        // No record line can be taken for the end line, as a record has a blank at index 1 where
        // this one has an "n".
        if (line.substr(0, 4) == "end ") {
            // "end <key count> <checksum as 8 hex digits>", the last line.
            const size_t space = line.find(' ', 4);
            size_t count = 0;
            uint32_t checksum = 0;
            const std::string_view digits = space == std::string_view::npos ? "" : line.substr(space + 1);
            // The checksum covers everything from the header up to the end line, which is itself
            // left out. The count must equal the keys collected, and the newline of this line must
            // be the last byte of the file. The length test insists on leading zeros, since
            // whole() alone would accept fewer digits.
            if (space == std::string_view::npos || !whole(line.substr(4, space - 4), count) || digits.size() != 8 ||
                !whole(digits, checksum, 16) || count != out.size() || checksum != fnv1a(data.substr(0, pos)) ||
                newline + 1 != data.size()) {
                problem = "bad end line \"" + std::string(line) + "\"";
                return std::nullopt;
            }
            return out;
        }
        char type = 0;
        size_t keyLength = 0, valueLength = 0;
        if (!recordLine(line, type, keyLength, valueLength) || (type != 'b' && type != 'i' && type != 's')) {
            problem = "bad record line";
            return std::nullopt;
        }
        // Key and value are taken by length and never searched for, so both may contain newlines,
        // blanks or zero bytes. For "i 9 3" the key is the nine bytes at start, the value the next
        // three, and the closing newline must be at start + 12.
        const size_t start = newline + 1;
        if (start + keyLength + valueLength >= data.size() || data[start + keyLength + valueLength] != '\n') {
            problem = "record cut short";
            return std::nullopt;
        }
        std::string key(data.substr(start, keyLength));
        StoredValue value{type, std::string(data.substr(start + keyLength, valueLength))};
        int32_t number = 0;
        // An integer has to fit 32 bits to pass. The parsed number is used for this test only, and
        // the text is what gets stored.
        if ((type == 'b' && value.text != "0" && value.text != "1") ||
            (type == 'i' && !whole(std::string_view(value.text), number))) {
            problem = "bad value of " + key;
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and reports false, so a repeated key is an error
        // here and does not replace the earlier value.
        if (!out.emplace(std::move(key), std::move(value)).second) {
            problem = "a key twice";
            return std::nullopt;
        }
        pos = start + keyLength + valueLength + 1;
    }
}

// Binary mode matters because the lengths and the checksum count the exact bytes. A missing file
// is reported here, while an empty one opens and then fails in decodeStore as a bad header.
std::optional<StoreContents> readStoreFile(const std::string& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "no file at " + path;
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return decodeStore(bytes.str(), problem);
}

std::string compareWithLiveStore(const StoreContents& file) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    const std::vector<std::string> keys = store.keys();
    for (const std::string& key : keys) {
        const auto it = file.find(key);
        if (it == file.end()) return "key " + key + " is not in the store file";
        // Reading with the file's type means a key whose type alone changed shows up only if its
        // text differs when read that way.
        const StoredValue live = liveValue(store, key, it->second.type);
        if (live != it->second)
            return "key " + key + ": the store holds " + quoted(live.text) + ", its file " + quoted(it->second.text);
    }
    // By now each live key has been found in the file, so unequal counts mean that the file has
    // keys the store lacks. The second search runs only then, to name one of them.
    if (keys.size() != file.size()) {
        for (const auto& [key, value] : file)
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                return "key " + key + " is in the store file only";
    }
    return "";
}

// Reads the stored text by the rules that apply when the records are built, with the same
// fallbacks, and compares the results with the live getters. A damaged stored value therefore
// agrees with a record that holds the fallback.
std::string compareWithLiveRecords(const StoreContents& file) {
    GameUserData* user = GameUserData::sm_pGameUserData;
    if (user == nullptr) return "";
    // A cloud text read into the store waits a few frames for the rebuild of the records.
    if (const GameBase* hub = GameBase::sm_pGameBase; hub != nullptr && hub->getCloudLoadingDelayTime() > 0) return "";
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct IntRecord {
        const char* key;
        int (GameUserData::*get)() const;
    };
    // Each key is paired with its getter. All six share the range from 0 to the largest int and
    // the fallback 0, so a missing key agrees with a live 0.
    const IntRecord balances[] = {
        {"CoinCount", &GameUserData::getCoinCount},
        {"CumulativeCoins", &GameUserData::getCumulativeCoins},
        {"event_coin", &GameUserData::getEventCoin},
        {"FixedTermEventCoin", &GameUserData::getFixedTermEventCoin},
        {"DecoAdditionalEXP", &GameUserData::getDecoAdditionalEXP},
        {"TreasureBoxOpenCount", &GameUserData::getTreasureBoxOpenCount},
    };
    for (const IntRecord& record : balances) {
        const int live = (user->*record.get)();
        const int32_t stored = storedInt(file, record.key, 0, kMax, 0);
        if (live != stored) return differs(record.key, live, stored);
    }
    const int theme = int(user->getAquariumTheme());
    if (const int32_t stored = storedInt(file, "AquariumTheme", 1, 6, 1); theme != stored)
        return differs("AquariumTheme", theme, stored);
    // Two bools that differ are each other's opposite, so the negated live value is the stored
    // one.
    if (user->m_bSound != storedBool(file, "Sound")) return differs("Sound", user->m_bSound, !user->m_bSound);
    if (user->m_bBGM != storedBool(file, "BGM")) return differs("BGM", user->m_bBGM, !user->m_bBGM);

    // A missing entry or one of another type is parsed as empty text. The parsed table then goes
    // through completeClearTable before it is compared.
    const StoredValue* clears = find(file, "GameClearData");
    auto table = lumareef::parseClearTable(clears != nullptr && clears->type == 's' ? clears->text : "");
    lumareef::completeClearTable(table);
    const auto& live = user->fnGetGameClearData();
    // The sizes must agree before the loop, which indexes both tables with the same i. Records are
    // matched by position, so a different order counts as a difference.
    if (live.size() != table.size())
        return differs("clear records", (long long)live.size(), (long long)table.size());
    for (size_t i = 0; i < live.size(); ++i) {
        const tagGAME_CLEAR_DATA& a = *live[i];
        const tagGAME_CLEAR_DATA& b = *table[i];
        if (a.eGameName != b.eGameName || a.nClearCount != b.nClearCount || a.nADSClearCount != b.nADSClearCount ||
            a.bOpenAtCoin != b.bOpenAtCoin || a.bOpenAtADS != b.bOpenAtADS)
            return "clear record " + std::to_string(i) + " of kind " + std::to_string(int(a.eGameName)) +
                   " differs from the store file's " + quoted(clears != nullptr ? clears->text : "");
    }
    return compareAchievementSteps(file);
}

std::string compareAchievementSteps(const StoreContents& file) {
    GameData* data = GameData::sm_pGameData;
    if (data == nullptr) return "";
    // The full int range is passed to storedInt so that an oversized number reaches the clamp.
    // With two steps, a stored 99 becomes 2; with the ladder as the range it would become the
    // fallback 0.
    constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
    for (const tagACHIEVEMENTDATA* record : data->fnGetAchievementData()) {
        const int32_t steps = int32_t(record->vecInfo.size());
        const std::string key = "achievement_" + std::to_string(int(record->eKind));
        // The live step is checked unclamped and before the comparison, so a step past the ladder
        // is reported as such even if the store holds the same number.
        if (record->nCurrentStep < 0 || record->nCurrentStep > steps)
            return key + " is at step " + std::to_string(record->nCurrentStep) + " of " + std::to_string(steps);
        // The store may hold a damaged value; it is read held to the ladder.
        const int32_t stored = std::clamp(storedInt(file, key.c_str(), kLow, kHigh, 0), 0, steps);
        if (stored != record->nCurrentStep) return differs(key.c_str(), record->nCurrentStep, stored);
    }
    return "";
}

// Looks only at the live objects, not at the store file. The player's balances, clear counts and
// letters come first, then the fish and deco stock, and the first negative number ends the search.
std::string negativeBalances() {
    const GameUserData* user = GameUserData::sm_pGameUserData;
    if (user == nullptr) return "";
    struct Balance {
        const char* name;
        long long value;
    };
    const Balance balances[] = {
        {"coins", user->getCoinCount()},
        {"event coins", user->getEventCoin()},
        {"fixed-term event coins", user->getFixedTermEventCoin()},
        {"cumulative coins", user->getCumulativeCoins()},
        {"food count", user->getFoodCount()},
        {"treasure-box openings", user->getTreasureBoxOpenCount()},
        {"decoration experience", user->getDecoAdditionalEXP()},
    };
    for (const Balance& balance : balances)
        if (balance.value < 0) return std::string(balance.name) + " are " + std::to_string(balance.value);
    for (const auto& record : user->fnGetGameClearData())
        if (record->nClearCount < 0 || record->nADSClearCount < 0)
            return "a clear count of kind " + std::to_string(int(record->eGameName)) + " is negative";
    for (const auto& good : user->fnGetWordEventGoods())
        if (good->count < 0) return "word-event letter " + good->name + " count is " + std::to_string(good->count);
    // The stock belongs to the game data, a separate object from the player's. Without it the
    // stock is passed over, but the checks above have already run.
    const GameData* data = GameData::sm_pGameData;
    if (data == nullptr) return "";
    for (const auto& fish : data->fnGetAquariumFishData())
        for (const tagAQUARIUMFISHCELL& cell : fish->arrCell)
            if (cell.nCount < 0)
                return "the stock of fish " + std::to_string(int(fish->eKind)) + " " +
                       std::to_string(int(cell.eColor)) + " " + std::to_string(int(cell.eSize)) + " is " +
                       std::to_string(cell.nCount);
    for (const auto& deco : data->fnGetAquariumDecoData())
        for (const tagAQUARIUMDECOCELL& cell : deco->arrCell)
            if (cell.nCount < 0)
                return "the stock of deco " + std::to_string(int(deco->eKind)) + " " +
                       std::to_string(int(cell.eColor)) + " is " + std::to_string(cell.nCount);
    return "";
}

}  // namespace soak
