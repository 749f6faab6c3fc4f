// PipeGamePlay: the Pipe screen: turn the pipe pieces until the water flows.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class PipeGamePlay : public GamePlayBase {
public:
    PipeGamePlay() = default;
    ~PipeGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStageCreate(bool reset);
    // One hint for the price (0: free).
    void fnHint(int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;
    void fnUndo();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "PipeGamePlay"; }
};
