// Aquarium: the treasure chest that sinks in five minutes after the last one, waits on the floor, and opens
// with a coin flight or crumbles when declined.
#include <algorithm>

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/ui/button.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

namespace {

// Runs the chest's life from the sink to its removal. fnTreasureBoxCondition makes it, or shows
// and hides it with the game state; the chest's own action then leads to
// fnTreasureBoxEffectRemove, which lets it take taps. A tap only opens the popup. The opening and
// the decline are separate entries, and both end in fnRemoveTreasureBox. The steps share three
// pointers, to the chest, its particles and its skeleton; the cell owns the chest and the chest
// owns the other two, so the pointers must be cleared together.
constexpr const char* kChestPicture = "aquarium/treasurebox/chest_lock.png";
constexpr int kChestZOrder = 83;         // among the fish, below the cell's front layer
constexpr float kSinkTime = 4.f;         // seconds
constexpr float kLandWait = 1.5f;        // seconds from the end of the sink to the waiting look
constexpr float kLandHeight = 0.17f;     // of the cell's height
constexpr float kSideGap = 100.f;        // design units kept from the middle and from each edge
constexpr float kCoinFlightDelay = 0.5f;
constexpr float kDustLead = 2.7f;        // the dust rises this long before the opening ends
constexpr float kDeclineFade = 2.f;

// Asked both before a chest is shown and again at the tap.
bool tutorialFinished() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

// The skeleton stands in for the button's own picture once the chest has landed.
void hideButtonPicture(eng::ui::Button* button) {
    // Only the button's own renderers turn transparent. Hiding the button itself would also hide
    // the skeleton and the particles, which are its children.
    for (eng::Node* picture : {button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled()})
        if (picture != nullptr) picture->setOpacity(0);
}

// In the button's own space, for placing its children.
eng::Vec2 buttonCentre(const eng::ui::Button* button) {
    return {button->getContentSize().width * 0.5f, button->getContentSize().height * 0.5f};
}

}  // namespace

void Aquarium::fnTreasureBoxCondition() {
    GameUserData* user = GameUserData::getShareGameUserData();
    // Leaving here changes nothing, so a chest already in the scene stays as it is, shown or
    // hidden.
    if (!user->getFirstStart() || user->getTreasureBoxNotOpen() || !tutorialFinished()) return;
    // fnTreasureBoxCreate uses the cell without a check of its own and relies on this one.
    if (fnFirstCellSprite() == nullptr) return;
    if (GameBase::getShareGameBase()->getGameState() == eGAME_STATE_AQUARIUM) {
        // Asked only in the aquarium state; hiding the chest in the other states does not depend
        // on the time.
        if (!user->fnTreasureBoxTimeCheck()) return;
        if (m_pTreasureBox == nullptr) {
            fnTreasureBoxCreate();
        } else if (!m_pTreasureBox->isVisible()) {
            if (m_pTreasureBoxParticle != nullptr) m_pTreasureBoxParticle->resetSystem();
            m_pTreasureBox->setVisible(true);
        }
    } else if (m_pTreasureBox != nullptr && m_pTreasureBox->isVisible()) {
        // A chest is hidden, not removed, when the state changes, so it returns at the same place.
        // Stopping the particles here pairs with resetSystem above.
        if (m_pTreasureBoxParticle != nullptr) m_pTreasureBoxParticle->stopSystem();
        m_pTreasureBox->setVisible(false);
    }
}

