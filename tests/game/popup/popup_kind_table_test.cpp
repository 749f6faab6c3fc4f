// Tests of the popup kind table: one row per number, every kind builds its own class, and each rule column
// holds exactly the kinds its rule names.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "popup/popup_kind_table.h"
#include "popup_fixture.h"

namespace {

using lumareef::PopupBack;
using lumareef::PopupClose;
using lumareef::PopupOutside;
using lumareef::PopupRelease;
using lumareef::PopupReward;
using lumareef::PopupZ;
using lumareef::popupKind;

// Every popup kind with the class that shows it.
const std::map<ePOPUP_NUMBER, std::string> kClasses = {
    {ePOPUP_NUMBER_IMG_POPUP_BOX, "GamePopupImgPopupBox"},
    {ePOPUP_NUMBER_HELP, "GamePopupHelp"},
    {ePOPUP_NUMBER_MESSAGE_BOX, "GamePopupMessageBox"},
    {ePOPUP_NUMBER_THEME, "GamePopupTheme"},
    {ePOPUP_NUMBER_OPTION, "GamePopupOption"},
    {ePOPUP_NUMBER_GO_TO_INVEN, "GamePopupGoToInven"},
    {ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, "GamePopupAquariumOverLimit"},
    {ePOPUP_NUMBER_CREATURE_COMPLETE, "GamePopupCreatureComplete"},
    {ePOPUP_NUMBER_LACK_OF_COIN, "GamePopupLackOfCoin"},
    {ePOPUP_NUMBER_LANGUAGE_CHANGE, "GamePopupLanguageChange"},
    {ePOPUP_NUMBER_GOOGLE_PLAY, "GamePopupGooglePlay"},
    {ePOPUP_NUMBER_ATTENDANCE, "GamePopupAttendance"},
    {ePOPUP_NUMBER_EXIT, "GamePopupExit"},
    {ePOPUP_NUMBER_TEXT_POPUP, "GamePopupTextPopup"},
    {ePOPUP_NUMBER_LEVEL_UP, "GamePopupLevelUp"},
    {ePOPUP_NUMBER_CONGRATS, "GamePopupCongrats"},
    {ePOPUP_NUMBER_REVIEW, "GamePopupReview"},
    {ePOPUP_NUMBER_OPINION, "GamePopupOpinion"},
    {ePOPUP_NUMBER_TUTORIAL_SKIP, "GamePopupTutorialSkip"},
    {ePOPUP_NUMBER_LOCK_PUZZLE_GAME, "GamePopupLockPuzzleGame"},
    {ePOPUP_NUMBER_THEME_UNLOCK_INFO, "GamePopupThemeUnlockInfo"},
    {ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, "GamePopupAquariumCreatureList"},
    {ePOPUP_NUMBER_PUZZLE_LIST, "GamePopupPuzzleList"},
    {ePOPUP_NUMBER_LEVEL_GUIDE, "GamePopupLevelGuide"},
    {ePOPUP_NUMBER_TREASURE_BOX, "GamePopupTreasureBox"},
    {ePOPUP_NUMBER_TREASURE_BOX_RESULT, "GamePopupTreasureBoxResult"},
    {ePOPUP_NUMBER_ACHIEVEMENT, "GamePopupAchievement"},
    {ePOPUP_NUMBER_HARD_PUZZLE, "GamePopupHardPuzzle"},
    {ePOPUP_NUMBER_END_OF_EXPERIENCE, "GamePopupEndofExperience"},
    {ePOPUP_NUMBER_GO_HOME, "GamePopupGoHome"},
    {ePOPUP_NUMBER_LOCK_CREATURE, "GamePopupLockCreature"},
    {ePOPUP_NUMBER_CLOUD_SAVE_LOAD, "GamePopupCloudSaveLoad"},
    {ePOPUP_NUMBER_TERMS, "GamePopupTerms"},
    {ePOPUP_NUMBER_VIP_GET_COIN, "GamePopupVIPGetCoin"},
    {ePOPUP_NUMBER_CREATURE_OVER_LIMIT, "GamePopupCreatureOverLimit"},
    {ePOPUP_NUMBER_ROULETTE, "GamePopupRoulette"},
    {ePOPUP_NUMBER_LACK_OF_EVENT_COIN, "GamePopupLackOfEventCoin"},
    {ePOPUP_NUMBER_FIRST_ROULETTE, "GamePopupFirstRoulette"},
    {ePOPUP_NUMBER_NEWS, "GamePopupNews"},
    {ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, "GamePopupPuzzleResultRoulette"},
    {ePOPUP_NUMBER_EVENT_INFO, "GamePopupEventInfo"},
    {ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST, "GamePopupDailyMissionPuzzleList"},
    {ePOPUP_NUMBER_DAILY_MISSION, "GamePopupDailyMission"},
    {ePOPUP_NUMBER_DAILY_MISSION_START, "GamePopupDailyMissionStart"},
    {ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION, "GamePopupNewFixedTermEventNotifiCation"},
    {ePOPUP_NUMBER_GET_WORD_GOODS, "GamePopupGetWordGoods"},
    {ePOPUP_NUMBER_EVENT_FINISH_NOTICE, "GamePopupEventFinishNotice"},
    {ePOPUP_NUMBER_LACK_OF_WORD, "GamePopupLackOfWord"},
    {ePOPUP_NUMBER_BUY_CREATURE, "GamePopupBuyCreature"},
};

using Kinds = std::set<ePOPUP_NUMBER>;

// Takes an int so the loops can pass either a plain number or an enum kind. A set holds a kind at
// most once, so the count is 0 or 1.
bool in(const Kinds& kinds, int number) { return kinds.count(ePOPUP_NUMBER(number)) == 1; }

// The expected value of a column: the kinds with a rule of their own, and the common rule for the rest.
template <class Value>
Value ruleOf(const std::map<ePOPUP_NUMBER, Value>& own, int number, Value common) {
    // A kind listed in the map gets its own value and any other number gets the common one. For
    // the z column, ePOPUP_NUMBER_EXIT yields Above100 while ePOPUP_NUMBER_HELP, which is not
    // listed, yields StackIndex.
    const auto it = own.find(ePOPUP_NUMBER(number));
    return it == own.end() ? common : it->second;
}

// Walks the whole number range and compares each row with kClasses, so a missing class, a surplus
// class or a row in the wrong place shows up. The 56 numbers from 0 to 55 hold 49 kinds, which
// leaves seven without a class: 0, 6, 30, 31, 33, 38 and 39. A new kind needs an entry in kClasses
// and a new count here.
TEST(PopupKindTableTest, EveryNumberFrom0To55HasItsRowAndOnlyTheKindsHaveAClass) {
    EXPECT_EQ(kClasses.size(), 49u);
    for (int number = 0; number <= lumareef::kLastPopupNumber; ++number) {
        SCOPED_TRACE(number);
        const lumareef::PopupKind& row = popupKind(number);
        // A row must carry the number it is looked up by. If one row were left out or two were
        // swapped, the class names and rules of other kinds would be returned without any other
        // sign.
        EXPECT_EQ(row.kind, number);
        const auto kind = kClasses.find(ePOPUP_NUMBER(number));
        const bool isKind = kind != kClasses.end();
        EXPECT_EQ(lumareef::isPopupKind(number), isKind);
        EXPECT_EQ(row.build != nullptr, isKind);
        if (isKind) {
            // The next comparison reads the name as text, which is undefined for a null pointer,
            // so a missing name has to end the test here.
            ASSERT_NE(row.className, nullptr);
            EXPECT_EQ(row.className, kind->second);
        } else {
            EXPECT_EQ(row.className, nullptr);
        }
    }
    // Probes one below the range, one past its end and a far value. If the last number grows, 56
    // becomes a valid number and has to move along with it.
    for (int outside : {-1, 56, 1000}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(lumareef::isPopupKind(outside));
        // A number outside the range gets the row of ePOPUP_NUMBER_NONE, so callers can read a
        // rule from the returned reference without checking the number first.
        EXPECT_EQ(popupKind(outside).kind, ePOPUP_NUMBER_NONE);
    }
}

// The sets and maps below list only the exceptions of each column. The loop over kClasses then
// checks every kind against them, so a kind that is not listed must have the common value. Giving
// a kind a special rule in the table therefore fails here until it is listed too.
TEST(PopupKindTableTest, EachRuleColumnHoldsExactlyTheKindsItsRuleNames) {
    const Kinds rebuilt = {ePOPUP_NUMBER_THEME, ePOPUP_NUMBER_LEVEL_UP, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST,
                           ePOPUP_NUMBER_PUZZLE_LIST};
    const std::map<ePOPUP_NUMBER, PopupZ> z = {{ePOPUP_NUMBER_EXIT, PopupZ::Above100},
                                               {ePOPUP_NUMBER_LEVEL_UP, PopupZ::Fixed1000}};
    // These five share one close rule, so a set is enough. The close map below is looked up first,
    // so a kind placed in both would be expected to follow the map.
    const Kinds entryChain = {ePOPUP_NUMBER_ATTENDANCE, ePOPUP_NUMBER_VIP_GET_COIN, ePOPUP_NUMBER_ROULETTE,
                              ePOPUP_NUMBER_EVENT_INFO, ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST};
    const std::map<ePOPUP_NUMBER, PopupClose> close = {
        {ePOPUP_NUMBER_LANGUAGE_CHANGE, PopupClose::LanguageToOptions},
        {ePOPUP_NUMBER_GOOGLE_PLAY, PopupClose::GamesServiceToOptions},
        {ePOPUP_NUMBER_PUZZLE_LIST, PopupClose::PuzzleList},
    };
    // Kinds not listed here take AsClose, and that includes ePOPUP_NUMBER_FIRST_ROULETTE: only the
    // other two roulette kinds have the rule that depends on spinning.
    const std::map<ePOPUP_NUMBER, PopupBack> back = {
        {ePOPUP_NUMBER_ATTENDANCE, PopupBack::AttendanceCloseButton},
        {ePOPUP_NUMBER_TREASURE_BOX_RESULT, PopupBack::TreasureResultCloseButton},
        {ePOPUP_NUMBER_ROULETTE, PopupBack::RouletteUnlessSpinning},
        {ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, PopupBack::RouletteUnlessSpinning},
        {ePOPUP_NUMBER_GET_WORD_GOODS, PopupBack::WordGoodsCloseButtonWhenReady},
        {ePOPUP_NUMBER_TERMS, PopupBack::Ignored},  // the start-up waits for the terms' agreement
    };
    // Ignoring an outside touch says nothing about the back key: help, the hard puzzle and the VIP
    // coins are listed here but still expect AsClose for back. Of these eight, only the terms
    // ignore both.
    const Kinds outsideIgnored = {ePOPUP_NUMBER_HELP, ePOPUP_NUMBER_ATTENDANCE, ePOPUP_NUMBER_HARD_PUZZLE,
                                  ePOPUP_NUMBER_TERMS, ePOPUP_NUMBER_VIP_GET_COIN, ePOPUP_NUMBER_ROULETTE,
                                  ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, ePOPUP_NUMBER_GET_WORD_GOODS};
    // A special outside rule does not need a special close rule. The locked puzzle goes to the
    // list on an outside touch, yet its close column is expected to be plain Animated.
    const std::map<ePOPUP_NUMBER, PopupOutside> outside = {
        {ePOPUP_NUMBER_LANGUAGE_CHANGE, PopupOutside::LanguageToOptions},
        {ePOPUP_NUMBER_GOOGLE_PLAY, PopupOutside::GamesServiceToOptions},
        {ePOPUP_NUMBER_LOCK_PUZZLE_GAME, PopupOutside::LockedPuzzleToList},
        {ePOPUP_NUMBER_PUZZLE_LIST, PopupOutside::PuzzleList},
        {ePOPUP_NUMBER_TREASURE_BOX_RESULT, PopupOutside::TreasureResult},
    };
    const Kinds rewardStaysOpen = {ePOPUP_NUMBER_ROULETTE, ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE,
                                   ePOPUP_NUMBER_DAILY_MISSION, ePOPUP_NUMBER_DAILY_MISSION_START,
                                   ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION, ePOPUP_NUMBER_GET_WORD_GOODS,
                                   ePOPUP_NUMBER_EVENT_FINISH_NOTICE, ePOPUP_NUMBER_LACK_OF_WORD,
                                   ePOPUP_NUMBER_BUY_CREATURE};
    // Has to stay a subset of rewardStaysOpen, as the last table test demands. The reverse does
    // not hold: ePOPUP_NUMBER_BUY_CREATURE stays open but is not kept.
    const Kinds keptAfterReward = {ePOPUP_NUMBER_ROULETTE, ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE,
                                   ePOPUP_NUMBER_DAILY_MISSION};
    // Held as std::string so that the check below compares the characters and not the addresses of
    // two literals.
    const std::map<ePOPUP_NUMBER, std::string> rewardLog = {{ePOPUP_NUMBER_TREASURE_BOX, "0"},
                                                            {ePOPUP_NUMBER_ROULETTE, "4"},
                                                            {ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, "5"},
                                                            {ePOPUP_NUMBER_DAILY_MISSION, "6"}};
    const Kinds decorationHidden = {ePOPUP_NUMBER_HELP, ePOPUP_NUMBER_LEVEL_UP, ePOPUP_NUMBER_TUTORIAL_SKIP,
                                    ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, ePOPUP_NUMBER_ACHIEVEMENT,
                                    ePOPUP_NUMBER_HARD_PUZZLE, ePOPUP_NUMBER_VIP_GET_COIN, ePOPUP_NUMBER_ROULETTE,
                                    ePOPUP_NUMBER_FIRST_ROULETTE, ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE};

    // The numbers without a kind and those outside the table share row 0 and its common rules: the event
    // decoration shown, a delivered reward logged as "3" and the object released.
    for (int number : {-1, 0, 6, 30, 31, 33, 38, 39, 56}) {
        SCOPED_TRACE(number);
        const lumareef::PopupKind& row = popupKind(number);
        EXPECT_FALSE(row.decorationHidden);
        EXPECT_FALSE(row.keptAfterReward);
        EXPECT_STREQ(row.rewardLogValue, "3");
    }
    for (const auto& [kind, name] : kClasses) {
        SCOPED_TRACE(name);
        const lumareef::PopupKind& row = popupKind(kind);
        EXPECT_EQ(row.rebuilt, in(rebuilt, kind));
        EXPECT_EQ(row.z, ruleOf(z, kind, PopupZ::StackIndex));
        // Resolved in three steps: own rule, entry chain, common rule. ePOPUP_NUMBER_ROULETTE is
        // not in the close map but is in entryChain, so it expects EntryChain; ePOPUP_NUMBER_HELP
        // is in neither and expects Animated.
        EXPECT_EQ(row.close, ruleOf(close, kind, in(entryChain, kind) ? PopupClose::EntryChain : PopupClose::Animated));
        EXPECT_EQ(row.back, ruleOf(back, kind, PopupBack::AsClose));
        EXPECT_EQ(row.outside,
                  ruleOf(outside, kind, in(outsideIgnored, kind) ? PopupOutside::Ignored : PopupOutside::Animated));
        EXPECT_EQ(row.reward, in(rewardStaysOpen, kind) ? PopupReward::StaysOpen : PopupReward::Closes);
        // The puzzle list is the single exception in this column, so it is compared directly
        // without a set.
        EXPECT_EQ(row.release, kind == ePOPUP_NUMBER_PUZZLE_LIST ? PopupRelease::KeptHidden : PopupRelease::AtCloseEnd);
        EXPECT_EQ(row.decorationHidden, in(decorationHidden, kind));
        EXPECT_EQ(row.keptAfterReward, in(keptAfterReward, kind));
        ASSERT_NE(row.rewardLogValue, nullptr);
        // The type is named explicitly because the map would deduce std::string and the literal
        // "3" a character pointer, and the call would not compile.
        EXPECT_EQ(row.rewardLogValue, ruleOf<std::string>(rewardLog, kind, "3"));
    }
}

// Checks rules between columns using the table's own values, not the expected lists above. A
// change made consistently in the table and in those lists can still fail here if it breaks one of
// these relations.
TEST(PopupKindTableTest, TheColumnsAgreeWithEachOther) {
    std::set<std::string> names;
    for (const auto& [kind, name] : kClasses) {
        SCOPED_TRACE(name);
        const lumareef::PopupKind& row = popupKind(kind);
        // The insert reports false when the name is already in the set, which means two kinds
        // share a class.
        EXPECT_TRUE(names.insert(row.className).second) << "one class per kind";
        // A kind the reward-offer manager leaves to its own completion is not closed by the popup manager either.
        if (row.keptAfterReward) {
            EXPECT_EQ(row.reward, PopupReward::StaysOpen);
        }
        // A kind that waits for its own answer and ignores the back key ignores an outside touch as well.
        if (row.back == PopupBack::Ignored) {
            EXPECT_EQ(row.outside, PopupOutside::Ignored);
        }
    }
}

// Adds nothing to the fixture, but the build test needs its set-up: the popup sheet, font,
// language texts and finished tutorial are in place before any popup is built.
class PopupKindBuildTest : public popuptest::PopupTest {};

// The built objects are never added anywhere: the pool frees them (the leak check would report any left).
TEST_F(PopupKindBuildTest, EveryKindBuildsItsOwnClass) {
    // Calls the table's build function directly and bypasses the manager's openers. That is why
    // the image box, event info and hard puzzle must build here although opensNothingHere lists
    // them as kinds no opener can open.
    for (const auto& [kind, name] : kClasses) {
        SCOPED_TRACE(name);
        GamePopupBase* built = popupKind(kind).build();
        if (kind == ePOPUP_NUMBER_NEWS) {
            EXPECT_EQ(built, nullptr);  // nothing to show
            continue;
        }
        // The lines below dereference the object, so a null result ends the whole test and the
        // remaining kinds are not tried.
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->typeName(), name);
        // Building must not attach the popup to the scene; a parent would hold on to it and the
        // pool could not free it.
        EXPECT_EQ(built->getParent(), nullptr);
    }
    // Runs one frame so the pool can let go of the popups built in the loop before the test ends.
    world.step();
}

}  // namespace
