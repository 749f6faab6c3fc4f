// Stage records of the Folding and Bridge puzzles (UnCross and RollerSplat stages are kept as raw lines).
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/owned_list.h"
#include "engine/types.h"

// A fold of a Folding block.
enum eFOLDING_DIRECT : int32_t {
    eFOLDING_DIRECT_LEFT = 1,
    eFOLDING_DIRECT_RIGHT = 2,
    eFOLDING_DIRECT_DOWN = 3,
    eFOLDING_DIRECT_UP = 4,
};

// One Folding block.
struct tagFOLDINGOBJECTDATA {
    int32_t m_nColor = 0;                   // 1..13, dealt at random on each reading
    std::vector<eng::Vec2> m_vecSolutionPos;  // from the file, or completed after reading
    std::vector<eng::Vec2> m_vecStartPos;     // the block as the stage starts
    std::vector<eFOLDING_DIRECT> m_vecDirect;
};

// One Folding stage (a row of data/Folding.csv).
struct tagFOLDINGMAPDATA {
    int32_t m_nStage = 0;
    eng::Size m_Size;  // "size_w", "size_h" in whole cells
    lumareef::OwnedList<tagFOLDINGOBJECTDATA> m_vecObject;
    std::vector<eng::Vec2> m_vecMapPos;  // the board cells the folded blocks must cover
};

// One Bridge line.
struct tagBRIDGELINEINFO {
    int32_t m_nLine = 0;  // 1-based position among the stage's lines
    std::vector<eng::Vec2> m_vecMapPos;
};

// One Bridge stage (a row of data/BridgeMapData.csv).
struct tagBRIDGEINFO {
    int32_t m_nStage = 0;
    int32_t m_nSize = 0;  // cells on each side, also the width of the cell indices
    std::vector<eng::Vec2> m_vecBridge;
    lumareef::OwnedList<tagBRIDGELINEINFO> m_vecLine;
};
