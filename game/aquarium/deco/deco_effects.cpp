// DecoBase's ambient effects, tap reactions and tap boosts: one table by the record's kind.
#include <array>
#include <vector>

#include "aquarium/deco/deco_base.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "data/records/aquarium_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"

// One row of the kind table. A null member pointer means the kind has no such behaviour, and
// callers test for it before calling.
struct DecoBase::tagDECOKIND {
    enum class ePICTURE { Any, Sprite, Skeleton };

    int nKind = 0;
    void (DecoBase::*effect)() = nullptr;    // built with the decoration; loops restart it
    void (DecoBase::*reaction)() = nullptr;  // on a tap
    void (DecoBase::*bubbles)() = nullptr;   // on every third millisecond of a tap boost
    // The picture the reaction plays on: without it a tap does nothing at all, boost included.
    ePICTURE reactionNeeds = ePICTURE::Any;
};

namespace {

constexpr int kGlowTagA = 10;
constexpr int kGlowTagB = 11;
// Used on the sprite or the skeleton. The bubble column numbers its children 1 to 7 on the
// decoration itself, so the equal tags have different parents and do not collide.
constexpr int kEffectTag = 1;
constexpr uint8_t kGlowLow = 25;
constexpr int kColumnBubbles = 7;
const std::array<eng::Vec2, kColumnBubbles> kColumnBubblePlaces{
    {{20.f, 341.f}, {84.f, 280.f}, {20.f, 228.f}, {84.f, 137.f}, {20.f, 96.f}, {84.f, 61.f}, {20.f, 20.f}}};
constexpr int kBlinks = 7;

// Kinds that play "normal2" once on a tap and go back to "normal".
bool animatedOnTap(int kind) {
    // The gaps 3, 9, 11, 12, 19 and 20 are the kinds with a row of their own in fnKind; a kind
    // outside 1 to 60 gets no behaviour.
    return kind == 1 || kind == 2 || (kind >= 4 && kind <= 8) || kind == 10 || (kind >= 13 && kind <= 18) ||
           (kind >= 21 && kind <= 60);
}

eng::Sprite* effectPicture(const char* name, bool additive) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, additive, false);
}

float visibleHeight() { return eng::Director::getInstance()->getVisibleSize().height; }

// A random 500 to 1000 thousandths of the visible height.
float riseDistance() { return float(GameMath::getShareGameMath()->fnRandom(500, 1000)) * 0.001f * visibleHeight(); }

}  // namespace

const DecoBase::tagDECOKIND& DecoBase::fnKind(int kind) {
    using ePICTURE = tagDECOKIND::ePICTURE;
    static const std::array<tagDECOKIND, 6> kKinds{{
        {3, nullptr, &DecoBase::fnReactFast, &DecoBase::fnBoostBubblesAlongBase, ePICTURE::Any},
        {9, &DecoBase::fnEffectGlow, &DecoBase::fnReactGlow, nullptr, ePICTURE::Sprite},
        {11, &DecoBase::fnEffectLamp, &DecoBase::fnReactLamp, &DecoBase::fnBoostBubblesAtLamp, ePICTURE::Sprite},
        {12, &DecoBase::fnEffectTurningLight, &DecoBase::fnReactTurningLight, nullptr, ePICTURE::Skeleton},
        {19, nullptr, &DecoBase::fnReactOnce, nullptr, ePICTURE::Skeleton},
        {20, &DecoBase::fnEffectBubbleColumn, &DecoBase::fnReactBlink, nullptr, ePICTURE::Skeleton},
    }};
    static const tagDECOKIND kAnimated{0, nullptr, &DecoBase::fnReactAnimated, nullptr, ePICTURE::Skeleton};
    // Returned for unknown kinds, so callers always get a valid reference and find null pointers
    // in it.
    static const tagDECOKIND kNone{};
    for (const tagDECOKIND& entry : kKinds)
        if (entry.nKind == kind) return entry;
    return animatedOnTap(kind) ? kAnimated : kNone;
}

