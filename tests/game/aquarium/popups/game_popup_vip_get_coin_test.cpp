// The daily coin gift at aquarium entry through its real OK button and the back key: when it opens, what its
// OK pays and stores, and what the next start on the same day finds.
#include <gtest/gtest.h>

#include <string>

#include "aquarium/aquarium.h"
#include "aquarium/popups/daily_gift_rules.h"
#include "aquarium/popups/game_popup_vip_get_coin.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "game/core/hub_flow_fixture.h"
#include "game/popup/popup_fixture.h"
#include "guide/game_guide_mgr.h"

namespace {

// Each test starts with the tutorial finished and a stored reward day one before the current one,
// then enters the aquarium, where the gift opens if the player's flag asks for it. Entering clears
// the flag, so a further call in the same run opens nothing. The popup's OK pays and stores the
// day, and restart() reloads the record from disk to show what lasts. Closing the gift leads on to
// the attendance popup when that is due, and its coins then enter the sums.
constexpr int kToday = 5;  // the world's clock: 2026-01-05 12:00 UTC
// One day before kToday, so a record loaded with it finds today's gift still to be given.
constexpr int kStoredDay = 4;
constexpr int kAttendanceDayCoins = 100;  // every day of popuptest::writeAttendance

class DailyGiftTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        popuptest::writePopupSheet(world);
        popuptest::writeAttendance(world);
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        world.writeContent("language/Language_en.csv", "Index,Text\r\n31,Take\r\n");
        world.writePng("img/common/coin_137.png", 137, 137);
        flowtest::setTutorialFinished(true);
        eng::SettingsStore::instance().setIntegerForKey("VIPDailyRewardDay", kStoredDay);
    }

    // Enters the aquarium as the chain sees it, its own greeting left out; the opening over.
    void enterAquarium() {
        eng::ui::Button* play = eng::ui::Button::create();
        world.scene()->addChild(play);
        GameGuideMgr::getShareGameGuideMgr()->setGameBtn(play);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        if (Aquarium* aquarium = hub->getAquarium()) {
            // The hub's pointer is cleared first, so that it does not go on pointing at the node
            // removed on the next line.
            hub->setAquarium(nullptr);
            aquarium->removeFromParentAndCleanup(true);
        }
        world.step();
        // A second of simulated time, so that the popup's opening is over when a test taps it.
        world.runFor(1.0);
    }
    // A later start over what the store holds on disk, `later` seconds on.
    GameUserData* restart(int later) {
        // The order matters: the popups go first, then the record; the store is reread and the
        // clock moved on before a new record is built from both. With 3600 seconds the time goes
        // from 12:00 to 13:00, still the same day.
        popups()->fnPopupDestroy();
        world.step();
        GameUserData::fnClassDestroy();
        eng::SettingsStore::instance().reopen();
        eng::Clock::instance().setFixedNow(eng::Clock::instance().now() + later);
        return GameUserData::getShareGameUserData();
    }
    static GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    static int storedDay() { return eng::SettingsStore::instance().getIntegerForKey("VIPDailyRewardDay"); }
    GamePopupVIPGetCoin* gift() const {
        return dynamic_cast<GamePopupVIPGetCoin*>(popups()->fnGetPopup(ePOPUP_NUMBER_VIP_GET_COIN));
    }
};

// The flag must read false after the entry in both rounds, whether or not a popup opened.
TEST_F(DailyGiftTest, OpensOnlyWhenDueAndClearsTheFlag) {
    for (const bool due : {true, false}) {
        SCOPED_TRACE(due ? "due" : "not due");
        user()->setVIPDailyReward(due);
        enterAquarium();
        EXPECT_EQ(popups()->fnGetTopPopupNumber() == ePOPUP_NUMBER_VIP_GET_COIN, due);
        EXPECT_FALSE(user()->getVIPDailyReward());
        popups()->fnPopupDestroy();
        world.step();
        // Asks for the gift directly a second time; with the flag already cleared, the stack has
        // to stay empty.
        popups()->fnGamePopupVIPGetCoin();
        EXPECT_TRUE(popups()->getPopupStack().empty()) << "at most once per run";
        goThrough({eGAME_STATE_TITLE});
    }
}

