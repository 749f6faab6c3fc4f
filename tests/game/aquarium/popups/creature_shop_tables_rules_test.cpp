// The shop's fixed tables as the rows and tabs read them.
#include "aquarium/popups/creature_shop_tables_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumareef::creature_shop;

// A missing colour means the panel is left as it is. The skin matters for the fixed-term tab: 1
// has its own colour, 2 and 11 share another, and 0 and 12 lie just outside the accepted range and
// give none. Decorations with skin 5 still get the same colour as fish with skin 0.
TEST(CreatureShopTablesRules, BottomPanelByTab) {
    struct Case {
        std::string name;
        eCREATURE_SHOP_OPEN tab;
        int skin;
        std::optional<Rgb> colour;
    };
    const Case cases[] = {
        {"fish", eCREATURE_SHOP_OPEN_FISH, 0, Rgb{81, 159, 165}},
        {"decorations", eCREATURE_SHOP_OPEN_DECO, 5, Rgb{81, 159, 165}},
        {"event creatures", eCREATURE_SHOP_OPEN_EVENT, 0, Rgb{75, 177, 233}},
        {"fixed-term skin 1", eCREATURE_SHOP_OPEN_FIXED_TERM, 1, Rgb{70, 30, 105}},
        {"fixed-term skin 2", eCREATURE_SHOP_OPEN_FIXED_TERM, 2, Rgb{81, 139, 195}},
        {"fixed-term skin 11", eCREATURE_SHOP_OPEN_FIXED_TERM, 11, Rgb{81, 139, 195}},
        {"fixed-term skin 12 changes nothing", eCREATURE_SHOP_OPEN_FIXED_TERM, 12, std::nullopt},
        {"fixed-term without an event", eCREATURE_SHOP_OPEN_FIXED_TERM, 0, std::nullopt},
        {"no tab", eCREATURE_SHOP_OPEN_NONE, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the optionals checks presence and value together, so a colour returned where
        // none is due fails just like a wrong one.
        EXPECT_EQ(bottomPanelColour(c.tab, c.skin), c.colour);
    }
}

// Fish and decorations share one pair of frames within a layout, so what sets them apart is the
// overlay, which is shown for fish alone. Fixed-term frames follow the skin: 1, 2 and 3 have their
// own pairs, 11 shares that of 3, and 0, 12 and the three-tab shop have none.
TEST(CreatureShopTablesRules, TabFrames) {
    struct Case {
        bool four;
        eCREATURE_SHOP_OPEN tab;
        int skin;
        const char* button;  // null: no tab
        const char* overlay;
        bool shown;
    };
    const Case cases[] = {
        {true, eCREATURE_SHOP_OPEN_FISH, 0, "creature_shop_06.png", "creature_shop_07.png", true},
        {true, eCREATURE_SHOP_OPEN_DECO, 0, "creature_shop_06.png", "creature_shop_07.png", false},
        {true, eCREATURE_SHOP_OPEN_EVENT, 0, "creature_shop_08.png", "creature_shop_09.png", false},
        {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 1, "creature_shop_10.png", "creature_shop_11.png", false},
        {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 2, "creature_shop_12.png", "creature_shop_13.png", false},
        {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 3, "creature_shop_14.png", "creature_shop_15.png", false},
        {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 11, "creature_shop_14.png", "creature_shop_15.png", false},
        {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 12, nullptr, nullptr, false},
        {true, eCREATURE_SHOP_OPEN_FIXED_TERM, 0, nullptr, nullptr, false},
        {false, eCREATURE_SHOP_OPEN_FISH, 0, "creature_shop_01.png", "creature_shop_02.png", true},
        {false, eCREATURE_SHOP_OPEN_DECO, 0, "creature_shop_01.png", "creature_shop_02.png", false},
        {false, eCREATURE_SHOP_OPEN_EVENT, 0, "creature_shop_04.png", "creature_shop_05.png", false},
        {false, eCREATURE_SHOP_OPEN_FIXED_TERM, 1, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.four ? "four tabs, tab " : "three tabs, tab ") + std::to_string(int(c.tab)) +
                     ", skin " + std::to_string(c.skin));
        const std::optional<TabFrames> frames = tabFrames(c.four, c.tab, c.skin);
        // This has to be an ASSERT because the lines below dereference the result. A failure
        // leaves the test function, so later rows are not run.
        ASSERT_EQ(frames.has_value(), c.button != nullptr);
        if (!frames) continue;
        EXPECT_STREQ(frames->button, c.button);
        EXPECT_STREQ(frames->overlay, c.overlay);
        EXPECT_EQ(frames->overlayShown, c.shown);
    }
}

