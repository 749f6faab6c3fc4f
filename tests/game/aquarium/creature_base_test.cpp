// The creature base: the info panel's show and hide (with the pending show of a turned creature), its fixed
// screen place, the name label and the arrival bubble's burst.
#include <gtest/gtest.h>

#include "game/aquarium/aquarium_fixture.h"
#include "core/game_image_mgr.h"
#include "engine/audio.h"

namespace {

// One fish under a plain holder, with no aquarium entered, so the panel has to use its fallback
// place on the screen.
class CreatureBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::LogCapture::instance().setEchoToStderr(false);
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        testkit::writeSheet(world, "img/popup/plist/creature_info.plist", "img/popup/plist/creature_info.png", 256, 64,
                            {{"creature_info_bg.png", eng::Rect(0, 0, 164, 64)},
                             {"info.png", eng::Rect(164, 0, 40, 40)},
                             {"fish_inven.png", eng::Rect(204, 0, 40, 40)}});
        // The frames must be cached before fnUICreate runs: without them no panel is made, as the
        // last test shows.
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/creature_info.plist",
                                                                   "img/popup/plist/creature_info.png");
        // The picture sizes matter: the burst's scale is worked out from this 50 by 40 and the
        // fish's 100 by 60.
        world.writePng("img/aquarium/fish/bubble_ani_1.png", 50, 40);
        world.writePng("img/aquarium/fish/bubble_ani_2.png", 20, 20);
        holder = eng::Node::create();
        world.scene()->addChild(holder);
        fish = new FishBase();  // autoreleased; the holder keeps it
        fish->setContentSize({100.f, 60.f});
        holder->addChild(fish);
        fish->fnUICreate("popup/creature_info/fish_inven.png", "Clownfish");
    }

    // Counts over the whole audio log, which is not cleared between steps, so the expected numbers
    // add up within a test.
    size_t plays(const std::string& file) const {
        size_t n = 0;
        for (const eng::AudioCall& call : world.audioCalls())
            if (call.op == eng::AudioOp::PlayEffect && call.file == file) ++n;
        return n;
    }

    // Counts the labels among the fish's children rather than trusting getNameLabel, so one left
    // behind by a rename would show.
    size_t labels() const {
        size_t n = 0;
        for (const eng::Node* child : fish->getChildren())
            if (dynamic_cast<const eng::Label*>(child) != nullptr) ++n;
        return n;
    }

    testkit::World world;
    // Plain pointers that own nothing: the scene keeps the holder and the holder keeps the fish.
    eng::Node* holder = nullptr;
    FishBase* fish = nullptr;
};

}  // namespace

TEST_F(CreatureBaseTest, ThePanelHasItsTwoButtonsAndTheNameLabelStartsHidden) {
    eng::Sprite* panel = fish->getInfoUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getGlobalZOrder(), 2.f);
    ASSERT_NE(fish->getInfoBtn(), nullptr);
    ASSERT_NE(fish->getInvenBtn(), nullptr);
    EXPECT_EQ(fish->getInfoBtn()->getPosition(), eng::Vec2(50.f, 32.f));
    EXPECT_EQ(fish->getInvenBtn()->getPosition(), eng::Vec2(113.f, 32.f));
    ASSERT_NE(fish->getNameLabel(), nullptr);
    EXPECT_FALSE(fish->getNameLabel()->isVisible());
    EXPECT_FLOAT_EQ(fish->getNameLabel()->getGlobalZOrder(), 1.f);
    EXPECT_FALSE(fish->fnGetUIVisible());
}

TEST_F(CreatureBaseTest, AnUprightCreatureShowsAtOnceATurnedOneAfterTurningBack) {
    fish->setScale(0.5f);
    fish->setPosition({300.f, 700.f});
    fish->fnUIVIsible(true);
    EXPECT_TRUE(fish->getInfoUI()->isVisible());
    // The panel is the fish's child, so it takes the inverse of the fish's scale, 1 / 0.5 = 2, to
    // keep its size on the screen.
    EXPECT_FLOAT_EQ(fish->getInfoUI()->getScale(), 2.f);
    EXPECT_EQ(fish->getLocalZOrder(), CreatureBase::kSelectedZOrder);
    // The panel stands at the aquarium panel's point, (360, 72) without one.
    const eng::Vec2 world0 = fish->convertToWorldSpace(fish->getInfoUI()->getPosition());
    EXPECT_NEAR(world0.x, 360.f, 0.01f);
    EXPECT_NEAR(world0.y, 72.f, 0.01f);
    EXPECT_EQ(plays("sound/Select.ogg"), 1u);

    fish->fnUIVIsible(false);
    EXPECT_FALSE(fish->fnGetUIVisible());
    EXPECT_EQ(fish->getLocalZOrder(), 0);

    // A turned fish has to rotate back to 0 before its panel appears. Until then fnGetUIVisible
    // already answers true while the panel itself is hidden.
    fish->setRotation(40.f);
    fish->fnUIVIsible(true);
    EXPECT_FALSE(fish->getInfoUI()->isVisible());
    EXPECT_TRUE(fish->fnGetUIVisible());  // pending
    world.runFor(0.3);
    world.step();
    EXPECT_FLOAT_EQ(fish->getRotation(), 0.f);
    EXPECT_TRUE(fish->getInfoUI()->isVisible());
    EXPECT_FLOAT_EQ(fish->getInfoUI()->getRotation(), 0.f);
    // The hide and the second show together add a single play.
    EXPECT_EQ(plays("sound/Select.ogg"), 2u);
}

