// HexaGlow rules: the board of a stage as plain values.
#pragma once

#include "puzzles/placement_pieces.h"

struct tagHGMAPDATA;

namespace lumareef::hexa_glow {

using Piece = placement::Piece;
using Board = placement::Board;

Board boardOf(const tagHGMAPDATA& stage);

}  // namespace lumareef::hexa_glow
