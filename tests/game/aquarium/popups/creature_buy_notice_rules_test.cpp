// The purchase's notices: button routes, the collection medal, the locked-creature notice's layout and OK, and
// the shortage notices' texts and routes.
#include "aquarium/popups/creature_buy_notice_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumareef::creature_shop;

// A route holds two independent decisions, whether the whole popup stack closes and whether the
// theme picker opens. Of the three notices here, the full aquarium's OK is the one button that
// sets them; the other buttons still get a route, with both flags false.
TEST(CreatureBuyNoticeRules, LimitAndCollectionNoticeButtons) {
    struct Case {
        std::string name;
        ePOPUP_NUMBER popup;
        NoticeButton button;
        bool closeAll;
        bool themePicker;
    };
    const Case cases[] = {
        {"aquarium full: OK closes the shop too and opens the themes", ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT,
         NoticeButton::Ok, true, true},
        {"aquarium full: close closes only the notice", ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, NoticeButton::Close,
         false, false},
        {"creature limit: OK only closes", ePOPUP_NUMBER_CREATURE_OVER_LIMIT, NoticeButton::Ok, false, false},
        {"creature limit: close only closes", ePOPUP_NUMBER_CREATURE_OVER_LIMIT, NoticeButton::Close, false, false},
        {"collection: OK only closes", ePOPUP_NUMBER_CREATURE_COMPLETE, NoticeButton::Ok, false, false},
        {"collection: close only closes", ePOPUP_NUMBER_CREATURE_COMPLETE, NoticeButton::Close, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NoticeRoute* route = noticeRoute(c.popup, c.button);
        // The checks below dereference the route, so a missing one has to end the test here
        // instead of crashing it.
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->closeAll, c.closeAll);
        EXPECT_EQ(route->openThemePicker, c.themePicker);
    }
    // A popup that is none of these notices yields null rather than an empty route, so callers
    // must test the pointer before using it.
    EXPECT_EQ(noticeRoute(ePOPUP_NUMBER_BUY_CREATURE, NoticeButton::Ok), nullptr);
}

// The notice exists when exactly one of the two optional names is given, and that name picks the
// fish or the decoration medal. Both or neither give no notice, and a true first argument
// suppresses it even for a valid single record.
TEST(CreatureBuyNoticeRules, CollectionMedalForExactlyOneRecord) {
    const auto fish = collectionNotice(false, 1200, std::nullopt);
    ASSERT_TRUE(fish);
    EXPECT_STREQ(fish->medal, "popup/common/fish_medal.png");
    EXPECT_EQ(fish->nameText, 166);
    EXPECT_EQ(fish->creatureName, 1200);
    const auto deco = collectionNotice(false, std::nullopt, 1300);
    ASSERT_TRUE(deco);
    EXPECT_STREQ(deco->medal, "popup/common/deco_medal.png");
    EXPECT_EQ(deco->creatureName, 1300);
    EXPECT_FALSE(collectionNotice(false, 1200, 1300));
    EXPECT_FALSE(collectionNotice(false, std::nullopt, std::nullopt));
    EXPECT_FALSE(collectionNotice(true, 1200, std::nullopt));
}

TEST(CreatureBuyNoticeRules, LockedCreatureLayout) {
    struct Case {
        std::string name;
        bool creature;
        bool extra;
        bool kind;
        float side;
        float holderY;
        float messageY;
        float extraAbove;
        int okTitle;
    };
    const Case cases[] = {
        {"a creature without extra text", true, false, true, 200.f, 344.f, 181.f, 0.f, 353},
        {"a creature with extra text", true, true, false, 160.f, 384.f, 181.f, 20.f, 293},
        {"no creature, with extra text: the texts move up", false, true, false, 0.f, 0.f, 281.f, 120.f, 293},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LockLayout layout = lockLayout(630.f, c.creature, c.extra, c.kind);
        EXPECT_EQ(layout.holder, c.creature);
        EXPECT_FLOAT_EQ(layout.holderWidth, c.side);
        EXPECT_FLOAT_EQ(layout.holderHeight, c.side);
        // Zero stands for an absent holder here, so a caller has to look at the holder flag before
        // placing anything.
        EXPECT_FLOAT_EQ(layout.holderX, c.creature ? 315.f : 0.f);
        EXPECT_FLOAT_EQ(layout.holderY, c.holderY);
        EXPECT_FLOAT_EQ(layout.messageY, c.messageY);
        EXPECT_EQ(layout.extraShown, c.extra);
        EXPECT_FLOAT_EQ(layout.extraAboveMessage, c.extraAbove);
        EXPECT_EQ(layout.okTitle, c.okTitle);
    }
}

