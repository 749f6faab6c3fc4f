// MazeDashGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/maze_dash/maze_dash_screen.h"

void MazeDashGamePlay::fnInit() { fnStageCreate(false); }
void MazeDashGamePlay::fnStageCreate(bool reset) { fnStageBuildPrologue(reset); }
void MazeDashGamePlay::fnHint(int /*price*/) {}
bool MazeDashGamePlay::fnIsTutorial() const { return false; }
bool MazeDashGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void MazeDashGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void MazeDashGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
