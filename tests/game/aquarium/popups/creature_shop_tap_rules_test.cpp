// Taps on the shop's fish and decoration rows, each decided over plain facts, and what follows once the
// aquarium has taken or refused the creature.
#include "aquarium/popups/creature_shop_tap_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace lumareef::creature_shop;

namespace {

// The tutorial gate as the tutorial manager answers it: finished at 10000; at step 4 asking for 4 moves the
// tutorial to step 5 at once. Records every question in order.
class Gate : public TapQueries {
public:
    // The guide allows touches by default, so a test has to ask for a refusal explicitly.
    explicit Gate(int step, bool guideAllows = true) : step_(step), guideAllows_(guideAllows) {}
    // Asking can change the answer to later questions, so the order of the calls is part of what
    // is tested. Step 0 is granted only once the tutorial is finished, which makes it the question
    // whether it is over. Any other step is granted only while it is the current one.
    bool tutorialAllows(int32_t step) override {
        // Recorded before any return, so refused questions show up in the list too.
        asked.push_back(step);
        if (step_ == 10000) return true;
        if (step == 0) return false;
        if (step != step_) return false;
        if (step == 4) step_ = 5;
        return true;
    }
    // The count lets a test prove that a tap was turned away before the guide was consulted.
    bool guideAllowsTouch() override {
        ++guideTouches;
        return guideAllows_;
    }
    int step() const { return step_; }
    std::vector<int32_t> asked;
    int guideTouches = 0;

private:
    int step_;
    bool guideAllows_;
};

constexpr int kFinished = 10000;

// The total and the clears by kind are independent: clears(90, {{3, 7}}) does not add the 7 to the
// 90. A kind missing from the map counts as 0.
Clears clears(int total, std::map<int, int> kindClears = {}) {
    Clears c;
    c.total = total;
    // The map is captured by value because the function object outlives this call and its
    // parameter.
    c.ofKind = [kindClears](int32_t kind) {
        const auto found = kindClears.find(kind);
        return found == kindClears.end() ? 0 : found->second;
    };
    return c;
}

// An open ordinary fish tapped on its large size, with room, nothing in stock and coins to spare.
FishTapFacts fishFacts() {
    // A baseline that leads to the buy confirmation: 3 of 10 places taken, and 1000 coins against
    // a price of 300. Each row changes only what it is about, so altering a value here shifts the
    // sums in many rows, for example the 50 clears behind "10 left".
    FishTapFacts f;
    f.size = 3;
    f.group = 0;
    f.clears = clears(50);
    f.fishLimit = 10;
    f.fishInAquarium = 3;
    f.cell = Cell{true, 300, false, 0, 0};
    f.balances = {1000, 0, 0};
    return f;
}

// An open plain decoration tapped on its first colour, with room, nothing in stock and coins to spare.
DecoTapFacts decoFacts() {
    // The theme list is left untouched, so the baseline is not tied to a theme. The price of 200
    // against 1000 coins and 2 of 10 places taken let the tap through to the confirmation.
    DecoTapFacts f;
    f.colour = 1;
    f.clears = clears(50);
    f.currentTheme = 1;
    f.decoLimit = 10;
    f.decoInAquarium = 2;
    f.cell = Cell{true, 200, false, 0, 0};
    f.balances = {1000, 0, 0};
    return f;
}

// The defaults describe a tap that does nothing at all, so a row can write {} for it. Rows fill
// the fields by position, and a new field in the middle would silently shift the three flags.
struct Expect {
    TapAction action = TapAction::Nothing;
    ePOPUP_NUMBER popup = ePOPUP_NUMBER_NONE;
    std::optional<LockNotice> notice;
    bool markSeen = false;
    bool sound = false;
    bool feedback = false;
};

// Colour, size, payment and the arrow are not compared here; the calling tests check those they
// care about.
void check(const TapDecision& d, const Expect& e) {
    EXPECT_EQ(d.action, e.action);
    EXPECT_EQ(d.popup, e.popup);
    EXPECT_EQ(d.lockNotice, e.notice);
    EXPECT_EQ(d.markSeen, e.markSeen);
    EXPECT_EQ(d.buttonSound, e.sound);
    EXPECT_EQ(d.pressFeedback, e.feedback);
}

// Arguments left out stay empty, and an empty optional equals only another empty one. A notice
// that carries an unexpected kind or theme title therefore fails.
LockNotice notice(int caption, int message, std::optional<int32_t> number, std::optional<int32_t> kind = {},
                  std::optional<int32_t> themeTitle = {}, std::optional<int32_t> extra = {}) {
    LockNotice n;
    n.caption = caption;
    n.message = message;
    n.messageNumber = number;
    n.kindToPlay = kind;
    n.messageThemeTitle = themeTitle;
    n.extraThemeTitle = extra;
    return n;
}

}  // namespace

