// FishBase emotions and the fish tick: love hearts, balloons and their gate, wishes, the new-item reaction, the
// bubble trail, bursts, sleep and waking.
#include <gtest/gtest.h>

#include "game/aquarium/fish_scene_fixture.h"
#include "data/records/puzzle_records.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using fishtest::FishTest;

// Puts a placed fish into a chosen state by setting its emotion, a hub value or queued random
// draws, advances it by calling fnTick directly or by running the world clock, and reads the
// outcome from the scene. Emotion and balloon are separate state: the emotion is set first, a tick
// turns it into a balloon, and either can exist without the other. Draws are consumed in order, so
// a script must be queued just before the call that uses it. Tests that loop over cases send their
// fish to the inventory before placing the next one.
const eng::Size kHeart(7.f, 9.f);
// Hearts and bubbles are recognised in the cell by content size alone, so no other picture counted
// there may share either size.
const eng::Size kTrailBubble(11.f, 13.f);

TEST_F(FishTest, LoveSendsAHeartOnTheFirstFrameThenEveryQuarterSecondFromAlternateSides) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    fish->setEMotion(eMOTION_LIST_LOVE);
    // The emotion is given one second to live, while the loop covers 70 frames, about 1.17 s, so
    // its end falls inside the loop.
    fish->setMotionHeartInitTime(1.f);
    std::vector<int> heartFrames;
    for (int frame = 1; frame <= 70; ++frame) {
        const int before = countSized(cell(), kHeart);
        fish->fnTick(1.f / 60.f);
        // A rise in the count marks the frame that added a heart. With a gap of 16 the frames are
        // 1, 17, 33 and 49, which gives the four hearts required below before the second is over.
        if (countSized(cell(), kHeart) > before) heartFrames.push_back(frame);
    }
    ASSERT_GE(heartFrames.size(), 4u);
    EXPECT_EQ(heartFrames[0], 1);
    for (size_t i = 1; i < heartFrames.size(); ++i) EXPECT_NEAR(heartFrames[i] - heartFrames[i - 1], 16, 1);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
    EXPECT_FLOAT_EQ(fish->getMotionHeartInitTime(), 0.f);
}

TEST_F(FishTest, AHungryBalloonFitsItsPictureStaysUprightAndFadesAfterFiveSeconds) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    // The picture is twice as wide as the room for it but exactly as high, so the width decides
    // the scale: the smaller of 86/172 and 79/79 is 0.5.
    world.writePng("img/ui/aquarium/food.png", 172, 79);
    fish->setEMotion(eMOTION_LIST_HUNGRY);
    // The tilt is set before the tick, because the balloon is a child that turns with the fish and
    // has to take the opposite angle, -20, to look upright.
    fish->setRotation(20.f);
    fish->fnTick(1.f / 60.f);
    eng::Node* balloon = fish->getBallon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(hub->getFeedAction());
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_FLOAT_EQ(balloon->getRotation(), -20.f);
    EXPECT_EQ(balloon->getContentSize(), eng::Size(166.f, 157.f));
    // The anchor lies 0.16 of the width from the left, about 26.6 of 166, and on the bottom edge,
    // so the balloon is not centred over its position.
    EXPECT_EQ(balloon->getAnchorPoint(), eng::Vec2(0.16f, 0.f));
    eng::Node* b3 = balloon->getChildByTag(1);
    ASSERT_NE(b3, nullptr);
    ASSERT_EQ(b3->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(b3->getChildren()[0]->getScale(), 0.5f);  // 172 by 79 into 86 by 79
    EXPECT_NE(balloon->getChildByTag(2), nullptr);
    EXPECT_NE(balloon->getChildByTag(3), nullptr);
    // Both sides of the end are checked: the balloon is still there after about 5.4 s, while it
    // fades, and gone by about 5.6 s. A change to the show or fade time has to stay within that
    // window or move both numbers.
    world.runFor(5.4);
    EXPECT_NE(fish->getBallon(), nullptr);
    world.runFor(0.2);
    EXPECT_EQ(fish->getBallon(), nullptr);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
}

