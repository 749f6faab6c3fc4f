// GamePopupImgPopupBox: building, the choice between showing and closing, the NumberLink content and its OK.
#include "popup/game_popup_img_popup_box.h"

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_ui_mgr.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/number_link/number_link_screen.h"

// Keeps one notice box that is emptied and refilled by content type. The constructor builds the
// frame, initUI wires the OK button, and fnWhitePopupShow then decides: a type already held or one
// it has no content for hides the box, while the NumberLink type clears it, fills it and shows it.
// m_eContentType carries the state between these calls; the OK handler reads it to choose the
// follow-up and resets it before closing.
GamePopupImgPopupBox::GamePopupImgPopupBox() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(181), eng::Size(630.f, 577.f), eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

void GamePopupImgPopupBox::initUI() {
    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B::black());
        m_pCurtain->setOpacity(178);
    }
    // The button was made by the constructor; without it the box has no caption and no handler,
    // and the rest of the setup still runs.
    if (eng::ui::Button* ok = getOKBtn()) {
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(293), 38, eng::Color3B::white());
        ok->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBOKBtn(s, e); });
    }
    // Only the OK button leaves the box.
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(false);
}

void GamePopupImgPopupBox::fnWhitePopupInit() {
    if (m_pCurtain != nullptr) {
        m_pCurtain->setVisible(false);
        m_pCurtain->setOpacity(255);
    }
    if (eng::ui::Button* ok = getOKBtn()) ok->setVisible(false);
    // Picture and text are made anew for each filling, so the old ones leave the frame first. The
    // pointers are then cleared, as they may refer to released nodes and the getters hand them
    // out.
    if (m_pImg != nullptr) m_pImg->removeFromParent();
    if (m_pTextLB != nullptr) m_pTextLB->removeFromParent();
    m_pImg = nullptr;
    m_pTextLB = nullptr;
    m_eContentType = eIMG_POPUP_BOX_TYPE_NONE;
}

void GamePopupImgPopupBox::fnWhitePopupShow(eIMG_POPUP_BOX_TYPE type, std::string title, std::string text,
                                            std::string image) {
    // An empty box holds the NONE type, so asking an empty box for NONE also ends here.
    if (type == m_eContentType) {
        setVisible(false);
        return;
    }
    fnWhitePopupInit();
    if (type == eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL) {
        fnWhitePopupNumberLinkNotAllFill(std::move(title), std::move(text), std::move(image));
    } else {
        setVisible(false);
        return;
    }
    // Set after the filling because fnWhitePopupInit has just put the type back to NONE.
    m_eContentType = type;
    setVisible(true);
}

void GamePopupImgPopupBox::fnWhitePopupNumberLinkNotAllFill(std::string title, std::string text, std::string image) {
    if (m_pCurtain != nullptr) {
        m_pCurtain->setVisible(true);
        m_pCurtain->setOpacity(178);
    }
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(title);
    // Picture and text are children of the frame, so without a frame neither is made and both
    // pointers stay null.
    if (m_pPopupBG != nullptr) {
        const eng::Size frame = m_pPopupBG->getContentSize();
        m_pImg = GameImageMgr::getShareGameImageMgr()->fnCreateImg(std::move(image), false, false, false, false);
        if (m_pImg != nullptr) {
            m_pImg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // Places are shares of the frame: at 630 by 577 the picture's centre is at about (315,
            // 346) and the text's at about (315, 179).
            m_pImg->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * 0.6f));
            m_pPopupBG->addChild(m_pImg);
        }
        m_pTextLB = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
            text, "", 26.f, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
        if (m_pTextLB != nullptr) {
            m_pTextLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            m_pTextLB->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * 0.31f));
            m_pPopupBG->addChild(m_pTextLB);
        }
    }
    // fnWhitePopupInit hid the button, so the filling has to bring it back.
    if (eng::ui::Button* ok = getOKBtn()) ok->setVisible(true);
}

void GamePopupImgPopupBox::CBOKBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_IMG_POPUP_BOX, event, lumareef::PopupGate::Tutorial)) return;
    if (m_eContentType == eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL) {
        GameUIMgr::getShareGameUIMgr()->fnHelpHandAction(true);
        // The screen may be absent; the help hand is still shown and the box still closes.
        if (NumberLinkGamePlay* screen = GameBase::getShareGameBase()->getNumberLinkGamePlay())
            screen->fnNotAllFillActionStart();
    }
    // Left at the NumberLink type, the next request for the same notice would count as already
    // shown and hide the box.
    m_eContentType = eIMG_POPUP_BOX_TYPE_NONE;
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_IMG_POPUP_BOX);
}
