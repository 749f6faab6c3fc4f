// The daily roulette, the after-stage roulette and the first-roulette notice through their buttons, the back
// key and the reward offer, over the aquarium: layouts, charges, the spin's timeline and what reaches the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base.h"
#include "data/game_data.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/ui/button.h"
#include "game/aquarium/fish_fixture.h"
#include "game/meta/roulette_fixture.h"
#include "meta/roulette_rules.h"

namespace {

namespace rl = lumareef::roulette;
using roulettetest::RouletteTest;

size_t plays(const testkit::World& world, const std::string& file) { return popuptest::plays(world, file); }

TEST_F(RouletteTest, TheButtonsFollowTheStoredFreeAndOfferSpins) {
    // The two flags are the input and the other fields the expected layout. Built and visible are
    // separate because the offer button can exist but stay hidden, as it does while the free spin
    // is left.
    struct Case {
        const char* name;
        bool freeUsed;
        bool offer;
        // The spin button stands at 315 when no offer button is visible and moves to 465 to share
        // the row with one.
        float spinX;
        bool price;
        bool offerBuilt;
        bool offerVisible;
    } const cases[] = {
        {"free spin left", false, true, 315.f, false, true, false},
        {"free used, offer left", true, true, 465.f, true, true, true},
        {"both used", true, false, 315.f, true, false, false},
    };
    inAquarium();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set before the popup opens, since the checks read the layout it has on
        // opening, without any further refresh.
        user()->setDailyRouletteFree(c.freeUsed);
        user()->setRouletteADSFree(c.offer);
        GamePopupRoulette* popup = openDaily();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getSpinBtn(), nullptr);
        EXPECT_FLOAT_EQ(popup->getSpinBtn()->getPosition().x, c.spinX);
        EXPECT_FLOAT_EQ(popup->getSpinBtn()->getPosition().y, 238.f);
        ASSERT_NE(popup->getPriceGroup(), nullptr);
        EXPECT_EQ(popup->getPriceGroup()->isVisible(), c.price);
        // The price and the free label exclude each other, so one expected value covers both.
        EXPECT_EQ(popup->getFreeLabel()->isVisible(), !c.price);
        EXPECT_EQ(popup->getOfferBtn() != nullptr, c.offerBuilt);
        // In the last case no offer button is built, so its visibility can be asked only after the
        // null check.
        if (popup->getOfferBtn() != nullptr) {
            EXPECT_EQ(popup->getOfferBtn()->isVisible(), c.offerVisible);
        }
        // A newly opened wheel stands at 22 degrees, whichever spins are left.
        EXPECT_FLOAT_EQ(popup->getWheel()->getRotation(), 22.f);
        // The next case needs a popup built from its own flags, so this one is closed and given a
        // second to go.
        popups()->fnClosePopup(ePOPUP_NUMBER_ROULETTE);
        world.runFor(1.0);
    }
}

TEST_F(RouletteTest, APaidSpinShortOfCoinsOpensTheCoinShortageAndLeavesTheWheel) {
    inAquarium();
    user()->setDailyRouletteFree(true);
    user()->setRouletteADSFree(false);
    // False takes coins away and true adds them: the whole balance is removed and 499 put back, so
    // the test does not depend on what the user started with.
    user()->fnCoinUpdate(user()->getCoinCount(), false);
    user()->fnCoinUpdate(499, true);
    GamePopupRoulette* popup = openDaily();
    ASSERT_NE(popup, nullptr);
    press(popup->getSpinBtn());
    world.step();
    EXPECT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_LACK_OF_COIN);
    EXPECT_EQ(user()->getCoinCount(), 499);
    // A refused spin leaves no trace: the wheel is still, the popup stays unlocked, and neither
    // the coins nor the play count change.
    EXPECT_EQ(popup->getWheel()->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(popup->getStartBtnLock());
    EXPECT_EQ(storedInt("DailyRoulettePlayCount"), 0);
}

