// GamePopupImgPopupBox: the picture notice (every NumberLink cell must be filled).
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupImgPopupBox : public GamePopupBase {
public:
    // Curtain, frame and the OK bar; it shows nothing yet.
    GamePopupImgPopupBox();
    // Black curtain, the OK caption and handler; the close button stays hidden.
    void initUI();
    // Empties the box: no curtain, no OK button, no picture or text.
    void fnWhitePopupInit();
    // Asked for what it shows already, or for nothing, the box closes; otherwise it is refilled and opens.
    void fnWhitePopupShow(eIMG_POPUP_BOX_TYPE type, std::string title, std::string text, std::string image);
    void fnWhitePopupNumberLinkNotAllFill(std::string title, std::string text, std::string image);
    // For the NumberLink notice it points at the help button and lets the board stop blinking; then closes.
    void CBOKBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eIMG_POPUP_BOX_TYPE getContentType() const { return m_eContentType; }
    eng::Sprite* getImage() const { return m_pImg; }
    eng::Label* getTextLabel() const { return m_pTextLB; }

    const char* typeName() const override { return "GamePopupImgPopupBox"; }

private:
    eng::Sprite* m_pImg = nullptr;
    eng::Label* m_pTextLB = nullptr;
    eIMG_POPUP_BOX_TYPE m_eContentType = eIMG_POPUP_BOX_TYPE_NONE;
};
