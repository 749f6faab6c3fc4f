// GameBase coin and experience flights to the counters, and the offline-coin bubbles of the aquarium.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace {

constexpr int kFlightZOrder = 4000;
constexpr int kBubbleZOrder = 100;
constexpr int kBubbleFrontZOrder = 1001;
constexpr float kFlightSeconds = 1.5f;
constexpr float kBubbleWidth = 40.f;  // points, not scaled with the screen
constexpr float kExpSpriteWidth = 31.f;
// A bubble that still overlaps after this many new places keeps the last one: the loop must end.
constexpr int kBubblePlaceRetries = 100;
constexpr int kArrivalsPerLoopSound = 7;
constexpr int kCoinsPerOfflineSprite = 50;

// The random spread of a flight's two control points (ranges of the draws a, b, c, d) and the factor for
// control points too close to the start in x.
struct FlightSpread {
    // Upper end of draw a, in tenths of the horizontal distance: 13 lets the first control point
    // lie up to 1.3 times dx to either side of the start.
    int aMax;
    int cMax;
    // Multiplies a horizontal offset under 10 points, so an almost vertical flight still bends: 6
    // points become 60 with factor 10 and 180 with factor 30. A draw of 0 stays at 0.
    float smallXFactor;
};
constexpr FlightSpread kCounterFlight{13, 11, 10.f};
constexpr FlightSpread kOfflineCoinFlight{7, 5, 30.f};

GameMath* math() { return GameMath::getShareGameMath(); }
void play(const char* name) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, 0); }

// May return null; the callers test for it and still count the missing sprite where a counter
// waits for arrivals.
eng::Sprite* createSprite(const char* name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
}

// A random curve from the node's start to start + (dx, dy), eased; the draws are the sign, then a, b, c, d.
eng::ActionInterval* flightCurve(eng::Vec2 start, eng::Vec2 end, const FlightSpread& spread) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // The draws sit in separate statements because C++ leaves the evaluation order of function
    // arguments open; this way the random sequence is consumed in a fixed order.
    const float sign = math()->fnRandom(1, 2) == 1 ? 1.f : -1.f;
    const int a = math()->fnRandom(0, spread.aMax);
    const int b = math()->fnRandom(1, 4);
    const int c = math()->fnRandom(0, spread.cMax);
    const int d = math()->fnRandom(6, 9);
    auto spreadX = [&](int factor) {
        const float x = dx * sign * float(factor) / 10.f;
        return std::fabs(x) < 10.f ? x * spread.smallXFactor : x;
    };
    eng::BezierConfig config;
    // With b from 1 to 4 and d from 6 to 9, the control points lie at 10 to 40 and 60 to 90
    // percent of dy, so the vertical movement does not turn back.
    config.controlPoint1 = eng::Vec2(spreadX(a), dy * float(b) / 10.f);
    config.controlPoint2 = eng::Vec2(spreadX(c), dy * float(d) / 10.f);
    config.endPosition = eng::Vec2(dx, dy);
    // BezierBy works with offsets from where the node stands when the action starts, so the caller
    // must put the node at the start position before the curve runs.
    return eng::EaseSineOut::create(eng::BezierBy::create(kFlightSeconds, config));
}

// Between 0 and 1 second in steps of a hundredth, which spreads the sprites of one flight out in
// time.
float startDelay() { return float(math()->fnRandom(0, 100)) / 100.f; }

bool tutorialFinished() { return lumareef::hubTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false); }

// Offline-coin sprites per bubble: one per 50 coins gained, 1 to 20.
int offlineSpritesPerBubble(int gained) { return std::clamp(gained / kCoinsPerOfflineSprite, 1, 20); }

// The node's bounding box as it would be with its position at `at`.
eng::Rect boxAt(const eng::Node* node, eng::Vec2 at) {
    eng::Rect box = node->getBoundingBox();
    // Moving a node shifts its box without resizing it, so adding the position difference to the
    // origin is enough and the node itself stays where it is.
    box.origin = box.origin + (at - node->getPosition());
    return box;
}

}  // namespace

