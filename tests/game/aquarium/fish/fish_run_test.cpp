// FishBase runs with scripted draws: a flee's speed cap, turn limit and completion, a feeding approach, and the
// treasure visit from the claim to the last crossing.
#include <gtest/gtest.h>

#include <set>

#include "game/aquarium/fish_scene_fixture.h"

namespace {

using fishtest::FishTest;

TEST_F(FishTest, AKnockTooFastForTheCapRunsAtTheCappedSpeedAndCompletesAtSixtyPercent) {
    records.fish.nNextActionTimeMin = 500;
    records.fish.nNextActionTimeMax = 700;
    FishBase* fish = place(records.fish, {300.f, 700.f});
    ASSERT_NE(fish, nullptr);
    // burst timer, 5.00 s / 5 x 0.4 = 0.4 s over 150 (375 a second), the cap's 340, start delay, ease rate
    script({40, 500, 5, 340, 0, 500});
    fish->fnRunning(eng::Rect(450.f, 700.f, 10.f, 10.f), 1, 1);
    const float t = 150.f / 340.f;
    EXPECT_FLOAT_EQ(fish->getLastMoveTime(), t);
    EXPECT_TRUE(world.logged("### downspeed run speed"));
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_RUN);
    EXPECT_EQ(fish->getTurnCount(), 3);
    EXPECT_EQ(fish->getFastMoveCount(), 1);
    EXPECT_FLOAT_EQ(fish->getTrailTime(), 0.4f * t);
    EXPECT_EQ(fish->getRunArea(), eng::Rect(450.f, 700.f, 60.f, 60.f));
    world.runFor(0.6 * t - 1.0 / 60.0);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_RUN);
    world.runFor(2.0 / 60.0);
    EXPECT_NE(fish->getFishState(), eFISH_STATE_RUN);
    EXPECT_EQ(fish->getRunArea(), eng::Rect());
    EXPECT_TRUE(world.logged("### fnCompleteFishAction  isGoFarCheck = false ###"));
}

TEST_F(FishTest, ARunBehindTheFishTurnsWithinASecondAndLargeOrSleepingFishDoNotRun) {
    records.fish.nNextActionTimeMin = 2000;
    records.fish.nNextActionTimeMax = 2000;
    FishBase* fish = place(records.fish, {600.f, 700.f});
    ASSERT_NE(fish, nullptr);
    script({40, 2000, 5, 0, 500});  // 4 s over 400
    fish->fnRunning(eng::Rect(200.f, 700.f, 0.f, 0.f), 1, 1);
    EXPECT_FLOAT_EQ(fish->getLastMoveTime(), 1.f);
    EXPECT_EQ(fish->getFlipValue(), -1);

    fishtest::writeFishAssets(world, largeFish);
    FishBase* large = place(largeFish, {300.f, 900.f});
    FishBase* sleeper = place(records.fish, {300.f, 500.f});
    sleeper->setEMotion(eMOTION_LIST_SLEEP);
    for (FishBase* ignoring : {large, sleeper}) {
        ignoring->fnRunning(eng::Rect(500.f, 700.f, 0.f, 0.f), 1, 1);
        EXPECT_EQ(ignoring->getFishState(), eFISH_STATE_IDLE);
        EXPECT_EQ(ignoring->getRunArea(), eng::Rect());
    }
}

TEST_F(FishTest, AFedFishTurnsForTwoSecondsEatsThePelletAndDartsOff) {
    FishBase* fish = place(records.fish, {500.f, 700.f});
    ASSERT_NE(fish, nullptr);
    world.writePng("img/food.png", 10, 10);
    eng::Sprite* pellet = eng::Sprite::create("img/food.png");
    pellet->setPosition({250.f, 700.f});  // 250 behind it: n = 1
    cell()->addChild(pellet);
    fish->setEMotion(eMOTION_LIST_HUNGRY);
    script({40, 200, 4, 0});  // 2.00 s / 4 = 0.5 s, then at least 2 s for the turn
    fish->fnFeeding(pellet, 1, 2);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_EAT);
    EXPECT_FLOAT_EQ(fish->getLastMoveTime(), 2.f);
    EXPECT_EQ(fish->getFoodPellet(), pellet);
    world.runFor(0.7 * 2.0 - 1.0 / 60.0);
    EXPECT_EQ(pellet->getOpacity(), 255);
    world.runFor(2.0 / 60.0);
    EXPECT_EQ(pellet->getOpacity(), 0);
    EXPECT_EQ(fish->getFoodPellet(), nullptr);
    EXPECT_TRUE(world.logged("### fnCompleteFishAction isGoFarCheck = true ###"));
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);
    EXPECT_FALSE(fish->getGoFarCheck());
}

