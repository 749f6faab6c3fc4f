// Buttons: the touch event sequence, who gets a touch, zoom on press, pictures, captions and nine-slice sizing.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/action_interval.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "support/world.h"
#include "widget_test_helpers.h"

using namespace eng;
using eng::ui::Button;
using widgettest::EventLog;

namespace {

// At 100 x 50 around this point the button covers x 310..410 and y 615..665, which is what decides
// below whether a touch is inside.
constexpr Vec2 kCentre{360.f, 640.f};  // the button's centre; it is 100 x 50
// Misses the button but still lies within 720 x 1280, so the full-screen catcher further down can
// be hit here.
constexpr Vec2 kOutside{600.f, 200.f};

// Googletest builds a new fixture for each TEST_F, so nothing carries over between tests. The
// cases inside one test do share the world, which is why the loops remove their button before the
// next case.
class ButtonTest : public ::testing::Test {
protected:
    // The three pictures differ in size on purpose: a size or scale computed from the wrong
    // picture gives a different number, such as 530 / 110 instead of 530 / 100.
    void SetUp() override {
        world.writePng("img/btn.png", 100, 50);
        world.writePng("img/btn_on.png", 110, 60);
        world.writePng("img/btn_off.png", 90, 40);
        layer = Layer::create();
        world.scene()->addChild(layer);
    }

    // The normal picture has to exist: create gives null without it, and the result is used at
    // once. An empty pressed or disabled name means the button has no such picture.
    Button* addButton(Node* parent, const char* normal = "img/btn.png", const char* pressed = "",
                      const char* disabled = "") {
        Button* b = Button::create(normal, pressed, disabled);
        b->setPosition(kCentre);
        parent->addChild(b);
        return b;
    }

    // Claims every touch that reaches it, below everything else.
    int* addFloor() {
        auto* l = EventListenerTouchOneByOne::create();
        // Returning true claims the touch. The count goes up only for touches that nothing above
        // the floor swallowed.
        l->onTouchBegan = [this](Touch*, Event*) { ++floorTouches; return true; };
        Node* floor = Node::create();
        // The listener takes its turn from the node's place in the scene graph, so z -10 puts it
        // behind the layer and its buttons.
        world.scene()->addChild(floor, -10);
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, floor);
        return &floorTouches;
    }

    testkit::World world;
    // Not owned here: the scene holds the layer from SetUp on.
    Layer* layer = nullptr;
    // After one tap, 1 means the touch passed through the buttons and 0 means a button swallowed
    // it. Set it back to 0 before each tap that is checked.
    int floorTouches = 0;
};

enum class Op { Down, Move, Up, Cancel };
struct Input {
    Op op;
    Vec2 at;
};

// Steps the world after each input, so a sequence is spread over several frames. Tests that call
// the touch functions directly check what happens within the call itself.
void play(testkit::World& world, const std::vector<Input>& inputs) {
    for (const Input& in : inputs) {
        switch (in.op) {
            case Op::Down: world.touchDown(in.at); break;
            case Op::Move: world.touchMove(in.at); break;
            case Op::Up: world.touchUp(in.at); break;
            case Op::Cancel: world.touchCancel(in.at); break;
        }
        world.step();
    }
}