// Sends the pooled coins from start to end and returns the seconds until the last one lands, at
// most 2.5: up to 1 of delay plus 1.5 of flight. The result is 0 when no coin could be created.
float GameBase::fnCoinAction(eng::Vec2 start, eng::Vec2 end, bool) {
    m_nCoinActionCount = 0;
    play("sound/Coins");
    play("sound/Get");
    float longest = 0.f;
    // A reference to the slot, so that a sprite created here is kept in the array and flies again
    // on the next call.
    for (eng::Sprite*& coin : m_arrCoinSprites) {
        if (coin == nullptr) {
            coin = createSprite("common/coin_35.png");
            if (coin == nullptr) {
                // Without its picture a coin counts as arrived, so the counters still finish.
                fnCoinActionComplete();
                continue;
            }
            coin->setAnchorPoint({0.5f, 0.5f});
            coin->setScale(math()->fnScreenViewSizeScale());
            addChild(coin, kFlightZOrder);
        }
        coin->setGlobalZOrder(2.f);
        eng::ActionInterval* curve = flightCurve(start, end, kCounterFlight);
        // A new call may catch coins still in the air. Stopping them first drops their pending
        // arrival callbacks, which would otherwise add to the count just reset.
        coin->stopAllActions();
        coin->setPosition(start);
        coin->setVisible(false);
        auto* flight = eng::Sequence::create(eng::DelayTime::create(startDelay()), eng::Show::create(), curve,
                                             eng::CallFunc::create([this] { fnCoinActionComplete(); }),
                                             eng::Hide::create());
        coin->runAction(flight);
        longest = std::max(longest, flight->getDuration());
    }
    return longest;
}

// Runs once per coin, landed or missing its picture, and plays the loop sound on the 7th, 14th and
// each further multiple of 7.
void GameBase::fnCoinActionComplete() {
    ++m_nCoinActionCount;
    if (m_nCoinActionCount % kArrivalsPerLoopSound == 0) play("sound/CoinLoop");
}

// Unlike the coin flight, a call during a running flight is ignored, not restarted. The running
// flag is cleared only by fnExpActionComplete, so each point has to report there, even one without
// a picture.
void GameBase::fnExpAction(eng::Vec2 start, eng::Vec2 end, float delay) {
    if (m_bExpActionRunning) return;
    m_bExpActionRunning = true;
    m_nExpActionCount = 0;
    play("sound/Get");
    // Over an open popup the points fly in front of it.
    const float globalZ = lumareef::hubPopupMgr()->getPopupStack().empty() ? 0.f : 1.f;
    for (eng::Sprite*& point : m_arrExpSprites) {
        if (point == nullptr) {
            point = createSprite("common/exp_32.png");
            if (point == nullptr) {
                fnExpActionComplete();
                continue;
            }
            point->setAnchorPoint({0.5f, 0.5f});
            const float width = point->getContentSize().width;
            // Brings the picture to 31 points before the screen scale: a 62 point wide picture
            // gets 0.5. A width of 0 falls back to 1 and avoids the division.
            point->setScale((width > 0.f ? kExpSpriteWidth / width : 1.f) * math()->fnScreenViewSizeScale());
            addChild(point, kFlightZOrder);
        }
        point->setGlobalZOrder(globalZ);
        eng::ActionInterval* curve = flightCurve(start, end, kCounterFlight);
        point->stopAllActions();
        point->setPosition(start);
        point->setVisible(false);
        // The caller's delay comes on top of the random one: with 0.5 the last point lands after 3
        // seconds at the latest.
        point->runAction(eng::Sequence::create(eng::DelayTime::create(startDelay() + delay), eng::Show::create(), curve,
                                               eng::CallFunc::create([this] { fnExpActionComplete(); }),
                                               eng::Hide::create()));
    }
}

void GameBase::fnExpActionComplete() {
    ++m_nExpActionCount;
    if (m_nExpActionCount % kArrivalsPerLoopSound == 0) play("sound/BubbleStream");
    if (m_nExpActionCount >= kExpSpriteCount) m_bExpActionRunning = false;
}