void Aquarium::fnTreasureBoxCreate() {
    eng::Sprite* cell = fnFirstCellSprite();
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    eng::ui::Button* chest = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        kChestPicture, kChestPicture, kChestPicture, GameButtonMgr::TextureResType::LOCAL, false, false);
    if (chest == nullptr) return;  // tried again next frame
    const eng::Size cellSize = cell->getContentSize();
    GameMath* math = GameMath::getShareGameMath();
    const int side = math->fnRandom(0, 1);
    // In a cell 720 wide the left side draws x from 100 to 260 and the right side from 460 to 620,
    // so the chest never lands in the middle strip or at an edge.
    const int x = side == 0 ? math->fnRandom(int(kSideGap), int(cellSize.width * 0.5f - kSideGap))
                            : math->fnRandom(int(cellSize.width * 0.5f + kSideGap), int(cellSize.width - kSideGap));
    // With the anchor at the bottom middle, the y values below are those of the chest's base.
    chest->setAnchorPoint({0.5f, 0.f});
    chest->setPosition({float(x), eng::Director::getInstance()->getVisibleSize().height});
    // In a cell 1280 high the base comes to rest at 0.17 * 1280 = 217.6, and the waiting look
    // starts after 4 + 1.5 = 5.5 seconds. The action belongs to the chest, so the callback cannot
    // come once the chest is removed.
    chest->runAction(eng::Sequence::create(
        eng::EaseSineOut::create(eng::MoveTo::create(kSinkTime, {float(x), kLandHeight * cellSize.height})),
        eng::DelayTime::create(kLandWait), eng::CallFunc::create([this] { fnTreasureBoxEffectRemove(); })));
    chest->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { CBTreasureBoxTouch(sender, event); });
    // No taps while it sinks; fnTreasureBoxEffectRemove enables it again.
    chest->setEnabled(false);
    // 1 stands from the making of the chest until the waiting look, which sets 2.
    m_nTreasureBoxConnectFish = 1;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/box_fall", 0);
    m_pTreasureBox = chest;

    const eng::Size size = chest->getContentSize();
    m_pTreasureBoxParticle = images->fnParticleCreateImg("Particles/bubble.plist");
    if (m_pTreasureBoxParticle != nullptr) {
        m_pTreasureBoxParticle->setAnchorPoint({0.5f, 0.f});
        m_pTreasureBoxParticle->setPosition({size.width * 0.5f, size.height * 0.3f});
        chest->addChild(m_pTreasureBoxParticle);
    }
    m_pTreasureBoxSpine = images->fnCreateSpine("aquarium/treasurebox/chest.json", "aquarium/treasurebox/chest.atlas", 1.f);
    if (m_pTreasureBoxSpine != nullptr) {
        m_pTreasureBoxSpine->setAnchorPoint({0.5f, 0.5f});
        m_pTreasureBoxSpine->setPosition(buttonCentre(chest));
        m_pTreasureBoxSpine->setSkin("normal");
        // The button's own picture shows during the sink; the skeleton takes over when the waiting
        // look starts.
        m_pTreasureBoxSpine->setVisible(false);
        chest->addChild(m_pTreasureBoxSpine);
    }
    cell->addChild(chest, kChestZOrder);
}

void Aquarium::fnTreasureBoxEffectRemove() {
    if (m_pTreasureBox == nullptr) return;
    // The pointer is overwritten next, so the old particles must leave the chest first or they
    // would go on with nothing left to stop them.
    if (m_pTreasureBoxParticle != nullptr) m_pTreasureBoxParticle->removeFromParentAndCleanup(true);
    m_pTreasureBoxParticle = GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg(
        "Particles/treasurebox_wait_effect.plist");
    if (m_pTreasureBoxParticle != nullptr) {
        m_pTreasureBoxParticle->setAnchorPoint({0.5f, 0.5f});
        m_pTreasureBoxParticle->setPosition(buttonCentre(m_pTreasureBox));
        m_pTreasureBox->addChild(m_pTreasureBoxParticle);
        // The chest can land while another state hides it. Its new particles then stay stopped
        // until fnTreasureBoxCondition shows the chest and resets them.
        if (!m_pTreasureBox->isVisible()) m_pTreasureBoxParticle->stopSystem();
    }
    if (m_pTreasureBoxSpine != nullptr) {
        m_pTreasureBoxSpine->setAnimation(0, "normal", true);
        m_pTreasureBoxSpine->setVisible(true);
    }
    m_pTreasureBox->setEnabled(true);
    hideButtonPicture(m_pTreasureBox);
    m_nTreasureBoxConnectFish = 2;
}

void Aquarium::CBTreasureBoxTouch(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    // Runs for every touch event, so it must come before the filter that lets only the end of a
    // touch through.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (event != eng::ui::Widget::TouchEventType::ENDED) return;
    // Asked at the moment of the tap, because the lock and the game state can change after the
    // chest was enabled.
    if (!tutorialFinished() || GamePopupMgr::getShareGamePopupMgr()->getLevelUpLock()) return;
    if (GameBase::getShareGameBase()->getGameState() != eGAME_STATE_AQUARIUM) return;
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupTreasureBox();
}

