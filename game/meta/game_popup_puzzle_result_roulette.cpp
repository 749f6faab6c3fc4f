// GamePopupPuzzleResultRoulette: building the after-stage roulette and the close after its one spin.
#include "meta/game_popup_puzzle_result_roulette.h"

#include <algorithm>

#include "aquarium/popups/creature_shop_nodes.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace rl = lumareef::roulette;
namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Builds the roulette offered after a stage and closes it after its one spin. The constructor
// hands the wheel's place and settings to RouletteWheelPopup, and fnInit then hangs the parts on
// the frame, the wheel before the offer button because that button is placed from the wheel's
// ring. The OK tap and the hooks that follow a reward all leave through CBDelayNextStage. The
// start lock is shared: while it is held, neither the offer nor OK reacts.
const eng::Size kFrameSize{630.f, 1025.f};
const eng::Size kBarSize{630.f, 80.f};
const eng::Vec2 kWheelCentre{315.f, 550.f};
constexpr float kPointerY = 837.f;
constexpr float kTitleDrop = 80.f;
const eng::Vec2 kCoinBoxCorner{630.f - 20.f, 900.f};
constexpr int kOfferText = 330;
constexpr int kOkText = 35;
constexpr float kIconGap = 10.f;

}  // namespace

GamePopupPuzzleResultRoulette::GamePopupPuzzleResultRoulette()
    : RouletteWheelPopup({ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, eROULETTE_WHERE_OPEN_RESULT, kWheelCentre, kPointerY,
                          false, rl::kEventCoinCloseWait}) {
    fnCreateCurtain();
    fnCreatePopupBG("", kFrameSize, eng::Color3B::white(), false, 0.f, eng::Color3B::white());
    fnOneBtnBGCreate(kBarSize, eng::Color3B(12, 72, 102), eng::Color3B(57, 57, 57));
}

void GamePopupPuzzleResultRoulette::fnInit() {
    // The corner close button is hidden, leaving OK as the button that leaves without a spin.
    if (eng::ui::Button* close = getCloseBtn()) close->setVisible(false);
    if (eng::ui::Button* ok = getOKBtn()) {
        ok->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBNextStage(sender, event); });
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(kOkText), 38,
                                                         eng::Color3B::white());
    }
    eng::Scale9Sprite* frame = getPopupBG();
    if (frame == nullptr) return;
    const eng::Size size = frame->getContentSize();
    if (eng::Sprite* title = cs::shopFrame("Special_Chance.png"))
        cs::place(title, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height - kTitleDrop), frame);
    // Must come before the offer button, whose height is worked out from m_pRing; without a ring
    // the wheel's centre stands in for its bottom.
    fnBuildWheel(frame);

    m_pSpinBtn = cs::shopFrameButton("next_ads_btn.png");
    if (m_pSpinBtn != nullptr) {
        m_pSpinBtn->loadTextureDisabled("next_ads_btn_gray.png", eng::ui::Widget::TextureResType::PLIST);
        // Halfway between the OK button's top and the light ring's bottom.
        const float ringBottom = m_pRing != nullptr ? m_pRing->getBoundingBox().getMinY() : kWheelCentre.y;
        // Stays 0, the frame's bottom edge, when there is no OK button.
        float okTop = 0.f;
        if (const eng::ui::Button* ok = getOKBtn()) {
            const eng::Rect box = ok->getBoundingBox();
            // The OK button's box is in its parent's space, which need not be the frame's, so its
            // top goes through world space before being compared with the ring.
            const eng::Vec2 corner = ok->getParent()->convertToWorldSpace(eng::Vec2(box.getMinX(), box.getMaxY()));
            okTop = frame->convertToNodeSpace(corner).y;
        }
        // With the OK top at 60 and the ring's bottom at 260 the button's centre lands at 160.
        cs::place(m_pSpinBtn, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, (okTop + ringBottom) / 2.f), frame);
        m_pSpinBtn->addTouchEventListener(
            [this](eng::Ref* sender, TouchEventType event) { CBRouletteADSStart(sender, event); });
        eng::Node* group = fnIconAndLabel(cs::shopFrame("ico_vip.png"), 0.f,
                                          cs::shopLabel(lumareef::popupText(kOfferText), 34.f), kIconGap, kIconGap);
        const eng::Size button = m_pSpinBtn->getContentSize();
        cs::place(group, eng::Vec2(0.5f, 0.5f), eng::Vec2(button.width / 2.f - 2.f, button.height / 2.f), m_pSpinBtn);
        const float width = group->getContentSize().width;
        // Shrinks the icon and text to at most 85% of the button and never enlarges them: a 340
        // wide group on a 200 wide button gets 0.85 * 200 / 340 = 0.5, while one 100 wide would
        // get 1.7 and is held at 1. The width test avoids dividing by zero.
        if (width > 0.f) group->setScale(std::min(1.f, 0.85f * button.width / width));
    }
    fnBuildEventCoinBox(frame, kCoinBoxCorner);
}

// Beyond the usual guard the wheel must be idle and the start lock free, so a second tap cannot
// ask for another offer while a spin is under way.
void GamePopupPuzzleResultRoulette::CBRouletteADSStart(eng::Ref* sender, TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, event,
                                   lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    if (!fnWheelIdle() || getStartBtnLock()) return;
    fnAskOffer();
    if (eng::ui::Button* ok = getOKBtn())
        if (eng::Label* caption = ok->getTitleRenderer()) caption->setVisible(false);
}

void GamePopupPuzzleResultRoulette::CBNextStage(eng::Ref* /*sender*/, TouchEventType event) {
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, event,
                                   lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    // While the lock is held OK is refused, so the popup cannot be closed from under a spin.
    if (getStartBtnLock()) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    CBDelayNextStage();
}

// The common way out; the wait is restarted before the popup is closed.
void GamePopupPuzzleResultRoulette::CBDelayNextStage() {
    GameBase::getShareGameBase()->fnResultRouletteOpenCheckInit();
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE);
}

void GamePopupPuzzleResultRoulette::fnAfterEventCoinFlight() { CBDelayNextStage(); }

// An event coin is left to fnAfterEventCoinFlight, which closes once the coin has flown; closing
// here as well would end the popup during the flight. Other kinds close straight away.
void GamePopupPuzzleResultRoulette::fnAfterRewardStep(rl::RewardKind kind) {
    if (kind != rl::RewardKind::EventCoin) CBDelayNextStage();
}
