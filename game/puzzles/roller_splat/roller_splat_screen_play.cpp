// RollerSplatGamePlay's play: swipes, the per-frame roll with its paint, spray and tail, the bounce and splat at
// the end of a roll, hints and the tutorial hands. The rules decide; these show what they did.
#include <cstdio>
#include <string>

#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "play/puzzle_hint_charge.h"
#include "puzzles/picture_names.h"
#include "puzzles/roller_splat/roller_splat_screen.h"
#include "puzzles/roller_splat/roller_splat_pictures.h"

namespace {

namespace rs = lumareef::roller_splat;

constexpr int kSplatZ = 10;
constexpr int kSprayZ = 1000;
// The spray has a global order as well as its place among the board's children, so both values
// matter when layers are changed.
constexpr float kSprayGlobalZ = 11101.f;
constexpr float kSprayBrightness = 1.2f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
void playSound(const char* name) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, 0); }

using lumareef::numbered;
using lumareef::roller_splat::vec;

}  // namespace

// --- touches ---

bool RollerSplatGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch == nullptr || m_pTileParent == nullptr) return false;
    // The rules work in the board's own space, so a swipe is measured the same way wherever the
    // board has been moved or scaled.
    const eng::Vec2 at = m_pTileParent->convertToNodeSpace(touch->getLocation());
    return m_Game.touchBegan({at.x, at.y});
}

void RollerSplatGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch == nullptr || m_pTileParent == nullptr) return;
    const eng::Vec2 at = m_pTileParent->convertToNodeSpace(touch->getLocation());
    const rs::Events events = m_Game.touchMoved({at.x, at.y});
    // fnShowEvents does not look at rollStarted, so the start is shown here. It comes first
    // because it resets the ball and tail that the events then build on.
    if (events.rollStarted) fnShowRollStart();
    fnShowEvents(events);
}

void RollerSplatGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) { m_Game.touchEnded(); }

// --- the roll ---

void RollerSplatGamePlay::tick(float dt) {
    const rs::Events events = m_Game.tick(dt);
    // The ball is placed from the rules only while it rolls or in the frame it arrives. At other
    // times the bounce actions own its position, and writing it here would cancel their movement.
    if (m_pBall != nullptr && (m_Game.rolling() || events.arrival)) m_pBall->setPosition(vec(m_Game.ball()));
    if (m_pTail != nullptr) m_pTail->setScaleY(m_Game.tailScale());
    fnShowEvents(events);
}

// A roll starts from the ball's cell centre: a bounce still running may have carried the sprite off it.
void RollerSplatGamePlay::fnShowRollStart() {
    // Without a row for the current direction nothing is shown, not even the sound.
    const rs::DirectionRow* row = rs::directionRow(m_Game.direction());
    if (row == nullptr) return;
    playSound("sound/Move");
    if (m_pTail != nullptr) {
        m_pTail->setRotation(row->rotation);
        m_pTail->setScaleY(0.f);
    }
    if (m_pBall != nullptr) {
        // A bounce cut short can leave the ball stretched as well as displaced, so its actions are
        // stopped before the even scale and the position are restored.
        m_pBall->stopAllActions();
        m_pBall->setScale(m_Game.spriteScale());
        m_pBall->setPosition(vec(m_Game.ball()));
    }
}

// Hands are removed before the tutorial is shown, so when one set of events carries both, fresh
// hands remain. The arrival adds its splat before the clear is triggered, and the clear counts the
// splats when its delay ends.
void RollerSplatGamePlay::fnShowEvents(const rs::Events& events) {
    if (events.sprayed) fnSpray();
    for (int tile : events.painted) fnShowPaint(tile);
    if (events.arrival) fnShowArrival(*events.arrival);
    if (events.handsRemoved) fnRemoveHands();
    if (events.tutorialShown && m_Game.stage() == 1) Make_tutorial();
    if (events.clearTriggered) fnStartClear();
}

void RollerSplatGamePlay::fnShowPaint(int tile) {
    // Tile numbers come from the rules, and one with no sprite is ignored.
    if (tile < 0 || size_t(tile) >= m_vecPaint.size()) return;
    eng::Sprite* paint = m_vecPaint[size_t(tile)];
    // An earlier fade is dropped so a tile painted again starts from opacity 0 with a single fade
    // running.
    paint->stopAllActions();
    paint->setVisible(true);
    paint->setOpacity(0);
    paint->runAction(eng::FadeIn::create(rs::kPaintFade));
}

void RollerSplatGamePlay::fnSpray() {
    if (m_pBall == nullptr) return;
    eng::ParticleSystem* spray = images()->fnParticleCreateImg("Particles/water_effect2.plist");
    if (spray == nullptr) return;
    const eng::Color3B c = getMapColor();
    // Brings a 0 to 255 channel to a float and brightens it by 1.2. A channel of 255 becomes 1.2,
    // above the usual 1, and 100 becomes about 0.47.
    const auto channel = [](uint8_t v) { return float(v) / 255.f * kSprayBrightness; };
    const eng::Color4F colour(channel(c.r), channel(c.g), channel(c.b), 1.f);
    // The spray belongs to the board and not to the ball, so it stays where it burst while the
    // ball rolls on. No list keeps it; it removes itself when finished.
    m_pTileParent->addChild(spray, kSprayZ);
    spray->setAutoRemoveOnFinish(true);
    spray->setGlobalZOrder(kSprayGlobalZ);
    spray->setPosition(m_pBall->getPosition());
    spray->setStartColor(colour);
    spray->setEndColor(colour);
}

