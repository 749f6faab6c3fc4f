// The MazeDash sheet's frame names; "%04d" and "%02d" take a skin or a number.
#pragma once

#include <string>

#include "puzzles/picture_names.h"

namespace mdpic {

// Inline constexpr makes each name one shared object across all the sources that include this
// header.
inline constexpr const char* kTileBack = "mazed_block_back_a.png";
inline constexpr const char* kTileLight = "mazed_block_back_b.png";
// The four shapes come in an off and an on set whose names differ only in that word. These eight
// are patterns, not finished names: "%04d" pads with zeros to at least four digits, so 3 gives
// "mazed_block_start_off0003.png".
inline constexpr const char* kStartOff = "mazed_block_start_off%04d.png";
inline constexpr const char* kEndOff = "mazed_block_end_off%04d.png";
inline constexpr const char* kMiddleOff = "mazed_block_middle_off%04d.png";
inline constexpr const char* kCurveOff = "mazed_block_curve_off%04d.png";
inline constexpr const char* kStartOn = "mazed_block_start_on%04d.png";
inline constexpr const char* kEndOn = "mazed_block_end_on%04d.png";
inline constexpr const char* kMiddleOn = "mazed_block_middle_on%04d.png";
inline constexpr const char* kCurveOn = "mazed_block_curve_on%04d.png";
inline constexpr const char* kStreak = "mazed_move%04d.png";
// The picture names say "mouse" here and in kSmile; a frame name has to match letter for letter,
// so the spelling stays.
inline constexpr const char* kMouth = "mazed_face_a_mouse_common.png";
inline constexpr const char* kEyeBack = "mazed_face_a_eyeback_common.png";
inline constexpr const char* kEye = "mazed_face_a_eye_common.png";
inline constexpr const char* kSmile = "mazed_face_a_mouse_smile.png";
inline constexpr const char* kSmileEyes = "mazed_face_a_eyeback_smile.png";
inline constexpr const char* kBreakBack = "mazed_spe_break_back.png";
inline constexpr const char* kBreakPiece = "mazed_spe_break.png";
inline constexpr const char* kWarpBack = "mazed_spe_warp_back.png";
// Pads to two digits, not four: 3 gives "mazed_spe_warp03.png".
inline constexpr const char* kWarpRing = "mazed_spe_warp%02d.png";
inline constexpr const char* kWarpTail = "mazed_spe_warp_tail.png";
inline constexpr const char* kWarpParticle = "mazed_spe_warp_particle_texture.png";
// Easily confused with kLock: "lock01" is the key, "lock0001" the lock.
inline constexpr const char* kKey = "mazed_spe_lock01.png";
inline constexpr const char* kLockBack = "mazed_spe_lock_back0001.png";
// The only lock name that takes a number; the digits in its neighbours are fixed text.
inline constexpr const char* kLockPiece = "mazed_spe_lock_break%04d.png";
inline constexpr const char* kLock = "mazed_spe_lock0001.png";
inline constexpr const char* kLockOpen = "mazed_spe_lock0002.png";
inline constexpr const char* kArrowBack = "mazed_spe_arrow_back.png";
inline constexpr const char* kArrow = "mazed_spe_arrow.png";
inline constexpr const char* kHand = "mazed_tuto_hand0002.png";

using lumareef::numbered;

}  // namespace mdpic
