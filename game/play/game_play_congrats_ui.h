// GamePlayCongratsUI: the panel shown when every stage of a puzzle kind is cleared.
#pragma once

#include "core/game_enums.h"
#include "core/game_ui_base.h"

class GamePlayCongratsUI : public GameUiBase {
public:
    GamePlayCongratsUI() = default;
    ~GamePlayCongratsUI() override = default;

    void fnInit() override {}
    // With true shows the congratulation for the puzzle whose state was left; with false hides it.
    void fnShow(bool show, eGAME_STATE state);
    eGAME_STATE getShownState() const { return m_eState; }

    const char* typeName() const override { return "GamePlayCongratsUI"; }

private:
    eGAME_STATE m_eState = eGAME_STATE_START;
};
