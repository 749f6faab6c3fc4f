// GamePopupTextPopup: frame, body label and the refill of title and text; the OK caption comes later.
#include "popup/game_popup_text_popup.h"

#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "popup/plain_popup.h"

GamePopupTextPopup::GamePopupTextPopup() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(186), eng::Size(630.f, 575.f), eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(12, 72, 102), eng::Color3B(57, 57, 57));
}

void GamePopupTextPopup::fnInit() {
    using lumareef::PopupGate;
    lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_TEXT_POPUP, PopupGate::TutorialAndLevelUpLock);
    lumareef::closeKindOnPress(getOKBtn(), ePOPUP_NUMBER_TEXT_POPUP, PopupGate::TutorialAndLevelUpLock);
    if (m_pPopupBG == nullptr) return;
    m_pBodyLB = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(lumareef::popupText(2), "", 40.f, eng::Size(),
                                                                   eng::TextHAlignment::Center,
                                                                   eng::TextVAlignment::Center, false);
    if (m_pBodyLB == nullptr) return;
    const eng::Size frame = m_pPopupBG->getContentSize();
    m_pBodyLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pBodyLB->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * 0.5f));
    m_pPopupBG->addChild(m_pBodyLB);
}

void GamePopupTextPopup::fnUpdate(std::string title, std::string text) {
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(title);
    if (m_pBodyLB != nullptr) m_pBodyLB->setString(text);
}
