// Tests of GameButtonMgr: buttons from files and popup-sheet frames, and the press feedback on children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "engine/node.h"
#include "engine/ui/button.h"
#include "sheet_fixture.h"
#include "support/world.h"

using eng::Rect;
using eng::Size;
using eng::ui::Button;
using Res = GameButtonMgr::TextureResType;
using Touch = GameButtonMgr::TouchEventType;

namespace {

// The tests write pictures of distinct sizes into a fresh World, create buttons through the shared
// manager and read back which picture each button took. A table checks how a name leads to a file
// or to a sheet frame, and further tests check nine-slice buttons and names that lead nowhere. The
// press feedback is first driven by direct calls to fnChildrenScale, then through a touch listener
// in a running scene. writePictures has to run before a button is created, since it also registers
// the popup sheet.
GameButtonMgr* buttons() { return GameButtonMgr::getShareGameButtonMgr(); }

// Files under "img/" and, at the content root, decoys of the same names without the prefix; the popup sheet
// holds close.png (40 x 30) and close_on.png (42 x 32), unlike the files of those names.
void writePictures(const testkit::World& world) {
    // Every picture has a size of its own, so the size of a button's texture tells which file or
    // frame was loaded: 100 x 50 is the file under img/, 10 x 10 the decoy at the content root.
    world.writePng("img/btn/play.png", 100, 50);
    world.writePng("img/btn/play_on.png", 104, 52);
    world.writePng("img/btn/play_off.png", 96, 48);
    world.writePng("btn/play.png", 10, 10);
    world.writePng("img/popup/common/close.png", 90, 90);
    world.writePng("img/popup/common/close_on.png", 92, 92);
    // The two frames lie side by side: close.png covers x from 0 to 40 and close_on.png x from 40
    // to 82, both within the 128 x 64 sheet.
    testkit::writeSheet(world, "img/popup/plist/popup_01.plist", "img/popup/plist/popup_01.png", 128, 64,
                        {{"close.png", Rect(0, 0, 40, 30)}, {"close_on.png", Rect(40, 0, 42, 32)}});
    // The frames must be known before a button asks for them. The paths here carry the "img/"
    // prefix, while the names given to fnCreateBtn leave it out.
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/popup_01.plist",
                                                              "img/popup/plist/popup_01.png");
}

}  // namespace

