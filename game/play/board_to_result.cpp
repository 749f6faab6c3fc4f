// The board's move into the result layout.
#include "play/board_to_result.h"

#include <algorithm>
#include <vector>

#include "base/game_math.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/node.h"
#include "play/game_play_base.h"

namespace lumareef {

namespace {

using Target = GamePlayBase::ResultLayoutTarget;

// The board's end scale and height by the rule, from the layout's and the board's scale now; in ResultScale's order.
Target layoutScale(Target layout, float /*now*/) { return layout; }
Target alwaysShrinks(Target layout, float now) {
    // Equality counts as not smaller: with the layout and the board both at 0.8, the target is
    // 0.4.
    layout.scale = layout.scale < now ? layout.scale : now / 2;
    return layout;
}
Target lessATenthWithinView(Target layout, float /*now*/) {
    const eng::Size view = eng::Director::getInstance()->getVisibleSize();
    // The tenth comes off before the cap: in a 720 x 1280 view, a layout scale of 1.0 drops to 0.9
    // and is then held at 0.85, while 0.8 ends at 0.7.
    layout.scale = std::min(layout.scale - 0.1f, std::min(view.width / 720.f * 0.85f, view.height / 1280.f * 0.85f));
    return layout;
}
Target inInverseScaledScreen(Target layout, float now) {
    layout.scale *= now;
    // Tested on the product, not on the layout's own scale: 0.6 on a board at 1.5 gives 0.9, so it
    // is replaced. The height below is still multiplied by the full board scale.
    if (layout.scale >= 0.75f) layout.scale = GameMath::getShareGameMath()->fnScreenViewSizeScale() * 0.75f;
    layout.centreY *= now;
    return layout;
}
// Indexed by the enum's value with no range check, so a new ResultScale needs its rule at the same
// position here.
constexpr Target (*kScaleRules[])(Target, float) = {&layoutScale, &alwaysShrinks, &lessATenthWithinView,
                                                    &inInverseScaledScreen};

}  // namespace

eng::Action* moveBoardToResult(eng::Node& board, float delay, float duration, const BoardMoveCalls& calls,
                               ResultScale scale) {
    const Target to = kScaleRules[static_cast<size_t>(scale)](GamePlayBase::fnResultLayoutTarget(board), board.getScale());
    // The x is also read now, so a sideways shift of the board during the delay would be undone by
    // the move.
    eng::FiniteTimeAction* move = eng::Spawn::create(eng::ScaleTo::create(duration, to.scale),
                                                     eng::MoveTo::create(duration, {board.getPositionX(), to.centreY}));
    if (delay <= 0.f && !calls.atStart && !calls.then) return board.runAction(move);
    // With a call but no delay, this step stays in the sequence with the delay as given.
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(delay)};
    if (calls.atStart) steps.push_back(eng::CallFunc::create(calls.atStart));
    steps.push_back(move);
    if (calls.then) steps.push_back(eng::CallFunc::create(calls.then));
    return board.runAction(eng::Sequence::create(steps));
}

}  // namespace lumareef
