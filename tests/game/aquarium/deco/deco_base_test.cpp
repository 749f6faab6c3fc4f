// A decoration in the aquarium: its builders by picture kind and place, depth and tint, the hanging
// decoration, placing by the player (fall, stored copy, medal, emotion lock, guide) and the flight back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/aquarium/aquarium_fixture.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "data/aquarium_ownership.h"
#include "core/game_ui_mgr.h"
#include "engine/director.h"
#include "game/aquarium/game_aquarium_ui_fixture.h"
#include "platform/skeleton/skeleton_fixture.h"

namespace {

using aquatest::AquariumTest;

// Drives decorations through a simulated world: a test enters an aquarium theme, writes picture
// files, fills a record, has the aquarium build a decoration from it and then steps frames to read
// position, scale, tint and z-order. Picture files must exist before the build that needs them.
// The decoration goes on reading its record afterwards, so a record has to stay alive while frames
// run. Placing and taking back also write to that record, and popups and saved settings are
// reached through shared instances, so the checks look there as well as at the node itself.
constexpr auto kColour = eAQUARIUM_COLOR_KIND_01;

// Kind 5 with ".png" gives "img/aquarium/deco/05_deco/deco_01/deco_01.png". The colour folder is
// fixed at deco_01, so a test that places another colour has to write that picture itself.
std::string decoAsset(int kind, const char* ext) {
    char name[96];
    std::snprintf(name, sizeof name, "img/aquarium/deco/%02d_deco/deco_01/deco_01%s", kind, ext);
    return name;
}

class DecoBaseTest : public AquariumTest {
protected:
    // A still picture of 80 by 60 and a skeleton (120 by 80, "normal", "normal2", ...) for the kind.
    void writeDeco(int kind) {
        world.writePng(decoAsset(kind, ".png"), 80, 60);
        world.writeContent(decoAsset(kind, ".json"), skeltest::kSkeletonJson);
        world.writeContent(decoAsset(kind, ".atlas"), skeltest::kAtlas);
    }

    // Returned by value, but the loaders take its address. The caller's variable must therefore
    // outlive the decoration's frames.
    static tagAQUARIUMDECODATA record(int kind, int spine, std::vector<int32_t> animations = {1}) {
        tagAQUARIUMDECODATA r;
        r.eKind = eAQUARIUM_DECO_KIND(kind);
        r.nSpine = spine;
        r.fScale = 1.f;
        r.nDecoCondition = 1;
        r.vecAnimation = std::move(animations);
        // Colour values start at 1 while the array starts at 0: cell 0 gets colour 1 and cell 2
        // gets colour 3.
        for (int c = 0; c < 3; ++c) r.arrCell[size_t(c)].eColor = eAQUARIUM_COLOR_KIND(c + 1);
        return r;
    }

