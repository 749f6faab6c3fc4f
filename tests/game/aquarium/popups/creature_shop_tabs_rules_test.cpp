// The shop's tabs: their number, a refresh's choice, what showing one changes, and the remaining-time text.
#include "aquarium/popups/creature_shop_tabs_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumareef::creature_shop;

// The fixed-term tab needs three things at once: 20 clears, a running event and a skin that has
// tab frames. Dropping any one gives three tabs, as with 19 clears, no event at 500 clears, or
// skin 12. The word strip depends on that fourth tab as well as on event kind 2, so 19 clears in a
// word event give no strip.
TEST(CreatureShopTabsRules, NumberOfTabs) {
    struct Case {
        std::string name;
        int clears;
        bool event;
        int skin;
        int kind;
        int tabs;
        bool wordStrip;
    };
    const Case cases[] = {
        {"19 clears during an event", 19, true, 2, 1, 3, false},
        {"20 clears during an event", 20, true, 2, 1, 4, false},
        {"20 clears during a word event", 20, true, 2, 2, 4, true},
        {"19 clears during a word event: no strip", 19, true, 2, 2, 3, false},
        {"many clears without an event", 500, false, 0, 0, 3, false},
        {"an EventSkin without frames gives no fixed-term tab", 20, true, 12, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShopLayout layout = shopLayout(c.clears, c.event, c.skin, c.kind);
        EXPECT_EQ(tabCount(layout), c.tabs);
        EXPECT_EQ(layout.wordStrip, c.wordStrip);
    }
}

// The rows fix an order of precedence. A kept choice wins outright, even when it is no tab. Next,
// a request for the event or fixed-term tab stands. After that a fish dot beats a decoration
// arrow, and with neither the request is returned unchanged: decorations asked for with a fish dot
// up become fish.
TEST(CreatureShopTabsRules, RefreshChoosesTheTab) {
    struct Case {
        eCREATURE_SHOP_OPEN asked;
        bool keep;
        bool fishDot;
        bool decoArrow;
        eCREATURE_SHOP_OPEN shown;
    };
    const Case cases[] = {
        {eCREATURE_SHOP_OPEN_DECO, true, true, true, eCREATURE_SHOP_OPEN_DECO},
        {eCREATURE_SHOP_OPEN_NONE, true, true, false, eCREATURE_SHOP_OPEN_NONE},
        {eCREATURE_SHOP_OPEN_NONE, false, true, true, eCREATURE_SHOP_OPEN_FISH},
        {eCREATURE_SHOP_OPEN_DECO, false, true, false, eCREATURE_SHOP_OPEN_FISH},
        {eCREATURE_SHOP_OPEN_FISH, false, false, true, eCREATURE_SHOP_OPEN_DECO},
        {eCREATURE_SHOP_OPEN_NONE, false, false, true, eCREATURE_SHOP_OPEN_DECO},
        {eCREATURE_SHOP_OPEN_DECO, false, false, false, eCREATURE_SHOP_OPEN_DECO},
        {eCREATURE_SHOP_OPEN_NONE, false, false, false, eCREATURE_SHOP_OPEN_NONE},
        {eCREATURE_SHOP_OPEN_EVENT, false, true, true, eCREATURE_SHOP_OPEN_EVENT},
        {eCREATURE_SHOP_OPEN_FIXED_TERM, false, true, true, eCREATURE_SHOP_OPEN_FIXED_TERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("asked " + std::to_string(int(c.asked)) + (c.keep ? " kept" : "") +
                     (c.fishDot ? ", fish dot" : "") + (c.decoArrow ? ", deco arrow" : ""));
        EXPECT_EQ(chooseTab(c.asked, c.keep, c.fishDot, c.decoArrow), c.shown);
    }
}

TEST(CreatureShopTabsRules, ShowingATab) {
    // Both layouts describe the same word event with skin 1. One clear decides between them, so
    // the second has neither the fixed-term tab nor the strip.
    const ShopLayout four = shopLayout(20, true, 1, 2);
    const ShopLayout three = shopLayout(19, true, 1, 2);
    struct Case {
        std::string name;
        eCREATURE_SHOP_OPEN tab;
        ShowBy by;
        ShopLayout layout;
        bool changes;
        std::optional<eCREATURE_SHOP_OPEN> list;
        std::optional<Rgb> panel;
        // Three states: true shows the strip, false hides it, and no value leaves it alone. A
        // refresh of decorations or the event tab gives no value, whereas a tap on them gives
        // false.
        std::optional<bool> strip;
        bool clearDot;
        bool fishArrows;
        bool decoArrows;
    };
    const Case cases[] = {
        {"tapped fish", eCREATURE_SHOP_OPEN_FISH, ShowBy::Tap, four, true, eCREATURE_SHOP_OPEN_FISH,
         Rgb{81, 159, 165}, false, false, false, true},
        {"tapped decorations", eCREATURE_SHOP_OPEN_DECO, ShowBy::Tap, four, true, eCREATURE_SHOP_OPEN_DECO,
         Rgb{81, 159, 165}, false, false, true, false},
        {"tapped event tab clears its stored dot", eCREATURE_SHOP_OPEN_EVENT, ShowBy::Tap, four, true,
         eCREATURE_SHOP_OPEN_EVENT, Rgb{75, 177, 233}, false, true, true, false},
        {"tapped fixed-term of a word event", eCREATURE_SHOP_OPEN_FIXED_TERM, ShowBy::Tap, four, true,
         eCREATURE_SHOP_OPEN_FIXED_TERM, Rgb{70, 30, 105}, true, false, false, false},
        // A refresh keeps the arrow a row has just put up and the event tab's stored dot.
        {"refreshed decorations", eCREATURE_SHOP_OPEN_DECO, ShowBy::Refresh, four, true, eCREATURE_SHOP_OPEN_DECO,
         Rgb{81, 159, 165}, std::nullopt, false, false, false},
        {"refreshed event tab", eCREATURE_SHOP_OPEN_EVENT, ShowBy::Refresh, four, true, eCREATURE_SHOP_OPEN_EVENT,
         Rgb{75, 177, 233}, std::nullopt, false, false, false},
        {"fixed-term in a three-tab shop shows no list", eCREATURE_SHOP_OPEN_FIXED_TERM, ShowBy::Refresh, three,
         true, std::nullopt, Rgb{70, 30, 105}, false, false, false, false},
        {"tab 0 changes nothing", eCREATURE_SHOP_OPEN_NONE, ShowBy::Refresh, four, false, std::nullopt,
         std::nullopt, std::nullopt, false, false, false},
        {"an unknown tab changes nothing", eCREATURE_SHOP_OPEN(7), ShowBy::Refresh, four, false, std::nullopt,
         std::nullopt, std::nullopt, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShowTab show = showTab(c.tab, c.by, c.layout, 1, 2);
        EXPECT_EQ(show.changes, c.changes);
        EXPECT_EQ(show.list, c.list);
        EXPECT_EQ(show.bottomPanel, c.panel);
        EXPECT_EQ(show.wordStrip, c.strip);
        EXPECT_EQ(show.clearEventRedDot, c.clearDot);
        EXPECT_EQ(show.removeFishArrows, c.fishArrows);
        EXPECT_EQ(show.removeDecoArrows, c.decoArrows);
        // The currency bar is compared only when something changes; for tab 0 or an unknown tab
        // its content is left open.
        if (c.changes) {
            EXPECT_EQ(show.currencyBar, c.tab);
        }
    }
    // The key is pinned as literal text because a value stored under the old name would no longer
    // be found after a rename.
    EXPECT_STREQ(kEventTabRedDotKey, "CreatureShopEventTapRedDot");
}

// Skin 2 with event kind 1 has the fourth tab but no word strip. The tap must answer with an
// explicit false, since an empty value would leave a strip that is already up in place.
TEST(CreatureShopTabsRules, FixedTermTabOfAnotherEventHidesTheStrip) {
    const ShopLayout layout = shopLayout(20, true, 2, 1);
    const ShowTab show = showTab(eCREATURE_SHOP_OPEN_FIXED_TERM, ShowBy::Tap, layout, 2, 1);
    EXPECT_EQ(show.wordStrip, std::optional<bool>(false));
    // The extra parentheses are required: the preprocessor does not group by braces and would
    // split the macro's arguments at the commas inside Rgb.
    EXPECT_EQ(show.bottomPanel, (Rgb{81, 139, 195}));
}

// From one day up the text has days, hours and minutes and drops the seconds, so 12 days and 59
// seconds read "12d 00h 00m". Below a day it has hours, minutes and seconds: 3661 = 3600 + 60 + 1
// gives "01h 01m 01s". Two digits are a minimum, as 123 days show, and an end that is reached or
// passed gives "00:00".
TEST(CreatureShopTabsRules, RemainingTime) {
    constexpr int64_t kEnd = 1767614400;
    struct Case {
        int64_t left;
        const char* text;
    };
    const Case cases[] = {
        {86400 + 3600 + 60 + 1, "01d 01h 01m"},
        {3661, "01h 01m 01s"},
        {61, "00h 01m 01s"},
        {5, "00h 00m 05s"},
        {1, "00h 00m 01s"},
        {0, "00:00"},
        {-30, "00:00"},
        {12 * 86400 + 59, "12d 00h 00m"},
        {3600, "01h 00m 00s"},
        {60, "00h 01m 00s"},
        {123 * 86400, "123d 00h 00m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s left");
        // The second argument is the current time, so subtracting the seconds left from the end
        // gives the moment to test; a negative value lies after the end.
        EXPECT_EQ(remainingTimeText(kEnd, kEnd - c.left), c.text);
    }
}