TEST_F(RouletteTest, TheFirstSpinLandsOnSectorThreeAndOpensTheNoticeOnce) {
    inAquarium();
    // While this flag is false the draw is fixed to sector 3 and the end of the spin opens the
    // notice, so the result below is known in advance.
    user()->setFirstRoulettePopupShow(false);
    user()->setDailyRouletteFree(false);
    GamePopupRoulette* popup = openDaily();
    ASSERT_NE(popup, nullptr);
    // Read before the tap, because the reward is credited during the tap and not when the wheel
    // stops.
    const int eventCoins = user()->getEventCoin();
    press(popup->getSpinBtn());
    // Credited at once, stored with the free spin and the count before the wheel stops.
    EXPECT_TRUE(popup->getStartBtnLock());
    EXPECT_EQ(user()->getEventCoin(), eventCoins + 300);
    EXPECT_TRUE(storedBool("DailyRouletteFree"));
    EXPECT_EQ(storedInt("DailyRoulettePlayCount"), 1);
    EXPECT_EQ(storedInt("event_coin"), eventCoins + 300);
    // The free spin is gone as soon as the wheel starts, so the button already shows what the next
    // spin costs.
    EXPECT_TRUE(popup->getPriceGroup()->isVisible());
    runThroughSpin();
    // The credited reward was chosen before the turn; this checks that the wheel's final angle
    // really points at the same sector.
    EXPECT_EQ(rl::sectorUnderPointer(popup->getWheel()->getRotation()), 3);
    EXPECT_FALSE(popup->getStartBtnLock());
    EXPECT_TRUE(shown(ePOPUP_NUMBER_FIRST_ROULETTE));
    EXPECT_TRUE(storedBool("FirstRoulettePopupShow"));
    // Its left button returns to the roulette; the next spin opens no notice.
    press(notice()->getLeftHalfBtn());
    world.runFor(1.0);
    EXPECT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_ROULETTE);
    // The second spin has to be paid for. Without these coins it could open the coin shortage
    // instead and the count would stay at 1.
    user()->fnCoinUpdate(1000, true);
    press(popup->getSpinBtn());
    runThroughSpin();
    EXPECT_FALSE(shown(ePOPUP_NUMBER_FIRST_ROULETTE));
    EXPECT_EQ(storedInt("DailyRoulettePlayCount"), 2);
}

TEST_F(RouletteTest, TheSpinsTimelineFromStopToRewardStep) {
    inAquarium();
    user()->setFirstRoulettePopupShow(false);
    GamePopupRoulette* popup = openDaily();
    ASSERT_NE(popup, nullptr);
    press(popup->getSpinBtn());
    // The turn lasts 4.35 to 7.27 s; from the stop it is 1 s to the show, 2.3 s more to the step.
    double turned = 0.0;
    // Stops at the first select sound. The 10 s limit lies above the longest expected wait of 7.27
    // + 1 = 8.27 s, and the check after the loop tells whether the sound or another condition
    // ended it.
    while (popup->getWheel()->getNumberOfRunningActions() > 0 && plays(world, "sound/roulette_select.ogg") == 0 &&
           turned < 10.0) {
        world.step();
        turned += 1.0 / 60.0;
    }
    EXPECT_EQ(plays(world, "sound/roulette_select.ogg"), 1u);
    // The shortest turn plus the one-second pause, less 0.05 s of tolerance: the sound must not
    // come before 5.3 s.
    EXPECT_GT(turned, 4.35 + 1.0 - 0.05);
    EXPECT_TRUE(popup->getStartBtnLock());
    EXPECT_TRUE(popup->getGlow()->isVisible());
    // The step is due 2.3 s after the show. At 2.2 s the lock must still hold, and 0.2 s later, at
    // 2.4 s, it must be gone, which brackets the moment from both sides.
    world.runFor(2.2);
    EXPECT_TRUE(popup->getStartBtnLock());
    world.runFor(0.2);
    EXPECT_FALSE(popup->getStartBtnLock());
    EXPECT_FALSE(popup->getGlow()->isVisible());
    EXPECT_TRUE(popup->getSpinBtn()->isVisible());
}

// A pack without the dark overlay still ends the spin: the lock clears and the buttons come back.
TEST_F(RouletteTest, WithoutItsOverlayPictureTheSpinStillReachesItsRewardStep) {
    // Removed before the popup opens, because the popup looks for the picture while it is being
    // built; the null overlay asserted below proves that the removal took effect.
    eng::SpriteFrameCache::instance().removeSpriteFrameByName("rotating_plate_black.png");
    inAquarium();
    user()->setFirstRoulettePopupShow(false);
    GamePopupRoulette* popup = openDaily();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getOverlay(), nullptr);
    press(popup->getSpinBtn());
    runToRewardStep();
    EXPECT_FALSE(popup->getStartBtnLock());
    EXPECT_TRUE(popup->getSpinBtn()->isVisible());
    // The notice belongs to the same reward step, so it has to open without the overlay too.
    EXPECT_TRUE(shown(ePOPUP_NUMBER_FIRST_ROULETTE));
}

