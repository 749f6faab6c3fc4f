// The board's move into the result layout.
#include "play/board_to_result.h"

#include <vector>

#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/node.h"
#include "play/game_play_base.h"

namespace lumareef {

// Scales and moves the cleared board into the result layout, as one spawned action. Scale, height
// and x are read at the call, so the move still ends there if the board shifts during the delay.
eng::Action* moveBoardToResult(eng::Node& board, float delay, float duration, const BoardMoveCalls& calls,
                               ResultScale scale) {
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(board);
    const float now = board.getScale();
    // An equal scale counts as not smaller: at 0.6 now and 0.6 or 0.8 in the layout, the board
    // goes to 0.3.
    const float to = scale == ResultScale::AlwaysShrinks && !(target.scale < now) ? now / 2 : target.scale;
    eng::FiniteTimeAction* move = eng::Spawn::create(
        eng::ScaleTo::create(duration, to), eng::MoveTo::create(duration, {board.getPositionX(), target.centreY}));
    if (delay <= 0.f && !calls.atStart && !calls.then) return board.runAction(move);
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(delay)};
    if (calls.atStart) steps.push_back(eng::CallFunc::create(calls.atStart));
    steps.push_back(move);
    if (calls.then) steps.push_back(eng::CallFunc::create(calls.then));
    return board.runAction(eng::Sequence::create(steps));
}

}  // namespace lumareef
