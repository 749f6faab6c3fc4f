// FishBase movement with scripted draws: the entry's guards, the wander move's tilt and timing, the glide, the
// quick move, the whale, the approach of a selected fish, and a fish on its way into the inventory.
#include <gtest/gtest.h>

#include "game/aquarium/fish_scene_fixture.h"

namespace {

using fishtest::FishTest;

float normalised(float degrees) {
    const float d = std::fmod(degrees, 360.f);
    return d < 0.f ? d + 360.f : d;
}

TEST_F(FishTest, EatingRunningOrLeavingFishIgnoreTheNextDecision) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    for (eFISH_STATE state : {eFISH_STATE_EAT, eFISH_STATE_RUN, eFISH_STATE_INVEN}) {
        SCOPED_TRACE(int(state));
        fish->stopAllActions();
        fish->runAction(eng::DelayTime::create(10.f));
        fish->setFishState(state);
        fish->fnMove();
        EXPECT_EQ(fish->getFishState(), state);
        EXPECT_EQ(fish->getNumberOfRunningActions(), 1u);  // its own action goes on
    }
    auto* noRecord = new FishBase();
    noRecord->fnMove();
    EXPECT_EQ(noRecord->getNumberOfRunningActions(), 0u);
}

// A fish already flying into the inventory must not be sent wandering by a late callback of its own: it would
// stay in the scene, out of the aquarium's list and records.
TEST_F(FishTest, AFishOnItsWayIntoTheInventoryIsRemovedWhateverCallsItsMove) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    fish->retain();
    aquarium->fnFishGotoInvenAction(fish);
    ASSERT_EQ(fish->getFishState(), eFISH_STATE_INVEN);
    world.runFor(0.5);
    fish->fnMove();
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_INVEN);
    world.runFor(2.2);
    EXPECT_EQ(fish->getParent(), nullptr);
    fish->release();
}

TEST_F(FishTest, AWanderMoveUpAndRightTiltsTheFishAlongItsPath) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    // stop-or-move, move time (3 s), ease (sine-out), distance 20 %, angle 30, tilt over half the time
    script({0, 300, 1, 20, 30, 500});
    fish->fnMove();
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);
    EXPECT_FLOAT_EQ(fish->getLastMoveTime(), 3.f);
    EXPECT_EQ(fish->getTurnCount(), 0);
    const eng::Vec2 target = fish->getArrivePos();
    EXPECT_GT(target.x, 360.f);
    EXPECT_GT(target.y, 700.f);
    // Distance 20 % of 1.2 widths, at 30 degrees.
    const float distance = cell()->getContentSize().width * 1.2f * 0.2f;
    EXPECT_NEAR(target.x - 360.f, std::trunc(std::cos(30.f * 3.14f / 180.f) * distance), 1.f);
    world.runFor(1.5 + 1.0 / 60.0);
    EXPECT_NEAR(normalised(fish->getRotation()), 330.f, 0.01f);
    // The next decision comes at 90 % of the move: the fish is not yet at its target.
    world.runFor(3.0 * 0.9 - 1.5 - 2.0 / 60.0);
    EXPECT_NE(fish->getPosition(), target);
}

TEST_F(FishTest, AMoveThatNeedsATurnLastsAtLeastTwoSeconds) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    // Move time 0.5 s at 180 degrees: behind the fish.
    tagAQUARIUMFISHDATA& record = records.fish;
    record.nNextActionTimeMin = 50;
    record.nNextActionTimeMax = 50;
    script({0, 50, 2, 20, 180, 500});
    fish->fnMove();
    EXPECT_FLOAT_EQ(fish->getLastMoveTime(), 2.f);
    EXPECT_EQ(fish->getFlipValue(), -1);
    EXPECT_TRUE(fish->getTurnSkeleton()->isVisible());
    world.runFor(2.0 / 5.0 + 1.0 / 60.0);
    EXPECT_FLOAT_EQ(fish->getNormalSkeleton()->getScaleX(), -1.f);
}

TEST_F(FishTest, ASwimmingFishGlidesToItsOvershootPointWhenTheDrawStopsIt) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    script({0, 300, 1, 20, 0, 500});  // a 3 s move to the right
    fish->fnMove();
    const eng::Vec2 overshoot = fish->getOvershootPoint();
    EXPECT_NEAR(overshoot.x - fish->getArrivePos().x, 50.f, 1.f);
    // stop-or-move above the move percent (70 of 100): a stop
    script({100, 300});
    fish->fnMove();
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_GLIDE);
    world.runFor(0.6 * 3.0 + 2.0 / 60.0);
    EXPECT_NEAR(fish->getPositionX(), overshoot.x, 3.f);  // the next move has just begun
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);  // and then it always wanders
}

