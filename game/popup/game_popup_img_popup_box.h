// GamePopupImgPopupBox: the picture notice (every NumberLink cell must be filled); for now a titled frame, OK bar.
#pragma once

#include <string>

#include "popup/game_popup_base.h"

class GamePopupImgPopupBox : public GamePopupBase {
public:
    // Builds the frame and the OK bar; the OK button closes the box.
    void initUI();
    // Asked for what it shows already, or for nothing, the box closes; otherwise it takes the title and opens.
    void fnWhitePopupShow(eIMG_POPUP_BOX_TYPE type, std::string title, std::string text, std::string image);
    eIMG_POPUP_BOX_TYPE getContentType() const { return m_eContentType; }

    const char* typeName() const override { return "GamePopupImgPopupBox"; }

private:
    eIMG_POPUP_BOX_TYPE m_eContentType = eIMG_POPUP_BOX_TYPE_NONE;
};
