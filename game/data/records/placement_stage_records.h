// Stage records of the piece-placement puzzles: HexaGlow, Square and Tangram, with the Tangram colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/owned_list.h"
#include "engine/types.h"

// One HexaGlow piece.
struct tagHGBASICOBJ {
    std::vector<eng::Vec2> m_vecMapPos;   // board cells of the solved position; a fixed piece: its tray cells
    std::vector<eng::Vec2> m_vecTrayPos;  // the shape as laid out on the 17-wide tray grid
    int32_t m_nColor = 0;                 // picture number
    bool m_bFixed = false;                // the hint never offers a fixed piece
};

// One HexaGlow stage (a row of data/HexaGlow.csv).
struct tagHGMAPDATA {
    int32_t m_nStage = 0;  // 1 is the tutorial stage
    std::string m_strStageName;
    lumareef::OwnedList<tagHGBASICOBJ> m_vecPiece;
    std::vector<eng::Vec2> m_vecLock;  // blocked board cells
};

// One Square piece.
struct tagSQUAREBASICOBJ {
    std::vector<eng::Vec2> m_vecMapPos;   // board cells of the solved position; a fixed piece: its tray cells
    std::vector<eng::Vec2> m_vecTrayPos;  // the shape as laid out on the 24-wide tray grid
    std::vector<eng::Vec2> m_vecTrayOffset;  // design offset of each tray cell from the leftmost one
    int32_t m_nColor = 0;
    bool m_bSelect = false;  // screen state; the reader leaves it false
    bool m_bFixed = false;
};

// One Square stage (a row of data/Square.csv).
struct tagSQUAREMAPDATA {
    int32_t m_nStage = 0;  // 1 is the tutorial stage
    std::string m_strStageName;
    lumareef::OwnedList<tagSQUAREBASICOBJ> m_vecPiece;
    std::vector<eng::Vec2> m_vecLock;
};

// One Tangram piece.
struct tagTANGRAMOBJECTINFO {
    std::vector<eng::Vec2> m_vecPoint;      // on the coarse lattice, MapSizeW + 1 points wide
    std::vector<eng::Vec2> m_vecFinePoint;  // on the fine lattice, 8 MapSizeW + 1 points wide
    int32_t m_nPiece = 0;
    bool m_bFlag = false;
};

// One Tangram stage (a row of data/TangramData.csv).
struct tagTANGRAMSTAGEDATA {
    int32_t m_nStage = 0;
    eng::Size m_MapSize;  // "MapSizeW", "MapSizeH"
    lumareef::OwnedList<tagTANGRAMOBJECTINFO> m_vecObject;
};

// One row of the Tangram colour table (data/TangramColor.csv, plain text).
struct tagTANGRAMCOLORVALUE {
    int32_t m_nIndex = 0;
    eng::Color3B m_Color{0, 0, 0};  // each component the low 8 bits of its column; 0 when absent
};