// OK is decided in stages. No kind to play closes the notice. An open kind, by enough prerequisite
// clears or by coins, starts, or congratulates once its stages are all cleared. A locked kind gets
// a follow-up notice whose popup depends on the trial and whose message also depends on whether
// any kind may serve as prerequisite.
TEST(CreatureBuyNoticeRules, LockedCreatureOkRoutes) {
    // A kind needing 30 clears of its prerequisites, with 10 stages.
    LockOkFacts base;
    base.kindToPlay = true;
    base.kind = 3;
    base.clearsNeeded = 30;
    // 12 of the 30 needed clears leave 30 - 12 = 18, the remaining count the locked rows expect.
    base.prerequisiteClears = 12;
    base.stageTotal = 10;
    base.puzzleName = 501;
    struct Case {
        std::string name;
        LockOkFacts facts;
        LockOkAction action;
        ePOPUP_NUMBER popup;
        // Stays -1 unless a kind starts, so -1 must not be taken for a kind number.
        int kindToStart;
        int caption;
        int message;
        int remaining;
    };
    // Each row changes its own copy of the base facts, so a change in one row cannot leak into the
    // next.
    auto with = [&](auto change) {
        LockOkFacts f = base;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"no kind to play: close", with([](LockOkFacts& f) { f.kindToPlay = false; }), LockOkAction::Close,
         ePOPUP_NUMBER_NONE, -1, 0, 0, 0},
        {"open with stages left: the kind starts",
         with([](LockOkFacts& f) { f.prerequisiteClears = 30; }), LockOkAction::ScreenChange, ePOPUP_NUMBER_NONE,
         3, 0, 0, 0},
        {"opened with coins", with([](LockOkFacts& f) {
             // The prerequisite clears stay at 12 of 30, so coins alone open the kind here. The
             // kind changes to 4 to show that the one started comes from the facts.
             f.openedWithCoins = true;
             f.kind = 4;
         }),
         LockOkAction::ScreenChange, ePOPUP_NUMBER_NONE, 4, 0, 0, 0},
        {"open and every stage cleared: congratulations with its name", with([](LockOkFacts& f) {
             // One clear more than needed still counts as open: the threshold is a minimum, not an
             // exact match.
             f.prerequisiteClears = 31;
             // Equal to the stage total of 10, so no stage is left to start. The message becomes
             // the puzzle's name, text 501, and no kind starts.
             f.kindClears = 10;
         }),
         LockOkAction::Congrats, ePOPUP_NUMBER_CONGRATS, -1, 0, 501, 0},
        {"locked, never tried", base, LockOkAction::Notice, ePOPUP_NUMBER_LOCK_PUZZLE_GAME, -1, 193,
         194, 18},
        {"on trial with 4 clears", with([](LockOkFacts& f) {
             f.openedForTrial = true;
             // One clear short of the trial's end: the outcome is the same as for a kind never
             // tried.
             f.trialClears = 4;
         }),
         LockOkAction::Notice, ePOPUP_NUMBER_LOCK_PUZZLE_GAME, -1, 193, 194, 18},
        {"on trial with 5 clears", with([](LockOkFacts& f) {
             f.openedForTrial = true;
             // The fifth clear ends the trial. Popup, caption and message switch to the
             // end-of-experience set, while the remaining count is still 30 - 12 = 18.
             f.trialClears = 5;
         }),
         LockOkAction::Notice, ePOPUP_NUMBER_END_OF_EXPERIENCE, -1, 186, 187, 18},
        {"any kind, locked", with([](LockOkFacts& f) { f.anyKindPrerequisite = true; }), LockOkAction::Notice,
         ePOPUP_NUMBER_LOCK_PUZZLE_GAME, -1, 193, 226, 18},
        {"any kind, trial ended", with([](LockOkFacts& f) {
             // This flag changes the message alone, 225 in place of 187; the caption stays 186, as
             // for a single prerequisite. In the locked row above it likewise swaps 194 for 226.
             f.anyKindPrerequisite = true;
             f.openedForTrial = true;
             f.trialClears = 6;
         }),
         LockOkAction::Notice, ePOPUP_NUMBER_END_OF_EXPERIENCE, -1, 186, 225, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LockOkDecision d = lockOk(c.facts);
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(d.popup, c.popup);
        EXPECT_EQ(d.kindToStart, c.kindToStart);
        // A kind is marked as seen exactly when it is started, not when a notice or
        // congratulations appears.
        EXPECT_EQ(d.markKindSeen, c.action == LockOkAction::ScreenChange);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.message, c.message);
        EXPECT_EQ(d.remaining, c.remaining);
        EXPECT_FALSE(d.countdown);
    }
}

