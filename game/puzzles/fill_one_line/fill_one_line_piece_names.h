// FillOneLine piece pictures: the frame names of the screen's sprite sheet.
#pragma once

#include <string>

#include "puzzles/picture_names.h"

namespace lumareef::fill_one_line::names {

inline constexpr char kBackFrame[] = "fill_block_back_a.png";
inline constexpr char kBackGlowFrame[] = "fill_block_back_ab.png";
// Block skins 1 to 12, drawn anew at every stage build.
inline constexpr int kSkinCount = 12;
// The block of each piece shape (start, end, straight, curve), as in "fill_block_<part>_off0001.png".
inline constexpr const char* kBlockParts[] = {"start", "end", "middle", "curve"};
// The line pieces: the path's first cell, its last cell, a straight and a turn.
inline constexpr const char* kLineFrames[] = {"fill_line_start.png", "fill_line_end.png", "fill_line_middle.png",
                                              "fill_line_curve.png"};

// "fill_block_end_on0007.png": the lit ("on") or plain ("off") block of one skin.
inline std::string blockFrame(const char* part, bool lit, int skin) {
    return std::string("fill_block_") + part + (lit ? "_on" : "_off") + numbered("%04d", skin) + ".png";
}

}  // namespace lumareef::fill_one_line::names
