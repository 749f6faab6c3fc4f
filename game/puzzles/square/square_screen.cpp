// SquareGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/square/square_screen.h"

void SquareGamePlay::fnInit() { fnCreateStage(); }
void SquareGamePlay::fnCreateStage() { fnStageBuildPrologue(false); }
void SquareGamePlay::fnResetMap(bool reset) { fnStageBuildPrologue(reset); }
void SquareGamePlay::fnHint(int /*price*/) {}
bool SquareGamePlay::fnIsTutorial() const { return false; }
void SquareGamePlay::fnTick(float /*dt*/) {}
bool SquareGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void SquareGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void SquareGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