TEST_F(ButtonTest, EventSequenceFollowsTheFinger) {
    // 360 + 50 and 640 + 25: exactly on the border, so a strict comparison in the hit test would
    // turn this release into CANCELED.
    const Vec2 edge{410.f, 665.f};  // the top-right corner counts as inside
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        const char* expected;
    };
    // Moves are reported wherever the finger is once the touch has begun on the button; the place
    // of the release alone chooses between ENDED and CANCELED. The point (400, 700) is already
    // outside, as 700 is above 665. A touch that begins outside is never picked up, even when it
    // slides onto the button and is released there.
    const Case cases[] = {
        {"tap inside", {{Op::Down, kCentre}, {Op::Up, kCentre}}, "BEGAN ENDED"},
        {"release on the edge", {{Op::Down, kCentre}, {Op::Up, edge}}, "BEGAN ENDED"},
        {"drag out, release outside", {{Op::Down, kCentre}, {Op::Move, {400, 700}}, {Op::Move, kOutside}, {Op::Up, kOutside}},
         "BEGAN MOVED MOVED CANCELED"},
        {"drag out and back, release inside",
         {{Op::Down, kCentre}, {Op::Move, kOutside}, {Op::Move, kCentre}, {Op::Up, kCentre}},
         "BEGAN MOVED MOVED ENDED"},
        {"touch cancelled", {{Op::Down, kCentre}, {Op::Cancel, kCentre}}, "BEGAN CANCELED"},
        {"begins outside", {{Op::Down, kOutside}, {Op::Move, kCentre}, {Op::Up, kCentre}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button* b = addButton(layer);
        EventLog log;
        log.listenTo(b);
        play(world, c.inputs);
        EXPECT_EQ(log.str(), c.expected);
        // Holds after each sequence, including a cancelled touch and one the button never
        // received.
        EXPECT_FALSE(b->isHighlighted());
        // Without this the next case's button would sit on top of this one at the same place and
        // both could compete for the touch.
        b->removeFromParent();
    }
}

// No step between the inputs: the highlight has to change within the touch call itself.
TEST_F(ButtonTest, HighlightFollowsWhetherTheFingerIsInside) {
    Button* b = addButton(layer);
    world.touchDown(kCentre);
    EXPECT_TRUE(b->isHighlighted());
    // Leaving the button drops the highlight but not the touch, so moving back lights it again
    // without a new press.
    world.touchMove(kOutside);
    EXPECT_FALSE(b->isHighlighted());
    world.touchMove(kCentre);
    EXPECT_TRUE(b->isHighlighted());
    world.touchUp(kCentre);
    EXPECT_FALSE(b->isHighlighted());
}

TEST_F(ButtonTest, UnreachableButtonsGetNothingAndLetTheTouchThrough) {
    struct Case {
        const char* name;
        // Gets the parent as well, so that a case can make the button unreachable through its
        // ancestor without touching the button.
        std::function<void(Button*, Node* parent)> spoil;
    };
    const Case cases[] = {
        {"disabled", [](Button* b, Node*) { b->setEnabled(false); }},
        {"touch disabled", [](Button* b, Node*) { b->setTouchEnabled(false); }},
        {"hidden", [](Button* b, Node*) { b->setVisible(false); }},
        {"hidden ancestor", [](Button*, Node* parent) { parent->setVisible(false); }},
    };
    addFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a holder of its own; hiding the shared layer instead would also hide the
        // buttons of the later cases.
        Node* holder = Node::create();
        layer->addChild(holder);
        Button* b = addButton(holder);
        EventLog log;
        log.listenTo(b);
        c.spoil(b, holder);
        floorTouches = 0;
        world.tap(kCentre);
        EXPECT_EQ(log.str(), "");
        // The silent button must not swallow the touch either: it has to arrive at the floor, and
        // just once.
        EXPECT_EQ(floorTouches, 1);
        holder->removeFromParent();
    }
    // The same button, reachable, swallows the touch.
    Button* b = addButton(layer);
    floorTouches = 0;
    world.tap(kCentre);
    EXPECT_EQ(floorTouches, 0);
    EXPECT_TRUE(b->isSwallowTouches());
}

