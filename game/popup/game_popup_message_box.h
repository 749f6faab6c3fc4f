// GamePopupMessageBox: the one-button message, optionally with a way to the Wi-Fi settings.
#pragma once

#include <string>

#include "engine/types.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupMessageBox : public GamePopupBase {
public:
    // Black curtain, frame and the one-button bar.
    GamePopupMessageBox();
    // Wires the OK and close buttons; the caption joins the OK button, the body label the frame.
    void initUI();
    // Prepares the box for showing: curtain opacity, frame place (sliding in or not), texts, network flag.
    void fnBluePopupShow(std::string title, std::string body, eng::Vec2 offset, float curtainOpacity, bool slideIn,
                         bool network);
    // Opens the Wi-Fi settings first when the network flag is set, then closes.
    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Nothing of its own to release.
    void fnDestroy() {}

    eng::Label* getBodyLabel() const { return m_pBodyLB; }
    eng::Label* getButtonLabel() const { return m_pBtnLB; }
    bool getNetwork() const { return m_bNetwork; }

    const char* typeName() const override { return "GamePopupMessageBox"; }

private:
    eng::Label* m_pBodyLB = nullptr;
    eng::Label* m_pBtnLB = nullptr;
    bool m_bNetwork = false;
};
