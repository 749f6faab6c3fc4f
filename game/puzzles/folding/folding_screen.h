// FoldingGamePlay: the Folding screen: fold the paper onto the pattern.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class FoldingGamePlay : public GamePlayBase {
public:
    FoldingGamePlay() = default;
    ~FoldingGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStateCreate(bool reset);
    // One hint for the price (0: free).
    void fnHint(int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "FoldingGamePlay"; }
};
