// PipeGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/pipe/pipe_screen.h"

void PipeGamePlay::fnInit() { fnStageCreate(false); }
void PipeGamePlay::fnStageCreate(bool reset) { fnStageBuildPrologue(reset); }
void PipeGamePlay::fnHint(int /*price*/) {}
bool PipeGamePlay::fnIsTutorial() const { return false; }
void PipeGamePlay::fnUndo() {}
bool PipeGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void PipeGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void PipeGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
