// Event skins: each skin's pictures by the table, the bats' and the reindeer's flights, the New Year
// fireworks, and no skin without an event.
#include <gtest/gtest.h>

#include <string>

#include "aquarium/aquarium_event_skin_table.h"
#include "game/aquarium/aquarium_fixture.h"

namespace {

using aquatest::AquariumTest;

// The same folder name goes into the event row's FolderName and into the picture paths, so the
// skin pictures asked for under that event exist on disk.
constexpr const char* kFolder = "sea";

// Replaces the event table with a single row that differs between calls only in its EventSkin
// value. The table is plain content on disk, so data that is already loaded does not change until
// GameData is dropped and read again.
void writeEvent(const testkit::World& world, int skin) {
    world.writeContent("data/event.csv",
                       "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                       "FolderName,eventwordkind\r\n2025,1,1,2027,12,31," +
                           std::to_string(skin) + ",1,1,9001," + kFolder + ",0\r\n");
}

// Writes the pictures of all the skins at once, so a test can pick any skin number without knowing
// which files it needs. The six firework frames go to the fixed new_year folder, not to the
// event's own folder.
void writeSkinPictures(const testkit::World& world) {
    const std::string folder = std::string("img/eventskin/") + kFolder + "/";
    for (const char* name : {"obj_moon", "branch_left", "branch_right", "obj_pumpkin", "obj_pumpkin_fx", "obj_tree",
                             "obj_star", "obj_star2", "newyear_tree", "fire_s", "valen_btm_ob", "east_btm_ob",
                             "obj_rudolf"})
        world.writePng(folder + name + ".png", 40, 30);
    world.writePng(folder + "bat.png", 40, 20);
    world.writePng(folder + "bat_left.png", 12, 10);
    world.writePng(folder + "bat_right.png", 12, 10);
    for (int i = 0; i < 6; ++i) world.writePng("img/eventskin/new_year/bg_fw_" + std::to_string(i) + ".png", 16, 16);
}

// The cell's children made from the skin folder's picture of that name (their texture path ends with it).
eng::Node* childShowing(eng::Node* parent, const std::string& picture) {
    // Looks at direct children only and returns the first match, or nullptr if there is none, so
    // callers assert on the result before using it.
    for (eng::Node* child : parent->getChildren())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child); sprite != nullptr && sprite->getTexture() != nullptr) {
            const std::string& path = sprite->getTexture()->getKey();
            // The length check comes first because the subtraction is unsigned and would wrap for
            // a path shorter than the picture name. As the whole ending must match, "obj_star.png"
            // does not pick up "obj_star2.png".
            if (path.size() >= picture.size() && path.compare(path.size() - picture.size(), picture.size(), picture) == 0)
                return child;
        }
    return nullptr;
}

class EventSkinTest : public AquariumTest {
protected:
    // The table and the pictures must be written before the scene is built, and the loaded
    // GameData dropped in between. Without the drop, the second case of a loop would still see the
    // event row of the first.
    Aquarium* enterWithSkin(int skin, int themeIndex) {
        writeEvent(world, skin);
        writeSkinPictures(world);
        GameData::fnClassDestroy();  // the event table is read with the data
        return enter(themeIndex);
    }
};

}  // namespace

