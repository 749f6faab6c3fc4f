// The attendance week over plain values: which day of the week is today, which row a cell, today's gift and
// the closing flight take, what a row gives, and where and how large its cells draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumareef::attendance {

inline constexpr int kDaysInWeek = 7;
inline constexpr int kSeventhDay = 6;  // the wide cell's place in the week
inline constexpr int kSmallCells = 6;
inline constexpr float kOpenDelay = 1.f;       // seconds before the frame pops in
inline constexpr float kPageTurnSeconds = 2.f;
inline constexpr float kCloseAfterTap = 1.f;   // the page turn is cut off and the popup closes this long after the tap
inline constexpr float kFadeSeconds = 0.5f;
inline constexpr float kGlowIn = 0.8f;
inline constexpr float kGlowOut = 1.3f;

// A gift day's place in the week (its day mod 7), also for a count read back damaged.
int placeInWeek(int32_t day);
// Today's place: the gift count before today's gift, mod 7.
int todayPlace(int32_t giftsBefore);
// The first of the week's rows at the place, as an index into `weekDays` (the rows' `day`s); -1 for none.
int rowAtPlace(const std::vector<int32_t>& weekDays, int place);
// The row today's gift is granted from, with the count before it.
int todayRow(const std::vector<int32_t>& weekDays, int32_t giftsBefore);
// The row whose gift flies at the close, with the count after today's gift.
int flightRow(const std::vector<int32_t>& weekDays, int32_t giftsAfter);

// A small cell at place e: a day gone keeps its grey base; today and the days to come are buttons too, today's
// with the glow.
enum class CellLook { Past, Today, Coming };
CellLook cellLook(int place, int today);

// The small cells' grid: places 0 to 5 in two rows of three, each at its grey base's bottom-left corner.
struct Point {
    float x = 0.f;
    float y = 0.f;
};
Point smallCellOrigin(int place, float baseWidth, float baseHeight);
inline constexpr Point kSeventhCellOrigin{55.f, 65.f};

// What one row holds; a pointer that names no record counts as absent.
struct RowFacts {
    int32_t rewardKind = 0;  // 2 fish, 3 decoration, 4 theme decoration
    int32_t coin = 0;
    bool fish = false;
    bool fishVariant = false;  // the fish has a variant of the row's colour and size
    bool deco = false;
    bool decoVariant = false;  // the decoration has a variant of the row's colour
    bool themeDeco = false;
};
enum class Creature { None, Fish, Deco, ThemeDeco };
// The creature a row gives: its fish, else its decoration, else its theme decoration; a fish or decoration
// without the row's variant falls through to the next.
Creature creatureOf(const RowFacts& row);
// Coins come with the creature, or alone.
int32_t coinsOf(const RowFacts& row);
// The row names a creature kind whose record is missing: its cell stays empty.
bool creatureRowMissing(const RowFacts& row);

// The day ribbon: text 153 with the day number 1 to 7, smaller in the languages whose words run long.
struct Ribbon {
    float size = 0.f;
    Point at;
};
Ribbon ribbonOf(const std::string& language);
int ribbonDayNumber(int place);

// A creature copy keeps its kind's scale unless it overflows the cell; then it fills 90 % of it.
float creatureScale(float kindScale, float width, float height, float cellWidth, float cellHeight);
// A theme decoration's picture keeps its size unless it overflows the cell; then it fills 80 % of it.
float themeDecoScale(float width, float height, float cellWidth, float cellHeight);
// Coin icons are drawn 53 wide.
float coinIconScale(float iconWidth);

}  // namespace lumareef::attendance
