// GamePlayOneLine: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/one_line/one_line_screen.h"

void GamePlayOneLine::fnInit() { fnStageCreate(false); }
void GamePlayOneLine::fnStageCreate(bool reset) { fnStageBuildPrologue(reset); }
void GamePlayOneLine::fnHint(bool /*paid*/, int /*price*/) {}
bool GamePlayOneLine::fnIsTutorial() const { return false; }
void GamePlayOneLine::fnUndo() {}
void GamePlayOneLine::fnTick(float /*dt*/) {}
bool GamePlayOneLine::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void GamePlayOneLine::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void GamePlayOneLine::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
