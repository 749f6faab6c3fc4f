// The aquarium panel's plain decisions: coin and experience catch-up, the feed timer, the shop tab's bar and
// the rule of each top popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/panel/aquarium_panel_values.h"

namespace {

using namespace lumareef::aquarium_panel;

// Once the fly-in is over the balance itself is shown. Before that the label is the before-coin
// plus sprites arrived times one share, where a share is the gain divided by 20 and truncated. The
// division comes first: +105 gives shares of 5, so nineteen sprites show 1000 + 95 = 1095, while
// multiplying first would give 1099. The last sprite then jumps the remaining 10.
TEST(AquariumPanelValues, TheCoinLabelCountsUpOneShareOfTheGainPerArrivedSprite) {
    struct Case {
        const char* name;
        // Filled by position: balance, coins before the gain, sprites arrived, offline total,
        // offline coins counted so far, and the flag that selects offline counting. With that flag
        // the sprite count no longer drives the label: a gain of 50 with 2 of 5 counted shows 1000
        // + 50 * 2 / 5 = 1020, even though 20 sprites have arrived. A total of 0 must be caught
        // before it is used as a divisor.
        CoinCountInput in;
        int64_t expected;
    };
    const Case cases[] = {
        {"first sprite of +100", {1100, 1000, 1, 0, 0, false}, 1005},
        {"nineteenth sprite of +100", {1100, 1000, 19, 0, 0, false}, 1095},
        {"fly-in over shows the balance", {1100, 1000, 20, 0, 0, false}, 1100},
        {"+105 steps by 5", {1105, 1000, 19, 0, 0, false}, 1095},
        {"+105 jumps to the balance at the end", {1105, 1000, 20, 0, 0, false}, 1105},
        {"no sprite arrived yet", {1100, 1000, 0, 0, 0, false}, 1000},
        {"a loss counts down, truncated toward zero", {990, 1000, 10, 0, 0, false}, 1000},
        {"offline coins: share of the cumulative total", {1050, 1000, 20, 5, 2, true}, 1020},
        {"offline coins with a total of 0 keep the before-coin", {1050, 1000, 5, 0, 0, true}, 1000},
        {"offline coins counting while the reward fly-in rests", {1050, 1000, 20, 5, 4, true}, 1040},
        {"offline fly-in done", {1050, 1000, 20, 5, 5, true}, 1050},
        {"huge balances do not overflow", {4'000'000'000, 2'000'000'000, 10, 0, 0, false}, 3'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownCoins(c.in), c.expected);
    }
}

// Walks the display from level 3 at 50% to level 5 at 0%: 50 steps reach level 4, another 100
// reach level 5. On the way it stands at level 4 with 0%, the target's percent, so matching
// percents alone must not count as caught up while the shown level is lower.
TEST(AquariumPanelValues, AGainOfOneAndAHalfLevelsTakesAFrameAPercentWithOneLevelUpPerWrap) {
    ExpDisplay shown{3, 50};
    const ExpDisplay target{5, 0};
    int frames = 0;
    std::vector<int32_t> levelsReached;
    // The increment runs before the condition is tested again, so the frame that returns CaughtUp
    // is counted as well. The cap of 1000 ends the loop if the display never arrives, turning a
    // hang into a failed count.
    for (ExpStep step = ExpStep::Stepped; step != ExpStep::CaughtUp && frames < 1000; ++frames) {
        // Passing the full sprite count keeps the step from waiting for a fly-in, so each call
        // either moves or reports that it is done.
        step = stepExpDisplay(shown, target, false, kCoinFlightSprites);
        // The level is read after the step has raised it, hence 4 and 5 rather than 3 and 4.
        if (step == ExpStep::LevelUp) levelsReached.push_back(shown.level);
    }
    EXPECT_EQ(frames, 150 + 1);  // 150 one-percent steps, then the frame that finds it caught up
    EXPECT_EQ(levelsReached, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(shown.level, 5);
    EXPECT_EQ(shown.percent, 0);
}

// Pins the order of the checks: caught up is decided before any waiting, so a display at its
// target reports CaughtUp even with no sprite arrived. Breeding then holds the display although 20
// sprites are in, and a single arrival is enough to release it.
TEST(AquariumPanelValues, TheExperienceDisplayWaitsForBreedingAndForAFlyInWithoutArrivals) {
    struct Case {
        const char* name;
        ExpDisplay shown;
        ExpDisplay target;
        bool breed;
        int32_t arrived;
        ExpStep step;
        ExpDisplay after;
    };
    const Case cases[] = {
        {"caught up", {2, 30}, {2, 30}, false, 20, ExpStep::CaughtUp, {2, 30}},
        {"caught up even while a fly-in waits", {2, 30}, {2, 30}, false, 0, ExpStep::CaughtUp, {2, 30}},
        {"a higher shown level with the percent reached", {3, 30}, {2, 30}, false, 20, ExpStep::CaughtUp, {3, 30}},
        {"breeding holds the display", {2, 10}, {2, 30}, true, 20, ExpStep::Waiting, {2, 10}},
        {"fly-in started, nothing arrived", {2, 10}, {2, 30}, false, 0, ExpStep::Waiting, {2, 10}},
        {"one sprite arrived", {2, 10}, {2, 30}, false, 1, ExpStep::Stepped, {2, 11}},
        {"wrap at 100", {2, 99}, {3, 5}, false, 20, ExpStep::LevelUp, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step changes its first argument in place, so it works on a copy of the const row.
        ExpDisplay shown = c.shown;
        EXPECT_EQ(stepExpDisplay(shown, c.target, c.breed, c.arrived), c.step);
        EXPECT_EQ(shown.level, c.after.level);
        EXPECT_EQ(shown.percent, c.after.percent);
    }
}

// Below an hour the text is minutes and seconds, from an hour hours and minutes, from a day days
// and hours. So 60, 3600 and 86400 all read "01:00", and 3725 (1 h 2 min 5 s) drops its seconds to
// read "01:02". Negative times are held at "00:00".
TEST(AquariumPanelValues, TimeLeftReadsAsTheTwoLargestUnits) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {600, "10:00"}, {599, "09:59"}, {61, "01:01"}, {60, "01:00"}, {59, "00:59"}, {1, "00:01"},
        {0, "00:00"},   {-5, "00:00"},  {3600, "01:00"}, {3725, "01:02"}, {86400, "01:00"}, {90061, "01:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(timeLeftText(c.seconds), c.text);
    }
}

// Feeding is blocked for 1 to 600 seconds left, where the gauge shows 100 - seconds * 100 / 600:
// 300 left gives 50. A value above the cooldown, such as 601, counts as outside it and leaves
// feeding allowed.
TEST(AquariumPanelValues, TheFoodGaugeFillsOverTheCooldownAndIsFullOutsideIt) {
    struct Case {
        int32_t seconds;
        bool allowed;
        float percent;
    };
    const Case cases[] = {
        {600, false, 0.f}, {300, false, 50.f}, {1, false, 100.f - 100.f / 600.f},
        {0, true, 100.f},  {-1, true, 100.f},  {601, true, 100.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const FeedGauge gauge = feedGauge(c.seconds);
        EXPECT_EQ(gauge.allowed, c.allowed);
        EXPECT_FLOAT_EQ(gauge.percent, c.percent);
    }
}

TEST(AquariumPanelValues, EachShopTabShowsItsCurrencyBar) {
    EXPECT_EQ(currencyBarOfTab(eCREATURE_SHOP_OPEN_NONE), CurrencyBar::Coin);
    EXPECT_EQ(currencyBarOfTab(eCREATURE_SHOP_OPEN_FISH), CurrencyBar::Coin);
    EXPECT_EQ(currencyBarOfTab(eCREATURE_SHOP_OPEN_DECO), CurrencyBar::Coin);
    EXPECT_EQ(currencyBarOfTab(eCREATURE_SHOP_OPEN_EVENT), CurrencyBar::EventCoin);
    EXPECT_EQ(currencyBarOfTab(eCREATURE_SHOP_OPEN_FIXED_TERM), CurrencyBar::FixedTerm);
    // A tab number without a bar of its own gets None, unlike the NONE tab, which falls back to
    // coins.
    EXPECT_EQ(currencyBarOfTab(eCREATURE_SHOP_OPEN(17)), CurrencyBar::None);
}

TEST(AquariumPanelValues, TheTopPopupDecidesButtonsBarsDimmerAndWhereTheTickStops) {
    struct Case {
        ePOPUP_NUMBER top;
        // Filled by position, so the order here must match the rows; swapping two of these flags
        // would still compile.
        bool hides, coinUp, levelUp, reset;
        Dimmer dimmer;
        bool over;
        TickEnd end;
    };
    const Case cases[] = {
        {ePOPUP_NUMBER_NONE, false, false, false, true, Dimmer::Hidden, false, TickEnd::Continue},
        {ePOPUP_NUMBER_OPTION, true, false, false, true, Dimmer::Hidden, false, TickEnd::Continue},
        {ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true, true, false, false, Dimmer::Hidden, true, TickEnd::ReturnFalse},
        {ePOPUP_NUMBER_LACK_OF_EVENT_COIN, true, false, false, false, Dimmer::Hidden, false, TickEnd::Continue},
        {ePOPUP_NUMBER_BUY_CREATURE, true, false, false, false, Dimmer::Hidden, false, TickEnd::Continue},
        {ePOPUP_NUMBER_ROULETTE, true, true, true, true, Dimmer::Shown, false, TickEnd::ReturnTrue},
        {ePOPUP_NUMBER_FIRST_ROULETTE, true, false, false, true, Dimmer::Hidden, false, TickEnd::Continue},
        {ePOPUP_NUMBER_ACHIEVEMENT, true, false, false, true, Dimmer::Shown, false, TickEnd::ReturnTrue},
        {ePOPUP_NUMBER_ATTENDANCE, true, false, false, true, Dimmer::ShownLaterOnce, false, TickEnd::ReturnTrue},
        {ePOPUP_NUMBER_LOCK_PUZZLE_GAME, true, false, false, true, Dimmer::Hidden, true, TickEnd::ReturnFalse},
        {ePOPUP_NUMBER_END_OF_EXPERIENCE, true, false, false, true, Dimmer::Hidden, true, TickEnd::ReturnFalse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.top));
        const PopupRule& rule = popupRule(c.top);
        EXPECT_EQ(rule.hidesButtons, c.hides);
        EXPECT_EQ(rule.raisesCoinInfo, c.coinUp);
        EXPECT_EQ(rule.raisesLevelInfo, c.levelUp);
        EXPECT_EQ(rule.resetsCurrencyBars, c.reset);
        EXPECT_EQ(rule.dimmer, c.dimmer);
        EXPECT_EQ(rule.coinBarOverPopup, c.over);
        EXPECT_EQ(rule.end, c.end);
    }
}

TEST(AquariumPanelValues, EveryPopupKindHasAConsistentRule) {
    // The upper bound is inclusive, so the last popup number is checked too.
    for (int n = 0; n <= lumareef::kLastPopupNumber; ++n) {
        SCOPED_TRACE(n);
        const PopupRule& rule = popupRule(ePOPUP_NUMBER(n));
        // The tick stops with true exactly when the dimmer serves the popup, with false when the coin bar
        // stands over it; the two never meet.
        EXPECT_EQ(rule.end == TickEnd::ReturnTrue, rule.dimmer != Dimmer::Hidden);
        EXPECT_EQ(rule.end == TickEnd::ReturnFalse, rule.coinBarOverPopup);
        EXPECT_EQ(rule.hidesButtons, n != ePOPUP_NUMBER_NONE);
        // Raising the level info implies raising the coin info, but not the reverse: the creature
        // list raises the coin info alone.
        if (rule.raisesLevelInfo) {
            EXPECT_TRUE(rule.raisesCoinInfo);
        }
        // Only the creature shop leaves the experience bar's order alone.
        EXPECT_EQ(rule.keepsLevelInfo, n == ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    }
}

}  // namespace
