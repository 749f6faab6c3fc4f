// The Pipe sheet's picture names of a layer, by its kind.
#pragma once

#include "puzzles/pipe/pipe_rules.h"

namespace lumareef::pipe {

// Grey, coloured ("%04d": the colour's picture number) and hint overlay; empty: no picture.
struct LayerPictures {
    const char* grey;
    const char* coloured;
    const char* overlay;
};

inline constexpr LayerPictures kLayerPictures[] = {
    {"", "", ""},
    {"pipe_line_goal_off.png", "pipe_line_goal_on%04d.png", ""},
    {"", "pipe_line_goal_on%04d.png", ""},
    {"pipe_line_straight_off.png", "pipe_line_straight_on%04d.png", "pipe_hint_straight.png"},
    {"pipe_line_curve_off.png", "pipe_line_curve_on%04d.png", "pipe_hint_curve.png"},
    {"pipe_line_cross_off.png", "pipe_line_cross_on%04d.png", "pipe_hint_cross.png"},
};

inline const LayerPictures& picturesOf(int kind) {
    return kind >= 0 && kind <= kCross ? kLayerPictures[kind] : kLayerPictures[0];
}

}  // namespace lumareef::pipe