void Aquarium::fnTreasureBoxOpenActionStart() {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/box_open", 0);
    // The coins are paid already: they fly even when the chest has gone meanwhile.
    runAction(eng::Sequence::create(eng::DelayTime::create(kCoinFlightDelay),
                                    eng::CallFunc::create([this] { fnTreasureBoxOpenActionEnd(); })));
    if (m_pTreasureBox == nullptr) return;
    // Keeps a further tap from bringing the popup back while the opening plays.
    m_pTreasureBox->setEnabled(false);
    hideButtonPicture(m_pTreasureBox);
    // Without the opening animation the chest goes as after one of no length, not left disabled for good.
    float duration = 0.f;
    if (m_pTreasureBoxSpine != nullptr) {
        // The track entry is null when no animation starts; duration then stays 0 and the steps
        // below still run.
        if (skel::TrackEntry* open = m_pTreasureBoxSpine->setAnimation(0, "open", false)) {
            duration = open->getDuration();
            m_pTreasureBoxSpine->setVisible(true);
            // The wait of duration + 0.2 and the fade of 0.5 end at duration + 0.7, exactly when
            // the chest is removed below. For an opening of 2 seconds the skeleton fades from 2.2
            // to 2.7. A change to one time needs the other changed too.
            m_pTreasureBoxSpine->runAction(
                eng::Sequence::create(eng::DelayTime::create(duration + 0.2f), eng::FadeOut::create(0.5f)));
        }
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(duration + 0.7f),
                                    eng::CallFunc::create([this] { fnRemoveTreasureBox(); })));
    // An opening of 4 seconds raises the dust at 1.3 seconds. One shorter than 2.7 would give a
    // negative delay, so it is held at 0.
    runAction(eng::Sequence::create(eng::DelayTime::create(std::max(0.f, duration - kDustLead)),
                                    eng::CallFunc::create([this] { fnTreasureBoxDustPaticle(); })));
    if (m_pTreasureBoxParticle != nullptr) m_pTreasureBoxParticle->removeFromParentAndCleanup(true);
    m_pTreasureBoxParticle =
        GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg("Particles/treasurebox_open_bubble.plist");
    if (m_pTreasureBoxParticle != nullptr) {
        m_pTreasureBoxParticle->setAnchorPoint({0.5f, 0.f});
        m_pTreasureBoxParticle->setPosition(buttonCentre(m_pTreasureBox));
        m_pTreasureBox->addChild(m_pTreasureBoxParticle);
    }
}

void Aquarium::fnTreasureBoxOpenActionEnd() {
    eng::Vec2 from;
    if (m_pTreasureBox != nullptr && m_pTreasureBox->getParent() != nullptr) {
        // The position is the base of a chest made here, so half the height more is its middle. It
        // is in the parent's space, hence the conversion through the parent.
        const eng::Vec2 top = m_pTreasureBox->getPosition() + eng::Vec2(0.f, m_pTreasureBox->getContentSize().height * 0.5f);
        from = m_pTreasureBox->getParent()->convertToWorldSpace(top);
    } else {
        // Without a chest the coins start from the middle of the 720 by 1280 design screen.
        from = GameMath::getShareGameMath()->fnDisPlaySizeToPos(eng::Director::getInstance()->getVisibleSize(),
                                                                {360.f, 640.f});
    }
    GameBase::getShareGameBase()->fnCoinAction(from, GameUIMgr::getShareGameUIMgr()->fnCoinUpdateActionPosition(),
                                               false);
}

void Aquarium::fnTreasureBoxDustPaticle() {
    if (m_pTreasureBox == nullptr || m_pTreasureBox->getParent() == nullptr) return;
    eng::ParticleSystem* dust = GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg("Particles/treasurebox_dust.plist");
    if (dust == nullptr) return;
    // No pointer to the dust is kept, so it has to remove itself when it ends.
    dust->setAutoRemoveOnFinish(true);
    dust->setAnchorPoint(m_pTreasureBox->getAnchorPoint());
    dust->setPosition(m_pTreasureBox->getPosition() + eng::Vec2(0.f, 50.f));
    dust->setScale(0.7f);
    // The dust is a sibling of the chest, one z-order above it, so it neither fades with the chest
    // nor goes when the chest is removed.
    m_pTreasureBox->getParent()->addChild(dust, m_pTreasureBox->getLocalZOrder() + 1);
}

void Aquarium::fnTreasureBoxNotOpenAction() {
    if (m_pTreasureBox == nullptr) return;
    fnTreasureBoxDustPaticle();
    // A fading chest takes no more taps: the popup would reopen over a chest about to go.
    m_pTreasureBox->setEnabled(false);
    // Ends a sink or landing wait still running, whose callback would enable the chest again in
    // the middle of the fade. It must come before runAction, or it would stop the fade as well.
    m_pTreasureBox->stopAllActions();
    m_pTreasureBox->runAction(eng::Sequence::create(eng::FadeOut::create(kDeclineFade),
                                                    eng::CallFunc::create([this] { fnRemoveTreasureBox(); })));
}

void Aquarium::fnRemoveTreasureBox() {
    if (m_pTreasureBox != nullptr) m_pTreasureBox->removeFromParentAndCleanup(true);
    // All three are cleared because the particles and the skeleton go with the chest. With
    // m_pTreasureBox null, fnTreasureBoxCondition may make the next chest once its checks pass,
    // and a delayed call that still arrives finds nothing to do.
    m_pTreasureBox = nullptr;
    m_pTreasureBoxParticle = nullptr;
    m_pTreasureBoxSpine = nullptr;
}
