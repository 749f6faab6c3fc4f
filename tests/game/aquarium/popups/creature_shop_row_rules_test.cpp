// A shop row's refresh: lock bar, counts, buy buttons, sale mark, red dot and the one first-purchase arrow.
#include "aquarium/popups/creature_shop_row_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace lumareef::creature_shop;

namespace {

// Unless a case passes its own rule, the row opens at zero clears. The cells run small, medium,
// large, so the index is the size minus one. The medium price of 125 is odd on purpose of the
// halving cases, where it must become 62.
FishRow fishRow(int kind, UnlockRule unlock = {true, 0, 0}) {
    FishRow row;
    row.fish.kind = kind;
    row.fish.sortIndex = 1;
    row.fish.unlock = unlock;
    row.cells = {Cell{true, 50, false, 0, 0}, Cell{true, 125, false, 0, 0}, Cell{true, 300, false, 0, 0}};
    return row;
}

// The map is captured by value because the counting function outlives this call. A puzzle kind
// that is not in the map counts as zero clears.
RowFacts rowFacts(int total, std::map<int, int> kindClears = {}) {
    RowFacts f;
    f.clears.total = total;
    f.clears.ofKind = [kindClears](int32_t kind) {
        const auto found = kindClears.find(kind);
        return found == kindClears.end() ? 0 : found->second;
    };
    return f;
}

// Looks a column up by the cell it shows rather than by its position in the list, because a row
// may hold one column or three. The pointer leads into the view's own columns, so the view must
// stay alive while it is used. A size that is not shown gives null.
const ColumnView* columnOfSize(const RowView& view, int size) {
    for (const ColumnView& c : view.columns) {
        if (c.cellIndex == size - 1) return &c;
    }
    return nullptr;
}

}  // namespace