TEST(GameButtonMgrTest, PicturesFromFilesAndSheets) {
    testkit::World world;
    writePictures(world);
    struct Case {
        const char* what;
        const char* normal;
        const char* pressed;
        const char* disabled;
        Res source;
        bool skipRedirect;
        Size normalSize;  // zero: a button without picture
        Size pressedSize;  // zero: none
        bool hasDisabled;
    };
    // The same popup name gives 40 x 30 when it is redirected to the sheet and 90 x 90 when
    // skipRedirect keeps it a file. A pressed picture without a normal one is dropped, so that row
    // expects no pressed size although it names an existing file.
    const Case cases[] = {
        {"files under img/", "btn/play.png", "btn/play_on.png", "btn/play_off.png", Res::LOCAL, false,
         Size(100, 50), Size(104, 52), true},
        {"popup names become sheet frames", "popup/common/close.png", "popup/common/close_on.png", "",
         Res::LOCAL, false, Size(40, 30), Size(42, 32), false},
        {"popup normal picture alone", "popup/common/close.png", "", "", Res::LOCAL, false, Size(40, 30), Size(),
         false},
        {"redirect skipped: the files", "popup/common/close.png", "popup/common/close_on.png", "", Res::LOCAL, true,
         Size(90, 90), Size(92, 92), false},
        {"frames by bare name", "close.png", "close_on.png", "", Res::PLIST, false, Size(40, 30), Size(42, 32),
         false},
        {"no normal picture", "", "btn/play_on.png", "", Res::LOCAL, false, Size(), Size(), false},
        {"popup name without a picture part", "popup/common/close", "", "", Res::LOCAL, false, Size(), Size(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button* button = buttons()->fnCreateBtn(c.normal, c.pressed, c.disabled, c.source, false, c.skipRedirect);
        // An empty normal name, or a popup name without a picture part, still yields a button.
        // Null is reserved for a picture that is named but cannot be found.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getNormalTextureSize(), c.normalSize);
        EXPECT_EQ(button->hasPressedPicture(), c.pressedSize != Size());
        // The clicked renderer is measured only when there is a pressed picture; the check above
        // has already compared its presence with the table.
        if (button->hasPressedPicture()) {
            EXPECT_EQ(button->getRendererClicked()->getContentSize(), c.pressedSize);
        }
        EXPECT_EQ(button->hasDisabledPicture(), c.hasDisabled);
        // Holds for all rows, even for the buttons without a picture, because none of them is
        // nine-slice.
        EXPECT_TRUE(button->isPressedActionEnabled());
        EXPECT_FALSE(button->isScale9Enabled());
    }
}

TEST(GameButtonMgrTest, NineSliceAndMissingPictures) {
    testkit::World world;
    writePictures(world);
    Button* nine = buttons()->fnCreateBtn("btn/play.png", "", "", Res::LOCAL, true, false);
    ASSERT_NE(nine, nullptr);
    EXPECT_TRUE(nine->isScale9Enabled());
    // Nine-slice switches off the engine's own press zoom, which is why fnChildrenScale has to
    // move the caption of such a button itself.
    EXPECT_FALSE(nine->isPressedActionEnabled());

    EXPECT_EQ(buttons()->fnCreateBtn("btn/none.png", "", "", Res::LOCAL, false, false), nullptr);
    // The popup name is looked up as a frame of the sheet, and a missing frame gives null just as
    // a missing file does.
    EXPECT_EQ(buttons()->fnCreateBtn("popup/common/none.png", "", "", Res::LOCAL, false, false), nullptr);
}

TEST(GameButtonMgrTest, PressFeedbackScalesChildren) {
    testkit::World world;
    writePictures(world);
    world.writeContent("fonts/BMJUA_ttf.ttf", "");
    GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage("en");
    struct Case {
        const char* what;
        bool scale9;
        bool picture;
        bool captionAndExtraScale;  // whether the caption and the extra node follow the children
    };
    // The caption and the extra node follow only where the engine does not zoom a picture by
    // itself, that is for nine-slice or for no picture at all.
    const Case cases[] = {
        {"picture button: the engine zooms the picture", false, true, false},
        {"nine-slice button", true, true, true},
        {"button without picture", false, false, true},
    };
    struct Step {
        Touch event;
        bool skip;
        float expected;  // scale of the children after the step
    };
    // The steps run in order on the same nodes. BEGAN followed by MOVED stays at 1.1 and does not
    // grow to 1.21, so the scale is set, not multiplied. MOVED after ENDED enlarges again without
    // a new BEGAN.
    const Step steps[] = {
        {Touch::BEGAN, false, 1.1f}, {Touch::MOVED, false, 1.1f},    {Touch::ENDED, false, 1.f},
        {Touch::MOVED, false, 1.1f}, {Touch::CANCELED, false, 1.f}, {Touch::BEGAN, true, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button* button = buttons()->fnCreateBtn(c.picture ? "btn/play.png" : "", "", "", Res::LOCAL, c.scale9, false);
        ASSERT_NE(button, nullptr);
        button->setContentSize(Size(200, 80));
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(button, "Go", 30, eng::Color3B());
        // Read after fnFontName and before the first step, since the picture button's caption must
        // keep whatever scale it had.
        const float captionScale = button->getTitleRenderer()->getScale();
        eng::Node* icon = eng::Node::create();
        eng::Node* badge = eng::Node::create();
        button->addChild(icon);
        button->addChild(badge);
        // It is not added to the button, so only the last argument of fnChildrenScale can change
        // its scale.
        eng::Node* extra = eng::Node::create();

        for (const Step& s : steps) {
            SCOPED_TRACE(int(s.event));
            buttons()->fnChildrenScale(button, s.event, s.skip, extra);
            EXPECT_FLOAT_EQ(icon->getScale(), s.expected);
            EXPECT_FLOAT_EQ(badge->getScale(), s.expected);
            EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), c.captionAndExtraScale ? s.expected : captionScale);
            EXPECT_FLOAT_EQ(extra->getScale(), c.captionAndExtraScale ? s.expected : 1.f);
        }
        // The feedback goes to the children; the button's own scale stays at 1 through all steps.
        EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    }
    // A null button together with a null extra node must be accepted; the check is that the call
    // returns.
    buttons()->fnChildrenScale(nullptr, Touch::BEGAN, false, nullptr);
}

TEST(GameButtonMgrTest, FeedbackFollowsARealTouch) {
    testkit::World world;
    writePictures(world);
    Button* button = buttons()->fnCreateBtn("btn/play.png", "", "", Res::LOCAL, false, false);
    ASSERT_NE(button, nullptr);
    eng::Node* icon = eng::Node::create();
    button->addChild(icon);
    button->setPosition(eng::Vec2(360, 640));
    std::vector<Touch> seen;
    // The listener holds a reference to seen and a plain pointer to the button, so both must exist
    // while the touches below are sent.
    button->addTouchEventListener([&seen, button](eng::Ref*, Touch type) {
        seen.push_back(type);
        GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(button, type, false, nullptr);
    });
    world.scene()->addChild(button);
    world.step();

    world.touchDown(eng::Vec2(360, 640));
    // No frame is run between the touch and this check: the listener is called during touchDown
    // itself.
    EXPECT_FLOAT_EQ(icon->getScale(), 1.1f);
    world.touchUp(eng::Vec2(360, 640));
    EXPECT_FLOAT_EQ(icon->getScale(), 1.f);
    // The finger is lifted where it went down, so no MOVED comes between the two events.
    EXPECT_EQ(seen, (std::vector<Touch>{Touch::BEGAN, Touch::ENDED}));
}