TEST(CreatureShopTapRules, FishTaps) {
    struct Case {
        std::string name;
        FishTapFacts facts;
        int tutorialStep;
        Expect expect;
    };
    std::vector<Case> cases;
    // Each row changes a fresh copy of the baseline, so no row depends on an earlier one. The
    // change is an auto parameter so that every lambda can be passed as it is.
    auto add = [&](std::string name, auto change, int step, Expect e) {
        FishTapFacts f = fishFacts();
        change(f);
        cases.push_back({std::move(name), f, step, e});
    };
    // The number shown is what is still missing: 60 needed minus the baseline's 50 clears makes
    // 10.
    add("locked by total clears", [](FishTapFacts& f) {
        f.locked = true;
        f.unlock = {true, 0, 60};
    }, kFinished, {TapAction::Notice, ePOPUP_NUMBER_LOCK_CREATURE, notice(193, 227, 10)});
    // With the first unlock field false, the clears of kind 3 count and not the total: 12 - 7 = 5,
    // although the total of 90 would have been enough.
    add("7 of 12 clears of a kind", [](FishTapFacts& f) {
        f.locked = true;
        f.unlock = {false, 3, 12};
        f.clears = clears(90, {{3, 7}});
    }, kFinished, {TapAction::Notice, ePOPUP_NUMBER_LOCK_CREATURE, notice(193, 197, 5, 3)});
    // Without a record for the kind there is no notice to build, so the tap ends with no popup and
    // no sound.
    add("locked behind a kind without a record", [](FishTapFacts& f) {
        f.locked = true;
        f.unlock = {false, 3, 12};
        f.puzzleKindKnown = false;
    }, kFinished, {});
    add("full: one fish still in its bubble is not counted", [](FishTapFacts& f) {
        f.fishLimit = 10;
        f.fishInAquarium = 9;
    }, kFinished, {TapAction::Confirm, ePOPUP_NUMBER_BUY_CREATURE, {}, true, true, true});
    // Ten of ten is already full, while nine of ten in the row above still leads to the
    // confirmation. The refusal marks the row as seen and plays the sound but gives no press
    // feedback.
    add("full", [](FishTapFacts& f) { f.fishInAquarium = 10; }, kFinished,
        {TapAction::Notice, ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, {}, true, true});
    // An absent limit skips the test for room altogether, so even 99 fish do not stop the
    // purchase.
    add("no theme record: no count here", [](FishTapFacts& f) {
        f.fishLimit.reset();
        f.fishInAquarium = 99;
    }, kFinished, {TapAction::Confirm, ePOPUP_NUMBER_BUY_CREATURE, {}, true, true, true});
    // All balances are empty here, which proves that stock is looked at before the price.
    add("a copy in stock is placed unpaid", [](FishTapFacts& f) {
        f.cell.stock = 1;
        f.balances = {};
    }, kFinished, {TapAction::PlaceFromStock, ePOPUP_NUMBER_NONE, {}, true, true});
    // In the week the price is halved, 300 / 2 = 150, and is taken from the third balance. Having
    // exactly the price is enough.
    add("group 8 at 300 in the week with 150", [](FishTapFacts& f) {
        f.group = 8;
        f.creatureOfTheWeek = true;
        f.balances = {0, 0, 150};
    }, kFinished, {TapAction::Confirm, ePOPUP_NUMBER_BUY_CREATURE, {}, true, true, true});
    // One short of 150. The 5000 in each of the other two balances must not help, because a group
    // pays in a single currency.
    add("group 8 at 300 in the week with 149", [](FishTapFacts& f) {
        f.group = 8;
        f.creatureOfTheWeek = true;
        f.balances = {5000, 5000, 149};
    }, kFinished, {TapAction::Notice, ePOPUP_NUMBER_LACK_OF_EVENT_COIN, {}, true, true});
    // Group 5 pays in coins, in line with its ordinary price icon, so 5000 in the third balance
    // does not cover 299 against 300.
    add("group 5 short of coins", [](FishTapFacts& f) {
        f.group = 5;
        f.balances = {299, 0, 5000};
    }, kFinished, {TapAction::Notice, ePOPUP_NUMBER_LACK_OF_COIN, {}, true, true});
    add("level-up lock", [](FishTapFacts& f) { f.levelUpLock = true; }, kFinished, {});
    add("another popup on top", [](FishTapFacts& f) { f.shopOnTop = false; }, kFinished, {});
    add("no fish", [](FishTapFacts& f) { f.hasFish = false; }, kFinished, {});
    add("touch began: feedback only", [](FishTapFacts& f) { f.touchEnded = false; }, kFinished,
        {TapAction::Nothing, ePOPUP_NUMBER_NONE, {}, false, false, true});
    // In tutorial steps 4 and 5 only the large size, 3, buys; another size is ignored without a
    // notice.
    add("tutorial step 4, medium size", [](FishTapFacts& f) { f.size = 2; }, 4, {});
    add("tutorial step 4, large size", [](FishTapFacts&) {}, 4, {TapAction::TutorialBuy, ePOPUP_NUMBER_NONE, {},
                                                                  true, true});
    add("tutorial step 5, medium size", [](FishTapFacts& f) { f.size = 2; }, 5, {});
    add("tutorial step 5, large size", [](FishTapFacts&) {}, 5, {TapAction::TutorialBuy, ePOPUP_NUMBER_NONE, {},
                                                                  true, true});
    add("tutorial step 3", [](FishTapFacts&) {}, 3, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gate gate(c.tutorialStep);
        const TapDecision d = fishTap(c.facts, gate);
        check(d, c.expect);
        // Fish report colour 3 whatever their size, whereas decorations report the colour that was
        // tapped.
        EXPECT_EQ(d.colour, 3);
        EXPECT_EQ(d.size, c.facts.size);
        // The arrow goes once the tap has come through these basic conditions, whatever follows. A
        // locked fish, a full aquarium or a lack of coins is not part of the formula. Reading
        // guideTouches makes the expectation depend on fishTap having really asked the guide.
        const bool passed = c.facts.touchEnded && c.facts.shopOnTop && gate.guideTouches == 1 &&
                            !c.facts.levelUpLock && c.facts.hasFish;
        EXPECT_EQ(d.removeArrow, passed);
    }
}