TEST_F(CreatureBaseTest, HidingDuringAPendingShowKeepsThePanelHidden) {
    fish->setRotation(-30.f);
    fish->fnUIVIsible(true);
    fish->fnUIVIsible(false);
    EXPECT_FALSE(fish->fnGetUIVisible());
    // Longer than the 0.3 s after which a pending show appears in the test above, so a show that
    // was not cancelled would be seen here.
    world.runFor(0.5);
    EXPECT_FALSE(fish->getInfoUI()->isVisible());
}

TEST_F(CreatureBaseTest, TwoRenamesLeaveExactlyOneHiddenLabelUnderTheCreature) {
    fish->fnUICreatureNameChange("Tang");
    fish->fnUICreatureNameChange("Blue tang");
    EXPECT_EQ(labels(), 1u);
    eng::Label* label = fish->getNameLabel();
    EXPECT_EQ(label->getString(), "Blue tang");
    EXPECT_FALSE(label->isVisible());
    EXPECT_FLOAT_EQ(label->getPositionX(), 50.f);
    // The gap is divided by the fish's scale so that it stays 10 outside the fish: at scale 0.5 it
    // would be 20 in the fish's own units, drawn at half size.
    EXPECT_FLOAT_EQ(label->getPositionY(), -(label->getContentSize().height + 10.f / fish->getScale()));
    EXPECT_FLOAT_EQ(label->getGlobalZOrder(), 0.f);  // only the first label is raised
}

TEST_F(CreatureBaseTest, TheBurstReturnsItsDurationAndPopsAFifthOfASecondLater) {
    // The burst itself lasts 0.4 s and the argument is a delay added to it, hence 0.5 + 0.4 = 0.9
    // at the end of the test.
    EXPECT_FLOAT_EQ(fish->fnBubbleCreate(0.f), 0.4f);
    // The newest child is the bubble just added, so it has to be taken before anything else joins
    // the fish.
    eng::Node* bubble = fish->getChildren().back();
    // Enclosing the creature: 1.2 times the larger of 100 / 50 and 60 / 40.
    EXPECT_FLOAT_EQ(bubble->getScale(), 2.4f);
    EXPECT_EQ(bubble->getPosition(), eng::Vec2(50.f, 30.f));
    world.runFor(0.1);
    EXPECT_EQ(plays("sound/titlepopout.ogg"), 0u);
    // 0.1 + 0.125 = 0.225 s, just past the pop at 0.2 s.
    world.runFor(0.125);
    EXPECT_EQ(plays("sound/titlepopout.ogg"), 1u);
    world.runFor(0.5);
    // The bubble has left the fish by now and may be freed, so its pointer is only compared, never
    // read.
    for (eng::Node* child : fish->getChildren()) EXPECT_NE(child, bubble);
    EXPECT_FLOAT_EQ(fish->fnBubbleCreate(0.5f), 0.9f);
}

TEST_F(CreatureBaseTest, WithoutThePanelPictureOnlyTheLabelIsMadeAndWithoutTheBubbleNoBurst) {
    auto* bare = new DecoBase();
    holder->addChild(bare);
    // The frames go after SetUp has built the fish's panel, so only the new decoration is made
    // without one.
    eng::SpriteFrameCache::instance().removeSpriteFramesFromFile("img/popup/plist/creature_info.plist");
    bare->fnUICreate("popup/creature_info/deco_inven.png", "Coral");
    EXPECT_EQ(bare->getInfoUI(), nullptr);
    EXPECT_NE(bare->getNameLabel(), nullptr);
    // With no panel to show, the request leaves no pending state behind either.
    bare->fnUIVIsible(true);
    EXPECT_FALSE(bare->fnGetUIVisible());
    world.writeContent("img/aquarium/fish/bubble_ani_1.png", "");
    // A result of 0 instead of 0.4 tells the caller there is no burst to wait for.
    EXPECT_FLOAT_EQ(bare->fnBubbleCreate(0.f), 0.f);
}