TEST_F(FishTest, TheGateTakesEveryBalloonAwayAtOnce) {
    // Both actions are plain function pointers, so the lambdas capture nothing and reach the game
    // through its shared instances.
    struct Case {
        const char* name;
        void (*close)();  // opens the gate
        void (*open)();   // and lets emotions through again
    };
    // The tutorial case has to stay last: its second action does nothing, so the tutorial would
    // still be running in a case after it, and that fish would lose its emotion before showing a
    // balloon.
    const Case cases[] = {
        {"emotions are locked", [] { GameBase::getShareGameBase()->setEMotionLockTimer(1.f); },
         [] { GameBase::getShareGameBase()->setEMotionLockTimer(0.f); }},
        {"a popup opens", [] { GamePopupMgr::getShareGamePopupMgr()->fnGamePopupAquariumOverLimit(); },
         [] { GamePopupMgr::getShareGamePopupMgr()->fnAllClosePopup(); }},
        {"the tutorial runs",
         [] {
             aquatest::setTutorialFinished(false);
             GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_GREETING);
         },
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FishBase* fish = place(records.fish, {360.f, 700.f});
        ASSERT_NE(fish, nullptr);
        fish->setEMotion(eMOTION_LIST_HUNGRY);
        fish->fnTick(1.f / 60.f);
        // This also proves that nothing blocked emotions beforehand; without it the null check
        // after the next tick could pass for a fish that never had a balloon.
        ASSERT_NE(fish->getBallon(), nullptr);
        c.close();
        // A single frame must be enough. A balloon that merely began its fade would still be
        // attached here.
        fish->fnTick(1.f / 60.f);
        EXPECT_EQ(fish->getBallon(), nullptr);
        EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
        c.open();
        aquarium->fnFishGotoInvenAction(fish);
    }
}

// The gate is asked of a fish with an emotion or a balloon: an emotion not shown yet and a balloon left after its
// emotion both count.
TEST_F(FishTest, TheGateAlsoTakesAnEmotionBeforeItsBalloonAndABalloonAfterItsEmotion) {
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    popups->fnGamePopupAquariumOverLimit();
    // Set while the popup is already open, so the very first tick has to drop the emotion without
    // a balloon ever being made.
    fish->setEMotion(eMOTION_LIST_LOVE);
    fish->fnTick(1.f / 60.f);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
    popups->fnAllClosePopup();

    fish->setEMotion(eMOTION_LIST_HUNGRY);
    fish->fnTick(1.f / 60.f);
    ASSERT_NE(fish->getBallon(), nullptr);
    // Clearing the emotion by hand leaves the balloon attached, which produces the balloon without
    // an emotion that the second half needs.
    fish->setEMotion(eMOTION_LIST_NONE);
    fish->fnTick(1.f / 60.f);
    ASSERT_NE(fish->getBallon(), nullptr);  // an open gate leaves it to fade
    popups->fnGamePopupAquariumOverLimit();
    fish->fnTick(1.f / 60.f);
    EXPECT_EQ(fish->getBallon(), nullptr);
    popups->fnAllClosePopup();
}

TEST_F(FishTest, AWishWithNothingLeftToGetEndsAtOnce) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    // This test writes no decoration, fish or puzzle table, so the wish has no candidate to draw
    // from and must not leave the fish stuck in the emotion.
    fish->setEMotion(eMOTION_LIST_WISH);
    fish->fnTick(1.f / 60.f);
    EXPECT_EQ(fish->getBallon(), nullptr);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
}

