// SquareGamePlay: the Square screen: fit square pieces from the tray into the board.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class SquareGamePlay : public GamePlayBase {
public:
    SquareGamePlay() = default;
    ~SquareGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // Builds the next stage.
    void fnCreateStage();
    // With true: restarts the current stage.
    void fnResetMap(bool reset);
    // One hint for the price (0: free).
    void fnHint(int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;
    // Per-frame update; the hub calls it while the puzzle state runs.
    void fnTick(float dt);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "SquareGamePlay"; }
};