// Questions stop at the first one granted, in the order 0, 5, 4. Since being granted step 4 moves
// the tutorial on, that question has to come last and be asked no more than once. With the medium
// size at step 4 the tutorial still advances to 5 although nothing is bought.
TEST(CreatureShopTapRules, FishTutorialGateAsksInOrder) {
    struct Case {
        std::string name;
        int step;
        int size;
        std::vector<int32_t> asked;
        int stepAfter;
        TapAction action;
    };
    const Case cases[] = {
        {"finished", kFinished, 2, {0}, kFinished, TapAction::Confirm},
        {"step 5 takes the large size", 5, 3, {0, 5}, 5, TapAction::TutorialBuy},
        {"step 4, medium: moves on, buys nothing", 4, 2, {0, 5, 4}, 5, TapAction::Nothing},
        {"step 4, large: moves on and buys", 4, 3, {0, 5, 4}, 5, TapAction::TutorialBuy},
        {"step 7: refused", 7, 3, {0, 5, 4}, 7, TapAction::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FishTapFacts f = fishFacts();
        f.size = c.size;
        // A new gate for each row, because both the step and the list of questions change as the
        // tap is decided.
        Gate gate(c.step);
        EXPECT_EQ(fishTap(f, gate).action, c.action);
        EXPECT_EQ(gate.asked, c.asked);
        EXPECT_EQ(gate.step(), c.stepAfter);
    }
}

// A guide on screen stops even a player who has finished the tutorial, and the row is not marked
// as seen. The guide is asked exactly once.
TEST(CreatureShopTapRules, FishTapWithAGuideUp) {
    Gate gate(kFinished, false);
    const TapDecision d = fishTap(fishFacts(), gate);
    EXPECT_EQ(d.action, TapAction::Nothing);
    EXPECT_FALSE(d.markSeen);
    EXPECT_EQ(gate.guideTouches, 1);
}

// The tutorial purchase skips the confirmation but not the payment test. Group 1 pays from the
// second balance: 300 covers the price exactly, while 299 is refused even with 1000 coins at hand.
TEST(CreatureShopTapRules, TutorialPurchasePaysInTheGroupsCurrency) {
    FishTapFacts f = fishFacts();
    f.group = 1;
    f.balances = {0, 300, 0};
    Gate gate(5);
    const TapDecision d = fishTap(f, gate);
    ASSERT_EQ(d.action, TapAction::TutorialBuy);
    EXPECT_EQ(d.payment.currency, Currency::EventCoins);
    EXPECT_EQ(d.payment.price, 300);
    f.balances = {1000, 299, 0};
    Gate short_(5);
    EXPECT_EQ(fishTap(f, short_).popup, ePOPUP_NUMBER_LACK_OF_EVENT_COIN);
}

// The rows also fix the order of the tests. A lock comes before the theme, a full aquarium before
// the stock, the stock before the price, and the price before LimitCount. Moving one of these
// steps changes which popup a player sees when two reasons apply.
TEST(CreatureShopTapRules, DecoTaps) {
    struct Case {
        std::string name;
        DecoTapFacts facts;
        Expect expect;
    };
    std::vector<Case> cases;
    auto add = [&](std::string name, auto change, Expect e) {
        DecoTapFacts f = decoFacts();
        change(f);
        cases.push_back({std::move(name), f, e});
    };
    add("locked by total clears", [](DecoTapFacts& f) {
        f.locked = true;
        f.unlock = {true, 0, 60};
    }, {TapAction::Notice, ePOPUP_NUMBER_LOCK_CREATURE, notice(193, 228, 10)});
    // The decoration belongs to theme 4 while theme 1 is shown, yet the lock notice wins and names
    // the theme as an extra. The number is 12 - 7 = 5, and the total of 0 plays no part.
    add("locked by a kind, one theme named", [](DecoTapFacts& f) {
        f.locked = true;
        f.unlock = {false, 2, 12};
        f.clears = clears(0, {{2, 7}});
        f.themes = {4};
        f.themeTitle = 904;
    }, {TapAction::Notice, ePOPUP_NUMBER_LOCK_CREATURE, notice(193, 198, 5, 2, {}, 904)});
    add("locked behind a kind without a record", [](DecoTapFacts& f) {
        f.locked = true;
        f.unlock = {false, 2, 12};
        f.puzzleKindKnown = false;
    }, {});
    // The same title, 904, fills both theme fields here, whereas a lock uses only the extra one.
    // The notice comes without a sound and without marking the row as seen.
    add("one theme, another shown", [](DecoTapFacts& f) {
        f.themes = {4};
        f.themeTitle = 904;
    }, {TapAction::Notice, ePOPUP_NUMBER_LOCK_CREATURE, notice(83, 199, {}, {}, 904, 904)});
    // Without a title there is nothing to name in the notice, so the tap is dropped instead of
    // going on to the purchase.
    add("one theme without its record", [](DecoTapFacts& f) { f.themes = {4}; }, {});
    add("one theme, the one shown", [](DecoTapFacts& f) {
        f.themes = {1};
        f.themeTitle = 901;
    }, {TapAction::Confirm, ePOPUP_NUMBER_BUY_CREATURE, {}, true, true, true});
    // Neither theme is the one shown, yet the purchase goes ahead: the theme test applies only to
    // a list of exactly one.
    add("two themes: no theme notice", [](DecoTapFacts& f) { f.themes = {3, 4}; },
        {TapAction::Confirm, ePOPUP_NUMBER_BUY_CREATURE, {}, true, true, true});
    add("full refuses buying", [](DecoTapFacts& f) { f.decoInAquarium = 10; },
        {TapAction::Notice, ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, {}, false, true});
    // The copy in stock would cost nothing, but it needs room as well, so the test for room has to
    // come before the stock.
    add("full refuses placing from stock", [](DecoTapFacts& f) {
        f.decoInAquarium = 10;
        f.cell.stock = 1;
    }, {TapAction::Notice, ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, {}, false, true});
    // The sound and the press feedback come before the look at the cell, and marking as seen comes
    // after it.
    add("no cell of the colour", [](DecoTapFacts& f) { f.cell.exists = false; },
        {TapAction::Nothing, ePOPUP_NUMBER_NONE, {}, false, true, true});
    add("a copy in stock is placed unpaid", [](DecoTapFacts& f) {
        f.cell.stock = 1;
        f.balances = {};
    }, {TapAction::PlaceFromStock, ePOPUP_NUMBER_NONE, {}, true, true, true});
    add("short of coins", [](DecoTapFacts& f) { f.balances = {199, 5000, 5000}; },
        {TapAction::Notice, ePOPUP_NUMBER_LACK_OF_COIN, {}, true, true});
    add("LimitCount 1 owned", [](DecoTapFacts& f) {
        f.limitCount = 1;
        f.ownsAny = true;
    }, {TapAction::Notice, ePOPUP_NUMBER_CREATURE_OVER_LIMIT, {}, true, true});
    // With 10 coins against 200 both refusals apply, and the missing coins are reported first.
    add("LimitCount 1 owned and short: coins first", [](DecoTapFacts& f) {
        f.limitCount = 1;
        f.ownsAny = true;
        f.balances = {10, 0, 0};
    }, {TapAction::Notice, ePOPUP_NUMBER_LACK_OF_COIN, {}, true, true});
    // Ownership is a yes or no and not a count, so a limit of 2 does not stop a player who owns
    // one already.
    add("LimitCount 2 owned", [](DecoTapFacts& f) {
        f.limitCount = 2;
        f.ownsAny = true;
    }, {TapAction::Confirm, ePOPUP_NUMBER_BUY_CREATURE, {}, true, true, true});
    add("level-up lock", [](DecoTapFacts& f) { f.levelUpLock = true; }, {});
    add("no record", [](DecoTapFacts& f) { f.hasRecord = false; }, {});
    add("touch moved: feedback only", [](DecoTapFacts& f) { f.touchEnded = false; },
        {TapAction::Nothing, ePOPUP_NUMBER_NONE, {}, false, false, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gate gate(kFinished);
        const TapDecision d = decoTap(c.facts, gate);
        check(d, c.expect);
        EXPECT_EQ(d.colour, c.facts.colour);
        // For decorations the arrow depends on the end of the touch alone. It goes even under a
        // level-up lock or without a record, where fish would keep theirs.
        EXPECT_EQ(d.removeArrow, c.facts.touchEnded);
    }
}

// Decorations ask only whether the tutorial is over. Asking for 5 or 4 as fish do could move the
// tutorial on from a row that has no part in it. The refusal comes before the guide is consulted,
// but the arrow is already gone.
TEST(CreatureShopTapRules, DecoTapsIgnoredDuringTheTutorial) {
    Gate gate(5);
    const TapDecision d = decoTap(decoFacts(), gate);
    EXPECT_EQ(d.action, TapAction::Nothing);
    EXPECT_TRUE(d.removeArrow);
    EXPECT_EQ(gate.asked, (std::vector<int32_t>{0}));
    EXPECT_EQ(gate.guideTouches, 0);
}

// Stock drops by one only if the aquarium took the creature; a refusal must neither save nor close
// the shop, or the copy would be lost. Press feedback is the one difference: a refused decoration
// still gives it, a refused fish does not.
TEST(CreatureShopTapRules, PlacementFromStock) {
    struct Case {
        std::string name;
        bool took;
        bool deco;
        StockPlacement expected;
    };
    const Case cases[] = {
        {"fish taken", true, false, {-1, true, true, true, true, true}},
        {"fish refused: nothing changes", false, false, {0, false, false, false, false, false}},
        {"decoration taken", true, true, {-1, true, true, true, true, true}},
        {"decoration refused: nothing changes", false, true, {0, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StockPlacement p = placementAfterStock(c.took, c.deco);
        EXPECT_EQ(p.stockChange, c.expected.stockChange);
        EXPECT_EQ(p.save, c.expected.save);
        EXPECT_EQ(p.achievements, c.expected.achievements);
        EXPECT_EQ(p.closeShop, c.expected.closeShop);
        EXPECT_EQ(p.coinBarBack, c.expected.coinBarBack);
        EXPECT_EQ(p.pressFeedback, c.expected.pressFeedback);
    }
}

// The creature is already paid for at this point. If the aquarium takes it, stock stays as it is;
// if not, the copy goes into stock so that the payment is not lost. The lock is set during loading
// when the level rises, from 1 to 2 here, and a refusal restores the value it had before.
TEST(CreatureShopTapRules, TutorialPurchaseAfterTheAquariumAnswered) {
    struct Case {
        std::string name;
        int levelBefore;
        int levelAfter;
        bool lockBefore;
        bool took;
        int stockChange;
        bool lockWhileLoading;
        bool lockAfter;
        bool flight;
    };
    const Case cases[] = {
        {"level rose, placed: the flight clears the lock later", 1, 2, false, true, 0, true, true, true},
        {"level kept, placed", 1, 1, false, true, 0, false, false, true},
        // Nothing would ever clear a lock left set here: every popup and panel button would stay dead.
        {"level rose, refused: the lock goes back, the copy stays", 1, 2, false, false, 1, true, false, false},
        {"level kept, refused", 1, 1, false, false, 1, false, false, false},
        {"a lock set before stays set on refusal", 1, 2, true, false, 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TutorialPurchase p = tutorialPurchaseSteps(c.levelBefore, c.levelAfter, c.lockBefore, c.took);
        EXPECT_EQ(p.stockChange, c.stockChange);
        EXPECT_EQ(p.lockWhileLoading, c.lockWhileLoading);
        EXPECT_EQ(p.lockAfter, c.lockAfter);
        EXPECT_EQ(p.experienceFlight, c.flight);
        // Splash, closing the shop, the coin bar and press feedback all follow the aquarium's
        // answer, independent of the level.
        EXPECT_EQ(p.splash, c.took);
        EXPECT_EQ(p.closeShop, c.took);
        EXPECT_EQ(p.coinBarBack, c.took);
        EXPECT_EQ(p.pressFeedback, c.took);
    }
}

// A price is a string of letters, and repeats count: "AB" is covered by two A and one B, "ABB"
// needs a second B. An empty price would be covered by anything, so it is refused explicitly. The
// tutorial gate is asked in the same order as for other fish, but even step 5 buys nothing.
TEST(CreatureShopTapRules, WordPricedFishTaps) {
    const std::map<std::string, int> held = {{"A", 2}, {"B", 1}};
    struct Case {
        std::string name;
        std::string price;
        int tutorialStep;
        bool touchEnded;
        int stock;
        TapAction action;
        ePOPUP_NUMBER popup;
        // No value means the letters were not tested, which is different from false, where they
        // were tested and fell short. The stock row relies on this: "ZZZ" could not be paid.
        std::optional<bool> enough;
        std::vector<int32_t> asked;
    };
    const Case cases[] = {
        {"letters held", "AB", kFinished, true, 0, TapAction::Confirm, ePOPUP_NUMBER_BUY_CREATURE, true, {0}},
        {"a letter short", "ABB", kFinished, true, 0, TapAction::Notice, ePOPUP_NUMBER_LACK_OF_EVENT_COIN, false,
         {0}},
        {"an empty price is never bought", "", kFinished, true, 0, TapAction::Notice,
         ePOPUP_NUMBER_LACK_OF_EVENT_COIN, false, {0}},
        {"a copy in stock is placed without a test", "ZZZ", kFinished, true, 1, TapAction::PlaceFromStock,
         ePOPUP_NUMBER_NONE, std::nullopt, {0}},
        {"tutorial step 4: the gate moves on, nothing else", "AB", 4, true, 0, TapAction::Nothing,
         ePOPUP_NUMBER_NONE, std::nullopt, {0, 5, 4}},
        {"tutorial step 5: nothing", "AB", 5, true, 0, TapAction::Nothing, ePOPUP_NUMBER_NONE, std::nullopt, {0, 5}},
        {"touch began", "AB", kFinished, false, 0, TapAction::Nothing, ePOPUP_NUMBER_NONE, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordTapFacts f;
        f.fish = fishFacts();
        // Set to 3 on purpose: the decision must report size 2 below, which shows that it does not
        // copy the size from the facts.
        f.fish.size = 3;
        f.fish.touchEnded = c.touchEnded;
        f.fish.cell.stock = c.stock;
        f.wordPrice = c.price;
        // Capturing by reference is enough, since the facts are used only within this pass of the
        // loop and the map lives longer.
        f.heldLetters = [&](const std::string& letter) {
            const auto found = held.find(letter);
            return found == held.end() ? 0 : found->second;
        };
        Gate gate(c.tutorialStep);
        const TapDecision d = wordTap(f, gate);
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(d.popup, c.popup);
        EXPECT_EQ(d.lettersEnough, c.enough);
        EXPECT_EQ(d.size, 2);
        EXPECT_TRUE(d.pressFeedback) << "every touch of a word button is handed on first";
        EXPECT_EQ(gate.asked, c.asked);
    }
}
