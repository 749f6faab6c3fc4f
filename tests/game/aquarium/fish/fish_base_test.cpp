// FishBase building: each way a fish enters, the hold behind the title, the tutorial fish, the collection notice,
// the animations, turning about and the record bookkeeping.
#include <gtest/gtest.h>

#include "game/aquarium/fish_scene_fixture.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using fishtest::FishTest;

// Counts the requests made so far for one kind of popup. The manager is shared, so callers take
// the count first and compare the difference instead of expecting an absolute number.
size_t requested(ePOPUP_NUMBER kind) {
    const auto& popups = GamePopupMgr::getShareGamePopupMgr()->fnGetRequestedPopups();
    return size_t(std::count(popups.begin(), popups.end(), kind));
}

// Runs fnInit directly, without the aquarium's list, so the outcome depends on the way of entering
// alone.
TEST_F(FishTest, EachWayOfEnteringBuildsItsOwnFish) {
    struct Case {
        const char* name;
        eWHERE_ADD_CREATURE where;
        bool built;
        eFISH_STATE state;
        bool bubble;
        bool panel;
    };
    const Case cases[] = {
        {"back from the aquarium builds nothing", eWHERE_ADD_CREATURE_AQUARIUM, false, eFISH_STATE_IDLE, false, false},
        {"bought: in its bubble", eWHERE_ADD_CREATURE_BUY, true, eFISH_STATE_ARRIVE, true, true},
        {"from the inventory: in its bubble", eWHERE_ADD_CREATURE_INVEN, true, eFISH_STATE_ARRIVE, true, true},
        {"restored: swims at once", eWHERE_ADD_CREATURE_LOAD, true, eFISH_STATE_SWIM, false, true},
        {"display copy: no panel, no move", eWHERE_ADD_CREATURE_SHOW, true, eFISH_STATE_IDLE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* fish = new FishBase();
        const bool built = fish->fnInit(cell(), &records.fish, kColour, kSize, c.where, 300.f);
        EXPECT_EQ(built, c.built);
        // A successful fnInit has already put the fish under the cell, while a refused one must
        // leave it without a parent.
        EXPECT_EQ(fish->getParent() != nullptr, c.built);
        if (!built) continue;
        EXPECT_EQ(fish->getFishState(), c.state);
        EXPECT_EQ(fish->getFishBubble() != nullptr, c.bubble);
        EXPECT_EQ(fish->getInfoUI() != nullptr, c.panel);
        // A display copy is the one that must stand still; every other fish that was built already
        // has an action running, be it the arrival or the swim.
        EXPECT_EQ(fish->getNumberOfRunningActions() != 0, c.where != eWHERE_ADD_CREATURE_SHOW);
        ASSERT_NE(fish->getNormalSkeleton(), nullptr);
        EXPECT_EQ(fish->getNormalSkeleton()->getParent(), fish);
        EXPECT_EQ(fish->getTurnSkeleton()->getParent(), fish);
        // The restored fish is left out of this check, being the one that is already swimming at
        // this point.
        if (c.where != eWHERE_ADD_CREATURE_LOAD) {
            EXPECT_FALSE(fish->getTurnSkeleton()->isVisible());
        }
        EXPECT_EQ(fish->getEyeSprite()->getParent(), fish->getNormalSkeleton());
        EXPECT_EQ(fish->getContentSize(), eng::Size(fishtest::kBoxWidth, fishtest::kBoxHeight));
        // The skeleton is shifted back by the corner of its bounding box, so that the box starts
        // at the fish's own origin and agrees with the content size above.
        EXPECT_EQ(fish->getNormalSkeleton()->getPosition(), eng::Vec2(-fishtest::kBoxX, -fishtest::kBoxY));
        fish->removeFromParentAndCleanup(true);
    }
}

// The area around the centre is cut into tenths and the two scripted numbers choose the point:
// centre - area / 2 + area * n / 10. With a = 1 and b = 9 a small fish stands 0.4 of its area's
// width left of the centre and 0.4 of its height above it.
TEST_F(FishTest, ARestoredFishStandsOnOneOfTheGridPointsAroundTheScreenCentre) {
    const eng::Size p = cell()->getContentSize();
    const eng::Vec2 centre = GameMath::getShareGameMath()->fnDisPlaySizeToPos(
        eng::Director::getInstance()->getVisibleSize(), {360.f, 640.f});
    struct Case {
        tagAQUARIUMFISHDATA* record;
        int a, b;
        eng::Size area;
    };
    // A small fish uses an area 1.2 times the cell's width and 0.8 times its height; the large one
    // uses the cell's own size. The swapped pair 1, 9 and 9, 1 would expose mixed-up axes.
    const Case cases[] = {{&records.fish, 1, 9, {p.width * 1.2f, p.height * 0.8f}},
                          {&records.fish, 9, 1, {p.width * 1.2f, p.height * 0.8f}},
                          {&largeFish, 3, 5, {p.width, p.height}}};
    fishtest::writeFishAssets(world, largeFish);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a * 10 + c.b);
        auto* fish = new FishBase();
        // Must come before fnInit, which uses the values up in this order. Without the leading 0
        // the blink would take `a`, and the grid point would be wrong.
        script({0, c.a, c.b});  // the blink's pause, then the grid point
        hub->setAppStart(false);
        hub->setFromTItle(true);  // held behind the title: it stays where it was put
        ASSERT_TRUE(fish->fnInit(cell(), c.record, kColour, kSize, eWHERE_ADD_CREATURE_LOAD, 300.f));
        // A large fish is not held behind the title, so its move is stopped by hand before the
        // position is read.
        if (c.record->nMoveType == 2) fish->stopAllActions();
        EXPECT_FLOAT_EQ(fish->getPositionX(), centre.x - c.area.width * 0.5f + c.area.width * float(c.a) / 10.f);
        EXPECT_FLOAT_EQ(fish->getPositionY(), centre.y - c.area.height * 0.5f + c.area.height * float(c.b) / 10.f);
        fish->removeFromParentAndCleanup(true);
    }
}