TEST_F(RouletteTest, ThePointerSwingsAtMostEveryTwoHalfSwingsWithItsSound) {
    inAquarium();
    GamePopupRoulette* popup = openDaily();
    ASSERT_NE(popup, nullptr);
    press(popup->getSpinBtn());
    // The first second turns fastest: far more than one sector a frame pair, yet the swings are paced.
    world.runFor(1.0);
    // The swings are counted by their sound. One at the start and one every 0.18 s fall at 0,
    // 0.18, 0.36, 0.54, 0.72 and 0.90 s, which makes six the most that fit in the second.
    const size_t hitches = plays(world, "sound/roulette_hitch.ogg");
    EXPECT_GE(hitches, 4u);
    EXPECT_LE(hitches, 6u);  // 1 s / 0.18 s
}

// Taps during the offer's wait, and the delivery: one spin, only for the popup that asked.
TEST_F(RouletteTest, AnOfferLocksThePopupUntilItsDeliverySpinsOnce) {
    inAquarium();
    // The offer button is visible only when the free spin is used and an offer is left, so both
    // flags are needed.
    user()->setDailyRouletteFree(true);
    user()->setRouletteADSFree(true);
    // With plenty of coins a paid spin could go through, so an unchanged balance below shows that
    // the pending offer blocked it and not a lack of money.
    user()->fnCoinUpdate(5000, true);
    GamePopupRoulette* popup = openDaily();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getOfferBtn(), nullptr);
    const int coins = user()->getCoinCount();
    press(popup->getOfferBtn());
    EXPECT_TRUE(popup->getOfferPending());
    // Before the delivery, on the same frame: no spin for coins, no close by its button or the back key.
    ASSERT_GT(GameADSMgr::getShareGameADSMgr()->getDeliveryCountdown(), 0);
    // Calling the handlers directly puts the refusal on the popup itself, whatever state its
    // buttons are in.
    popup->CBRouletteStart(popup->getSpinBtn(), eng::ui::Widget::TouchEventType::ENDED);
    popup->CBCloseBtn(popup->getCloseBtn(), eng::ui::Widget::TouchEventType::ENDED);
    popups()->fnBackKey();
    EXPECT_EQ(popup->getWheel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(user()->getCoinCount(), coins);
    EXPECT_TRUE(shown(ePOPUP_NUMBER_ROULETTE));
    deliverOffer();
    // Exactly one action: the delivery starts the wheel, and none of the refused taps has left
    // another one behind.
    EXPECT_EQ(popup->getWheel()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(storedInt("DailyRoulettePlayCount"), 1);
    EXPECT_FALSE(user()->getRouletteADSFree());
    // The draw is free here, so the expected gain depends on it. Reward type 3 pays coins at once,
    // for example 300 more for a value of 300; any other type must leave the balance as it was.
    EXPECT_EQ(user()->getCoinCount() - coins, popup->getCurrentReward()->rewardtype == 3
                                                  ? popup->getCurrentReward()->rewardvalue
                                                  : 0);
    // A second delivery that nobody asked for stacks no spin on the turning wheel.
    const float rotation = popup->getWheel()->getRotation();
    popup->fnCompleteWatchRewardADS();
    EXPECT_EQ(storedInt("DailyRoulettePlayCount"), 1);
    world.step();
    // The first turn has to go on undisturbed, so after one more frame the angle must have grown
    // from where the second delivery found it.
    EXPECT_GT(popup->getWheel()->getRotation(), rotation);
    runThroughSpin();
    // Also shows that the second delivery did not swap the reward under the turning wheel, since
    // the stop still matches the current one.
    EXPECT_EQ(rl::sectorUnderPointer(popup->getWheel()->getRotation()), popup->getCurrentReward()->index);
}

TEST_F(RouletteTest, ADeliveryToARouletteThatAskedNothingDoesNothing) {
    inAquarium();
    GamePopupRoulette* popup = openDaily();
    ASSERT_NE(popup, nullptr);
    // The offer button was never pressed, so nothing is pending and the call must not start, count
    // or lock anything.
    popup->fnCompleteWatchRewardADS();
    EXPECT_EQ(popup->getWheel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(storedInt("DailyRoulettePlayCount"), 0);
    EXPECT_FALSE(popup->getStartBtnLock());
}

TEST_F(RouletteTest, TheBannerLeadsToTheEventTabOnlyInTheAquarium) {
    struct Case {
        const char* name;
        // Serves as the condition for the route and as the expected value of both checks below.
        bool aquarium;
    } const cases[] = {{"in the aquarium", true}, {"behind the title", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.aquarium) {
            inAquarium();
        } else {
            // The first case left the game in the aquarium, so this one goes by way of data
            // loading to the title, where the shop must not open.
            goThrough({eGAME_STATE_DATA_LOAD, eGAME_STATE_TITLE});
            world.runFor(1.0);
        }
        GamePopupRoulette* popup = openDaily();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getBanner(), nullptr);
        popup->CBGoCreatureShop(popup->getBanner(), eng::ui::Widget::TouchEventType::ENDED);
        world.runFor(1.0);
        // In the aquarium the roulette has to give way to the shop; behind the title the tap does
        // nothing and the roulette stays open.
        EXPECT_EQ(shown(ePOPUP_NUMBER_ROULETTE), !c.aquarium);
        EXPECT_EQ(popups()->fnGetTopPopupNumber() == ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, c.aquarium);
        popups()->fnAllClosePopup();
        world.runFor(1.0);
    }
}

TEST_F(RouletteTest, TheNoticesShopButtonLeavesTheShopAloneOnTheStack) {
    inAquarium();
    user()->setFirstRoulettePopupShow(false);
    GamePopupRoulette* popup = openDaily();
    ASSERT_NE(popup, nullptr);
    press(popup->getSpinBtn());
    // The notice comes at the end of the first spin, so the whole spin has to run before its
    // buttons can be pressed.
    runThroughSpin();
    ASSERT_TRUE(shown(ePOPUP_NUMBER_FIRST_ROULETTE));
    press(notice()->getRightHalfBtn());
    world.runFor(1.0);
    // Comparing the whole stack, and not just its top, shows that the roulette and the notice are
    // closed and not merely covered by the shop.
    EXPECT_EQ(popups()->getPopupStack(), std::vector<ePOPUP_NUMBER>{ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST});
}

// --- the after-stage roulette ---

TEST_F(RouletteTest, TheAfterStageRouletteWaitsForTheNotice) {
    inAquarium();
    user()->setFirstRoulettePopupShow(false);
    // The opener reports a refusal by returning false. Tests that need this popup therefore open
    // it while the flag is true.
    EXPECT_FALSE(popups()->fnGamePopupPuzzleResultRoulette());
    user()->setFirstRoulettePopupShow(true);
    EXPECT_TRUE(popups()->fnGamePopupPuzzleResultRoulette());
}

TEST_F(RouletteTest, TheAfterStageBackKeyWaitsForTheOfferAndTheSpin) {
    inAquarium();
    GamePopupPuzzleResultRoulette* popup = openResult();
    ASSERT_NE(popup, nullptr);
    // This button asks for an offer instead of spinning at once, so there are two stretches to
    // guard: the wait for the delivery and then the turn.
    press(popup->getSpinBtn());
    ASSERT_GT(GameADSMgr::getShareGameADSMgr()->getDeliveryCountdown(), 0);
    popups()->fnBackKey();
    EXPECT_TRUE(shown(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE));
    deliverOffer();
    // The wheel is turning by now, so this second press of the key meets the spin's lock and no
    // longer the pending offer.
    world.backKey();
    EXPECT_TRUE(shown(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE));
    EXPECT_FALSE(user()->getRouletteADSFree());
}

// By reward kind: the close comes at the reward step, or after the event coins' flight and a second.
TEST_F(RouletteTest, TheAfterStageRouletteClosesAfterItsOneSpinAndRestartsTheWait) {
    struct Case {
        const char* name;
        int rewardType;
        // Seconds between the reward step and the close. Zero means that the popup is already gone
        // at the step itself.
        double closeAfterStep;
        int eventCoins;
        int coins;
    } const cases[] = {
        {"event coins", 1, 2.5, 300, 0},
        {"coins", 3, 0.0, 0, 300},
        {"experience", 2, 0.0, 0, 0},
    };
    inAquarium();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Until the notice was seen every draw is sector 3; it is seen before 46 can open.
        tagROULETTE_DATA* row =
            GameData::getShareGameData()->fnGetRouletteRewardImgFileName(3, eROULETTE_WHERE_OPEN_RESULT);
        ASSERT_NE(row, nullptr);
        // Changes the live row of sector 3, the one the fixed draw will pick. Its value is left
        // alone, which is why event coins and coins both expect 300.
        row->rewardtype = c.rewardType;
        // Starts from a count other than zero, so that the zero found at the end proves a reset.
        hub->setDelayResultRoulettePuzzleClearCount(5);
        // Each round uses up the offer, so it has to be granted again for the next.
        user()->setRouletteADSFree(true);
        GamePopupPuzzleResultRoulette* popup = openResult();
        ASSERT_NE(popup, nullptr);
        const int eventCoins = user()->getEventCoin();
        const int coins = user()->getCoinCount();
        const int count = storedInt("DailyRoulettePlayCount");
        press(popup->getSpinBtn());
        // False only around the delivery, where the draw is made. The popup would not have opened
        // with it false, and it is true again before the reward step, by which time the notice
        // counts as seen.
        user()->setFirstRoulettePopupShow(false);
        deliverOffer();
        user()->setFirstRoulettePopupShow(true);
        // Credited on delivery, before the wheel stops. In the experience case neither balance may
        // move.
        EXPECT_EQ(user()->getEventCoin(), eventCoins + c.eventCoins);
        EXPECT_EQ(user()->getCoinCount(), coins + c.coins);
        EXPECT_EQ(storedInt("DailyRoulettePlayCount"), count + 1);
        EXPECT_FALSE(storedBool("RouletteADSFree"));
        // There is just one spin after a stage, so the button does not stay for a second.
        EXPECT_FALSE(popup->getSpinBtn()->isVisible());
        runToRewardStep();
        EXPECT_EQ(shown(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE), c.closeAfterStep > 0.0);
        if (c.closeAfterStep > 0.0) {
            // For event coins the close is due 2.5 s after the step: still open at 2.4 s, gone at
            // 2.6 s.
            world.runFor(c.closeAfterStep - 0.1);
            EXPECT_TRUE(shown(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE));
            world.runFor(0.2);
            EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE));
            EXPECT_EQ(popup->getEventCoinLabel()->getString(), std::to_string(eventCoins + c.eventCoins));
        }
        // Closing restarts the wait, so the count is back at zero and the roulette may not be
        // offered again yet.
        EXPECT_EQ(hub->getDelayResultRoulettePuzzleClearCount(), 0);
        EXPECT_FALSE(hub->fnResultRouletteOpenCheck());
        world.runFor(1.0);
    }
}