// A lock text carries a text number and the count still missing: 30 less 18 leaves 12, and 12 less
// 7 leaves 5. A rule tied to a puzzle kind ignores the total, so 90 clears overall do not open a
// row that has only 7 of its 12.
TEST(CreatureShopRowRules, FishLockBar) {
    struct Case {
        std::string name;
        FishRow row;
        RowFacts facts;
        bool locked;
        std::optional<FilledText> text;
        std::optional<int32_t> icon;
        bool shifted;
    };
    FishRow owned = fishRow(20, {true, 0, 30});
    owned.fish.stock = 1;  // a gift of another colour
    FishRow byKind = fishRow(20, {false, 3, 12});
    // One clear short of 40, and yet the text must say 40 and not 1: a daily fish that is not held
    // states its full count.
    FishRow dailyNotHeld = fishRow(20, {true, 0, 40});
    dailyNotHeld.fish.daily = true;
    RowFacts japanese = rowFacts(0, {{3, 7}});
    japanese.japanese = true;
    // Japanese is set here as well, to show that the label moves only when there is an icon to
    // make room for.
    RowFacts unknownKind = rowFacts(0, {{3, 7}});
    unknownKind.puzzleKindKnown = false;
    unknownKind.japanese = true;
    const Case cases[] = {
        {"18 of 30 total clears", fishRow(20, {true, 0, 30}), rowFacts(18), true, FilledText{195, 12}, std::nullopt,
         false},
        {"30 of 30 opens", fishRow(20, {true, 0, 30}), rowFacts(30), false, std::nullopt, std::nullopt, false},
        {"owned opens at any count", owned, rowFacts(0), false, std::nullopt, std::nullopt, false},
        {"7 of 12 clears of a kind", byKind, rowFacts(90, {{3, 7}}), true, FilledText{195, 5}, 3, false},
        {"Japanese moves the label for the icon", byKind, japanese, true, FilledText{195, 5}, 3, true},
        {"an unknown kind has no icon", byKind, unknownKind, true, FilledText{195, 5}, std::nullopt, false},
        {"a daily fish not held names its whole count", dailyNotHeld, rowFacts(39), true, FilledText{195, 40},
         std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowView view = fishRowView(c.row, c.facts);
        EXPECT_EQ(view.locked, c.locked);
        EXPECT_EQ(view.lockText, c.text);
        EXPECT_EQ(view.puzzleIconKind, c.icon);
        EXPECT_EQ(view.lockLabelShifted, c.shifted);
        // Checked in both directions: an open row must have columns, and a locked one must have
        // none.
        EXPECT_EQ(view.columns.empty(), c.locked) << "a locked row shows no buy button";
    }
}

TEST(CreatureShopRowRules, FishBackgrounds) {
    FishRow eventFish = fishRow(21);
    eventFish.fish.group = 1;
    // With zero clears against a rule of 9999, only the placed copy can open this row.
    FishRow dailyHeld = fishRow(7, {true, 0, 9999});
    dailyHeld.fish.daily = true;
    dailyHeld.fish.placed = 1;
    RowFacts unseen = rowFacts(0);
    unseen.unseen = true;
    EXPECT_EQ(fishRowView(fishRow(20, {true, 0, 30}), rowFacts(0)).background, kLockedRowBackground);
    EXPECT_EQ(fishRowView(fishRow(20), rowFacts(0)).background, kRowBackground);
    EXPECT_EQ(fishRowView(eventFish, rowFacts(0)).background, kEventRowBackground);
    // A held daily fish is shown open but keeps its background and never binds its red dot.
    const RowView daily = fishRowView(dailyHeld, unseen);
    // Being held lifts the lock, and all three sizes can still be bought. The background is left
    // unset instead of being given the ordinary one, so the caller has nothing to change.
    EXPECT_FALSE(daily.locked);
    EXPECT_EQ(daily.background, std::nullopt);
    EXPECT_FALSE(daily.bindRedDot);
    EXPECT_FALSE(daily.redDot);
    EXPECT_EQ(daily.columns.size(), 3u);
}

// The owned text reads placed copies over all copies: 3 placed and 2 in stock give "3 / 5".
// Waiting copies replace the price, so each case expects either a stock text or a price and never
// both. Placed copies alone do not hide the price, as the case with 4 placed shows.
TEST(CreatureShopRowRules, FishColumnsAndCounts) {
    struct Case {
        std::string name;
        int kind;
        bool week;
        Cell medium;
        std::size_t columns;
        std::optional<FilledText> stock;
        std::optional<int32_t> price;
        std::string owned;
    };
    const Case cases[] = {
        {"2 in stock, 3 placed", 11, false, {true, 125, false, 2, 3}, 3, FilledText{180, 2}, std::nullopt, "3 / 5"},
        {"the week's 125 shows 62", 11, true, {true, 125, false, 0, 0}, 3, std::nullopt, 62, "0 / 0"},
        {"kind 13: the medium column alone", 13, false, {true, 125, false, 1, 0}, 1, FilledText{180, 1},
         std::nullopt, "0 / 1"},
        {"no halving outside the week", 13, false, {true, 125, false, 0, 4}, 1, std::nullopt, 125, "4 / 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FishRow row = fishRow(c.kind);
        row.cells[1] = c.medium;
        RowFacts facts = rowFacts(0);
        facts.creatureOfTheWeek = c.week;
        const RowView view = fishRowView(row, facts);
        EXPECT_EQ(view.saleMark, c.week);
        ASSERT_EQ(view.columns.size(), c.columns);
        const ColumnView* medium = columnOfSize(view, 2);
        ASSERT_NE(medium, nullptr);
        // The medium size stands in the middle place even when it is the row's only column.
        EXPECT_EQ(medium->column, 1);
        EXPECT_TRUE(medium->buyShown);
        EXPECT_EQ(medium->stockText, c.stock);
        EXPECT_EQ(medium->price, c.price);
        EXPECT_EQ(medium->owned, std::optional<std::string>(c.owned));
    }
}

// A letter price counts only while an event runs; without one the same cell gives an ordinary
// column. During the event the word column takes the place of the buy button, until a waiting copy
// brings the button back.
TEST(CreatureShopRowRules, WordPricedColumnsDuringAnEvent) {
    FishRow row = fishRow(11);
    row.cells[1].wordPrice = true;
    RowFacts facts = rowFacts(0);
    const RowView noEvent = fishRowView(row, facts);
    ASSERT_NE(columnOfSize(noEvent, 2), nullptr);
    EXPECT_FALSE(columnOfSize(noEvent, 2)->wordColumn);
    facts.eventRunning = true;
    const RowView during = fishRowView(row, facts);
    const ColumnView* medium = columnOfSize(during, 2);
    ASSERT_NE(medium, nullptr);
    EXPECT_TRUE(medium->wordColumn);
    EXPECT_FALSE(medium->buyShown);
    // A copy waiting in the inventory is placed through the ordinary button, showing the count.
    row.cells[1].stock = 1;
    const RowView withCopy = fishRowView(row, facts);
    const ColumnView* waiting = columnOfSize(withCopy, 2);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->wordColumn);
    EXPECT_TRUE(waiting->buyShown);
    EXPECT_EQ(waiting->stockText, (FilledText{180, 1}));
}

// The arrow object carries the guide's mark from row to row, so the order of the calls decides who
// gets it. The first new fish other than kind 4 takes it, and the decoration of Kind 1 gets it
// only if no fish did.
TEST(CreatureShopRowRules, FirstPurchaseArrowOnOneRowOnly) {
    // Fish rows in shop order, then decoration rows: the tutorial's fish, a seen fish, two new fish, and Kind 1.
    RowFacts seen = rowFacts(0);
    RowFacts unseen = rowFacts(0);
    unseen.unseen = true;
    const RowView tutorialFish = fishRowView(fishRow(4), unseen);
    const RowView seenFish = fishRowView(fishRow(20), seen);
    const RowView newFish = fishRowView(fishRow(21), unseen);
    const RowView otherNewFish = fishRowView(fishRow(22), unseen);
    struct Case {
        std::string name;
        bool mark;
        std::vector<std::pair<const RowView*, int>> fish;
        std::vector<bool> expected;  // fish rows, then the decoration of Kind 1
    };
    const Case cases[] = {
        {"the first new fish that is not kind 4", true,
         {{&tutorialFish, 4}, {&seenFish, 20}, {&newFish, 21}, {&otherNewFish, 22}}, {false, false, true, false, false}},
        {"without a new fish the decoration takes it", true, {{&tutorialFish, 4}, {&seenFish, 20}},
         {false, false, true}},
        {"without the guide's mark nobody", false, {{&newFish, 21}}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own object, because the calls use the mark up.
        FirstPurchaseArrow arrow(c.mark);
        std::vector<bool> got;
        for (const auto& [view, kind] : c.fish) got.push_back(arrow.fishRow(*view, kind));
        got.push_back(arrow.decoRow(1));
        EXPECT_EQ(got, c.expected);
        // Whether it was spent on a row or never set, no mark may be left at the end.
        EXPECT_FALSE(arrow.mark());
    }
    // A new fish whose medium column is letter-priced spends the mark without an arrow.
    FishRow wordRow = fishRow(21);
    wordRow.cells[1].wordPrice = true;
    RowFacts wordFacts = unseen;
    wordFacts.eventRunning = true;
    FirstPurchaseArrow arrow(true);
    EXPECT_FALSE(arrow.fishRow(fishRowView(wordRow, wordFacts), 21));
    EXPECT_FALSE(arrow.mark());
    // The decoration comes away empty too, although it takes the mark when there is no new fish at
    // all. The letter-priced row has already used it.
    EXPECT_FALSE(arrow.decoRow(1));
}

TEST(CreatureShopRowRules, DecoRow) {
    DecoRow plain;
    plain.deco = {5, 1, {true, 0, 30}};
    plain.cells = {Cell{true, 100, false, 0, 0}, Cell{true, 200, false, 1, 0}, Cell{true, 300, false, 0, 1}};
    // The plain row owns one waiting and one placed copy, which would open it at any count. Both
    // are removed here so that the rule of 30 clears applies, and 18 clears leave 12 missing.
    DecoRow notOwned = plain;
    notOwned.cells[1].stock = 0;
    notOwned.cells[2].placed = 0;
    const RowView locked = decoRowView(notOwned, rowFacts(18));
    EXPECT_TRUE(locked.locked);
    EXPECT_EQ(locked.lockText, (FilledText{195, 12}));
    EXPECT_EQ(locked.background, kLockedRowBackground);
    EXPECT_TRUE(locked.columns.empty());
    // Owned copies open a locked decoration.
    DecoRow ownedLocked = plain;
    // No clears against 999, so the two copies alone keep the row open.
    ownedLocked.deco.unlock.count = 999;
    const RowView open = decoRowView(ownedLocked, rowFacts(0));
    EXPECT_FALSE(open.locked);
    ASSERT_EQ(open.columns.size(), 3u);
    // The columns follow the order of the cells: the first has no copies and shows its price, the
    // second has a copy waiting, and the third has one placed.
    EXPECT_EQ(open.columns[0].price, std::optional<int32_t>(100));
    EXPECT_EQ(open.columns[1].stockText, (std::optional<FilledText>(FilledText{180, 1})));
    EXPECT_EQ(open.columns[1].owned, std::optional<std::string>("0 / 1"));
    EXPECT_EQ(open.columns[2].owned, std::optional<std::string>("1 / 1"));
    EXPECT_EQ(open.background, kRowBackground);
    EXPECT_EQ(decoBuyColour(plain), kDecoBuyButton);

    // A decoration tied to a theme shows a single column, which sits in the middle place and takes
    // the second cell. The background marks it as themed wherever the player is, while the
    // button's colour depends on whether the current theme is among its own: theme 2 gives the
    // colour for elsewhere, theme 3 the colour for here.
    DecoRow themed = plain;
    themed.themes = {3};
    themed.currentTheme = 2;
    const RowView theme = decoRowView(themed, rowFacts(30));
    ASSERT_EQ(theme.columns.size(), 1u);
    EXPECT_EQ(theme.columns[0].column, 1);
    EXPECT_EQ(theme.columns[0].cellIndex, 1);
    EXPECT_EQ(theme.background, kThemeRowBackground);
    EXPECT_EQ(decoBuyColour(themed), kThemeDecoBuyButtonElsewhere);
    themed.currentTheme = 3;
    EXPECT_EQ(decoBuyColour(themed), kThemeDecoBuyButtonHere);
}