// The hold behind the title waits for the opening greeting; a scene rebuilt after the opening (a cloud reload
// goes back through the title) must not hold its fish for ever.
TEST_F(FishTest, OnlyARestoredFishBehindTheTitleBeforeTheOpeningIsHeld) {
    fishtest::writeFishAssets(world, largeFish);
    struct Case {
        const char* name;
        tagAQUARIUMFISHDATA* record;
        eWHERE_ADD_CREATURE where;
        bool fromTitle, appStart, held;
    };
    // Held needs four things at once: a restored fish, a small one, the title still flagged and
    // the opening not yet done. Each of the other rows breaks one of these.
    const Case cases[] = {
        {"behind the title before the opening", &records.fish, eWHERE_ADD_CREATURE_LOAD, true, false, true},
        {"rebuilt behind the title after the opening", &records.fish, eWHERE_ADD_CREATURE_LOAD, true, true, false},
        {"not behind the title", &records.fish, eWHERE_ADD_CREATURE_LOAD, false, false, false},
        {"a large fish is never held", &largeFish, eWHERE_ADD_CREATURE_LOAD, true, false, false},
        {"a bought fish is never held", &records.fish, eWHERE_ADD_CREATURE_BUY, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->setFromTItle(c.fromTitle);
        hub->setAppStart(c.appStart);
        ASSERT_TRUE(aquarium->fnFishLoading(c.record, kColour, kSize, c.where));
        FishBase* fish = aquarium->getFishList().back();
        EXPECT_EQ(fish->getMoveLock(), c.held);
        if (c.held) {
            // Ten seconds is longer than the 2.4 seconds run below.
            hub->setEMotionLockTimer(10.f);  // the opening greeting, which frees every fish, reaches none
            const eng::Vec2 at = fish->getPosition();
            world.runFor(2.0);
            EXPECT_EQ(fish->getPosition(), at);  // retrying every 0.3 s, in place
            EXPECT_EQ(fish->getFishState(), eFISH_STATE_IDLE);
            // Clearing the lock does not move the fish by itself; the next retry notices it. The
            // 0.4 s that follow cover one full retry interval of 0.3 s.
            fish->setMoveLock(false);
            world.runFor(0.4);
            EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);
        }
        aquarium->fnFishGotoInvenAction(fish);
    }
}

