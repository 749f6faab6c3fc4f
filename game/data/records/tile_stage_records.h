// Stage records of the colour and number tile puzzles: Hue (stages and locked tiles), ColorTile and Sudoku.
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/owned_list.h"
#include "engine/types.h"

// One Hue stage (a row of data/HueData.csv).
struct tagHUESTAGEINFO {
    eng::Size m_Size;  // "w", "h" in tiles
    // The corners: 0 at (0, 0), 1 at (w - 1, 0), 2 at (0, h - 1), 3 at (w - 1, h - 1); white where absent.
    eng::Color3B m_Color[4];
    int32_t m_nStage = 0;
    int32_t m_nLockIndex = 0;  // key of the locked-tile pattern
};

// One Hue locked-tile pattern (a row of data/HueLockData.csv).
struct tagHUELOCKINFO {
    int32_t m_nLockIndex = 0;
    eng::Size m_Size;  // "lock_w", "lock_h"
    std::vector<eng::Vec2> m_vecLockPos;  // the tiles that stay in place
};

// One ColorTile colour group.
struct tagCOLORTILEPOS {
    int32_t m_nColor = 0;
    std::vector<eng::Vec2> m_vecMapPos;  // column, row as the file gives them
};

// One ColorTile stage (a row of data/ColorTile.csv).
struct tagCOLORTILESTAGEDATA {
    int32_t m_nStage = 0;
    eng::Size m_Size;
    lumareef::OwnedList<tagCOLORTILEPOS> m_vecColorTile;
};

// One Sudoku cell.
struct tagSUDOKUMAPDATACELL {
    int32_t m_nKind = 0;  // 1: starts empty, the number is its answer; otherwise shown from the start
    eng::Vec2 m_MapPos;   // column, row
    int32_t m_nNumber = 0;
};

// One Sudoku stage (a row of data/SudokuMapData.csv).
struct tagSUDOKUMAPDATA {
    int32_t m_nStage = 0;
    int32_t m_nMapSize = 0;  // "MapSize": the screen takes it as the side n of a box (the board is n x n boxes)
    lumareef::OwnedList<tagSUDOKUMAPDATACELL> m_vecCell;
};
