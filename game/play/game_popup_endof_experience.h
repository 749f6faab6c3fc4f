// GamePopupEndofExperience: a locked kind's trial is used up; only the coin opening is left.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "play/puzzle_list_lock_popup.h"
#include "popup/game_popup_base.h"

struct tagPUZZLEGAMEINFO;

class GamePopupEndofExperience : public GamePopupBase {
public:
    GamePopupEndofExperience();

    // The close button's handler and the message labels.
    void fnInit();
    // Fills the popup before it is shown; the kind's record gives the price.
    void fnPuzzleGame(std::string image, std::string title, std::string message, std::string extra,
                      tagPUZZLEGAMEINFO* puzzle);
    // Closes with the animation; whatever lies under it stays.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnOpenWithCoin(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnPuzzleGameOpen();

    eng::Sprite* getIcon() const { return m_parts.icon; }
    eng::Label* getMessageLabel() const { return m_parts.message; }
    eng::Label* getSubMessageLabel() const { return m_parts.subMessage; }
    const char* typeName() const override { return "GamePopupEndofExperience"; }

private:
    lumareef::LockPopupParts m_parts;
    eng::Node* m_pCoinRow = nullptr;  // on the single button
};
