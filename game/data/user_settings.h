// The one door of the player's progress to the settings store: typed and checked reads, writes, flush, batches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/user_setting_keys.h"

namespace lumareef {

// A key never written reads false, 0 or "".
bool readSetting(BoolKey key);
int32_t readSetting(IntKey key);
std::string readSetting(TextKey key);
int32_t readSetting(NumberedSettingKey<int32_t> key, int number);
bool readSetting(NumberedSettingKey<bool> key, int number);

// A stored number outside [lo, hi] cannot mean what the key stands for (a damaged or edited store):
// it is logged once and `fallback` is used; the stored value is left for the next write to replace.
int32_t readSettingInRange(IntKey key, int32_t lo, int32_t hi, int32_t fallback);

// While held, the writes below are dropped (each logged): a loaded cloud save is in the store and the records,
// still holding the progress it replaces, wait for their rebuild. Freeing the records ends the hold.
void holdProgressWrites(bool hold);
bool progressWritesHeld();

void writeSetting(BoolKey key, bool value);
void writeSetting(IntKey key, int32_t value);
void writeSetting(TextKey key, std::string_view value);
void writeSetting(NumberedSettingKey<int32_t> key, int number, int32_t value);
void writeSetting(NumberedSettingKey<bool> key, int number, bool value);

// Writes the changes to the store's file, or, while a batch is open, leaves them for the batch to write.
void flushSettings();

// Open around a reward, purchase or claim that changes several stored values: the outermost close flushes them once.
class UserDataBatch {
public:
    UserDataBatch();
    ~UserDataBatch();
    UserDataBatch(const UserDataBatch&) = delete;
    UserDataBatch& operator=(const UserDataBatch&) = delete;
};

// The key name of a numbered key ("LastFoodTimer3").
std::string settingKeyName(NumberedSettingKey<int32_t> key, int number);
std::string settingKeyName(NumberedSettingKey<bool> key, int number);

}  // namespace lumareef
