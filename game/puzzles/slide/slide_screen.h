// SlideGamePlay: the Slide screen: slide the numbered tiles into order.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class SlideGamePlay : public GamePlayBase {
public:
    SlideGamePlay() = default;
    ~SlideGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStageCreate(bool reset);
    // One hint for the price (0: free).
    void fnHint(int price);
    void fnUndo();
    // The stage being played (1 is the tutorial stage); 0 before the first stage build.
    int getCurrentStage() const { return m_nCurrentStage; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "SlideGamePlay"; }

private:
    int m_nCurrentStage = 0;
};