// The wish through the content tables: what is left to get (D decorations, F fish, P puzzle games), the draws,
// and the icon each choice names (each icon written at its name with a size of its own).
TEST_F(FishTest, AWishShowsTheIconOfWhatTheDrawsPickFromWhatIsLeftToGet) {
    fishtest::writeDecoTable(world, {{21, false}, {22, true}});
    fishtest::writeFishTable(world, {{12, "tang"}, {320, "seal"}});
    fishtest::writePuzzleTable(world, {"ico_a", "ico_b"});
    struct Icon {
        const char* name;
        eng::Size size;
    };
    const Icon deco21{"img/aquarium/deco/21_deco/deco_ad/ico.png", {30.f, 31.f}};  // no theme list: "ad"
    const Icon deco22{"img/aquarium/deco/22_deco/deco_02/ico.png", {32.f, 33.f}};
    const Icon tang{"img/aquarium/fish/12_tang/tang_ad_m/ico.png", {34.f, 35.f}};
    const Icon seal{"img/aquarium/fish/320_seal/seal_ad_m/ico.png", {36.f, 37.f}};
    const Icon largeSeal{"img/aquarium/fish/320_seal/seal_ad_l/ico.png", {38.f, 39.f}};
    for (const Icon* icon : {&deco21, &deco22, &tang, &seal, &largeSeal})
        world.writePng(icon->name, int(icon->size.width), int(icon->size.height));
    // Popup pictures come from the popup sheets, by their file name.
    const Icon puzzleA{"ico_a.png", {40.f, 41.f}};
    const Icon puzzleB{"ico_b.png", {42.f, 43.f}};
    // The two frames sit side by side, x 0 to 40 and 40 to 82, inside the 128 by 64 sheet, so
    // neither picture overlaps the other.
    testkit::writeSheet(world, "img/popup/plist/common.plist", "img/popup/plist/common.png", 128, 64,
                        {{puzzleA.name, eng::Rect(0, 0, 40, 41)}, {puzzleB.name, eng::Rect(40, 0, 42, 43)}});
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/common.plist",
                                                               "img/popup/plist/common.png");

    GameData* content = GameData::getShareGameData();
    // The pointers are fetched once, while everything is still to be had. A query made after items
    // are marked as owned would leave them out, and a later case could not make them available
    // again.
    const std::vector<tagAQUARIUMDECODATA*> decos = content->fnDecoNotBoughtYet(0);
    const std::vector<tagAQUARIUMFISHDATA*> fish = content->fnFishNotBoughtYet(0);
    const std::vector<tagPUZZLEGAMEINFO*> puzzles = content->fnOpenPuzzleGames(0);
    ASSERT_EQ(decos.size(), 2u);
    ASSERT_EQ(fish.size(), 2u);
    ASSERT_EQ(puzzles.size(), 2u);
    // Owning a kind takes it off its list; a level out of reach closes a puzzle game.
    const auto leave = [&](bool d, bool f, bool p) {
        // Each call sets all three groups to one state or the other, so no case depends on what
        // the case before it left behind.
        for (tagAQUARIUMDECODATA* deco : decos) deco->arrCell[0].nCount = d ? 0 : 1;
        for (tagAQUARIUMFISHDATA* one : fish) one->arrCell[0].nCount = f ? 0 : 1;
        for (tagPUZZLEGAMEINFO* game : puzzles) game->nLimitLevel = p ? 0 : 999;
    };

    struct Case {
        const char* name;
        bool d, f, p;
        std::vector<int> draws;  // the choice where there is one, then the pick from the list
        const Icon* icon;        // null: nothing to wish for
    };
    // With one group left there is no choice draw: {1} for fish only is the index, giving the
    // seal. With two or three groups the first draw chooses the group: {1, 1} for fish or puzzle
    // means fish, then index 1, the seal. The meaning of the first number depends on the groups: 1
    // is the fish against a decoration, but the decoration when all three are left. The seal's
    // icon is large in the fish or puzzle case and medium in the others.
    const Case cases[] = {
        {"nothing left", false, false, false, {}, nullptr},
        {"fish only", false, true, false, {1}, &seal},
        {"puzzle only", false, false, true, {0}, &puzzleA},
        {"fish or puzzle, coin 1: a sea fish's large icon", false, true, true, {1, 1}, &largeSeal},
        {"fish or puzzle, coin 0", false, true, true, {0, 1}, &puzzleB},
        {"decoration only", true, false, false, {0}, &deco21},
        {"decoration or puzzle, coin 1: a themed decoration", true, false, true, {1, 1}, &deco22},
        {"decoration or puzzle, coin 0", true, false, true, {0, 0}, &puzzleA},
        {"decoration or fish, coin 1", true, true, false, {1, 0}, &tang},
        {"decoration or fish, coin 0", true, true, false, {0, 1}, &deco22},
        {"all three, 0: a fish, medium", true, true, true, {0, 1}, &seal},
        {"all three, 1: a decoration", true, true, true, {1, 0}, &deco21},
        {"all three, 2: a puzzle game", true, true, true, {2, 1}, &puzzleB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leave(c.d, c.f, c.p);
        FishBase* wisher = place(records.fish, {360.f, 700.f});
        ASSERT_NE(wisher, nullptr);
        wisher->setEMotion(eMOTION_LIST_WISH);
        // Draws are queued after the fish is placed and the queue emptied, so the tick takes them
        // from the front. One leftover value would shift both the choice and the index.
        eng::Random::instance().clearScripted();
        script(c.draws);
        wisher->fnTick(1.f / 60.f);
        if (c.icon == nullptr) {
            EXPECT_EQ(wisher->getBallon(), nullptr);
            EXPECT_EQ(wisher->getEMotion(), eMOTION_LIST_NONE);
        } else {
            eng::Node* balloon = wisher->getBallon();
            ASSERT_NE(balloon, nullptr);
            EXPECT_TRUE(balloon->isVisible());  // its picture was found
            eng::Node* b3 = balloon->getChildByTag(1);
            ASSERT_NE(b3, nullptr);
            ASSERT_EQ(b3->getChildrenCount(), 1u);
            // The size tells which file was loaded: 36 by 37 is the seal's medium icon, 38 by 39
            // its large one.
            EXPECT_EQ(b3->getChildren()[0]->getContentSize(), c.icon->size) << c.icon->name;
        }
        eng::Random::instance().clearScripted();
        aquarium->fnFishGotoInvenAction(wisher);
    }
}