TEST_F(RouletteTest, TheAfterStageOkRestartsTheWaitAndClosesUnlessLocked) {
    inAquarium();
    GamePopupPuzzleResultRoulette* popup = openResult();
    ASSERT_NE(popup, nullptr);
    // Sets the lock by hand to stand for a running spin, which spares the test the offer and the
    // turn.
    popup->setStartBtnLock(true);
    press(popup->getOKBtn());
    EXPECT_TRUE(shown(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE));
    popup->setStartBtnLock(false);
    press(popup->getOKBtn());
    EXPECT_FALSE(shown(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE));
    // The wait is back at its full 120, with 0.1 of tolerance, and the cleared stages are counted
    // from zero again.
    EXPECT_NEAR(hub->getResultRouletteWaitTimer(), 120.f, 0.1f);
    EXPECT_EQ(hub->getDelayResultRoulettePuzzleClearCount(), 0);
}

}  // namespace

// --- the parade of event-coin creatures on the daily roulette's banner ---

class RouletteParadeTest : public RouletteTest {
protected:
    // Event-coin creatures 31, 32, ... of the test's own table, with their skeletons.
    void writeEventCoinFish(int count) {
        // The header fixes the column order that the rows below must follow.
        std::string csv =
            "kind,MoveType,event,sortindex,nameindex,stop_percent,move_percent,nextActionTimeMin,nextActionTimeMax,"
            "DistanceMin,DistanceMax,exp,daily,scale,limitPuzzle,limitPuzzleCondition,PuzzleNext,price,priceType,"
            "wordPrice,eyeinfo,fishfilename,animation\r\n";
        for (int i = 1; i <= count; ++i) {
            tagAQUARIUMFISHDATA fish;
            fish.eKind = eAQUARIUM_FISH_KIND(30 + i);
            fish.strFileName = "coin" + std::to_string(i);
            // The skeleton is written under the same name that the row gives as its fishfilename,
            // so the creature built from the row finds its files.
            fishtest::writeFishAssets(world, fish);
            // For i = 2 the row starts 32,0,1,2: kind 32, MoveType 0, event 1 and sortindex 2. It
            // ends with the file name coin2 and animation 1.
            csv += std::to_string(30 + i) + ",0,1," + std::to_string(i) + ",5200,30,70,200,400,10,30,2,0,1,0#0,0,0," +
                   "10@20@30,2,-1,1#20#4," + fish.strFileName + ",1\r\n";
        }
        world.writeContent("data/aquarium_fish.csv", csv);
        // The table already in memory is dropped and read again after the file is written;
        // otherwise the popup would still see the earlier creatures.
        GameData::getShareGameData()->fnAquariumDataDestroy();
        GameData::getShareGameData()->fnAquariumFishDataRead();
    }
    // Copies the positions, because the fish move with every frame and the list itself shows only
    // where they are now.
    static std::vector<float> xsOf(const std::vector<FishBase*>& parade) {
        std::vector<float> xs;
        for (const FishBase* fish : parade) xs.push_back(fish->getPositionX());
        return xs;
    }
    // The content size does not include the scale, so it is multiplied in: 100 wide at scale 0.5
    // gives 25.
    static float halfWidth(const FishBase* fish) { return fish->getContentSize().width * fish->getScale() / 2.f; }
};

