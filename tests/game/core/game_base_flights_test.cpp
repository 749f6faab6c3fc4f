// Coin and experience flights to the counters, and the offline-coin bubbles of the aquarium.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/game_user_data.h"
#include "engine/action_ease.h"
#include "engine/action_interval.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "game_base_fixture.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using hubtest::HubTest;

constexpr int kFramesPerSecond = 64;

class HubFlightsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        world.writePng("img/common/coin_35.png", 35, 35);
        world.writePng("img/common/exp_32.png", 64, 64);
        world.writePng("img/common/Completed_5.png", 80, 80);
    }

    size_t soundsPlayed(const std::string& name) const {
        size_t count = 0;
        for (const eng::AudioCall& call : world.audioCalls())
            if (call.op == eng::AudioOp::PlayEffect && call.file == name + ".ogg") ++count;
        return count;
    }

    // The hub sprites made from one picture, in creation order.
    std::vector<eng::Sprite*> hubSprites(size_t from = 0) const {
        std::vector<eng::Sprite*> out;
        for (eng::Node* child : hub->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) out.push_back(sprite);
        return {out.begin() + std::ptrdiff_t(std::min(from, out.size())), out.end()};
    }

    // In the aquarium with the tutorial done and `offline` coins (above 0) earned while away: the entry
    // leaves the day's popups to the bubbles.
    GameUserData* aquariumWithOfflineCoins(int offline) {
        eng::SettingsStore::instance().setIntegerForKey("Tutorial", 10000);
        GameTutorialMgr::fnStoredStepChanged();
        GameUserData* user = GameUserData::getShareGameUserData();
        user->fnCumulativeCoinsAdd(offline);
        goThrough({eGAME_STATE_DATA_LOAD, eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
        return user;
    }

    // Where each bubble comes to rest: bubble i rests from 1.5 + 0.2 i s to 2.0 + 0.2 i s after its creation.
    std::vector<eng::Rect> restingBoxes() {
        std::vector<eng::Rect> boxes;
        world.runFor(1.75);
        for (eng::Sprite* bubble : hub->getCumulativeBubbles()) {
            boxes.push_back(bubble != nullptr ? bubble->getBoundingBox() : eng::Rect());
            world.runFor(0.2);
        }
        return boxes;
    }
};

TEST_F(HubFlightsTest, ACoinFliesTheCurveOfItsDrawsAndEveryArrivalIsCounted) {
    // Sprite 0: sign 2 (to the left), a 13, b 4, c 2, d 9, start delay 0.5 s.
    eng::Random::instance().pushScripted({2, 13, 4, 2, 9, 50});
    const eng::Vec2 start(100.f, 100.f);
    const eng::Vec2 end(140.f, 900.f);
    hub->fnCoinAction(start, end, false);
    eng::Sprite* coin = hub->getCoinSprites()[0];
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->isVisible());
    EXPECT_EQ(hub->getCoinActionCount(), 0);

    world.step(kFramesPerSecond / 2 + 48);  // 0.75 s into the 1.5 s curve
    // dx 40, dy 800: first control (-52, 320); the second's x, -8, is below 10 and becomes -80.
    const float t = eng::easing::sineOut(0.5f);
    EXPECT_TRUE(coin->isVisible());
    EXPECT_NEAR(coin->getPosition().x, start.x + eng::bezierAt(0.f, -52.f, -80.f, 40.f, t), 0.05f);
    EXPECT_NEAR(coin->getPosition().y, start.y + eng::bezierAt(0.f, 320.f, 720.f, 800.f, t), 0.05f);

    world.runFor(1.5);  // every sprite has arrived by 1 s + 1.5 s
    EXPECT_EQ(hub->getCoinActionCount(), GameBase::kCoinSpriteCount);
    EXPECT_FALSE(coin->isVisible());
    EXPECT_NEAR(coin->getPosition().x, end.x, 0.01f);
    EXPECT_NEAR(coin->getPosition().y, end.y, 0.01f);
    EXPECT_EQ(soundsPlayed("sound/CoinLoop"), 2u);  // the 7th and the 14th arrival
}

TEST_F(HubFlightsTest, TheCoinFlightReturnsItsLongestSequenceAndReusesItsSprites) {
    std::vector<int> draws;
    for (int k = 0; k < GameBase::kCoinSpriteCount; ++k) draws.insert(draws.end(), {1, 0, 1, 0, 6, k * 4});
    eng::Random::instance().pushScripted(draws);
    const float longest = hub->fnCoinAction({0.f, 0.f}, {300.f, 300.f}, true);
    EXPECT_NEAR(longest, 0.76f + 1.5f, 1e-5f);  // the last sprite waits 0.76 s

    const auto first = hub->getCoinSprites();
    world.runFor(3.0);
    hub->fnCoinAction({0.f, 0.f}, {300.f, 300.f}, true);
    EXPECT_EQ(hub->getCoinSprites(), first);
    EXPECT_EQ(hubSprites().size(), size_t(GameBase::kCoinSpriteCount));
}

