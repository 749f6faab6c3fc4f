// FishBase arrival and leaving: the bubble's pop-in and bobbing, its burst and guard, the fast moves after it, a
// second placement, the flight into the inventory with its bookkeeping, and the runner's take-out shortcut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/stand_in_host/shortcuts.h"
#include "game/aquarium/fish_scene_fixture.h"

namespace {

using fishtest::FishTest;

TEST_F(FishTest, ABoughtFishWaitsInvisibleAtTheCentreThenPopsInAndBobs) {
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    FishBase* fish = aquarium->getFishList().back();
    const eng::Vec2 centre = cell()->convertToNodeSpace(GamePopupMgr::fnGetFishPosition());
    EXPECT_FLOAT_EQ(fish->getPositionX(), centre.x);
    EXPECT_FLOAT_EQ(fish->getScale(), 0.f);
    ASSERT_NE(fish->getFishBubble(), nullptr);
    EXPECT_EQ(fish->getFishBubble()->getParent(), fish);
    EXPECT_EQ(fish->getWhereAdded(), int(eWHERE_ADD_CREATURE_BUY));
    world.runFor(2.5 - 1.0 / 60.0);
    EXPECT_FLOAT_EQ(fish->getScale(), 0.f);
    float largest = 0.f;
    for (int frame = 0; frame < 30; ++frame) {
        world.step();
        largest = std::max(largest, fish->getScale());
    }
    EXPECT_NEAR(largest, 1.4f * 0.8f, 0.02f);
    EXPECT_FLOAT_EQ(fish->getScale(), 0.8f);
    // Bobbing 15 up and down around the centre, a degree a frame.
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 360; ++frame) {
        world.step();
        lowest = std::min(lowest, fish->getPositionY());
        highest = std::max(highest, fish->getPositionY());
    }
    EXPECT_NEAR(highest - centre.y, 15.f, 0.1f);
    EXPECT_NEAR(centre.y - lowest, 15.f, 0.1f);
    EXPECT_NEAR(hub->getEMotionLockTimer(), 5.f, 1.f / 30.f);  // set again every frame
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_ARRIVE);
}

TEST_F(FishTest, TheBubbleBurstsOnlyWithoutAPopupAndTheFishDartsOffWithEightFastMoves) {
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    FishBase* fish = aquarium->getFishList().back();
    world.runFor(3.0);
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnGamePopupAquariumOverLimit();
    const bool popupUp = popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_NONE;
    if (popupUp) {
        fish->CBBurstBubble(fish->getFishBubble(), eng::ui::Widget::TouchEventType::ENDED);
        EXPECT_NE(fish->getFishBubble(), nullptr);
        popups->fnAllClosePopup();
    }
    popups->setLevelUpLock(true);
    fish->CBBurstBubble(fish->getFishBubble(), eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_NE(fish->getFishBubble(), nullptr);
    popups->setLevelUpLock(false);
    fish->CBBurstBubble(fish->getFishBubble(), eng::ui::Widget::TouchEventType::BEGAN);
    EXPECT_NE(fish->getFishBubble(), nullptr);
    fish->CBBurstBubble(fish->getFishBubble(), eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(fish->getFishBubble(), nullptr);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_ARRIVE);
    world.runFor(0.45);  // the burst: 0.2 s and 0.2 s
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);
    EXPECT_EQ(fish->getFastMoveCount(), 7);  // the first of eight moves started
    EXPECT_GT(fish->getTrailTime(), 0.f);
    // Seven fast moves, then the eighth decision makes the moves normal.
    for (int move = 0; move < 7; ++move) fish->fnMove();
    EXPECT_EQ(fish->getFastMoveCount(), 0);
    EXPECT_EQ(fish->getWhereAdded(), 0);
}

TEST_F(FishTest, ASecondPlacementReleasesTheFirstWithoutHeartsOrFastMoves) {
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    FishBase* first = aquarium->getFishList().back();
    world.runFor(1.0);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_INVEN));
    EXPECT_EQ(first->getFishBubble(), nullptr);
    EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
    EXPECT_EQ(first->getFishState(), eFISH_STATE_SWIM);
    EXPECT_EQ(first->getFastMoveCount(), 0);
    EXPECT_NE(GamePopupMgr::getShareGamePopupMgr()->fnGetTopPopupNumber(), ePOPUP_NUMBER_LEVEL_UP);
}