// Snaps the ball to the arrival point, bounces it and leaves a splat there. Without a ball sprite
// there is no splat and no sound either.
void RollerSplatGamePlay::fnShowArrival(const rs::Events::Arrival& arrival) {
    if (m_pBall == nullptr) return;
    const float s = m_Game.spriteScale();
    m_pBall->stopAllActions();
    m_pBall->setScale(s);
    m_pBall->setPosition(vec(arrival.at));
    std::vector<eng::FiniteTimeAction*> steps;
    // Within a step the move and the squash run together, and the steps follow one another, so
    // three steps would last three times kBounceStep.
    for (const rs::BounceStep& step : arrival.bounce)
        steps.push_back(eng::Spawn::create(eng::MoveTo::create(rs::kBounceStep, vec(step.position)),
                                           eng::ScaleTo::create(rs::kBounceStep, step.scaleX, step.scaleY)));
    m_pBall->runAction(eng::Sequence::create(steps));

    const int look = eng::Random::instance().uniformInt(1, 8);
    if (eng::Sprite* splat = images()->fnCreateImgAtCash(numbered("splat_end_a%04d.png", look), false)) {
        splat->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        splat->setPosition(vec(arrival.splat.position));
        splat->setRotation(arrival.splat.rotation);
        splat->setColor(getMapColor());
        splat->setScale(s);
        splat->setVisible(true);
        splat->setOpacity(0);
        splat->runAction(eng::FadeIn::create(rs::kPaintFade));
        // The splat is drawn above the ball. Its place in m_vecSplat gives it its own timing in
        // the clear and lets init_stage remove it.
        m_pTileParent->addChild(splat, kSplatZ);
        m_vecSplat.push_back(splat);
    }
    playSound("sound/Splat");
}

// --- hints ---

bool RollerSplatGamePlay::Use_Hint(int price) {
    const rs::HintResult hint = m_Game.hint(lumareef::hintAffordable(price));
    for (int tile : hint.hidden) {
        // Hidden tiles come before repainted ones, so a tile in both lists is shown again with a
        // new fade.
        m_vecPaint[size_t(tile)]->stopAllActions();
        m_vecPaint[size_t(tile)]->setVisible(false);
    }
    for (int tile : hint.repainted) fnShowPaint(tile);
    if (!hint.charged()) return false;
    fnShowRollStart();
    fnShowEvents(hint.events);
    lumareef::chargeHint(price);
    return true;
}

// --- the tutorial hands ---

void RollerSplatGamePlay::fnRemoveHands() {
    // The loop takes each slot by reference, so it is really emptied and Make_tutorial can fill it
    // again.
    for (eng::Sprite*& hand : m_pHand) {
        if (hand == nullptr) continue;
        hand->stopAllActions();
        hand->removeFromParentAndCleanup(true);
        hand = nullptr;
    }
}

// Can be called again at each tutorial step: hands already there are reused, only empty slots are
// filled, and the old movement is replaced by the new one.
void RollerSplatGamePlay::Make_tutorial() {
    if (m_Game.stage() != 1 || m_pTileParent == nullptr) return;
    if (!m_Game.handsShown() && m_Game.tutorialStep() <= 2) return;  // gone with the completion
    for (size_t i = 0; i < m_pHand.size(); ++i) {
        if (m_pHand[i] != nullptr) continue;
        m_pHand[i] = images()->fnCreateImgAtCash("roller_tuto.png", false);
        if (m_pHand[i] == nullptr) continue;
        m_pHand[i]->setScale(rs::kHandTracks[i].scale);
        m_pTileParent->addChild(m_pHand[i]);
    }
    // Every hand is stopped and made invisible before the swipe is looked up, so a step without a
    // swipe leaves no hand on screen.
    for (eng::Sprite* hand : m_pHand) {
        if (hand == nullptr) continue;
        hand->stopAllActions();
        hand->setOpacity(0);
    }
    const std::optional<rs::Swipe> swipe = rs::tutorialSwipe(m_Game.tutorialStep(), m_Game.board().size(), m_Game.cellSize());
    if (!swipe) return;
    for (size_t i = 0; i < m_pHand.size(); ++i) {
        eng::Sprite* hand = m_pHand[i];
        if (hand == nullptr) continue;
        const rs::HandTrack& track = rs::kHandTracks[i];
        hand->setPosition(vec(swipe->from));
        // Each round begins by putting the hand back at the start of the swipe, because the move
        // leaves it at the end.
        std::vector<eng::FiniteTimeAction*> cycle{eng::Place::create(vec(swipe->from))};
        // The delay is part of the repeated cycle. The hands therefore keep their spacing only
        // while delay, fade and rest add up to the same total in each track.
        if (track.delay > 0.f) cycle.push_back(eng::DelayTime::create(track.delay));
        // A fade of zero length sets the track's opacity at once, so the hand appears at the start
        // point and is solid while it moves.
        cycle.push_back(eng::FadeTo::create(0.f, uint8_t(track.opacity)));
        cycle.push_back(eng::MoveTo::create(rs::kHandMove, vec(swipe->to)));
        cycle.push_back(eng::FadeOut::create(track.fade));
        cycle.push_back(eng::DelayTime::create(track.rest));
        hand->runAction(eng::RepeatForever::create(eng::Sequence::create(cycle)));
    }
}
