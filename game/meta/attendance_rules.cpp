// The attendance week.
#include "meta/attendance_rules.h"

#include <algorithm>

namespace lumareef::attendance {

namespace {
// Turns a gift count into a place from 0 to 6, finds the week's row at that place, and derives a
// cell's look, contents, position and scale. The count grows by one between opening and closing,
// so each moment has its own lookup, and both land on the same row. Nothing is remembered between
// calls, so the caller must pass the count that belongs to the moment.
constexpr float kCellGapX = 39.f;
constexpr float kCellGapY = 35.f;
constexpr float kFirstCellX = 55.f;
constexpr float kTopRowY = 456.f;
constexpr float kCreatureFill = 0.9f;
constexpr float kThemeDecoFill = 0.8f;
constexpr float kCoinIconWidth = 53.f;
}  // namespace

// The remainder of a negative number is negative in C++, so 7 is added before the second modulo:
// -1 becomes 6.
int placeInWeek(int32_t day) { return int(((day % kDaysInWeek) + kDaysInWeek) % kDaysInWeek); }

int todayPlace(int32_t giftsBefore) { return placeInWeek(giftsBefore); }

int rowAtPlace(const std::vector<int32_t>& weekDays, int place) {
    for (size_t i = 0; i < weekDays.size(); ++i)
        if (placeInWeek(weekDays[i]) == place) return int(i);
    return -1;
}

int todayRow(const std::vector<int32_t>& weekDays, int32_t giftsBefore) {
    return rowAtPlace(weekDays, todayPlace(giftsBefore));
}

int flightRow(const std::vector<int32_t>& weekDays, int32_t giftsAfter) {
    // Stepping back by one undoes today's gift: 8 gifts after it give place 0, as 7 did before it.
    // The subtraction is done in 64 bits so the lowest count cannot overflow.
    return rowAtPlace(weekDays, placeInWeek(int32_t(int64_t(giftsAfter) - 1)));
}

CellLook cellLook(int place, int today) {
    if (place < today) return CellLook::Past;
    return place == today ? CellLook::Today : CellLook::Coming;
}

Point smallCellOrigin(int place, float baseWidth, float baseHeight) {
    const int row = place / 3;
    const int column = place % 3;
    // Rows go downwards: with a 150 by 160 base, place 4 is row 1, column 1, at x 189 + 55 = 244
    // and y 456 - 195 = 261.
    return {(baseWidth + kCellGapX) * float(column) + kFirstCellX, kTopRowY - (baseHeight + kCellGapY) * float(row)};
}

Creature creatureOf(const RowFacts& row) {
    if (row.fish && row.fishVariant) return Creature::Fish;
    if (row.deco && row.decoVariant) return Creature::Deco;
    if (row.themeDeco) return Creature::ThemeDeco;
    return Creature::None;
}

int32_t coinsOf(const RowFacts& row) { return std::max<int32_t>(row.coin, 0); }

// Only the record counts here; a fish present without its variant is not reported as missing.
bool creatureRowMissing(const RowFacts& row) {
    switch (row.rewardKind) {
        case 2: return !row.fish;
        case 3: return !row.deco;
        case 4: return !row.themeDeco;
        default: return false;
    }
}

Ribbon ribbonOf(const std::string& language) {
    if (language == "it" || language == "ru") return {18.f, {31.f, 128.f}};
    return {26.f, {29.f, 128.f}};
}

int ribbonDayNumber(int place) { return place + 1; }

float creatureScale(float kindScale, float width, float height, float cellWidth, float cellHeight) {
    const float w = width * kindScale;
    const float h = height * kindScale;
    if (w <= 0.f || h <= 0.f || (w <= cellWidth && h <= cellHeight)) return kindScale;
    // At kind scale 0.5 a 400 by 200 creature measures 200 by 100; a 100 by 100 cell gives
    // min(0.45, 0.9), so the result is 0.225.
    return kindScale * std::min(kCreatureFill * cellWidth / w, kCreatureFill * cellHeight / h);
}

float themeDecoScale(float width, float height, float cellWidth, float cellHeight) {
    if (width <= 0.f || height <= 0.f || (width <= cellWidth && height <= cellHeight)) return 1.f;
    return std::min(kThemeDecoFill * cellWidth / width, kThemeDecoFill * cellHeight / height);
}

float coinIconScale(float iconWidth) { return iconWidth > 0.f ? kCoinIconWidth / iconWidth : 1.f; }

}  // namespace lumareef::attendance
