// The guide figures: the balloon's layout by language, the character's walks, the arrows' places and bounce,
// the missing-asset fallbacks and the sample pack's pictures and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_label_mgr.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/log.h"
#include "guide/guide_figures.h"
#include "guide_fixture.h"

namespace {

using guidetest::GuideTest;
using lumareef::GuideArrowKind;
using lumareef::GuideArrowSpec;

// Drives the guide manager through whole guides and reads the resulting figures back: sizes,
// places, scales and visibility at chosen moments of simulated time. The fixture supplies pictures
// of known size, so the expected numbers can be worked out by hand. Time moves only through
// world.runFor, and successive calls add up, so each check depends on the runs before it. The last
// two tests build their own world instead, one without the pictures and one on the sample pack.
class GuideFiguresTest : public GuideTest {};

TEST_F(GuideFiguresTest, TheBalloonFitsItsTextByLanguage) {
    struct Case {
        const char* language;
        // The factors multiply the label's own size, and labelDrop lowers the label from the
        // balloon's middle. A 200 by 50 text in "en" gives a 280 by 70 balloon with the label at
        // (140, 31); in "de" it gives 240 by 70 with the label at (120, 35).
        float widthFactor;
        float heightFactor;
        float labelDrop;
    };
    const std::vector<Case> cases = {{"en", 1.4f, 1.4f, 4.f}, {"ko", 1.3f, 1.3f, 4.f}, {"de", 1.2f, 1.4f, 0.f}};
    enterAquarium();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        GameData::getShareGameData()->fnChangeLanguage(c.language);
        guide->fnChangeLanguage();
        // Ending the running guide and clearing the shown marks lets the same guide be asked for
        // again in the next language.
        guide->fnGuildFinishNow();
        guide->m_bGuideShown = {};
        guide->fnGuideSetting(eGUIDE_KIND_THEME);
        const eng::Label* label = guide->figures().label();
        const eng::Node* balloon = guide->figures().balloon();
        ASSERT_NE(label, nullptr);
        // The fixture's texts end in their language code, so this also proves that the text came
        // from the newly chosen table.
        EXPECT_EQ(label->getString(), guidetest::guideText(374, c.language));
        const eng::Size text = label->getContentSize();
        EXPECT_FLOAT_EQ(balloon->getContentSize().width, text.width * c.widthFactor);
        EXPECT_FLOAT_EQ(balloon->getContentSize().height, text.height * c.heightFactor);
        EXPECT_FLOAT_EQ(label->getPositionX(), balloon->getContentSize().width * 0.5f);
        EXPECT_FLOAT_EQ(label->getPositionY(), balloon->getContentSize().height * 0.5f - c.labelDrop);
        EXPECT_EQ(guide->figures().tail()->getPosition(), eng::Vec2(balloon->getContentSize().width * 0.5f, 3.f));
    }
}

TEST_F(GuideFiguresTest, TheCharacterIsBuiltOffScreenWithItsBalloonAboveIt) {
    const lumareef::GuideFigures& f = guide->figures();
    ASSERT_NE(f.character(), nullptr);
    EXPECT_EQ(f.character()->getParent(), guide);
    EXPECT_EQ(f.character()->getPosition(), eng::Vec2(-300.f, 0.f));
    EXPECT_EQ(f.character()->getContentSize(), eng::Size(120.f, 120.f));
    ASSERT_NE(f.skeleton(), nullptr);
    // Half of the 120 by 120 character, because the skeleton's bounds reach 60 to each side of its
    // root.
    EXPECT_EQ(f.skeleton()->getPosition(), eng::Vec2(60.f, 60.f));
    ASSERT_NE(f.skeleton()->getCurrent(0), nullptr);
    EXPECT_EQ(f.skeleton()->getCurrent(0)->getAnimationName(), "normal");
    EXPECT_FLOAT_EQ(f.bubble()->getGlobalZOrder(), 2.f);
    EXPECT_EQ(f.balloon()->getParent(), f.character());
    // The height is 120 * 3/4 = 90, plus the 24 of the tail picture's height.
    EXPECT_EQ(f.balloon()->getPosition(), eng::Vec2(60.f, 90.f + 24.f));  // 3/4 up, over the tail
    EXPECT_EQ(f.balloon()->getOpacity(), 229);
    EXPECT_FLOAT_EQ(f.label()->getGlobalZOrder(), 2.f);
    EXPECT_FLOAT_EQ(f.label()->getLineHeight(), eng::Label::defaultLineHeight(30.f) + 10.f) << "English lines";
    EXPECT_EQ(f.catcher()->getContentSize(), guide->getContentSize());
    EXPECT_FALSE(f.catcher()->isVisible());
}

