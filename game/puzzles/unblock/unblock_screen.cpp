// UnblockGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/unblock/unblock_screen.h"

void UnblockGamePlay::fnInit() { fnStageCreate(false); }
void UnblockGamePlay::fnStageCreate(bool reset) { fnStageBuildPrologue(reset); }
void UnblockGamePlay::fnHint(int /*price*/) {}
void UnblockGamePlay::fnUndo() {}
bool UnblockGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void UnblockGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void UnblockGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
