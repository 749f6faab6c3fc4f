// GamePopupMessageBox: the one-button message; for now its frame, title, body and button.
#pragma once

#include <string>

#include "engine/types.h"
#include "popup/game_popup_base.h"

class GamePopupMessageBox : public GamePopupBase {
public:
    // Curtain, frame and the one-button bar.
    GamePopupMessageBox();
    // The button and the close button close the box; the body label joins the frame.
    void initUI();
    // Prepares the box for showing: curtain opacity, title and body; the close button only with the network flag.
    void fnBluePopupShow(std::string title, std::string body, eng::Vec2 offset, float curtainOpacity, bool slideIn,
                         bool network);
    eng::Label* getBodyLabel() const { return m_pBodyLB; }

    const char* typeName() const override { return "GamePopupMessageBox"; }

private:
    eng::Label* m_pBodyLB = nullptr;
    bool m_bNetwork = false;
};