    // fnDecoLoading returns only success or failure, so the new decoration is picked up from the
    // end of the list. Call this only straight after a successful load: after a failed one it
    // would give an older decoration, and on an empty list back() is undefined.
    DecoBase* last(Aquarium* aquarium) const { return aquarium->getDecoList().back(); }
};

TEST_F(DecoBaseTest, BuildersFollowThePictureKindAndPlace) {
    Aquarium* aquarium = enter(1);
    open();
    // All files exist before the first case runs, so a case that must fail does so because of its
    // record and not because of a missing picture.
    for (int kind : {5, 27, 28, 29}) writeDeco(kind);
    // One build attempt. In `spine`, 0 means no picture, 1 the still picture and 2 the skeleton.
    // The animation columns are read only when `built` is true.
    struct Case {
        const char* name;
        int kind;
        int spine;
        std::vector<int32_t> animations;
        eng::Vec2 fixed;
        bool display;
        bool built;
        const char* animation;  // on track 0; null for a still picture or none
        bool loop;
    };
    // The same animation number can lead to different names: number 1 loops "normal" on the floor
    // but "normal2" on a display copy. Kinds 28 and 29 share number 3 and "normal_end" and differ
    // only in looping.
    const Case cases[] = {
        {"no picture", 5, 0, {1}, {}, false, false, nullptr, false},
        {"skeleton without animations", 5, 2, {}, {}, false, false, nullptr, false},
        {"still picture", 5, 1, {}, {}, false, true, nullptr, false},
        {"floor skeleton", 5, 2, {1}, {}, false, true, "normal", true},
        {"fixed kind 28 loops", 28, 2, {3}, {300.f, 0.f}, false, true, "normal_end", true},
        {"fixed kind 29 plays once", 29, 2, {3}, {300.f, 0.f}, false, true, "normal_end", false},
        {"display copy", 5, 2, {1}, {}, true, true, "normal2", true},
        {"display copy of kind 27", 27, 2, {2}, {}, true, true, "turn", true},
        {"display copy without a first name", 5, 2, {9}, {}, true, false, nullptr, false},
    };
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagAQUARIUMDECODATA r = record(c.kind, c.spine, c.animations);
        r.FixedPos = c.fixed;
        // Counted before the load, so that a failed build can be shown to leave no half-made child
        // on the cell.
        const size_t children = cell->getChildrenCount();
        DecoBase* deco = nullptr;
        if (c.display) {
            // A display copy bypasses the aquarium: it is initialised directly on a holder node,
            // and so it never comes from the decoration list.
            eng::Node* holder = eng::Node::create();
            world.scene()->addChild(holder);
            deco = new DecoBase();
            ASSERT_EQ(deco->fnInit(holder, &r, {50.f, 50.f}, kColour, eWHERE_ADD_CREATURE_SHOW), c.built);
            if (c.built) {
                EXPECT_EQ(deco->getInfoUI(), nullptr);
            }
        } else {
            ASSERT_EQ(aquarium->fnDecoLoading(&r, kColour, {200.f, 40.f}, eWHERE_ADD_CREATURE_LOAD), c.built);
            if (!c.built) {
                EXPECT_EQ(cell->getChildrenCount(), children);
            }
            // Only after success, since last() would otherwise return the decoration of an earlier
            // case.
            if (c.built) deco = last(aquarium);
        }
        if (!c.built) continue;
        if (c.animation == nullptr) {
            ASSERT_NE(deco->getSprite(), nullptr);
            EXPECT_EQ(deco->getContentSize(), eng::Size(80.f, 60.f));
            EXPECT_EQ(deco->getSprite()->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
            // With the anchor at the bottom middle, x = 40 is half of the 80 wide picture, so its
            // lower left corner falls on the decoration's origin.
            EXPECT_EQ(deco->getSprite()->getPosition(), eng::Vec2(40.f, 0.f));
            EXPECT_EQ(deco->getSprite()->getLocalZOrder(), 1);
            continue;
        }
        ASSERT_NE(deco->getSkeleton(), nullptr);
        skel::TrackEntry* entry = deco->getSkeleton()->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimationName(), c.animation);
        EXPECT_EQ(entry->isLooping(), c.loop);
        // The skeleton's box starts at the decoration's origin.
        EXPECT_EQ(deco->getContentSize(), eng::Size(120.f, 80.f));
        EXPECT_EQ(deco->getSkeleton()->getPosition(), eng::Vec2(20.f, 0.f));
    }
}

