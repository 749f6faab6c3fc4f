// The daily-mission board's cells, bubbles and payouts as plain values.
#include <gtest/gtest.h>

#include <string>

#include "play/daily_mission_board_rules.h"

namespace {

using lumareef::MissionBubbleRow;
using lumareef::MissionContinue;
using lumareef::MissionCurrency;
using lumareef::MissionFlight;
using lumareef::MissionRewardFacts;

// Steps run four to a row over five rows, and the rows alternate in direction. The columns go from
// x 94 to 415 and y falls from 500 to 115, so step 5 keeps step 4's x and only drops a row. A step
// beyond 20 folds back onto the same twenty places.
TEST(DailyMissionBoard, CellsSnakeDownTheBoardWithEndTilesTilesAndBoxes) {
    struct Case {
        const char* name;
        int step, rewardType;
        bool cleared;
        float x, y;
        // The place on the board, 1 to 20, rather than the step itself: step 33 gives 33 - 20 =
        // 13.
        int number;
        // A box takes the place of the plain tile and the number, but an end tile stays under it,
        // as step 21 shows. An end tile and a plain tile are not set together.
        bool endTile, tile, box, numberShown;
        const char* endTilePicture;
    };
    // Position and number repeat every twenty steps, but the end tile does not: steps 1, 20, 21
    // and 40 have one, while step 41 stands on place 1 with a plain tile. The fold must also hold
    // below 1, where a bare C++ remainder would be negative: -3 is twenty below 17, so it takes
    // place 17 at the left of the last row.
    const Case cases[] = {
        {"step 1: top left, end tile", 1, 0, false, 94, 500, 1, true, false, false, true, "daily_startend.png"},
        {"step 4: end of the first row", 4, 0, false, 415, 500, 4, false, true, false, true, nullptr},
        {"step 5 sits under step 4", 5, 0, false, 415, 403, 5, false, true, false, true, nullptr},
        {"step 8: the second row runs leftwards", 8, 0, false, 94, 403, 8, false, true, false, true, nullptr},
        {"step 20 without reward: \"20\" on an end tile", 20, 0, true, 415, 115, 20, true, false, false, true,
         "daily_startend_02.png"},
        {"step 21 starts the next board", 21, 1, false, 94, 500, 1, true, false, true, false, "daily_startend.png"},
        {"step 33: \"13\" on a tile", 33, 0, false, 415, 214, 13, false, true, false, true, nullptr},
        {"step 40 is an end tile", 40, 2, true, 415, 115, 20, true, false, true, false, "daily_startend_02.png"},
        {"step 41 is a plain step", 41, 0, false, 94, 500, 1, false, true, false, true, nullptr},
        {"a box step has no tile", 6, 2, false, 308, 403, 6, false, false, true, false, nullptr},
        {"a damaged step number stays on the board", -3, 0, false, 94, 115, 17, false, true, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cell = lumareef::missionCellLayoutOf(c.step, c.rewardType, c.cleared);
        // The floats can be compared exactly because the expected coordinates are whole numbers
        // that a float holds without rounding.
        EXPECT_EQ(cell.x, c.x);
        EXPECT_EQ(cell.y, c.y);
        EXPECT_EQ(cell.number, c.number);
        EXPECT_EQ(cell.endTile, c.endTile);
        EXPECT_EQ(cell.tile, c.tile);
        EXPECT_EQ(cell.box, c.box);
        EXPECT_EQ(cell.numberShown, c.numberShown);
        // Null stands for "no picture" and is turned into an empty string first, since a
        // std::string must not be built from a null pointer.
        EXPECT_EQ(std::string(cell.endTilePicture ? cell.endTilePicture : ""),
                  std::string(c.endTilePicture ? c.endTilePicture : ""));
    }
}

// Step 33 with reward type 0 is a plain tile, neither end tile nor box, so only the cleared flag
// differs between the two calls.
TEST(DailyMissionBoard, TilesAreBlueUntilClearedThenGreen) {
    EXPECT_EQ(lumareef::missionCellLayoutOf(33, 0, false).tint, (lumareef::MissionRgb{0, 134, 169}));
    EXPECT_EQ(lumareef::missionCellLayoutOf(33, 0, true).tint, (lumareef::MissionRgb{156, 201, 58}));
}

// A closed box is drawn by its skeleton, so its button picture is not shown; an opened box has no
// skeleton and shows the button instead. The word event swaps the file names and leaves that rule
// alone.
TEST(DailyMissionBoard, BoxPicturesFollowTheOpenedStateAndTheWordEvent) {
    struct Case {
        bool opened, word;
        const char* button;
        bool shown;
        const char* json;
        const char* atlas;
    };
    const Case cases[] = {
        {true, false, "aquarium/treasurebox/chest_empty.png", true, nullptr, nullptr},
        {false, false, "aquarium/treasurebox/chest_lock_hide.png", false, "aquarium/treasurebox/chest.json",
         "aquarium/treasurebox/chest.atlas"},
        {true, true, "aquarium/treasurebox/newyear_chest_empty.png", true, nullptr, nullptr},
        {false, true, "aquarium/treasurebox/newyear_chest_lock_hide.png", false,
         "aquarium/treasurebox/newyearchest.json", "aquarium/treasurebox/newyearchest.atlas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const auto pictures = lumareef::missionBoxPicturesOf(c.opened, c.word);
        EXPECT_STREQ(pictures.button, c.button);
        EXPECT_EQ(pictures.buttonShown, c.shown);
        // Opened boxes leave both skeleton paths null, which count as empty here.
        EXPECT_EQ(std::string(pictures.skeletonJson ? pictures.skeletonJson : ""), c.json ? c.json : "");
        EXPECT_EQ(std::string(pictures.skeletonAtlas ? pictures.skeletonAtlas : ""), c.atlas ? c.atlas : "");
    }
}

// The facts are, in order: event running, word event, reward type, event type, reward count, event
// count. The first flag picks the pair that is read: 1, 3, 100, 7 means type 1 with 100 when no
// event runs, and type 3 with 7 during one.
TEST(DailyMissionBoard, AStepPaysItsEventColumnsOnlyWhileAnEventRuns) {
    struct Case {
        const char* name;
        MissionRewardFacts facts;
        MissionCurrency currency;
        int count;
    };
    const Case cases[] = {
        {"no event: coins", {false, false, 1, 3, 100, 7}, MissionCurrency::Coins, 100},
        {"no event: event coins", {false, false, 2, 3, 5, 7}, MissionCurrency::EventCoins, 5},
        {"event: the event columns", {true, false, 1, 3, 100, 7}, MissionCurrency::FixedTermCoins, 7},
        {"event: event coins", {true, false, 1, 2, 100, 9}, MissionCurrency::EventCoins, 9},
        {"an unknown kind pays nothing", {false, false, 4, 0, 100, 0}, MissionCurrency::None, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lumareef::missionCurrencyOf(c.facts), c.currency);
        // The count comes from its column whatever the kind: type 4 gives no currency but still
        // returns 100, so it is the currency that tells whether a step pays.
        EXPECT_EQ(lumareef::missionRewardCountOf(c.facts), c.count);
    }
    // A step without reward has no box, whatever its event columns say.
    EXPECT_FALSE(lumareef::missionCellLayoutOf(7, 0, false).box);
}

// The row sets the gap and the size of the coin icon: the same 50 coins get size 30 and gap 10 on
// an end tile, but 20 and 5 on another step.
TEST(DailyMissionBoard, BubblesSizeTheirIconByRowCurrencyAndEvent) {
    struct Case {
        const char* name;
        MissionRewardFacts facts;
        MissionBubbleRow row;
        MissionCurrency icon;
        std::string path;
        bool sheet, fitHeight;
        float size;
        bool countShown;
        int count;
        float gap, lift;
    };
    // Height fitting and lift follow the normal reward type even during an event: two OtherAtBuild
    // cases show the same candy icon, yet type 1 fits the height and lifts by 7, while type 2 does
    // not fit and lifts by 5. Kind 3 without an event is as empty as unknown kind 7, and the count
    // becomes 0 instead of the column's 50.
    const Case cases[] = {
        {"end tile, coins", {false, false, 1, 0, 50, 0}, MissionBubbleRow::EndTileAtBuild, MissionCurrency::Coins,
         "popup_coin_35.png", true, false, 30, true, 50, 10, 7},
        {"end tile, fixed-term coins", {true, false, 1, 3, 50, 4}, MissionBubbleRow::EndTileAtBuild,
         MissionCurrency::FixedTermCoins, "eventskin/xmas/icon_candy.png", false, true, 30, true, 4, 10, 7},
        {"other step, coins", {false, false, 1, 0, 50, 0}, MissionBubbleRow::OtherAtBuild, MissionCurrency::Coins,
         "popup_coin_35.png", true, false, 20, true, 50, 5, 7},
        {"other step, event coins", {false, false, 2, 0, 6, 0}, MissionBubbleRow::OtherAtBuild,
         MissionCurrency::EventCoins, "common/event_coin.png", false, false, 30, true, 6, 5, 5},
        {"other step, fixed-term coins", {true, false, 1, 3, 50, 4}, MissionBubbleRow::OtherAtBuild,
         MissionCurrency::FixedTermCoins, "eventskin/xmas/icon_candy.png", false, true, 30, true, 4, 5, 7},
        {"other step, fixed-term coins on an event-coin step", {true, false, 2, 3, 50, 4},
         MissionBubbleRow::OtherAtBuild, MissionCurrency::FixedTermCoins, "eventskin/xmas/icon_candy.png", false,
         false, 30, true, 4, 5, 5},
        {"opening, event coins", {false, false, 2, 0, 6, 0}, MissionBubbleRow::Opening, MissionCurrency::EventCoins,
         "common/event_coin.png", false, false, 30, true, 6, 10, 5},
        {"opening, word event's letter: icon only", {true, true, 1, 3, 50, 1}, MissionBubbleRow::Opening,
         MissionCurrency::FixedTermCoins, "eventskin/xmas/icon_candy.png", false, true, 30, false, 1, 10, 7},
        {"no event, fixed-term kind: empty", {false, false, 3, 0, 50, 0}, MissionBubbleRow::Opening,
         MissionCurrency::None, "", false, false, 0, false, 0, 0, 0},
        {"unknown kind: empty", {true, false, 1, 7, 50, 3}, MissionBubbleRow::OtherAtBuild, MissionCurrency::None, "",
         false, false, 0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument becomes the folder under eventskin, so "xmas" turns up only in the
        // fixed-term icon's path.
        const auto look = lumareef::missionBubbleOf(c.facts, c.row, "xmas");
        EXPECT_EQ(look.icon, c.icon);
        EXPECT_EQ(look.iconPath, c.path);
        EXPECT_EQ(look.iconFromSheet, c.sheet);
        EXPECT_EQ(look.fitHeight, c.fitHeight);
        EXPECT_EQ(look.iconSize, c.size);
        EXPECT_EQ(look.countShown, c.countShown);
        EXPECT_EQ(look.count, c.count);
        EXPECT_EQ(look.gap, c.gap);
        EXPECT_EQ(look.lift, c.lift);
    }
}

// An icon flight goes on when it lands and a drawn letter waits for its notice to close. The other
// payouts use the one-second wait, including an unknown kind, where nothing flies that could land.
TEST(DailyMissionBoard, EveryPayoutLeadsOnExactlyOneWay) {
    struct Case {
        const char* name;
        MissionRewardFacts facts;
        // The caller passes this in; it does not come from the facts. The two fixed-term
        // word-event cases have equal facts and differ only here, which changes how the board goes
        // on.
        bool letter;
        MissionCurrency currency;
        int count, bar;
        MissionFlight flight;
        std::string icon;
        float scale;
        MissionContinue next;
    };
    // In the word event the fixed-term kind pays no currency: the count stays 8, but there is no
    // flight and the bar is 0. Coins are still paid in that event, and a letter changes only the
    // way on. An unknown kind has its 5 dropped to 0 here, unlike in missionRewardCountOf, and
    // keeps bar 1.
    const Case cases[] = {
        {"coins", {false, false, 1, 0, 100, 0}, false, MissionCurrency::Coins, 100, 1, MissionFlight::Coins, "", 0,
         MissionContinue::AfterOneSecond},
        {"coins during an event", {true, false, 2, 1, 5, 70}, false, MissionCurrency::Coins, 70, 1,
         MissionFlight::Coins, "", 0, MissionContinue::AfterOneSecond},
        {"event coins", {false, false, 2, 0, 5, 0}, false, MissionCurrency::EventCoins, 5, 2, MissionFlight::Icon,
         "common/event_coin.png", 0.55f, MissionContinue::OnLanding},
        {"fixed-term coins", {true, false, 1, 3, 5, 8}, false, MissionCurrency::FixedTermCoins, 8, 3,
         MissionFlight::Icon, "eventskin/xmas/icon_candy.png", 0.8f, MissionContinue::OnLanding},
        {"word event, fixed-term, a letter", {true, true, 1, 3, 5, 8}, true, MissionCurrency::None, 8, 0,
         MissionFlight::None, "", 0, MissionContinue::OnNoticeClose},
        {"word event, fixed-term, no letter", {true, true, 1, 3, 5, 8}, false, MissionCurrency::None, 8, 0,
         MissionFlight::None, "", 0, MissionContinue::AfterOneSecond},
        {"word event, coins and a letter", {true, true, 1, 1, 5, 8}, true, MissionCurrency::Coins, 8, 1,
         MissionFlight::Coins, "", 0, MissionContinue::OnNoticeClose},
        {"an unknown kind", {false, false, 9, 0, 5, 0}, false, MissionCurrency::None, 0, 1, MissionFlight::None, "",
         0, MissionContinue::AfterOneSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pay = lumareef::missionPayoutOf(c.facts, c.letter, "xmas");
        EXPECT_EQ(pay.currency, c.currency);
        EXPECT_EQ(pay.count, c.count);
        EXPECT_EQ(pay.bar, c.bar);
        EXPECT_EQ(pay.flight, c.flight);
        EXPECT_EQ(pay.flightIcon, c.icon);
        EXPECT_EQ(pay.flightScale, c.scale);
        EXPECT_EQ(pay.next, c.next);
    }
}

TEST(DailyMissionBoard, TheWordEventDrawsItsLetterFromTheStepsColumn) {
    // The step is not folded to its board first: 24 and 32 share places 4 and 12 with the steps
    // that give columns 0 and 1, yet both give column 2.
    const std::pair<int, int> cases[] = {{4, 0}, {12, 1}, {1, 2}, {24, 2}, {32, 2}};
    for (const auto& [step, column] : cases) EXPECT_EQ(lumareef::missionWordColumnOf(step), column) << step;
}

}  // namespace
