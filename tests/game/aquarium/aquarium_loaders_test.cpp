// Adding creatures: the theme's limits for what the player places, restored creatures unlimited, IDs, move
// bands, the decoration's first place, a creature whose build fails, and the placed creatures of a scene built for
// the congratulation panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/aquarium/aquarium_fixture.h"
#include "game/aquarium/fish_scene_fixture.h"

namespace {

using aquatest::AquariumTest;

// Nearly every load uses this one colour and size, so where two loads differ in outcome, the
// record or the source of the creature made the difference.
constexpr auto kColour = eAQUARIUM_COLOR_KIND(1);
constexpr auto kSize = eAQUARIUM_FISH_SIZE_KIND(2);

// Counts the requests made so far in the test. The list keeps earlier requests, so a caller that
// wants to check one action compares the counts before and after it.
size_t overLimitNotices() {
    const auto& requested = GamePopupMgr::getShareGamePopupMgr()->fnGetRequestedPopups();
    return size_t(std::count(requested.begin(), requested.end(), ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT));
}

}  // namespace

// Two placed fish fill the theme, so the third is turned down whether it is bought or comes from
// the inventory.
TEST_F(AquariumTest, AFullThemeRefusesAPlacedFishAfterReleasingTheBubbledOnes) {
    Aquarium* aquarium = enter(1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_INVEN));
    EXPECT_EQ(aquarium->getFishList()[0]->getFishState(), eFISH_STATE_SWIM);  // let out by the second: it swims off
    EXPECT_EQ(aquarium->getFishList()[1]->getFishState(), eFISH_STATE_ARRIVE);
    // A copy, not a reference: comparing it after each refusal shows that the same fish are still
    // listed in the same order, which a size check alone would miss.
    const std::vector<FishBase*> before = aquarium->getFishList();
    // The child count catches a sprite that a refused load adds to the cell but never lists.
    const size_t children = aquarium->fnFirstCellSprite()->getChildrenCount();
    for (eWHERE_ADD_CREATURE where : {eWHERE_ADD_CREATURE_BUY, eWHERE_ADD_CREATURE_INVEN}) {
        SCOPED_TRACE(int(where));
        // Taken anew on each pass, so each refusal has to ask for exactly one notice of its own.
        const size_t notices = overLimitNotices();
        EXPECT_FALSE(aquarium->fnFishLoading(&records.fish, kColour, kSize, where));
        EXPECT_EQ(overLimitNotices(), notices + 1);
        EXPECT_EQ(aquarium->getFishList(), before);
        EXPECT_EQ(aquarium->fnFirstCellSprite()->getChildrenCount(), children);
    }
    // This fish was still arriving before the loop and no load has succeeded since, so a refused
    // call must have let it out.
    EXPECT_EQ(aquarium->getFishList()[1]->getFishState(), eFISH_STATE_SWIM);
}

TEST_F(AquariumTest, AFullThemeRefusesAPlacedDecorationButRestoredCreaturesKnowNoLimit) {
    Aquarium* aquarium = enter(1);
    // Four of each is more than the two fish a player may place, yet restoring them has to succeed
    // without a notice. Otherwise saved creatures would be lost on loading.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
        EXPECT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {100.f, 50.f}, eWHERE_ADD_CREATURE_LOAD));
    }
    EXPECT_EQ(overLimitNotices(), 0u);
    EXPECT_FALSE(aquarium->fnDecoLoading(&records.deco, kColour, {}, eWHERE_ADD_CREATURE_BUY));
    EXPECT_FALSE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    // One notice for the decoration and one for the fish.
    EXPECT_EQ(overLimitNotices(), 2u);
    EXPECT_EQ(aquarium->getFishList().size(), 4u);
    EXPECT_EQ(aquarium->getDecoList().size(), 4u);
}

// Fish and decorations count their IDs separately, so a fish and a decoration may both have ID 1.
TEST_F(AquariumTest, IDsStartAtOneForEachListAndAreNeverGivenTwice) {
    Aquarium* aquarium = enter(1);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
        ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {}, eWHERE_ADD_CREATURE_LOAD));
    }
    EXPECT_EQ(aquarium->getFishList()[0]->getID(), 1);
    EXPECT_EQ(aquarium->getFishList()[1]->getID(), 2);
    EXPECT_EQ(aquarium->getDecoList()[0]->getID(), 1);
    // The first fish and the second decoration leave, so fish 2 and decoration 1 remain. An ID
    // taken from the list size would now be 2 for both lists. One taken from the highest ID left
    // would be 3 for the fish but 2 for the decoration, which was already given out. Only a
    // counter that never goes back gives 3 in both.
    aquarium->fnFishGotoInvenAction(aquarium->getFishList()[0]);
    aquarium->fnDecoGotoInven(aquarium->getDecoList()[1]);
    ASSERT_EQ(aquarium->getFishList().size(), 1u);
    ASSERT_EQ(aquarium->getDecoList().size(), 1u);
    EXPECT_EQ(aquarium->getDecoList()[0]->getID(), 1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {}, eWHERE_ADD_CREATURE_LOAD));
    EXPECT_EQ(aquarium->getFishList().back()->getID(), 3);
    EXPECT_EQ(aquarium->getDecoList().back()->getID(), 3);
    world.step();  // the creatures sent away are gone for good
}