TEST_F(FishTest, AMissingSkeletonOrFirstAnimationLeavesNothingUnderTheCell) {
    // A copy of the good record with another kind and file name, for which no skeleton files are
    // written. The shared record stays intact for the rest of the test.
    tagAQUARIUMFISHDATA noFiles = records.fish;
    noFiles.eKind = eAQUARIUM_FISH_KIND(9);
    noFiles.strFileName = "ghost";
    // Taken before the attempts, so that a half-built fish left under the cell would show as a
    // higher count.
    const size_t children = cell()->getChildrenCount();
    for (tagAQUARIUMFISHDATA* record : {&noFiles, &records.brokenFish}) {
        EXPECT_FALSE(aquarium->fnFishLoading(record, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
        EXPECT_EQ(cell()->getChildrenCount(), children);
        EXPECT_TRUE(aquarium->getFishList().empty());
    }
}

// The notice depends on all nine variants being owned, and a placed copy counts as owned even when
// its stock is 0. Cells 0 and 4 start empty: the first placement fills cell 4 and leaves one gap,
// the second fills cell 0 and completes the set.
TEST_F(FishTest, PlacingSavesThePlacementAndTheNinthVariantOpensTheCollectionNoticeOnce) {
    for (tagAQUARIUMFISHCELL& variant : records.fish.arrCell) variant.nCount = 1;
    tagAQUARIUMFISHCELL& last = records.fish.arrCell[0];
    last.nCount = 0;
    records.fish.arrCell[4].nCount = 0;  // one more missing: the first placement completes nothing
    // Both later checks are made against this number, so requests from earlier do not matter.
    const size_t before = requested(ePOPUP_NUMBER_CREATURE_COMPLETE);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, eAQUARIUM_COLOR_KIND(2), eAQUARIUM_FISH_SIZE_KIND(2),
                                        eWHERE_ADD_CREATURE_BUY));
    EXPECT_EQ(requested(ePOPUP_NUMBER_CREATURE_COMPLETE), before);
    EXPECT_EQ(records.fish.arrCell[4].vecAquariumIn, std::vector<eAQUARIUM_THEME>{eAQUARIUM_THEME(1)});
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_INVEN));
    EXPECT_EQ(requested(ePOPUP_NUMBER_CREATURE_COMPLETE), before + 1);
    EXPECT_FLOAT_EQ(hub->getEMotionLockTimer(), 5.f);
    // A further copy of an owned variant completes nothing new.
    aquarium->fnFishGotoInvenAction(aquarium->getFishList()[0]);
    // A marker value: any save of the fish records overwrites it, so finding something else
    // afterwards proves that a save took place without knowing its format.
    eng::SettingsStore::instance().setStringForKey("AquariumFIsh", "before");
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    EXPECT_EQ(requested(ePOPUP_NUMBER_CREATURE_COMPLETE), before + 1);
    EXPECT_NE(eng::SettingsStore::instance().getStringForKey("AquariumFIsh", ""), "before");  // the placements went to the store
}

// The tutorial's fish is one exact variant, colour 3 and size 3 of this kind. Loading it does two
// things while the tutorial runs: it is registered with the tutorial manager, and the step moves
// from the purchase to the fish.
TEST_F(FishTest, TheTutorialFishIsRegisteredAndMovesStepFiveOnOnlyDuringTheTutorial) {
    tagAQUARIUMFISHDATA& tutorialFish = records.quickFish;  // kind 4
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    aquatest::setTutorialFinished(false);
    tutorial->fnNextTutorial(eTUTORIAL_NUM_FISH_BUY);
    ASSERT_FALSE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false));
    // Another variant of the kind is not the tutorial's fish.
    ASSERT_TRUE(aquarium->fnFishLoading(&tutorialFish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    EXPECT_EQ(tutorial->getFatherFish(), nullptr);
    ASSERT_TRUE(aquarium->fnFishLoading(&tutorialFish, eAQUARIUM_COLOR_KIND(3), eAQUARIUM_FISH_SIZE_KIND(3),
                                        eWHERE_ADD_CREATURE_BUY));
    EXPECT_EQ(tutorial->getFatherFish(), aquarium->getFishList().back());
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_FATHER_FISH);
    // After the tutorial the same fish changes nothing.
    tutorial->setFatherFish(nullptr);
    // The registered fish was cleared just above, so a wrong registration after the end would show
    // as a non-null pointer.
    tutorial->fnNextTutorial(eTUTORIAL_NUM_END);
    aquarium->fnFishGotoInvenAction(aquarium->getFishList()[0]);
    ASSERT_TRUE(aquarium->fnFishLoading(&tutorialFish, eAQUARIUM_COLOR_KIND(3), eAQUARIUM_FISH_SIZE_KIND(3),
                                        eWHERE_ADD_CREATURE_BUY));
    EXPECT_EQ(tutorial->getFatherFish(), nullptr);
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_END);
}

