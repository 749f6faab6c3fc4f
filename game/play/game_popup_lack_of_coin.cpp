// GamePopupLackOfCoin: its content and its two buttons.
#include "play/game_popup_lack_of_coin.h"

#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Tells the player that coins are short and offers a way on to the aquarium screen's game tab. The
// constructor builds curtain, frame and button strip, and fnInit then fills the frame and connects
// the two buttons. Both handlers ask acts() first: the close button ends only this popup, while
// the other closes every popup before the tab is opened.
constexpr int kTitle = 171;
constexpr int kMessage = 173;
constexpr int kPlayCaption = 174;

// The feedback is given for every touch type, before the gate decides, so a refused press gets it
// too. Only a true result lets a handler go on.
bool acts(eng::Ref* sender, TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    return lumareef::popupButtonActs(ePOPUP_NUMBER_LACK_OF_COIN, event, lumareef::PopupGate::TutorialAndLevelUpLock);
}

}  // namespace

GamePopupLackOfCoin::GamePopupLackOfCoin() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(630.f, 577.f), eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(81, 159, 165), eng::Color3B(57, 57, 57));
}

void GamePopupLackOfCoin::fnInit() {
    // Everything below is placed on the frame, so without one nothing is added and no button is
    // connected.
    if (m_pPopupBG == nullptr) return;
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    const eng::Size frame = m_pPopupBG->getContentSize();
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    if (eng::Sprite* coin = images->fnCreateImg("common/coin_137.png", false, false, false, false)) {
        coin->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        coin->setPosition(eng::Vec2(frame.width * 0.5f, 325.f));
        m_pPopupBG->addChild(coin);
        // The balloon is the coin's child: its position counts from the coin's lower left corner,
        // not the frame's, and it is left out when the coin picture is missing.
        if (eng::Sprite* balloon = images->fnCreateImg("popup/coin_lack/ballon.png", false, false, false, false)) {
            balloon->setAnchorPoint(eng::Vec2(0.f, 0.f));
            balloon->setPosition(eng::Vec2(134.f, 109.f));
            coin->addChild(balloon);
        }
    }
    if (eng::Label* message = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
            lumareef::popupText(kMessage), "", 36.f, eng::Size(), eng::TextHAlignment::Center,
            eng::TextVAlignment::Center, false)) {
        message->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        message->setPosition(eng::Vec2(frame.width * 0.5f, 170.f));
        message->setTextColor(eng::Color4B(91, 173, 175, 255));
        m_pPopupBG->addChild(message);
    }
    // Listener and caption go together, so a popup without this button still gets its message and
    // close button.
    if (m_pOKBtn != nullptr) {
        m_pOKBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBPuzzleGameBtn(s, e); });
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(m_pOKBtn, lumareef::popupText(kPlayCaption), 38,
                                                         eng::Color3B::white());
    }
}

void GamePopupLackOfCoin::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!acts(sender, event)) return;
    // Comes after the gate, so a refused press makes no click sound.
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_LACK_OF_COIN);
}

void GamePopupLackOfCoin::CBPuzzleGameBtn(eng::Ref* sender, TouchEventType event) {
    if (!acts(sender, event)) return;
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnClosePopup(ePOPUP_NUMBER_LACK_OF_COIN);
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // Closes whatever else is open as well, so the request for the tab comes only after all popups
    // have been told to close.
    popups->fnAllClosePopup();
    GameUIMgr::getShareGameUIMgr()->fnAquariumGameTapOpen();
}
