// Typed access to the settings store for the player's progress, with the range check for damaged values.
#include "data/user_settings.h"

#include <cstdio>

#include "engine/log.h"
#include "engine/settings_store.h"

namespace lumareef {

namespace {

// Carries typed reads and writes of the player's progress to the engine's settings store, governed
// by two shared values: a hold that drops writes and a count of open batches that puts off the
// flush. Reads ignore both. A write asks writable() first and then only sets the value in the
// store; flushSettings() or the end of the outermost batch brings it to the file.
eng::SettingsStore& store() { return eng::SettingsStore::instance(); }

bool g_writesHeld = false;
int g_openBatches = 0;

// Whether the write may go to the store.
bool writable(std::string_view name) {
    if (!g_writesHeld) return true;
    eng::log("### settings %.*s not written: a loaded cloud save waits for the reload ###", int(name.size()),
             name.data());
    return false;
}

}  // namespace

// A plain flag, not a count: a single call with false ends the hold, however often it was set.
void holdProgressWrites(bool hold) { g_writesHeld = hold; }

bool progressWritesHeld() { return g_writesHeld; }

bool readSetting(BoolKey key) { return store().getBoolForKey(key.name, false); }

int32_t readSetting(IntKey key) { return store().getIntegerForKey(key.name, 0); }

std::string readSetting(TextKey key) { return store().getStringForKey(key.name, ""); }

int32_t readSetting(NumberedSettingKey<int32_t> key, int number) {
    const std::string name = settingKeyName(key, number);
    return store().getIntegerForKey(name, 0);
}

bool readSetting(NumberedSettingKey<bool> key, int number) {
    const std::string name = settingKeyName(key, number);
    return store().getBoolForKey(name, false);
}

// Both bounds are in range: with 0 and 5, a stored 5 is returned and a 6 gives the fallback. A key
// never written reads 0, so it takes the fallback too when lo is above 0.
int32_t readSettingInRange(IntKey key, int32_t lo, int32_t hi, int32_t fallback) {
    const int32_t value = readSetting(key);
    if (value >= lo && value <= hi) return value;
    // Copied because %s needs a closing NUL, which a string_view does not promise.
    const std::string name(key.name);
    eng::log("### settings %s = %d out of range, %d used ###", name.c_str(), value, fallback);
    return fallback;
}

void writeSetting(BoolKey key, bool value) {
    if (writable(key.name)) store().setBoolForKey(key.name, value);
}

void writeSetting(IntKey key, int32_t value) {
    if (writable(key.name)) store().setIntegerForKey(key.name, value);
}

void writeSetting(TextKey key, std::string_view value) {
    if (writable(key.name)) store().setStringForKey(key.name, value);
}

void writeSetting(NumberedSettingKey<int32_t> key, int number, int32_t value) {
    const std::string name = settingKeyName(key, number);
    if (writable(name)) store().setIntegerForKey(name, value);
}

void writeSetting(NumberedSettingKey<bool> key, int number, bool value) {
    const std::string name = settingKeyName(key, number);
    if (writable(name)) store().setBoolForKey(name, value);
}

// The store keeps every set in memory, so reads inside a batch already see its values.
void flushSettings() {
    if (g_openBatches == 0) store().flush();
}

UserDataBatch::UserDataBatch() { ++g_openBatches; }

UserDataBatch::~UserDataBatch() {
    // With two nested batches the count goes 2, 1, 0 and only the last step flushes.
    if (--g_openBatches == 0) store().flush();
}

namespace {

// "guide_%02d" with 3 gives "guide_03". The buffer holds 63 characters and the NUL; a longer name
// would be cut.
std::string formatKeyName(const char* pattern, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, number);
    return buffer;
}

}  // namespace

std::string settingKeyName(NumberedSettingKey<int32_t> key, int number) { return formatKeyName(key.pattern, number); }

std::string settingKeyName(NumberedSettingKey<bool> key, int number) { return formatKeyName(key.pattern, number); }

}  // namespace lumareef