TEST_F(AquariumTest, InventoryRequestsForNoneOrAnUnlistedCreatureChangeNothing) {
    Aquarium* aquarium = enter(1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {}, eWHERE_ADD_CREATURE_LOAD));
    // Selected first, so the checks below also show that the ignored requests leave the selection
    // alone.
    aquarium->setSelectFish(aquarium->getFishList()[0]);
    aquarium->fnFishGotoInvenAction(nullptr);
    aquarium->fnDecoGotoInven(nullptr);
    auto* stranger = new FishBase();  // autoreleased; never listed
    // The only listed fish has ID 1, so the stranger matches it neither by pointer nor by ID.
    stranger->setID(7);
    aquarium->fnFishGotoInvenAction(stranger);
    EXPECT_EQ(aquarium->getFishList().size(), 1u);
    EXPECT_EQ(aquarium->getDecoList().size(), 1u);
    EXPECT_EQ(aquarium->getSelectFish(), aquarium->getFishList()[0]);
    // The same call with the listed fish does work, and it clears the selection as well, which
    // would otherwise still point to a fish that has left the list.
    aquarium->fnFishGotoInvenAction(aquarium->getFishList()[0]);
    EXPECT_TRUE(aquarium->getFishList().empty());
    EXPECT_EQ(aquarium->getSelectFish(), nullptr);
}

TEST_F(AquariumTest, CreaturesMoveInTheirBandsAndPlacedDecorationsStartAtTheThemesPlace) {
    Aquarium* aquarium = enter(1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    // All three decorations are given the same point, so only their source can explain where they
    // end up.
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {100.f, 50.f}, eWHERE_ADD_CREATURE_BUY));
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {100.f, 50.f}, eWHERE_ADD_CREATURE_INVEN));
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {100.f, 50.f}, eWHERE_ADD_CREATURE_LOAD));
    world.runFor(3.1);  // the placed ones have fallen into place
    // The last two numbers are width and height: 1280 * 0.758 is 970.24 for the fish and 1280 *
    // 0.242 is 309.76 for the decorations. The literal 0.24199998f is what 1 - 0.758f comes to in
    // single precision.
    EXPECT_EQ(aquarium->getFishList()[0]->fnGetRect(), eng::Rect(0.f, 310.f, 720.f, 1280.f * 0.758f));
    EXPECT_EQ(aquarium->getDecoList()[0]->fnGetRect(), eng::Rect(0.f, 0.f, 720.f, 1280.f * 0.24199998f));
    // Bought and inventory decorations ignore the given point and start at the theme's place, in
    // the middle of the 720 width. Only the restored one keeps (100, 50).
    EXPECT_EQ(aquarium->getDecoList()[0]->getPosition(), eng::Vec2(360.f, 250.f));
    EXPECT_EQ(aquarium->getDecoList()[1]->getPosition(), eng::Vec2(360.f, 250.f));
    EXPECT_EQ(aquarium->getDecoList()[2]->getPosition(), eng::Vec2(100.f, 50.f));
    // Both bands meet at one height.
    EXPECT_FLOAT_EQ(1280.f * 0.24199998f + 1280.f * 0.758f, 1280.f);
}

