// GamePopupImgPopupBox: the box's frame and the choice between showing and closing; its picture and text come later.
#include "popup/game_popup_img_popup_box.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/plain_popup.h"

void GamePopupImgPopupBox::initUI() {
    lumareef::buildPlainPopup(this, lumareef::popupText(181), eng::Size(630.f, 577.f));
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B::black());
        m_pCurtain->setOpacity(178);
    }
    // Only the OK button leaves the box.
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(false);
    lumareef::closeKindOnPress(getOKBtn(), ePOPUP_NUMBER_IMG_POPUP_BOX, lumareef::PopupGate::Tutorial, false);
}

void GamePopupImgPopupBox::fnWhitePopupShow(eIMG_POPUP_BOX_TYPE type, std::string title, std::string /*text*/,
                                            std::string /*image*/) {
    if (type == m_eContentType) {
        setVisible(false);
        return;
    }
    m_eContentType = eIMG_POPUP_BOX_TYPE_NONE;
    if (type == eIMG_POPUP_BOX_TYPE_NONE) {
        setVisible(false);
        return;
    }
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(title);
    m_eContentType = type;
    setVisible(true);
}