// Does nothing outside the aquarium or without pending coins. Otherwise it pays them, sends the
// bubbles out and sets the totals that fnCumulativeCoinStartAction and
// fnCumulativeCoinActionComplete count against.
void GameBase::fnCumulativeCoinImgCreate(float delay) {
    if (m_eGameState != eGAME_STATE_AQUARIUM) return;
    GameUserData* user = GameUserData::getShareGameUserData();
    const int offline = user->getCumulativeCoins();
    if (offline <= 0) return;

    // The coins are paid now, with their pending count cleared in the same flush; the bubbles only show them arriving.
    m_bisCumulativeCoins = true;
    // Must be read before the payment: the gain is later worked out as the current balance minus
    // this value, here and again when a bubble bursts.
    m_nBeforeCoin = user->getCoinCount();
    {
        const lumareef::UserDataBatch batch;
        user->fnCoinUpdate(offline, true, lumareef::CoinSource::Offline);
        user->fnGetCumulativeCoins();
    }

    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 start = lumareef::hubUIMgr()->fnGameBtnPosition();
    // Draws a point in whole percent of the visible size: r = 50 on a width of 720 gives x = 360.
    auto place = [&](int rLo, int rHi, int qLo, int qHi) {
        const int r = math()->fnRandom(rLo, rHi);
        const int q = math()->fnRandom(qLo, qHi);
        return eng::Vec2(visible.width * float(r) / 100.f, visible.height * float(q) / 100.f);
    };

    std::array<eng::Vec2, kCumulativeBubbleCount> targets{};
    float longest = 0.f;
    for (int i = 0; i < kCumulativeBubbleCount; ++i) {
        eng::Sprite*& bubble = m_arrCumulativeBubbles[size_t(i)];
        if (bubble != nullptr) {
            // A reused bubble still carries its earlier sparkle; without this a second one would
            // be stacked on it.
            bubble->removeAllChildren();
        } else {
            bubble = createSprite("common/Completed_5.png");
            if (bubble == nullptr) continue;
            bubble->setAnchorPoint({0.5f, 0.5f});
            const float width = bubble->getContentSize().width;
            bubble->setScale(width > 0.f ? kBubbleWidth / width : 1.f);
            addChild(bubble, kBubbleZOrder);
        }
        if (eng::ParticleSystem* sparkle =
                GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg("Particles/CumulativeCoin.plist")) {
            const eng::Size size = bubble->getContentSize();
            // Children are placed in the bubble's own unscaled space, so the centre comes from the
            // content size and not from the scaled box.
            sparkle->setPosition({size.width / 2.f, size.height / 2.f});
            bubble->addChild(sparkle);
        }

        bubble->setVisible(true);
        bubble->setPosition(place(10, 90, 30, 60));
        // The earlier bubbles already wait at the start point: their targets are what must stay apart.
        for (int retries = 0, j = 0; j < i;) {
            const eng::Sprite* other = m_arrCumulativeBubbles[size_t(j)];
            if (other == nullptr || !boxAt(bubble, bubble->getPosition()).intersectsRect(boxAt(other, targets[size_t(j)]))) {
                ++j;
                continue;
            }
            // Allows exactly 100 new places; the next overlap leaves the loop with the bubble
            // where it is.
            if (retries++ == kBubblePlaceRetries) break;
            bubble->setPosition(place(20, 80, 40, 60));
            // The new place may hit a bubble that was already passed, so the comparison starts
            // again from the first.
            j = 0;
        }
        // Saved before the bubble is moved back to the start, since later bubbles are compared
        // with this place.
        targets[size_t(i)] = bubble->getPosition();

        bubble->stopAllActions();
        bubble->setPosition(start);
        bubble->setVisible(false);
        // Entrances are staggered by 0.2 seconds: bubble 3 with no delay waits 0.6, moves for 1.5
        // and rests 0.5, so it starts bobbing after 2.6 seconds.
        auto* entrance = eng::Sequence::create(
            eng::DelayTime::create(float(i) * 0.2f + delay), eng::Show::create(),
            eng::EaseBackOut::create(eng::MoveTo::create(1.5f, targets[size_t(i)])), eng::DelayTime::create(0.5f),
            eng::CallFuncN::create([this](eng::Node* node) { fnCumulativeCoinRepeatAction(node); }));
        bubble->runAction(entrance);
        longest = std::max(longest, entrance->getDuration());
        bubble->setLocalZOrder(kBubbleFrontZOrder);
    }

    if (!tutorialFinished() && m_arrCumulativeBubbles[0] != nullptr)
        lumareef::hubTutorialMgr()->fnOtherArrowAction(m_arrCumulativeBubbles[0], longest);

    // Uses the same per-bubble formula as fnCumulativeCoinStartAction, so the total matches the
    // coins the bubbles release: a gain of 120 gives 2 per bubble, one below 50 still gives 1.
    m_nCumulativeTotalCoinCount = kCumulativeBubbleCount * offlineSpritesPerBubble(user->getCoinCount() - m_nBeforeCoin);
    m_nCumulativeCoinActionCount = 0;
}

