// RollerSplatGamePlay: the RollerSplat screen: roll the ball until every cell is painted.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class RollerSplatGamePlay : public GamePlayBase {
public:
    RollerSplatGamePlay() = default;
    ~RollerSplatGamePlay() override = default;

    // Builds the screen and schedules its own tick; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStageCreate(bool reset);
    // One hint for the price (0: free).
    void Use_Hint(int price);
    // The stage being played (1 is the tutorial stage); 0 before the first stage build.
    int getCurrentStage() const { return m_nCurrentStage; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "RollerSplatGamePlay"; }

private:
    void fnOwnTick(float dt);
    int m_nCurrentStage = 0;
};
