// The mission boards' plain values: the path, what a step shows, the indicator and the start button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/daily_mission_board_rules.h"

namespace {

namespace board = lumareef::mission_board;
using lumareef::MissionCurrency;

TEST(DailyMissionBoardRules, PathSnakesFromTheTopLeftToTheBottomRight) {
    struct Case {
        int index;
        board::BoardPoint at;
    };
    // Four items make a row, and odd rows run from right to left. Index 13 is row 3, second in
    // line, so it takes the third column: 94 + 2 * 107 = 308. Index 4 therefore sits right under
    // index 3. The rows are not evenly spaced (97, 96, 93 and 99 apart), so y cannot come from a
    // single pitch.
    const Case cases[] = {
        {0, {94.f, 472.f}},  {3, {415.f, 472.f}},  {4, {415.f, 375.f}},  {7, {94.f, 375.f}},
        {8, {94.f, 279.f}},  {13, {308.f, 186.f}}, {16, {94.f, 87.f}},   {19, {415.f, 87.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(board::boardItemPosition(c.index), c.at);
    }
}

TEST(DailyMissionBoardRules, StepShowsNumberMarkerBlockAndChestByItsColumns) {
    // StepFacts is filled by position: stage, reward type, event type, reward count, event count,
    // then cleared and opened, which the chest test below sets.
    struct Case {
        const char* name;
        board::StepFacts step;
        int number;
        bool marker, block, chest, numberShown;
    };
    // The number starts again on each board: stage 33 reads 33 - 20 = 13 and stage 40 reads 20.
    // Numbers 1 and 20 get the end tile, other steps a block unless they hold a chest. A chest in
    // the middle hides its number, while a chest on an end step shows it.
    const Case cases[] = {
        {"first step with coins", {1, 1, 1, 50, 9}, 1, true, false, true, true},
        {"last step of the first board", {20, 0, 1}, 20, true, false, false, true},
        {"first step of the second board", {21, 0, 1}, 1, true, false, false, true},
        {"last step of the second board", {40, 2, 1, 5}, 20, true, false, true, true},
        {"second board's middle step", {33, 0, 1}, 13, false, true, false, true},
        {"plain step", {7, 0, 3, 0, 9}, 7, false, true, false, true},
        // The event's columns do not give a chest: only rewardType does.
        {"event reward but no reward type", {8, 0, 3, 0, 30}, 8, false, true, false, true},
        {"chest step", {9, 2, 1, 5, 9}, 9, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An event is running in these cases, so the event columns are live and still must not add
        // a chest.
        const board::ItemLook look = board::itemLook(c.step, {true, false, "winter"});
        EXPECT_EQ(look.cell.number, c.number);
        EXPECT_EQ(look.cell.endTile, c.marker);
        EXPECT_EQ(look.cell.tile, c.block);
        EXPECT_EQ(look.cell.box, c.chest);
        EXPECT_EQ(look.cell.numberShown, c.numberShown);
    }
}

TEST(DailyMissionBoardRules, ChestPictureByOpeningAndWordEvent) {
    struct Case {
        bool cleared, opened, wordEvent;
        std::string picture;
        bool skeleton;
    };
    // The empty chest needs both cleared and opened; any other pair is the closed one. The word
    // event changes only the file name, not which of the two is chosen.
    const Case cases[] = {
        {true, true, false, "aquarium/treasurebox/chest_empty.png", false},
        {true, true, true, "aquarium/treasurebox/newyear_chest_empty.png", false},
        // Opened but not cleared (a damaged save) is still the closed chest.
        {false, true, false, "aquarium/treasurebox/chest_lock_hide.png", true},
        {true, false, false, "aquarium/treasurebox/chest_lock_hide.png", true},
        {false, false, true, "aquarium/treasurebox/newyear_chest_lock_hide.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture + (c.cleared ? " cleared" : "") + (c.opened ? " opened" : ""));
        board::StepFacts step{5, 1, 1, 10, 20, c.cleared, c.opened};
        // The first two event facts are running and word event; they go together here, so the word
        // event is never on without a running event.
        const board::ItemLook look = board::itemLook(step, {c.wordEvent, c.wordEvent, "winter"});
        EXPECT_EQ(look.box.button, c.picture);
        // The closed chest is drawn by its skeleton, the empty one by the button's picture, and
        // never both. The button keeps the name of the closed picture even while it is not shown,
        // which is why the path is checked in each case.
        EXPECT_EQ(look.box.skeletonJson != nullptr, c.skeleton);
        EXPECT_EQ(look.box.buttonShown, !c.skeleton);
    }
}

TEST(DailyMissionBoardRules, BalloonShowsTheRewardOfTheRunningColumns) {
    struct Case {
        const char* name;
        board::StepFacts step;
        board::EventFacts event;
        MissionCurrency icon;
        std::string iconPath;
        bool countShown;
        int count;
        bool fitHeight;
        float iconSize, gap, lift;
    };
    // Without an event the balloon reads the reward columns, with one the event columns: {5, 2, 1,
    // 4, 70} gives 4 event coins normally but 70 coins during the event. Types 1, 2 and 3 are
    // coins, event coins and candy; 9 gives no icon. The lift still follows the reward type in
    // these cases (7 for type 1, 5 for type 2), and the gap is 10 on steps 1 and 20.
    const Case cases[] = {
        {"coins, no event", {5, 1, 3, 40, 90}, {}, MissionCurrency::Coins, "popup_coin_35.png", true, 40, false, 20.f,
         5.f, 7.f},
        {"event coins, no event", {5, 2, 3, 6, 90}, {}, MissionCurrency::EventCoins, "common/event_coin.png", true, 6,
         false, 30.f, 5.f, 5.f},
        {"first step with coins", {1, 1, 3, 40, 90}, {}, MissionCurrency::Coins, "popup_coin_35.png", true, 40, false,
         30.f, 10.f, 7.f},
        {"candy during an event", {5, 1, 3, 40, 90}, {true, false, "winter"}, MissionCurrency::FixedTermCoins,
         "eventskin/winter/icon_candy.png", true, 90, true, 30.f, 5.f, 7.f},
        {"candy during the word event: no count", {5, 1, 3, 40, 90}, {true, true, "abc"},
         MissionCurrency::FixedTermCoins, "eventskin/abc/icon_candy.png", false, 90, true, 30.f, 5.f, 7.f},
        {"last step, candy", {20, 2, 3, 4, 90}, {true, false, "winter"}, MissionCurrency::FixedTermCoins,
         "eventskin/winter/icon_candy.png", true, 90, true, 30.f, 10.f, 5.f},
        {"event columns while the event runs", {5, 2, 1, 4, 70}, {true, false, "winter"}, MissionCurrency::Coins,
         "popup_coin_35.png", true, 70, false, 30.f, 5.f, 5.f},
        {"unknown kind shows nothing", {5, 1, 9, 40, 90}, {true, false, "winter"}, MissionCurrency::None, "", false, 0,
         false, 0.f, 0.f, 7.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event facts of the first cases are left empty, which means that no event runs.
        const lumareef::MissionBubbleLook look = board::itemLook(c.step, c.event).balloon;
        EXPECT_EQ(look.icon, c.icon);
        EXPECT_EQ(look.iconPath, c.iconPath);
        EXPECT_EQ(look.countShown, c.countShown);
        // A hidden count is not compared, so the 90 in the word event case is not a promise about
        // the value left in the field.
        if (c.countShown) {
            EXPECT_EQ(look.count, c.count);
        }
        EXPECT_EQ(look.fitHeight, c.fitHeight);
        EXPECT_EQ(look.iconSize, c.iconSize);
        EXPECT_EQ(look.gap, c.gap);
        EXPECT_EQ(look.lift, c.lift);
    }
}

TEST(DailyMissionBoardRules, IndicatorStandsOnTheFirstOpenStepOrTheLast) {
    struct Case {
        const char* name;
        std::vector<bool> cleared;
        bool current;
        int index;
    };
    // Filled by count with parentheses; braces could be read as a list of values and give a vector
    // of two.
    const std::vector<bool> none(20, false);
    std::vector<bool> five(20, false);
    for (int i = 0; i < 5; ++i) five[size_t(i)] = true;
    const std::vector<bool> all(20, true);
    // With a current step the index is the first one not cleared: five cleared gives 5. Without
    // one it is the last, size - 1, so three steps give 2. An empty board gives -1 either way, and
    // a caller must check for it before indexing.
    const Case cases[] = {
        {"fresh board", none, true, 0},
        {"five cleared", five, true, 5},
        {"all cleared", all, false, 19},
        {"a short board, all cleared", {true, true, true}, false, 2},
        {"no steps", {}, false, -1},
        {"no steps but a current one", {}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board::indicatorIndex(c.cleared, c.current), c.index);
    }
}

TEST(DailyMissionBoardRules, StartButtonLooksAndActions) {
    using L = board::StartLook;
    using A = board::StartAction;
    using K = board::BoardKind;
    struct Case {
        const char* name;
        K kind;
        bool current, chosen;
        int allClears;
        L look;
        A action;
    };
    // Look and action are decided apart and can differ: a current step without a stage still looks
    // like Play, but pressing it asks for the refresh. Only the Day board looks at `chosen`; the
    // Start preview leads to the puzzle choice in both its cases. With nothing to play, the number
    // of all-clears decides between offering the refresh (0) and hiding the button (1).
    const Case cases[] = {
        {"a step to play", K::Day, true, true, 0, L::Play, A::Play},
        {"a step without a chosen stage", K::Day, true, false, 0, L::Play, A::RefreshOffer},
        {"all cleared on the first board", K::Day, false, false, 0, L::RefreshOffer, A::RefreshOffer},
        {"all cleared on the second board", K::Day, false, false, 1, L::Hidden, A::RefreshOffer},
        {"preview with table rows", K::Start, true, false, 0, L::Play, A::ChoosePuzzles},
        {"preview of an empty table", K::Start, false, false, 0, L::RefreshOffer, A::ChoosePuzzles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The look takes no board kind: the preview of an empty table shows the refresh look just
        // as the day's first board does.
        EXPECT_EQ(board::startLook(c.current, c.allClears), c.look);
        EXPECT_EQ(board::startAction(c.kind, c.current, c.chosen), c.action);
    }
}

TEST(DailyMissionBoardRules, TagsCaptionAndRefreshContent) {
    EXPECT_EQ(board::multiplierTag(2), "x2");
    EXPECT_EQ(board::multiplierTag(10), "x10");
    struct Case {
        bool event, multiplier;
        float size, x;
        bool left;
    };
    // The caption moves left and shrinks only when event and multiplier come together; either one
    // alone leaves it centred at full size.
    const Case cases[] = {{true, true, 22.f, 0.125f, true}, {true, false, 28.f, 0.5f, false},
                          {false, true, 28.f, 0.5f, false}, {false, false, 28.f, 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + std::to_string(c.multiplier));
        const board::CaptionLook look = board::captionLook(c.event, c.multiplier);
        EXPECT_EQ(look.fontSize, c.size);
        EXPECT_EQ(look.x, c.x);
        EXPECT_EQ(look.leftAligned, c.left);
    }
    // An 80 x 60 icon shown 40 wide beside a 100 x 40 caption.
    const board::RefreshContentLayout layout = board::refreshContentLayout(80.f, 60.f, 100.f, 40.f);
    EXPECT_EQ(layout.iconScale, 0.5f);
    EXPECT_EQ(layout.labelX, 60.f);
    EXPECT_EQ(layout.labelY, 15.f);
    EXPECT_EQ(layout.nodeWidth, 180.f);
    EXPECT_EQ(layout.nodeHeight, 40.f);
}

}  // namespace
