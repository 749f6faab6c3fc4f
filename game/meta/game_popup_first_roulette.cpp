// GamePopupFirstRoulette: building the notice and its two routes.
#include "meta/game_popup_first_roulette.h"

#include "aquarium/popups/creature_shop_nodes.h"
#include "core/game_button_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Presents a coin picture and a line of text with two ways on: back to what lies beneath, or to
// the creature shop. The constructor makes the frame and both half buttons, and fnInit fills and
// binds them. Both taps pass through the same guard, acts, before anything is closed.
const eng::Size kFrameSize{630.f, 577.f};
const eng::Size kButtonSize{315.f, 92.f};
constexpr int kTitleText = 159;
constexpr int kLineText = 160;
constexpr int kBackText = 493;
constexpr int kShopText = 20;
constexpr float kCoinY = 325.f;
constexpr float kLineY = 170.f;

// The press animation has to see every touch event, so it runs before the guard. The result is
// true only for an event the guard lets act, with the tutorial and the level-up lock both taken
// into account.
bool acts(eng::Ref* sender, TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_FIRST_ROULETTE, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return false;
    return true;
}

void buttonSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0); }

}  // namespace

GamePopupFirstRoulette::GamePopupFirstRoulette() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnTwoBtnCreate(kButtonSize, eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57), eng::Color3B(81, 159, 165),
                   eng::Color3B(57, 57, 57));
}

void GamePopupFirstRoulette::fnInit() {
    // The left button already closes the notice, so the frame's own close button is hidden.
    if (eng::ui::Button* close = getCloseBtn()) close->setVisible(false);
    // The coin and the line are independent of each other: if one cannot be made, the other still
    // appears at its fixed height.
    if (eng::Scale9Sprite* frame = getPopupBG()) {
        // Half the frame's width, which is 315 at 630.
        const float middle = frame->getContentSize().width / 2.f;
        if (eng::Sprite* coin = cs::shopImage("common/event_coin.png")) {
            cs::place(coin, eng::Vec2(0.5f, 0.5f), eng::Vec2(middle, kCoinY), frame);
            // The coin is anchored at its middle, so doubling it grows it evenly around its place.
            coin->setScale(2.f);
        }
        if (eng::Label* line = cs::shopLabel(lumareef::popupText(kLineText), 36.f)) {
            line->setTextColor(eng::Color4B(91, 173, 175, 255));
            cs::place(line, eng::Vec2(0.5f, 0.5f), eng::Vec2(middle, kLineY), frame);
        }
    }
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    // The buttons are bound outside the frame check, so they work even if the frame is missing.
    if (eng::ui::Button* left = getLeftHalfBtn()) {
        left->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); });
        labels->fnFontName(left, lumareef::popupText(kBackText), 38, eng::Color3B::white());
    }
    if (eng::ui::Button* right = getRightHalfBtn()) {
        right->addTouchEventListener(
            [this](eng::Ref* sender, TouchEventType event) { CBEventCreatureShopBtn(sender, event); });
        labels->fnFontName(right, lumareef::popupText(kShopText), 38, eng::Color3B::white());
    }
}

// Closes this popup alone, so whatever was open below it comes back into view.
void GamePopupFirstRoulette::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!acts(sender, event)) return;
    buttonSound();
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_FIRST_ROULETTE);
}

void GamePopupFirstRoulette::CBEventCreatureShopBtn(eng::Ref* sender, TouchEventType event) {
    if (!acts(sender, event)) return;
    // The manager is kept in a local, and no member is touched after the close, since closing may
    // release this popup.
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnClosePopup(ePOPUP_NUMBER_FIRST_ROULETTE);
    buttonSound();
    // The popups beneath must go as well, the roulette among them. This has to come before the
    // shop opens, or the shop would be closed with the rest.
    popups->fnAllClosePopup();
    popups->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_EVENT, false);
}
