// BridgeGamePlay: the Bridge screen: join the islands with bridges.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class BridgeGamePlay : public GamePlayBase {
public:
    BridgeGamePlay() = default;
    ~BridgeGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStateCreate(bool reset);
    // One hint for the price (0: free).
    void fnHint(int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;
    void fnUndo();
    // Recolours the board for the colour-blind setting.
    void fnColorBlindnessChangeGame();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "BridgeGamePlay"; }
};
