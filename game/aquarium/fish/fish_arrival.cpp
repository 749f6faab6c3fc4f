// FishBase arrival and leaving: the bubble a just-placed fish arrives in and its burst, and the flight back into
// the inventory.
#include "aquarium/fish/fish_base.h"

#include <algorithm>

#include "aquarium/aquarium.h"
#include "aquarium/fish/fish_actions.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_common_action_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"
#include "skeleton/skeleton_animation.h"

namespace {

constexpr int kEffectZOrder = 100;
// The bubble's longer-side allowance: 1.4 times the fish's longer side.
constexpr float kBubbleGrowth = 1.4f;
constexpr const char* kBubblePicture = "aquarium/fish/bubble_ani_1.png";

// The flash on the aquarium-list button as the fish arrives; it does not need the fish.
void buttonParticle(eng::Node* button) {
    if (button == nullptr) return;
    fish_actions::addParticle(button, "Particles/GoInvenPaticle.plist",
                              {button->getContentSize().width * 0.5f, button->getContentSize().height * 0.5f}, 0);
}

// Overshoots, undershoots and settles at s in 0.3 s: for s = 1 it goes 1.15, 0.9, 1. fnGotoInven's
// kPulse stands for this length, so change both together.
eng::FiniteTimeAction* pulse(float s) {
    return eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.15f * s), eng::ScaleTo::create(0.1f, 0.9f * s),
                                 eng::ScaleTo::create(0.1f, s));
}

// A tap bursts the bubble when the tutorial check passes for either of two steps, no guide other
// than a PLAY one is up, no popup is open and no level-up holds the lock. A refused tap changes
// nothing on the fish, so the bubble can be tapped again.
bool burstAllowed() {
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    if (!tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false) &&
        !tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_FATHER_FISH, false))
        return false;
    GameGuideMgr* guides = GameGuideMgr::getShareGameGuideMgr();
    // Called before m_eGuideKind is read, so the test below sees the kind as this call leaves it.
    guides->fnNotGuideTouch();
    if (guides->m_eGuideKind != eGUIDE_KIND_NONE && guides->m_eGuideKind != eGUIDE_KIND_PLAY) return false;
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    return popups->fnGetTopPopupNumber() == ePOPUP_NUMBER_NONE && !popups->getLevelUpLock();
}

}  // namespace

// Builds the bubble as a child of the fish, then plays the arrival effects on the parent. The
// early return keeps a second call from adding another bubble or repeating the effects. Without a
// button the effects still play and m_pFishBubble stays null.
void FishBase::fnCreateFishBubble() {
    if (m_pFishBubble != nullptr) return;
    const eng::Size own = getContentSize();
    eng::ui::Button* bubble = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        kBubblePicture, kBubblePicture, "", GameButtonMgr::TextureResType::LOCAL, false, false);
    if (bubble != nullptr) {
        bubble->setPressedActionEnabled(false);
        bubble->setAnchorPoint({0.5f, 0.5f});
        bubble->setPosition({own.width * 0.5f, own.height * 0.5f});
        const eng::Size picture = bubble->getContentSize();
        // The bubble is fitted along the fish's longer side: a fish of 200 by 100 with a picture
        // 100 wide gives 1.4 * 200 / 100 = 2.8. The fish's own scale applies on top, since the
        // bubble is its child. A picture with no extent keeps its scale instead of dividing by
        // zero.
        const bool wide = own.width > own.height;
        const float side = wide ? picture.width : picture.height;
        if (side > 0.f) bubble->setScale(kBubbleGrowth * std::max(own.width, own.height) / side);
        bubble->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { CBBurstBubble(sender, type); });
        // A plain pointer: the fish's child list owns the bubble, so whoever removes it must also
        // null this member.
        m_pFishBubble = bubble;
        addChild(bubble);
    }

    eng::Node* parent = getParent();
    if (parent == nullptr) return;
    // The effects belong to the parent, so the point is converted into its space; they neither
    // move nor scale with the fish.
    const eng::Vec2 centre = parent->convertToNodeSpace(GamePopupMgr::fnGetFishPosition());
    fish_actions::addParticle(parent, "Particles/gather_middle.plist", centre, kEffectZOrder);
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/fish_make01", 0);
    if (eng::Sprite* glow = fish_actions::picture("Particles/fish_inaquarium_effect.png")) {
        glow->setAnchorPoint({0.5f, 0.5f});
        glow->setPosition(centre);
        glow->setScale(0.f);
        parent->addChild(glow, kEffectZOrder);
        // The steps before the Spawn take 0.3 + 0.6 + 0.4 + 0.6 + 0.4 = 2.3 s. The last growth
        // runs to 3.6 s and the fade fills its second half, so the glow is invisible when
        // destroySelf removes it.
        glow->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.6f, 2.f), eng::ScaleTo::create(0.4f, 1.f),
            eng::ScaleTo::create(0.6f, 4.f), eng::ScaleTo::create(0.4f, 1.1f),
            eng::Spawn::create(eng::ScaleTo::create(1.3f, 10.f),
                               eng::Sequence::create(eng::DelayTime::create(0.65f), eng::FadeOut::create(0.65f))),
            fish_actions::destroySelf()));
    }
}

