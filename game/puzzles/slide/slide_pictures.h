// The Slide sheet's picture names and the z orders of a cell's pictures.
#pragma once

#include <string>

#include "puzzles/picture_names.h"
#include "puzzles/slide/slide_rules.h"

namespace lumareef::slide {

// The same path is given to the sheet's load and to its release in the screen's constructor and
// destructor, so both must name it alike.
inline constexpr const char* kSheetPlist = "img/game/slideplay/slideplay.plist";
inline constexpr const char* kSheetTexture = "img/game/slideplay/slideplay.png";

inline constexpr int kBaseZ = 0;
inline constexpr int kBlockZ = 1;
inline constexpr int kBlockOnZ = 2;
inline constexpr int kLineOffZ = 3;
inline constexpr int kLineMidZ = 4;
inline constexpr int kLineOnZ = 5;
inline constexpr int kBulbEndOffZ = 7;
inline constexpr int kBulbNormalZ = 8;
inline constexpr int kBulbOnZ = 9;
inline constexpr int kGlowZ = 10;
inline constexpr int kGlowBZ = 11;
// Far above the cell pictures, so the tutorial's dot, hand and label cover whatever the board
// draws.
inline constexpr int kTutorialZ = 100000;

// Line pictures by line kind ("%04d": the colour theme); empty: none.
struct LinePictures {
    const char* off;
    const char* mid;
    const char* on;
};

// Indexed by the line kind itself, so the rows must stay in the order kNoLine, kStart, kStraight,
// kCurve, kEnd. Start and end share the goal pictures.
inline constexpr LinePictures kLinePictures[] = {
    {"", "", ""},
    {"slide_line_goal_off.png", "slide_line_goal_mid%04d.png", "slide_line_goal_on%04d.png"},
    {"slide_line_straight_off.png", "slide_line_straight_mid%04d.png", "slide_line_straight_on%04d.png"},
    {"slide_line_curvea_off.png", "slide_line_curvea_mid%04d.png", "slide_line_curvea_on%04d.png"},
    {"slide_line_goal_off.png", "slide_line_goal_mid%04d.png", "slide_line_goal_on%04d.png"},
};

// The range test guards the array: a line kind from a stage record may be any number, and one
// outside 0 to 4 gets row 0.
inline const LinePictures& linePicturesOf(int line) {
    return line >= kNoLine && line <= kEnd ? kLinePictures[line] : kLinePictures[0];
}

inline std::string themed(const char* pattern, int theme) { return numbered(pattern, theme); }

}  // namespace lumareef::slide