TEST_F(EventSkinTest, NoEventSkinZeroOrTwelveAddNothing) {
    struct Case {
        const char* name;
        int skin;  // -1: no event at all
    } const cases[] = {{"no event", -1}, {"skin 0", 0}, {"skin 12", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The -1 is never written to the table: this case gets a table with a header and no rows.
        // The pictures are still written, so an empty result cannot come from missing files.
        if (c.skin < 0) {
            world.writeContent("data/event.csv", "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,"
                                                 "eventkind,index,TitleIndex,FolderName,eventwordkind\r\n");
            writeSkinPictures(world);
            GameData::fnClassDestroy();
        }
        Aquarium* aquarium = c.skin < 0 ? enter(1) : enterWithSkin(c.skin, 1);
        EXPECT_EQ(aquarium->getEventSkinDeco(), nullptr);
        // The cell holds its three theme layers only.
        EXPECT_EQ(aquarium->fnFirstCellSprite()->getChildrenCount(), 3u);
        // Entering goes through data load, title and aquarium in that order, so each case ends by
        // going back to data load before the next one enters again.
        hub->fnChangeState(eGAME_STATE_DATA_LOAD);
        world.step();
    }
}

TEST_F(EventSkinTest, TheHalloweenSkinHangsItsPicturesAndFliesFourBatsThatNeverOverlap) {
    Aquarium* aquarium = enterWithSkin(1, 1);
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    // The moon is a child of the aquarium itself, while the branches and the pumpkin hang on the
    // first cell; searching the wrong parent would give nullptr.
    eng::Node* moon = childShowing(aquarium, "obj_moon.png");
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->getPosition(), eng::Vec2(588.f, 1142.f));
    EXPECT_EQ(moon->getLocalZOrder(), 0);
    eng::Node* left = childShowing(cell, "branch_left.png");
    eng::Node* right = childShowing(cell, "branch_right.png");
    eng::Node* pumpkin = childShowing(cell, "obj_pumpkin.png");
    ASSERT_TRUE(left && right && pumpkin);
    EXPECT_EQ(left->getPosition(), eng::Vec2(0.f, 539.f));
    EXPECT_EQ(right->getPosition(), eng::Vec2(720.f, 494.f));
    // Anchored at its bottom right corner, the branch placed at x = 720 reaches inwards from the
    // cell's right edge, mirroring the left one at x = 0.
    EXPECT_EQ(right->getAnchorPoint(), eng::Vec2(1.f, 0.f));
    EXPECT_EQ(left->getLocalZOrder(), 10000);
    EXPECT_EQ(pumpkin->getPosition(), eng::Vec2(290.f, 232.f));
    EXPECT_EQ(pumpkin->getLocalZOrder(), 10);
    ASSERT_EQ(pumpkin->getChildrenCount(), 1u);
    EXPECT_EQ(pumpkin->getChildren()[0]->getNumberOfRunningActions(), 1u);

    const tagEVENTSKINDECO* skin = aquarium->getEventSkinDeco();
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->pMovingNode, nullptr);
    EXPECT_EQ(skin->pMovingNode->getParent(), cell);
    EXPECT_EQ(skin->pMovingNode->getContentSize(), eng::Size(300.f, 150.f));
    ASSERT_EQ(skin->vecSprite.size(), 4u);
    for (eng::Sprite* bat : skin->vecSprite) EXPECT_EQ(bat->getChildrenCount(), 2u);  // two flapping wings
    // Every scatter: shown bats stand apart.
    for (int round = 0; round < 40; ++round) {
        // A single scatter could miss an overlap by luck, so the placement is repeated 40 times.
        // Each round compares every pair once (j < i gives 6 pairs for 4 bats), and a pair with a
        // hidden bat is skipped because the rule covers only bats that are shown.
        aquarium->fnEventSkinMovingDecoReposition();
        for (size_t i = 0; i < 4; ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (!skin->vecSprite[i]->isVisible() || !skin->vecSprite[j]->isVisible()) continue;
                EXPECT_FALSE(skin->vecSprite[i]->getBoundingBox().intersectsRect(skin->vecSprite[j]->getBoundingBox()));
            }
        }
    }
    // The flight: placed at once left of the cell, across in 3 s, placed on the right, back after 3 s.
    // The flight runs from the build on, whatever the scene's tick does.
    const float h = aquarium->getContentSize().height;
    world.step();
    // The node has already moved a little after one step, hence the wide tolerance. From -150 to
    // 870 in 3 s is 340 units a second on average, so 25 units allow for about 0.07 s of flight.
    EXPECT_NEAR(skin->pMovingNode->getPositionX(), -150.f, 25.f);
    EXPECT_NEAR(skin->pMovingNode->getPositionY(), 0.468f * h, 10.f);
    world.runFor(3.0);
    // 870 is the cell's width of 720 plus 150, half the node's content width; the -150 on the
    // other side mirrors it.
    EXPECT_FLOAT_EQ(skin->pMovingNode->getPositionX(), 720.f + 150.f);
    EXPECT_EQ(skin->pMovingNode->getPosition(), eng::Vec2(870.f, 0.468f * h));
    world.runFor(6.0);
    EXPECT_FLOAT_EQ(skin->pMovingNode->getPositionX(), -150.f);
}