// fnInitMinimization attaches the preview to nothing, so the caller has to add it to a parent. The
// sprite is anchored at its middle and stands at (40, 30), half of 80 by 60, where a floor
// decoration is anchored at its bottom edge.
TEST_F(DecoBaseTest, ShopPreviewIsCentredAndLeftToTheCaller) {
    enter(1);
    writeDeco(5);
    tagAQUARIUMDECODATA r = record(5, 1);
    auto* preview = new DecoBase();
    ASSERT_TRUE(preview->fnInitMinimization(&r, kColour));
    EXPECT_EQ(preview->getParent(), nullptr);
    EXPECT_EQ(preview->getSprite()->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(preview->getSprite()->getPosition(), eng::Vec2(40.f, 30.f));
    tagAQUARIUMDECODATA none = record(5, 0);
    auto* broken = new DecoBase();
    // A record with spine 0 and a null record are both refused with false.
    EXPECT_FALSE(broken->fnInitMinimization(&none, kColour));
    EXPECT_FALSE(broken->fnInitMinimization(nullptr, kColour));
}

// At the floor top 70 % of the record scale, z-order 70 and, in themes 1 and 2 only, the blue tint; at the
// bottom full scale, z-order 100 and white.
TEST_F(DecoBaseTest, DepthAndTintByThemeAndHeight) {
    writeDeco(5);
    // Theme 1 stands for the tinted themes and theme 3 for the untinted ones. Scale and z-order
    // must come out alike in both.
    for (int theme : {1, 3}) {
        SCOPED_TRACE(theme);
        Aquarium* aquarium = enter(theme);
        open();
        tagAQUARIUMDECODATA r = record(5, 1);
        // A scale other than 1 shows that depth multiplies the record's value: 0.5 * 0.7 = 0.35 at
        // the floor top, 0.5 * 1 at the bottom.
        r.fScale = 0.5f;
        const float top = aquarium->fnFloorTop();
        ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {200.f, top}, eWHERE_ADD_CREATURE_LOAD));
        DecoBase* back = last(aquarium);
        ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {200.f, 0.f}, eWHERE_ADD_CREATURE_LOAD));
        DecoBase* front = last(aquarium);
        // Depth and tint are applied by the frame update, so one frame has to pass before they are
        // read.
        world.step();
        EXPECT_FLOAT_EQ(back->getScale(), 0.35f);
        EXPECT_EQ(back->getLocalZOrder(), 70);
        EXPECT_EQ(front->getScale(), 0.5f);
        EXPECT_EQ(front->getLocalZOrder(), 100);
        const eng::Color3B blue = theme == 1 ? eng::Color3B(166, 225, 255) : eng::Color3B(255, 255, 255);
        EXPECT_EQ(back->getSprite()->getColor(), blue);
        EXPECT_EQ(front->getSprite()->getColor(), eng::Color3B(255, 255, 255));
        // Leaves the aquarium state, so that the next theme begins with its own enter().
        goThrough({eGAME_STATE_DATA_LOAD});
    }
}

// Depth and tint are kept between frames: a decoration moved to another height, or given another record scale,
// must take the new ones on the next frame.
TEST_F(DecoBaseTest, DepthAndTintFollowAMovedDecoration) {
    writeDeco(5);
    Aquarium* aquarium = enter(1);
    open();
    tagAQUARIUMDECODATA r = record(5, 1);
    r.fScale = 0.5f;
    const float top = aquarium->fnFloorTop();
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {200.f, top}, eWHERE_ADD_CREATURE_LOAD));
    DecoBase* deco = last(aquarium);
    const eng::Color3B blue(166, 225, 255);
    const eng::Color3B white(255, 255, 255);
    struct Step {
        const char* name;
        float y;
        float recordScale;
        float scale;
        int zOrder;
        eng::Color3B colour;
    };
    // The last row is halfway up the floor. Scale and z-order are linear there: 0.85 lies midway
    // between 0.7 and 1, and 85 between 70 and 100. The tint is not: only a quarter of it remains,
    // red 255 - 89 / 4 = 232.75 cut to 232 and green 255 - 30 / 4 = 247.5 cut to 247.
    const Step steps[] = {
        {"at the floor top", top, 0.5f, 0.35f, 70, blue},
        {"still there", top, 0.5f, 0.35f, 70, blue},
        {"moved to the front", 0.f, 0.5f, 0.5f, 100, white},
        {"back at the floor top", top, 0.5f, 0.35f, 70, blue},
        {"a larger record scale", top, 1.f, 0.7f, 70, blue},
        {"halfway back", top * 0.5f, 1.f, 0.85f, 85, eng::Color3B(232, 247, 255)},
    };
    // The steps share one decoration and build on each other. "still there" changes nothing and
    // must keep the values, and the return to the floor top must bring the blue back after white.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        deco->setPositionY(s.y);
        // Changes the test's own record after loading. The decoration sees it because it reads the
        // record by pointer.
        r.fScale = s.recordScale;
        world.step();
        EXPECT_FLOAT_EQ(deco->getScale(), s.scale);
        EXPECT_EQ(deco->getLocalZOrder(), s.zOrder);
        EXPECT_EQ(deco->getSprite()->getColor(), s.colour);
    }
}

