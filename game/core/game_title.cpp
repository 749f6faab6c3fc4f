// GameTitle: the title's children, its 3 s timeline and the bounce that hands over to the aquarium.
#include "core/game_title.h"

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace {

constexpr float kLogoDelay = 2.f;   // seconds before the logo starts to fade in
constexpr float kLogoFadeIn = 1.f;
constexpr float kVeilFadeOut = 3.f;
constexpr float kAutoExit = 3.f;    // the exit starts by itself this long after the title appeared
constexpr float kVeilGlobalZ = 10.f;

}  // namespace

GameTitle::GameTitle() {
    eng::Layer::init();
    setAnchorPoint({0.f, 0.f});
    setPosition({0.f, 0.f});
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    autorelease();
    fnInit();
    m_bTapLock = true;
}

void GameTitle::fnInit() {
    using namespace eng;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    GameMath* math = GameMath::getShareGameMath();

    Sprite* logo = images->fnCreateImg("title/title2.png", false, false, false, false);
    if (logo != nullptr) {
        logo->setAnchorPoint({0.5f, 0.5f});
        logo->setPosition(math->fnDisPlaySizeToPos(getContentSize(), {360.f, 640.f}));
        logo->setOpacity(0);
        addChild(logo, 0, kLogoTag);
        logo->runAction(Sequence::create(DelayTime::create(kLogoDelay), EaseSineIn::create(FadeIn::create(kLogoFadeIn)),
                                         CallFunc::create([this] { fnTopDownAction(); })));
    }

    // A one-pixel picture stretched over the whole title.
    if (Sprite* veil = images->fnCreateImg("common/bg_color.png", false, false, false, false)) {
        veil->setAnchorPoint({0.f, 0.f});
        veil->setPosition(math->fnDisPlaySizeToPos(getContentSize(), {0.f, 0.f}));
        veil->setScaleX(getContentSize().width);
        veil->setScaleY(getContentSize().height);
        veil->setColor(Color3B(0, 0, 0));
        veil->setGlobalZOrder(kVeilGlobalZ);
        addChild(veil);
        veil->runAction(FadeOut::create(kVeilFadeOut));
    }

    // Without a logo nothing would ever unlock the taps; the title then unlocks itself as the logo would.
    runAction(Sequence::create(DelayTime::create(kAutoExit), CallFunc::create([this, hasLogo = logo != nullptr] {
                                   if (!hasLogo) fnTopDownAction();
                                   fnAutoAquariumChange();
                               })));
}

bool GameTitle::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void GameTitle::onTouchMoved(eng::Touch*, eng::Event*) {}

void GameTitle::onTouchEnded(eng::Touch*, eng::Event*) {
    using namespace eng;
    if (m_bTapLock) return;
    if (Node* logo = getChildByTag(kLogoTag)) {
        // Still bouncing from an earlier exit.
        if (logo->getNumberOfRunningActions() > 1) return;
        logo->stopAllActions();
        auto* bounce = Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.1f, 0.9f),
                                        ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.1f, 1.0f));
        auto* fade = Sequence::create(DelayTime::create(0.4f), EaseSineOut::create(FadeOut::create(1.f)));
        logo->runAction(Sequence::create(Spawn::create(bounce, fade), CallFunc::create([this] { fnAquariumChange(); })));
    } else {
        fnAquariumChange();
    }
    m_bTapLock = true;
}

void GameTitle::fnTopDownAction() { m_bTapLock = false; }

void GameTitle::fnAutoAquariumChange() { onTouchEnded(nullptr, nullptr); }

void GameTitle::fnAquariumChange() { GameBase::getShareGameBase()->fnChangeState(eGAME_STATE_AQUARIUM); }
