// Stage records of the sliding and maze puzzles: Slide, Unblock and MazeDash.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/owned_list.h"
#include "engine/types.h"

// One Slide tile; the comments give the position of the value in the file's tile text.
struct tagSLIDEBASEDATA {
    int32_t m_nSolutionDirect = 0;  // 2nd: orientation of the solution line
    int32_t m_nSolutionLine = 0;    // 1st: the cell's solution line, drawn unlit when m_bSolutionCell is set:
                                    //      0 none, 2 straight, 3 curve, 1 and 4 the goal line
    int32_t m_nLine = 0;            // 3rd: line of the block placed there: 0 none, 1 start bulb, 2 straight, 3 curve, 4 end bulb
    int32_t m_nDirect = 0;          // 4th: 1..4 turn that line by 0, 90, 180, 270 degrees
    int32_t m_nSolutionBlock = 0;   // 5th: the cell's block in the solution
    int32_t m_nBlock = 0;           // 6th: block placed there: 0 none, 1 movable, 2 locked
    eng::Vec2 m_MapPos;             // 7th: the board cell holding the tile at the start
    eng::Vec2 m_CheckMapPos;        // 8th: a second cell, copied to the board tile
    int32_t m_nReserved = 0;        // not in the file
    bool m_bSolutionCell = false;   // 9th, not 0: the cell lies on the solution line
    bool m_bSolutionBlock = false;  // 10th, not 0: the placed block belongs to the solution
};

// One Slide stage (a row of data/Slide.csv that has "Data").
struct tagSLIDESTAGEDATA {
    lumareef::OwnedList<tagSLIDEBASEDATA> m_vecTile;
    int32_t m_nWidth = 0;   // "SizeW", also the width of the cell indices
    int32_t m_nHeight = 0;  // "SizeH"
    int32_t m_nStage = 0;
    std::string m_strStageName;
};

// One Unblock block.
struct tagUNBLOCKONEBLOCKINFO {
    int32_t m_nKind = 0;  // 2: the block to free
    int32_t m_nAxis = 0;  // 2: the cells lie in one column; otherwise in one row
    std::vector<eng::Vec2> m_vecMapPos;
};

// One Unblock stage (a row of data/unblock.csv).
struct tagUNBLOCKSTAGEINFO {
    int32_t m_nStage = 0;
    eng::Size m_Size;      // "size_w", "size_h"
    eng::Vec2 m_GoalPos;   // "Goal" on the width "size_w"
    lumareef::OwnedList<tagUNBLOCKONEBLOCKINFO> m_vecBlock;
    std::string m_strText;  // not in the file
    int32_t m_nValue = 0;   // not in the file
};

// One cell of a MazeDash sequence.
struct tagMAPORDER {
    eng::Vec2 m_MapPos;
    int32_t m_nOrder = 0;  // the "MapNumber" token of the cell; 0 when that column is shorter
};

// The cells whose "MapData" token is m_nSequence, in cell order.
struct tagSEQUENCEINFO {
    int32_t m_nSequence = 0;
    lumareef::OwnedList<tagMAPORDER> m_vecOrder;
};

// One MazeDash obstacle.
struct tagOBSTACLEDATA {
    eng::Vec2 m_MapPos;
    int32_t m_nType = 0;  // 1 block, 2 warp gate, 3 key, 4 locked box, 5..8 arrows
};

// The values of one row of data/MazeRun.csv, kept for the screen.
struct tagMAZEDASHCSVDATA {
    int32_t m_nMapIndex = 0;
    int32_t m_nBlinkCount = 0;
    int32_t m_nLineCount = 0;
    int32_t m_nBoxCount = 0;
    int32_t m_nArrowCount = 0;
    int32_t m_nGatewayCount = 0;
    int32_t m_nKeyboxCount = 0;
    int32_t m_nRotate = 0;
    eng::Size m_Size;
    std::string m_strMapData;
    std::string m_strMapObjectData;
    std::string m_strMapNumber;
};

// One MazeDash stage.
struct tagMAZEDASHDATA {
    int32_t m_nMapIndex = 0;  // the stage number; 1..3 are the tutorial stages
    int32_t m_nRotate = 0;    // board rotation in degrees
    eng::Size m_Size;         // "Width", "Height" in whole cells
    lumareef::OwnedList<tagSEQUENCEINFO> m_vecSequence;
    lumareef::OwnedList<tagOBSTACLEDATA> m_vecObstacle;
    std::unique_ptr<tagMAZEDASHCSVDATA> m_pCSVData;
};