TEST_F(DecoBaseTest, FixedDecorationHangsFromTheDesignTopAndKeepsItsZOrder) {
    Aquarium* aquarium = enter(1);
    open();
    writeDeco(29);
    tagAQUARIUMDECODATA r = record(29, 1);
    r.FixedPos = {300.f, 0.f};
    r.fScale = 0.8f;
    // The place passed here, (10, 10), is ignored: a record with a fixed position takes x from
    // that position and hangs from the top.
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {10.f, 10.f}, eWHERE_ADD_CREATURE_LOAD));
    DecoBase* deco = last(aquarium);
    // The exact z-order is left open between 10 and 100. What matters is that later frames don't
    // recompute it from the height, as they do for a floor decoration.
    const int z = deco->getLocalZOrder();
    EXPECT_GE(z, 10);
    EXPECT_LE(z, 100);
    world.runFor(0.5);
    EXPECT_EQ(deco->getLocalZOrder(), z);
    EXPECT_EQ(deco->getAnchorPoint(), eng::Vec2(0.5f, 1.f));
    // The record's scale is used as it is, with no depth factor.
    EXPECT_EQ(deco->getScale(), 0.8f);
    // The position is in the parent's space, so it is converted to world space before it is
    // compared with the top edge at 1280.
    const eng::Vec2 top = deco->getParent()->convertToWorldSpace(deco->getPosition());
    EXPECT_FLOAT_EQ(top.x, world.designToWorld({300.f, 0.f}).x);
    EXPECT_FLOAT_EQ(top.y, 1280.f);
}

TEST_F(DecoBaseTest, PlacedDecorationFallsIsStoredAndGuidesOnce) {
    // Written before enter(1), since the record looked up below comes from this table. The
    // fixedpos of -1 gives a decoration without a fixed place, which can fall.
    world.writeContent("data/aquarium_deco.csv", "sortindex,nameindex,scale,fixedpos,Spine,Kind,decocondition,price,animation\r\n"
                                                 "1,5300,1.0,-1,1,5,1,10@20@30,1\r\n");
    Aquarium* aquarium = enter(1);
    open();
    writeDeco(5);
    // A reference to the shared record and not a copy, so what placing stores in it can be read
    // through `r`.
    tagAQUARIUMDECODATA& r = *GameData::getShareGameData()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(5));
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {}, eWHERE_ADD_CREATURE_BUY));
    DecoBase* deco = last(aquarium);
    EXPECT_TRUE(deco->getFalling());
    EXPECT_EQ(deco->getPosition(), eng::Vec2(360.f, eng::Director::getInstance()->getVisibleSize().height));
    // Exactly 5, because no frame has run since the placing.
    EXPECT_EQ(hub->getEMotionLockTimer(), 5.f);
    // The copy is stored at once with its landing place (360, 250), while the node itself is still
    // at the top of the screen.
    ASSERT_EQ(r.arrCell[0].vecObject.size(), 1u);
    EXPECT_EQ(r.arrCell[0].vecObject[0]->Position, eng::Vec2(360.f, 250.f));
    // The saved text must hold kind 5 and the landing place as 360#250. It is searched for as a
    // part, so other entries in the setting don't matter.
    EXPECT_NE(eng::SettingsStore::instance().getStringForKey("AquariumDeco").find("5!1@0@360#250#1"), std::string::npos);

    // Brackets the fall time of about 3 s: still falling after 2.9 s, landed after 3.1 s.
    world.runFor(2.9);
    EXPECT_TRUE(deco->getFalling());
    world.runFor(0.2);
    EXPECT_FALSE(deco->getFalling());
    EXPECT_EQ(deco->getPosition(), eng::Vec2(360.f, 250.f));
    ASSERT_TRUE(deco->getGuidePending());
    // A popup holds the countdown; once it is gone the tenth tick asks for the guide.
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupTextPopup("title", "text");
    // Read with the popup already open. Twenty frames would be enough to run the countdown out if
    // it were not held.
    const int32_t held = deco->getGuideCountdown();
    world.step(20);
    EXPECT_EQ(deco->getGuideCountdown(), held);
    GamePopupMgr::getShareGamePopupMgr()->fnAllClosePopup();
    // So does the level-up lock (the panel lifts it once its counter has caught up: set it again each frame).
    for (int frame = 0; frame < 20; ++frame) {
        GamePopupMgr::getShareGamePopupMgr()->setLevelUpLock(true);
        world.step();
    }
    EXPECT_EQ(deco->getGuideCountdown(), held);
    GamePopupMgr::getShareGamePopupMgr()->setLevelUpLock(false);
    // Runs the countdown to its last tick. With 10 left, nine frames keep the guide pending and
    // the tenth clears it.
    world.step(held - 1);
    EXPECT_TRUE(deco->getGuidePending());
    world.step();
    EXPECT_FALSE(deco->getGuidePending());
}