TEST_F(FishTest, TheNewItemBalloonShowsTheFirstUnlockOnceAndTheHubForgetsAllThree) {
    // Both records live on the stack and the hub is handed their addresses, so they are declared
    // outside the loop to outlast every tick that reads them.
    tagAQUARIUMDECODATA deco;
    deco.eKind = eAQUARIUM_DECO_KIND(107);
    tagAQUARIUMFISHDATA unlocked = records.fish;
    unlocked.eKind = eAQUARIUM_FISH_KIND(12);
    struct Case {
        const char* name;
        bool withDeco;
        const char* icon;
    };
    const Case cases[] = {
        {"a decoration first", true, "img/aquarium/deco/107_deco/deco_ad/ico.png"},
        {"else the fish (kind 12: the medium icon)", false, "img/aquarium/fish/12_clown/clown_ad_m/ico.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.writePng(c.icon, 30, 30);
        hub->setAquariumOpenDecoData(c.withDeco ? &deco : nullptr);
        // The fish is set in both cases. In the first it loses to the decoration and is still
        // forgotten, so it does not come up as a second balloon later.
        hub->setAquariumOpenFishData(&unlocked);
        FishBase* fish = place(records.fish, {360.f, 700.f});
        fish->setEMotion(eMOTION_LIST_NEW_ITEM);
        fish->fnTick(1.f / 60.f);
        ASSERT_NE(fish->getBallon(), nullptr);
        EXPECT_TRUE(fish->getBallon()->isVisible());  // its picture was found
        EXPECT_EQ(hub->getAquariumOpenDecoData(), nullptr);
        EXPECT_EQ(hub->getAquariumOpenFishData(), nullptr);
        EXPECT_EQ(hub->getPuzzleOpenGameInfo(), nullptr);
        aquarium->fnFishGotoInvenAction(fish);
    }
    // Nothing unlocked: no balloon.
    FishBase* fish = place(records.fish, {360.f, 700.f});
    // The hub was emptied by the tick of the last case, so nothing has to be reset before this
    // check.
    fish->setEMotion(eMOTION_LIST_NEW_ITEM);
    fish->fnTick(1.f / 60.f);
    EXPECT_EQ(fish->getBallon(), nullptr);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
}

TEST_F(FishTest, AFastMoveLeavesABubbleEveryOtherFrameForItsTrailTimeAndClearsTheGreeting) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    // One pending arrival is what makes the next move a quick one.
    fish->setContinuousArrival(1);
    fish->setEMotion(eMOTION_LIST_GREETING);
    // The drawn 300 does not set the length here: 30 % of the area width at half a width per
    // second takes 0.6 s, and 40 % of that is a trail of 0.24 s.
    script({0, 300, 1, 30, 0, 500});  // a quick move of about 0.6 s: its trail lasts 40 % of it
    fish->fnMove();
    const float trail = fish->getTrailTime();
    ASSERT_GT(trail, 0.f);
    int bubbles = 0;
    // Sixty frames are a full second, well past the trail, so the trail time must have run down to
    // exactly zero.
    for (int frame = 0; frame < 60; ++frame) {
        const int before = countSized(cell(), kTrailBubble);
        fish->fnTick(1.f / 60.f);
        bubbles += countSized(cell(), kTrailBubble) - before;
    }
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
    // For 0.24 s this is 14.4 frames, halved to 7.2 and cut to 7 bubbles, with two either way
    // allowed for frame rounding.
    EXPECT_NEAR(bubbles, int(trail * 60.f / 2.f), 2);
    EXPECT_FLOAT_EQ(fish->getTrailTime(), 0.f);
}

