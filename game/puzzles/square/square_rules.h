// Square rules: the board of a stage as plain values and the kind's numbers for the placement rules.
#pragma once

#include "puzzles/placement_pieces.h"
#include "puzzles/placement_rules.h"

struct tagSQUAREMAPDATA;

namespace lumareef::square {

using Piece = placement::Piece;
using Board = placement::Board;

// Square grids 24 by 11; the board draws 10 columns of 9 and the tray, laid out at 0.4 s squared of the board
// pitch, zooms so that the stage's pieces fill it. A board drag never lifts.
inline constexpr placement::KindTable kKind{
    .name = "Square",
    .columns = 24,
    .rows = 11,
    .shortOddColumns = false,
    .visibleColumns = 10,
    .visibleRows = 9,
    .pitchX = 68.f,
    .pitchY = 68.f,
    .oddColumnLift = 0.f,
    .boardOffset = {-13.f, 25.f},
    .trayFactor = 0.4f,
    .trayOffset = {48.f, 15.f},
    .snapFactor = 0.5f,
    .directionTolerance = 6.f,
    .liftHeight = 120.f,
    .liftMoves = 6,
    .liftOnBoardDrag = false,
    .trayBounceFactor = 0.97f,
    .trayZooms = true,
    .hintHidesPreviews = true,
};

Board boardOf(const tagSQUAREMAPDATA& stage);

}  // namespace lumareef::square