void DecoBase::fnAddEffect() {
    if (m_pDecoData == nullptr) return;
    // Also the way back in for the looping effects, whose last action calls fnAddEffect. An effect
    // must therefore cope with finding its children already built.
    if (auto effect = fnKind(int(m_pDecoData->eKind)).effect) (this->*effect)();
}

void DecoBase::fnTouchObjectAction() {
    if (m_pDecoData == nullptr) return;
    const tagDECOKIND& kind = fnKind(int(m_pDecoData->eKind));
    using ePICTURE = tagDECOKIND::ePICTURE;
    // The reactions that need a picture use m_pSprite or m_pSkeleton without a null check of their
    // own; this test is what allows it.
    const bool missing = (kind.reactionNeeds == ePICTURE::Sprite && m_pSprite == nullptr) ||
                         (kind.reactionNeeds == ePICTURE::Skeleton && m_pSkeleton == nullptr);
    if (kind.reaction == nullptr || missing) return;
    (this->*kind.reaction)();
}

// A new tap overwrites the running boost, so the time starts afresh instead of adding up. The
// speed must differ from kNoBoost, or fnBoostTick takes the boost for none and never counts it
// down.
void DecoBase::fnStartBoost(float speed, float seconds) {
    m_fEffectSpeed = speed;
    m_fEffectTime = seconds;
}

void DecoBase::fnBoostTick(float dt) {
    // The exact comparison holds because the value is assigned from the constant, never computed.
    if (m_fEffectSpeed == kNoBoost) return;
    m_fEffectTime -= dt;
    // Running loops are not touched here: the glow and the turning light read the normal speed
    // when they next restart. Kind 3 is the one whose skeleton was sped up, so its time scale is
    // put back at once.
    if (m_fEffectTime <= 0.f) {
        m_fEffectSpeed = kNoBoost;
        m_fEffectTime = 0.f;
        if (m_pDecoData != nullptr && int(m_pDecoData->eKind) == 3 && m_pSkeleton != nullptr)
            m_pSkeleton->setTimeScale(1.f);
        return;
    }
    // Every third millisecond of the time left: about a third of the frames, without a timer of its own.
    if (int(m_fEffectTime * 1000.f) % 3 != 0 || m_pDecoData == nullptr) return;
    // With 2.25 s left, 2250 divides by 3 and bubbles rise; with 2.125 s left, 2125 leaves 1 and
    // the frame is skipped.
    if (auto bubbles = fnKind(int(m_pDecoData->eKind)).bubbles) (this->*bubbles)();
}

// Two glows pulsing on the sprite; the first one's end restarts both at the speed then current.
void DecoBase::fnEffectGlow() {
    if (m_pSprite == nullptr) return;
    const eng::Size size = m_pSprite->getContentSize();
    struct Glow {
        int tag;
        const char* picture;
        uint8_t high;
        bool sineInFirst;
    };
    const Glow glows[] = {{kGlowTagA, "aquarium/deco/effect/09_01.png", 178, true},
                          {kGlowTagB, "aquarium/deco/effect/09_02.png", 255, false}};
    // Just one glow may carry the restart, or each round would restart the effect twice. If the
    // first picture cannot be made, the second glow takes over the callback.
    bool restartHooked = false;
    for (const Glow& g : glows) {
        auto* glow = dynamic_cast<eng::Sprite*>(m_pSprite->getChildByTag(g.tag));
        if (glow == nullptr) {
            glow = effectPicture(g.picture, true);
            if (glow == nullptr) continue;
            glow->setAnchorPoint({0.5f, 0.5f});
            glow->setPosition({size.width * 0.5f, size.height * 0.5f});
            glow->setOpacity(kGlowLow);
            m_pSprite->addChild(glow, 0, g.tag);
        }
        // Clears fades still running, so that a restart does not stack a second pulse on the same
        // glow.
        glow->stopAllActions();
        // The speed multiplies durations, so a smaller value pulses faster: at 1 the fades last 2
        // s and 4 s, at 0.25 they last 0.5 s and 1 s.
        eng::ActionInterval* up = eng::FadeTo::create(2.f * m_fEffectSpeed, g.high);
        eng::ActionInterval* down = eng::FadeTo::create(4.f * m_fEffectSpeed, kGlowLow);
        // The two glows use opposite easing, so they brighten and dim out of step although their
        // fades are equally long.
        up = g.sineInFirst ? static_cast<eng::ActionInterval*>(eng::EaseSineIn::create(up)) : eng::EaseSineOut::create(up);
        down = g.sineInFirst ? static_cast<eng::ActionInterval*>(eng::EaseSineOut::create(down)) : eng::EaseSineIn::create(down);
        std::vector<eng::FiniteTimeAction*> steps{up, down};
        if (!restartHooked) steps.push_back(eng::CallFunc::create([this] { fnAddEffect(); }));
        restartHooked = true;
        glow->runAction(eng::Sequence::create(steps));
    }
}

