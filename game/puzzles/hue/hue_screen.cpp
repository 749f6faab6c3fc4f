// HueGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/hue/hue_screen.h"

void HueGamePlay::fnInit() {}
void HueGamePlay::fnStageCreate(bool /*reset*/) {}
void HueGamePlay::fnHint(int /*price*/) {}
bool HueGamePlay::fnIsTutorial() const { return false; }
bool HueGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void HueGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void HueGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
