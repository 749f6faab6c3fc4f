// GamePopupTextPopup: frame, OK caption, body label, the refill of title and text and the guarded close.
#include "popup/game_popup_text_popup.h"

#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"

// Shows a notice with a title, one body text and an OK button. The constructor makes the frame and
// the button bar, and fnInit then wires, captions and fills what it finds there, so the two run in
// that order. fnUpdate can replace both texts at any later time. The close and OK buttons share
// one path, CBCloseBtn, which asks the popup manager to close this kind.
GamePopupTextPopup::GamePopupTextPopup() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(186), eng::Size(630.f, 575.f), eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(12, 72, 102), eng::Color3B(57, 57, 57));
}

void GamePopupTextPopup::fnInit() {
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    const auto close = [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); };
    if (m_pCloseBtn != nullptr) m_pCloseBtn->addTouchEventListener(close);
    if (eng::ui::Button* ok = getOKBtn()) {
        ok->addTouchEventListener(close);
        labels->fnFontName(ok, lumareef::popupText(293), 38, eng::Color3B::white());
    }
    // Without a frame the body label is never made: m_pBodyLB stays null and fnUpdate leaves the
    // text out.
    if (m_pPopupBG == nullptr) return;
    m_pBodyLB = labels->fnLabelCreate(lumareef::popupText(2), "", 40.f, eng::Size(), eng::TextHAlignment::Center,
                                      eng::TextVAlignment::Center, false);
    if (m_pBodyLB == nullptr) return;
    const eng::Size frame = m_pPopupBG->getContentSize();
    m_pBodyLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // With the anchor in the label's middle, a 630 by 575 frame puts its centre at (315, 287.5),
    // so texts of different length stay centred.
    m_pBodyLB->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * 0.5f));
    m_pPopupBG->addChild(m_pBodyLB);
}

void GamePopupTextPopup::fnUpdate(std::string title, std::string text) {
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(title);
    if (m_pBodyLB != nullptr) m_pBodyLB->setString(text);
}

void GamePopupTextPopup::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    // Called before the guard, so that the feedback also gets the touch phases on which the button
    // does not act.
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_TEXT_POPUP, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TEXT_POPUP);
}