TEST_F(FishTest, GoingToTheInventoryMovesTheCopyToStockAndADisplayCopyOnlySaves) {
    struct Case {
        eWHERE_ADD_CREATURE where;
        int stockAfter;
        size_t placedAfter;
    };
    const Case cases[] = {{eWHERE_ADD_CREATURE_AQUARIUM, 1, 0}, {eWHERE_ADD_CREATURE_SHOW, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.where));
        tagAQUARIUMFISHCELL& cell0 = records.fish.arrCell[0];
        cell0.nCount = 0;
        cell0.vecAquariumIn = {eAQUARIUM_THEME(1)};
        FishBase* fish = nullptr;
        if (c.where == eWHERE_ADD_CREATURE_AQUARIUM) {
            fish = place(records.fish, {200.f, 700.f});
        } else {
            // A display copy, as the panel's attendance gift makes it: never in the aquarium's list.
            fish = new FishBase();
            ASSERT_TRUE(fish->fnInit(cell(), &records.fish, kColour, kSize, c.where, 300.f));
            fish->setPosition({200.f, 700.f});
        }
        ASSERT_NE(fish, nullptr);
        eng::SettingsStore::instance().setStringForKey("AquariumFIsh", "before");
        fish->retain();
        if (c.where == eWHERE_ADD_CREATURE_AQUARIUM)
            aquarium->fnFishGotoInvenAction(fish);
        else
            fish->fnGotoInven(c.where);
        EXPECT_EQ(cell0.nCount, c.stockAfter);
        EXPECT_EQ(cell0.vecAquariumIn.size(), c.placedAfter);
        EXPECT_NE(eng::SettingsStore::instance().getStringForKey("AquariumFIsh", ""), "before");  // saved either way
        EXPECT_EQ(fish->getFishState(), eFISH_STATE_INVEN);
        world.runFor(2.6 - 2.0 / 60.0);
        EXPECT_NE(fish->getParent(), nullptr);
        world.runFor(3.0 / 60.0);
        EXPECT_EQ(fish->getParent(), nullptr);
        fish->release();
    }
}

// A fish sent back while still in its arrival bubble takes the bubble along: a tap on the bubble as the fish
// sets off bursts nothing, and the fish leaves the scene as the records say it has.
TEST_F(FishTest, AFishSentBackFromItsBubbleTakesTheBubbleAlong) {
    tagAQUARIUMFISHCELL& cell0 = records.fish.arrCell[0];
    cell0.nCount = 0;
    cell0.vecAquariumIn.clear();
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    ASSERT_EQ(cell0.vecAquariumIn.size(), 1u);  // placed in this theme
    FishBase* fish = aquarium->getFishList().back();
    world.runFor(3.0);  // popped in, bobbing in the bubble
    eng::ui::Button* bubble = fish->getFishBubble();
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(fish->getFishState(), eFISH_STATE_ARRIVE);
    const eng::Vec2 bubbleAt = bubble->getParent()->convertToWorldSpace(bubble->getPosition());
    fish->retain();
    bubble->retain();

    aquarium->fnFishGotoInvenAction(fish);
    world.tap(bubbleAt);
    world.runFor(5.0);  // past the burst's hearts and the flight

    EXPECT_EQ(fish->getFishBubble(), nullptr);
    EXPECT_EQ(fish->getParent(), nullptr);
    EXPECT_EQ(bubble->getParent(), nullptr);
    const std::vector<eng::Node*> nodes = world.allNodes();
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), fish), 0);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), bubble), 0);
    // Every fish node left in the scene is one the aquarium lists, and the list matches the placements.
    const std::vector<FishBase*>& listed = aquarium->getFishList();
    for (FishBase* shown : world.findAll<FishBase>())
        EXPECT_NE(std::find(listed.begin(), listed.end(), shown), listed.end()) << world.dumpTree();
    EXPECT_EQ(aquarium->fnFindFish(&records.fish, kColour, kSize), nullptr);
    EXPECT_TRUE(cell0.vecAquariumIn.empty());
    EXPECT_EQ(cell0.nCount, 1);
    bubble->release();
    fish->release();
}

