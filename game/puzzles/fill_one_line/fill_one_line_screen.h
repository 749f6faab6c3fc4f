// FillOneLineGamePlay: the FillOneLine screen: fill every cell with one path.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class FillOneLineGamePlay : public GamePlayBase {
public:
    FillOneLineGamePlay() = default;
    ~FillOneLineGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStageCreate(bool reset);
    // One hint for the price (0: free).
    void fnHint(int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;
    // The stage being played (1 is the tutorial stage); 0 before the first stage build.
    int getCurrentStage() const { return m_nCurrentStage; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "FillOneLineGamePlay"; }

private:
    int m_nCurrentStage = 0;
};