// The cancel replaces the normal end of the touch: what the finger does afterwards adds no MOVED,
// no ENDED and no second CANCELED. The log is read only at the end, so the test does not fix
// whether the cancel comes with the change itself or with the next move.
TEST_F(ButtonTest, DisabledOrHiddenWhileDownEndsWithOneCancel) {
    struct Case {
        const char* name;
        std::function<void(Button*)> spoil;
    };
    const Case cases[] = {
        {"disabled", [](Button* b) { b->setEnabled(false); }},
        {"hidden", [](Button* b) { b->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button* b = addButton(layer);
        EventLog log;
        log.listenTo(b);
        world.touchDown(kCentre);
        c.spoil(b);
        world.touchMove(kCentre);
        // The second move would show a cancel that is repeated for each input while the button
        // stays disabled or hidden.
        world.touchMove(kCentre);
        world.touchUp(kCentre);
        EXPECT_EQ(log.str(), "BEGAN CANCELED");
        b->removeFromParent();
    }
}

TEST_F(ButtonTest, ZoomOnPressScalesOnlyTheShownPicture) {
    Button* b = addButton(layer);
    // The zoom scale is left at its default, which adds 0.1 to the picture's scale of 1.
    b->setPressedActionEnabled(true);
    Sprite* child = Sprite::create("img/btn_on.png");
    b->addChild(child);
    b->setTitleText("Go");
    // A scale other than 1 shows whether the zoom adds to, multiplies or resets the caption's own
    // scale; it must do none of these.
    b->getTitleRenderer()->setScale(0.8f);

    world.touchDown(kCentre);
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(child->getScale(), 1.f);
    EXPECT_FLOAT_EQ(b->getTitleRenderer()->getScale(), 0.8f);
    // The button node keeps its scale, otherwise its children and caption would grow along with
    // it.
    EXPECT_FLOAT_EQ(b->getScale(), 1.f);
    world.touchMove(kOutside);
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.f);
    world.touchMove(kCentre);
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.1f);
    world.touchUp(kCentre);
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.f);

    // The pictures are renderers, not children: code walking the children finds only its own nodes.
    ASSERT_EQ(b->getChildrenCount(), 1u);
    EXPECT_EQ(b->getChildren()[0], child);
}

