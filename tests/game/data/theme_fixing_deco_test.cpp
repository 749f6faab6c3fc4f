// Tests of the theme-fixed decorations: the ornament sprites attached to the pictures that carry them, shown once
// obtained and kept across runs, and safe when their picture goes first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_tables_fixture.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "game/core/sheet_fixture.h"

using eng::Rect;
using testdata::csv;

namespace {

// Builds a sheet of small frames and a decoration table, then checks how ornaments are hung on a
// picture, shown, remembered and removed. A record is found by index and holds the last sprite
// made for it; creation fills that pointer, and showing and destroying work through it. The
// obtained flag lives both in the record and in the settings store, from which a fresh instance
// reads it again. Pictures are plain nodes put into the scene, or sprites made by the image
// service, which hangs the ornaments on by itself.
const char kHeader[] = "theme_index,index,anchor_x,anchor_y,pos_x,pos_y,parent_FileName,FileName,icoFileName,DPI";
// The two bubble frames are told apart by their place in the sheet, which the tests compare with
// the sprite's texture rectangle.
const Rect kBubble(100, 0, 24, 24);
const Rect kBubble02(124, 0, 16, 16);

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }

// Gives null when the child is no sprite, so callers check before use; an index past the last
// child throws.
eng::Sprite* spriteChild(eng::Node* node, size_t i) { return dynamic_cast<eng::Sprite*>(node->getChildren().at(i)); }

class ThemeFixingDeco : public testdata::ContentTablesTest {
protected:
    // The frames are registered before any ornament is made, since ornaments take their images
    // from this sheet. The table mixes three rows for bg.png that work with one for another
    // picture and one whose image does not exist.
    void SetUp() override {
        testkit::writeSheet(world, "img/theme.plist", "img/theme.png", 256, 64,
                            {{"orn_1.png", Rect(0, 0, 40, 60)},
                             {"orn_2.png", Rect(40, 0, 30, 30)},
                             {"orn_4.png", Rect(70, 0, 30, 50)},
                             {"theme_bubble2.png", kBubble},
                             {"02_theme_bubble2.png", kBubble02},
                             {"loop.png", Rect(140, 0, 20, 20)},
                             {"chain.png", Rect(160, 0, 20, 20)}});
        images()->fnImageFileReadPlist("img/theme.plist", "img/theme.png");
        writeTable("aquarium_theme_deco.csv",
                   csv(kHeader, {"1,1,0.5,0,0.5,0.25,bg.png,orn_1.png,aquarium/theme/fixdeco/ico_01.png,0",
                                 "1,2,0,1,0.1,0.9,bg.png,orn_2.png,-1,1", "2,4,0.5,0.5,0.25,0.5,bg.png,orn_4.png,-1,0",
                                 "2,3,0.5,0.5,0.3,0.3,other.png,orn_1.png,-1,0",
                                 "1,5,0.5,0.5,0.5,0.5,bg.png,missing.png,-1,0"}));
    }

    // A stand-in for a theme picture of the design screen's size, in the running scene.
    eng::Node* picture() {
        // The size matters because ornament positions are fractions of it.
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(720.f, 1280.f));
        world.scene()->addChild(node);
        return node;
    }

    // Looking a record up also loads the table when needed, and gives null for an index without a
    // row.
    static tagTHEMEFIXINGDECO* ornament(int index) { return data()->fnFInddThemeFixingDecoAtIndex(index); }
};

}  // namespace

TEST_F(ThemeFixingDeco, RecordsReadEveryField) {
    // Stored before this test first looks up a record, because bOpen is taken from the store when
    // the table is read.
    store().setBoolForKey("themefixingdeco_4", true);
    const tagTHEMEFIXINGDECO* first = ornament(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nThemeIndex, 1);
    EXPECT_EQ(first->Anchor, eng::Vec2(0.5f, 0.f));
    EXPECT_EQ(first->Position, eng::Vec2(0.5f, 0.25f));
    EXPECT_EQ(first->strParentFileName, "bg.png");
    EXPECT_EQ(first->strFileName, "orn_1.png");
    EXPECT_EQ(first->strIcoFileName, "aquarium/theme/fixdeco/ico_01.png");
    EXPECT_FALSE(first->bOpen);
    EXPECT_FALSE(first->bDPI);
    EXPECT_TRUE(ornament(2)->bDPI);
    // The cell -1 in the icon column means no icon and is read as an empty string.
    EXPECT_EQ(ornament(2)->strIcoFileName, "");
    EXPECT_TRUE(ornament(4)->bOpen);
    EXPECT_EQ(ornament(9), nullptr);
}

