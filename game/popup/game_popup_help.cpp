// GamePopupHelp: the page's background and back button; the pictures and descriptions come later.
#include "popup/game_popup_help.h"

#include "core/game_button_mgr.h"
#include "core/game_math.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"

void GamePopupHelp::initUI() {
    fnCreateCurtain();
    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B::black());
        m_pCurtain->setOpacity(178);
    }
    m_pBackBtn = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "howtodo/btn_back_b0001.png", "howtodo/btn_back_b0001.png", "", eng::ui::Widget::TextureResType::LOCAL, false,
        false);
    if (m_pBackBtn != nullptr) {
        const eng::Vec2 at = GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(90.f, 140.f));
        m_pBackBtn->setPosition(at);
        m_pBackBtn->addClickEventListener([this](eng::Ref* sender) { menuCloseCallback_Yes(sender); });
        addChild(m_pBackBtn, 2);
    }
    setting_Tutorial();
    // Still without a number and without a frame: this hides the layer and releases nothing.
    setVisible(false);
}

void GamePopupHelp::fnWhiteBackground() {
    if (m_pCurtain == nullptr) return;
    m_pCurtain->setColor(eng::Color3B::white());
    m_pCurtain->setOpacity(255);
}

void GamePopupHelp::setting_Tutorial() { fnWhiteBackground(); }

void GamePopupHelp::fnNumberLinkTutorialSecondPage() { fnWhiteBackground(); }

void GamePopupHelp::menuCloseCallback_Yes(eng::Ref* /*sender*/) {
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    if (popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_HELP) return;
    setting_Tutorial();
    popups->fnClosePopup(ePOPUP_NUMBER_HELP);
}
