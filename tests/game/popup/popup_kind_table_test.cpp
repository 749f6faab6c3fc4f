// Tests of the popup kind table: one row per number, every kind builds its class, and each rule column holds
// the kinds the close rules name.
#include <gtest/gtest.h>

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

// The numbers that name no popup kind.
const std::set<int> kUnused = {0, 6, 30, 31, 33, 38, 39};

TEST(PopupKindTableTest, EveryNumberFrom0To55HasItsRowAndOnlyTheKindsHaveAClass) {
    for (int number = 0; number <= 55; ++number) {
        SCOPED_TRACE(number);
        const lumareef::PopupKind& row = popupKind(number);
        EXPECT_EQ(row.kind, number);
        const bool kind = kUnused.count(number) == 0;
        EXPECT_EQ(lumareef::isPopupKind(number), kind);
        EXPECT_EQ(row.build != nullptr, kind);
        EXPECT_EQ(row.className != nullptr, kind);
        if (kind) {
            EXPECT_EQ(std::string(row.className).rfind("GamePopup", 0), 0u);
        }
    }
    for (int outside : {-1, 56, 1000}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(lumareef::isPopupKind(outside));
        EXPECT_EQ(popupKind(outside).kind, ePOPUP_NUMBER_NONE);
    }
}

TEST(PopupKindTableTest, EachRuleColumnHoldsExactlyTheKindsItsRuleNames) {
    const std::set<int> rebuilt = {4, 16, 23, 24};
    const std::set<int> outsideIgnored = {2, 13, 29, 37, 40, 42, 46, 52};
    const std::set<int> rewardStaysOpen = {42, 46, 49, 50, 51, 52, 53, 54, 55};
    const std::set<int> entryChain = {13, 40, 42, 47, 48};
    for (int number = 1; number <= 55; ++number) {
        if (kUnused.count(number)) continue;
        SCOPED_TRACE(number);
        const lumareef::PopupKind& row = popupKind(number);
        EXPECT_EQ(row.rebuilt, rebuilt.count(number) == 1);
        EXPECT_EQ(row.z, number == 14 ? PopupZ::Above100 : number == 16 ? PopupZ::Fixed1000 : PopupZ::StackIndex);
        EXPECT_EQ(row.reward, rewardStaysOpen.count(number) ? PopupReward::StaysOpen : PopupReward::Closes);
        EXPECT_EQ(row.release, number == 24 ? PopupRelease::KeptHidden : PopupRelease::AtCloseEnd);

        PopupClose close = entryChain.count(number) ? PopupClose::EntryChain : PopupClose::Animated;
        if (number == 11) close = PopupClose::LanguageToOptions;
        if (number == 12) close = PopupClose::GamesServiceToOptions;
        if (number == 24) close = PopupClose::PuzzleList;
        EXPECT_EQ(row.close, close);

        PopupBack back = PopupBack::AsClose;
        if (number == 13) back = PopupBack::AttendanceCloseButton;
        if (number == 27) back = PopupBack::TreasureResultCloseButton;
        if (number == 42) back = PopupBack::RouletteUnlessSpinning;
        if (number == 52) back = PopupBack::WordGoodsCloseButtonWhenReady;
        if (number == 37) back = PopupBack::Ignored;  // the start-up waits for the terms' agreement
        EXPECT_EQ(row.back, back);

        PopupOutside outside = outsideIgnored.count(number) ? PopupOutside::Ignored : PopupOutside::Animated;
        if (number == 11) outside = PopupOutside::LanguageToOptions;
        if (number == 12) outside = PopupOutside::GamesServiceToOptions;
        if (number == 21) outside = PopupOutside::LockedPuzzleToList;
        if (number == 24) outside = PopupOutside::PuzzleList;
        if (number == 27) outside = PopupOutside::TreasureResult;
        EXPECT_EQ(row.outside, outside);
    }
}

class PopupKindBuildTest : public popuptest::PopupTest {};

// The built objects are never added anywhere: the pool frees them (the leak check would report any left).
TEST_F(PopupKindBuildTest, EveryKindBuildsItsOwnClass) {
    for (int number = 1; number <= 55; ++number) {
        const lumareef::PopupKind& row = popupKind(number);
        if (row.build == nullptr) continue;
        SCOPED_TRACE(number);
        GamePopupBase* built = row.build();
        if (number == ePOPUP_NUMBER_NEWS) {
            EXPECT_EQ(built, nullptr);  // nothing to show
            continue;
        }
        ASSERT_NE(built, nullptr);
        EXPECT_STREQ(built->typeName(), row.className);
        EXPECT_EQ(built->getParent(), nullptr);
    }
    world.step();
}

}  // namespace
