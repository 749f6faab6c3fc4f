// Tests of the effect node: bubbles, the fast bubbles' sway and expiry, hearts, the coin pick-up, the falling entrance.
#include "core/game_common_action_mgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "data/game_user_data.h"
#include "engine/audio.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/sprite_batch_node.h"
#include "support/world.h"

namespace {

using Record = GameCommonActionMgr::tagFASTMOVEBUBBLE;

// The tests start effects on a shared manager and check them against computed positions. Two
// clocks are involved: fnTick, called by hand, sways the fast bubbles and drops finished ones,
// while world.step and world.runFor advance the actions that rise, scale, fade and remove nodes.
// Random draws are scripted to fix the outcome and recorded to check their bounds and order; this
// type holds the bounds of one draw. The fixture supplies the pictures and the world, and a
// derived fixture repeats the bubble check on a taller screen.
struct Range {
    int low;
    int high;
    bool operator==(const Range&) const = default;
};

class EffectNodeTest : public ::testing::Test {
protected:
    // The options let a derived fixture choose another screen shape before the world is built.
    explicit EffectNodeTest(const testkit::WorldOptions& options = {}) : world(options) {}

    // The pictures must exist before an effect asks for them. Tests of a missing picture delete
    // the file again.
    void SetUp() override {
        world.writePng("img/aquarium/theme/bubble.png", 20, 20);
        world.writePng("img/aquarium/theme/heart.png", 24, 24);
        world.writePng("img/ui/ico_common_01.png", 40, 40);
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        // Without recording, drawRanges would have no draws to report.
        eng::Random::instance().setRecording(true);
    }

    // Both accessors return shared objects, so the bubble records and the low-specification switch
    // are common to all calls within a test.
    static GameCommonActionMgr* effects() { return GameCommonActionMgr::getShareGameCommonActionMgr(); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }

    // A parent at the origin of the running scene.
    eng::Node* addParent(eng::Size size = {720.f, 1280.f}) const {
        eng::Node* parent = eng::Node::create();
        parent->setContentSize(size);
        world.scene()->addChild(parent);
        return parent;
    }

    // Keeps the bounds of each draw in the order drawn and drops the drawn value. The casts let
    // the bounds be compared with plain integers.
    static std::vector<Range> drawRanges() {
        std::vector<Range> out;
        for (const eng::RandomDraw& draw : eng::Random::instance().draws())
            out.push_back({int(draw.low), int(draw.high)});
        return out;
    }

