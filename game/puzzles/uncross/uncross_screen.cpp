// UnCrossGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/uncross/uncross_screen.h"

void UnCrossGamePlay::fnInit() {
    schedule([this](float dt) { fnOwnTick(dt); }, "un_cross_game_play_tick");
    fnStageCreate(false);
}
void UnCrossGamePlay::fnOwnTick(float /*dt*/) {}
void UnCrossGamePlay::fnStageCreate(bool reset) { fnStageBuildPrologue(reset); }
void UnCrossGamePlay::Use_Hint(int /*price*/) {}
bool UnCrossGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void UnCrossGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void UnCrossGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