// Special texts need a fish, a running event and a group from 2 to 12; failing any of these gives
// the general pair 176 and 177. Groups 2 and 3 have pairs of their own. From 4 on the second text
// is 588, and the first is 581 except for groups 6, 8 and 11. The rows for 1, 13 and -1 guard the
// range's edges.
TEST(CreatureBuyNoticeRules, EventCoinShortageTexts) {
    struct Case {
        std::string name;
        bool fish;
        int group;
        bool event;
        LackTexts texts;
    };
    const Case cases[] = {
        {"a decoration", false, 2, true, {176, 177}},   {"no event", true, 2, false, {176, 177}},
        {"group 0", true, 0, true, {176, 177}},         {"group 1", true, 1, true, {176, 177}},
        {"group 2", true, 2, true, {453, 451}},         {"group 3", true, 3, true, {458, 456}},
        {"group 4", true, 4, true, {581, 588}},         {"group 5", true, 5, true, {581, 588}},
        {"group 6", true, 6, true, {665, 588}},         {"group 7", true, 7, true, {581, 588}},
        {"group 8", true, 8, true, {666, 588}},         {"group 9", true, 9, true, {581, 588}},
        {"group 10", true, 10, true, {581, 588}},       {"group 11", true, 11, true, {667, 588}},
        {"group 12", true, 12, true, {581, 588}},       {"group 13", true, 13, true, {176, 177}},
        {"a bad negative group", true, -1, true, {176, 177}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lackOfEventCoinTexts(c.fish, c.group, c.event), c.texts);
    }
}

// The event-coin notice leads to the roulette unless a fish of a mission group is short during an
// event; the letters notice goes straight to the mission decision. There, no running step with one
// board cleared means congratulations. Otherwise the due question picks the start-of-day board or
// the mission board.
TEST(CreatureBuyNoticeRules, ShortageRoutes) {
    struct Case {
        std::string name;
        // With this set, the fish, group and event columns are not passed on at all.
        bool wordNotice;  // else the event-coin notice
        bool fish;
        int group;
        bool event;
        bool currentStep;
        int boardsCleared;
        bool due;
        ePOPUP_NUMBER next;
        bool askedDue;
    };
    const Case cases[] = {
        {"group 1 during an event: the roulette", false, true, 1, true, true, 0, false, ePOPUP_NUMBER_ROULETTE,
         false},
        {"a decoration: the roulette", false, false, 6, true, true, 0, false, ePOPUP_NUMBER_ROULETTE, false},
        {"group 6 without an event: the roulette", false, true, 6, false, true, 0, false, ePOPUP_NUMBER_ROULETTE,
         false},
        {"group 6, missions due: the start-of-day board", false, true, 6, true, true, 0, true,
         ePOPUP_NUMBER_DAILY_MISSION_START, true},
        {"group 12, a step running: the mission board", false, true, 12, true, true, 1, false,
         ePOPUP_NUMBER_DAILY_MISSION, true},
        {"group 6, no step and one board cleared: congratulations", false, true, 6, true, false, 1, true,
         ePOPUP_NUMBER_CONGRATS, false},
        {"letters, no step and two boards cleared: the board", true, false, 0, false, false, 2, false,
         ePOPUP_NUMBER_DAILY_MISSION, true},
        {"letters, no step and one board cleared: congratulations", true, false, 0, false, false, 1, false,
         ePOPUP_NUMBER_CONGRATS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        // The due check is handed over as a callable, so the route can decide without running it.
        // The flag records whether it ran.
        DailyMissionFacts facts{c.currentStep, c.boardsCleared, [&] {
                                    asked = true;
                                    return c.due;
                                }};
        const LackRoute route =
            c.wordNotice ? lackOfWordRoute(facts) : lackOfEventCoinRoute(c.fish, c.group, c.event, facts);
        EXPECT_TRUE(route.closeOwnBeforeSound);
        EXPECT_TRUE(route.closeAll);
        EXPECT_EQ(route.next, c.next);
        // The roulette and congratulations routes must not ask at all. In the group 6
        // congratulations row missions are due, yet the answer is never requested and cannot
        // change the route.
        EXPECT_EQ(asked, c.askedDue);
        const bool congrats = c.next == ePOPUP_NUMBER_CONGRATS;
        // Text 410 and the countdown belong to the congratulations route; other routes leave them
        // at 0 and false.
        EXPECT_EQ(route.congratsText, congrats ? 410 : 0);
        EXPECT_EQ(route.countdown, congrats);
    }
}