TEST_F(GuideFiguresTest, TheCharacterWalksInFromItsPlaceInTheTimeItsRowGives) {
    struct Case {
        eGUIDE_KIND kind;
        eng::Vec2 from;
        // Beside a button the character stops where the corners meet: half the button, 50, plus
        // half the character, 60, makes 110 on each axis. The play button at (600, 100) thus gives
        // (490, 210), and the list button at (100, 100) gives (210, 210).
        eng::Vec2 to;
        double wait;
        // One second in every row but the DECO one, whose time is hypot(504, 576) / 504, about
        // 1.52 s.
        double walk;
    };
    // Play button 100 by 100 at (600, 100), list button at (100, 100); the character is 120 by 120.
    const std::vector<Case> cases = {
        {eGUIDE_KIND_THEME, {-144.f, 448.f}, {360.f, 448.f}, 0.0, 1.0},
        {eGUIDE_KIND_DECO, {-144.f, 640.f}, {360.f, 640.f}, 0.0, std::hypot(504.0, 576.0) / 504.0},
        {eGUIDE_KIND_RESULT, {864.f, 1024.f}, {360.f, 1024.f}, 0.5, 1.0},
        {eGUIDE_KIND_PLAY, {-144.f, 320.f}, {600.f - 110.f, 100.f + 110.f}, 0.5, 1.0},
        {eGUIDE_KIND_SHOP, {864.f, 320.f}, {100.f + 110.f, 100.f + 110.f}, 0.5, 1.0},
        {eGUIDE_KIND_PUZZLE, {-144.f, 320.f}, {600.f - 110.f, 100.f + 110.f}, 0.5, 1.0},
    };
    enterAquarium();
    guide->setGameBtn(addButton({600.f, 100.f}));
    guide->setAquariumBtn(addButton({100.f, 100.f}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        guide->fnGuildFinishNow();
        guide->m_bGuideShown = {};
        guide->fnGuideSetting(c.kind);
        EXPECT_TRUE(character()->isVisible());
        // Read before any time runs, so this is the starting place even for the rows that wait
        // first.
        EXPECT_EQ(characterAt(), c.from);
        // Stops 0.05 s short of the arrival, and the next run ends 0.05 s after it, which pins the
        // duration from both sides.
        world.runFor(c.wait + c.walk - 0.05);
        EXPECT_NE(characterAt(), c.to);
        world.runFor(0.1);
        EXPECT_FLOAT_EQ(characterAt().x, c.to.x);
        EXPECT_FLOAT_EQ(characterAt().y, c.to.y);
    }
}

TEST_F(GuideFiguresTest, TheResultGuideGreetsAfterItsWalkAndHasNoBalloon) {
    hub->fnChangeState(eGAME_STATE_TITLE);
    guide->fnGuideSetting(eGUIDE_KIND_RESULT);
    // The wait of 0.5 s and the walk of 1 s end at 1.5 s, so this looks just after the arrival.
    world.runFor(1.55);
    EXPECT_FALSE(guide->getAction()) << "its entry ends with the walk";
    EXPECT_EQ(guide->figures().skeleton()->getCurrent(0)->getAnimationName(), "normal2");
    EXPECT_FALSE(guide->figures().balloon()->isVisible());
    EXPECT_FALSE(guide->figures().catcher()->isVisible());
}

TEST_F(GuideFiguresTest, TheBalloonPopsInAfterTheWalk) {
    enterAquarium();
    guide->fnGuideSetting(eGUIDE_KIND_THEME);
    const eng::Node* balloon = guide->figures().balloon();
    // Still 0.05 s before the end of the one-second walk, when the balloon must not show yet.
    world.runFor(0.95);
    EXPECT_FALSE(balloon->isVisible());
    world.runFor(0.35);  // 0.3 s into the bounce
    EXPECT_TRUE(balloon->isVisible());
    // The bounce overshoots to about 1.1 before it settles at 1, which is checked at 1.7 s.
    EXPECT_NEAR(balloon->getScale(), 1.1f, 0.05f);
    world.runFor(0.4);
    EXPECT_FLOAT_EQ(balloon->getScale(), 1.f);
}

// One round takes 1.1 s: a jump of 0.8 s, a squash of 0.2 s to 1.3 by 0.7, then 0.1 s to 1.1 by
// 0.9. The runs below add up to 0.4, 1.0, 1.1 and 1.5 s, the last being 0.4 s into the second
// jump.
TEST_F(GuideFiguresTest, ArrowsHangOnTopOrUnderneathAndBounceEvery1Point1Seconds) {
    eng::ui::Button* target = addButton({360.f, 640.f}, {100.f, 50.f});
    struct Case {
        GuideArrowKind kind;
        // The arrow is held by the edge that touches the target: its bottom middle on the top edge
        // at (50, 50), or its top middle on the bottom edge at (50, 0).
        eng::Vec2 anchor;
        eng::Vec2 place;
        // Turns the upward and downward jumps into one positive distance, so the same checks serve
        // both kinds.
        float jumpSign;
    };
    const std::vector<Case> cases = {
        {GuideArrowKind::Down, {0.5f, 0.f}, {50.f, 50.f}, 1.f},
        {GuideArrowKind::Up, {0.5f, 1.f}, {50.f, 0.f}, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind == GuideArrowKind::Down ? "down" : "up");
        eng::RefPtr<eng::Sprite> arrow = guide->figures().hangArrow(target, {.kind = c.kind});
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->getParent(), target);
        EXPECT_EQ(arrow->getAnchorPoint(), c.anchor);
        EXPECT_EQ(arrow->getPosition(), c.place);
        EXPECT_FLOAT_EQ(arrow->getGlobalZOrder(), 3.f);
        ASSERT_EQ(arrow->getChildrenCount(), 1u);
        const eng::Node* glow = arrow->getChildren()[0];
        EXPECT_EQ(glow->getOpacity(), 0);
        EXPECT_FLOAT_EQ(glow->getGlobalZOrder(), 2.f);
        world.runFor(0.4);
        EXPECT_GT(c.jumpSign * (arrow->getPositionY() - c.place.y), 60.f) << "half-way up the jump";
        world.runFor(0.6);  // 0.2 s into the squash
        EXPECT_EQ(arrow->getPosition(), c.place);
        EXPECT_NEAR(arrow->getScaleX(), 1.3f, 0.02f);
        EXPECT_NEAR(arrow->getScaleY(), 0.7f, 0.02f);
        world.runFor(0.1);
        EXPECT_NEAR(arrow->getScaleX(), 1.1f, 0.02f);
        EXPECT_NEAR(arrow->getScaleY(), 0.9f, 0.02f);
        world.runFor(0.4);
        EXPECT_GT(c.jumpSign * (arrow->getPositionY() - c.place.y), 60.f) << "the next jump";
        // Both cases share the button, so the first arrow is taken off before the second is hung.
        arrow->removeFromParent();
    }
}