TEST_F(DecoBaseTest, TheThirdColourOpensTheMedalOnce) {
    Aquarium* aquarium = enter(1);
    open();
    writeDeco(5);
    // writeDeco covers the first colour only, so the pictures of the other two colours are written
    // by hand.
    world.writePng("img/aquarium/deco/05_deco/deco_02/deco_02.png", 80, 60);
    world.writePng("img/aquarium/deco/05_deco/deco_ad/deco_ad.png", 80, 60);
    tagAQUARIUMDECODATA r = record(5, 1);
    // One copy in each of the first two cells, so that buying the third colour completes the set.
    r.arrCell[0].nCount = 1;
    r.arrCell[1].nCount = 1;
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    // Searches the whole stack, since the medal need not be the popup on top.
    const auto medalOpen = [&] {
        const auto& stack = popups->getPopupStack();
        return std::find(stack.begin(), stack.end(), ePOPUP_NUMBER_CREATURE_COMPLETE) != stack.end();
    };
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, eAQUARIUM_COLOR_KIND_AD, {}, eWHERE_ADD_CREATURE_BUY));
    EXPECT_TRUE(medalOpen());
    // Clears the first medal, so that the next check sees only what the second placing opens. That
    // one comes from the inventory with the set already complete and must open none.
    popups->fnAllClosePopup();
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, eAQUARIUM_COLOR_KIND_02, {}, eWHERE_ADD_CREATURE_INVEN));
    EXPECT_FALSE(medalOpen());
}

// A bought copy is written into its record on placing: sums kept over the records (experience) must hear of it.
TEST_F(DecoBaseTest, ABoughtCopyPlacedMovesTheOwnershipVersion) {
    Aquarium* aquarium = enter(1);
    open();
    writeDeco(5);
    tagAQUARIUMDECODATA r = record(5, 1);
    const uint64_t before = lumareef::ownershipVersion();
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {200.f, 40.f}, eWHERE_ADD_CREATURE_BUY));
    ASSERT_EQ(lumareef::copyCount(r), 1);
    // Checks for a rise and not for exactly one step, so placing may bump the version more than
    // once.
    EXPECT_GT(lumareef::ownershipVersion(), before);
}

TEST_F(DecoBaseTest, BackToTheInventoryWithoutThePanelFliesToTheTopMiddle) {
    Aquarium* aquarium = enter(1);
    open();
    writeDeco(5);
    tagAQUARIUMDECODATA r = record(5, 1);
    const eAQUARIUM_THEME theme = GameUserData::getShareGameUserData()->getAquariumTheme();
    // The record gets a stored copy with the same theme and place as the decoration loaded below.
    // Taking it back then moves one copy: vecObject goes from 1 to 0 and nCount from 0 to 1.
    auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
    copy->eTheme = theme;
    copy->Position = {200.f, 40.f};
    r.arrCell[0].vecObject.push_back(std::move(copy));
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {200.f, 40.f}, eWHERE_ADD_CREATURE_LOAD));
    DecoBase* deco = last(aquarium);
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    // Without the button there is no target to fly to, which is the condition for the flight to
    // the top middle.
    ASSERT_EQ(GameUIMgr::getShareGameUIMgr()->fnAquariumBtnPosition(), nullptr);
    aquarium->fnDecoGotoInven(deco);
    // Record and list are updated at once, before the flight. The node stays under the cell only
    // for the animation.
    EXPECT_EQ(r.arrCell[0].nCount, 1);
    EXPECT_TRUE(r.arrCell[0].vecObject.empty());
    EXPECT_TRUE(aquarium->getDecoList().empty());
    const size_t particles = world.findAll<eng::ParticleSystem>().size();
    world.runFor(2.09);  // the flight ends at 2.1 s
    ASSERT_EQ(deco->getParent(), cell);
    EXPECT_NEAR(deco->getPositionX(), 360.f, 0.5f);
    EXPECT_NEAR(deco->getPositionY(), 1280.f, 0.5f);
    EXPECT_EQ(deco->getSprite()->getGlobalZOrder(), float(DecoBase::kFlightZOrder));
    EXPECT_EQ(world.findAll<eng::ParticleSystem>().size(), particles);  // no button, no particle
    // At 2.14 s the flight is over and the decoration may be freed, so the pointer is not touched
    // again. The cell's children are searched for any decoration instead.
    world.runFor(0.05);
    size_t decorations = 0;
    for (eng::Node* child : cell->getChildren()) decorations += dynamic_cast<DecoBase*>(child) != nullptr;
    EXPECT_EQ(decorations, 0u);
}

