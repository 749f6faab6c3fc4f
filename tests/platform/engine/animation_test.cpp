// Frame animations: frame switch timing at 1/64 s steps, restoring the original frame, repeats, eases,
// loops, clone and reverse.
#include "engine/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action_ease.h"
#include "engine/action_interval.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

// Frame pictures told apart by their widths: "img/fx/fN.png" is N*10 wide; the original picture is 5 wide.
void writeFrames(const World& world, int count) {
    for (int i = 1; i <= count; ++i) world.writePng("img/fx/f" + std::to_string(i) + ".png", i * 10, 8);
    world.writePng("img/orig.png", 5, 5);
}

Animation* animationOf(int frames, float delay, bool restore) {
    Animation* animation = Animation::create();
    for (int i = 1; i <= frames; ++i) EXPECT_TRUE(animation->addSpriteFrameWithFile("img/fx/f" + std::to_string(i) + ".png"));
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(restore);
    return animation;
}

// The width of the picture shown after each of `steps` frames.
std::vector<int> record(World& world, Sprite* sprite, int steps) {
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
        world.step();
        shown.push_back(int(sprite->getContentSize().width));
    }
    return shown;
}

// `count` copies of `width`, for building expected step records.
std::vector<int> run(int count, int width) { return std::vector<int>(size_t(count), width); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(AnimationTest, FramesSwitchOnTimeAndTheOriginalComesBack) {
    World world;
    writeFrames(world, 3);
    Animation* animation = animationOf(3, 0.2f, true);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    Sprite* sprite = Sprite::create("img/orig.png");
    world.scene()->addChild(sprite);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    EXPECT_EQ(sprite->getContentSize().width, 5.f);  // nothing shown before the first step
    // 0.2 s is 12.8 frames: frame 2 shows from the 13th step, frame 3 from the 26th, and the 39th ends it.
    EXPECT_EQ(record(world, sprite, 42), run(12, 10) + run(13, 20) + run(13, 30) + run(4, 5));
    EXPECT_EQ(sprite->getTexture()->getKey(), "img/orig.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST(AnimationTest, AFrameDueExactlyOnAStepShowsOnIt) {
    World world;
    writeFrames(world, 3);
    Sprite* sprite = Sprite::create("img/orig.png");
    world.scene()->addChild(sprite);
    sprite->runAction(Animate::create(animationOf(3, 0.125f, false)));
    // Without restoring, the last frame stays.
    EXPECT_EQ(record(world, sprite, 30), run(7, 10) + run(8, 20) + run(15, 30));
}

TEST(AnimationTest, RepeatForeverOnAnEmptySpriteRestoresBetweenRuns) {
    World world;
    writeFrames(world, 2);
    Sprite* hand = Sprite::create();
    world.scene()->addChild(hand);
    Animation* animation = animationOf(2, 0.3f, true);
    hand->runAction(RepeatForever::create(Animate::create(animation)));
    // Each run lasts 0.6 s: frame 1 for its first half, frame 2 for the second; the restored empty frame
    // never outlasts a step, because the next run shows its first frame at once.
    const std::vector<int> shown = record(world, hand, 120);
    for (int k = 1; k <= 120; ++k) {
        SCOPED_TRACE(k);
        const int inRun = (k * 10) % 384;  // in 1/640 s: a step is 10, a run 384, a frame 192
        EXPECT_EQ(shown[size_t(k - 1)], inRun < 192 ? 10 : 20);
    }
    hand->stopAllActions();
    EXPECT_EQ(hand->getTexture(), nullptr);
    EXPECT_EQ(hand->getContentSize(), Size(0, 0));
}

TEST(AnimationTest, EasedAnimationShowsTheFrameOfItsEasedTime) {
    World world;
    writeFrames(world, 2);
    Sprite* sprite = Sprite::create("img/orig.png");
    world.scene()->addChild(sprite);
    sprite->runAction(EaseSineIn::create(Animate::create(animationOf(2, 0.5f, true))));
    // Sine-in reaches half way at t = 2/3: the 43rd of 64 steps. The last step restores the original.
    EXPECT_EQ(record(world, sprite, 66), run(42, 10) + run(21, 20) + run(3, 5));
}

TEST(AnimationTest, LoopsPlayTheFramesAgain) {
    World world;
    writeFrames(world, 2);
    Sprite* sprite = Sprite::create("img/orig.png");
    world.scene()->addChild(sprite);
    Animation* animation = animationOf(2, 0.25f, false);
    animation->setLoops(2);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.f);
    sprite->runAction(animate);
    EXPECT_EQ(record(world, sprite, 66), run(15, 10) + run(16, 20) + run(16, 10) + run(19, 20));
}

TEST(AnimationTest, CloneAndReverse) {
    World world;
    writeFrames(world, 3);
    RefPtr<Animation> held = animationOf(3, 0.2f, false);  // the game keeps animations across frames
    Animate* forward = Animate::create(held.get());
    Animate* copy = forward->clone();
    Animate* back = forward->reverse();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.6f);
    EXPECT_FLOAT_EQ(back->getDuration(), 0.6f);
    EXPECT_NE(copy->getAnimation(), held.get());

    Sprite* a = Sprite::create("img/orig.png");
    Sprite* b = Sprite::create("img/orig.png");
    world.scene()->addChild(a);
    world.scene()->addChild(b);
    a->runAction(copy);
    b->runAction(back);
    world.step(20);
    EXPECT_EQ(a->getContentSize().width, 20.f);
    EXPECT_EQ(b->getContentSize().width, 20.f);
    world.step(20);
    EXPECT_EQ(a->getContentSize().width, 30.f);
    EXPECT_EQ(b->getContentSize().width, 10.f);
    EXPECT_EQ(held->getFrames().size(), 3u);

    // Played again later from the held animation.
    Sprite* c = Sprite::create("img/orig.png");
    world.scene()->addChild(c);
    c->runAction(Sequence::create(DelayTime::create(0.1f), Animate::create(held.get())));
    world.step(6);  // the delay ends 0.4 of a step into the 7th
    EXPECT_EQ(c->getContentSize().width, 5.f);
    world.step(1);
    EXPECT_EQ(c->getContentSize().width, 10.f);
}