void DecoBase::fnEffectLamp() {
    // The lamp light has no loop; once it hangs on the sprite, another call changes nothing.
    if (m_pSprite == nullptr || m_pSprite->getChildByTag(kEffectTag) != nullptr) return;
    eng::Sprite* light = effectPicture("aquarium/deco/effect/11.png", false);
    if (light == nullptr) return;
    const eng::Size size = m_pSprite->getContentSize();
    light->setAnchorPoint({0.5f, 0.5f});
    light->setPosition({size.width * 0.5f, size.height * 0.93f});
    m_pSprite->addChild(light, 0, kEffectTag);
}

void DecoBase::fnEffectTurningLight() {
    if (m_pSkeleton == nullptr) return;
    auto* light = dynamic_cast<eng::Sprite*>(m_pSkeleton->getChildByTag(kEffectTag));
    if (light == nullptr) {
        light = effectPicture("aquarium/deco/effect/12.png", false);
        if (light == nullptr) return;
        light->setAnchorPoint({0.5f, 0.5f});
        light->setPosition({0.f, 0.6f * GameImageMgr::getShareGameImageMgr()->fnSpineSize(m_pSkeleton).size.height});
        m_pSkeleton->addChild(light, 0, kEffectTag);
    }
    // A restart in mid-turn drops the rest of the old turn. The new one is relative, so it
    // continues from the current angle without a jump, taking 3 s at speed 1 and 0.9 s at 0.3.
    light->stopAllActions();
    light->runAction(eng::Sequence::create(eng::RotateBy::create(3.f * m_fEffectSpeed, 360.f),
                                           eng::CallFunc::create([this] { fnAddEffect(); })));
}

void DecoBase::fnEffectBubbleColumn() {
    GameMath* math = GameMath::getShareGameMath();
    for (int i = 0; i < kColumnBubbles; ++i) {
        const int tag = i + 1;
        eng::Node* bubble = getChildByTag(tag);
        if (bubble == nullptr) {
            bubble = effectPicture("aquarium/deco/effect/20.png", false);
            if (bubble == nullptr) continue;
            bubble->setAnchorPoint({0.5f, 0.5f});
            bubble->setPosition(kColumnBubblePlaces[size_t(i)]);
            addChild(bubble, 0, tag);
        }
        // Each bubble starts hidden and appears after its own random wait of 5.5 to 6 s, so they
        // do not all show at the same moment.
        bubble->setVisible(false);
        const int ms = math->fnRandom(5500, 6000);
        bubble->runAction(eng::Sequence::create(eng::DelayTime::create(float(ms) * 0.001f), eng::Show::create()));
    }
}

void DecoBase::fnReactAnimated() {
    m_pSkeleton->setMix("normal", "normal2", 0.4f);
    m_pSkeleton->setAnimation(0, "normal2", false);
    // Queued on the same track, the looping "normal" starts when "normal2" has played through.
    m_pSkeleton->addAnimation(0, "normal", true, 0.f);
}

