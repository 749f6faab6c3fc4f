// FillOneLineGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/fill_one_line/fill_one_line_screen.h"

void FillOneLineGamePlay::fnInit() {}
void FillOneLineGamePlay::fnStageCreate(bool /*reset*/) {}
void FillOneLineGamePlay::fnHint(int /*price*/) {}
bool FillOneLineGamePlay::fnIsTutorial() const { return false; }
bool FillOneLineGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void FillOneLineGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void FillOneLineGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