// Watches a treasure visit frame by frame.
struct VisitLog {
    std::set<int> steps;
    std::vector<int> crossingZ;  // the fish's z-order at each crossing's start
    int balloons = 0;            // "2.png" shown
    int marks = 0;               // "3.png" shown
};

TEST_F(FishTest, AVisitTurnsSwimsUpPausesShowsSurpriseAndCrossesTheChestFourTimes) {
    eng::ui::Button* chest = landChest({500.f, 350.f});
    FishBase* fish = place(records.fish, {350.f, 420.f});
    ASSERT_NE(fish, nullptr);
    fish->setScale(0.5f);  // the run brings it back to its record scale
    hub->setEMotionLockTimer(0.f);
    fish->fnMove();
    ASSERT_EQ(fish->getEMotion(), eMOTION_LIST_TREASURE);
    EXPECT_EQ(aquarium->getTreasureBoxConnectFish(), 0);  // claimed
    EXPECT_EQ(fish->getTreasureBoxConnectStep(), 1);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_GLIDE);
    VisitLog log;
    std::vector<eng::Node*> seen;  // held until the end, so no address comes back
    int lastStep = 1;
    size_t lastPoints = 0;
    for (int frame = 0; frame < 60 * 40 && fish->getEMotion() == eMOTION_LIST_TREASURE; ++frame) {
        for (eng::Node* child : fish->getChildren()) {
            if (child->getContentSize() != eng::Size(40.f, 40.f)) continue;
            if (std::find(seen.begin(), seen.end(), child) != seen.end()) continue;
            child->retain();
            seen.push_back(child);
            // The turn's balloon comes at step 1, the surprise at step 4.
            if (fish->getTreasureBoxConnectStep() <= 2) ++log.balloons;
            else ++log.marks;
        }
        world.step();
        log.steps.insert(fish->getTreasureBoxConnectStep());
        if (fish->getPathPoints().size() < lastPoints || (lastStep == 6 && fish->getTreasureBoxConnectStep() == 7))
            log.crossingZ.push_back(fish->getLocalZOrder());
        if (fish->getTreasureBoxConnectStep() == 3 && lastStep == 2) {
            EXPECT_EQ(fish->getLocalZOrder(), chest->getLocalZOrder() + 1);
        }
        lastPoints = fish->getPathPoints().size();
        lastStep = fish->getTreasureBoxConnectStep();
    }
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
    EXPECT_EQ(fish->getTreasureBoxConnectStep(), 0);
    // Step 2 passes within the balloon's callback: the approach starts at once and the step is 3.
    for (int step : {1, 3, 4, 5, 6}) EXPECT_TRUE(log.steps.count(step)) << step;
    EXPECT_GE(log.balloons, 1);
    EXPECT_EQ(log.marks, 1);
    ASSERT_EQ(log.crossingZ.size(), 4u);
    for (size_t i = 1; i < log.crossingZ.size(); ++i) EXPECT_NE(log.crossingZ[i], log.crossingZ[i - 1]);
    EXPECT_NEAR(fish->getScale(), records.fish.fScale, 0.01f);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);
    for (eng::Node* node : seen) node->release();
}