TEST_F(GuideFiguresTest, TheDecorationArrowKeepsItsSizeOnAScaledDecoration) {
    eng::Node* deco = eng::Node::create();
    deco->setContentSize({200.f, 100.f});
    deco->setScale(0.5f);
    world.scene()->addChild(deco);
    // On the 200 by 100 node the arrow stands at half the width, 100, and at 100 * 0.9 = 90. Its
    // own scale starts at 1 / 0.5 = 2, which cancels the parent's 0.5.
    eng::RefPtr<eng::Sprite> arrow = guide->figures().hangArrow(
        deco, {.globalZ = 2.f, .heightFactor = 0.9f, .targetScale = 0.5f, .startScaled = true, .hidden = true});
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->getPosition(), eng::Vec2(100.f, 90.f));
    EXPECT_FLOAT_EQ(arrow->getScale(), 2.f);
    EXPECT_FALSE(arrow->isVisible());
    // The bounce runs while the arrow is hidden. At 1.0 s the squash of 1.3 by 0.7 is doubled to
    // 2.6 by 1.4.
    world.runFor(1.0);
    EXPECT_NEAR(arrow->getScaleX(), 2.6f, 0.04f);
    EXPECT_NEAR(arrow->getScaleY(), 1.4f, 0.04f);
}

