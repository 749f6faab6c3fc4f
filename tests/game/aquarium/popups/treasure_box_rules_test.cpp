// The chest popups' decisions and the shared button content's layout, over plain values.
#include "aquarium/popups/treasure_box_rules.h"

#include <gtest/gtest.h>

#include "aquarium/popups/daily_gift_rules.h"

namespace tb = lumareef::treasure_box;
namespace dg = lumareef::daily_gift;

namespace {

// The node is icon + 10 + caption wide and as tall as the taller of the two: 60 + 10 + 100 = 170.
// The caption's x is the icon's width + 20, and its y is half the icon's height even when the
// caption is taller. The node sits 10 left of the button's middle: 630 / 2 - 10 = 305.
TEST(TreasureBoxRules, TheButtonContentSitsLeftOfTheMiddleAndOnlyShrinks) {
    struct Case {
        const char* name;
        tb::Box icon, label, button;
        tb::Box node;
        float labelX, labelY, nodeX, nodeY, scale;
    };
    // The scale is 85 % of the button's width over the node's width, capped at 1. For the wide
    // caption it is 535.5 / 600 = 0.8925; for the first row 535.5 / 170 is above 1, so it stays 1.
    // With nothing built the 10 gap keeps the divisor above zero, and the scale is 0.
    const Case cases[] = {
        {"fits", {60, 50}, {100, 40}, {630, 92}, {170, 50}, 80, 25, 305, 46, 1.f},
        {"the caption is taller", {60, 30}, {100, 44}, {630, 92}, {170, 44}, 80, 15, 305, 46, 1.f},
        {"too wide: shrunk to 85 % of the button", {60, 50}, {530, 40}, {630, 92}, {600, 50}, 80, 25, 305, 46,
         630 * 0.85f / 600},
        {"nothing built", {0, 0}, {0, 0}, {0, 0}, {10, 0}, 20, 0, -10, 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tb::ButtonContentLayout layout = tb::buttonContentLayout(c.icon, c.label, c.button);
        EXPECT_FLOAT_EQ(layout.node.width, c.node.width);
        EXPECT_FLOAT_EQ(layout.node.height, c.node.height);
        EXPECT_FLOAT_EQ(layout.labelX, c.labelX);
        EXPECT_FLOAT_EQ(layout.labelY, c.labelY);
        EXPECT_FLOAT_EQ(layout.nodeX, c.nodeX);
        EXPECT_FLOAT_EQ(layout.nodeY, c.nodeY);
        EXPECT_FLOAT_EQ(layout.scale, c.scale);
    }
}

// Two ways can open one chest, so the paid flag decides alone whether coins are given. Closing the
// offer depends on the trigger instead: the button does it even when the chest is already paid, a
// delivered offer does not.
TEST(TreasureBoxRules, OnlyTheFirstOfTheButtonAndADeliveredOfferPays) {
    struct Case {
        const char* name;
        tb::ChestTrigger trigger;
        bool paid;
        bool pay, closeOffer;
    };
    const Case cases[] = {
        {"button first", tb::ChestTrigger::OpenButton, false, true, true},
        {"button after the offer paid", tb::ChestTrigger::OpenButton, true, false, true},
        {"offer first", tb::ChestTrigger::DeliveredOffer, false, true, false},
        {"offer after the button paid", tb::ChestTrigger::DeliveredOffer, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tb::ChestSteps steps = tb::chestSteps(c.trigger, c.paid);
        EXPECT_EQ(steps.pay, c.pay);
        EXPECT_EQ(steps.closeOffer, c.closeOffer);
    }
}

// An unpaid decline restarts the wait even without an aquarium, but removing the chest needs one.
// Once paid, both steps are skipped.
TEST(TreasureBoxRules, DecliningAPaidChestOnlyCloses) {
    struct Case {
        const char* name;
        bool paid, aquarium;
        bool restartWait, removeChest;
    };
    const Case cases[] = {
        {"declined in the aquarium", false, true, true, true},
        {"declined without an aquarium", false, false, true, false},
        {"closed after an offer paid", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tb::DeclineSteps steps = tb::declineSteps(c.paid, c.aquarium);
        EXPECT_EQ(steps.restartWait, c.restartWait);
        EXPECT_EQ(steps.removeChest, c.removeChest);
    }
}

// The first argument wins: when it is true the second is not considered. The second decides
// between FlyCoins and Nothing.
TEST(TreasureBoxRules, ClosingTheResultOpensTheChestOrFliesTheCoins) {
    EXPECT_EQ(tb::resultClose(true, true), tb::ResultClose::OpenChest);
    EXPECT_EQ(tb::resultClose(true, false), tb::ResultClose::OpenChest);
    EXPECT_EQ(tb::resultClose(false, true), tb::ResultClose::FlyCoins);
    EXPECT_EQ(tb::resultClose(false, false), tb::ResultClose::Nothing);
    EXPECT_EQ(tb::resultAmountText(420), "+ 420");
    // A negative amount is shown as 0, so the line cannot read "+ -5".
    EXPECT_EQ(tb::resultAmountText(-5), "+ 0");
}

// The width is coin 82 + gap 30 + label, so a label of 120 gives 232. The height is the larger of
// coin and label, yet the label's y stays at 41, half the coin, even when the label is 90 tall.
TEST(DailyGiftRules, TheRewardLineIsAsWideAsCoinGapAndAmount) {
    struct Case {
        const char* name;
        tb::Box label;
        tb::Box node;
    };
    const Case cases[] = {
        {"a short label", {120, 60}, {232, 82}},
        {"a label taller than the coin", {200, 90}, {312, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const dg::GiftLineLayout layout = dg::giftLineLayout(c.label);
        EXPECT_FLOAT_EQ(layout.node.width, c.node.width);
        EXPECT_FLOAT_EQ(layout.node.height, c.node.height);
        EXPECT_FLOAT_EQ(layout.coinWidth, 82.f);
        EXPECT_FLOAT_EQ(layout.labelX, 112.f);
        EXPECT_FLOAT_EQ(layout.labelY, 41.f);
    }
    EXPECT_EQ(dg::giftAmountText(dg::kDailyGiftCoins), "X 300");
}

// The argument tells whether this opening has already paid. A second OK gives 0 coins and neither
// stores the day nor starts the coin flight, so a double tap cannot pay twice.
TEST(DailyGiftRules, TheOkPaysAndStoresTodayOncePerOpening) {
    const dg::GiftOkSteps first = dg::giftOkSteps(false);
    EXPECT_EQ(first.coins, dg::kDailyGiftCoins);
    // Keeps the test meaningful: with a gift of 0 the first and the repeated press would pay the
    // same.
    EXPECT_GT(first.coins, 0);
    EXPECT_TRUE(first.storeToday);
    EXPECT_TRUE(first.flyCoins);
    const dg::GiftOkSteps again = dg::giftOkSteps(true);
    EXPECT_EQ(again.coins, 0);
    EXPECT_FALSE(again.storeToday);
    EXPECT_FALSE(again.flyCoins);
}

}  // namespace
