// DecoBase's way back to the inventory: the copy returned to stock, the splash and the flight into the
// aquarium panel's aquarium-list button, whose particle and pulse greet it.
#include "aquarium/deco/deco_base.h"

#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/ui/button.h"

namespace {

constexpr float kSplashWait = 0.3f;     // seconds before and after the splash
constexpr float kSplashGrow = 0.2f;
constexpr float kSplashSettle = 0.5f;
constexpr float kFlightTime = 0.8f;
constexpr float kButtonGreeting = 1.8f;  // the flight's end: 0.7 + 0.3 + 0.8 s
constexpr float kPictureFadeWait = 1.5f;
const eng::Vec2 kNoButtonTarget{360.f, 1280.f};  // in the parent, without an aquarium-list button

}  // namespace

void DecoBase::fnGotoInven(eWHERE_ADD_CREATURE where) {
    // A display copy stands for no placed copy; an aquarium one goes back into stock, whatever matched.
    if (where != eWHERE_ADD_CREATURE_SHOW && m_pDecoData != nullptr) {
        GameUserData* user = GameUserData::getShareGameUserData();
        m_pDecoData->fnGoToInve(m_eColor, user->getAquariumTheme(), getPosition());
        user->fnAquariumDecoSave();
    }
    stopAllActions();
    eng::ui::Button* button = GameUIMgr::getShareGameUIMgr()->fnAquariumBtnPosition();
    eng::Vec2 target = kNoButtonTarget;
    if (button != nullptr && button->getParent() != nullptr && getParent() != nullptr)
        target = getParent()->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));

    const float scale = m_pDecoData != nullptr ? m_pDecoData->fScale : getScale();
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kSplashWait),
        eng::Spawn::create(eng::CallFunc::create([this] { fnSplashFirstSound(); }),
                           eng::Sequence::create(eng::ScaleTo::create(kSplashGrow, scale * 1.5f),
                                                 eng::EaseElasticOut::create(eng::ScaleTo::create(kSplashSettle, scale),
                                                                             0.3f))),
        eng::DelayTime::create(kSplashWait),
        eng::Spawn::create(eng::CallFunc::create([this] { fnSplashSecondSound(); }),
                           eng::EaseSineOut::create(eng::MoveTo::create(kFlightTime, target))),
        eng::CallFunc::create([this] { fnGoToInvenActionComplete(); })));
    fnUIVIsible(false);

    if (button != nullptr) {
        const float screen = GameMath::getShareGameMath()->fnScreenViewSizeScale();
        button->runAction(eng::Sequence::create(
            eng::DelayTime::create(kButtonGreeting), eng::CallFuncN::create([](eng::Node* n) { fnBtnPaticle(n); }),
            eng::ScaleTo::create(0.1f, screen * 1.15f), eng::ScaleTo::create(0.1f, screen * 0.9f),
            eng::ScaleTo::create(0.1f, screen * 1.f)));
    }
    eng::Node* picture = m_pSkeleton != nullptr ? static_cast<eng::Node*>(m_pSkeleton) : m_pSprite;
    if (picture != nullptr) {
        picture->runAction(eng::Sequence::create(
            eng::DelayTime::create(kPictureFadeWait),
            eng::Spawn::create(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeOut::create(0.2f)),
                               eng::ScaleTo::create(0.4f, 0.7f))));
        GameImageMgr::getShareGameImageMgr()->fnGlobalZOrder(picture, kFlightZOrder);
    }
}

void DecoBase::fnSplashFirstSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Splash_First", 0); }

void DecoBase::fnSplashSecondSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Splash_Out", 0); }

void DecoBase::fnGoToInvenActionComplete() { removeFromParentAndCleanup(true); }

// The button outlives the decoration: the particle is its own child, gone when it has burnt out.
void DecoBase::fnBtnPaticle(eng::Node* button) {
    if (button == nullptr) return;
    eng::ParticleSystem* particle =
        GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg("Particles/GoInvenPaticle.plist");
    if (particle == nullptr) return;
    particle->setAutoRemoveOnFinish(true);
    particle->setPosition({button->getContentSize().width * 0.5f, button->getContentSize().height * 0.5f});
    button->addChild(particle);
}
