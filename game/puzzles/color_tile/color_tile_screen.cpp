// ColorTileGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/color_tile/color_tile_screen.h"

void ColorTileGamePlay::fnInit() {}
void ColorTileGamePlay::fnStateCreate(bool /*reset*/) {}
void ColorTileGamePlay::fnHint(int /*price*/) {}
bool ColorTileGamePlay::fnIsTutorial() const { return false; }
void ColorTileGamePlay::fnColorBlindnessChangeGame() {}
bool ColorTileGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void ColorTileGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void ColorTileGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
