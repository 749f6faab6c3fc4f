// SudokuGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/sudoku/sudoku_screen.h"

void SudokuGamePlay::fnInit() {}
void SudokuGamePlay::fnStageCreate(bool /*reset*/) {}
void SudokuGamePlay::fnHint(int /*price*/) {}
bool SudokuGamePlay::fnisTutorial() const { return false; }
void SudokuGamePlay::fnUndo() {}
bool SudokuGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void SudokuGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void SudokuGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
