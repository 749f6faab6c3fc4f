// MazeDashGamePlay: the MazeDash screen: swipe through the maze.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class MazeDashGamePlay : public GamePlayBase {
public:
    MazeDashGamePlay() = default;
    ~MazeDashGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStageCreate(bool reset);
    // One hint for the price (0: free).
    void fnHint(int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "MazeDashGamePlay"; }
};