TEST_F(DailyGiftTest, ShowsTheAmountAndTheButtonsContent) {
    user()->setVIPDailyReward(true);
    enterAquarium();
    GamePopupVIPGetCoin* popup = gift();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getCloseBtn()->isVisible());
    EXPECT_EQ(popup->getPopupBG()->getOpacity(), 229);
    ASSERT_NE(popup->getAmountLabel(), nullptr);
    EXPECT_EQ(popup->getAmountLabel()->getString(), "X " + std::to_string(lumareef::daily_gift::kDailyGiftCoins));
    EXPECT_EQ(popup->getAmountLabel()->getTextColor(), eng::Color4B(255, 97, 64, 255));
    EXPECT_EQ(popup->getAmountLabel()->getPosition(), eng::Vec2(112.f, 41.f));
    ASSERT_NE(popup->getRewardLine(), nullptr);
    EXPECT_EQ(popup->getRewardLine()->getPosition(), eng::Vec2(315.f, 197.5f));
    // The line is as wide as its parts together, so it follows the text: a label 140 wide would
    // give 140 + 30 + 82 = 252.
    EXPECT_EQ(popup->getRewardLine()->getContentSize().width,
              popup->getAmountLabel()->getContentSize().width + 30.f + 82.f);
    ASSERT_NE(popup->getButtonContent(), nullptr);
    EXPECT_EQ(popup->getButtonContent()->getParent(), popup->getOKBtn());
}

TEST_F(DailyGiftTest, OkPaysOnceFliesTheCoinsStoresTodayAndTheChainGoesOn) {
    user()->setVIPDailyReward(true);
    // The attendance is made due as well, so that closing the gift has a next popup to lead to.
    user()->setAttence(true);
    enterAquarium();
    GamePopupVIPGetCoin* popup = gift();
    ASSERT_NE(popup, nullptr);
    const int coins = user()->getCoinCount();
    const size_t flights = popuptest::plays(world, "sound/Coins.ogg");
    // The pointer is kept for two taps in a row. No time may run between them, because the second
    // one has to meet the button while the popup still exists.
    eng::ui::Button* ok = popup->getOKBtn();
    world.tap(ok);
    world.tap(ok);  // while it closes
    // The close opens the attendance, which grants its day's coins as it is built.
    EXPECT_EQ(user()->getCoinCount(), coins + lumareef::daily_gift::kDailyGiftCoins + kAttendanceDayCoins);
    EXPECT_EQ(popuptest::plays(world, "sound/Coins.ogg"), flights + 1);
    EXPECT_EQ(storedDay(), kToday);
    world.runFor(2.0);
    EXPECT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_ATTENDANCE);
    EXPECT_EQ(gift(), nullptr);
    // The same sum two seconds later: neither the gift nor the attendance pays again as time goes
    // on.
    EXPECT_EQ(user()->getCoinCount(), coins + lumareef::daily_gift::kDailyGiftCoins + kAttendanceDayCoins);
    GameUserData* stored = restart(3600);
    EXPECT_EQ(stored->getCoinCount(), coins + lumareef::daily_gift::kDailyGiftCoins + kAttendanceDayCoins);
    EXPECT_EQ(storedDay(), kToday);
}

// The back key uses up this run's chance but leaves the stored day at 4, so the gift is put off
// and not lost.
TEST_F(DailyGiftTest, TheBackKeyPaysAndStoresNothing) {
    user()->setVIPDailyReward(true);
    enterAquarium();
    ASSERT_NE(gift(), nullptr);
    const int coins = user()->getCoinCount();
    const size_t flights = popuptest::plays(world, "sound/Coins.ogg");
    EXPECT_TRUE(popups()->fnBackKey());
    world.runFor(2.0);
    EXPECT_EQ(gift(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins);
    EXPECT_EQ(popuptest::plays(world, "sound/Coins.ogg"), flights);
    EXPECT_EQ(storedDay(), kStoredDay);
    popups()->fnGamePopupVIPGetCoin();
    EXPECT_EQ(gift(), nullptr) << "not again in the same run";
}

// The next start on the same day finds the gift taken, or still due when only the back key closed it.
TEST_F(DailyGiftTest, ASecondStartOnTheSameDayOffersNothingOnceTaken) {
    struct Case {
        const char* name;
        bool taken;
    };
    for (const Case c : {Case{"taken", true}, Case{"closed by the back key", false}}) {
        SCOPED_TRACE(c.name);
        // The first round stored today's day when it took the gift, so the day is set back before
        // the second round.
        eng::SettingsStore::instance().setIntegerForKey("VIPDailyRewardDay", kStoredDay);
        user()->setVIPDailyReward(true);
        enterAquarium();
        ASSERT_NE(gift(), nullptr);
        if (c.taken) world.tap(gift()->getOKBtn());
        else popups()->fnBackKey();
        world.runFor(2.0);
        GameUserData* next = restart(3600);
        // Here the flag comes from the new record itself: a stored day of 5 means nothing is due,
        // while 4 means the gift still is.
        EXPECT_EQ(next->getVIPDailyReward(), !c.taken);
        // The attendance is switched off, so that the entry below is about the gift alone.
        next->setAttence(false);
        goThrough({eGAME_STATE_TITLE});
        enterAquarium();
        EXPECT_EQ(gift() != nullptr, !c.taken);
        goThrough({eGAME_STATE_TITLE});
    }
}

}  // namespace