TEST_F(EventSkinTest, TheReindeerCrossesInFourAndAHalfSecondsAndStartsAgainTenSecondsLater) {
    Aquarium* aquarium = enterWithSkin(2, 2);
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    eng::Node* tree = childShowing(cell, "obj_tree.png");
    eng::Node* star = childShowing(cell, "obj_star.png");
    ASSERT_TRUE(tree && star);
    EXPECT_EQ(tree->getPosition(), eng::Vec2(360.f, 210.f));
    EXPECT_EQ(star->getPosition(), eng::Vec2(700.f, 1280.f));
    EXPECT_EQ(star->getAnchorPoint(), eng::Vec2(1.f, 1.f));
    const tagEVENTSKINDECO* skin = aquarium->getEventSkinDeco();
    ASSERT_NE(skin, nullptr);
    eng::Node* node = skin->pMovingNode;
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getChildren()[0]->getPosition(), eng::Vec2(150.f, 75.f));
    const float h = aquarium->getContentSize().height;
    world.step();
    EXPECT_NEAR(node->getPositionX(), -200.f, 25.f);
    // The height is compared loosely at the start because the reindeer climbs as it crosses: it
    // begins at 0.468 of the aquarium's height and ends above 0.86 of it.
    EXPECT_NEAR(node->getPositionY(), 0.468f * h, 10.f);
    world.runFor(4.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 920.f);
    // The end height is checked as a range of 50 to 200 units above 0.86 of the height, not as one
    // value; the end x is exact, 720 + 200 = 920.
    EXPECT_GE(node->getPositionY(), 0.86f * h + 50.f);
    EXPECT_LE(node->getPositionY(), 0.86f * h + 200.f);
    EXPECT_FLOAT_EQ(node->getRotation(), -35.f);
    // The two runs stand on either side of the ten-second pause: after 9.9 s the node still waits
    // at 920, and 0.2 s later it has been put back on the left. At about 249 units a second it is
    // then still well below x = 0.
    world.runFor(9.9);
    EXPECT_FLOAT_EQ(node->getPositionX(), 920.f);
    world.runFor(0.2);
    EXPECT_LT(node->getPositionX(), 0.f);
}

TEST_F(EventSkinTest, SkinSixStandsInFrontOfThemeFoursLayers) {
    struct Case {
        int theme;
        eng::Vec2 at;
        // Theme 4 needs the higher order, 90 against 80, and the ornament's height also depends on
        // the theme: 175, 202 or 195.
        int z;
    } const cases[] = {{4, {720.f, 175.f}, 90}, {1, {720.f, 202.f}, 80}, {3, {720.f, 195.f}, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        Aquarium* aquarium = enterWithSkin(6, c.theme);
        eng::Node* ornament = childShowing(aquarium->fnFirstCellSprite(), "east_btm_ob.png");
        ASSERT_NE(ornament, nullptr);
        EXPECT_EQ(ornament->getPosition(), c.at);
        EXPECT_EQ(ornament->getAnchorPoint(), eng::Vec2(1.f, 0.f));
        EXPECT_EQ(ornament->getLocalZOrder(), c.z);
        eng::Node* star = childShowing(aquarium->fnFirstCellSprite(), "obj_star.png");
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->getPosition(), eng::Vec2(720.f, 1280.f));
        EXPECT_EQ(aquarium->getEventSkinDeco(), nullptr);  // nothing moves
        hub->fnChangeState(eGAME_STATE_DATA_LOAD);
        world.step();
    }
}

TEST_F(EventSkinTest, TheNewYearFireworksLoopOverTheBackdrop) {
    Aquarium* aquarium = enterWithSkin(3, 1);
    eng::Node* holder = childShowing(aquarium->getEffectContainer(), "fire_s.png");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getAnchorPoint(), eng::Vec2(0.f, 1.f));
    EXPECT_EQ(holder->getPosition(), eng::Vec2(0.f, aquarium->getEffectContainer()->getContentSize().height));
    ASSERT_EQ(holder->getChildrenCount(), 6u);
    ASSERT_NE(aquarium->getEventSkinDeco(), nullptr);
    // The fireworks skin does have a deco record, but without a moving node, so code that uses the
    // record must check pMovingNode separately. Skin 6 has no record at all.
    EXPECT_EQ(aquarium->getEventSkinDeco()->pMovingNode, nullptr);
    open();
    // Sampling every second for 8 s catches a firework whose action ran out (0 running) as well as
    // one that was started again on top of itself (2 running).
    for (int second = 0; second < 8; ++second) {
        world.runFor(1.0);
        for (eng::Node* firework : holder->getChildren()) EXPECT_EQ(firework->getNumberOfRunningActions(), 1u);
    }
}

TEST(AquariumEventSkinTable, EverySkinFromOneToElevenHasPicturesAndOnlyTheTwoFliersMove) {
    for (int skin = 1; skin <= 11; ++skin) {
        SCOPED_TRACE(skin);
        // Checked before the loop over the rows, which would pass without testing anything if the
        // skin had none.
        EXPECT_FALSE(lumareef::fnSkinPictures(skin).empty());
        for (const lumareef::tagSKINPICTURE& row : lumareef::fnSkinPictures(skin)) {
            EXPECT_EQ(row.skin, skin);
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test. The %s stands where the event's folder name belongs.
            EXPECT_EQ(std::string(row.picture).rfind("eventskin/%s/", 0), 0u);
        }
        EXPECT_EQ(lumareef::fnSkinHasMovingNode(skin), skin == 1 || skin == 2);
    }
    // Numbers just outside 1 to 11 give an empty list, which is why skins 0 and 12 add nothing to
    // the scene.
    EXPECT_TRUE(lumareef::fnSkinPictures(0).empty());
    EXPECT_TRUE(lumareef::fnSkinPictures(12).empty());
}
