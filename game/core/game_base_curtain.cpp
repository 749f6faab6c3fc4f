// GameBase screen-change curtain: the theme picture and logo fade in, the change is applied once, then they fade out.
#include <cstdio>
#include <string>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "guide/game_guide_mgr.h"

namespace {

constexpr float kFadeInDelay = 0.3f;  // seconds
constexpr float kFadeSeconds = 1.f;
constexpr int kParticles = 800;  // also the emission rate per second
constexpr int kLowSpecParticles = 400;
constexpr int kParticleZOrder = 9999;
constexpr int kPictureZOrder = 10000;
constexpr int kLogoZOrder = 10001;
constexpr float kPictureGlobalZ = 100.f;
constexpr float kLogoGlobalZ = 101.f;
constexpr const char* kParticleFile = "Particles/ViewChange2.plist";
constexpr const char* kLogoFile = "title/title.png";
constexpr const char* kCloseKey = "view_change_close";
constexpr const char* kParticleForgetKey = "view_change_particle_forget";
constexpr const char* kEndOfTrialKey = "view_change_end_of_trial";

bool themeHasRecord() {
    const eAQUARIUM_THEME theme = GameUserData::getShareGameUserData()->getAquariumTheme();
    return GameData::getShareGameData()->fnFindAquariumBGDataAtIndex(theme) != nullptr;
}

eng::FiniteTimeAction* fadeIn() {
    return eng::Sequence::create(eng::DelayTime::create(kFadeInDelay),
                                 eng::EaseSineOut::create(eng::FadeIn::create(kFadeSeconds)));
}

void startFadeIn(eng::Node* node, eng::FiniteTimeAction* then) {
    node->stopAllActions();
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(then != nullptr ? eng::Sequence::create(fadeIn(), then) : fadeIn());
}

void startFadeOut(eng::Node* node) {
    node->stopAllActions();
    node->runAction(
        eng::Sequence::create(eng::EaseSineIn::create(eng::FadeOut::create(kFadeSeconds)), eng::Hide::create()));
}

}  // namespace

