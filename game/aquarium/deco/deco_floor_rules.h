// The decoration floor test on plain data: where a decoration's base may stand, from the cells' floor
// triangles and bounds and the triangles each probe last stood on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"

namespace lumareef {

// The three probes along a decoration's base, in the order they are tested.
enum eDECO_PROBE : int32_t { eDECO_PROBE_ANCHOR = 0, eDECO_PROBE_RIGHT = 1, eDECO_PROBE_LEFT = 2, eDECO_PROBE_MAX = 3 };

// The cell number and floor triangle a probe was last found on.
struct tagDECOPROBEMEMORY {
    int32_t nCell = 0;
    int32_t nTriangle = 0;
    bool operator==(const tagDECOPROBEMEMORY&) const = default;
};

using DecoProbeFlags = std::array<bool, eDECO_PROBE_MAX>;
using DecoProbeMemory = std::array<tagDECOPROBEMEMORY, eDECO_PROBE_MAX>;
using DecoProbePoints = std::array<eng::Vec2, eDECO_PROBE_MAX>;

// One background cell as the floor test sees it.
struct tagDECOFLOORCELL {
    int32_t nNumber = 0;
    bool bPart = false;      // from the theme's "DecoPart" list, else "AllDeco"
    eng::Vec2 BoundsMin;     // the floor's bounding box, bounds included
    eng::Vec2 BoundsMax;
    float fWidth = 0.f;      // the cell picture's width × its scale
    int32_t nTriangles = 0;  // floor triangles, numbered from 0
    // Whether floor triangle i holds the point (the game's polygon test, which also logs).
    std::function<bool(int32_t, eng::Vec2)> holds;
};

// The anchor (middle of the bottom edge, moved by the offset) and the right and left bottom corners.
DecoProbePoints fnDecoProbePoints(eng::Vec2 position, eng::Vec2 offset, float width, float scale);

// Sets the flags of the probes that stand on this cell's floor and updates their memory; flags are never
// cleared. A cell narrower than the decoration (decoWidth: its width × its scale) tests nothing.
void fnDecoAreaCheck(const tagDECOFLOORCELL& cell, const DecoProbePoints& probes, float decoWidth,
                     DecoProbeMemory& memory, DecoProbeFlags& flags, std::vector<std::string>& log);

struct tagDECOFLOORRESULT {
    bool bAccepted = false;
    DecoProbeFlags Flags{};
};

// One drag step's floor decision under rule (the record's decocondition) 1 or 2; any other rule never
// accepts. Cells: the "AllDeco" cells then the "DecoPart" cells, each in list order. Ends with the step's
// own line ("### deco in N ###" or "### deco out ###").
tagDECOFLOORRESULT fnDecoFloorStep(int32_t rule, const std::vector<tagDECOFLOORCELL>& cells,
                                   const DecoProbePoints& probes, float decoWidth, DecoProbeMemory& memory,
                                   std::vector<std::string>& log);

}  // namespace lumareef