TEST_F(FishTest, OnlyAQuickFishWithoutEmotionStartsABurstOnItsTimer) {
    for (tagAQUARIUMFISHDATA* record : {&records.quickFish, &records.fish}) {
        SCOPED_TRACE(record->nMoveType);
        FishBase* fish = place(*record, {360.f, 700.f});
        ASSERT_NE(fish, nullptr);
        const float timer = fish->getBurstTimer();
        // The first draw becomes the next timer, 45, and the second the number of quick moves in
        // the burst, 4.
        script({45, 4});
        // One tick as long as the whole timer makes it expire at once, without stepping through
        // the wait.
        fish->fnTick(timer);
        EXPECT_EQ(fish->getContinuousArrival(), record->nMoveType == 1 ? 4 : 0);
        if (record->nMoveType == 1) {
            EXPECT_FLOAT_EQ(fish->getBurstTimer(), 45.f);
        }
        // The fish of the other move type starts no burst, so its two draws may still be queued
        // and are dropped here.
        eng::Random::instance().clearScripted();
        aquarium->fnFishGotoInvenAction(fish);
    }
}

TEST_F(FishTest, ASleepingFishClosesItsEyesAndWakesWithAnExclamationMark) {
    FishBase* fish = place(records.fish, {360.f, 700.f});
    ASSERT_NE(fish, nullptr);
    // A duration of -1 makes the emitter run without end, so the particle can only disappear
    // because waking removes it.
    world.writeContent("img/Particles/sleep.plist",
                       "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>5</integer>"
                       "<key>particleLifespan</key><real>1</real><key>duration</key><real>-1</real></dict></plist>");
    hub->setFeedAction(true);  // the emotion schedule makes it hungry after waking otherwise
    fish->setEMotion(eMOTION_LIST_SLEEP);
    fish->fnMove();
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SLEEP);
    // The state changes at once, but closed eyes and particles are checked only after 0.6 of the
    // last move's time plus half a second; after a 3 s move that is 2.3 s.
    world.runFor(0.6 * fish->getLastMoveTime() + 0.5);
    EXPECT_NE(fish->getChildByTag(FishBase::kSleepParticleTag), nullptr);
    EXPECT_FLOAT_EQ(fish->getEyeSprite()->getScaleY(), 0.2f);
    fish->fnExclamationMark();  // a knock wakes it at once
    EXPECT_EQ(fish->getChildByTag(FishBase::kSleepParticleTag), nullptr);
    EXPECT_FLOAT_EQ(fish->getEyeSprite()->getScaleY(), 1.f);
    // Eyes and particles change immediately, but swimming and the cleared emotion are expected
    // only after two seconds, with two frames added for rounding.
    world.runFor(2.0 + 2.0 / 60.0);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SWIM);
    EXPECT_EQ(fish->getEMotion(), eMOTION_LIST_NONE);
}

}  // namespace
