// The creature shop's fixed tables: colours by tab and by creature group, tab frames, list sizes, single-size
// fish kinds, the event-row backgrounds, the confirmation's placing of a decoration and the text numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/aquarium_enums.h"

namespace lumareef::creature_shop {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// Language text numbers the shop fills.
namespace text {
inline constexpr int32_t kThemeCaption = 83;        // a one-theme decoration in another theme
inline constexpr int32_t kStockOnButton = 180;      // "%d" copies waiting in the inventory
inline constexpr int32_t kLockedCaption = 193;
inline constexpr int32_t kClearsMissing = 195;      // the lock bar: clears still missing
inline constexpr int32_t kFishKindClearsMissing = 197;
inline constexpr int32_t kDecoKindClearsMissing = 198;
inline constexpr int32_t kThemeOnly = 199;          // "%s" the theme's name
inline constexpr int32_t kFishTotalClearsMissing = 227;
inline constexpr int32_t kDecoTotalClearsMissing = 228;
inline constexpr int32_t kThemeExtra = 700;         // "%s" the theme's name
inline constexpr int32_t kWordStripCaption = 580;
}  // namespace text

inline constexpr int32_t kEventSkinFirst = 1;
inline constexpr int32_t kEventSkinLast = 11;
inline constexpr bool eventSkinKnown(int32_t skin) { return skin >= kEventSkinFirst && skin <= kEventSkinLast; }

// The bottom panel under the selected tab. A fixed-term tab without a known EventSkin changes nothing.
std::optional<Rgb> bottomPanelColour(eCREATURE_SHOP_OPEN tab, int32_t eventSkin);

// The sprite-sheet frames of a tab button and its selection overlay, and whether the overlay shows at build.
struct TabFrames {
    const char* button = nullptr;
    const char* overlay = nullptr;
    bool overlayShown = false;
};
// Null for a tab the layout has not (the fixed-term tab of three tabs, or of an unknown EventSkin).
std::optional<TabFrames> tabFrames(bool fourTabs, eCREATURE_SHOP_OPEN tab, int32_t eventSkin);

// Left edges of the tab buttons in the bar (530 wide), fish first, from the buttons' widths in that order; four
// tabs sit 10 apart from −7, three spread over the bar. Missing tabs (a width of 0 at the end) get no position.
inline constexpr float kTabBarWidth = 530.f;
std::array<float, 4> tabLeftEdges(bool fourTabs, const std::array<float, 4>& buttonWidths);

// A list view's size and middle in frame coordinates.
struct ListBox {
    float width = 0.f;
    float height = 0.f;
    float x = 0.f;
    float y = 0.f;
};
// The fixed-term list of a word event is shorter, to leave room for the word strip.
ListBox listBox(eCREATURE_SHOP_OPEN tab, bool wordEvent);

// How a fish row looks by its creature group.
enum class PriceIcon : int32_t { CoinFrame, EventCoin, Candy };
struct GroupStyle {
    std::array<uint8_t, 4> nameColour{};  // R, G, B, A
    const char* ownedBox = nullptr;
    PriceIcon priceIcon = PriceIcon::CoinFrame;
    Rgb buyButton;
};
// Groups above 12 (and bad negative ones) look like ordinary fish.
const GroupStyle& groupStyle(int32_t group);
inline constexpr const char* kCoinFrame = "popup_coin_35.png";
inline constexpr const char* kEventCoinIcon = "common/event_coin.png";
inline constexpr const char* kCandyIcon = "eventskin/%s/icon_candy.png";  // the event's FolderName

// Kinds sold in the medium size only: one column, no separators.
bool singleSizeKind(int32_t kind);

// A row's columns, left to right: column c shows size 3 − c; single-size kinds only column 1.
struct Column {
    int32_t column = 0;
    eAQUARIUM_FISH_SIZE_KIND size = eAQUARIUM_FISH_SIZE_KIND_M;
};
struct Columns {
    std::array<Column, 3> items{};
    int32_t count = 0;
};
Columns fishColumns(int32_t kind);
inline constexpr float kColumnWidth = 177.f;

// Row backgrounds.
inline constexpr Rgb kRowBackground{219, 235, 238};
inline constexpr Rgb kEventRowBackground{194, 229, 248};  // group 1, unlocked
inline constexpr Rgb kThemeRowBackground{223, 242, 224};
inline constexpr Rgb kLockedRowBackground{233, 236, 237};
inline constexpr Rgb kDecoBuyButton{100, 199, 205};
inline constexpr Rgb kThemeDecoBuyButtonHere{97, 206, 172};    // the current theme is in its list
inline constexpr Rgb kThemeDecoBuyButtonElsewhere{186, 223, 216};

// The event decoration of a row of the running fixed-term event, filled with its FolderName.
const char* eventRowBackground(int32_t eventSkin);
inline constexpr const char* kEventCoinRowBackground = "creature_shop_slot_bg_01.png";

// Where the confirmation's bubble shows a decoration preview, in fractions of the bubble, and the factor on the
// fitting scale.
struct BubblePlacement {
    float x = 0.5f;
    float y = 0.5f;
    float scale = 1.f;
};
BubblePlacement bubblePlacement(int32_t decoKind);
// Fish kind 324 is shown smaller in the bubble.
inline constexpr int32_t kSmallBubbleFishKind = 324;
inline constexpr float kSmallBubbleFishScale = 0.7f;

}  // namespace lumareef::creature_shop