TEST_F(HubFlightsTest, AnExperienceFlightIgnoresASecondOneUntilItsTwentiethArrival) {
    hub->fnExpAction({0.f, 0.f}, {200.f, 800.f}, 0.5f);
    const size_t sprites = hubSprites().size();
    ASSERT_EQ(sprites, size_t(GameBase::kExpSpriteCount));
    // Each point is 31 points wide.
    EXPECT_NEAR(hubSprites()[0]->getBoundingBox().size.width, 31.f, 0.01f);

    world.runFor(1.0);
    const int arrived = hub->getExpActionCount();
    hub->fnExpAction({0.f, 0.f}, {200.f, 800.f}, 0.f);  // ignored: the count goes on
    EXPECT_GE(hub->getExpActionCount(), arrived);
    EXPECT_LT(hub->getExpActionCount(), GameBase::kExpSpriteCount);
    // The extra delay holds every point back: none has arrived within the first 2 s (0.5 + 1.5).
    EXPECT_EQ(arrived, 0);

    world.runFor(2.0);
    EXPECT_EQ(hub->getExpActionCount(), GameBase::kExpSpriteCount);
    EXPECT_EQ(soundsPlayed("sound/BubbleStream"), 2u);
    hub->fnExpAction({0.f, 0.f}, {200.f, 800.f}, 0.f);
    EXPECT_EQ(hub->getExpActionCount(), 0);
    EXPECT_EQ(hubSprites().size(), sprites);
}

TEST_F(HubFlightsTest, OfflineCoinBubblesNeedTheAquariumAndCoinsEarnedWhileAway) {
    // Offline coins outside the aquarium: nothing.
    GameUserData* user = GameUserData::getShareGameUserData();
    user->fnCumulativeCoinsAdd(30);
    const int coins = user->getCoinCount();
    hub->fnCumulativeCoinImgCreate(0.f);
    EXPECT_EQ(user->getCoinCount(), coins);
    EXPECT_EQ(user->getCumulativeCoins(), 30);
    EXPECT_EQ(hub->getCumulativeBubbles()[0], nullptr);

    // In the aquarium without offline coins: nothing either.
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", 10000);
    GameTutorialMgr::fnStoredStepChanged();
    goThrough({eGAME_STATE_DATA_LOAD, eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
    user = GameUserData::getShareGameUserData();
    user->fnGetCumulativeCoins();
    hub->fnCumulativeCoinImgCreate(0.f);
    EXPECT_EQ(hub->getCumulativeBubbles()[0], nullptr);
    EXPECT_FALSE(hub->getisCumulativeCoins());
}

struct PaidCase {
    int offline;
    int spritesPerBubble;
};

TEST_F(HubFlightsTest, OfflineCoinsArePaidWhenTheBubblesAppear) {
    GameUserData* user = aquariumWithOfflineCoins(1);
    hub->fnCumulativeCoinImgCreate(0.f);
    for (const PaidCase& c : {PaidCase{30, 1}, PaidCase{120, 2}, PaidCase{5000, 20}, PaidCase{100000, 20}}) {
        SCOPED_TRACE(c.offline);
        user->fnCumulativeCoinsAdd(c.offline);
        const int before = user->getCoinCount();
        hub->fnCumulativeCoinImgCreate(0.f);
        EXPECT_EQ(user->getCoinCount(), before + c.offline);
        EXPECT_EQ(user->getCumulativeCoins(), 0);
        EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("CumulativeCoins"), 0);
        EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("CoinCount"), before + c.offline);
        EXPECT_EQ(hub->getBeforeCoin(), before);
        EXPECT_EQ(hub->getCumulativeTotalCoinCount(), 5 * c.spritesPerBubble);
        EXPECT_EQ(hub->getCumulativeCoinActionCount(), 0);
        EXPECT_TRUE(hub->getisCumulativeCoins());
    }
}

