// Preset settings: the key looked up in the settings-key table, the value read by the key's type.
#include "runner/setting_presets.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "data/user_settings.h"
#include "engine/settings_store.h"

namespace lumareef::app {

namespace {

// Whether `key` is the numbered pattern with a non-negative number in it, formatted as the game formats it.
bool fillsPattern(std::string_view pattern, std::string_view key) {
    // Splits the pattern around its number conversion, from the percent sign to the next d. For a
    // pattern such as Item%03d_x the prefix is Item and the suffix _x.
    const size_t percent = pattern.find('%');
    const size_t conversion = pattern.find('d', percent);
    if (percent == std::string_view::npos || conversion == std::string_view::npos) return false;
    const std::string_view prefix = pattern.substr(0, percent);
    const std::string_view suffix = pattern.substr(conversion + 1);
    // The strict size comparison leaves at least one character for the number, so front() below is
    // valid and prefix and suffix cannot overlap.
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix)) return false;
    const std::string_view digits = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
    // from_chars would accept a minus sign, so the first character must be a digit.
    if (!std::isdigit(static_cast<unsigned char>(digits.front()))) return false;
    int number = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (problem != std::errc() || end != digits.data() + digits.size()) return false;
    // settingKeyName takes a C string, and a string_view need not end in a terminator, hence the
    // copy.
    const std::string patternText(pattern);
    // Formatting the number back settles the padding: under Item%03d_x, Item007_x matches, while
    // Item7_x also reads as 7 but comes back as Item007_x and is refused.
    return settingKeyName(NumberedSettingKey<int32_t>{patternText.c_str()}, number) == key;
}

bool readBool(const std::string& text, PresetValue& out) {
    // Only the two exact lower-case words count; 1 or True is refused.
    if (text != "true" && text != "false") return false;
    out = text == "true";
    return true;
}

bool readInteger(const std::string& text, PresetValue& out) {
    int32_t number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number in range: 12a stops early, and 2147483648 is out of range
    // for 32 bits.
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) return false;
    out = number;
    return true;
}

bool readText(const std::string& text, PresetValue& out) {
    out = text;
    return true;
}

struct ValueReader {
    const char* wanted;  // for the refusal
    bool (*read)(const std::string& text, PresetValue& out);
};

// By SettingType.
constexpr ValueReader kValueReaders[] = {
    {"true or false", readBool},
    {"a 32-bit integer", readInteger},
    {"a text", readText},
};

// Each value into the store with its own type.
struct StoreWriter {
    // Both members are references, so a writer is meant for immediate use inside one std::visit
    // call.
    eng::SettingsStore& store;
    const std::string& key;
    void operator()(bool flag) const { store.setBoolForKey(key, flag); }
    void operator()(int32_t number) const { store.setIntegerForKey(key, number); }
    void operator()(const std::string& text) const { store.setStringForKey(key, text); }
};

}  // namespace

const SettingKeyEntry* findSettingKey(std::string_view key) {
    // The first match in table order wins, and the result points into the table, so the caller
    // does not own it.
    for (const SettingKeyEntry& entry : userkeys::kSettingKeyTable)
        if (entry.numbered ? fillsPattern(entry.pattern, key) : entry.pattern == key) return &entry;
    return nullptr;
}

bool parsePresetSetting(const std::string& text, PresetSetting& out, std::string& error) {
    // Only the first equals sign separates, so A=b=c has the value b=c. An empty key is refused
    // here, while an empty value is left to the reader.
    const size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) {
        error = "--setting needs KEY=VALUE, not \"" + text + "\"";
        return false;
    }
    const std::string key = text.substr(0, equals);
    const std::string value = text.substr(equals + 1);
    const SettingKeyEntry* entry = findSettingKey(key);
    if (entry == nullptr) {
        error = "--setting: unknown settings key \"" + key + "\"";
        return false;
    }
    // The type's numeric value is the index, so the rows of kValueReaders must follow the order of
    // SettingType, and a new type needs a row.
    const ValueReader& reader = kValueReaders[static_cast<size_t>(entry->type)];
    PresetValue read;
    if (!reader.read(value, read)) {
        error = "--setting " + key + " needs " + reader.wanted + ", not \"" + value + "\"";
        return false;
    }
    // Assigned only after all checks, so a refused setting leaves out unchanged.
    out = {key, std::move(read)};
    return true;
}

void storePresetSettings(const std::vector<PresetSetting>& settings) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // The type held by the variant selects the setter. Settings are written in the order given, so
    // the later of two equal keys stands, and one flush covers them all.
    for (const PresetSetting& setting : settings) std::visit(StoreWriter{store, setting.key}, setting.value);
    store.flush();
}

}  // namespace lumareef::app
