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
    .screen = {
        .sheetPlist = "img/game/squareplay/squareplay.plist",
        .sheetTexture = "img/game/squareplay/squareplay.png",
        .frame = "square_block_a_back.png",
        .innerFrame = "square_block_a_backb.png",
        .fill = "square_block_a.png",
        .lock = "square_block_lock.png",
        .trayBack = "square_smallblock_back.png",
        .backdrop = "square_bg_color.png",
        .pieceImage = "square_block_off%04d.png",
        .glowImage = "square_block_on%04d.png",
        .plate = "square_block_color.png",
        .hand = "square_tuto_hand0002.png",
        .shade = {82, 89, 107},
        .frameZ = 0,
        .boardAtInit = {360.f, 900.f},
        .boardAtBuild = {360.f, 815.f},
        .boardScale = 0.97f,
        .trayAtInit = {360.f, 413.f},
        .trayAtBuild = {360.f, 423.f},
        .trayZoomed = {360.f, 348.f},
        .backdropAtInit = {360.f, 423.f},
        .anchorsBoard = true,
        .centreDrop = 11.f,
        .backdropExtra = 54.f,
        .backdropLift = -15.f,
        .backdropFade = 0.f,
        .sweepRepeats = false,
        .logsBoardGap = true,
        .forwardFromOne = true,
    },
};

Board boardOf(const tagSQUAREMAPDATA& stage);

}  // namespace lumareef::square
