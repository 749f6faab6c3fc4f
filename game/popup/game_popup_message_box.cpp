// GamePopupMessageBox: frame, body and the refill before every show; the slide-in and the network button come later.
#include "popup/game_popup_message_box.h"

#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/plain_popup.h"

GamePopupMessageBox::GamePopupMessageBox() {
    fnCreateCurtain();
    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B::black());
        m_pCurtain->setOpacity(178);
    }
    fnCreatePopupBG(lumareef::popupText(2), eng::Size(630.f, 477.f), eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

void GamePopupMessageBox::initUI() {
    lumareef::closeKindOnPress(getOKBtn(), ePOPUP_NUMBER_MESSAGE_BOX, lumareef::PopupGate::Tutorial, false);
    lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_MESSAGE_BOX, lumareef::PopupGate::Tutorial, false);
    if (m_pPopupBG == nullptr) return;
    m_pBodyLB = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(lumareef::popupText(2), "", 40.f, eng::Size(),
                                                                   eng::TextHAlignment::Center,
                                                                   eng::TextVAlignment::Center, false);
    if (m_pBodyLB == nullptr) return;
    const eng::Size frame = m_pPopupBG->getContentSize();
    m_pBodyLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pBodyLB->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * 0.515f));
    m_pPopupBG->addChild(m_pBodyLB, 49);
}

void GamePopupMessageBox::fnBluePopupShow(std::string title, std::string body, eng::Vec2 /*offset*/,
                                          float curtainOpacity, bool /*slideIn*/, bool network) {
    if (m_pCurtain != nullptr) {
        m_pCurtain->setOpacity(static_cast<uint8_t>(curtainOpacity));
        m_pCurtain->setVisible(true);
    }
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(title);
    if (m_pBodyLB != nullptr) m_pBodyLB->setString(body);
    m_bNetwork = network;
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(network);
}