TEST(AnimationTest, SheetFramesAndDelayUnits) {
    World world;
    world.writePng("img/sheet.png", 64, 64);
    Texture2D* sheet = TextureCache::instance().addImage("img/sheet.png");
    SpriteFrame* a = SpriteFrame::createWithTexture(sheet, Rect(0, 0, 16, 16));
    SpriteFrame* b = SpriteFrame::createWithTexture(sheet, Rect(16, 0, 32, 16));
    Animation* animation = Animation::createWithSpriteFrames({a, b}, 0.125f);
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 2.f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.25f);
    animation->getFrames()[0]->setDelayUnits(3.f);  // the first frame three times as long, read when animated
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.5f);

    Sprite* sprite = Sprite::createWithSpriteFrame(a);
    world.scene()->addChild(sprite);
    sprite->runAction(Animate::create(animation));
    world.step(23);
    EXPECT_TRUE(sprite->isFrameDisplayed(a));
    world.step(1);
    EXPECT_TRUE(sprite->isFrameDisplayed(b));
    EXPECT_EQ(sprite->getContentSize(), Size(32, 16));
}

TEST(AnimationTest, BadInputIsLoggedAndHarmless) {
    World world;
    writeFrames(world, 1);
    world.clearLog();
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(world.logLines().size(), 1u);

    Animation* animation = Animation::create();
    EXPECT_FALSE(animation->addSpriteFrameWithFile("img/fx/none.png"));
    animation->addSpriteFrame(nullptr);
    EXPECT_TRUE(animation->getFrames().empty());
    EXPECT_EQ(world.logLines().size(), 3u);

    // An animation on a node that is not a sprite does nothing but say so.
    Node* node = Node::create();
    world.scene()->addChild(node);
    node->runAction(Animate::create(animationOf(1, 0.1f, true)));
    world.step(10);
    EXPECT_TRUE(world.logged("sprite"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // An empty animation finishes at once and leaves the sprite alone.
    Sprite* sprite = Sprite::create("img/orig.png");
    world.scene()->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create()));
    world.step();
    EXPECT_EQ(sprite->getContentSize().width, 5.f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}
