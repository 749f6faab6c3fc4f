// Checks of the settings file against the live store and the live player records. The file is read by a
// reader of its own here, written from the format alone, so that the engine's loader is not its own judge.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace soak {

struct StoredValue {
    char type = 's';  // 'b', 'i' or 's'
    std::string text;
    bool operator==(const StoredValue&) const = default;
};
using StoreContents = std::map<std::string, StoredValue>;

// The whole file, or nothing with the reason in `problem` (missing, truncated, bad checksum, ...).
std::optional<StoreContents> readStoreFile(const std::string& path, std::string& problem);
std::optional<StoreContents> decodeStore(const std::string& bytes, std::string& problem);

// The live store as typed values, each key read with the type the file gives it (keys the file lacks as
// strings). "" when they agree, otherwise the first difference.
std::string compareWithLiveStore(const StoreContents& file);

// The live player records (currencies, clear table, word goods, placements) against the stored values.
// "" when they agree or when no records are built, otherwise the first difference.
std::string compareWithLiveRecords(const StoreContents& file);

// Each achievement kind's live step within its ladder and as the store holds it (read held to the ladder).
// "" when they agree or when no game data is built, otherwise the first difference.
std::string compareAchievementSteps(const StoreContents& file);

// Currencies, counters and creature stock of the live records that must never go below zero; "" when none does.
std::string negativeBalances();

// The store file of the current writable path.
std::string storeFilePath();

}  // namespace soak