TEST_F(AquariumTest, ACreatureThatCannotBeBuiltIsTakenOffItsParentAndNotListed) {
    Aquarium* aquarium = enter(1);
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    const size_t children = cell->getChildrenCount();
    // The aquarium is empty, so the theme's limit cannot be what refuses this fish; the build
    // itself fails.
    EXPECT_FALSE(aquarium->fnFishLoading(&records.brokenFish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    EXPECT_FALSE(aquarium->fnDecoLoading(&records.brokenDeco, kColour, {}, eWHERE_ADD_CREATURE_LOAD));
    EXPECT_FALSE(aquarium->fnFishLoading(nullptr, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    EXPECT_FALSE(aquarium->fnDecoLoading(nullptr, kColour, {}, eWHERE_ADD_CREATURE_LOAD));
    EXPECT_EQ(cell->getChildrenCount(), children);
    EXPECT_TRUE(aquarium->getFishList().empty());
    EXPECT_TRUE(aquarium->getDecoList().empty());
    // A bought fish can become the zoom target, so a failed purchase must not leave the camera
    // pointing to a fish that was taken away.
    EXPECT_EQ(aquarium->getZoomTargetFish(), nullptr);
    world.step();
    // The next good fish still gets the first ID.
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    // A failed build uses up no ID.
    EXPECT_EQ(aquarium->getFishList()[0]->getID(), 1);
}

TEST_F(AquariumTest, FindsTheFirstFishOfAKindColourAndSizeAndTheGuidesDecoration) {
    Aquarium* aquarium = enter(1);
    EXPECT_EQ(aquarium->fnGuideDeco(), nullptr);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    // Two identical fish follow one of another colour, so the search has to skip index 0 and stop
    // at index 1 rather than return the last match.
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, eAQUARIUM_COLOR_KIND(2), kSize, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, eAQUARIUM_COLOR_KIND(2), kSize, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {}, eWHERE_ADD_CREATURE_LOAD));
    tagAQUARIUMFISHDATA sameKind = records.fish;  // another record of the same kind matches too
    EXPECT_EQ(aquarium->fnFindFish(&sameKind, eAQUARIUM_COLOR_KIND(2), kSize), aquarium->getFishList()[1]);
    EXPECT_EQ(aquarium->fnFindFish(&records.fish, eAQUARIUM_COLOR_KIND(3), kSize), nullptr);
    // Colour and size match the first fish here, so the record alone rules it out.
    EXPECT_EQ(aquarium->fnFindFish(&records.quickFish, kColour, kSize), nullptr);
    EXPECT_EQ(aquarium->fnFindFish(nullptr, kColour, kSize), nullptr);
    EXPECT_EQ(aquarium->fnGuideDeco(), aquarium->getDecoList()[0]);
}

// The hub takes no creatures in the congratulation state: a scene first built there, after a theme change left for a
// puzzle, would show an empty aquarium for the rest of the run while the records keep every placement.
TEST_F(AquariumTest, ASceneBuiltForTheCongratulationPanelGetsThePlacedCreaturesInTheAquariumOnce) {
    fishtest::writeFishTable(world, {{3, "clown"}});
    fishtest::writeDecoTable(world, {{5, false}});
    // The decoration needs its picture to be built; the folder number is the kind written to the
    // table above.
    world.writePng("img/aquarium/deco/05_deco/deco_01/deco_01.png", 80, 60);
    enter(1);
    GameData* data = GameData::getShareGameData();
    tagAQUARIUMDECODATA* deco = data->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(5));
    tagAQUARIUMFISHDATA* fish = data->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(3));
    ASSERT_NE(deco, nullptr);
    ASSERT_NE(fish, nullptr);
    // The placement is written straight into the game's records, as if made earlier. The record's
    // vector takes ownership, so the local pointer is empty after the move.
    auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
    copy->eTheme = eAQUARIUM_THEME(1);
    copy->Position = {200.f, 100.f};
    deco->arrCell[0].vecObject.push_back(std::move(copy));
    fish->arrCell[0].vecAquariumIn.push_back(eAQUARIUM_THEME(1));

    // The hub builds the scene on this way, and it has to exist but stay empty while the panel's
    // state lasts.
    goThrough({eGAME_STATE_AQUARIUM_CHANGE, eGAME_STATE_VIEW_CHANGE, eGAME_STATE_MAZE_DASH, eGAME_STATE_CONGRATS});
    ASSERT_NE(hub->getAquarium(), nullptr);
    EXPECT_TRUE(hub->getAquarium()->getDecoList().empty());
    EXPECT_TRUE(hub->getAquarium()->getFishList().empty());
    // The first visit has to fill the scene from the records. The second leaves for the maze and
    // comes back, and still has to find one of each, so the placements are not added twice.
    const std::vector<std::vector<eGAME_STATE>> visits = {{eGAME_STATE_VIEW_CHANGE, eGAME_STATE_AQUARIUM},
                                                          {eGAME_STATE_MAZE_DASH, eGAME_STATE_AQUARIUM}};
    for (size_t visit = 0; visit < visits.size(); ++visit) {
        SCOPED_TRACE(visit);
        goThrough(visits[visit]);
        // Asked for again on each visit, so the checks do not rely on a pointer from before the
        // state changes.
        Aquarium* aquarium = hub->getAquarium();
        ASSERT_EQ(aquarium->getDecoList().size(), 1u);
        // Pointer equality: the creature refers to the record held by the game data, not to a copy
        // of it.
        EXPECT_EQ(aquarium->getDecoList()[0]->getDecoData(), deco);
        EXPECT_EQ(aquarium->getDecoList()[0]->getPosition(), eng::Vec2(200.f, 100.f));
        ASSERT_EQ(aquarium->getFishList().size(), 1u);
        EXPECT_EQ(aquarium->getFishList()[0]->getFishData(), fish);
    }
}