// A turn requested during the swim is played in two parts that share the time t: the first 0.2 * t
// ends the swim, the remaining 0.8 * t is the turn. With t = 2 that makes 0.4 s and 1.6 s.
TEST_F(FishTest, ALargeFishEndsItsSwimBeforeItTurns) {
    fishtest::writeFishAssets(world, largeFish);
    FishBase* fish = place(largeFish, {360.f, 900.f});
    ASSERT_NE(fish, nullptr);
    fish->setFishState(eFISH_STATE_SWIM);  // in the middle of a move, as when it turns
    skel::SkeletonAnimation* normal = fish->getNormalSkeleton();
    skel::SkeletonAnimation* turn = fish->getTurnSkeleton();
    fish->fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
    const float t = 2.f;
    fish->fnChangeAnimation(eFISH_ANIMATION_TURN, t);
    EXPECT_EQ(fish->getFishAnimation(), eFISH_ANIMATION_NORMAL_END);
    // The time scale is the animation's length divided by the time allotted to it, so the clip
    // ends exactly when its share does.
    EXPECT_FLOAT_EQ(normal->getCurrent(0)->getTimeScale(), fishtest::kNormalEndDuration / (0.2f * t));
    EXPECT_TRUE(world.logged("### from swimming to turn info timescale ="));
    EXPECT_TRUE(normal->isVisible());
    // Until the swim has ended, the turn skeleton must stay hidden, or two bodies would be drawn
    // at once.
    EXPECT_FALSE(turn->isVisible());
    // Asked again while ending its swim, it does nothing more.
    fish->fnChangeAnimation(eFISH_ANIMATION_TURN, t);
    EXPECT_EQ(fish->getFishAnimation(), eFISH_ANIMATION_NORMAL_END);
    // One frame beyond the 0.4 s of the first part, enough for the change to the turn to happen.
    world.runFor(0.2 * t + 1.0 / 60.0);
    EXPECT_EQ(fish->getFishAnimation(), eFISH_ANIMATION_TURN);
    EXPECT_TRUE(turn->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // The checks that follow dereference this track entry, so a missing one has to stop the test.
    ASSERT_NE(turn->getCurrent(0), nullptr);
    EXPECT_EQ(turn->getCurrent(0)->getAnimationName(), "turn");
    EXPECT_FLOAT_EQ(turn->getCurrent(0)->getTimeScale(), fishtest::kTurnDuration / (0.8f * t));
}

TEST_F(FishTest, SomeKindsAlwaysSwimAtTimeScaleOne) {
    // The first five kinds keep one speed; kind 3 is the counterexample that shows the run really
    // does speed up an ordinary fish.
    for (int kind : {17, 27, 29, 205, 320, 3}) {
        SCOPED_TRACE(kind);
        tagAQUARIUMFISHDATA record = records.fish;
        // Works on a copy, so changing the kind does not leak into the shared record or the next
        // round.
        record.eKind = eAQUARIUM_FISH_KIND(kind);
        fishtest::writeFishAssets(world, record);
        FishBase* fish = place(record, {300.f, 700.f});
        ASSERT_NE(fish, nullptr);
        fish->fnRunning(eng::Rect(500.f, 700.f, 0.f, 0.f), 1, 1);  // a run flaps ten times faster
        const bool oneSpeed = kind != 3;
        EXPECT_FLOAT_EQ(fish->getNormalSkeleton()->getTimeScale(), oneSpeed ? 1.f : 10.f);
        EXPECT_FLOAT_EQ(fish->getAnimationSpeed(), oneSpeed ? 1.f : 10.f);
        aquarium->fnFishGotoInvenAction(fish);
    }
}

// The argument of fnFlipX is the time of the whole move. For 5 s a small fish turns within 5 / 5 =
// 1 s and a large one within 2 * 5 / 5 = 2 s.
TEST_F(FishTest, TurningAboutTakesAFifthOfTheTimeOrTwoFifthsForALargeFish) {
    fishtest::writeFishAssets(world, largeFish);
    for (tagAQUARIUMFISHDATA* record : {&records.fish, &largeFish}) {
        const bool large = record->nMoveType == 2;
        SCOPED_TRACE(large);
        FishBase* fish = place(*record, {360.f, 700.f});
        ASSERT_NE(fish, nullptr);
        fish->setFishState(eFISH_STATE_SWIM);
        const int turns = fish->getTurnCount();
        fish->fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
        fish->fnFlipX(5.f);
        // The logical direction changes at once, while the picture is mirrored only when the turn
        // is over. Code that asks for the flip value in between gets the new side.
        EXPECT_EQ(fish->getFlipValue(), -1);
        EXPECT_EQ(fish->getTurnCount(), turns + 1);
        const double turnTime = large ? 2.0 : 1.0;
        // The two runs bracket the end of the turn: 0.05 s before it the skeleton still faces the
        // old way, 0.05 s after it the scale is -1.
        world.runFor(turnTime - 0.05);
        EXPECT_GT(fish->getNormalSkeleton()->getScaleX(), 0.f);
        world.runFor(0.1);
        EXPECT_FLOAT_EQ(fish->getNormalSkeleton()->getScaleX(), -1.f);
        EXPECT_TRUE(fish->getNormalSkeleton()->isVisible());
        aquarium->fnFishGotoInvenAction(fish);
    }
}

TEST_F(FishTest, ADisplayCopyIsTheSkeletonAndEyesOnly) {
    auto* copy = new FishBase();
    // A null record is refused without harm to the object, which the next line initialises
    // successfully.
    EXPECT_FALSE(copy->fnInitMinimization(nullptr, kColour, kSize));
    ASSERT_TRUE(copy->fnInitMinimization(&records.fish, kColour, kSize));
    // Unlike fnInit, this way of building does not attach the fish anywhere; the caller has to add
    // it to a node.
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_NE(copy->getEyeSprite(), nullptr);
    EXPECT_EQ(copy->getTurnSkeleton(), nullptr);
    EXPECT_EQ(copy->getInfoUI(), nullptr);
    EXPECT_EQ(copy->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(copy->getNormalSkeleton()->getCurrent(0)->getAnimationName(), "normal");
}

TEST(FishRecordTest, PlacementsAndStockMoveBetweenThemes) {
    const eAQUARIUM_COLOR_KIND c = eAQUARIUM_COLOR_KIND(2);
    const eAQUARIUM_FISH_SIZE_KIND s = eAQUARIUM_FISH_SIZE_KIND(3);
    const eAQUARIUM_THEME t1 = eAQUARIUM_THEME(1), t2 = eAQUARIUM_THEME(2);
    tagAQUARIUMFISHDATA fish;
    // The cells run through the colours first and then the sizes, three of each: colour 2 and size
    // 3 give (3 - 1) * 3 + (2 - 1) = 7. The two assertions below hold the test to that layout.
    tagAQUARIUMFISHCELL& cell = fish.arrCell[7];
    ASSERT_EQ(cell.eColor, c);
    ASSERT_EQ(cell.eSize, s);
    cell.nCount = 4;
    // Each placed copy is one theme entry in the cell's list, so a count of 2 adds the theme
    // twice.
    fish.fnAddFish(c, s, t2, 2);
    EXPECT_EQ(cell.vecAquariumIn, (std::vector<eAQUARIUM_THEME>{t2, t2}));
    EXPECT_EQ(cell.nCount, 4);  // placing does not touch the stock
    cell.vecAquariumIn = {t1, t2, t1, t2};
    // Takes out as many entries of the theme as asked, the earliest first, and keeps the order of
    // the rest: {t1, t2, t1, t2} loses its second entry. The stock grows by the same count, from 4
    // to 5.
    fish.fnFishToGoInven(c, s, t2, 1);
    EXPECT_EQ(cell.vecAquariumIn, (std::vector<eAQUARIUM_THEME>{t1, t1, t2}));
    EXPECT_EQ(cell.nCount, 5);
    fish.fnFishToGoInven(c, s, eAQUARIUM_THEME(3), 1);  // nothing placed there: the stock still grows
    EXPECT_EQ(cell.vecAquariumIn.size(), 3u);
    EXPECT_EQ(cell.nCount, 6);
    // No cell of that colour and size: nothing.
    const auto before = fish.arrCell;
    // Colour 0 belongs to no cell. Both calls must then leave the placements and the stock of
    // every cell as they were, which the loop compares with the snapshot taken above.
    fish.fnAddFish(eAQUARIUM_COLOR_KIND(0), s, t1, 1);
    fish.fnFishToGoInven(eAQUARIUM_COLOR_KIND(0), s, t1, 1);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(fish.arrCell[i].vecAquariumIn, before[i].vecAquariumIn);
        EXPECT_EQ(fish.arrCell[i].nCount, before[i].nCount);
    }
}

}  // namespace