void GameBase::fnViewChangeCreate(eGAME_STATE target, eCHANGE_SCREEN kind) {
    // Without the theme's record there is no curtain: the change is applied at once.
    if (!themeHasRecord()) {
        if (kind == eCHANGE_SCREEN_STATE) fnChangeState(target);
        else if (kind == eCHANGE_SCREEN_RESET) fnStageReset();
        else if (kind == eCHANGE_SCREEN_NEXT) fnNextStage();
        return;
    }
    // The same change is already under way.
    if (target == m_eViewChangeTargetState) return;
    // A restart or next stage asked while a screen change is pending (the in-puzzle panel's reset during the
    // mission panel's way home) would take its place and leave the hub behind the curtain for good.
    if (kind != eCHANGE_SCREEN_STATE && m_eViewChangeTargetState != eGAME_STATE_START) {
        eng::log("### fnViewChangeCreate %d dropped: a change to state %d is pending ###", static_cast<int>(kind),
                 static_cast<int>(m_eViewChangeTargetState));
        return;
    }
    m_eViewChangeKind = kind;

    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    GameMath* math = GameMath::getShareGameMath();
    const eng::Size size = getContentSize();
    // A burst that has run out and removed itself counts as none, even before the hub forgets it.
    if (m_pViewChangeParticle && m_pViewChangeParticle->getParent() == nullptr) m_pViewChangeParticle.reset();
    if (!m_pViewChangeParticle) {
        m_pViewChangeParticle.reset(images->fnParticleCreateImg(kParticleFile));
        if (m_pViewChangeParticle) {
            const bool lowSpec = GameUserData::getShareGameUserData()->m_bLowSpecification;
            const int count = lowSpec ? kLowSpecParticles : kParticles;
            m_pViewChangeParticle->setAnchorPoint({0.5f, 0.5f});
            m_pViewChangeParticle->setPosition(math->fnDisPlaySizeToPos(size, {360.f, -10.f}));
            m_pViewChangeParticle->setTotalParticles(count);
            m_pViewChangeParticle->setEmissionRate(static_cast<float>(count));
            m_pViewChangeParticle->setAutoRemoveOnFinish(true);
            addChild(m_pViewChangeParticle.get(), kParticleZOrder);
        }
    }
    // Picture and logo stay on the hub, hidden, until fnViewChangeDestroy.
    if (m_pViewChange == nullptr) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "title/%d.png",
                      static_cast<int>(GameUserData::getShareGameUserData()->getAquariumTheme()));
        m_pViewChange = images->fnCreateImg(picture, false, false, false, false);
        if (m_pViewChange != nullptr) {
            m_pViewChange->setAnchorPoint({0.5f, 0.5f});
            m_pViewChange->setPosition(math->fnDisPlaySizeToPos(size, {360.f, 640.f}));
            m_pViewChange->setContentSize(size);
            m_pViewChange->setGlobalZOrder(kPictureGlobalZ);
            addChild(m_pViewChange, kPictureZOrder);
        }
    }
    if (m_pViewChangeLogo == nullptr) {
        m_pViewChangeLogo = images->fnCreateImg(kLogoFile, false, false, false, false);
        if (m_pViewChangeLogo != nullptr) {
            m_pViewChangeLogo->setAnchorPoint({0.5f, 0.5f});
            m_pViewChangeLogo->setPosition(math->fnDisPlaySizeToPos(size, {360.f, 640.f}));
            m_pViewChangeLogo->setScale(math->fnScreenViewSizeScale());
            m_pViewChangeLogo->setGlobalZOrder(kLogoGlobalZ);
            addChild(m_pViewChangeLogo, kLogoZOrder);
        }
    }

    // The end of the picture's fade-in applies the change; without a picture the hub keeps the same time.
    unschedule(kCloseKey);
    if (m_pViewChange != nullptr) {
        startFadeIn(m_pViewChange, eng::CallFunc::create([this] { fnViewChangeStateChange(); }));
    } else {
        fnScheduleOnce(kFadeInDelay + kFadeSeconds, kCloseKey, [this] { fnViewChangeStateChange(); });
    }
    if (m_pViewChangeLogo != nullptr) startFadeIn(m_pViewChangeLogo, nullptr);

    m_bViewChangeApplied = false;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Wave", 0);

    if (kind == eCHANGE_SCREEN_STATE) {
        // A guide points into the screen the curtain takes away; it must not stand over the next one.
        if (GameGuideMgr* guide = GameGuideMgr::sm_pGameGuideMgr) guide->fnGuildFinishNow();
        const bool aquariumToAquarium = m_eGameState == eGAME_STATE_AQUARIUM && target == eGAME_STATE_AQUARIUM;
        fnChangeState(aquariumToAquarium ? eGAME_STATE_AQUARIUM_CHANGE : eGAME_STATE_VIEW_CHANGE);
        m_eViewChangeTargetState = target;
    }
}

void GameBase::fnViewChangeStateChange() {
    if (m_bViewChangeApplied) return;
    switch (m_eViewChangeKind) {
    case eCHANGE_SCREEN_NEXT:
        fnNextStage();
        break;
    case eCHANGE_SCREEN_RESET:
        fnStageReset();
        break;
    case eCHANGE_SCREEN_STATE:
        fnChangeState(m_eViewChangeTargetState);
        break;
    default:
        break;
    }
    fnViewChangeEnd();
    m_bViewChangeApplied = true;
}

void GameBase::fnViewChangeEnd() {
    if (!themeHasRecord()) return;
    if (m_pViewChange != nullptr) startFadeOut(m_pViewChange);
    if (m_pViewChangeLogo != nullptr) startFadeOut(m_pViewChangeLogo);
    fnScheduleOnce(kFadeSeconds, kParticleForgetKey, [this] { fnViewChangePaticleHide(); });
    if (m_eViewChangeTargetState == eGAME_STATE_AQUARIUM)
        fnScheduleOnce(kFadeSeconds, kEndOfTrialKey, [this] { fnEndOfExperiencePopupOpen(); });
    m_eViewChangeTargetState = eGAME_STATE_START;
    fnCumulativeCoinImgCreate(0.f);
}

void GameBase::fnViewChangeDestroy() {
    if (m_pViewChange != nullptr) {
        m_pViewChange->removeFromParentAndCleanup(true);
        m_pViewChange = nullptr;
    }
    if (m_pViewChangeLogo != nullptr) {
        m_pViewChangeLogo->removeFromParentAndCleanup(true);
        m_pViewChangeLogo = nullptr;
    }
}

// The burst runs out and removes itself in its own time, which may be before or after the curtain opens.
void GameBase::fnViewChangePaticleHide() { m_pViewChangeParticle.reset(); }