    // Keeps the order of the child list, which the tests rely on when they take the first or
    // second bubble by index.
    template <class T>
    static std::vector<T*> childrenOf(eng::Node* parent) {
        std::vector<T*> out;
        for (eng::Node* child : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
        return out;
    }
    // Pictures the effects add, without the batch nodes that carry their sheets.
    static std::vector<eng::Sprite*> spritesOf(eng::Node* parent) { return childrenOf<eng::Sprite>(parent); }

    // GoogleTest builds a new fixture object for each test, so each test gets its own world.
    testkit::World world;
};

// --- fast rising bubbles ---

TEST_F(EffectNodeTest, FastBubbleDrawsScaleStepAndAmplitudeInThatOrder) {
    user();
    eng::Node* parent = addParent();
    // The values are consumed in order: 55 becomes a scale of 0.55, 6 the sway step in degrees per
    // tick, 20 the sway amplitude.
    eng::Random::instance().pushScripted({55, 6, 20});
    // Only the record of past draws is emptied here. The scripted values stay queued for the call
    // below.
    eng::Random::instance().clearDraws();

    effects()->fnFastUpBubble(parent, {100.f, 200.f}, 2.f, 1.f, 2.f, 300.f);

    EXPECT_EQ(drawRanges(), (std::vector<Range>{{40, 70}, {4, 8}, {10, 30}}));
    ASSERT_EQ(spritesOf(parent).size(), 1u);
    eng::Sprite* bubble = spritesOf(parent)[0];
    // The drawn scale is multiplied by the fifth argument: 0.55 x 2 = 1.1.
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.55f * 2.f);
    EXPECT_EQ(bubble->getLocalZOrder(), 10000);
    EXPECT_EQ(bubble->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(bubble->getPosition(), eng::Vec2(100.f, 200.f));
    ASSERT_EQ(effects()->fnGetFastMoveBubbles().size(), 1u);
    const Record& record = effects()->fnGetFastMoveBubbles()[0];
    EXPECT_EQ(record.pBubble.get(), bubble);
    EXPECT_EQ(record.nStep, 6);
    EXPECT_EQ(record.nAmplitude, 20);
    // The starting x is kept because each tick computes the sway around it and not from the
    // current position, so the bubble does not drift.
    EXPECT_EQ(record.fOriginX, 100.f);
    // Starting at angle 0 means that the first tick leaves the bubble at its starting x.
    EXPECT_EQ(record.nAngle, 0);
}

TEST_F(EffectNodeTest, FastBubbleSwaysOneStepPerFrameRisesAndIsRemovedWhenItsRiseEnds) {
    user();
    eng::Node* parent = addParent();
    eng::Random::instance().pushScripted({50, 6, 20});
    effects()->fnFastUpBubble(parent, {100.f, 200.f}, 2.f, 1.f, 1.f, 300.f);
    eng::Sprite* bubble = spritesOf(parent).at(0);

    // Each tick places the bubble by the current angle and then advances it. With step 6 and
    // amplitude 20, frame 0 gives x = 100, frame 1 gives 100 + sin(6°) x 20 = 102.09 and frame 4
    // gives 100 + sin(24°) x 20 = 108.13. The long factor turns degrees into radians.
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        effects()->fnTick(0.5f);  // the frame time does not matter
        EXPECT_NEAR(bubble->getPositionX(), 100.f + std::sin(6.f * frame * 0.017453289f) * 20.f, 1e-4f);
    }
    // The rise belongs to the world's clock; the five ticks above did not advance it. After 1 s of
    // 2 s the bubble has done half of 300, so y = 200 + 150 = 350.
    world.runFor(1.0);
    EXPECT_NEAR(bubble->getPositionY(), 350.f, 1e-3f);
    world.runFor(1.0);
    EXPECT_NEAR(bubble->getPositionY(), 500.f, 1e-3f);

