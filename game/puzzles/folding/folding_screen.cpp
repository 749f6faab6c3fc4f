// FoldingGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/folding/folding_screen.h"

void FoldingGamePlay::fnInit() {}
void FoldingGamePlay::fnStateCreate(bool /*reset*/) {}
void FoldingGamePlay::fnHint(int /*price*/) {}
bool FoldingGamePlay::fnIsTutorial() const { return false; }
bool FoldingGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void FoldingGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void FoldingGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
