// Tests of GamePopupBase: the builders' layout, the open and close animations, the instant and frameless paths,
// the frame rectangle, the event decoration and the popup's touch claim.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/random.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "popup_fixture.h"

namespace {

using eng::Color3B;
using eng::Rect;
using eng::Size;
using eng::Vec2;

// Tests that pass this to setFrameDt can count in frames: step(4) lands on 0.2 s and step(10) on
// 0.5 s, so a check can sit exactly on a phase's end. A step that did not divide the phases would
// make those exact scale checks miss.
constexpr double kFrameDt = 0.05;  // the animation phases (0.05 to 0.2 s) fall on whole frames

class ProbePopup : public GamePopupBase {
public:
    // Sets the flag alone, unlike fnKeepFrameOpacity, which also writes an opacity. A test can
    // therefore give the frame its own value and see whether the opening leaves it.
    void keepFrameOpacity() { m_bKeepFrameOpacity = true; }
    const char* typeName() const override { return "ProbePopup"; }
};

// A layer under the popups that claims every touch, as the hub does.
class TouchProbe : public eng::Layer {
public:
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        // Claiming the touch is what makes the engine deliver its end to this layer as well, so
        // one tap that gets through logs "began" and then "ended".
        seen.push_back("began");
        return true;
    }
    void onTouchEnded(eng::Touch*, eng::Event*) override { seen.push_back("ended"); }
    // Calls in order of arrival. The touch test compares the whole list, so a missing, extra or
    // swapped call fails it.
    std::vector<std::string> seen;
};

class GamePopupBaseTest : public popuptest::PopupTest {
protected:
    // A popup with the common frame, in the running scene.
    ProbePopup* framedPopup(Size size = Size(630.f, 395.f)) {
        // The colours and the 66 high bottom bar given here are what the layout test reads back;
        // the last colour goes to both the bar and the title line. Changing the default size moves
        // the expected numbers of most tests below.
        auto* popup = new ProbePopup();
        popup->fnCreateCurtain();
        popup->fnCreatePopupBG("Title", size, Color3B(10, 20, 30), true, 66.f, Color3B(81, 159, 165));
        world.scene()->addChild(popup);
        return popup;
    }
};

void expectAt(const eng::Node* node, Vec2 anchor, Vec2 position, Size size) {
    // A fatal check, so the reads below never run on a null node. ASSERT macros need a function
    // returning void, which is why this helper returns nothing.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), anchor);
    // Positions may be float products that are not exact, such as 617.4 or 391.05, so they are
    // compared with a tolerance; the anchors are plain fractions and are compared exactly.
    EXPECT_NEAR(node->getPosition().x, position.x, 1e-3);
    EXPECT_NEAR(node->getPosition().y, position.y, 1e-3);
    EXPECT_NEAR(node->getContentSize().width, size.width, 1e-3);
    EXPECT_NEAR(node->getContentSize().height, size.height, 1e-3);
}