TEST_F(ButtonTest, PressedAndDisabledPicturesTakeTurns) {
    struct Case {
        const char* name;
        const char* pressed;
        const char* disabled;
        // The zoom scale counts only when this is on: the first case has 0.1 but stays at scale 1.
        bool zoom;
        float zoomScale;
        // What shows while pressed, and while disabled: 'n' normal, 'p' pressed, 'd' disabled.
        char whilePressed;
        float pressedScale;
        char whileDisabled;
    };
    // The pressed scale is 1 plus the zoom scale, so 0.2 gives 1.2 and 0 leaves the picture as it
    // is. Without a pressed picture the normal one stays up and is zoomed itself; without a
    // disabled picture the normal one stands in while disabled.
    const Case cases[] = {
        {"all three pictures", "img/btn_on.png", "img/btn_off.png", false, 0.1f, 'p', 1.f, 'd'},
        {"normal only, zoom", "", "", true, 0.1f, 'n', 1.1f, 'n'},
        {"pressed picture zoomed", "img/btn_on.png", "", true, 0.2f, 'p', 1.2f, 'n'},
        {"zoom scale 0", "", "", true, 0.f, 'n', 1.f, 'n'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button* b = addButton(layer, "img/btn.png", c.pressed, c.disabled);
        ASSERT_NE(b, nullptr);
        b->setPressedActionEnabled(c.zoom);
        b->setZoomScale(c.zoomScale);
        // Finds the single visible renderer. It gives null when none is visible, and a second
        // visible one turns the answer back into null, so a picture left showing beside the right
        // one fails the comparison.
        auto shown = [b]() -> Node* {
            Node* only = nullptr;
            for (Node* r : {b->getRendererNormal(), b->getRendererClicked(), b->getRendererDisabled()})
                if (r->isVisible()) only = only ? nullptr : r;
            return only;
        };
        // Looks the renderer up at each call instead of keeping a pointer; letters other than 'p'
        // and 'd' mean the normal picture.
        auto renderer = [b](char which) {
            return which == 'p' ? b->getRendererClicked() : which == 'd' ? b->getRendererDisabled() : b->getRendererNormal();
        };
        EXPECT_EQ(shown(), b->getRendererNormal());
        world.touchDown(kCentre);
        EXPECT_EQ(shown(), renderer(c.whilePressed));
        EXPECT_FLOAT_EQ(renderer(c.whilePressed)->getScale(), c.pressedScale);
        world.touchUp(kCentre);
        EXPECT_EQ(shown(), b->getRendererNormal());
        b->setEnabled(false);
        EXPECT_EQ(shown(), renderer(c.whileDisabled));
        b->setEnabled(true);
        // Enabled again but not bright: the disabled picture depends on brightness too, and must
        // also show on a button that can still be used.
        b->setBright(false);
        EXPECT_EQ(shown(), renderer(c.whileDisabled));
        b->removeFromParent();
    }
}

TEST_F(ButtonTest, CreationFromFilesAndFrames) {
    widgettest::addFrame(world, "close.png", 64, 64);
    using Res = ui::Widget::TextureResType;
    struct Case {
        const char* name;
        const char* normal;
        const char* pressed;
        Res type;
        // False means create returns null, which happens only when a normal picture was named and
        // could not be found.
        bool made;
        Size normalSize;
        bool hasPressed;
        bool logged;
    };
    // A missing pressed picture costs only that picture: the button is made, without it, and the
    // loss is logged. Empty names are no error, so they log nothing and give a button of size
    // zero. PLIST looks among the sheet frames only, so a file that exists on disk is not found
    // through it.
    const Case cases[] = {
        {"file", "img/btn.png", "img/btn_on.png", Res::LOCAL, true, {100, 50}, true, false},
        {"sheet frame", "close.png", "close.png", Res::PLIST, true, {64, 64}, true, false},
        {"missing normal file", "img/none.png", "", Res::LOCAL, false, {}, false, true},
        {"missing normal frame", "none.png", "", Res::PLIST, false, {}, false, true},
        {"missing pressed file", "img/btn.png", "img/none.png", Res::LOCAL, true, {100, 50}, false, true},
        {"a file name is not a frame", "img/btn.png", "", Res::PLIST, false, {}, false, true},
        {"no pictures at all", "", "", Res::LOCAL, true, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is shared by the cases, so a "###" left by an earlier one would count for
        // this one.
        LogCapture::instance().clear();
        Button* b = Button::create(c.normal, c.pressed, "", c.type);
        EXPECT_EQ(b != nullptr, c.made);
        EXPECT_EQ(world.logged("###"), c.logged);
        if (!b) continue;
        EXPECT_EQ(b->getNormalTextureSize(), c.normalSize);
        EXPECT_EQ(b->getContentSize(), c.normalSize);
        EXPECT_EQ(b->hasPressedPicture(), c.hasPressed);
        // Holds for the button without pictures too, so callers may use the normal renderer
        // without a null check once create has succeeded.
        EXPECT_NE(b->getRendererNormal(), nullptr);
    }
}

TEST_F(ButtonTest, ContentSizeAndPictureSizing) {
    widgettest::addFrame(world, "bar.png", 124, 124);
    Button* plain = addButton(layer);
    plain->setContentSize({530, 80});  // ignored while adapting to the picture
    EXPECT_EQ(plain->getContentSize(), Size(100, 50));
    plain->ignoreContentAdaptWithSize(false);
    // The size asked for earlier was kept and takes effect now, with no second setContentSize.
    EXPECT_EQ(plain->getContentSize(), Size(530, 80));
    // Without nine-slice a set size scales the picture over the whole button, centred.
    EXPECT_EQ(plain->getRendererNormal()->getContentSize(), Size(100, 50));
    // 530 / 100 across and 80 / 50 up: the two axes scale independently, so the picture's
    // proportions are not kept.
    EXPECT_FLOAT_EQ(plain->getRendererNormal()->getScaleX(), 5.3f);
    EXPECT_FLOAT_EQ(plain->getRendererNormal()->getScaleY(), 1.6f);
    EXPECT_EQ(plain->getRendererNormal()->getBoundingBox().size, Size(530, 80));
    EXPECT_EQ(plain->getRendererNormal()->getPosition(), Vec2(265, 40));
    // The picture's own size, whatever the button's size or the renderer's scale.
    EXPECT_EQ(plain->getNormalTextureSize(), Size(100, 50));

    Button* nine = Button::create("bar.png", "bar.png", "bar.png", ui::Widget::TextureResType::PLIST);
    // With nine-slice on, the size set next is taken without switching adapting off first.
    nine->setScale9Enabled(true);
    nine->setContentSize({530, 80});
    EXPECT_EQ(nine->getContentSize(), Size(530, 80));
    for (Node* r : {nine->getRendererNormal(), nine->getRendererClicked(), nine->getRendererDisabled()}) {
        ASSERT_NE(dynamic_cast<Scale9Sprite*>(r), nullptr);
        // The size lands in the renderer's content size here, while a plain picture keeps 100 x 50
        // and is scaled instead.
        EXPECT_EQ(r->getContentSize(), Size(530, 80));
        EXPECT_EQ(r->getPosition(), Vec2(265, 40));
    }
    EXPECT_EQ(nine->getNormalTextureSize(), Size(124, 124));
    // Tint given to a picture stays with it when the renderers are rebuilt.
    nine->getRendererNormal()->setColor({12, 72, 102});
    nine->setScale9Enabled(false);
    // Asks for the renderer anew, because switching nine-slice rebuilds it and a pointer taken
    // before may be stale.
    EXPECT_EQ(nine->getRendererNormal()->getColor(), Color3B(12, 72, 102));
    EXPECT_NE(dynamic_cast<Sprite*>(nine->getRendererNormal()), nullptr);
    // Back to a plain picture, the button drops the set 530 x 80 and adapts to the frame again.
    EXPECT_EQ(nine->getContentSize(), Size(124, 124));

    // The button's own opacity leaves its picture alone, and the other way round.
    plain->setOpacity(0);
    // This is the own value; the displayed one does depend on the button, as the opacity test
    // below shows.
    EXPECT_EQ(plain->getRendererNormal()->getOpacity(), 255);
    plain->getRendererNormal()->setOpacity(102);
    EXPECT_EQ(plain->getOpacity(), 0);
}

// A plain button with a set size: each picture is scaled to that size (its own size in the ratio), zoom on
// press adds the zoom scale to those scales, and adapting to the picture again gives the pictures scale 1.
TEST_F(ButtonTest, PlainPicturesStretchToASetSize) {
    struct Case {
        const char* name;
        Size size;        // asked for with adapting off; zero: adapting stays on
        Vec2 normal;      // the normal picture's scale (it is 100 x 50)
        Vec2 pressed;     // the pressed picture's (110 x 60), shown and zoomed while the finger is down
    };
    // The zoom is added to each axis and not multiplied: for the row, 530 / 110 is about 4.818 and
    // becomes 4.918, and 80 / 60 is about 1.333 and becomes 1.433. While adapting, the pressed
    // picture starts from 1, not from a ratio to the normal picture.
    const Case cases[] = {
        {"row", {530, 80}, {5.3f, 1.6f}, {530.f / 110.f + 0.1f, 80.f / 60.f + 0.1f}},
        {"smaller than the picture", {50, 25}, {0.5f, 0.5f}, {50.f / 110.f + 0.1f, 25.f / 60.f + 0.1f}},
        {"adapting to the picture", {}, {1.f, 1.f}, {1.1f, 1.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button* b = addButton(layer, "img/btn.png", "img/btn_on.png", "img/btn_off.png");
        b->setPressedActionEnabled(true);
        if (c.size.width > 0.f) {
            b->ignoreContentAdaptWithSize(false);
            b->setContentSize(c.size);
        }
        EXPECT_FLOAT_EQ(b->getRendererNormal()->getScaleX(), c.normal.x);
        EXPECT_FLOAT_EQ(b->getRendererNormal()->getScaleY(), c.normal.y);
        // Converted from the button's own space, so the press hits the middle whatever size the
        // case gave it.
        world.touchDown(b->convertToWorldSpace(Vec2(b->getContentSize().width * 0.5f, b->getContentSize().height * 0.5f)));
        EXPECT_TRUE(b->getRendererClicked()->isVisible());
        EXPECT_FLOAT_EQ(b->getRendererClicked()->getScaleX(), c.pressed.x);
        EXPECT_FLOAT_EQ(b->getRendererClicked()->getScaleY(), c.pressed.y);
        // Released outside, so the touch is cancelled; the zoom has to come off on this path as
        // well.
        world.touchUp(kOutside);
        EXPECT_FLOAT_EQ(b->getRendererNormal()->getScaleX(), c.normal.x);
        if (c.size.width > 0.f) {
            // Back to adapting: the button takes the picture's size and the pictures their own.
            b->ignoreContentAdaptWithSize(true);
            EXPECT_EQ(b->getContentSize(), Size(100, 50));
            EXPECT_FLOAT_EQ(b->getRendererNormal()->getScaleX(), 1.f);
            EXPECT_FLOAT_EQ(b->getRendererDisabled()->getScaleY(), 1.f);
        }
        b->removeFromParent();
    }
}

// The button passes its opacity and colour on to its pictures, its caption and its children, as the engine's
// widgets do: what is drawn is the own value times the button's. The own values stay as they were set.
TEST_F(ButtonTest, OpacityAndColourReachPicturesCaptionAndChildren) {
    Button* b = addButton(layer, "img/btn.png", "img/btn_on.png", "img/btn_off.png");
    b->setTitleText("OK");
    Sprite* child = Sprite::create("img/btn_on.png");
    b->addChild(child);
    Sprite* grandchild = Sprite::create("img/btn_on.png");
    child->addChild(grandchild);
    b->getRendererNormal()->setOpacity(102);
    b->getRendererNormal()->setColor({210, 210, 210});

    b->setOpacity(128);
    b->setColor({128, 64, 255});
    // Integer arithmetic that rounds down: 102 * 128 / 255 is 51. For the colour, 210 becomes 105
    // in red and 52 in green, and blue stays 210 because the button's blue is 255.
    EXPECT_EQ(b->getRendererNormal()->getDisplayedOpacity(), 102 * 128 / 255);
    EXPECT_EQ(b->getRendererNormal()->getDisplayedColor(), Color3B(210 * 128 / 255, 210 * 64 / 255, 210));
    // These keep their own full opacity and white, so the button's values come through unchanged.
    // The list type is spelled out because the entries are different pointer types and could not
    // be deduced.
    for (Node* node : std::initializer_list<Node*>{b->getRendererClicked(), b->getRendererDisabled(),
                                                   b->getTitleRenderer(), child}) {
        EXPECT_EQ(node->getDisplayedOpacity(), 128);
        EXPECT_EQ(node->getDisplayedColor(), Color3B(128, 64, 255));
    }
    // A sprite passes nothing on; the own values are untouched.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B::white());
    EXPECT_EQ(b->getRendererNormal()->getOpacity(), 102);
    EXPECT_EQ(b->getRendererNormal()->getColor(), Color3B(210, 210, 210));
    EXPECT_EQ(b->getTitleRenderer()->getOpacity(), 255);

    // A fade on the button reaches its pictures frame by frame; a new picture and a new caption font follow too.
    b->setOpacity(0);
    b->runAction(FadeIn::create(0.5f));
    world.runFor(0.25);
    // Halfway through the half-second fade, so about half of 255; the tolerance of 2 allows for
    // where the frames fall.
    EXPECT_NEAR(b->getRendererClicked()->getDisplayedOpacity(), 127, 2);
    ASSERT_TRUE(b->loadTextureNormal("img/btn_off.png"));
    // The replaced picture keeps the own opacity of 102 set above and takes on the running fade at
    // once, without waiting for the next opacity change: 102 * 127 / 255 is 50.
    EXPECT_NEAR(b->getRendererNormal()->getDisplayedOpacity(), 102 * 127 / 255, 2);
    world.writeContent("fonts/BMJUA_ttf.ttf", "font");
    b->setTitleFontName("fonts/BMJUA_ttf.ttf");
    EXPECT_NEAR(b->getTitleRenderer()->getDisplayedOpacity(), 127, 2);
    world.runFor(0.25);
    EXPECT_EQ(b->getRendererClicked()->getDisplayedOpacity(), 255);
}

TEST_F(ButtonTest, CaptionRendererIsMadeOnFirstUseAndCentred) {
    Button* b = addButton(layer);
    b->ignoreContentAdaptWithSize(false);
    b->setContentSize({300, 92});
    // Null until the caption is first used, so code that scales or moves the renderer has to set
    // something on the caption first.
    EXPECT_EQ(b->getTitleRenderer(), nullptr);

    b->setTitleFontSize(38);
    b->setTitleText("OK");
    b->setTitleColor({255, 255, 255});
    Label* title = b->getTitleRenderer();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "OK");
    EXPECT_EQ(b->getTitleText(), "OK");
    EXPECT_FLOAT_EQ(title->getFontSize(), 38.f);
    // Half of 300 x 92, the size set on the button, not that of its 100 x 50 picture.
    EXPECT_EQ(title->getPosition(), Vec2(150, 46));
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->getTextColor(), Color4B(255, 255, 255, 255));
    EXPECT_EQ(b->getChildrenCount(), 0u);

    // The game fits a caption by scaling and moving its renderer; a later font change keeps that.
    title->setScale(0.5f);
    title->setPosition(150, 49);
    world.writeContent("fonts/BMJUA_ttf.ttf", "font");
    b->setTitleFontName("fonts/BMJUA_ttf.ttf");
    // Fetched again, since the change of font may have replaced the label.
    title = b->getTitleRenderer();
    EXPECT_EQ(title->getKind(), Label::Kind::TrueType);
    EXPECT_EQ(title->getString(), "OK");
    EXPECT_FLOAT_EQ(title->getFontSize(), 38.f);
    EXPECT_FLOAT_EQ(title->getScale(), 0.5f);
    // Still at 49: centring it again would have put it back at 46.
    EXPECT_EQ(title->getPosition(), Vec2(150, 49));
    EXPECT_EQ(title->getTextColor(), Color4B(255, 255, 255, 255));

    // A font file that is not there is refused and logged.
    LogCapture::instance().clear();
    b->setTitleFontName("fonts/none.ttf");
    EXPECT_TRUE(world.logged("###"));
    EXPECT_EQ(b->getTitleFontName(), "fonts/BMJUA_ttf.ttf");
    // The very same label as before: a refused font neither rebuilds nor clears the caption.
    EXPECT_EQ(b->getTitleRenderer(), title);
}

// The tutorial's catcher: an invisible full-screen button above or below the game's buttons.
TEST_F(ButtonTest, FullScreenCatcherByGlobalZ) {
    Button* button = addButton(layer);
    EventLog buttonLog;
    buttonLog.listenTo(button);
    Button* catcher = Button::create("", "", "");
    catcher->setAnchorPoint({0, 0});
    catcher->setPosition(0, 0);
    // With no picture to adapt to, the catcher would otherwise stay at size zero and catch
    // nothing.
    catcher->ignoreContentAdaptWithSize(false);
    catcher->setContentSize({720, 1280});
    layer->addChild(catcher, -5);  // drawn below the button: only the global z can lift it
    EventLog catcherLog;
    catcherLog.listenTo(catcher);
    EXPECT_EQ(catcher->getNormalTextureSize(), Size());

    struct Case {
        const char* name;
        float catcherZ;
        bool catcherShown;
        Vec2 at;
        const char* button;
        const char* catcher;
    };
    // The global z is compared before the order in the tree: at 1 the catcher wins although its
    // local z is -5, and at -1 it gets only what the button does not cover. A hidden catcher takes
    // nothing even at 1.
    const Case cases[] = {
        {"z 1 takes the button's touch", 1.f, true, kCentre, "", "BEGAN ENDED"},
        {"z -1 leaves it to the button", -1.f, true, kCentre, "BEGAN ENDED", ""},
        {"z -1 takes what no button takes", -1.f, true, kOutside, "", "BEGAN ENDED"},
        {"hidden catcher takes nothing", 1.f, false, kCentre, "BEGAN ENDED", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        catcher->setGlobalZOrder(c.catcherZ);
        catcher->setVisible(c.catcherShown);
        buttonLog.events.clear();
        catcherLog.events.clear();
        world.tap(c.at);
        EXPECT_EQ(buttonLog.str(), c.button);
        EXPECT_EQ(catcherLog.str(), c.catcher);
    }
}

// Counts its own destruction.
class Popup : public Layer {
public:
    // The counter is borrowed and written in the destructor, so it has to outlive the popup. The
    // new popup is autoreleased, so the caller must add it to a parent to keep it.
    static Popup* create(int* deaths) {
        auto* p = new Popup();
        p->init();
        // Has to be set before the popup can die, as the destructor follows the pointer without a
        // check.
        p->deaths_ = deaths;
        p->autorelease();
        return p;
    }
    ~Popup() override { ++*deaths_; }

private:
    int* deaths_ = nullptr;
};

TEST_F(ButtonTest, CallbackMayDestroyItsOwnPopup) {
    int deaths = 0;
    Popup* popup = Popup::create(&deaths);
    world.scene()->addChild(popup);
    Button* close = addButton(popup);
    std::vector<std::string> heard;
    close->addTouchEventListener([&](Ref* sender, ui::Widget::TouchEventType t) {
        heard.push_back(widgettest::name(t));
        if (t == ui::Widget::TouchEventType::ENDED) {
            // Removes the popup, and the button with it, while the button is still handling this
            // very touch. The click listener comes after ENDED, so the button must stay alive
            // until both have run.
            static_cast<Node*>(sender)->getParent()->removeFromParent();
        }
    });
    close->addClickEventListener([&](Ref* sender) {
        heard.push_back("click");
        EXPECT_EQ(static_cast<Button*>(sender)->getTitleText(), "");  // still a live button
    });
    world.tap(kCentre);
    EXPECT_EQ(heard, (std::vector<std::string>{"BEGAN", "ENDED", "click"}));
    // The popup's death is checked only after a step; nothing here promises that it is gone as
    // soon as it is removed.
    world.step();
    EXPECT_EQ(deaths, 1);
    world.tap(kCentre);  // nothing left to answer
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ButtonTest, DestroyedButtonLeavesNoListener) {
    // Compared against a starting count, so listeners that the world may have of its own do not
    // matter.
    const size_t before = EventDispatcher::instance().listenerCount();
    Button* b = addButton(layer);
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), before + 1);
    b->setTouchEnabled(false);
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), before);
    // Switched on again so that the button has a listener when it is destroyed; otherwise the last
    // check would pass without testing anything.
    b->setTouchEnabled(true);
    b->removeFromParent();
    // Gives the engine a frame in which to let go of the removed button before the listeners are
    // counted.
    world.step();
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), before);
}

}  // namespace
