// The OneLine screen's picture files (single images under "img/"), and how they are made.
#pragma once

#include <string>

#include "core/game_image_mgr.h"
#include "engine/sprite.h"
#include "puzzles/picture_names.h"

namespace oneline_pictures {

inline constexpr const char* kTile = "game/OneLine/play/oneline_tile.png";
inline constexpr const char* kDragLine = "game/OneLine/play/oneline_line_drag.png";
inline constexpr const char* kBulbOn = "game/OneLine/play/oneline_bulb_on%04d.png";
inline constexpr const char* kBulbOff = "game/OneLine/play/oneline_bulb_off%04d.png";
inline constexpr const char* kBulbAction = "game/OneLine/play/oneline_bulb_action%04d.png";
inline constexpr const char* kGlowA = "game/OneLine/play/oneline_bulb_glow_a.png";
inline constexpr const char* kGlowB = "game/OneLine/play/oneline_bulb_glow_b.png";
inline constexpr const char* kGreyNormal = "game/OneLine/play/oneline_line_gray_normal720.png";
inline constexpr const char* kGreyDotted = "game/OneLine/play/oneline_line_gray_dot720.png";
inline constexpr const char* kLine = "game/OneLine/play/oneline_line_straight%04d.png";
inline constexpr const char* kLineDotted = "game/OneLine/play/oneline_line_straight_dot%04d.png";
inline constexpr const char* kArrow = "game/OneLine/play/oneline_arrow.png";
inline constexpr const char* kTutorialHand = "game/OneLine/play/oneline_tuto_hand0002.png";

// A name pattern with its four-digit skin number.
using lumareef::numbered;

// A sprite of the picture, or null when it cannot be made (every use tests it).
inline eng::Sprite* picture(const std::string& name, bool additive, bool polygon) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, additive, polygon, false, false);
}

}  // namespace oneline_pictures