// Moves of a tenth of a second end the turn long before its balloon: the turn repeats with a balloon each time,
// and only the first may move the visit on, or a skipped surprise would leave the fish waiting for ever.
TEST_F(FishTest, AShortMoveRepeatsTheTurnButEveryStepStillComesOnce) {
    records.fish.nNextActionTimeMin = 10;
    records.fish.nNextActionTimeMax = 10;
    landChest({500.f, 350.f});
    FishBase* fish = place(records.fish, {350.f, 420.f});
    ASSERT_NE(fish, nullptr);
    fish->fnMove();  // its last move, made when it was placed, took 0.1 s
    ASSERT_EQ(fish->getEMotion(), eMOTION_LIST_TREASURE);
    std::vector<int> steps{fish->getTreasureBoxConnectStep()};
    for (int frame = 0; frame < 60 * 40 && fish->getEMotion() == eMOTION_LIST_TREASURE; ++frame) {
        world.step();
        if (fish->getTreasureBoxConnectStep() != steps.back()) steps.push_back(fish->getTreasureBoxConnectStep());
    }
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
    EXPECT_EQ(steps, (std::vector<int>{1, 3, 4, 5, 6, 7, 0}));  // 2 passes within the balloon's callback
}

TEST_F(FishTest, OnlyAFishFacingALandedChestWithinReachAndAtRestClaimsIt) {
    struct Case {
        const char* name;
        eng::Vec2 at;
        int flip;
        int burst;
        float lock;
        bool claims;
    };
    const Case cases[] = {
        {"facing it, 150 away", {350.f, 400.f}, 1, 0, 0.f, true},
        {"facing away", {350.f, 400.f}, -1, 0, 0.f, false},
        {"500 away", {0.f, 350.f}, 1, 0, 0.f, false},
        {"in a burst", {350.f, 400.f}, 1, 2, 0.f, false},
        {"emotions locked", {350.f, 400.f}, 1, 0, 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        landChest({500.f, 350.f});
        FishBase* fish = place(records.fish, c.at);
        ASSERT_NE(fish, nullptr);
        fish->setFlipValue(c.flip);
        fish->getNormalSkeleton()->setScale(float(c.flip), 1.f);
        fish->setContinuousArrival(c.burst);
        hub->setEMotionLockTimer(c.lock);
        fish->fnMove();
        EXPECT_EQ(fish->getEMotion() == eMOTION_LIST_TREASURE, c.claims);
        EXPECT_EQ(aquarium->getTreasureBoxConnectFish(), c.claims ? 0 : 2);
        aquarium->fnFishGotoInvenAction(fish);
    }
    // A second fish finds the chest taken.
    landChest({500.f, 350.f});
    FishBase* first = place(records.fish, {350.f, 400.f});
    FishBase* second = place(records.fish, {650.f, 400.f});
    second->setFlipValue(-1);
    second->getNormalSkeleton()->setScale(-1.f, 1.f);
    first->fnMove();
    second->fnMove();
    EXPECT_EQ(first->getEMotion(), eMOTION_LIST_TREASURE);
    EXPECT_EQ(second->getEMotion(), eMOTION_LIST_NONE);
}

TEST_F(FishTest, AHiddenChestEndsTheVisitAndALateBalloonCannotSendAGoneFishWandering) {
    eng::ui::Button* chest = landChest({500.f, 350.f});
    FishBase* fish = place(records.fish, {350.f, 420.f});
    ASSERT_NE(fish, nullptr);
    fish->fnMove();
    ASSERT_EQ(fish->getTreasureBoxConnectStep(), 1);
    chest->setVisible(false);
    fish->fnMove();
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
    EXPECT_EQ(fish->getTreasureBoxConnectStep(), 0);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);

    // The turn's balloon outlives the fish's actions; the fish leaves for the inventory before it fires.
    chest->setVisible(true);
    aquarium->setTreasureBoxConnectFish(2);
    FishBase* visitor = place(records.fish, {350.f, 400.f});
    visitor->fnMove();
    ASSERT_EQ(visitor->getTreasureBoxConnectStep(), 1);
    visitor->retain();
    aquarium->fnFishGotoInvenAction(visitor);
    world.runFor(3.0);
    EXPECT_EQ(visitor->getParent(), nullptr);
    EXPECT_EQ(visitor->getFishState(), eFISH_STATE_INVEN);
    visitor->release();
}

}  // namespace
