// HueGamePlay: the Hue screen: put the colour tiles into their gradient.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class HueGamePlay : public GamePlayBase {
public:
    HueGamePlay() = default;
    ~HueGamePlay() override = default;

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

    const char* typeName() const override { return "HueGamePlay"; }

private:
    int m_nCurrentStage = 0;
};