// Plays a sound and changes no state of the fish.
void FishBase::fnExpUpdate() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/fish_make02", 0); }

// Follows the release of a tap: the bubble goes, fnBubbleCreate starts its effect and returns the
// wait before the hearts, and fnCreateHeartParticle then lets the fish swim. The state is not
// changed here, so the fish still counts as arriving during the wait.
void FishBase::CBBurstBubble(eng::Ref* /*sender*/, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED || m_pFishBubble == nullptr) return;
    if (!burstAllowed()) return;
    m_pFishBubble->removeFromParentAndCleanup(true);
    // Nulled at once, so a further touch event stops at the check above and the hearts are not
    // queued twice.
    m_pFishBubble = nullptr;
    const float d = fnBubbleCreate(0.f);
    if (Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium()) aquarium->fnZoomInCameraNextStep();
    // The wait runs on the fish itself, so stopAllActions, as in fnGotoInven, cancels it together
    // with the captured pointer.
    runAction(eng::Sequence::create(eng::DelayTime::create(d), eng::CallFunc::create([this] { fnCreateHeartParticle(); })));
}

void FishBase::fnCreateHeartParticle() {
    fish_actions::addParticle(this, "Particles/inAquarium_heart.plist",
                              {getContentSize().width * 0.5f, getContentSize().height * 0.5f}, kEffectZOrder);
    // Set before the fish is released: while the count is above 0, fnChangeAnimation raises the
    // swim speed of a fish placed by the player to 6.
    m_nFastMoveCount = 8;
    fnCompleteFishAction();  // still arriving: a queued level-up opens, then it moves
}

// Ends the arrival without a tap: no hearts and no fast moves, and the scale goes back to the
// record's. In another state it does nothing, so a fish already swimming or leaving is not
// disturbed.
void FishBase::fnBubbleInFishNomalAction() {
    if (m_eFishState != eFISH_STATE_ARRIVE) return;
    if (m_pFishBubble != nullptr) m_pFishBubble->removeFromParentAndCleanup(true);
    m_pFishBubble = nullptr;
    m_eFishState = eFISH_STATE_IDLE;
    if (m_pFishData != nullptr) setScale(m_pFishData->fScale);
    fnCompleteFishAction();
}

