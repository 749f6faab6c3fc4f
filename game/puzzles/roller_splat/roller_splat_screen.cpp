// RollerSplatGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/roller_splat/roller_splat_screen.h"

void RollerSplatGamePlay::fnInit() {
    schedule([this](float dt) { fnOwnTick(dt); }, "roller_splat_game_play_tick");
    fnStageCreate(false);
}
void RollerSplatGamePlay::fnOwnTick(float /*dt*/) {}
void RollerSplatGamePlay::fnStageCreate(bool reset) { fnStageBuildPrologue(reset); }
void RollerSplatGamePlay::Use_Hint(int /*price*/) {}
bool RollerSplatGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void RollerSplatGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void RollerSplatGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
