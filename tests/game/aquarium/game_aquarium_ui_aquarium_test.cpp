// The aquarium panel in the running aquarium: the feed button follows the fish out of their arrival bubbles, and
// an attendance gift's display copy flies from the panel without touching the player's records.
#include <gtest/gtest.h>

#include "core/game_ui_mgr.h"
#include "data/aquarium_ownership.h"
#include "game/aquarium/aquarium_fixture.h"
#include "game/aquarium/game_aquarium_ui_fixture.h"

namespace {

constexpr eAQUARIUM_COLOR_KIND kColour = eAQUARIUM_COLOR_KIND(1);
constexpr eAQUARIUM_FISH_SIZE_KIND kSize = eAQUARIUM_FISH_SIZE_KIND(1);

class AquariumPanelInAquariumTest : public aquatest::AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        paneltest::writePanelSheet(world);
        paneltest::writePanelTexts(world);
    }

    GameAquariumUI* panel() const { return GameUIMgr::getShareGameUIMgr()->getGameAquariumUI(); }
};

TEST_F(AquariumPanelInAquariumTest, TheFeedButtonShowsOnlyWithAFishOutOfItsArrivalBubble) {
    Aquarium* aquarium = enter(1);
    open();
    ASSERT_NE(panel(), nullptr);
    eng::ui::Button* feed = panel()->getNodes().feedBtn;
    ASSERT_NE(feed, nullptr);
    world.step();
    EXPECT_FALSE(feed->isVisible()) << "no fish";
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    ASSERT_EQ(aquarium->getFishList()[0]->getFishState(), eFISH_STATE_ARRIVE);
    world.step();
    EXPECT_FALSE(feed->isVisible()) << "only a fish in its bubble";
    aquarium->getFishList()[0]->fnBubbleInFishNomalAction();
    world.step();
    EXPECT_TRUE(feed->isVisible());
    // The UI manager's flag holds it back, e.g. while the entry chain runs.
    GameUIMgr::getShareGameUIMgr()->fnFeedVisible(false);
    world.step();
    EXPECT_FALSE(feed->isVisible());
}

TEST_F(AquariumPanelInAquariumTest, AnAttendanceFishFliesFromThePanelAndNoRecordChanges) {
    enter(1);
    open();
    ASSERT_NE(panel(), nullptr);
    const int64_t copies = lumareef::copyCount(records.fish);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->fnAttendenceFishAction(&records.fish, kColour, kSize,
                                                                        eng::Vec2(360.f, 640.f)));
    EXPECT_EQ(lumareef::copyCount(records.fish), copies);
    // A gift that cannot be built leaves nothing behind on the panel.
    const size_t children = panel()->getChildrenCount();
    EXPECT_FALSE(panel()->fnAttendenceFishAction(&records.brokenFish, kColour, kSize, eng::Vec2(360.f, 640.f)));
    EXPECT_FALSE(panel()->fnAttendenceFishAction(nullptr, kColour, kSize, eng::Vec2(360.f, 640.f)));
    EXPECT_EQ(panel()->getChildrenCount(), children);
}

}  // namespace