TEST_F(ThemeFixingDeco, OrnamentsAreAttachedToTheirPicture) {
    eng::Node* parent = picture();
    data()->fnThemeFixingDecoCreate("bg.png", parent);
    // Table order; the ornament of another picture and the one whose image is missing add nothing.
    ASSERT_EQ(parent->getChildrenCount(), 3u);
    struct Expected {
        int index;
        eng::Vec2 anchor, position;
        Rect bubble;  // zero: no bubble column
    };
    // Positions are the table's fractions times the picture's 720 by 1280: ornament 1 at 0.5 and
    // 0.25 gives 360 and 320, ornament 2 at 0.1 and 0.9 gives 72 and 1152, ornament 4 at 0.25 and
    // 0.5 gives 180 and 640.
    const Expected expected[] = {
        {1, {0.5f, 0.f}, {360.f, 320.f}, kBubble},
        {2, {0.f, 1.f}, {72.f, 1152.f}, Rect::zero()},  // no bottom reserve on this device
        {4, {0.5f, 0.5f}, {180.f, 640.f}, kBubble02},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].index);
        eng::Sprite* sprite = spriteChild(parent, i);
        ASSERT_NE(sprite, nullptr);
        // The record must point at the very sprite hung on the picture, as showing and removing go
        // through that pointer.
        EXPECT_EQ(ornament(expected[i].index)->Sprite.get(), sprite);
        EXPECT_EQ(sprite->getAnchorPoint(), expected[i].anchor);
        EXPECT_EQ(sprite->getPosition(), expected[i].position);
        EXPECT_FALSE(sprite->isVisible());  // not obtained yet
        if (expected[i].bubble == Rect::zero()) {
            EXPECT_EQ(sprite->getChildrenCount(), 0u);
            continue;
        }
        ASSERT_EQ(sprite->getChildrenCount(), 1u);
        eng::Node* column = sprite->getChildren()[0];
        EXPECT_EQ(column->getAnchorPoint(), eng::Vec2(0.f, 0.f));
        // The column has one fixed offset and size, the same for ornaments 1 and 4 although their
        // images differ in size.
        EXPECT_EQ(column->getPosition(), eng::Vec2(47.f, 104.f));
        EXPECT_EQ(column->getContentSize(), eng::Size(11.f, 900.f));
        ASSERT_EQ(column->getChildrenCount(), 6u);
        for (size_t b = 0; b < 6; ++b) {
            eng::Sprite* bubble = spriteChild(column, b);
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(bubble->getTextureRect(), expected[i].bubble);
            EXPECT_EQ(bubble->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
            // The bubbles are already moving while their ornament is still hidden.
            EXPECT_GT(testkit::World::runningActions(bubble), 0u);
        }
    }
    // A record that got no sprite keeps a null pointer: row 5 for want of its image, row 3 because
    // it belongs to other.png.
    EXPECT_EQ(ornament(5)->Sprite.get(), nullptr);
    EXPECT_EQ(ornament(3)->Sprite.get(), nullptr);

    // An empty picture name or a null parent is ignored, so the count of children stays at 3.
    data()->fnThemeFixingDecoCreate("", parent);
    data()->fnThemeFixingDecoCreate("bg.png", nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
}

TEST_F(ThemeFixingDeco, TheImageServiceAttachesOrnamentsToEveryPictureItMakes) {
    // A real file of design-screen size, so that the expected position can be worked out from 720
    // by 1280.
    world.writePng("img/aquarium/theme/01_theme/01_theme_bg_01.png", 720, 1280);
    writeTable("aquarium_theme_deco.csv",
               csv(kHeader, {"1,1,0.5,0,0.5,0.25,img/aquarium/theme/01_theme/01_theme_bg_01.png,orn_2.png,-1,0",
                             "1,2,0.5,0,0.5,0.5,orn_4.png,orn_2.png,-1,0"}));
    // The service is asked without the leading img/, yet the table row carries it: a picture from
    // a file is matched by its full content path.
    eng::Sprite* backdrop =
        images()->fnCreateImg("aquarium/theme/01_theme/01_theme_bg_01.png", false, false, false, false);
    ASSERT_NE(backdrop, nullptr);
    ASSERT_EQ(backdrop->getChildrenCount(), 1u);
    EXPECT_EQ(backdrop->getChildren()[0]->getPosition(), eng::Vec2(360.f, 320.f));
    // Frames are matched by their bare name.
    eng::Sprite* frame = images()->fnCreateImgAtCash("orn_4.png", false);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    // Half of the 30 by 50 frame orn_4.png.
    EXPECT_EQ(frame->getChildren()[0]->getPosition(), eng::Vec2(15.f, 25.f));
}

