// The news rows and routes over plain values.
#include "meta/news_rules.h"

#include <gtest/gtest.h>

namespace nw = lumareef::news;

// Only type 3 looks at the gift count. Two is the lowest count that lists it and 7 shows that more
// gifts keep it listed, while types 1 and 6 are listed with none.
TEST(NewsRules, EventCreatureNewsWaitsForTwoGifts) {
    struct Case {
        int type, gifts;
        bool listed;
    };
    const Case cases[] = {{3, 0, false}, {3, 1, false}, {3, 2, true}, {3, 7, true}, {1, 0, true}, {6, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.gifts);
        EXPECT_EQ(nw::rowListed(c.type, c.gifts), c.listed);
    }
}

// Days are the whole days still ahead plus one. 129600 s is 1 whole day and gives 2, 1 s is 0
// whole days and gives 1, and exactly 86400 s already gives 2, so this is not a plain rounding up.
// From the start second on, the row no longer waits and the days are 0.
TEST(NewsRules, RowAheadOfItsStartCountsDays) {
    const int64_t start = 1'000'000;
    struct Case {
        const char* name;
        int64_t now;
        bool waiting;
        int64_t days;
    };
    const Case cases[] = {
        {"1.5 days ahead", start - 129600, true, 2},
        {"a second ahead", start - 1, true, 1},
        {"exactly a day ahead", start - 86400, true, 2},
        {"at the start", start, false, 0},
        {"after", start + 5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nw::RowButton button = nw::rowButton(start, c.now);
        EXPECT_EQ(button.waiting, c.waiting);
        EXPECT_EQ(button.days, c.days);
    }
}

// The values 0, 7 and -1 lie just outside the known types 1 to 6 and must lead to Nothing, so an
// odd type in the table opens no popup.
TEST(NewsRules, RouteOfEachType) {
    struct Case {
        int type;
        nw::Route route;
    };
    const Case cases[] = {{0, nw::Route::Nothing},           {1, nw::Route::FishShop},    {2, nw::Route::DecoShop},
                          {3, nw::Route::EventCreatureShop}, {4, nw::Route::ThemePicker}, {5, nw::Route::PuzzleList},
                          {6, nw::Route::DailyMissions},     {7, nw::Route::Nothing},     {-1, nw::Route::Nothing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(nw::routeOf(c.type), c.route);
    }
}

// Congrats needs both no step found and an all-clear count of exactly 1. Otherwise the due answer
// decides: true gives StartBoard, false gives Board. A count of 2 with no step therefore goes back
// to that question and not to the congratulation.
TEST(NewsRules, DailyMissionRoute) {
    struct Case {
        const char* name;
        bool stepFound;
        int allClear;
        bool due;
        nw::MissionRoute route;
        bool asked;
    };
    const Case cases[] = {
        {"missions due", true, 0, true, nw::MissionRoute::StartBoard, true},
        {"a step runs", true, 0, false, nw::MissionRoute::Board, true},
        {"first board done", false, 0, false, nw::MissionRoute::Board, true},
        {"second board done", false, 1, true, nw::MissionRoute::Congrats, false},
        {"a step runs after one board", true, 1, false, nw::MissionRoute::Board, true},
        {"other count", false, 2, true, nw::MissionRoute::StartBoard, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        // Whether missions are due is passed as a callable, and the flag records whether it was
        // called. The congratulation must be reached without asking, even in the row where due is
        // true.
        const nw::MissionRoute route = nw::missionRoute(c.stepFound, c.allClear, [&] {
            asked = true;
            return c.due;
        });
        EXPECT_EQ(route, c.route);
        EXPECT_EQ(asked, c.asked);
    }
}
