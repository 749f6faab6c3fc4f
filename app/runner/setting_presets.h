// Settings written into the store before a run (--setting KEY=VALUE), each checked against the settings-key table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/user_setting_keys.h"

namespace lumareef::app {

// The alternatives in SettingType's order.
using PresetValue = std::variant<bool, int32_t, std::string>;

struct PresetSetting {
    std::string key;
    PresetValue value;  // of the key's type
    bool operator==(const PresetSetting&) const = default;
};

// The table entry of a key name: a plain key by its name, a numbered one with its number filled in exactly as
// the game forms it ("LastFoodTimer3", "guide_03"). Null for a name the game never stores.
const SettingKeyEntry* findSettingKey(std::string_view key);

// "KEY=VALUE" with VALUE of the key's type: true or false, a 32-bit integer, or any text (the rest of the line,
// empty included). On bad input returns false with a one-line reason in `error`.
bool parsePresetSetting(const std::string& text, PresetSetting& out, std::string& error);

// Writes the presets into the settings store, each with its type, and flushes it.
void storePresetSettings(const std::vector<PresetSetting>& settings);

}  // namespace lumareef::app
