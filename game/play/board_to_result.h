// A cleared board's move into the result panel's layout, as every puzzle screen runs it at its clear.
#pragma once

#include <functional>

namespace eng {
class Action;
class Node;
}  // namespace eng

namespace lumareef {

// Calls on the board's own action line, each a step of it: as the board starts moving (on most kinds the
// hand-over to the result panel), and once it is in place.
struct BoardMoveCalls {
    std::function<void()> atStart = nullptr;
    std::function<void()> then = nullptr;
};

// The board's scale in the result layout.
enum class ResultScale {
    Layout,  // the result panel's free height over the board's content height
    // The layout's, unless that is not smaller than the board's scale now: then half of that, so it still shrinks.
    AlwaysShrinks,
    // The layout's less a tenth, and no more than 0.85 of the view's smaller ratio to the 720 x 1280 design.
    LessATenthWithinView,
    // For a board on a screen drawn at the inverse of the board's scale: the layout's scale and height both times
    // the board's scale now; a scale from 0.75 up becomes 0.75 of the view's scale.
    InInverseScaledScreen,
};

// After `delay` seconds the board scales into the result layout and moves its centre to the layout's height (of
// the scale rule), its x kept, both over `duration` seconds. The target is taken now. Without a delay or a call
// the move runs bare.
eng::Action* moveBoardToResult(eng::Node& board, float delay, float duration, const BoardMoveCalls& calls = {},
                               ResultScale scale = ResultScale::Layout);

}  // namespace lumareef