    // Reaching the end of the rise does not remove the bubble. The next tick notices it and drops
    // both the record and the sprite.
    effects()->fnTick(1.f / 64);
    EXPECT_TRUE(effects()->fnGetFastMoveBubbles().empty());
    EXPECT_TRUE(spritesOf(parent).empty());
}

TEST_F(EffectNodeTest, FastBubbleWithDirectionZeroAndNoRiseSwaysLeftAndRisesOverTheScreen) {
    user();
    eng::Node* parent = addParent();
    eng::Random::instance().pushScripted({40, 4, 10});
    effects()->fnFastUpBubble(parent, {300.f, 0.f}, 1.f, 0.f, 1.f, 0.f);
    eng::Sprite* bubble = spritesOf(parent).at(0);
    // Direction 0 negates the drawn step, so the sway begins to the left; direction 1 in the other
    // tests keeps it positive.
    EXPECT_EQ(effects()->fnGetFastMoveBubbles().at(0).nStep, -4);

    effects()->fnTick(0.f);
    effects()->fnTick(0.f);
    // The first tick uses angle 0 and the second -4 degrees: 300 - sin(4°) x 10 = 299.30.
    EXPECT_NEAR(bubble->getPositionX(), 300.f - std::sin(4.f * 0.017453289f) * 10.f, 1e-4f);
    world.runFor(1.0);
    // A rise of 0 stands for the screen height plus 50. The bubble starts at y = 0 and so ends at
    // 1330.
    EXPECT_NEAR(bubble->getPositionY(), 1280.f + 50.f, 1e-3f);
}

TEST_F(EffectNodeTest, FastBubblesExpireOneByOneAndForgettingThemStopsTheSway) {
    user();
    eng::Node* parent = addParent();
    // Three draws for each of the three bubbles.
    eng::Random::instance().pushScripted({50, 5, 20, 50, 5, 20, 50, 5, 20});
    effects()->fnFastUpBubble(parent, {100.f, 0.f}, 0.5f, 1.f, 1.f, 100.f);
    effects()->fnFastUpBubble(parent, {200.f, 0.f}, 2.f, 1.f, 1.f, 100.f);
    effects()->fnFastUpBubble(parent, {300.f, 0.f}, 2.f, 1.f, 1.f, 100.f);
    // The reference keeps the first sprite alive after its removal, so that its parent can still
    // be read below.
    const eng::RefPtr<eng::Sprite> first = spritesOf(parent).at(0);
    eng::Sprite* second = spritesOf(parent).at(1);

    // Ends the rise of the first bubble only; the other two take 2 s.
    world.runFor(0.5);
    effects()->fnTick(0.f);
    ASSERT_EQ(effects()->fnGetFastMoveBubbles().size(), 2u);
    EXPECT_EQ(first->getParent(), nullptr) << "the finished bubble went with its record";
    EXPECT_EQ(effects()->fnGetFastMoveBubbles()[0].pBubble.get(), second);
    EXPECT_EQ(spritesOf(parent).size(), 2u);

    // One more tick puts the second bubble's angle at 10 degrees. Any further sway would shift x
    // visibly, from 201.74 to 203.47, so an unchanged x below proves that swaying has stopped.
    effects()->fnTick(0.f);
    // Drops the records but not the sprites: the rises run on as actions of the world.
    effects()->fnFastUpBubbleAllDestroy();
    EXPECT_TRUE(effects()->fnGetFastMoveBubbles().empty());
    const float x = second->getPositionX();
    const float y = second->getPositionY();
    world.step(8);
    effects()->fnTick(0.f);
    effects()->fnTick(0.f);
    EXPECT_EQ(second->getPositionX(), x);
    EXPECT_GT(second->getPositionY(), y) << "still rising";
    EXPECT_EQ(spritesOf(parent).size(), 2u);
}

TEST_F(EffectNodeTest, BubblesFinishingTogetherLeaveAtOnceAndTheRestKeepTheirOrderAndPhase) {
    user();
    eng::Node* parent = addParent();
    // Bubbles 0, 2, 3 and 6 finish together. They cover the first, the last and two neighbouring
    // records, the places where erasing during a loop could skip or misplace one.
    const float durations[] = {0.5f, 2.f, 0.5f, 0.5f, 2.f, 2.f, 0.5f};
    for (size_t i = 0; i < std::size(durations); ++i) {
        // The step differs between neighbours and stays within its range of 4 to 8, so a record
        // matched with the wrong sprite would show.
        eng::Random::instance().pushScripted({50, int(4 + i % 5), 10});
        effects()->fnFastUpBubble(parent, {float(100 * i), 0.f}, durations[i], 1.f, 1.f, 100.f);
    }
    const std::vector<eng::Sprite*> made = spritesOf(parent);
    ASSERT_EQ(made.size(), std::size(durations));
    // One tick while all seven are rising; the tick after the run removes four and must still sway
    // the other three exactly once.
    effects()->fnTick(0.f);
    world.runFor(0.5);
    effects()->fnTick(0.f);

    const auto& records = effects()->fnGetFastMoveBubbles();
    const size_t longOnes[] = {1, 4, 5};
    ASSERT_EQ(records.size(), std::size(longOnes));
    for (size_t k = 0; k < std::size(longOnes); ++k) {
        SCOPED_TRACE(longOnes[k]);
        EXPECT_EQ(records[k].pBubble.get(), made[longOnes[k]]);
        // Bubble 1 has step 5 and so angle 10, bubble 4 has 8 and 16, bubble 5 has 4 and 8.
        EXPECT_EQ(records[k].nAngle, 2 * records[k].nStep) << "swayed on both ticks";
        EXPECT_EQ(records[k].fOriginX, float(100 * longOnes[k]));
    }
    EXPECT_EQ(spritesOf(parent), (std::vector<eng::Sprite*>{made[1], made[4], made[5]}));
}

TEST_F(EffectNodeTest, BubbleSheetIsMadeOnlyUnderTheFirstParentEver) {
    user();
    eng::Node* first = addParent();
    eng::Node* second = addParent();
    effects()->fnFastUpBubble(first, {0.f, 0.f}, 1.f, 1.f, 1.f, 10.f);
    effects()->fnFastUpBubble(second, {0.f, 0.f}, 1.f, 1.f, 1.f, 10.f);
    // Returning to the first parent must not add a second batch node there.
    effects()->fnFastUpBubble(first, {0.f, 0.f}, 1.f, 1.f, 1.f, 10.f);
    EXPECT_EQ(childrenOf<eng::SpriteBatchNode>(first).size(), 1u);
    EXPECT_TRUE(childrenOf<eng::SpriteBatchNode>(second).empty());
    // The second parent gets its bubble all the same; only the batch node is missing.
    EXPECT_EQ(spritesOf(second).size(), 1u);
}

TEST_F(EffectNodeTest, NoFastBubbleInLowSpecificationOrWithoutItsPicture) {
    user()->fnLowSpecificationOnOff(true);
    eng::Node* parent = addParent();
    eng::Random::instance().clearDraws();
    effects()->fnFastUpBubble(parent, {0.f, 0.f}, 1.f, 1.f, 1.f, 10.f);
    EXPECT_TRUE(parent->getChildren().empty());
    // The switch is checked before anything is drawn, so an effect that is turned off does not use
    // up random values.
    EXPECT_TRUE(drawRanges().empty());

    user()->fnLowSpecificationOnOff(false);
    std::filesystem::remove(world.contentRoot() / "img/aquarium/theme/bubble.png");
    effects()->fnFastUpBubble(parent, {0.f, 0.f}, 1.f, 1.f, 1.f, 10.f);
    EXPECT_TRUE(spritesOf(parent).empty());
    EXPECT_TRUE(effects()->fnGetFastMoveBubbles().empty()) << "no record without its sprite";
    // The sprite is created before the draws, so a missing picture consumes none either.
    EXPECT_TRUE(drawRanges().empty());
    // A null parent is accepted and leaves no record.
    effects()->fnFastUpBubble(nullptr, {0.f, 0.f}, 1.f, 1.f, 1.f, 10.f);
    EXPECT_TRUE(effects()->fnGetFastMoveBubbles().empty());
}

// --- endless bubbles ---

// The parent is 400 x 388, so the rise time is d / 100 x 2 seconds.
TEST_F(EffectNodeTest, EndlessBubbleDrawsItsRiseAndStartsAgainFromTheBottom) {
    user();
    eng::Node* parent = addParent({400.f, 388.f});
    eng::Sprite* bubble = GameImageMgr::getShareGameImageMgr()->fnCreateImg("aquarium/theme/bubble.png", false, false,
                                                                            false, false);
    parent->addChild(bubble);
    // Two rounds of five values. In the first, 50 puts x at half the width, 90 sets the rise to 90
    // % of the height, 40 the scale to 0.4 and 200 the rise time to 4 s. The second round starts
    // with 10, which gives x = 40.
    eng::Random::instance().pushScripted({50, 90, 40, 200, 10, 10, 80, 30, 100, 1});
    eng::Random::instance().clearDraws();

    effects()->fnCreateRepeatBubbleAction(bubble);
    const std::vector<Range> rise = {{1, 99}, {80, 95}, {30, 60}, {100, 300}, {1, 30}};
    EXPECT_EQ(drawRanges(), rise);
    EXPECT_EQ(bubble->getPosition(), eng::Vec2(200.f, 0.f));
    // Each round starts at scale 0 on the bottom edge and grows from there.
    EXPECT_EQ(bubble->getScale(), 0.f);
    EXPECT_TRUE(bubble->isVisible());

    world.runFor(0.125);  // past the growth time of 0.1 s
    EXPECT_NEAR(bubble->getScale(), 0.4f, 1e-5f);
    world.runFor(2.0 - 0.125);  // half the 4 s rise, eased in on a sine
    // The full rise is 388 x 0.9 = 349.2. Eased in on a sine, half the time covers 1 - cos(45°) =
    // 0.293 of it, about 102.3; an even rise would be at 174.6.
    EXPECT_NEAR(bubble->getPositionY(), 388.f * 0.9f * (1.f - std::cos(0.5f * 3.14159265f / 2.f)), 0.05f);
    // Stops one frame before the 4 s are over. The bubble is near its top and no new values have
    // been drawn.
    world.runFor(2.0 - 1.0 / 64);
    EXPECT_GT(bubble->getPositionY(), 340.f);
    EXPECT_EQ(drawRanges().size(), 5u);

    // The frame that completes the rise also starts the next one: five more draws with the same
    // bounds, the new x and scale 0 again.
    world.step(1);
    std::vector<Range> twice = rise;
    twice.insert(twice.end(), rise.begin(), rise.end());
    EXPECT_EQ(drawRanges(), twice);
    EXPECT_EQ(bubble->getPosition(), eng::Vec2(40.f, 0.f));
    EXPECT_EQ(bubble->getScale(), 0.f);
}

TEST_F(EffectNodeTest, EndlessBubbleWaitsHiddenInLowSpecificationAndRisesWithinASecondAfter) {
    user()->fnLowSpecificationOnOff(true);
    eng::Node* parent = addParent({400.f, 388.f});
    eng::Sprite* bubble = GameImageMgr::getShareGameImageMgr()->fnCreateImg("aquarium/theme/bubble.png", false, false,
                                                                            false, false);
    parent->addChild(bubble);
    eng::Random::instance().clearDraws();
    // With the switch on, the bubble is hidden and draws nothing, but it keeps checking the
    // switch; nobody calls the method a second time below.
    effects()->fnCreateRepeatBubbleAction(bubble);
    world.runFor(3.0);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(drawRanges().empty());

    user()->fnLowSpecificationOnOff(false);
    world.runFor(0.5);
    world.runFor(0.5);
    EXPECT_TRUE(bubble->isVisible());
    // Exactly one round has begun. A rise lasts at least 100 / 100 x 2 = 2 s, so a second one
    // cannot have started yet.
    EXPECT_EQ(drawRanges().size(), 5u);
    world.runFor(0.5);
    EXPECT_GT(bubble->getPositionY(), 0.f);
}

// The rise is measured on the parent's size, so a bubble without a parent gets no action and no
// draws. Both variants and a null bubble are tried.
TEST_F(EffectNodeTest, EndlessBubbleWithoutParentDoesNothing) {
    user();
    eng::Sprite* bubble = GameImageMgr::getShareGameImageMgr()->fnCreateImg("aquarium/theme/bubble.png", false, false,
                                                                            false, false);
    eng::Random::instance().clearDraws();
    effects()->fnCreateRepeatBubbleAction(bubble);
    effects()->fnCreateRepeatBubbleAction(nullptr);
    effects()->fnCreateRepeatBubbleActionSound(bubble);
    EXPECT_TRUE(drawRanges().empty());
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
}

// A taller phone: the visible area is 640 x 1280 design units, so the screen scale is 8/9.
class BackgroundBubbleTest : public EffectNodeTest {
protected:
    BackgroundBubbleTest() : EffectNodeTest(tallPhone()) {}
    // Static because it is called to build the argument of the base constructor, before any part
    // of the object exists.
    static testkit::WorldOptions tallPhone() {
        testkit::WorldOptions options;
        options.frameSize = {720.f, 1440.f};
        return options;
    }
};

TEST_F(BackgroundBubbleTest, BackgroundBubbleScalesWithTheScreenAndRisesEvenly) {
    user();
    // The expected values below use the scale as the game reports it; the assertion first pins
    // that scale to the 8/9 of this screen.
    const float screenScale = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    ASSERT_NEAR(screenScale, 8.f / 9.f, 1e-5f);
    eng::Node* parent = addParent({400.f, 388.f});
    eng::Sprite* bubble = GameImageMgr::getShareGameImageMgr()->fnCreateImg("aquarium/theme/bubble.png", false, false,
                                                                            false, false);
    parent->addChild(bubble);
    eng::Random::instance().pushScripted({50, 90, 40, 200, 10});
    eng::Random::instance().clearDraws();

    effects()->fnCreateRepeatBubbleActionSound(bubble);
    EXPECT_EQ(drawRanges(), (std::vector<Range>{{1, 99}, {80, 95}, {30, 60}, {100, 300}, {1, 30}}));
    // Half of the 4 s rise that follows from the drawn 200.
    world.runFor(2.0);
    EXPECT_NEAR(bubble->getScale(), 0.4f * screenScale, 1e-5f);
    // The height is divided by the screen scale: 388 / (8/9) = 436.5, of which 90 % is 392.85.
    // Half the time gives half of that, 196.4, because this variant rises without easing.
    EXPECT_NEAR(bubble->getPositionY(), 388.f / screenScale * 0.9f * 0.5f, 1e-2f);
}

// --- heart, coin pick-up, falling entrance, removal ---

TEST_F(EffectNodeTest, HeartRisesSwaysToItsSideGrowsFadesAndGoes) {
    struct Case {
        bool flip;
        float sway;
    };
    user();
    // With frames of 0.1 s, the step counts below are tenths of a second.
    world.setFrameDt(0.1);
    // The flip only mirrors the sideways move. Each case has a parent of its own, so the sprite
    // count starts from zero.
    for (const Case& c : {Case{false, 25.f}, Case{true, -25.f}}) {
        SCOPED_TRACE(c.flip);
        eng::Node* parent = addParent();
        effects()->fnFastUpHeart(parent, {100.f, 100.f}, c.flip);
        ASSERT_EQ(spritesOf(parent).size(), 1u);
        eng::Sprite* heart = spritesOf(parent)[0];
        EXPECT_EQ(heart->getLocalZOrder(), 100000);
        EXPECT_EQ(heart->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(heart->getScale(), 0.3f);

        world.step(2);
        EXPECT_NEAR(heart->getScale(), 0.5f, 1e-3f);
        // At 0.4 s the heart has risen by 50 and reached its full sway of 25, still opaque.
        world.step(2);
        EXPECT_NEAR(heart->getPositionX(), 100.f + c.sway, 1e-2f);
        EXPECT_NEAR(heart->getPositionY(), 150.f, 1e-2f);
        EXPECT_NEAR(heart->getOpacity(), 255, 1);
        // At 0.6 s it is half faded but keeps its size; the shrinking comes after that.
        world.step(2);
        EXPECT_NEAR(heart->getOpacity(), 127, 2);
        EXPECT_NEAR(heart->getScale(), 0.5f, 1e-3f);
        // At 0.7 s the scale is half of 0.5 and the heart is still attached. By 0.9 s it has
        // removed itself.
        world.step(1);
        EXPECT_NEAR(heart->getScale(), 0.25f, 1e-2f);
        EXPECT_EQ(heart->getParent(), parent);
        world.step(2);
        EXPECT_TRUE(spritesOf(parent).empty());
    }
}

TEST_F(EffectNodeTest, HeartSheetIsMadeOnceAndAMissingHeartAddsNothing) {
    user();
    eng::Node* first = addParent();
    eng::Node* second = addParent();
    effects()->fnFastUpHeart(first, {0.f, 0.f}, false);
    effects()->fnFastUpHeart(second, {0.f, 0.f}, false);
    EXPECT_EQ(childrenOf<eng::SpriteBatchNode>(first).size(), 1u);
    EXPECT_TRUE(childrenOf<eng::SpriteBatchNode>(second).empty());

    std::filesystem::remove(world.contentRoot() / "img/aquarium/theme/heart.png");
    eng::FileUtils::instance().purgeCachedEntries();  // the first hearts' lookups found it
    eng::Node* third = addParent();
    effects()->fnFastUpHeart(third, {0.f, 0.f}, false);
    effects()->fnFastUpHeart(nullptr, {0.f, 0.f}, false);
    // Neither a sprite nor an empty batch node is left under the parent.
    EXPECT_TRUE(third->getChildren().empty());
}

TEST_F(EffectNodeTest, CoinPickUpShowsPlusAmountRightOfTheIconAndGoesAfterOneSecond) {
    user();
    eng::Node* parent = addParent();
    eng::AudioPlayer::instance().clearRecord();
    effects()->fnGetCoinAction(parent, {360.f, 640.f}, 25);

    // Icon and label sit in one container, so a single move and a single removal serve both.
    ASSERT_EQ(parent->getChildren().size(), 1u);
    eng::Node* container = parent->getChildren()[0];
    ASSERT_EQ(container->getChildren().size(), 2u);
    auto* icon = dynamic_cast<eng::Sprite*>(container->getChildren()[0]);
    auto* label = dynamic_cast<eng::Label*>(container->getChildren()[1]);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(label, nullptr);

    EXPECT_EQ(icon->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.9f);
    EXPECT_EQ(label->getString(), "+25");
    EXPECT_EQ(label->getFontSize(), 36.f);
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::Left);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::Bottom);
    EXPECT_EQ(label->getTextColor(), eng::Color4B(255, 255, 255, 255));
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.f, 0.5f));
    // The icon is 40 x 0.9 = 36 wide, followed by a gap of 10. The label is centred on half the
    // icon's height, 18.
    EXPECT_EQ(label->getPosition(), eng::Vec2(36.f + 10.f, 18.f));
    const eng::Size text = label->getContentSize();
    // The width adds icon, gap and text; the height is that of the taller of the two.
    EXPECT_EQ(container->getContentSize(), eng::Size(36.f + text.width + 10.f, std::max(36.f, text.height)));
    EXPECT_EQ(container->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(container->getPosition(), eng::Vec2(360.f, 640.f));

    const std::vector<eng::AudioCall>& audio = eng::AudioPlayer::instance().record();
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0].file, "sound/Coins.ogg");

    // At half time the container has risen by 50, to 690, and nothing has faded yet: the fade
    // fills the second half.
    world.runFor(0.5);
    EXPECT_EQ(icon->getOpacity(), 255);
    EXPECT_NEAR(container->getPositionY(), 690.f, 1e-3f);
    world.runFor(0.25);
    EXPECT_NEAR(label->getOpacity(), 127, 2);
    EXPECT_NEAR(icon->getOpacity(), 127, 2);
    // Up to the last frame before 1 s the container stays; the next frame removes it with its
    // children.
    world.runFor(0.25 - 1.0 / 64);
    EXPECT_EQ(container->getParent(), parent);
    world.step(1);
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(EffectNodeTest, CoinPickUpWithoutIconIsAnEmptyRiseThatStillPlaysTheSound) {
    user();
    std::filesystem::remove(world.contentRoot() / "img/ui/ico_common_01.png");
    eng::Node* parent = addParent();
    eng::AudioPlayer::instance().clearRecord();
    effects()->fnGetCoinAction(parent, {10.f, 10.f}, 7);
    ASSERT_EQ(parent->getChildren().size(), 1u);
    // Without the icon the label is left out too, yet the container still runs its rise, is
    // removed after 1 s and plays the sound.
    EXPECT_TRUE(parent->getChildren()[0]->getChildren().empty());
    EXPECT_EQ(parent->getChildren()[0]->getContentSize(), eng::Size(0.f, 0.f));
    EXPECT_EQ(eng::AudioPlayer::instance().record().size(), 1u);
    world.runFor(1.0);
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(EffectNodeTest, FallingEntranceDropsFromTheTopAfterTheDelay) {
    eng::Node* parent = addParent();
    eng::Node* node = eng::Node::create();
    node->setPosition({300.f, 400.f});
    // Hidden on purpose, because the method has to show the node itself.
    node->setVisible(false);
    parent->addChild(node);

    effects()->fnDownAction(node, 0.5f);
    EXPECT_TRUE(node->isVisible());
    // The node is lifted to the top at once, before the delay, and keeps its x. Its former
    // position becomes the landing point.
    EXPECT_EQ(node->getPosition(), eng::Vec2(300.f, 1280.f));
    world.runFor(0.5);
    EXPECT_NEAR(node->getPositionY(), 1280.f, 1e-3f);
    world.runFor(1.5);  // half the fall, eased in at rate 0.55
    // The fall covers 1280 - 400 = 880 in 3 s. At half time the easing has covered 0.5^0.55 =
    // 0.683 of it, so y is about 678.9.
    EXPECT_NEAR(node->getPositionY(), 1280.f - 880.f * std::pow(0.5f, 0.55f), 0.05f);
    EXPECT_EQ(node->getPositionX(), 300.f);
    // Delay and fall together take 3.5 s, after which the node stands exactly where it was placed.
    world.runFor(1.5);
    EXPECT_EQ(node->getPosition(), eng::Vec2(300.f, 400.f));
    effects()->fnDownAction(nullptr, 0.f);
}

TEST_F(EffectNodeTest, DestroyImgRemovesTheNodeWithItsActions) {
    eng::Node* parent = addParent();
    // The reference keeps the node alive after its removal, so the checks can still read it.
    eng::RefPtr<eng::Node> node = eng::Node::create();
    parent->addChild(node.get());
    effects()->fnDownAction(node.get(), 1.f);
    // Makes sure there is an action to stop; otherwise the last count would prove nothing.
    ASSERT_GT(node->getNumberOfRunningActions(), 0u);
    effects()->fnDestroyImg(node.get());
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    effects()->fnDestroyImg(nullptr);
}

}  // namespace
