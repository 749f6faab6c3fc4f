// Cutting and checking the cloud-save text without trusting any part of it.
#include "data/cloud_save_text.h"

#include <array>
#include <limits>

#include "data/user_settings.h"

namespace lumareef {

namespace {

// The non-empty pieces between separators (runs of separators count as one).
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The last piece leaves start at size + 1, which ends the loop; an empty text makes one pass
    // and adds nothing.
    while (start <= text.size()) {
        size_t stop = text.find(separator, start);
        if (stop == std::string_view::npos) stop = text.size();
        if (stop > start) out.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return out;
}

}  // namespace

std::vector<CloudSaveItem> cutCloudSaveItems(std::string_view text) {
    std::vector<CloudSaveItem> items;
    for (std::string_view item : pieces(text, '(')) {
        const size_t nameEnd = item.find('_');
        // Text before the first "(" is cut as an item too, so it also needs a name and a "_" to be
        // kept.
        if (nameEnd == 0 || nameEnd == std::string_view::npos) continue;
        std::string_view value = item.substr(nameEnd + 1);
        // A second "_" ends the value: "coin_250_x" gives the name "coin" and the value "250".
        value = value.substr(0, value.find('_'));
        if (value.empty()) continue;
        items.push_back({item.substr(0, nameEnd), value});
    }
    return items;
}

std::optional<std::string_view> lastCloudSaveValue(const std::vector<CloudSaveItem>& items, std::string_view name) {
    // The walk goes on after a match, so of several items with the same name the later one
    // replaces the earlier.
    std::optional<std::string_view> found;
    for (const CloudSaveItem& item : items)
        if (item.name == name) found = item.value;
    return found;
}

std::optional<int32_t> cloudSaveNumber(std::string_view value) {
    size_t at = 0;
    const bool negative = !value.empty() && value[0] == '-';
    if (negative) at = 1;
    // Rejects an empty text and a lone "-". Only a minus counts as a sign here; "+5" fails the
    // digit check below.
    if (at == value.size()) return std::nullopt;
    // Digits beyond the 32-bit range only push the value further out: stop counting once past it.
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (; at < value.size(); ++at) {
        const char c = value[at];
        if (c < '0' || c > '9') return std::nullopt;
        // Once past the limit the magnitude stays put, at most about ten times the limit, which 64
        // bits hold easily. The loop still runs to the end, so a stray character after a long run
        // of digits is rejected.
        if (magnitude <= kLimit) magnitude = magnitude * 10 + (c - '0');
    }
    // The limit is 2^31, one more than the largest int32_t: "-2147483648" takes the minimum
    // directly, while "2147483648" is held to 2147483647.
    if (negative) return magnitude >= kLimit ? std::numeric_limits<int32_t>::min() : int32_t(-magnitude);
    return magnitude >= kLimit ? std::numeric_limits<int32_t>::max() : int32_t(magnitude);
}

std::vector<CloudAchievementPair> cutCloudAchievementPairs(std::string_view value) {
    std::vector<CloudAchievementPair> pairs;
    for (std::string_view pair : pieces(value, '@')) {
        const std::vector<std::string_view> parts = pieces(pair, '!');
        // Parts after the second are ignored: "3!2!9" gives kind 3, step 2.
        if (parts.size() < 2) continue;
        const std::optional<int32_t> kind = cloudSaveNumber(parts[0]);
        const std::optional<int32_t> step = cloudSaveNumber(parts[1]);
        if (!kind || *kind < kCloudAchievementKindFirst || *kind > kCloudAchievementKindLast) continue;
        if (!step || *step < 0) continue;
        pairs.push_back({int(*kind), *step});
    }
    return pairs;
}

bool isCloudPlacementText(std::string_view value) {
    constexpr std::string_view kAllowed = "0123456789-^!%@$#&";
    // Checks characters only, not their arrangement, and an empty text passes.
    return value.find_first_not_of(kAllowed) == std::string_view::npos;
}

int32_t cloudClearCountSum(std::string_view value) {
    int64_t sum = 0;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    for (std::string_view record : pieces(value, '!')) {
        // Empty fields are dropped before counting, so in "4@@7" the count is 7. The text
        // "0@12@3!1@7" sums 12 and 7 to 19.
        const std::vector<std::string_view> fields = pieces(record, '@');
        if (fields.size() < 2) continue;
        sum += cloudSaveNumber(fields[1]).value_or(0);
        // Each step moves by at most 2^31, so holding the sum inside the range keeps it far from overflow.
        if (sum > kMax) sum = kMax;
        if (sum < -kMax) sum = -kMax;
    }
    // A negative count lowers the running sum, so only the final total is raised to 0, not each
    // step.
    return sum < 0 ? 0 : int32_t(sum);
}

bool isCloudSaveKey(std::string_view key) {
    // Keep the size equal to the number of entries: with fewer, the remaining views would be empty
    // and an empty key would match.
    static constexpr std::array<std::string_view, 12> kPlainKeys = {
        userkeys::kGameClearData.name,       userkeys::kAquariumFish.name,       userkeys::kAquariumDeco.name,
        userkeys::kLastLoginDay.name,        userkeys::kLastLoginTimestamp.name, userkeys::kAttenceGift.name,
        userkeys::kTreasureBoxOpenCount.name, userkeys::kFoodCount.name,         userkeys::kDecoAdditionalEXP.name,
        userkeys::kCoinCount.name,           userkeys::kEventCoin.name,          userkeys::kReview.name,
    };
    for (std::string_view plain : kPlainKeys)
        if (key == plain) return true;
    if (key == userkeys::kDailyRouletteFree.name) return true;
    for (int kind = kCloudAchievementKindFirst; kind <= kCloudAchievementKindLast; ++kind)
        if (key == settingKeyName(userkeys::kAchievement, kind)) return true;
    return false;
}

}  // namespace lumareef