// In the four-tab row each edge is the previous edge plus the previous tab's width plus 10,
// starting at -7: -7 + 120 + 10 = 123, 123 + 120 + 10 = 253, 253 + 130 + 10 = 393. The last width
// moves no edge.
TEST(CreatureShopTablesRules, TabEdges) {
    const std::array<float, 4> four = tabLeftEdges(true, {120.f, 120.f, 130.f, 140.f});
    EXPECT_FLOAT_EQ(four[0], -7.f);
    EXPECT_FLOAT_EQ(four[1], 123.f);
    EXPECT_FLOAT_EQ(four[2], 253.f);
    EXPECT_FLOAT_EQ(four[3], 393.f);
    // The three-tab gaps are uneven: 0 + 170 + 10 = 180, but 180 + 170 = 350 leaves no gap before
    // the last tab. The fourth width is filler and the fourth edge is not compared.
    const std::array<float, 4> three = tabLeftEdges(false, {170.f, 170.f, 180.f, 0.f});
    EXPECT_FLOAT_EQ(three[0], 0.f);
    EXPECT_FLOAT_EQ(three[1], 180.f);
    EXPECT_FLOAT_EQ(three[2], 350.f);
}

// The word flag may change the box of the fixed-term tab only, where the height drops from 806 to
// 667 and y from 469 to 398. The fish and event rows pass true on purpose, to show that the flag
// has no effect there.
TEST(CreatureShopTablesRules, ListBoxes) {
    struct Case {
        std::string name;
        eCREATURE_SHOP_OPEN tab;
        bool word;
        ListBox box;
    };
    const Case cases[] = {
        {"fish", eCREATURE_SHOP_OPEN_FISH, true, {530, 806, 314, 469}},
        {"decorations are wider", eCREATURE_SHOP_OPEN_DECO, false, {580, 806, 314, 469}},
        {"event creatures", eCREATURE_SHOP_OPEN_EVENT, true, {530, 806, 314, 469}},
        {"fixed-term", eCREATURE_SHOP_OPEN_FIXED_TERM, false, {530, 806, 314, 469}},
        {"fixed-term of a word event", eCREATURE_SHOP_OPEN_FIXED_TERM, true, {530, 667, 314, 398}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListBox box = listBox(c.tab, c.word);
        EXPECT_FLOAT_EQ(box.width, c.box.width);
        EXPECT_FLOAT_EQ(box.height, c.box.height);
        EXPECT_FLOAT_EQ(box.x, c.box.x);
        EXPECT_FLOAT_EQ(box.y, c.box.y);
    }
}

// Groups 0, 13 and -3 get the ordinary style, so numbers on either side of the event range fall
// back instead of failing. Group 5 is the mixed case: it has the name colour and owned box of
// groups 3 to 12, but the price icon and buy button of the ordinary style.
TEST(CreatureShopTablesRules, GroupStyles) {
    struct Case {
        int group;
        std::array<uint8_t, 4> name;
        const char* box;
        PriceIcon icon;
        Rgb buy;
    };
    const Case cases[] = {
        {0, {81, 159, 165, 255}, "popup/creature_shop/shop.png", PriceIcon::CoinFrame, {100, 199, 205}},
        {13, {81, 159, 165, 255}, "popup/creature_shop/shop.png", PriceIcon::CoinFrame, {100, 199, 205}},
        {1, {75, 177, 233, 255}, "creature_shop_00.png", PriceIcon::EventCoin, {57, 153, 237}},
        {2, {70, 30, 105, 255}, "creature_shop_000.png", PriceIcon::Candy, {98, 73, 151}},
        {3, {81, 139, 195, 255}, "creature_shop_0000.png", PriceIcon::Candy, {81, 139, 195}},
        {4, {81, 139, 195, 255}, "creature_shop_0000.png", PriceIcon::Candy, {81, 139, 195}},
        {5, {81, 139, 195, 255}, "creature_shop_0000.png", PriceIcon::CoinFrame, {100, 199, 205}},
        {6, {81, 139, 195, 255}, "creature_shop_0000.png", PriceIcon::Candy, {81, 139, 195}},
        {12, {81, 139, 195, 255}, "creature_shop_0000.png", PriceIcon::Candy, {81, 139, 195}},
        {-3, {81, 159, 165, 255}, "popup/creature_shop/shop.png", PriceIcon::CoinFrame, {100, 199, 205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        const GroupStyle& style = groupStyle(c.group);
        EXPECT_EQ(style.nameColour, c.name);
        EXPECT_STREQ(style.ownedBox, c.box);
        EXPECT_EQ(style.priceIcon, c.icon);
        EXPECT_EQ(style.buyButton, c.buy);
    }
}

// The two lists probe the edges of the single-size ranges from both sides: 200 and 221 have three
// columns while 201 and 220 have one, and 300 and 356 have three while 301 and 355 have one. When
// a range is moved, its neighbours in the other list have to move too.
TEST(CreatureShopTablesRules, SingleSizeKindsHaveOneMediumColumn) {
    const int single[] = {9, 10, 12, 13, 14, 17, 18, 26, 28, 30, 201, 210, 220, 301, 355};
    const int three[] = {1, 4, 8, 11, 15, 16, 19, 25, 31, 200, 221, 300, 356};
    for (const int kind : single) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const Columns columns = fishColumns(kind);
        ASSERT_EQ(columns.count, 1);
        // The only item sits at index 0 but belongs to column 1, so code that places items must
        // read the column field and not use the index.
        EXPECT_EQ(columns.items[0].column, 1);
        EXPECT_EQ(columns.items[0].size, eAQUARIUM_FISH_SIZE_KIND_M);
    }
    for (const int kind : three) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const Columns columns = fishColumns(kind);
        ASSERT_EQ(columns.count, 3);
        // Large on the left, small on the right.
        EXPECT_EQ(columns.items[0].size, eAQUARIUM_FISH_SIZE_KIND_L);
        EXPECT_EQ(columns.items[1].size, eAQUARIUM_FISH_SIZE_KIND_M);
        EXPECT_EQ(columns.items[2].size, eAQUARIUM_FISH_SIZE_KIND_S);
        EXPECT_EQ(columns.items[2].column, 2);
    }
}

TEST(CreatureShopTablesRules, EventRowBackgroundAndBubble) {
    // The expected text still holds its %s, so the caller has to fill in the folder before using
    // it as a path. Arguments 2 and 11 share one background.
    EXPECT_STREQ(eventRowBackground(1), "eventskin/%s/creature_shop_slot_bg_01_hal.png");
    EXPECT_STREQ(eventRowBackground(3), "eventskin/%s/creature_shop_slot_bg_01_new_year.png");
    EXPECT_STREQ(eventRowBackground(2), "eventskin/%s/creature_shop_slot_bg_01_christ.png");
    EXPECT_STREQ(eventRowBackground(11), "eventskin/%s/creature_shop_slot_bg_01_christ.png");
    struct Case {
        int kind;
        BubblePlacement placement;
    };
    // Kinds 36 and 39 shrink the bubble to 0.9 and 40 is back at 1, which fixes the upper end of
    // that range. Kinds 47 and 55 use 0.8. Kind 7 stands for those without an entry of their own
    // and gets the centred default.
    const Case cases[] = {
        {1, {0.6f, 0.5f, 1.f}},   {9, {0.52f, 0.5f, 1.f}}, {10, {0.43f, 0.5f, 1.f}}, {13, {0.64f, 0.5f, 1.f}},
        {19, {0.57f, 0.5f, 1.f}}, {27, {0.05f, 1.f, 2.f}}, {36, {0.5f, 0.5f, 0.9f}}, {39, {0.5f, 0.5f, 0.9f}},
        {47, {0.5f, 0.5f, 0.8f}}, {55, {0.5f, 0.5f, 0.8f}}, {40, {0.5f, 0.5f, 1.f}}, {7, {0.5f, 0.5f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("deco kind " + std::to_string(c.kind));
        const BubblePlacement p = bubblePlacement(c.kind);
        EXPECT_FLOAT_EQ(p.x, c.placement.x);
        EXPECT_FLOAT_EQ(p.y, c.placement.y);
        EXPECT_FLOAT_EQ(p.scale, c.placement.scale);
    }
}
