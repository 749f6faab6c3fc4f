// Reading and writing the clear table's stored text, keeping what a damaged item still holds.
#include "data/clear_table_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "data/cell_tokens.h"
#include "engine/log.h"

namespace lumareef {

namespace {

// A field as atoi reads it: leading blanks, an optional sign, then the digits up to the first other
// character; no digits read 0. Held to 32 bits. `whole` says the field was exactly such a number.
struct Decimal {
    int32_t value = 0;
    bool digits = false;
    bool whole = false;
};

Decimal leadingDecimal(std::string_view token) {
    size_t i = 0;
    while (i < token.size() && std::isspace(static_cast<unsigned char>(token[i]))) ++i;
    const size_t start = i;
    const bool negative = i < token.size() && token[i] == '-';
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
    const size_t firstDigit = i;
    int64_t magnitude = 0;
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    bool held = false;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (token[i] - '0');
        if (magnitude > kLimit) {
            magnitude = kLimit;
            held = true;
        }
    }
    Decimal d;
    d.digits = i > firstDigit;
    const int64_t value = negative ? -magnitude : magnitude;
    d.value = int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    held = held || d.value != value;
    d.whole = d.digits && !held && start == 0 && i == token.size();
    return d;
}

enum class ItemHealth { Sound, Repaired };

// One item's fields (at least one) into a record; what it took to read them.
ItemHealth readItem(const std::vector<std::string>& fields, tagGAME_CLEAR_DATA& record, bool& namesKind) {
    const Decimal game = leadingDecimal(fields[0]);
    namesKind = game.digits && game.value >= 0 && game.value < kClearTableKinds;
    // A kind outside 0..17 is kept and written back as it was read; no lookup of a puzzle kind finds it.
    record.eGameName = eGAME_NAME(game.value);

    bool sound = fields.size() == 5 && game.whole && game.value >= 0 && game.value < kClearTableKinds;
    auto field = [&](size_t index) {
        if (index >= fields.size()) return Decimal{};
        const Decimal value = leadingDecimal(fields[index]);
        if (!value.whole) sound = false;
        return value;
    };
    auto count = [&](size_t index) {
        const int32_t value = field(index).value;
        if (value < 0) sound = false;
        return std::max(value, 0);
    };
    auto flag = [&](size_t index) {
        const int32_t value = field(index).value;
        if (value != 0 && value != 1) sound = false;
        return value != 0;
    };
    record.nClearCount = count(1);
    record.nADSClearCount = count(2);
    record.bOpenAtADS = flag(3);
    record.bOpenAtCoin = flag(4);
    return sound ? ItemHealth::Sound : ItemHealth::Repaired;
}

}  // namespace

OwnedList<tagGAME_CLEAR_DATA> parseClearTable(std::string_view text, size_t* kindItems) {
    OwnedList<tagGAME_CLEAR_DATA> records;
    if (kindItems != nullptr) *kindItems = 0;
    const std::string copy(text);
    for (const std::string& item : cutTokens(copy.c_str(), '!')) {
        const std::vector<std::string> fields = cutTokens(item.c_str(), '@');
        if (fields.empty()) continue;  // separators only: nothing to read, nothing lost
        auto record = std::make_unique<tagGAME_CLEAR_DATA>();
        bool namesKind = false;
        const ItemHealth health = readItem(fields, *record, namesKind);
        if (namesKind && kindItems != nullptr) ++*kindItems;
        if (health == ItemHealth::Repaired) eng::log("### GameClearData item repaired = %s ###", item.c_str());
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