TEST_F(FishTest, AQuickMoveCrossesAtHalfTheAreaWidthPerSecondWithATrail) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    fish->setContinuousArrival(2);
    fish->setEMotion(eMOTION_LIST_GREETING);
    const size_t children = fish->getChildrenCount();
    // stop-or-move, time, ease, distance 30 %, angle 90 (refused), 0
    script({0, 300, 1, 30, 90, 30, 0, 500});
    fish->fnMove();
    EXPECT_EQ(fish->getContinuousArrival(), 1);
    const float width = cell()->getContentSize().width * 1.2f;
    const float expected = std::max(0.4f, width * 0.3f / (width / 2.f));
    EXPECT_NEAR(fish->getLastMoveTime(), expected, 0.01f);
    EXPECT_NEAR(fish->getTrailTime(), 0.4f * expected, 0.01f);
    EXPECT_FLOAT_EQ(fish->getAnimationSpeed(), 6.f);
    EXPECT_EQ(fish->getFastMoveCount(), 1);
    EXPECT_EQ(fish->getChildrenCount(), children);  // no heart particle without its file
}

TEST_F(FishTest, TheWhaleCrossesFromOffScreenToOffScreen) {
    tagAQUARIUMFISHDATA whale = largeFish;
    whale.eKind = eAQUARIUM_FISH_KIND(101);
    whale.strFileName = "whale";
    fishtest::writeFishAssets(world, whale);
    FishBase* fish = place(whale, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    const eng::Size p = cell()->getContentSize();
    const float width = fish->getContentSize().width * fish->getScale();
    script({500});
    fish->fnMove();
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);
    const float x = p.width + width + 100.f;
    const double time = std::hypot(x - 360.f, p.height * 0.5f - 700.f) / 50.0;
    world.runFor(time + 2.0 / 60.0);
    // It reached the right side and turned back the other way at once, without a turn animation.
    EXPECT_EQ(fish->getFlipValue(), -1);
    EXPECT_FLOAT_EQ(fish->getNormalSkeleton()->getScaleX(), -1.f);
    EXPECT_NEAR(fish->getPositionY(), p.height * 0.5f, 1.f);
    EXPECT_LT(fish->getPositionX(), x);
}

TEST_F(FishTest, ASelectedFishFiveHundredAwayIsSlowedToItsApproachSpeed) {
    FishBase* fish = place(records.fish, {100.f, 700.f});
    ASSERT_NE(fish, nullptr);
    fish->setContinuousArrival(3);
    fish->setFishState(eFISH_STATE_SELECT);
    // burst timer, time 5.00 s / 5 = 1 s, the cap's 200, start delay 0, ease rate
    script({40, 500, 5, 200, 0, 500});
    fish->fnSpecificPoint(eng::Rect(600.f, 700.f, 0.f, 0.f));
    EXPECT_EQ(fish->getContinuousArrival(), 0);
    EXPECT_FLOAT_EQ(fish->getBurstTimer(), 40.f);
    EXPECT_TRUE(world.logged("### downspeed run speed"));
    EXPECT_EQ(fish->getRunArea(), eng::Rect(600.f, 700.f, 50.f, 50.f));
    const double t = 500.0 / 200.0 * 1.5;
    world.runFor(t - 0.1);
    EXPECT_LT(fish->getPositionX(), 600.f);
    world.runFor(0.1 + 2.0 / 60.0);
    EXPECT_NEAR(fish->getPositionX(), 600.f, 0.5f);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SELECT);
    EXPECT_TRUE(fish->getNameLabel()->isVisible());
}

}  // namespace

TEST_F(FishTest, AStopBeforeAnyMoveLeavesTheFishWhereItIs) {
    // Restored behind the title, a fish waits for the greeting and makes no move: no overshoot point is set,
    // and the glide has no line to drift along.
    hub->setFromTItle(true);
    hub->setAppStart(false);
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    fish->setFishState(eFISH_STATE_SWIM);
    script({100, 300});  // stop-or-move above the move percent: a stop
    fish->fnMove();
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_GLIDE);
    world.runFor(1.0 / 60.0);  // the glide ends at once and the next move has begun
    EXPECT_NEAR(fish->getPositionX(), 360.f, 5.f);
    EXPECT_NEAR(fish->getPositionY(), 700.f, 5.f);
}

TEST_F(FishTest, ALargeFishBelowItsBandSwimsBackIntoIt) {
    // From y 128 no wander target of the large fish's reach lies in its band (y 640 to 1280): every draw is
    // refused, and without a way back the fish would stand there for good.
    fishtest::writeFishAssets(world, largeFish);
    FishBase* fish = place(largeFish, {144.f, 128.f});
    ASSERT_NE(fish, nullptr);
    fish->fnMove();
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);
    EXPECT_FLOAT_EQ(fish->getArrivePos().x, 144.f);
    EXPECT_FLOAT_EQ(fish->getArrivePos().y, 768.f);  // the band's inner zone, straight above
    world.runFor(8.0);
    EXPECT_GT(fish->getPositionY(), 640.f);
}
