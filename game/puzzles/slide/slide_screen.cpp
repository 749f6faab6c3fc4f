// SlideGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/slide/slide_screen.h"

void SlideGamePlay::fnInit() { fnStageCreate(false); }
void SlideGamePlay::fnStageCreate(bool reset) { fnStageBuildPrologue(reset); }
void SlideGamePlay::fnHint(int /*price*/) {}
void SlideGamePlay::fnUndo() {}
bool SlideGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void SlideGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void SlideGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