TEST_F(HubFlightsTest, BubblesNeverOverlapAtTheirPlaces) {
    GameUserData* user = aquariumWithOfflineCoins(30);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::instance().seed(seed);
        user->fnCumulativeCoinsAdd(30);
        hub->fnCumulativeCoinImgCreate(0.f);
        const std::vector<eng::Rect> boxes = restingBoxes();
        for (size_t i = 0; i < boxes.size(); ++i) {
            ASSERT_NE(hub->getCumulativeBubbles()[i], nullptr);
            EXPECT_NEAR(boxes[i].size.width, 40.f, 0.01f);
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << i << " " << j;
        }
    }
}

TEST_F(HubFlightsTest, ABubbleThatStillOverlapsAfterAHundredNewPlacesKeepsTheLast) {
    aquariumWithOfflineCoins(30);
    // Bubble 0 at 50 %, 50 %; bubble 1 drawn onto it first and then a hundred times more, then 20 %, 40 %.
    std::vector<int> draws = {50, 50, 50, 50};
    for (int retry = 0; retry < 100; ++retry) draws.insert(draws.end(), {50, 50});
    draws.insert(draws.end(), {20, 40});
    eng::Random::instance().pushScripted(draws);
    hub->fnCumulativeCoinImgCreate(0.f);
    // The 20 %, 40 % would have been the 101st new place: it goes to bubble 2 instead.
    const std::vector<eng::Rect> boxes = restingBoxes();
    EXPECT_EQ(boxes[0], boxes[1]);
    EXPECT_NEAR(boxes[0].getMidX(), 360.f, 0.01f);
    EXPECT_NEAR(boxes[0].getMidY(), 640.f, 0.01f);
    EXPECT_NEAR(boxes[2].getMidX(), 144.f, 0.01f);
    EXPECT_NEAR(boxes[2].getMidY(), 512.f, 0.01f);
}

TEST_F(HubFlightsTest, AnOverlappingPlaceIsDrawnAgainFromTheInnerBand) {
    aquariumWithOfflineCoins(30);
    eng::Random::instance().pushScripted({50, 50, 50, 50, 20, 40});
    hub->fnCumulativeCoinImgCreate(0.f);
    const std::vector<eng::Rect> boxes = restingBoxes();
    EXPECT_NEAR(boxes[1].getMidX(), 144.f, 0.01f);
    EXPECT_NEAR(boxes[1].getMidY(), 512.f, 0.01f);
}

TEST_F(HubFlightsTest, ABubbleFliesInFromThePlayButtonAndThenBobs) {
    aquariumWithOfflineCoins(30);
    eng::Random::instance().pushScripted({50, 50});
    hub->fnCumulativeCoinImgCreate(0.f);
    eng::Sprite* bubble = hub->getCumulativeBubbles()[0];
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getLocalZOrder(), 1001);
    world.runFor(1.7);
    EXPECT_NEAR(bubble->getPosition().x, 360.f, 0.01f);
    EXPECT_NEAR(bubble->getPosition().y, 640.f, 0.01f);
    // After the half-second rest: up (u 1) by 20 over 1 s, then back.
    eng::Random::instance().pushScripted({1, 100, 20});
    world.runFor(0.3 + 1.0);
    EXPECT_NEAR(bubble->getPosition().y, 660.f, 0.05f);
    world.runFor(1.0);
    EXPECT_NEAR(bubble->getPosition().y, 640.f, 0.05f);
    EXPECT_EQ(world.runningActions(bubble), 1u);
}

TEST_F(HubFlightsTest, ATapCollectsTheBubblesAndTheLastCoinHomeOpensTheDaysGift) {
    GameUserData* user = aquariumWithOfflineCoins(120);  // two coins per bubble
    ASSERT_TRUE(user->getVIPDailyReward());
    hub->fnCumulativeCoinImgCreate(0.f);
    world.runFor(3.0);
    const GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    ASSERT_TRUE(popups->getPopupStack().empty());
    const size_t spritesBefore = hubSprites().size();

    // The hub's space is the design space of the 720 x 1280 test screen.
    world.tap(hub->getCumulativeBubbles()[2]->getPosition());
    for (eng::Sprite* each : hub->getCumulativeBubbles()) EXPECT_FALSE(each->isVisible());
    // Two coins fly from each of the five bubbles.
    EXPECT_EQ(hubSprites().size(), spritesBefore + 10);
    EXPECT_TRUE(popups->getPopupStack().empty());

    world.runFor(3.0);
    EXPECT_EQ(hub->getCumulativeCoinActionCount(), 10);
    EXPECT_EQ(hubSprites().size(), spritesBefore);  // every collection coin is gone again
    EXPECT_EQ(soundsPlayed("sound/CoinLoop"), 1u);  // the 7th
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_VIP_GET_COIN);
}

}  // namespace
