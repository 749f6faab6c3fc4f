// ColorTileGamePlay: the ColorTile screen: clear the colour tiles with lasers.
#pragma once

#include "engine/event.h"
#include "play/game_play_base.h"

class ColorTileGamePlay : public GamePlayBase {
public:
    ColorTileGamePlay() = default;
    ~ColorTileGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStateCreate(bool reset);
    // One hint for the price (0: free).
    void fnHint(int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;
    // Recolours the board for the colour-blind setting.
    void fnColorBlindnessChangeGame();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "ColorTileGamePlay"; }
};
