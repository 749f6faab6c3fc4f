// GamePopupImgPopupBox: the box's frame and the choice between showing and closing; its picture and text come later.
#include "popup/game_popup_img_popup_box.h"

#include "engine/label.h"
#include "popup/plain_popup.h"

void GamePopupImgPopupBox::initUI() {
    lumareef::buildPlainPopup(this, lumareef::popupText(181), eng::Size(630.f, 577.f));
    lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_IMG_POPUP_BOX, lumareef::PopupGate::Tutorial, false);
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
