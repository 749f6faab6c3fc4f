// GamePopupHelp: the how-to-play page of the running puzzle; frameless, so it opens and closes without animation.
#pragma once

#include "popup/game_popup_base.h"

namespace eng::ui {
class Button;
}

class GamePopupHelp : public GamePopupBase {
public:
    // Builds the page background and the back button, then hides the popup.
    void initUI();
    // Lays out the first page for the running puzzle; for now only the white background.
    void setting_Tutorial();
    // The NumberLink second page; for now only the white background.
    void fnNumberLinkTutorialSecondPage();
    // The back button: only while the help is on top, back to the first page, then closed.
    void menuCloseCallback_Yes(eng::Ref* sender);

    const char* typeName() const override { return "GamePopupHelp"; }

private:
    void fnWhiteBackground();
    eng::ui::Button* m_pBackBtn = nullptr;
};
