// The aquarium panel in the running aquarium: the feed button follows the fish out of their arrival bubbles, and
// an attendance gift's display copy (fish or decoration) flies from the panel without touching the player's records.
#include <gtest/gtest.h>

#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "data/aquarium_ownership.h"
#include "engine/settings_store.h"
#include "game/aquarium/aquarium_fixture.h"
#include "game/aquarium/game_aquarium_ui_fixture.h"

namespace {

constexpr eAQUARIUM_COLOR_KIND kColour = eAQUARIUM_COLOR_KIND(1);
constexpr eAQUARIUM_FISH_SIZE_KIND kSize = eAQUARIUM_FISH_SIZE_KIND(1);

class AquariumPanelInAquariumTest : public aquatest::AquariumTest {
protected:
    // The sheet and texts are written after the base set-up and before a test calls enter, so they
    // are ready when the aquarium opens. Writing the sheet also loads it into the image manager.
    void SetUp() override {
        AquariumTest::SetUp();
        paneltest::writePanelSheet(world);
        paneltest::writePanelTexts(world);
    }

    // Asks the UI manager on each call and keeps no pointer; the tests check the result for null
    // after open() before using it.
    GameAquariumUI* panel() const { return GameUIMgr::getShareGameUIMgr()->getGameAquariumUI(); }
};

// Walks one button through four situations: empty aquarium, fish still arriving, fish out, and
// fish out with the manager's flag off. Each change is followed by one step before visibility is
// read.
TEST_F(AquariumPanelInAquariumTest, TheFeedButtonShowsOnlyWithAFishOutOfItsArrivalBubble) {
    Aquarium* aquarium = enter(1);
    open();
    ASSERT_NE(panel(), nullptr);
    eng::ui::Button* feed = panel()->getNodes().feedBtn;
    ASSERT_NE(feed, nullptr);
    world.step();
    EXPECT_FALSE(feed->isVisible()) << "no fish";
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    // Guards the next check: if a bought fish did not begin in the arrival state, a hidden button
    // would prove nothing about bubbles.
    ASSERT_EQ(aquarium->getFishList()[0]->getFishState(), eFISH_STATE_ARRIVE);
    world.step();
    EXPECT_FALSE(feed->isVisible()) << "only a fish in its bubble";
    // Ends the arrival by a direct call, so the test does not depend on how long the bubble lasts.
    aquarium->getFishList()[0]->fnBubbleInFishNomalAction();
    world.step();
    EXPECT_TRUE(feed->isVisible());
    // The UI manager's flag holds it back, e.g. while the entry chain runs.
    GameUIMgr::getShareGameUIMgr()->fnFeedVisible(false);
    world.step();
    // The fish is still out, so only the flag can account for the hidden button.
    EXPECT_FALSE(feed->isVisible());
}

TEST_F(AquariumPanelInAquariumTest, AnAttendanceFishFliesFromThePanelAndNoRecordChanges) {
    enter(1);
    open();
    ASSERT_NE(panel(), nullptr);
    // Only the difference matters, so the test does not depend on how many copies the record
    // starts with.
    const int64_t copies = lumareef::copyCount(records.fish);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->fnAttendenceFishAction(&records.fish, kColour, kSize,
                                                                        eng::Vec2(360.f, 640.f)));
    EXPECT_EQ(lumareef::copyCount(records.fish), copies);
    // A gift that cannot be built leaves nothing behind on the panel.
    const size_t children = panel()->getChildrenCount();
    // The child count was taken after the successful gift, and no time passes between the two
    // counts, so that first flight cannot end and blur the comparison.
    EXPECT_FALSE(panel()->fnAttendenceFishAction(&records.brokenFish, kColour, kSize, eng::Vec2(360.f, 640.f)));
    EXPECT_FALSE(panel()->fnAttendenceFishAction(nullptr, kColour, kSize, eng::Vec2(360.f, 640.f)));
    EXPECT_EQ(panel()->getChildrenCount(), children);
}

TEST_F(AquariumPanelInAquariumTest, AnAttendanceDecorationFliesIntoTheAquariumListButtonAndNoRecordChanges) {
    enter(1);
    open();
    ASSERT_NE(panel(), nullptr);
    const eng::ui::Button* button = panel()->getNodes().aquariumBtn;
    ASSERT_NE(button, nullptr);
    world.writePng("img/aquarium/deco/101_deco/deco_01/deco_01.png", 80, 60);
    // A marker value: any write to this key during the flight would replace it and show up in the
    // later read.
    eng::SettingsStore::instance().setStringForKey("AquariumDeco", "before");
    const int64_t copies = lumareef::copyCount(records.deco);
    const size_t children = panel()->getChildrenCount();
    const eng::Vec2 from(200.f, 640.f);
    ASSERT_TRUE(GameUIMgr::getShareGameUIMgr()->fnAttendenceDecoAction(&records.deco, kColour, from));
    // Exactly one node is added for the flight, which the count after landing must lose again.
    ASSERT_EQ(panel()->getChildrenCount(), children + 1);
    DecoBase* copy = nullptr;
    for (eng::Node* child : panel()->getChildren())
        if (auto* deco = dynamic_cast<DecoBase*>(child)) copy = deco;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getWhere(), eWHERE_ADD_CREATURE_SHOW);
    EXPECT_EQ(copy->getInfoUI(), nullptr);
    // No step has run since the call, so the copy still stands at its start. The start is given in
    // world coordinates, while a child's position is in the panel's own space.
    EXPECT_EQ(copy->getPosition(), panel()->convertToNodeSpace(from));
    const float screen = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    EXPECT_FLOAT_EQ(copy->getScale(), records.deco.fScale * screen);
    EXPECT_EQ(lumareef::copyCount(records.deco), copies);
    EXPECT_EQ(eng::SettingsStore::instance().getStringForKey("AquariumDeco", ""), "before");  // nothing stored
    // The button's position is relative to its parent, so it goes through the parent to world
    // space and from there into the panel's space, where the copy's position can be compared with
    // it.
    const eng::Vec2 target =
        panel()->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    // Stops 0.01 s short of the end, when the copy is still a child but already within half a
    // point of the button.
    world.runFor(2.09);  // the flight ends at 2.1 s
    ASSERT_EQ(panel()->getChildrenCount(), children + 1);
    EXPECT_NEAR(copy->getPositionX(), target.x, 0.5f);
    EXPECT_NEAR(copy->getPositionY(), target.y, 0.5f);
    // Brings the total to 2.14 s, past the end of the flight. The copy has left the panel by then
    // and the test holds no reference of its own, so the pointer must not be used from here on.
    world.runFor(0.05);
    EXPECT_EQ(panel()->getChildrenCount(), children);
    EXPECT_EQ(lumareef::copyCount(records.deco), copies);
    // A gift that cannot be built leaves nothing behind on the panel.
    EXPECT_FALSE(panel()->fnAttendenceDecoAction(&records.brokenDeco, kColour, from));
    EXPECT_FALSE(panel()->fnAttendenceDecoAction(nullptr, kColour, from));
    // Gives a node added by a refused gift one frame to appear before the count. The expected
    // number is the one from before the first gift, whose copy is already gone.
    world.step();
    EXPECT_EQ(panel()->getChildrenCount(), children);
}

}  // namespace
