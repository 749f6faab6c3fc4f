// The stage records' engine values as plain board values, for the rules' record conversions. The records keep
// whole cell numbers in floats; a value off the grid is rounded to the nearest cell.
#pragma once

#include <cmath>
#include <vector>

#include "engine/types.h"
#include "puzzles/board_cells.h"
#include "puzzles/placement_pieces.h"

namespace lumareef {

inline int wholeOf(float value) { return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0; }

inline Cell cellOf(eng::Vec2 point) { return {wholeOf(point.x), wholeOf(point.y)}; }

inline std::vector<Cell> cellsOf(const std::vector<eng::Vec2>& points) {
    std::vector<Cell> cells;
    cells.reserve(points.size());
    for (eng::Vec2 point : points) cells.push_back(cellOf(point));
    return cells;
}

inline PlanePoint planePointOf(eng::Vec2 point) { return {point.x, point.y}; }

inline BoardSize sizeOf(eng::Size size) { return {wholeOf(size.width), wholeOf(size.height)}; }

inline Rgb rgbOf(eng::Color3B colour) { return {colour.r, colour.g, colour.b}; }

// A stage record with pieces (cells, tray cells, colour, fixed flag) and locked cells.
template <class StageRecord>
placement::Board placementBoardOf(const StageRecord& stage) {
    placement::Board board{{}, cellsOf(stage.m_vecLock)};
    for (const auto& piece : stage.m_vecPiece) {
        if (piece == nullptr) continue;
        board.pieces.push_back({cellsOf(piece->m_vecMapPos), cellsOf(piece->m_vecTrayPos), piece->m_nColor, piece->m_bFixed});
    }
    return board;
}

}  // namespace lumareef