// The curtain and the frame are placed in the popup's 720 x 1280 space, the parts on the frame in
// the frame's 630 x 395 space with its origin at the lower left corner.
TEST_F(GamePopupBaseTest, TheFrameAndItsStandardContentAreLaidOutInTheFramesOwnCoordinates) {
    ProbePopup* popup = framedPopup();
    EXPECT_EQ(popup->getContentSize(), Size(720.f, 1280.f));

    const eng::Sprite* curtain = popup->getCurtain();
    // Half of 720 x 1280 gives the centre (360, 640). The frame below sits 8 units lower, at y
    // 632.
    expectAt(curtain, {0.5f, 0.5f}, {360.f, 640.f}, {720.f, 1280.f});
    EXPECT_EQ(curtain->getColor(), Color3B(51, 51, 51));
    EXPECT_EQ(curtain->getOpacity(), 178);
    EXPECT_EQ(curtain->getLocalZOrder(), -2);

    const eng::Scale9Sprite* frame = popup->getPopupBG();
    expectAt(frame, {0.5f, 0.5f}, {360.f, 632.f}, {630.f, 395.f});
    EXPECT_EQ(frame->getParent(), popup);
    // Order -1 draws the frame over the curtain at -2, and both under children of the popup added
    // at the default order 0.
    EXPECT_EQ(frame->getLocalZOrder(), -1);
    EXPECT_EQ(frame->getScale(), 1.f);
    EXPECT_EQ(frame->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(frame->getCapInsets(), Rect(30.f, 36.f, 67.f, 60.f));

    expectAt(popup->getPopupBottomBG(), {0.f, 0.f}, {0.f, 0.f}, {630.f, 66.f});
    EXPECT_EQ(popup->getPopupBottomBG()->getColor(), Color3B(81, 159, 165));
    EXPECT_EQ(popup->getPopupBottomBG()->getCapInsets(), Rect(37.f, 41.f, 42.f, 41.f));
    // Anchored at its bottom centre, so x is half the frame width: 630 / 2 = 315. The width 519.75
    // is 0.825 of 630.
    expectAt(popup->getTitleLine(), {0.5f, 0.f}, {315.f, 296.f}, {519.75f, 2.f});
    EXPECT_EQ(popup->getTitleLine()->getColor(), Color3B(81, 159, 165));
    ASSERT_NE(popup->getCloseBtn(), nullptr);
    EXPECT_EQ(popup->getCloseBtn()->getParent(), frame);
    EXPECT_NEAR(popup->getCloseBtn()->getPosition().x, 617.4f, 1e-3);
    EXPECT_NEAR(popup->getCloseBtn()->getPosition().y, 391.05f, 1e-3);
    ASSERT_NE(popup->getTitleLabel(), nullptr);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Title");
    EXPECT_EQ(popup->getTitleLabel()->getPosition(), Vec2(315.f, 348.f));
    EXPECT_EQ(popup->getTitleLabel()->getParent(), frame);
}

TEST_F(GamePopupBaseTest, TheButtonBarsAndTheListViewHangOnTheFrame) {
    ProbePopup* popup = framedPopup();
    // The first two colours go to the right button, normal then disabled, and the last two to the
    // left one in the same order. Four different values make a swapped pair visible.
    popup->fnTwoBtnCreate(Size(315.f, 92.f), Color3B(40, 110, 112), Color3B(57, 57, 57), Color3B(81, 159, 165),
                          Color3B(1, 2, 3));
    popup->fnCreateScroll(Size(500.f, 200.f), Vec2(315.f, 200.f), 8.f, eng::ui::ScrollView::Direction::VERTICAL);

    const eng::ui::Button* right = popup->getRightHalfBtn();
    // Anchored at its lower right corner on x 630, the button covers 315 to 630. The left one
    // starts at 0 and covers the other half, so the two meet without a gap.
    expectAt(right, {1.f, 0.f}, {630.f, 0.f}, {315.f, 92.f});
    EXPECT_EQ(right->getRendererNormal()->getColor(), Color3B(40, 110, 112));
    // The pressed look takes the normal colour; the builder is given no separate one for it.
    EXPECT_EQ(right->getRendererClicked()->getColor(), Color3B(40, 110, 112));
    EXPECT_EQ(right->getRendererDisabled()->getColor(), Color3B(57, 57, 57));
    const eng::ui::Button* left = popup->getLeftHalfBtn();
    expectAt(left, {0.f, 0.f}, {0.f, 0.f}, {315.f, 92.f});
    EXPECT_EQ(left->getRendererNormal()->getColor(), Color3B(81, 159, 165));
    EXPECT_EQ(left->getRendererDisabled()->getColor(), Color3B(1, 2, 3));

    const eng::ui::ListView* list = popup->getListView();
    expectAt(list, {0.5f, 0.5f}, {315.f, 200.f}, {500.f, 200.f});
    EXPECT_EQ(list->getParent(), popup->getPopupBG());
    EXPECT_EQ(list->getItemsMargin(), 8.f);
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_FALSE(list->isScrollBarEnabled());

    auto* single = framedPopup();
    single->fnOneBtnBGCreate(Size(630.f, 92.f), Color3B(58, 77, 84), Color3B(85, 85, 85));
    // The single bar is anchored at its centre, so its position is half its size, (315, 46), which
    // puts its lower edge on the frame's.
    expectAt(single->getOKBtn(), {0.5f, 0.5f}, {315.f, 46.f}, {630.f, 92.f});
    EXPECT_EQ(single->getOKBtn()->getRendererDisabled()->getColor(), Color3B(85, 85, 85));
}

TEST_F(GamePopupBaseTest, AMissingPictureSkipsItsPartAndAMissingFrameSkipsEverythingOnIt) {
    struct Case {
        const char* missing;
        bool curtain, frame, close, underline, title;
    };
    // Each row removes one picture. Without common_bg.png there is no frame and so nothing that
    // hangs on it, but the curtain stays. Without close.png just the close button is gone.
    // bg_color.png serves both the curtain and the title line, so these two disappear together.
    const std::vector<Case> cases = {
        {"common_bg.png", true, false, false, false, false},
        {"close.png", true, true, false, true, true},
        {"bg_color.png", false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // The previous round took a picture out of the shared cache, so the sheet is loaded
        // afresh; otherwise the losses would add up from case to case.
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile("img/popup/plist/popup_01.plist",
                                                                   "img/popup/plist/popup_01.png");
        eng::SpriteFrameCache::instance().removeSpriteFrameByName(c.missing);
        ProbePopup* popup = framedPopup();
        // Called in the frameless case too: the builders must return without a part instead of
        // using the null frame.
        popup->fnTwoBtnCreate(Size(315.f, 92.f), Color3B(), Color3B(), Color3B(), Color3B());
        popup->fnCreateScroll(Size(10.f, 10.f), Vec2(), 0.f, eng::ui::ScrollView::Direction::VERTICAL);
        EXPECT_EQ(popup->getCurtain() != nullptr, c.curtain);
        EXPECT_EQ(popup->getPopupBG() != nullptr, c.frame);
        EXPECT_EQ(popup->getCloseBtn() != nullptr, c.close);
        EXPECT_EQ(popup->getTitleLine() != nullptr, c.underline);
        EXPECT_EQ(popup->getTitleLabel() != nullptr, c.title);
        // The half buttons and the list depend on the frame alone, so they are still expected when
        // close.png or bg_color.png is missing.
        EXPECT_EQ(popup->getLeftHalfBtn() != nullptr, c.frame);
        EXPECT_EQ(popup->getListView() != nullptr, c.frame);
        if (!c.frame) {
            EXPECT_EQ(popup->fnGetPopupRect(), Rect::zero());
        }
        popup->removeFromParent();
    }
}

TEST_F(GamePopupBaseTest, TheFrameRectangleIsTheScaledFrameAroundItsAnchor) {
    ProbePopup* popup = framedPopup();
    // The frame's centre is (360, 632), so the corner is 360 - 630 / 2 = 45 and 632 - 395 / 2 =
    // 434.5.
    EXPECT_EQ(popup->fnGetPopupRect(), Rect(45.f, 434.5f, 630.f, 395.f));
    popup->getPopupBG()->setScale(0.5f);
    // At half scale the size is 315 x 197.5 and the corner moves in to 360 - 157.5 = 202.5 and 632
    // - 98.75 = 533.25. A rectangle built from the unscaled content size would fail here.
    EXPECT_EQ(popup->fnGetPopupRect(), Rect(202.5f, 533.25f, 315.f, 197.5f));
    auto* frameless = new ProbePopup();
    frameless->fnCreateCurtain();
    EXPECT_EQ(frameless->fnGetPopupRect(), Rect::zero());
}

TEST_F(GamePopupBaseTest, OpeningPopsTheFrameInAndFadesItsContentWhileTheCurtainStays) {
    world.setFrameDt(kFrameDt);
    ProbePopup* popup = framedPopup();
    // Makes the hide below take effect at once and leave the close flag unset. An animated close
    // would make the popup ignore the reopening under test.
    popup->setCloseNoAction(true);
    popup->setVisible(false);
    // Sounds are compared with a count taken just before the call, so plays from building or
    // earlier steps do not matter.
    const size_t openSounds = popuptest::plays(world, "sound/Popup_open.ogg");
    popup->setVisible(true);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_open.ogg"), openSounds + 1);
    const eng::Node* frame = popup->getPopupBG();
    const eng::Node* close = popup->getCloseBtn();
    const eng::Node* title = popup->getTitleLabel();
    // Checked before any frame has run: setVisible itself puts the frame at scale 0 and opacity 0,
    // so the full-size frame does not flash before the first step.
    EXPECT_EQ(frame->getScale(), 0.f);
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_EQ(close->getOpacity(), 0);
    // Scale steps: 1.07 at 0.2 s, 0.95 at 0.3 s, 1.025 at 0.4 s, 1 at 0.5 s; fades end at 0.15 s.
    const std::vector<std::pair<int, float>> scaleAt = {{4, 1.07f}, {6, 0.95f}, {8, 1.025f}, {10, 1.f}};
    int frameNo = 0;
    for (const auto& [at, scale] : scaleAt) {
        // The table holds frames counted from the start, so each round steps by the difference: 4,
        // 2, 2 and 2 frames.
        world.step(at - frameNo);
        frameNo = at;
        SCOPED_TRACE(frameNo);
        EXPECT_NEAR(frame->getScale(), scale, 1e-4);
        EXPECT_EQ(frame->getOpacity(), 255);
        EXPECT_EQ(close->getOpacity(), 255);
        EXPECT_EQ(title->getOpacity(), 255);
        EXPECT_EQ(popup->getCurtain()->getOpacity(), 178);
    }
    EXPECT_EQ(frame->getNumberOfRunningActions(), 0u);
}

TEST_F(GamePopupBaseTest, WithAnOpenDelayTheContentFadesInFirstAndTheCurtainComesWithThePopIn) {
    world.setFrameDt(kFrameDt);
    ProbePopup* popup = framedPopup();
    // At 0.05 s a frame the delay of 1 s is 20 frames, which the steps below split into 3, 16 and
    // 1.
    popup->setPopupOpenDelayTime(1.f);
    popup->setVisible(true);
    EXPECT_FALSE(popup->getCurtain()->isVisible());
    world.step(3);
    EXPECT_EQ(popup->getCloseBtn()->getOpacity(), 255);  // faded in during the delay
    EXPECT_EQ(popup->getPopupBG()->getScale(), 0.f);
    // 3 + 16 = 19 frames is 0.95 s, the last frame before the delay ends; the next step reaches 1
    // s and must show the curtain.
    world.step(16);
    EXPECT_FALSE(popup->getCurtain()->isVisible());
    world.step();
    EXPECT_TRUE(popup->getCurtain()->isVisible());
    // Another 10 frames cover the 0.5 s of the pop-in.
    world.step(10);
    EXPECT_NEAR(popup->getPopupBG()->getScale(), 1.f, 1e-4);
}

TEST_F(GamePopupBaseTest, TheFrameItselfCanStayTransparentOrKeepItsOpacityWhileItsContentFadesIn) {
    struct Case {
        const char* name;
        bool notAlpha;
        bool keepOpacity;
        uint8_t frameOpacity;  // after the fade
    };
    const std::vector<Case> cases = {
        {"plain", false, false, 255}, {"not-alpha", true, false, 0}, {"keep opacity", false, true, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbePopup* popup = framedPopup();
        popup->setNotAlphaAction(c.notAlpha);
        if (c.keepOpacity) popup->keepFrameOpacity();
        // 200 differs from both ends of a fade, so the result tells the cases apart: 255 means
        // faded in, 0 left transparent, 200 untouched.
        popup->getPopupBG()->setOpacity(200);
        popup->setVisible(true);
        world.runFor(1.0);
        EXPECT_EQ(popup->getPopupBG()->getOpacity(), c.frameOpacity);
        EXPECT_EQ(popup->getCloseBtn()->getOpacity(), 255);
    }
}

TEST_F(GamePopupBaseTest, AKeptFrameOpacityIsSetAndOutlastsTheOpening) {
    struct Case {
        const char* name;
        uint8_t opacity;
    };
    // The zero case makes sure that a kept opacity of 0 counts as a real value and is not taken
    // for unset.
    const std::vector<Case> cases = {{"see-through", 229}, {"hidden behind its art", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbePopup* popup = framedPopup();
        popup->fnKeepFrameOpacity(c.opacity);
        EXPECT_EQ(popup->getPopupBG()->getOpacity(), c.opacity);
        popup->setVisible(true);
        world.runFor(1.0);
        EXPECT_EQ(popup->getPopupBG()->getOpacity(), c.opacity);
    }
    // Without a frame there is nothing to set.
    auto* frameless = new ProbePopup();
    world.scene()->addChild(frameless);
    // The call must return quietly here and must not build a frame.
    frameless->fnKeepFrameOpacity(229);
    EXPECT_EQ(frameless->getPopupBG(), nullptr);
}

// The expected timeline, in frames of 0.05 s: the fade starts after frame 2, the scale peaks at
// frame 3, and the popup is still shown at frame 4 and hidden at frame 5. The close flag is set
// from the first call on.
TEST_F(GamePopupBaseTest, ClosingScalesOutAndFadesThenHidesAndIgnoresEveryLaterChange) {
    world.setFrameDt(kFrameDt);
    ProbePopup* popup = framedPopup();
    // Lets any opening finish, so that the close starts from full scale and opacity.
    world.runFor(1.0);
    const size_t closeSounds = popuptest::plays(world, "sound/Popup_close.ogg");
    popup->setVisible(false);
    EXPECT_TRUE(popup->getCloseAction());
    // An animated close returns with the popup still visible; getCloseAction is what tells that it
    // is on its way out.
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_close.ogg"), closeSounds + 1);
    const size_t openSounds = popuptest::plays(world, "sound/Popup_open.ogg");
    popup->setVisible(true);  // ignored while closing
    popup->setVisible(false);
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_open.ogg"), openSounds);
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_close.ogg"), closeSounds + 1);
    world.step(2);
    EXPECT_EQ(popup->getCloseBtn()->getOpacity(), 255);  // the fade waits 0.1 s
    world.step();
    EXPECT_NEAR(popup->getPopupBG()->getScale(), 1.07f, 1e-4);
    EXPECT_LT(popup->getCloseBtn()->getOpacity(), 255);
    world.step();
    EXPECT_TRUE(popup->isVisible());
    world.step();
    EXPECT_FALSE(popup->isVisible());
    // The scale is back at 1 once the popup is hidden, but the content keeps opacity 0.
    EXPECT_EQ(popup->getPopupBG()->getScale(), 1.f);
    EXPECT_EQ(popup->getCloseBtn()->getOpacity(), 0);
    // The flag outlives the animation, so the setVisible(true) below has no effect: an animated
    // close is final for this object, and showing the kind again takes a new one.
    EXPECT_TRUE(popup->getCloseAction());
    popup->setVisible(true);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(GamePopupBaseTest, CloseWithoutActionHidesAtOnceSilentlyOnceThenTheNextCloseAnimates) {
    ProbePopup* popup = framedPopup();
    world.runFor(1.0);
    const size_t closeSounds = popuptest::plays(world, "sound/Popup_close.ogg");
    popup->setCloseNoAction(true);
    popup->setVisible(false);
    EXPECT_FALSE(popup->isVisible());
    // The switch is used up by one close. That is why the second close below animates and plays
    // its sound without anyone resetting it.
    EXPECT_FALSE(popup->getCloseNoAction());
    // The close flag stays unset on this path, and this is what lets the same object be opened
    // again below.
    EXPECT_FALSE(popup->getCloseAction());
    EXPECT_EQ(popup->getPopupBG()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_close.ogg"), closeSounds);
    popup->setVisible(true);
    world.runFor(1.0);
    popup->setVisible(false);
    EXPECT_TRUE(popup->getCloseAction());
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_close.ogg"), closeSounds + 1);
}

TEST_F(GamePopupBaseTest, AFramelessPopupOpensAndClosesAtOnceWithItsSounds) {
    auto* popup = new ProbePopup();
    popup->fnCreateCurtain();
    world.scene()->addChild(popup);
    // No setCloseNoAction is needed: without a frame there is nothing to animate, so the popup
    // hides within the call and the opening below starts from a hidden state.
    popup->setVisible(false);
    EXPECT_FALSE(popup->isVisible());
    const size_t openSounds = popuptest::plays(world, "sound/Popup_open.ogg");
    popup->setVisible(true);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_open.ogg"), openSounds + 1);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(popup->getCurtain()->getNumberOfRunningActions(), 0u);
    popup->setVisible(false);
    EXPECT_FALSE(popup->isVisible());
    // As the flag is never set without a frame, a frameless popup can be shown and hidden
    // repeatedly.
    EXPECT_FALSE(popup->getCloseAction());
}

TEST_F(GamePopupBaseTest, TheCurtainSwitchStopsItsActionsAndSetsItsVisibility) {
    ProbePopup* popup = framedPopup();
    // The delay leaves an action pending that would show the curtain after 1 s, giving the switch
    // something to cancel.
    popup->setPopupOpenDelayTime(1.f);
    popup->setVisible(true);  // the curtain waits for the pop-in
    popup->fnCurtainVisible(true);
    EXPECT_TRUE(popup->getCurtain()->isVisible());
    EXPECT_EQ(popup->getCurtain()->getNumberOfRunningActions(), 0u);
    popup->fnCurtainVisible(false);
    // 1.5 s goes past the end of the delay. A pending show that had survived would have turned the
    // curtain on again by now.
    world.runFor(1.5);
    EXPECT_FALSE(popup->getCurtain()->isVisible());
}

// --- the running event's decoration ---

void writeEventPictures(const testkit::World& world, const std::string& folder) {
    const std::string base = "img/eventskin/" + folder + "/";
    // This size sets the numbers of the firework tests: x from 0 to 300, and y up to 80.
    world.writePng(base + "popup.png", 300, 80);
    // Stops at three on purpose of the skin 1 case, which expects a fourth ghost without a picture
    // to be skipped.
    for (int ghost = 1; ghost <= 3; ++ghost) world.writePng(base + "ghost_" + std::to_string(ghost) + ".png", 20, 20);
    for (int i = 1; i <= 3; ++i)
        for (int frame = 0; frame <= 5; ++frame)
            world.writePng(base + "fw_" + std::to_string(i) + "_" + std::to_string(frame) + ".png", 16, 16);
}

TEST_F(GamePopupBaseTest, TheEventDecorationFollowsTheRunningEventsSkin) {
    struct Case {
        const char* name;
        int skin;  // 0: no event
        const char* line;
        bool decoration;
        std::vector<Vec2> ghosts;
        int fireworks;
    };
    // Skin 0 writes a table with a header and no rows. Skins 11 and 12 mark the upper edge: 11
    // still gets a decoration, 12 gets none although its event is found and logged.
    const std::vector<Case> cases = {
        {"no event", 0, "### Event null ###", false, {}, 0},
        {"ghosts, the missing fourth skipped", 1, "### Event 1 ###", true, {{0, 7}, {196, 55}, {235, 16}}, 0},
        {"the picture alone", 2, "### Event 2 ###", true, {}, 0},
        {"fireworks", 3, "### Event 3 ###", true, {}, 3},
        {"the last picture skin", 11, "### Event 11 ###", true, {}, 0},
        {"an unknown skin", 12, "### Event 12 ###", false, {}, 0},
    };
    writeEventPictures(world, "fest");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the shared game data so that the next access reads the event table written for
        // this case; otherwise the first case's event would stay in force.
        GameData::fnClassDestroy();
        if (c.skin == 0) world.writeContent("data/event.csv", "StartYear\r\n");
        else popuptest::writeEvent(world, c.skin, "fest");
        world.clearLog();
        ProbePopup* popup = framedPopup();
        EXPECT_TRUE(world.logged(c.line));
        const eng::Sprite* deco = popup->getEventDeco();
        ASSERT_EQ(deco != nullptr, c.decoration);
        if (deco == nullptr) continue;
        EXPECT_EQ(deco->getParent(), popup->getPopupBG());
        EXPECT_EQ(deco->getLocalZOrder(), -1);
        EXPECT_EQ(deco->getAnchorPoint(), Vec2(0.f, 0.f));
        // The lower left corner is placed at the frame's upper left one, y 395 being the frame
        // height, so the picture stands on the top edge.
        EXPECT_EQ(deco->getPosition(), Vec2(0.f, 395.f));
        std::vector<Vec2> ghosts;
        // Fireworks are children of the decoration too, so ghosts are collected just for the skins
        // without fireworks; otherwise their random places would end up in this list.
        if (c.fireworks == 0)
            for (const eng::Node* child : deco->getChildren()) ghosts.push_back(child->getPosition());
        EXPECT_EQ(ghosts, c.ghosts);
        for (int i = 0; i < GamePopupBase::kFireworkCount; ++i) {
            const eng::Sprite* firework = popup->getFirework(i);
            // With a count of 3 the indexes 0, 1 and 2 must exist; with a count of 0 none may.
            ASSERT_EQ(firework != nullptr, c.fireworks > i);
            if (firework == nullptr) continue;
            EXPECT_FALSE(firework->isVisible());
            EXPECT_EQ(firework->getOpacity(), 0);
            EXPECT_EQ(firework->getParent(), deco);
        }
    }
}

TEST_F(GamePopupBaseTest, FireworksBurstAgainAndAgainAtRandomPlacesOfTheDecorationsUpperPart) {
    writeEventPictures(world, "fest");
    // Must come before the popup is built, since the frame builder is what reads the event and
    // adds the decoration.
    popuptest::writeEvent(world, 3, "fest");
    ProbePopup* popup = framedPopup();
    std::vector<std::set<std::pair<float, float>>> places(GamePopupBase::kFireworkCount);
    bool shown = false;
    // 512 frames, enough for repeated bursts. The bounds are checked on each frame, not just at
    // the end.
    for (int frame = 0; frame < 64 * 8; ++frame) {
        world.step();
        for (int i = 0; i < GamePopupBase::kFireworkCount; ++i) {
            const eng::Sprite* firework = popup->getFirework(i);
            const Vec2 at = firework->getPosition();
            EXPECT_GE(at.x, 0.f);
            EXPECT_LE(at.x, 300.f);
            // The lower bound 56 is 0.7 of the picture's height of 80, so the fireworks keep to
            // its top 24 units.
            EXPECT_GE(at.y, 56.f);
            EXPECT_LE(at.y, 80.f);
            places[size_t(i)].insert({at.x, at.y});
            shown = shown || firework->isVisible();
        }
    }
    EXPECT_TRUE(shown);
    for (const auto& seen : places) EXPECT_GT(seen.size(), 1u);  // moved before a later burst
}

// The seeded sequence must not depend on the compiler: x takes the first draw, y the second.
TEST_F(GamePopupBaseTest, EachFireworksPlaceDrawsItsXBeforeItsY) {
    writeEventPictures(world, "fest");
    popuptest::writeEvent(world, 3, "fest");
    GameData::getShareGameData();  // the event table is read before the draws are watched
    eng::Random& random = eng::Random::instance();
    // Keeps the range and the value of each draw, so the test can compare positions with the
    // numbers drawn without knowing the seed.
    random.setRecording(true);
    auto expectPlace = [](const eng::Sprite* firework, const eng::RandomDraw& x, const eng::RandomDraw& y) {
        ASSERT_NE(firework, nullptr);
        // The ranges identify the draws: 0 to 300 can only be an x and 56 to 80 only a y, so a
        // swapped order fails even before the position is compared.
        EXPECT_EQ(std::pair(x.low, x.high), std::pair(0.0, 300.0));
        EXPECT_EQ(std::pair(y.low, y.high), std::pair(56.0, 80.0));
        EXPECT_EQ(firework->getPosition(), Vec2(float(x.value), float(y.value)));
    };

    // Built: per firework its x, its y, then its pause.
    ProbePopup* popup = framedPopup();
    std::vector<eng::RandomDraw> draws = random.draws();
    // Three draws for each firework: firework 1 has its x at index 3, its y at 4 and its pause at
    // 5.
    ASSERT_EQ(draws.size(), size_t(3 * GamePopupBase::kFireworkCount));
    for (int i = 0; i < GamePopupBase::kFireworkCount; ++i) {
        SCOPED_TRACE("built, firework " + std::to_string(i));
        expectPlace(popup->getFirework(i), draws[size_t(3 * i)], draws[size_t(3 * i + 1)]);
    }

    // Each burst begins with a move to a new place: its x, then its y.
    random.clearDraws();
    world.step();
    draws = random.draws();
    // Two draws each this time, as the pause was drawn when the firework was built and is not
    // drawn again in this step. Firework 1 has its x at index 2 and its y at 3.
    ASSERT_EQ(draws.size(), size_t(2 * GamePopupBase::kFireworkCount));
    for (int i = 0; i < GamePopupBase::kFireworkCount; ++i) {
        SCOPED_TRACE("moved, firework " + std::to_string(i));
        expectPlace(popup->getFirework(i), draws[size_t(2 * i)], draws[size_t(2 * i + 1)]);
    }
    // The random source is a shared instance, so recording left on would carry over into later
    // tests.
    random.setRecording(false);
}

TEST_F(GamePopupBaseTest, TheOtherFrameBuilderTakesTheCallersSpriteAndOnlyTheGhostDecoration) {
    writeEventPictures(world, "fest");
    for (int skin : {1, 2}) {
        SCOPED_TRACE(skin);
        GameData::fnClassDestroy();
        popuptest::writeEvent(world, skin, "fest");
        world.clearLog();
        auto* popup = new ProbePopup();
        eng::Scale9Sprite* own = eng::Scale9Sprite::createWithSpriteFrameName("common_bg.png");
        popup->fnCreatePopupBGForOther(own, Size(600.f, 300.f), Color3B(1, 2, 3), "", false);
        // The caller's sprite itself becomes the frame, not a copy; size, colour and place are
        // applied to it.
        EXPECT_EQ(popup->getPopupBG(), own);
        expectAt(own, {0.5f, 0.5f}, {360.f, 632.f}, {600.f, 300.f});
        EXPECT_EQ(popup->getPopupBottomBG(), nullptr);
        EXPECT_EQ(popup->getTitleLine(), nullptr);
        EXPECT_EQ(popup->getTitleLabel(), nullptr);
        EXPECT_NE(popup->getCloseBtn(), nullptr);
        // Skin 2 gets a decoration from the common builder but none here; the ghost skin is the
        // one both builders decorate.
        EXPECT_EQ(popup->getEventDeco() != nullptr, skin == 1);
        EXPECT_FALSE(world.logged("### Event"));
    }
    auto* popup = new ProbePopup();
    // A null sprite means no frame, and the close button, which hangs on the frame, is left out as
    // well.
    popup->fnCreatePopupBGForOther(nullptr, Size(600.f, 300.f), Color3B(), "T", true);
    EXPECT_EQ(popup->getPopupBG(), nullptr);
    EXPECT_EQ(popup->getCloseBtn(), nullptr);
}

TEST_F(GamePopupBaseTest, NumberingHidesTheDecorationForTheKindsThatClashWithIt) {
    writeEventPictures(world, "fest");
    popuptest::writeEvent(world, 2, "fest");
    const std::set<int> hidden = {2, 16, 20, 23, 28, 29, 40, 42, 44, 46};
    ProbePopup* popup = framedPopup();
    ASSERT_NE(popup->getEventDeco(), nullptr);
    // One popup is renumbered throughout, so the decoration must also come back: number 2 hides it
    // and number 3 has to show it again.
    for (int number = 0; number <= 55; ++number) {
        SCOPED_TRACE(number);
        popup->fnSetPopupNumber(ePOPUP_NUMBER(number));
        EXPECT_EQ(popup->getPopupNumber(), number);
        EXPECT_EQ(popup->getEventDeco()->isVisible(), hidden.count(number) == 0);
    }
}

// --- touches ---

TEST_F(GamePopupBaseTest, AnEnabledPopupSwallowsTouchesBehindItsOwnButtonsAndOnlyWhileShown) {
    using Seen = std::vector<std::string>;
    auto* probe = eng::createAutoreleased<TouchProbe>();
    probe->setTouchEnabled(true);
    // The probe claims touches without swallowing them, so whether it sees one depends on what the
    // popup above it does.
    probe->setSwallowsTouches(false);
    world.scene()->addChild(probe, -1);  // under the manager, as the hub is

    // A touch that began before the popup opened still ends where it began.
    world.touchDown(Vec2(100.f, 100.f));
    popups->fnGamePopupLackOfCoin();
    world.touchUp(Vec2(100.f, 100.f));
    EXPECT_EQ(probe->seen, (Seen{"began", "ended"}));
    // Waits out the opening, so the taps below meet a popup at rest.
    world.runFor(1.0);
    // The this-> is needed: the new local variable hides the fixture's method of the same name,
    // already within its own initializer.
    GamePopupBase* popup = this->popup(ePOPUP_NUMBER_LACK_OF_COIN);
    ASSERT_TRUE(popup->isTouchEnabled());

    // One that begins while it is open goes to the popup alone.
    probe->seen.clear();
    world.tap(Vec2(100.f, 100.f));
    EXPECT_TRUE(probe->seen.empty());

    // The popup's own close button still takes its tap.
    world.tap(popup->getCloseBtn());
    // The kind leaves the stack as soon as the button is tapped, while the object itself is still
    // animating.
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(probe->seen.empty());
    world.runFor(1.0);  // it claims touches until its close animation has ended

    // A popup that is touch-enabled but hidden claims nothing.
    auto* hidden = new ProbePopup();
    // Added to the manager, so it lies above the probe like the popup before it; a swallowed tap
    // could then only come from its touch switch.
    popups->addChild(hidden);
    hidden->setTouchEnabled(true);
    // Hides it at once; during an animated close it would still be visible and the tap would not
    // test the hidden state.
    hidden->setCloseNoAction(true);
    hidden->setVisible(false);
    world.tap(Vec2(100.f, 100.f));
    EXPECT_EQ(probe->seen, (Seen{"began", "ended"}));
}

}  // namespace