// Books the fish into stock and saves first, then plays the flight; the record is therefore right
// even if the animation never finishes. A display copy is not booked but flies all the same.
void FishBase::fnGotoInven(eWHERE_ADD_CREATURE where) {
    GameUserData* user = GameUserData::getShareGameUserData();
    if (where != eWHERE_ADD_CREATURE_SHOW && m_pFishData != nullptr)
        m_pFishData->fnFishToGoInven(m_eColor, m_eSize, user->getAquariumTheme(), 1);
    user->fnAquariumFishSave();

    m_eFishState = eFISH_STATE_INVEN;
    // Must come before the new sequences below, because it would cancel the flight as well.
    stopAllActions();
    fnUIVIsible(false);
    // The arrival bubble goes with the fish: left behind, a tap would burst it and set the fish, no longer
    // in the aquarium's list, swimming again.
    if (m_pFishBubble != nullptr) m_pFishBubble->removeFromParentAndCleanup(true);
    m_pFishBubble = nullptr;

    eng::ui::Button* button = GameUIMgr::getShareGameUIMgr()->fnAquariumBtnPosition();
    // Used as it stands, in the parent's coordinates, when there is no button or no parent to
    // convert with.
    eng::Vec2 target(360.f, 1280.f);
    if (button != nullptr && getParent() != nullptr) {
        const eng::Node* holder = button->getParent();
        // A button's position is in its holder's space, so it goes through world space to reach
        // the fish's parent.
        const eng::Vec2 world = holder != nullptr ? holder->convertToWorldSpace(button->getPosition()) : button->getPosition();
        target = getParent()->convertToNodeSpace(world);
    }
    const bool toRight = target.x > getPositionX();
    const bool toLeft = target.x < getPositionX();
    // The fish turns when it faces away from the target; with equal x neither side is set and it
    // keeps its heading.
    const bool turn = (toRight && m_nFlipValue < 0) || (toLeft && m_nFlipValue > 0);
    float a = GameMath::getShareGameMath()->fnDegreeOfPointInPoint(getPosition(), target);
    // Toward the left the angle is mirrored and signed by the side the fish will face. fnFlipX has
    // not run yet, so a coming turn needs the negated value: an angle of 150 with m_nFlipValue 1
    // gives (180 - 150) * -1 = -30.
    if (toLeft) a = (180.f - a) * float(turn ? -m_nFlipValue : m_nFlipValue);

    const float s = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    const float r = m_pFishData != nullptr ? m_pFishData->fScale : 1.f;
    // These lengths repeat the durations written into the actions: the pop is 0.2 + 0.5 s and the
    // pulse three times 0.1 s. Change one and the sequences on the fish, the button and the
    // skeleton drift apart.
    constexpr float kPop = 0.7f, kGap = 0.3f, kFlight = 1.f, kPulse = 0.3f;
    eng::FiniteTimeAction* pop = eng::Spawn::create(
        eng::CallFunc::create([this] { fnSplashFirstSound(); }),
        eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.5f * s * r),
                              eng::EaseElasticOut::create(eng::ScaleTo::create(0.5f, s * r), 0.3f)));
    eng::FiniteTimeAction* flight =
        eng::Spawn::create(eng::CallFunc::create([this] { fnSplashSecondSound(); }),
                           eng::EaseSineOut::create(eng::MoveTo::create(kFlight, target)), eng::RotateTo::create(0.3f, a));
    // On the fish the pop runs from 0.3 to 1.0 s, the flight from 1.3 to 2.3 s, and the removal
    // comes at 2.6 s.
    runAction(eng::Sequence::create(eng::DelayTime::create(kGap), pop, eng::DelayTime::create(kGap), flight,
                                    eng::DelayTime::create(kPulse),
                                    eng::CallFunc::create([this] { fnGoToInvenActionComplete(); })));
    // Runs on the button, so it does not depend on the fish: the flash comes at 0.7 + 0.3 + 1 =
    // 2.0 s and the pulse ends at 2.3 s, with the flight.
    if (button != nullptr)
        button->runAction(eng::Sequence::create(eng::DelayTime::create(kPop + kGap + kFlight),
                                                eng::CallFuncN::create([](eng::Node* n) { buttonParticle(n); }),
                                                pulse(s)));
    // Before the shrink below, which reads m_nFlipValue and needs the new side. A length of 1 s
    // makes the turn itself 0.2 s, or 0.4 s for a large fish.
    if (turn) fnFlipX(kPop + kGap);

    // 1.7 s: the body shrinks until 2.1 s and fades from 1.9 s, so it is gone before the flight
    // ends at 2.3 s. The x scale keeps the sign of the facing, or the fish would mirror while it
    // shrinks.
    const float shrinkAt = kPop + kGap + 0.7f;
    if (m_pNormalSkeleton != nullptr) {
        m_pNormalSkeleton->setGlobalZOrder(10000.f);
        m_pNormalSkeleton->runAction(eng::Sequence::create(
            eng::DelayTime::create(shrinkAt),
            eng::Spawn::create(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeOut::create(0.2f)),
                               eng::ScaleTo::create(0.4f, float(m_nFlipValue) * 0.7f, 0.7f))));
    }
    if (m_pEyeSprite != nullptr) {
        // One above the body, so the eye stays drawn over it; its fade has the same timing as the
        // body's.
        m_pEyeSprite->setGlobalZOrder(10001.f);
        m_pEyeSprite->runAction(eng::Sequence::create(eng::DelayTime::create(shrinkAt), eng::DelayTime::create(0.2f),
                                                      eng::FadeOut::create(0.2f)));
    }
}

void FishBase::fnSplashFirstSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Splash_First", 0); }
void FishBase::fnSplashSecondSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Splash_Out", 0); }
// The parent's hold on the fish ends here, so this has to stay the last step of the sequence.
void FishBase::fnGoToInvenActionComplete() { removeFromParentAndCleanup(true); }

void FishBase::fnBtnPaticle() { buttonParticle(GameUIMgr::getShareGameUIMgr()->fnAquariumBtnPosition()); }