TEST_F(ThemeFixingDeco, AnOrnamentThatCarriesAnOrnamentDoesNotRecurse) {
    // "loop.png" carries itself; "chain.png" carries "loop.png".
    writeTable("aquarium_theme_deco.csv", csv(kHeader, {"1,7,0.5,0.5,0.5,0.5,loop.png,loop.png,-1,0",
                                                        "1,8,0.5,0.5,0.5,0.5,chain.png,loop.png,-1,0"}));
    // The ornament is itself a picture made from loop.png, so without a guard each one would ask
    // for another without end.
    eng::Sprite* loop = images()->fnCreateImgAtCash("loop.png", false);
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(loop->getChildrenCount(), 1u);
    EXPECT_EQ(loop->getChildren()[0]->getChildrenCount(), 0u);
    eng::Sprite* chain = images()->fnCreateImgAtCash("chain.png", false);
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->getChildrenCount(), 1u);
    // The inner loop.png has a row of its own but gets no ornament: the guard stops every nested
    // attachment, not just a picture carrying itself.
    EXPECT_EQ(chain->getChildren()[0]->getChildrenCount(), 0u);
    // After a guarded call the hook works again.
    eng::Node* parent = picture();
    // Fails if the guard stayed set after the nested calls above.
    data()->fnThemeFixingDecoCreate("loop.png", parent);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(ThemeFixingDeco, ShowingMarksTheOrnamentObtainedForGood) {
    eng::Node* parent = picture();
    data()->fnThemeFixingDecoCreate("bg.png", parent);
    eng::Sprite* first = ornament(1)->Sprite.get();
    data()->fnThemeFixingDecoShow(1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(ornament(1)->bOpen);
    EXPECT_TRUE(store().getBoolForKey("themefixingdeco_1"));
    // Only the index asked for is shown; its neighbour on the same picture stays hidden.
    EXPECT_FALSE(spriteChild(parent, 1)->isVisible());
    // A second showing changes nothing.
    first->setVisible(false);
    // The sprite was hidden by hand, so a second showing that still acted would make it visible
    // again.
    data()->fnThemeFixingDecoShow(1);
    EXPECT_FALSE(first->isVisible());
    // An index without a record must pass without effect.
    data()->fnThemeFixingDecoShow(42);

    // The next run shows it from the start, and only it.
    data()->fnThemeFixingDecoImgDestroy();
    // Dropping the instance forces the next call to read the table again and to take the obtained
    // flag from the store.
    GameData::fnClassDestroy();
    eng::Node* again = picture();
    data()->fnThemeFixingDecoCreate("bg.png", again);
    ASSERT_EQ(again->getChildrenCount(), 3u);
    EXPECT_TRUE(spriteChild(again, 0)->isVisible());
    EXPECT_FALSE(spriteChild(again, 1)->isVisible());
    EXPECT_FALSE(spriteChild(again, 2)->isVisible());
}

TEST_F(ThemeFixingDeco, ShowingDoesNotReadTheTable) {
    // Comes first in the test on purpose: a lookup through ornament() would load the table and
    // hide what is tested. With no records in memory, index 2 is unknown and nothing is stored.
    data()->fnThemeFixingDecoShow(2);
    EXPECT_FALSE(store().getBoolForKey("themefixingdeco_2"));
    eng::Node* parent = picture();
    data()->fnThemeFixingDecoCreate("bg.png", parent);
    EXPECT_FALSE(spriteChild(parent, 1)->isVisible());
}

TEST_F(ThemeFixingDeco, TheLastCreatedCopyIsShownAndRemoved) {
    eng::Node* older = picture();
    eng::Node* newer = picture();
    data()->fnThemeFixingDecoCreate("bg.png", older);
    // The second creation replaces the sprite pointers in the records, so the older picture's
    // ornaments can no longer be reached through them.
    data()->fnThemeFixingDecoCreate("bg.png", newer);
    data()->fnThemeFixingDecoShow(1);
    EXPECT_FALSE(spriteChild(older, 0)->isVisible());
    EXPECT_TRUE(spriteChild(newer, 0)->isVisible());
    data()->fnThemeFixingDecoImgDestroy();
    // Removal follows the same pointers: the older picture keeps its three sprites, which now
    // belong to it alone.
    EXPECT_EQ(older->getChildrenCount(), 3u);
    EXPECT_EQ(newer->getChildrenCount(), 0u);
    EXPECT_EQ(ornament(1)->Sprite.get(), nullptr);
}

// The picture carrying the ornaments is freed before the aquarium shows or removes them.
TEST_F(ThemeFixingDeco, APictureFreedFirstLeavesNothingDangling) {
    // The action manager and the records are made before the count is taken, so the comparison at
    // the end covers just what the picture and its ornaments add.
    GameCommonActionMgr::getShareGameCommonActionMgr();
    ornament(1);
    world.step();
    const long alive = eng::Ref::liveCount();

    eng::Node* parent = picture();
    data()->fnThemeFixingDecoCreate("bg.png", parent);
    world.step();
    // The picture goes without fnThemeFixingDecoImgDestroy, so the records have to notice by
    // themselves that their sprites are gone.
    parent->removeFromParent();
    world.step();

    data()->fnThemeFixingDecoShow(1);
    // Showing still marks the ornament as obtained although there is no sprite left to make
    // visible.
    EXPECT_TRUE(ornament(1)->bOpen);
    EXPECT_EQ(ornament(1)->Sprite.get(), nullptr);
    data()->fnThemeFixingDecoImgDestroy();
    world.step();
    // An equal count means that the records neither kept a sprite alive nor left one behind.
    EXPECT_EQ(eng::Ref::liveCount(), alive);
}
