// The persistent key-value settings store: bool, 32-bit integer and string values in one file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <unordered_map>
#include <vector>

namespace eng {

class SettingsStore {
public:
    static constexpr const char* kFileName = "UserDefault.store";

    static SettingsStore& instance();

    // A key that is absent, or holds another type, reads as the default.
    bool getBoolForKey(std::string_view key, bool defaultValue = false);
    int32_t getIntegerForKey(std::string_view key, int32_t defaultValue = 0);
    std::string getStringForKey(std::string_view key, std::string_view defaultValue = "");

    // A set replaces the key's value and its type.
    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int32_t value);
    void setStringForKey(std::string_view key, std::string_view value);

    // Writes pending changes to the file atomically. Pending changes are also written by
    // reopen() and at process exit, so a set persists by itself unless the process is killed.
    void flush();

    // A simulated restart: writes pending changes, forgets everything in memory and reads
    // the file again on next use (from the writable path current at that time).
    void reopen();
    // Removes every key, in memory and on disk.
    void clear();

    // Every key, in byte order.
    std::vector<std::string> keys();
    // The store file: kFileName in the writable path.
    std::string filePath();

private:
    using Value = std::variant<bool, int32_t, std::string>;

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;  // index_ points into values_
    SettingsStore& operator=(const SettingsStore&) = delete;
    void load();
    const Value* find(std::string_view key, size_t wantedType);  // wantedType: variant index
    void set(std::string_view key, Value value);
    void reindex();

    std::map<std::string, Value, std::less<>> values_;
    // The same values by hashed key, for the reads of every frame; the views point into values_'s keys.
    std::unordered_map<std::string_view, Value*> index_;
    std::string path_;
    bool loaded_ = false;
    bool dirty_ = false;
};

}  // namespace eng
