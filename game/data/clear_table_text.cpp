// Reading and writing the clear table's stored text, mending damaged items instead of trusting them.
#include "data/clear_table_text.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "data/cell_tokens.h"
#include "engine/log.h"

namespace lumareef {

namespace {

// A whole token of decimal digits (with an optional minus) that fits 32 bits; anything else is unusable.
std::optional<int32_t> wholeDecimal(const std::string& token) {
    int32_t value = 0;
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

enum class ItemHealth { Sound, Repaired, Dropped };

// One item's fields (at least one) into a record; what it took to read them.
ItemHealth readItem(const std::vector<std::string>& fields, tagGAME_CLEAR_DATA& record) {
    const std::optional<int32_t> game = wholeDecimal(fields[0]);
    if (!game || *game < 0 || *game >= kClearTableKinds) return ItemHealth::Dropped;
    record.eGameName = eGAME_NAME(*game);

    bool sound = fields.size() == 5;
    auto field = [&](size_t index) -> std::optional<int32_t> {
        if (index >= fields.size()) return std::nullopt;
        std::optional<int32_t> value = wholeDecimal(fields[index]);
        if (!value) sound = false;
        return value;
    };
    auto count = [&](size_t index) {
        const std::optional<int32_t> value = field(index);
        if (value && *value < 0) sound = false;
        return value && *value > 0 ? *value : 0;
    };
    auto flag = [&](size_t index) {
        const std::optional<int32_t> value = field(index);
        if (value && *value != 0 && *value != 1) sound = false;
        return value.value_or(0) != 0;
    };
    record.nClearCount = count(1);
    record.nADSClearCount = count(2);
    record.bOpenAtADS = flag(3);
    record.bOpenAtCoin = flag(4);
    return sound ? ItemHealth::Sound : ItemHealth::Repaired;
}

}  // namespace

OwnedList<tagGAME_CLEAR_DATA> parseClearTable(std::string_view text) {
    OwnedList<tagGAME_CLEAR_DATA> records;
    const std::string copy(text);
    for (const std::string& item : cutTokens(copy.c_str(), '!')) {
        const std::vector<std::string> fields = cutTokens(item.c_str(), '@');
        if (fields.empty()) continue;  // separators only: nothing to read, nothing lost
        auto record = std::make_unique<tagGAME_CLEAR_DATA>();
        switch (readItem(fields, *record)) {
            case ItemHealth::Dropped:
                eng::log("### GameClearData item dropped = %s ###", item.c_str());
                continue;
            case ItemHealth::Repaired:
                eng::log("### GameClearData item repaired = %s ###", item.c_str());
                break;
            case ItemHealth::Sound:
                break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

void completeClearTable(OwnedList<tagGAME_CLEAR_DATA>& records) {
    for (int game = 0; game < kClearTableKinds; ++game) {
        bool present = false;
        for (const auto& record : records) present = present || record->eGameName == game;
        if (present) continue;
        auto record = std::make_unique<tagGAME_CLEAR_DATA>();
        record->eGameName = eGAME_NAME(game);
        records.push_back(std::move(record));
    }
}

std::string formatClearTable(const OwnedList<tagGAME_CLEAR_DATA>& records) {
    std::string text;
    for (const auto& record : records) {
        char item[80];
        std::snprintf(item, sizeof item, "%d@%d@%d@%d@%d", int(record->eGameName), record->nClearCount,
                      record->nADSClearCount, record->bOpenAtADS ? 1 : 0, record->bOpenAtCoin ? 1 : 0);
        if (!text.empty()) text += '!';
        text += item;
    }
    return text;
}

}  // namespace lumareef
