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
    .screen = {
        .sheetPlist = "img/game/HexaGlow/HexaGlow.plist",
        .sheetTexture = "img/game/HexaGlow/HexaGlow.png",
        .frame = "block_a_back.png",
        .innerFrame = nullptr,
        .fill = "block_a.png",
        .lock = "block_lock.png",
        .trayBack = "smallblock_back.png",
        .backdrop = "Hexa_bg_color.png",
        .pieceImage = "block_off%04d.png",
        .glowImage = "block_on%04d.png",
        .plate = "block_color.png",
        .hand = "Hexa_tuto_hand0002.png",
        .shade = {0, 0, 0},
        .frameZ = 0,
        .boardAtInit = {360.f, 870.f},
        .boardAtBuild = {360.f, 849.f},
        .boardScale = 0.958f,
        .trayAtInit = {360.f, 423.f},
        .trayAtBuild = {360.f, 372.f},
        .trayZoomed = {360.f, 372.f},
        .backdropAtInit = {360.f, 423.f},
        .anchorsBoard = false,
        .centreDrop = 30.f,
        .backdropExtra = 98.f,
        .backdropLift = 10.f,
        .backdropFade = 1.f,
        .sweepRepeats = true,
        .logsBoardGap = false,
        .forwardFromOne = false,
    },
};

Board boardOf(const tagHGMAPDATA& stage);

}  // namespace lumareef::hexa_glow
