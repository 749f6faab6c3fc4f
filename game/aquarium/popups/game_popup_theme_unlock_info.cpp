// GamePopupThemeUnlockInfo: building the theme unlock notice, filling it for a theme, and its two buttons.
#include "aquarium/popups/game_popup_theme_unlock_info.h"

#include "aquarium/popups/theme_picker_guard.h"
#include "base/text_format.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "data/records/aquarium_records.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace tp = lumareef::theme_picker;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Tells the player which level a locked theme needs and leads on to the creature shop. The
// constructor makes the frame and its buttons, fnInit binds them and adds the message label, and
// fnUpdate fills in one theme and may run again for another. fnInit has to come first, because
// fnUpdate changes the message of an existing label and does not create one. Both button handlers
// act only after the same check for this popup's number.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_THEME_UNLOCK_INFO;
constexpr int kTitleText = 171;
constexpr int kCloseText = 19;
constexpr int kShopText = 20;
constexpr int kFirstMessageText = 2;
constexpr int kLevelMessageText = 185;
constexpr int kCaptionSize = 38;
constexpr float kMessageSize = 34.f;
constexpr float kMessageY = 164.f;
constexpr float kPictureY = 320.f;
constexpr float kPictureScale = 0.6f;
const eng::Size kFrameSize{630.f, 575.f};
// Half of the frame's width, 630 / 2 = 315, which leaves the other half to the right button.
const eng::Size kLeftButtonSize{315.f, 92.f};

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }

}  // namespace

GamePopupThemeUnlockInfo::GamePopupThemeUnlockInfo() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnTwoBtnCreate(kLeftButtonSize, eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57), eng::Color3B(81, 159, 165),
                   eng::Color3B(57, 57, 57));
}

void GamePopupThemeUnlockInfo::fnInit() {
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    // The corner button and the left half button share this one handler, so both ways of closing
    // behave alike.
    auto close = [this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); };
    if (eng::ui::Button* button = getCloseBtn()) button->addTouchEventListener(close);
    if (eng::ui::Button* button = getLeftHalfBtn()) {
        button->addTouchEventListener(close);
        labels->fnFontName(button, lumareef::popupText(kCloseText), kCaptionSize, eng::Color3B::white());
    }
    if (eng::ui::Button* button = getRightHalfBtn()) {
        button->addTouchEventListener(
            [this](eng::Ref* sender, TouchEventType event) { CBGoCreatureShop(sender, event); });
        labels->fnFontName(button, lumareef::popupText(kShopText), kCaptionSize, eng::Color3B::white());
    }
    // The buttons are bound before this return, so a missing frame costs the message but not the
    // handlers.
    if (m_pPopupBG == nullptr) return;
    // This text stands until fnUpdate puts the level message in its place.
    m_pMessageLB = labels->fnLabelCreate(lumareef::popupText(kFirstMessageText), "", kMessageSize, eng::Size(),
                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (m_pMessageLB == nullptr) return;
    m_pMessageLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pMessageLB->setPosition(eng::Vec2(m_pPopupBG->getContentSize().width / 2.f, kMessageY));
    m_pPopupBG->addChild(m_pMessageLB);
}

void GamePopupThemeUnlockInfo::fnUpdate(tagAQUARIUMBGDATA* theme) {
    // A null theme leaves the last title, picture and message as they were.
    if (theme == nullptr) return;
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(lumareef::popupText(theme->nTitle));
    if (m_pThemeImg != nullptr) m_pThemeImg->removeFromParentAndCleanup(true);
    // Cleared at once, so that if the new picture cannot be made the member is null and does not
    // point to the removed sprite.
    m_pThemeImg = nullptr;
    if (m_pPopupBG != nullptr) {
        m_pThemeImg = GameImageMgr::getShareGameImageMgr()->fnCreateImg(theme->strPopupImg, false, false, false, false);
        if (m_pThemeImg != nullptr) {
            m_pThemeImg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // The middle is taken from the frame's present width: 630 gives x 315.
            m_pThemeImg->setPosition(eng::Vec2(m_pPopupBG->getContentSize().width / 2.f, kPictureY));
            m_pThemeImg->setScale(kPictureScale);
            m_pPopupBG->addChild(m_pThemeImg);
        }
    }
    // The needed level is put into the message text; a theme with limit level 12 shows 12.
    if (m_pMessageLB != nullptr)
        m_pMessageLB->setString(lumareef::formatText(lumareef::popupText(kLevelMessageText), {theme->nLimitLevel}));
}

void GamePopupThemeUnlockInfo::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!tp::buttonActs(kSelf, {.stackTop = true, .guide = false}, sender, event)) return;
    tp::buttonSound();
    popups()->fnClosePopup(kSelf);
}

void GamePopupThemeUnlockInfo::CBGoCreatureShop(eng::Ref* sender, TouchEventType event) {
    if (!tp::buttonActs(kSelf, {.stackTop = true, .guide = false}, sender, event)) return;
    // Closing may drop the last reference to this popup while its handler is still running, so one
    // is held until the end.
    const eng::RefPtr<GamePopupThemeUnlockInfo> keepAlive(this);
    tp::buttonSound();
    popups()->fnClosePopup(kSelf);
    // The picker under the notice is closed as well, after the notice on top of it, so the shop
    // does not open over either.
    popups()->fnClosePopup(ePOPUP_NUMBER_THEME);
    popups()->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
}
