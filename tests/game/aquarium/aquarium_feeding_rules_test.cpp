// Feeding on plain values: pellets per pour, landing points, who takes a pellet, the end and the payment.
#include "aquarium/aquarium_feeding_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "game/aquarium/scripted_draws.h"

using namespace lumareef::feeding_rules;
using aquariumtest::ScriptedDraws;

// The first pour draws from 1 to half the limit, so with a limit of 10 the draw is asked for 1 to
// 5. The second pour is the remainder: after 3 pellets it gives 7.
TEST(AquariumFeedingRules, TwoPoursMakeTheFishLimit) {
    for (int first = 1; first <= 5; ++first) {
        SCOPED_TRACE(first);
        ScriptedDraws s{{first}};
        const int poured = pelletCount(0, 10, s.draw());
        EXPECT_EQ(poured, first);
        EXPECT_EQ(s.asked, (std::vector<std::pair<int, int>>{{1, 5}}));
        EXPECT_EQ(poured + pelletCount(poured, 10, s.draw()), 10);
        EXPECT_EQ(s.asked.size(), 1u);  // the second pour draws nothing
    }
    // Missing pictures left the first pour short: the second makes up only to the limit, never below none.
    ScriptedDraws s;
    // With 12 pellets already out, 10 - 12 would be -2; the count stops at 0.
    EXPECT_EQ(pelletCount(12, 10, s.draw()), 0);
}

TEST(AquariumFeedingRules, LandingPointsStayInTheDropArea) {
    const eng::Size cell(720.f, 1280.f);
    struct Case {
        std::string name;
        int x, y;
        eng::Vec2 point;
    };
    // The draws are whole units added to the area's lower corner, (198, 128) in this cell. Their
    // upper bounds are 0.3 of the width (216) and 0.4 of the height (512), so the middle case
    // gives 198 + 108 = 306 and 128 + 256 = 384.
    const Case cases[] = {
        {"lowest draws", 0, 0, {0.275f * 720.f, 0.1f * 1280.f}},
        {"highest draws", 216, 512, {0.575f * 720.f, 0.5f * 1280.f}},
        {"middle", 108, 256, {306.f, 384.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws s{{c.x, c.y}};
        const eng::Vec2 p = landingPoint(cell, s.draw());
        EXPECT_NEAR(p.x, c.point.x, 1e-3);
        EXPECT_NEAR(p.y, c.point.y, 1e-3);
        // x is drawn before y; swapping the two would hand scripted values to the wrong axis.
        EXPECT_EQ(s.asked, (std::vector<std::pair<int, int>>{{0, 216}, {0, 512}}));
    }
}

TEST(AquariumFeedingRules, TheFirstFishNeitherArrivingNorEatingTakesThePellet) {
    struct Case {
        std::string name;
        std::vector<Feeder> fish;
        int taker;
    };
    // The result is an index into the list, or -1 when nobody can take the pellet. Either flag
    // alone makes a fish busy, so the third case skips 0 and 1 and gives 2.
    const Case cases[] = {
        {"no fish", {}, -1},
        {"the first free", {{false, false}, {false, false}}, 0},
        {"past an arriving and an eating fish", {{true, false}, {false, true}, {false, false}}, 2},
        {"every fish busy", {{false, true}, {true, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pelletTaker(c.fish), c.taker);
    }
}

TEST(AquariumFeedingRules, EndOfTheFeeding) {
    struct Case {
        std::string name;
        bool finished;
        int pellets, fish, eaten, eating;
        FeedingEnd end;
    };
    // A feeding already ending waits even though its other values would allow an end, which keeps
    // the end from starting twice. The last two rows differ only in the number still eating: 1
    // holds the end back, 0 starts the fade.
    const Case cases[] = {
        {"no pellets yet", false, 0, 2, 0, 0, FeedingEnd::kWait},
        {"already ending", true, 5, 2, 5, 0, FeedingEnd::kWait},
        {"no fish: pay at once", false, 3, 0, 0, 0, FeedingEnd::kPayNow},
        {"nothing eaten yet", false, 5, 2, 0, 0, FeedingEnd::kWait},
        {"a fish still eating", false, 5, 2, 1, 1, FeedingEnd::kWait},
        {"eaten and no one eating", false, 5, 2, 1, 0, FeedingEnd::kFadeThenPay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(feedingEnd(c.finished, c.pellets, c.fish, c.eaten, c.eating), c.end);
    }
}

// Only the first claim after construction or a reset succeeds, so several paths may try to pay and
// just one does.
TEST(AquariumFeedingRules, PaidOncePerFeeding) {
    FeedingPayment payment;
    EXPECT_TRUE(payment.claim());
    EXPECT_FALSE(payment.claim());
    EXPECT_TRUE(payment.paid());
    payment.reset();  // the next feeding pays its own
    EXPECT_TRUE(payment.claim());
}