// The parade walks 1.6 units a frame from left of the banner; the fish that leaves it on the right comes back
// behind the last one, and a lone fish back to where it started.
TEST_F(RouletteParadeTest, TheFishWalkRightAndComeBackBehindTheParade) {
    inAquarium();
    // One fish has nobody to queue behind and returns to its start, while two show the leader
    // lining up again, so both counts are needed.
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        // The previous round's roulette is closed before the table changes, so that the next popup
        // builds its parade from the new creatures.
        popups()->fnAllClosePopup();
        world.runFor(1.0);
        writeEventCoinFish(count);
        popups()->fnGamePopupRoulette();
        GamePopupRoulette* popup = daily();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getBanner(), nullptr);
        const std::vector<FishBase*>& parade = popup->getParade();
        ASSERT_EQ(parade.size(), size_t(count));
        // Taken before the test steps a frame, so these are the places the fish are built at.
        const std::vector<float> start = xsOf(parade);
        for (size_t i = 0; i < parade.size(); ++i) {
            // As children of the banner the fish have positions in its coordinates: a right edge
            // below 0 lies outside its left side.
            EXPECT_EQ(parade[i]->getParent(), popup->getBanner());
            EXPECT_LT(start[i] + halfWidth(parade[i]), 0.f) << "left of the banner";
            if (i > 0) {
                // Index 0 is the leader and stands furthest right; each later fish starts further
                // left.
                EXPECT_LT(start[i], start[i - 1]) << "right to left";
            }
        }
        world.step();
        for (size_t i = 0; i < parade.size(); ++i) EXPECT_FLOAT_EQ(parade[i]->getPositionX(), start[i] + rl::kParadeStep);

        // On until the leader turns back.
        const float width = popup->getBanner()->getContentSize().width;
        // Holds the leader's last position before each frame. The loop ends when a frame moves it
        // left, or after 2000 frames, which at 1.6 units each is a walk of 3200.
        float before = parade[0]->getPositionX();
        for (int frame = 0; frame < 2000 && parade[0]->getPositionX() >= before; ++frame) {
            before = parade[0]->getPositionX();
            world.step();
        }
        // After the loop this is the place the leader was put back to, while before is the
        // furthest point it had reached.
        const float back = parade[0]->getPositionX();
        ASSERT_LT(back, before) << "the leader never came back";
        EXPECT_GT(before, width) << "it turned back before leaving the banner";
        if (count == 1) {
            EXPECT_FLOAT_EQ(back, start[0]);
        } else {
            // Compares edges and not centres, so the two may not overlap. With both half widths
            // 20, a leader at -100 ends at -80, clear of a second fish at -50 that begins at -70.
            EXPECT_LT(back + halfWidth(parade[0]), parade[1]->getPositionX() - halfWidth(parade[1])) << "behind";
        }
    }
}