// With the panel the decoration flies into the aquarium-list button, which greets it with its particle at 1.8 s
// and then pulses.
TEST_F(DecoBaseTest, BackToTheInventoryFliesIntoTheAquariumListButtonWhichGlowsThenPulses) {
    // The panel's files are needed before enter(1), or the button the decoration flies to would be
    // missing.
    paneltest::writePanelSheet(world);
    paneltest::writePanelTexts(world);
    aquatest::writeParticle(world, "img/Particles/GoInvenPaticle.plist");
    Aquarium* aquarium = enter(1);
    open();
    writeDeco(5);
    tagAQUARIUMDECODATA r = record(5, 1);
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {200.f, 40.f}, eWHERE_ADD_CREATURE_LOAD));
    DecoBase* deco = last(aquarium);
    eng::ui::Button* button = GameUIMgr::getShareGameUIMgr()->fnAquariumBtnPosition();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button, GameUIMgr::getShareGameUIMgr()->getGameAquariumUI()->getNodes().aquariumBtn);
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    // The button and the decoration have different parents. The button's position goes through
    // world space into the cell's space, where the decoration's position is measured.
    const eng::Vec2 target = cell->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    const float screen = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    // Counts particle systems only, as the button may have other children.
    const auto particles = [button] {
        size_t n = 0;
        for (eng::Node* child : button->getChildren()) n += dynamic_cast<eng::ParticleSystem*>(child) != nullptr;
        return n;
    };
    ASSERT_EQ(particles(), 0u);
    deco->retain();  // read after its removal
    aquarium->fnDecoGotoInven(deco);
    // Stops two frames short of 1.8 s. The three frames run next end one frame past it, so the
    // particle's start is pinned between them.
    world.runFor(1.8 - 2.0 / 60.0);
    EXPECT_EQ(particles(), 0u);
    EXPECT_FLOAT_EQ(button->getScale(), screen);
    world.runFor(3.0 / 60.0);
    EXPECT_EQ(particles(), 1u);
    // The pulse: up to 1.15, down to 0.9, back to 1 of the screen scale, 0.1 s each.
    float highest = button->getScale(), lowest = highest;
    // Twenty frames last 0.33 s, just over the 0.3 s pulse. They also bring the total to 2.15 s,
    // past the end of the flight at 2.1 s.
    for (int frame = 0; frame < 20; ++frame) {
        world.step();
        highest = std::max(highest, button->getScale());
        lowest = std::min(lowest, button->getScale());
    }
    EXPECT_NEAR(highest, screen * 1.15f, screen * 0.02f);  // sampled once a frame
    EXPECT_NEAR(lowest, screen * 0.9f, screen * 0.02f);
    EXPECT_FLOAT_EQ(button->getScale(), screen);
    EXPECT_EQ(deco->getParent(), nullptr);  // removed on arrival
    EXPECT_NEAR(deco->getPositionX(), target.x, 0.5f);
    EXPECT_NEAR(deco->getPositionY(), target.y, 0.5f);
    // Pairs with the retain() above, which kept the node readable after the cell had let it go.
    deco->release();
}

