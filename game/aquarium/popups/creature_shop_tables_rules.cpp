// The creature shop's fixed tables.
#include "aquarium/popups/creature_shop_tables_rules.h"

#include <cstddef>

namespace lumareef::creature_shop {

namespace {

// These four panel colours have the same red, green and blue as the name colours in the group
// styles below; a change to one set does not carry over to the other.
constexpr Rgb kPlainPanel{81, 159, 165};
constexpr Rgb kEventPanel{75, 177, 233};
constexpr Rgb kFirstSkinPanel{70, 30, 105};
constexpr Rgb kOtherSkinPanel{81, 139, 195};

// One row per layout and tab, and for the fixed-term tab one per range of skins, both ends
// included.
struct TabFrameRow {
    bool fourTabs;
    eCREATURE_SHOP_OPEN tab;
    int32_t skinFrom;  // fixed-term rows: the EventSkins they cover; 0 for the others
    int32_t skinTo;
    TabFrames frames;
};

// There is no row for a fixed-term tab among three tabs, so that lookup finds nothing. Only the
// two fish rows start with the overlay shown. Keep the array size equal to the number of rows: a
// row too few would leave an entry with null frame names.
constexpr std::array<TabFrameRow, 9> kTabFrames{{
    {true, eCREATURE_SHOP_OPEN_FISH, 0, 0, {"creature_shop_06.png", "creature_shop_07.png", true}},
    {true, eCREATURE_SHOP_OPEN_DECO, 0, 0, {"creature_shop_06.png", "creature_shop_07.png", false}},
    {true, eCREATURE_SHOP_OPEN_EVENT, 0, 0, {"creature_shop_08.png", "creature_shop_09.png", false}},
    {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 1, 1, {"creature_shop_10.png", "creature_shop_11.png", false}},
    {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 2, 2, {"creature_shop_12.png", "creature_shop_13.png", false}},
    {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 3, 11, {"creature_shop_14.png", "creature_shop_15.png", false}},
    {false, eCREATURE_SHOP_OPEN_FISH, 0, 0, {"creature_shop_01.png", "creature_shop_02.png", true}},
    {false, eCREATURE_SHOP_OPEN_DECO, 0, 0, {"creature_shop_01.png", "creature_shop_02.png", false}},
    {false, eCREATURE_SHOP_OPEN_EVENT, 0, 0, {"creature_shop_04.png", "creature_shop_05.png", false}},
}};

constexpr const char* kPlainOwnedBox = "popup/creature_shop/shop.png";
constexpr const char* kSkinOwnedBox = "creature_shop_0000.png";

// Indexed by group 0 to 12.
constexpr std::array<GroupStyle, 13> kGroupStyles{{
    {{81, 159, 165, 255}, kPlainOwnedBox, PriceIcon::CoinFrame, {100, 199, 205}},
    {{75, 177, 233, 255}, "creature_shop_00.png", PriceIcon::EventCoin, {57, 153, 237}},
    {{70, 30, 105, 255}, "creature_shop_000.png", PriceIcon::Candy, {98, 73, 151}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::CoinFrame, {100, 199, 205}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
    {{81, 139, 195, 255}, kSkinOwnedBox, PriceIcon::Candy, {81, 139, 195}},
}};

// Both ends belong to the range.
struct KindRange {
    int32_t from;
    int32_t to;
};
// The gaps count: 10 and 12 are single-size kinds, but 11 lies between two ranges and has three
// columns.
constexpr std::array<KindRange, 6> kSingleSizeKinds{{
    {9, 10}, {12, 14}, {17, 18}, {26, 30}, {201, 220}, {301, 355},
}};

struct BubbleRow {
    int32_t kindFrom;
    int32_t kindTo;
    BubblePlacement placement;
};
// Kinds without a row get the default placement. Kind 27 is the far case: close to the left edge
// at 0.05, at the full height of the bubble, and at twice the fitting scale.
constexpr std::array<BubbleRow, 9> kBubbleRows{{
    {1, 1, {0.6f, 0.5f, 1.f}},
    {9, 9, {0.52f, 0.5f, 1.f}},
    {10, 10, {0.43f, 0.5f, 1.f}},
    {13, 13, {0.64f, 0.5f, 1.f}},
    {19, 19, {0.57f, 0.5f, 1.f}},
    {27, 27, {0.05f, 1.0f, 2.f}},
    {36, 39, {0.5f, 0.5f, 0.9f}},
    {47, 47, {0.5f, 0.5f, 0.8f}},
    {55, 55, {0.5f, 0.5f, 0.8f}},
}};

}  // namespace

// The skin is read for the fixed-term tab alone; the other tabs have one colour whatever event
// runs.
std::optional<Rgb> bottomPanelColour(eCREATURE_SHOP_OPEN tab, int32_t eventSkin) {
    switch (tab) {
        case eCREATURE_SHOP_OPEN_FISH:
        case eCREATURE_SHOP_OPEN_DECO: return kPlainPanel;
        case eCREATURE_SHOP_OPEN_EVENT: return kEventPanel;
        case eCREATURE_SHOP_OPEN_FIXED_TERM:
            if (!eventSkinKnown(eventSkin)) return std::nullopt;
            return eventSkin == 1 ? kFirstSkinPanel : kOtherSkinPanel;
        // Named instead of covered by a default label, so a compiler can warn when a new tab is
        // added to the enum but not here.
        case eCREATURE_SHOP_OPEN_NONE: break;
    }
    return std::nullopt;
}

std::optional<TabFrames> tabFrames(bool fourTabs, eCREATURE_SHOP_OPEN tab, int32_t eventSkin) {
    const bool fixedTerm = tab == eCREATURE_SHOP_OPEN_FIXED_TERM;
    for (const TabFrameRow& row : kTabFrames) {
        if (row.fourTabs != fourTabs || row.tab != tab) continue;
        // The skin range is applied to fixed-term rows alone, because the other rows hold 0 to 0
        // and would be rejected whenever a skin is set. Skin 5 passes over the rows for 1 and 2
        // and takes the one for 3 to 11; skin 12 matches none.
        if (fixedTerm && (eventSkin < row.skinFrom || eventSkin > row.skinTo)) continue;
        return row.frames;
    }
    return std::nullopt;
}

std::array<float, 4> tabLeftEdges(bool fourTabs, const std::array<float, 4>& buttonWidths) {
    std::array<float, 4> edges{};
    if (fourTabs) {
        constexpr float kFirstEdge = -7.f;
        constexpr float kGap = 10.f;
        edges[0] = kFirstEdge;
        // Each edge builds on the one before, so the order of the widths matters. Four buttons 120
        // wide start at -7, 123, 253 and 383.
        for (std::size_t i = 1; i < edges.size(); ++i) edges[i] = edges[i - 1] + buttonWidths[i - 1] + kGap;
        return edges;
    }
    edges[0] = 0.f;
    // The middle tab is centred on the bar whatever its neighbours' widths, and the third ends
    // flush with the bar. Three buttons 170 wide start at 0, 180 and 360; the fourth entry stays
    // 0.
    edges[1] = (kTabBarWidth - buttonWidths[1]) / 2.f;
    edges[2] = kTabBarWidth - buttonWidths[2];
    return edges;
}

ListBox listBox(eCREATURE_SHOP_OPEN tab, bool wordEvent) {
    constexpr float kWidth = 530.f;
    constexpr float kDecoWidth = 580.f;
    constexpr float kHeight = 806.f;
    constexpr float kX = 314.f;
    constexpr float kY = 469.f;
    if (tab == eCREATURE_SHOP_OPEN_DECO) return {kDecoWidth, kHeight, kX, kY};
    // Height and middle change together, so one end of the list stays almost in place: the full
    // list spans 66 to 872, this one 64.5 to 731.5. The word strip gets the space freed at the
    // other end.
    if (tab == eCREATURE_SHOP_OPEN_FIXED_TERM && wordEvent) return {kWidth, 667.f, kX, 398.f};
    return {kWidth, kHeight, kX, kY};
}

// The reference points into a constant table that lives as long as the program, so it may be kept.
// Groups -1 and 13 both get entry 0.
const GroupStyle& groupStyle(int32_t group) {
    if (group < 0 || std::size_t(group) >= kGroupStyles.size()) return kGroupStyles[0];
    return kGroupStyles[std::size_t(group)];
}

bool singleSizeKind(int32_t kind) {
    for (const KindRange& range : kSingleSizeKinds) {
        if (kind >= range.from && kind <= range.to) return true;
    }
    return false;
}

Columns fishColumns(int32_t kind) {
    Columns columns;
    if (singleSizeKind(kind)) {
        // The entry goes to items[0] although its column is 1: items is packed from the front, so
        // read it up to count and take the position from the column field.
        columns.items[0] = {1, eAQUARIUM_FISH_SIZE_KIND_M};
        columns.count = 1;
        return columns;
    }
    // The cast relies on the size enum running from 1 to 3: columns 0, 1 and 2 get sizes 3, 2 and
    // 1. fishRowView subtracts 1 from the size to index its cells.
    for (int32_t c = 0; c < 3; ++c) columns.items[std::size_t(c)] = {c, eAQUARIUM_FISH_SIZE_KIND(3 - c)};
    columns.count = 3;
    return columns;
}

const char* eventRowBackground(int32_t eventSkin) {
    if (eventSkin == 1) return "eventskin/%s/creature_shop_slot_bg_01_hal.png";
    if (eventSkin == 3) return "eventskin/%s/creature_shop_slot_bg_01_new_year.png";
    // Every skin other than 1 and 3 ends here, unknown ones included, so the result is not null.
    return "eventskin/%s/creature_shop_slot_bg_01_christ.png";
}

BubblePlacement bubblePlacement(int32_t decoKind) {
    for (const BubbleRow& row : kBubbleRows) {
        if (decoKind >= row.kindFrom && decoKind <= row.kindTo) return row.placement;
    }
    return {};
}

}  // namespace lumareef::creature_shop