void GameBase::fnCumulativeCoinRepeatAction(eng::Node* bubble) {
    // A bubble that is hidden by the time its entrance ends gets no endless action.
    if (bubble == nullptr || !bubble->isVisible()) return;
    const int up = math()->fnRandom(0, 1);
    // Hundredths of a second: a draw of 125 makes each half of the bob last 1.25 seconds.
    const int tenths = math()->fnRandom(100, 140);
    const int height = math()->fnRandom(15, 30);
    auto* bob = eng::EaseSineInOut::create(
        eng::MoveBy::create(float(tenths) / 100.f, eng::Vec2(0.f, up == 1 ? float(height) : -float(height))));
    // The reversed move brings the bubble back to its place, so repeating it does not let it
    // drift. The endless action is started separately because a sequence could not get past it.
    bubble->runAction(eng::RepeatForever::create(eng::Sequence::create(bob, bob->reverse())));
}

// Bursts one bubble into coins that fly to the counter. No balance changes here, as
// fnCumulativeCoinImgCreate has already paid the coins.
void GameBase::fnCumulativeCoinStartAction(eng::Sprite* bubble) {
    if (bubble == nullptr) return;
    bubble->stopAllActions();
    bubble->setVisible(false);
    const eng::Vec2 at = bubble->getPosition();

    if (eng::ParticleSystem* burst =
            GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg("Particles/coinBubble.plist")) {
        burst->setAnchorPoint({0.5f, 0.5f});
        burst->setPosition(at);
        addChild(burst);
        // The burst stays for its emission time plus 3 seconds, so 1.5 gives 4.5; a negative
        // duration counts as 0.
        burst->runAction(eng::Sequence::create(
            eng::DelayTime::create(std::max(0.f, burst->getDuration()) + 3.f),
            eng::CallFuncN::create([this](eng::Node* node) { fnCumulativeCoinPaticleRelease(node); })));
    }
    play("sound/Coins");

    const int gained = GameUserData::getShareGameUserData()->getCoinCount() - m_nBeforeCoin;
    const int sprites = offlineSpritesPerBubble(gained);
    const eng::Vec2 counter = lumareef::hubUIMgr()->fnCoinUpdateActionPosition();
    for (int k = 0; k < sprites; ++k) {
        // These coins are not pooled: each is created for one flight and removed by
        // fnCumulativeCoinActionComplete on landing.
        eng::Sprite* coin = createSprite("common/coin_35.png");
        if (coin == nullptr) {
            // Counts the missing coin as landed, as the total already includes it.
            fnCumulativeCoinActionComplete(nullptr);
            continue;
        }
        coin->setAnchorPoint({0.5f, 0.5f});
        coin->setPosition(at);
        coin->setVisible(false);
        addChild(coin, kFlightZOrder);
        eng::ActionInterval* curve = flightCurve(at, counter, kOfflineCoinFlight);
        coin->runAction(eng::Sequence::create(
            eng::DelayTime::create(startDelay()), eng::Show::create(), curve,
            eng::CallFuncN::create([this](eng::Node* node) { fnCumulativeCoinActionComplete(node); })));
    }
    // The test guards the division. The effect gets the whole coins per sprite, remainder dropped:
    // 600 coins over a total of 60 sprites give 10.
    if (m_nCumulativeTotalCoinCount > 0)
        lumareef::hubEffectMgr()->fnGetCoinAction(this, at, gained / m_nCumulativeTotalCoinCount);
}

// fnLeaveAquarium sets the count to the total, so a coin landing after that pushes it past the
// total, the equality below fails and no popup chain starts outside the aquarium.
void GameBase::fnCumulativeCoinActionComplete(eng::Node* sprite) {
    ++m_nCumulativeCoinActionCount;
    if (m_nCumulativeCoinActionCount % kArrivalsPerLoopSound == 0) play("sound/CoinLoop");
    // The last coin home lets the day's first gifts open, as on an entry without offline coins.
    if (m_nCumulativeCoinActionCount == m_nCumulativeTotalCoinCount && tutorialFinished())
        lumareef::hubPopupMgr()->fnEntryChainStart(true);
    if (sprite != nullptr) sprite->removeFromParentAndCleanup(true);
}

void GameBase::fnCumulativeCoinPaticleRelease(eng::Node* particle) {
    if (particle != nullptr) particle->removeFromParentAndCleanup(true);
}

void GameBase::fnCoinUpdate() { lumareef::hubUIMgr()->fnCoinUpdate(); }
