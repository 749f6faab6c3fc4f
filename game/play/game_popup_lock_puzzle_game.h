// GamePopupLockPuzzleGame: a locked puzzle kind, the clears it still needs and two ways in: opening it with
// coins, or a trial granted by an accepted reward offer.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "play/puzzle_list_lock_popup.h"
#include "popup/game_popup_base.h"

struct tagPUZZLEGAMEINFO;

class GamePopupLockPuzzleGame : public GamePopupBase {
public:
    GamePopupLockPuzzleGame();

    // The close button's handler and the message labels.
    void fnInit();
    // Fills the popup after it is shown; a reused popup shows only the new content.
    void fnPuzzleGame(std::string image, std::string title, std::string message, std::string extra,
                      tagPUZZLEGAMEINFO* puzzle);
    // Hidden at once and kept; the puzzle list opens again, rebuilt.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnOpenWithCoin(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // The trial button before the first trial: asks for the reward offer.
    void fnADSLimitedOpen(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // The trial button of a kind already on trial: straight back in.
    void fnPuzzleIn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnPuzzleGameOpen();
    // The accepted offer: grants the trial and starts it.
    void fnCompleteWatchRewardADS() override;

    eng::Sprite* getIcon() const { return m_parts.icon; }
    eng::Label* getMessageLabel() const { return m_parts.message; }
    eng::Label* getSubMessageLabel() const { return m_parts.subMessage; }
    const char* typeName() const override { return "GamePopupLockPuzzleGame"; }

private:
    void fnRemoveButtons();
    void fnTrialButton(eng::ui::Button& button);

    lumareef::LockPopupParts m_parts;
};