TEST_F(DecoBaseTest, TheButtonsParticleSitsAtItsCentreAndGoesWhenBurntOut) {
    enter(1);
    aquatest::writeParticle(world, "img/Particles/GoInvenPaticle.plist");
    eng::Node* button = eng::Node::create();
    button->setContentSize({90.f, 70.f});
    world.scene()->addChild(button);
    DecoBase::fnBtnPaticle(button);
    ASSERT_EQ(button->getChildrenCount(), 1u);
    auto* particle = dynamic_cast<eng::ParticleSystem*>(button->getChildren().front());
    ASSERT_NE(particle, nullptr);
    // Half of the 90 by 70 button.
    EXPECT_EQ(particle->getPosition(), eng::Vec2(45.f, 35.f));
    // Only the flag is checked: with it set, the particle system removes itself once it has
    // finished.
    EXPECT_TRUE(particle->isAutoRemoveOnFinish());
}

}  // namespace

namespace {

// The info panel's buttons act on touch-ended only, with no popup open and no level-up lock.
TEST_F(DecoBaseTest, InfoPanelButtonsOpenTheirPopupsOnlyWhenNothingCoversThem) {
    Aquarium* aquarium = enter(1);
    open();
    writeDeco(5);
    tagAQUARIUMDECODATA r = record(5, 1);
    ASSERT_TRUE(aquarium->fnDecoLoading(&r, kColour, {200.f, 40.f}, eWHERE_ADD_CREATURE_LOAD));
    DecoBase* deco = last(aquarium);
    ASSERT_NE(deco->getInvenBtn(), nullptr);
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    // An empty stack reads as 0, so the checks can ask for the top popup without testing for
    // emptiness first.
    const auto top = [&] { return popups->getPopupStack().empty() ? ePOPUP_NUMBER(0) : popups->getPopupStack().back(); };
    deco->CBGotoInvenBtn(deco->getInvenBtn(), eng::ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(top(), ePOPUP_NUMBER(0));
    popups->fnGamePopupTextPopup("title", "text");
    // The same touch that works further down, but with a text popup open: the popup must stay on
    // top and no inventory popup may appear.
    deco->CBGotoInvenBtn(deco->getInvenBtn(), eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_NE(top(), ePOPUP_NUMBER_GO_TO_INVEN);
    popups->fnAllClosePopup();
    deco->CBGotoInvenBtn(deco->getInvenBtn(), eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(top(), ePOPUP_NUMBER_GO_TO_INVEN);
    popups->fnAllClosePopup();
    // Shown first, so that the final check proves that the info button hid the panel.
    deco->fnUIVIsible(true);
    deco->CBCreatureInfoBtn(deco->getInfoBtn(), eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(top(), ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    EXPECT_FALSE(deco->fnGetUIVisible());
}

// The name label stands where the kind puts it, also after a language change.
TEST_F(DecoBaseTest, NameLabelKeepsItsKindsPlace) {
    Aquarium* aquarium = enter(1);
    open();
    struct Case {
        int kind;
        float share;  // of the content width
        bool gap;     // 20 units below the label's height
    };
    // Kind 5 stands for the kinds without a place of their own, centred at half the width. Kind 13
    // is the one row here without the gap.
    const Case cases[] = {{7, 0.65f, true}, {10, 0.53f, true}, {13, 0.35f, false}, {19, 0.35f, true},
                          {20, 0.35f, true}, {28, 0.35f, true}, {5, 0.5f, true}};
    // Sized up front so the records never move. Decorations from earlier rounds still point at
    // them, and a growing vector would leave those pointers dangling.
    std::vector<tagAQUARIUMDECODATA> kept(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.kind);
        writeDeco(c.kind);
        kept[i] = record(c.kind, 1);
        ASSERT_TRUE(aquarium->fnDecoLoading(&kept[i], kColour, {200.f, 40.f}, eWHERE_ADD_CREATURE_LOAD));
        DecoBase* deco = last(aquarium);
        deco->fnNameChange();
        const eng::Label* label = deco->getNameLabel();
        ASSERT_NE(label, nullptr);
        const float height = label->getContentSize().height;
        // The picture is 80 wide, so kind 7 puts its label at 80 * 0.65 = 52.
        EXPECT_FLOAT_EQ(label->getPositionX(), 80.f * c.share);
        // The height depends on the text, so it is read from the label. A height of 30 gives y =
        // -50 with the gap and -30 without.
        EXPECT_FLOAT_EQ(label->getPositionY(), c.gap ? -(height + 20.f) : -height);
    }
}

}  // namespace
