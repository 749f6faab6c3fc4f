// GamePopupReview: its layout, and the rate button that records the review before the store page opens.
#include "popup/game_popup_review.h"

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/game_user_data.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr int kTitle = 281;
constexpr int kMessage = 282;
constexpr int kRateCaption = 2;
constexpr int kLaterCaption = 283;

// The shared gate for both buttons: it plays the click sound only for an event that will be acted
// on, so callers must do nothing more when it returns false.
bool acts(TouchEventType event) {
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_REVIEW, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return false;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    return true;
}

}  // namespace

// The right button leads to the rating and the left one puts it off; with the close button hidden,
// these two are the popup's own ways out. Each is bound only if fnTwoBtnCreate left it non-null.
void GamePopupReview::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(516.f, 423.f), eng::Color3B::white(), true, 74.f,
                    eng::Color3B(12, 72, 102));
    // Two buttons of 258 exactly fill the frame width of 516, so the two sizes have to change
    // together.
    fnTwoBtnCreate(eng::Size(258.f, 92.f), eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57),
                   eng::Color3B(81, 159, 165), eng::Color3B(57, 57, 57));
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(false);
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    if (m_pRightHalfBtn != nullptr) {
        m_pRightHalfBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBStarBtn(s, e); });
        labels->fnFontName(m_pRightHalfBtn, lumareef::popupText(kRateCaption), 38, eng::Color3B::white());
    }
    if (m_pLeftHalfBtn != nullptr) {
        m_pLeftHalfBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
        labels->fnFontName(m_pLeftHalfBtn, lumareef::popupText(kLaterCaption), 38, eng::Color3B::white());
    }
    // Both buttons are bound by now, so without a frame only the message is missing.
    if (m_pPopupBG == nullptr) return;
    // Japanese lines run longer in the same width.
    const float size = labels->fnGetCurrentLanguage() == "ja" ? 28.f : 34.f;
    m_pMessageLB = labels->fnLabelCreate(lumareef::popupText(kMessage), "", size, eng::Size(),
                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (m_pMessageLB == nullptr) return;
    m_pMessageLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // x = 258 is the middle of the 516 wide frame, given the centre anchor.
    m_pMessageLB->setPosition(eng::Vec2(258.f, 207.f));
    m_pPopupBG->addChild(m_pMessageLB);
}

// Feedback comes before the gate, so it also sees the events that acts rejects. After fnClosePopup
// only shared objects are used, so the rest does not depend on this popup still existing.
void GamePopupReview::CBStarBtn(eng::Ref* sender, TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!acts(event)) return;
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_REVIEW);
    // Set ahead of fnReviewGo, so the flag is already in place when the store page is asked for.
    GameBase::getShareGameBase()->setADSInAppPuase(true);
    // Recorded first: the prompt never comes back, whether or not the store page opens.
    GameUserData::getShareGameUserData()->fnReviewView();
    GameJniHelper::getShareGameJniHelper()->fnReviewGo();
}

// Only closes the popup. Unlike CBStarBtn it neither calls fnReviewView nor sets the pause flag,
// so putting the rating off is not recorded as a review.
void GamePopupReview::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!acts(event)) return;
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_REVIEW);
}