// Without the aquarium panel the fish flies to (360, 1280); facing right with that point on its left, it turns
// about in a fifth of pop and pause.
TEST_F(FishTest, AFishFacingAwayFromTheButtonTurnsBeforeItsPop) {
    FishBase* fish = place(records.fish, {600.f, 700.f});
    ASSERT_NE(fish, nullptr);
    fish->retain();
    aquarium->fnFishGotoInvenAction(fish);
    EXPECT_EQ(fish->getFlipValue(), -1);
    world.runFor(0.2 + 1.0 / 60.0);
    EXPECT_FLOAT_EQ(fish->getNormalSkeleton()->getScaleX(), -1.f);
    world.runFor(2.3);
    EXPECT_NEAR(fish->getPositionX(), 360.f, 0.5f);
    EXPECT_NEAR(fish->getPositionY(), 1280.f, 0.5f);
    fish->release();
}

}  // namespace

namespace {

// A level-up reached by placing the fish waits behind the popup that was open; the burst's hearts open it.
TEST_F(FishTest, TheBurstOpensALevelUpThatWaited) {
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    FishBase* fish = aquarium->getFishList().back();
    world.runFor(3.0);
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnGamePopupAquariumOverLimit();
    ASSERT_NE(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_NONE);
    popups->fnGamePopupLevelUp(2, nullptr, nullptr, nullptr, theme(1));
    ASSERT_TRUE(popups->fnLevelUpPending());
    popups->fnAllClosePopup();
    world.step();
    ASSERT_TRUE(popups->fnLevelUpPending());
    fish->CBBurstBubble(fish->getFishBubble(), eng::ui::Widget::TouchEventType::ENDED);
    world.runFor(0.3);
    EXPECT_TRUE(popups->fnLevelUpPending());
    world.runFor(0.15);
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_LEVEL_UP);
}

}  // namespace

namespace {

// The runner's take-out shortcut: a stored copy leaves the inventory and arrives in its bubble; a variant out of
// stock, or none at all, changes nothing and says so.
TEST_F(FishTest, TheTakeOutShortcutPlacesAStoredCopyInItsBubble) {
    eng::LogCapture::instance().setEchoToStderr(false);
    fishtest::writeFishTable(world, {{3, "clown"}});
    tagAQUARIUMFISHDATA* clown = GameData::getShareGameData()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(3));
    ASSERT_NE(clown, nullptr);
    tagAQUARIUMFISHCELL& stocked = clown->arrCell[4];  // colour 2, size 2
    stocked.nCount = 2;
    const eAQUARIUM_THEME theme = GameUserData::getShareGameUserData()->getAquariumTheme();
    const size_t before = aquarium->getFishList().size();
    ASSERT_TRUE(hostsim::placeFish(3, 2, 2));
    ASSERT_EQ(aquarium->getFishList().size(), before + 1);
    FishBase* fish = aquarium->getFishList().back();
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_ARRIVE);
    EXPECT_NE(fish->getFishBubble(), nullptr);
    EXPECT_EQ(fish->getWhereAdded(), int(eWHERE_ADD_CREATURE_INVEN));
    EXPECT_EQ(stocked.nCount, 1);
    EXPECT_EQ(stocked.vecAquariumIn, std::vector<eAQUARIUM_THEME>{theme});

    struct Case {
        const char* name;
        int kind, colour, size;
    };
    const Case refused[] = {
        {"a colour out of stock", 3, 1, 2},
        {"a size no cell has", 3, 2, 4},
        {"a kind not in the table", 99, 2, 2},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        eng::LogCapture::instance().clear();
        eng::LogCapture::instance().setEchoToStderr(false);
        EXPECT_FALSE(hostsim::placeFish(c.kind, c.colour, c.size));
        EXPECT_EQ(aquarium->getFishList().size(), before + 1);
        EXPECT_EQ(stocked.nCount, 1);
        EXPECT_EQ(clown->arrCell[1].nCount, 0);
        const auto& lines = eng::LogCapture::instance().lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.rfind("### placeFish", 0) == 0; }),
                  1);
    }
}

}  // namespace