void DecoBase::fnReactFast() {
    fnStartBoost(5.f, 2.5f);
    // This kind's row asks for no picture, so the skeleton may be missing here; the boost and its
    // bubbles run regardless. fnBoostTick resets the time scale.
    if (m_pSkeleton != nullptr) m_pSkeleton->setTimeScale(5.f);
}

// The pulse under way is left to finish at its old length; the quarter-length fades begin with the
// next restart.
void DecoBase::fnReactGlow() { fnStartBoost(0.25f, 20.f); }

void DecoBase::fnReactLamp() {
    if (eng::Node* light = m_pSprite->getChildByTag(kEffectTag)) {
        light->stopAllActions();
        // A tap during an earlier fade would otherwise start from a half-dimmed light. The light
        // is then out from 0.5 to 3.5 s, so the 2.5 s boost ends while it is dark.
        light->setOpacity(255);
        light->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::DelayTime::create(3.f),
                                               eng::FadeIn::create(0.3f)));
    }
    fnStartBoost(5.f, 2.5f);
}

void DecoBase::fnReactTurningLight() {
    fnStartBoost(0.3f, 20.f);
    // Must follow fnStartBoost: the restarted turn reads the new speed, and the light speeds up at
    // once instead of after the current turn.
    fnAddEffect();
}

// Plays once and stays on its last frame.
void DecoBase::fnReactOnce() { m_pSkeleton->setAnimation(0, "normal2", false); }

void DecoBase::fnReactBlink() {
    GameMath* math = GameMath::getShareGameMath();
    for (const int n : math->fnRandomNumber(0, kColumnBubbles - 1)) {
        // Numbers 0 to 6 map to the tags 1 to 7 given by fnEffectBubbleColumn.
        eng::Node* bubble = getChildByTag(n + 1);
        if (bubble == nullptr) continue;
        bubble->setVisible(true);
        // Also cancels the first wait of the column, so a tap shows the bubbles early.
        bubble->stopAllActions();
        const int hideMs = math->fnRandom(500, 1000);
        const int showMs = math->fnRandom(300, 500);
        // hideMs is the wait before hiding, showMs the wait before showing again. Each round ends
        // with Show, so the bubble stays visible after the last blink.
        bubble->runAction(eng::Repeat::create(
            eng::Sequence::create(eng::DelayTime::create(float(hideMs) * 0.001f), eng::Hide::create(),
                                  eng::DelayTime::create(float(showMs) * 0.001f), eng::Show::create()),
            kBlinks));
    }
}

void DecoBase::fnBoostBubblesAlongBase() {
    eng::Node* parent = getParent();
    if (parent == nullptr) return;
    GameMath* math = GameMath::getShareGameMath();
    const float base = getContentSize().width * getScale();
    const int along = math->fnRandom(0, int(base));
    const int tenths = math->fnRandom(30, 50);
    const int direction = math->fnRandom(0, 1);
    const float rise = riseDistance();
    // The position is the middle of the base, so half the width leads to its left end: at x 300
    // with base 100 and along 30, the bubble starts at 280.
    const eng::Vec2 at{getPositionX() - base * 0.5f + float(along), getPositionY()};
    GameCommonActionMgr::getShareGameCommonActionMgr()->fnFastUpBubble(parent, at, float(tenths) * 0.1f,
                                                                       float(direction), 1.f, rise);
}

void DecoBase::fnBoostBubblesAtLamp() {
    eng::Node* parent = getParent();
    if (parent == nullptr || m_pSprite == nullptr) return;
    GameCommonActionMgr* effects = GameCommonActionMgr::getShareGameCommonActionMgr();
    // One bubble for each direction value, each with its own random rise. fnBoostTick calls this
    // only while the boost runs, so the speed handed on is the boosted one.
    for (const float direction : {0.f, 1.f}) {
        const float rise = riseDistance();
        effects->fnFastUpBubble(parent, getPosition(), m_fEffectSpeed, direction, 1.f, rise);
    }
}
