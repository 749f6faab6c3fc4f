// Feeding in the scene: the can's flight and two pours, pellets sent to free fish, the end of the eating and the
// 50 coins paid once per feeding.
#include <gtest/gtest.h>

#include <algorithm>

#include "aquarium/panel/game_aquarium_ui.h"
#include "game/aquarium/aquarium_fixture.h"
#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "engine/director.h"
#include "engine/ui/button.h"

namespace {

using aquatest::AquariumTest;

constexpr auto kColour = eAQUARIUM_COLOR_KIND(1);
constexpr auto kSize = eAQUARIUM_FISH_SIZE_KIND(1);

class FeedingTest : public AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        for (const char* name : {"img/aquarium/food/ico_feed_01.png", "img/aquarium/food/ico_feed_02.png",
                                 "img/aquarium/food/ico_feed_03.png"})
            world.writePng(name, 16, 16);
    }

    // The can: the cell's child made from the food picture.
    eng::Sprite* can(Aquarium* aquarium) const {
        for (eng::Node* child : aquarium->fnFirstCellSprite()->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child); sprite != nullptr && sprite->getGlobalZOrder() == 1.f)
                return sprite;
        return nullptr;
    }

    int coins() const { return GameUserData::getShareGameUserData()->getCoinCount(); }
    bool feedTimerShown() const {
        const GameAquariumUI* panel = GameUIMgr::getShareGameUIMgr()->getGameAquariumUI();
        return panel == nullptr || panel->m_bFeedTimerVisible;
    }
    size_t coinSounds() const {
        return size_t(std::count_if(world.audioCalls().begin(), world.audioCalls().end(),
                                    [](const eng::AudioCall& c) { return c.file.find("sound/Coins") == 0; }));
    }
};

}  // namespace

TEST_F(FeedingTest, TheCanFliesToTheWaterPoursTwiceAndFliesBack) {
    Aquarium* aquarium = enter(1);
    open();
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    ASSERT_NE(cell, nullptr);
    auto* button = eng::ui::Button::create();
    button->setPosition({600.f, 200.f});
    aquarium->addChild(button);
    aquarium->fnFishFeeding(button);
    eng::Sprite* food = can(aquarium);
    ASSERT_NE(food, nullptr);
    const float g = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    const eng::Size size = cell->getContentSize();
    const eng::Vec2 start = cell->convertToNodeSpace(aquarium->convertToWorldSpace({600.f, 200.f}));
    EXPECT_NEAR(food->getPosition().x, start.x, 1e-3);
    EXPECT_NEAR(food->getPosition().y, start.y, 1e-3);
    EXPECT_FLOAT_EQ(food->getScale(), 0.6f * g);
    EXPECT_FALSE(feedTimerShown());
    world.runFor(0.5);
    EXPECT_NEAR(food->getScale(), 2.f * g, 1e-3);
    world.runFor(0.4);
    const eng::Vec2 pour(size.width * 0.6f, size.height * 0.7f);
    EXPECT_NEAR(food->getPosition().x, pour.x, 0.5);
    EXPECT_NEAR(food->getPosition().y, pour.y, 0.5);
    const float turn = GameMath::getShareGameMath()->fnDegreeOfPointInPoint(pour, {size.width * 0.5f, size.height * 0.5f});
    EXPECT_NEAR(food->getRotation(), turn + 90.f - 360.f, 0.5);
    EXPECT_TRUE(aquarium->getFoodList().empty());
    // The first pour: 1 pellet of a limit of 2 (1 to half the limit); the second makes up the limit.
    world.runFor(0.4);
    EXPECT_EQ(aquarium->getFoodList().size(), 1u);
    world.runFor(0.4);
    EXPECT_EQ(aquarium->getFoodList().size(), size_t(aquatest::kFishLimit));
    for (const eng::Sprite* pellet : aquarium->getFoodList()) {
        EXPECT_EQ(pellet->getParent(), cell);
        EXPECT_GE(pellet->getPosition().x, 0.275f * size.width - 0.5f);
        EXPECT_LE(pellet->getPosition().x, 0.575f * size.width + 0.5f);
        EXPECT_GE(pellet->getPosition().y, 0.1f * size.height - 0.5f);
        EXPECT_LE(pellet->getPosition().y, 0.5f * size.height + 0.5f);
    }
    world.runFor(1.2);
    EXPECT_EQ(can(aquarium), nullptr);
}

