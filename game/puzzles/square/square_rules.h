// Square rules: the board of a stage as plain values.
#pragma once

#include "puzzles/placement_pieces.h"

struct tagSQUAREMAPDATA;

namespace lumareef::square {

using Piece = placement::Piece;
using Board = placement::Board;

Board boardOf(const tagSQUAREMAPDATA& stage);

}  // namespace lumareef::square
