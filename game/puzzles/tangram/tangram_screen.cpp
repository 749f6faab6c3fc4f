// TangramGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/tangram/tangram_screen.h"

void TangramGamePlay::fnInit() { fnStageCreate(false); }
void TangramGamePlay::fnStageCreate(bool reset) { fnStageBuildPrologue(reset); }
void TangramGamePlay::fnHint(int /*price*/) {}
bool TangramGamePlay::fnIsTutorial() const { return false; }
void TangramGamePlay::fnTick(float /*dt*/) {}
bool TangramGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void TangramGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void TangramGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