TEST_F(FeedingTest, WithoutFishTheCoinsArePaidAtOnceAndOnce) {
    Aquarium* aquarium = enter(1);
    open();
    const int before = coins();
    aquarium->fnFishFeeding(nullptr);
    world.runFor(1.4);  // the first pour
    ASSERT_FALSE(aquarium->getFoodList().empty());
    EXPECT_EQ(coins(), before + 50);
    EXPECT_EQ(hub->getBeforeCoin(), before);
    EXPECT_TRUE(feedTimerShown());
    const size_t sounds = coinSounds();
    EXPECT_GT(sounds, 0u);
    world.runFor(2.0);
    aquarium->fnFishFoodComplete();
    EXPECT_EQ(coins(), before + 50);
    EXPECT_EQ(coinSounds(), sounds);
    for (const eng::Sprite* pellet : aquarium->getFoodList()) EXPECT_EQ(pellet->getOpacity(), 0);
    // A new feeding removes the old pellets and pays its own.
    const std::vector<eng::Sprite*> old = aquarium->getFoodList();
    for (eng::Sprite* pellet : old) pellet->retain();
    aquarium->fnFishFeeding(nullptr);
    EXPECT_TRUE(aquarium->getFoodList().empty());
    for (eng::Sprite* pellet : old) {
        EXPECT_EQ(pellet->getParent(), nullptr);
        pellet->release();
    }
    world.runFor(1.4);
    EXPECT_EQ(coins(), before + 100);
}

TEST_F(FeedingTest, OneFishPerPelletTheFirstFreeInListOrder) {
    Aquarium* aquarium = enter(1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, eAQUARIUM_FISH_SIZE_KIND(2), eWHERE_ADD_CREATURE_LOAD));
    open();
    FishBase* first = aquarium->getFishList()[0];
    FishBase* second = aquarium->getFishList()[1];
    aquarium->fnFishFeeding(nullptr);
    world.runFor(1.6);  // the first pour has landed: one pellet
    ASSERT_EQ(aquarium->getFoodList().size(), 1u);
    EXPECT_EQ(first->getFishState(), eFISH_STATE_EAT);
    EXPECT_EQ(first->getFoodPellet(), aquarium->getFoodList()[0]);
    EXPECT_NE(second->getFishState(), eFISH_STATE_EAT);
    world.runFor(0.4);  // the second pellet goes to the next free fish
    ASSERT_EQ(aquarium->getFoodList().size(), 2u);
    EXPECT_EQ(second->getFishState(), eFISH_STATE_EAT);
    EXPECT_EQ(second->getFoodPellet(), aquarium->getFoodList()[1]);
}

TEST_F(FeedingTest, TheEndFadesWhatIsLeftAndPaysOnce) {
    Aquarium* aquarium = enter(1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    open();
    FishBase* fish = aquarium->getFishList()[0];
    const int before = coins();
    aquarium->fnFishFeeding(nullptr);
    world.runFor(1.8);
    ASSERT_EQ(aquarium->getFoodList().size(), 2u);
    // Nothing eaten yet: no end, whatever the fish does.
    fish->stopAllActions();
    fish->setFishState(eFISH_STATE_IDLE);
    world.step();
    EXPECT_FALSE(aquarium->getFoodFinished());
    // One pellet eaten (hidden) and no fish eating: the rest fades and the coins come 0.5 s later.
    fish->stopAllActions();
    fish->setFishState(eFISH_STATE_GLIDE);
    aquarium->getFoodList()[0]->setOpacity(0);
    world.step();
    EXPECT_TRUE(aquarium->getFoodFinished());
    EXPECT_EQ(coins(), before);
    EXPECT_GT(aquarium->getFoodList()[1]->getNumberOfRunningActions(), 0u);
    world.runFor(0.55);
    EXPECT_EQ(coins(), before + 50);
    EXPECT_EQ(aquarium->getFoodList()[1]->getOpacity(), 0);
    EXPECT_TRUE(feedTimerShown());
    aquarium->fnFishFoodComplete();
    EXPECT_EQ(coins(), before + 50);
}

// A feeding started while a fish still heads for a pellet of the last one removes that pellet: the fish forgets
// it (no freed pellet is touched when it arrives) and the new feeding pays its own 50 coins.
TEST_F(FeedingTest, ANewFeedingWhileAFishHeadsForAnOldPelletPaysItsOwn) {
    Aquarium* aquarium = enter(1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    open();
    FishBase* fish = aquarium->getFishList()[0];
    const int before = coins();
    aquarium->fnFishFeeding(nullptr);
    world.runFor(1.6);
    ASSERT_NE(fish->getFoodPellet(), nullptr);
    aquarium->fnFishFeeding(nullptr);
    EXPECT_EQ(fish->getFoodPellet(), nullptr);
    EXPECT_TRUE(aquarium->getFoodList().empty());
    world.runFor(20.f);  // the old approach ends, the new pellets are eaten, the feeding ends
    EXPECT_EQ(coins(), before + 50);
}
