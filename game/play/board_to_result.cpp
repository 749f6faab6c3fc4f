// The board's move into the result layout.
#include "play/board_to_result.h"

#include <algorithm>
#include <vector>

#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/node.h"
#include "play/game_play_base.h"

namespace lumareef {

namespace {

// The board's end scale by the rule, from the layout's scale and the board's scale now; in ResultScale's order.
float layoutScale(float layout, float /*now*/) { return layout; }
float alwaysShrinks(float layout, float now) { return layout < now ? layout : now / 2; }
float lessATenthWithinView(float layout, float /*now*/) {
    const eng::Size view = eng::Director::getInstance()->getVisibleSize();
    return std::min(layout - 0.1f, std::min(view.width / 720.f * 0.85f, view.height / 1280.f * 0.85f));
}
constexpr float (*kScaleRules[])(float, float) = {&layoutScale, &alwaysShrinks, &lessATenthWithinView};

}  // namespace

eng::Action* moveBoardToResult(eng::Node& board, float delay, float duration, const BoardMoveCalls& calls,
                               ResultScale scale) {
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(board);
    const float now = board.getScale();
    const float to = kScaleRules[static_cast<size_t>(scale)](target.scale, now);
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
