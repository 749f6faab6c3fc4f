// Stage records of the line-drawing puzzles: NumberLink, OneLine, Pipe and FillOneLine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/owned_list.h"
#include "engine/types.h"

// One NumberLink colour group: two bulbs and the solved line between them.
struct tagDOTINFO {
    int32_t m_nColorNumber = 0;       // 1-based position among the stage's groups
    eng::Color3B m_Color;             // GameData::fnGetNumberLinkColorForIndex(position - 1)
    eng::Vec2 m_StartPos;             // first cell (a bulb)
    eng::Vec2 m_EndPos;               // last cell (the other bulb); the start cell for a one-cell group
    std::vector<eng::Vec2> m_vecMapPos;  // every cell in file order: the solved line from bulb to bulb
};

// One NumberLink stage (a row of data/NumberLink.csv).
struct tagNUMBERLINK_STAGE_DATA {
    int32_t m_nStage = 0;
    int32_t m_nWidth = 0;   // "size_w": columns, also the width of the cell indices
    int32_t m_nHeight = 0;  // "size_h": rows
    lumareef::OwnedList<tagDOTINFO> m_vecDotInfo;
};

// One line of a OneLine stage, in the order of the one-stroke solution.
struct tagONELINELINEINFO {
    eng::Vec2 m_FirstPos;
    eng::Vec2 m_SecondPos;
    int32_t m_nDirection = 0;  // 2: the stroke runs from the second end to the first; otherwise first to second
};

// One OneLine stage (a row of data/OneLine.csv); cells on the 33-column dot grid.
struct tagONELINEMAPINFO {
    int32_t m_nStage = 0;
    std::string m_strStageName;
    std::vector<eng::Vec2> m_vecBulb;
    lumareef::OwnedList<tagONELINELINEINFO> m_vecLine;
};

// One Pipe tile with its two layers ([0] layer 1, [1] layer 2).
struct tagPIPETILEINFO {
    eng::Vec2 m_MapPos;                 // column, row
    int32_t m_nKind[2] = {0, 0};        // 1 bulb, 2 line end, 3 straight, 4 curve, 5 cross; other values: empty
    int32_t m_nSolutionRotate[2] = {0, 0};  // quarter turns that solve the stage
    int32_t m_nStartRotate[2] = {0, 0};     // quarter turns when the stage starts
    int32_t m_nColor[2] = {0, 0};           // bulbs: 1-based index into the stage's colour set
};

// One Pipe stage (a row of data/pipedata.csv).
struct tagPIPESTAGEINFO {
    eng::Size m_Size;  // "w", "h" in cells
    int32_t m_nStage = 0;
    lumareef::OwnedList<tagPIPETILEINFO> m_vecTile;
};

// One FillOneLine stage (a row of data/fillonline.csv).
struct tagFILLBASICDATA {
    int32_t m_nStage = 0;
    eng::Size m_Size;                    // "w", "h" in cells
    std::vector<eng::Vec2> m_vecMapPos;  // the cells in solution order, the start cell first
};
