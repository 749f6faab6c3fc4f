// Emotions in the scene: a request reaches a free fish, waits out the emotion lock, and outside the aquarium only
// clears; the schedule asks for the new-item reaction and pauses while a chest waits.
#include <gtest/gtest.h>

#include "game/aquarium/aquarium_fixture.h"
#include "core/game_base.h"

namespace {

using aquatest::AquariumTest;

constexpr auto kColour = eAQUARIUM_COLOR_KIND(1);

class EmotionTest : public AquariumTest {
protected:
    FishBase* addFish(Aquarium* aquarium, eAQUARIUM_FISH_SIZE_KIND size, eng::Vec2 at) {
        EXPECT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, size, eWHERE_ADD_CREATURE_LOAD));
        FishBase* fish = aquarium->getFishList().back();
        fish->stopAllActions();
        fish->setPosition(at);
        return fish;
    }
};

}  // namespace

TEST_F(EmotionTest, ARequestReachesAFreeFishOnlyInTheAquariumAndOutsideTheLock) {
    Aquarium* aquarium = enter(1);
    open();
    FishBase* fish = addFish(aquarium, eAQUARIUM_FISH_SIZE_KIND(1), {300.f, 600.f});
    hub->setEMotionLockTimer(5.f);
    aquarium->fnEMotionListSetting(eMOTION_LIST_SLEEP);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
    hub->setEMotionLockTimer(0.f);
    aquarium->fnEMotionListSetting(eMOTION_LIST_SLEEP);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_SLEEP);
    // A second request finds no free fish and leaves everything as it was.
    aquarium->fnEMotionListSetting(eMOTION_LIST_WISH);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_SLEEP);
}

TEST_F(EmotionTest, LoversOfOneKindAndTwoSizes) {
    Aquarium* aquarium = enter(1);
    open();
    FishBase* a = addFish(aquarium, eAQUARIUM_FISH_SIZE_KIND(1), {300.f, 600.f});
    FishBase* b = addFish(aquarium, eAQUARIUM_FISH_SIZE_KIND(2), {350.f, 620.f});
    hub->setEMotionLockTimer(0.f);
    aquarium->fnEMotionListSetting(eMOTION_LIST_LOVE);
    EXPECT_EQ(a->getEMotion(), eMOTION_LIST_LOVE);
    EXPECT_FLOAT_EQ(a->getMotionHeartInitTime(), 0.5f);
    // The later lover of the kind loses its balloon: without one, its emotion ends.
    EXPECT_EQ(b->getEMotion(), eMOTION_LIST_NONE);
    EXPECT_FLOAT_EQ(b->getMotionHeartInitTime(), 0.5f);
}

TEST_F(EmotionTest, GreetingReachesThreeOfFourAndFreesEveryFish) {
    Aquarium* aquarium = enter(1);
    std::vector<FishBase*> fish;
    for (int i = 0; i < 2; ++i) {
        fish.push_back(addFish(aquarium, eAQUARIUM_FISH_SIZE_KIND(1), {100.f + 150.f * float(i), 600.f}));
        fish.push_back(addFish(aquarium, eAQUARIUM_FISH_SIZE_KIND(2), {100.f + 150.f * float(i), 800.f}));
    }
    for (FishBase* f : fish) f->setMoveLock(true);
    hub->setEMotionLockTimer(0.f);
    aquarium->fnEMotionListSetting(eMOTION_LIST_GREETING);
    int greeted = 0;
    for (FishBase* f : fish) {
        EXPECT_FALSE(f->getMoveLock());
        if (f->getEMotion() == eMOTION_LIST_GREETING) {
            ++greeted;
            EXPECT_GE(f->getContinuousArrival(), 3);
            EXPECT_LE(f->getContinuousArrival(), 4);
        }
    }
    EXPECT_EQ(greeted, 3);
}

TEST_F(EmotionTest, OutsideTheAquariumARequestOnlyClears) {
    Aquarium* aquarium = enter(1);
    open();
    FishBase* fish = addFish(aquarium, eAQUARIUM_FISH_SIZE_KIND(1), {300.f, 600.f});
    hub->setEMotionLockTimer(0.f);
    hubtest::HubTest::goThrough({eGAME_STATE_VIEW_CHANGE});
    aquarium->fnEMotionListSetting(eMOTION_LIST_SLEEP);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
}
