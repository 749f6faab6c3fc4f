// HexaGlow rules: the board of a stage as plain values and the kind's numbers for the placement rules.
#pragma once

#include "puzzles/placement_pieces.h"
#include "puzzles/placement_rules.h"

struct tagHGMAPDATA;

namespace lumareef::hexa_glow {

using Piece = placement::Piece;
using Board = placement::Board;

// Hexagon grids 17 columns wide, odd columns one row shorter and half a row higher; the board draws columns
// 0 to 8 and the tray is laid out at 0.54 s squared of the board pitch.
inline constexpr placement::KindTable kKind{
    .name = "HexaGlow",
    .columns = 17,
    .rows = 6,
    .shortOddColumns = true,
    .visibleColumns = 9,
    .visibleRows = 6,
    .pitchX = 75.f,
    .pitchY = 86.f,
    .oddColumnLift = 43.f,
    .boardOffset = {-7.f, 50.f},
    .trayFactor = 0.54f,
    .trayOffset = {35.f, 40.f},
    .snapFactor = 0.48f,
    .directionTolerance = 6.f,
    .liftHeight = 120.f,
    .liftMoves = 6,
    .liftOnBoardDrag = true,
    .trayBounceFactor = 0.958f,
    .trayZooms = false,
    .hintHidesPreviews = false,
};

Board boardOf(const tagHGMAPDATA& stage);

}  // namespace lumareef::hexa_glow
