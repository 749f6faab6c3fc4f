// Cutting and checking the cloud-save text: it comes back from outside, so every part is read as untrusted.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lumareef {

// The achievement kinds a cloud text may carry (eACHIEVEMENT_TYPE 1..22).
inline constexpr int kCloudAchievementKindFirst = 1;
inline constexpr int kCloudAchievementKindLast = 22;

// One item "(name_value" of the text; both parts are views into the text.
struct CloudSaveItem {
    std::string_view name;
    std::string_view value;
};

// The items in text order: cut at "(", then the name is what precedes the first "_" and the value what
// follows it up to the next "_" or the end. Items with an empty name or an empty value are left out.
std::vector<CloudSaveItem> cutCloudSaveItems(std::string_view text);

// The value of the last item of that name; nullopt when none.
std::optional<std::string_view> lastCloudSaveValue(const std::vector<CloudSaveItem>& items, std::string_view name);

// A whole decimal number with an optional sign, held to the 32-bit range; nullopt for any other text.
std::optional<int32_t> cloudSaveNumber(std::string_view value);

// One "kind!step" pair of the achievement item.
struct CloudAchievementPair {
    int kind = 0;
    int32_t step = 0;
};

// The pairs joined by "@" whose kind is a decimal achievement kind and whose step a number not below 0;
// every other pair is left out.
std::vector<CloudAchievementPair> cutCloudAchievementPairs(std::string_view value);

// Whether a placement text holds only what its writer produces: digits, "-" and the separators ^ ! % @ $ # &.
bool isCloudPlacementText(std::string_view value);

// The clear counts (second fields) of a clear-table text added up and held to 0..INT32_MAX; a field that is
// not a number counts 0.
int32_t cloudClearCountSum(std::string_view value);

// Whether the cloud reader may write this settings key; every key it writes is one of these.
bool isCloudSaveKey(std::string_view key);

}  // namespace lumareef
