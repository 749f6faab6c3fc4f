// GamePlayOneLine: the OneLine screen: draw the figure in one stroke.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class GamePlayOneLine : public GamePlayBase {
public:
    GamePlayOneLine() = default;
    ~GamePlayOneLine() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStageCreate(bool reset);
    // One hint; paid tells whether the price is charged.
    void fnHint(bool paid, int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;
    void fnUndo();
    // Per-frame update; the hub calls it while the puzzle state runs.
    void fnTick(float dt);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "GamePlayOneLine"; }
};