// Uses a plain world rather than the fixture, because the fixture would write the very pictures
// that have to be missing.
TEST(GuideFiguresMissingTest, MissingPicturesAreSkippedWithALineAndTheGuidesStillRun) {
    testkit::World world;
    eng::LogCapture::instance().setEchoToStderr(false);
    GameBase* hub = GameBase::getShareGameBase();
    world.scene()->addChild(hub);
    flowtest::setTutorialFinished(true);
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    for (const char* missing : {"tutorial/sea_urchin.json", "Particles/CrabBubble.plist", "tutorial/ballon.png"})
        EXPECT_TRUE(world.logged(std::string("### guide figure missing ") + missing + " ###")) << missing;
    EXPECT_EQ(guide->figures().balloon(), nullptr);
    EXPECT_EQ(guide->figures().label(), nullptr);
    // The character node must exist even without its skeleton, since the guide still has it to
    // move.
    ASSERT_NE(guide->figures().character(), nullptr);

    guide->setGameBtn(eng::ui::Button::create());
    guide->fnGuideSetting(eGUIDE_KIND_RESULT);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_RESULT);
    world.runFor(2.0);
    // The touch comes after the 1.5 s entry of the result guide, and the guide must then end
    // without a balloon or an arrow.
    guide->fnTouch(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    world.runFor(1.0);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
    EXPECT_FALSE(guide->getAction());
    // A missing arrow picture gives a null arrow, so callers have to test the result before using
    // it.
    EXPECT_EQ(guide->figures().hangArrow(guide->getGameBtn(), {}).get(), nullptr);
    EXPECT_TRUE(world.logged("### guide figure missing tutorial/arrow.png ###"));
}

TEST(GuideFiguresPackTest, TheSamplePackHoldsEveryFigureAndTheGuideTextsInEveryLanguage) {
    testkit::World world;
    eng::LogCapture::instance().setEchoToStderr(false);
    // Reads the real sample pack in place of files written by a test, so this fails when the pack
    // lacks something the guides use.
    eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
    for (const char* code : {"en", "ko", "ja", "de", "fr", "it", "ru", "es", "es_419", "pt", "pt_BR", "zh", "zt", "ar"}) {
        SCOPED_TRACE(code);
        GameData::getShareGameData()->fnChangeLanguage(code);
        // The same text numbers as the fixture writes; an empty string counts as a missing text.
        for (int text : {347, 365, 374, 375, 383, 397, 398, 399})
            EXPECT_FALSE(GameData::getShareGameData()->fnFindLanguageByIndex(text).empty()) << text;
    }
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    world.scene()->addChild(guide);
    const lumareef::GuideFigures& f = guide->figures();
    EXPECT_NE(f.skeleton(), nullptr);
    ASSERT_NE(f.skeleton(), nullptr);
    // The result guide plays "normal2" after its walk, so the pack's skeleton must hold that
    // animation.
    EXPECT_TRUE(f.skeleton()->findAnimation("normal2").has_value());
    EXPECT_NE(f.bubble(), nullptr);
    EXPECT_NE(f.balloon(), nullptr);
    EXPECT_NE(f.label(), nullptr);
    EXPECT_NE(f.tail(), nullptr);
    for (GuideArrowKind kind : {GuideArrowKind::Down, GuideArrowKind::Up}) {
        eng::RefPtr<eng::Sprite> arrow = f.hangArrow(guide, {.kind = kind});
        EXPECT_TRUE(arrow);
        if (arrow) arrow->removeFromParent();
    }
    for (const char* sound : {"sound/Point.ogg", "sound/Select.ogg"})
        EXPECT_TRUE(eng::FileUtils::instance().isFileExist(sound)) << sound;
    // A last sweep over the log catches missing figures that were reported but are not checked by
    // name above.
    for (const std::string& line : world.logLines()) EXPECT_EQ(line.find("guide figure missing"), std::string::npos) << line;
}

}  // namespace
