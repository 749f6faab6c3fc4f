// The decoration floor test: probes, the outward triangle search and the two placement rules.
#include "aquarium/deco/deco_floor_rules.h"

namespace lumareef {

namespace {

constexpr int32_t kRuleCellFirst = 1;  // the cell each probe last stood on first, then the others
constexpr int32_t kRuleAnyCell = 2;    // every "AllDeco" cell, the probes may stand on different cells

bool allSet(const DecoProbeFlags& flags) { return flags[0] && flags[1] && flags[2]; }

bool boundsHold(const tagDECOFLOORCELL& cell, eng::Vec2 p) {
    return p.x >= cell.BoundsMin.x && p.x <= cell.BoundsMax.x && p.y >= cell.BoundsMin.y && p.y <= cell.BoundsMax.y;
}

void logHit(std::vector<std::string>& log, const char* where, int32_t triangle) {
    log.push_back("### deco in " + std::string(where) + " " + std::to_string(triangle) + " ###");
}

void logMiss(std::vector<std::string>& log, const char* where) {
    log.push_back("### deco out " + std::string(where) + " ###");
}

// Tests triangle `triangle` for the probe; true when it holds the point. Out-of-range indexes hold nothing:
// a remembered index may come from another cell of the same number with more triangles.
bool tryTriangle(const tagDECOFLOORCELL& cell, int32_t triangle, eng::Vec2 point, const char* where,
                 std::vector<std::string>& log) {
    if (triangle < 0 || triangle >= cell.nTriangles) return false;
    if (cell.holds(triangle, point)) {
        logHit(log, where, triangle);
        return true;
    }
    logMiss(log, where);
    return false;
}

}  // namespace

DecoProbePoints fnDecoProbePoints(eng::Vec2 position, eng::Vec2 offset, float width, float scale) {
    const eng::Vec2 anchor = position + offset;
    const eng::Vec2 half(width * scale * 0.5f, 0.f);
    return {anchor, anchor + half, anchor - half};
}

void fnDecoAreaCheck(const tagDECOFLOORCELL& cell, const DecoProbePoints& probes, float decoWidth,
                     DecoProbeMemory& memory, DecoProbeFlags& flags, std::vector<std::string>& log) {
    if (cell.fWidth < decoWidth || !cell.holds) return;
    for (int32_t i = 0; i < cell.nTriangles && !allSet(flags); ++i) {
        for (int32_t probe = 0; probe < eDECO_PROBE_MAX; ++probe) {
            if (flags[probe]) continue;
            tagDECOPROBEMEMORY& mem = memory[probe];
            const eng::Vec2 point = probes[probe];
            if (mem.nCell == cell.nNumber) {
                // Spread outward from the triangle the probe last stood on: t - i, then t + i.
                if (tryTriangle(cell, mem.nTriangle - i, point, "1 - 1", log)) {
                    flags[probe] = true;
                    mem.nTriangle -= i;
                }
                if (tryTriangle(cell, mem.nTriangle + i, point, "1 - 2", log)) {
                    flags[probe] = true;
                    mem.nTriangle += i;
                }
            } else if (tryTriangle(cell, i, point, "2", log)) {
                flags[probe] = true;
                mem = {cell.nNumber, i};
            }
        }
    }
}

tagDECOFLOORRESULT fnDecoFloorStep(int32_t rule, const std::vector<tagDECOFLOORCELL>& cells,
                                   const DecoProbePoints& probes, float decoWidth, DecoProbeMemory& memory,
                                   std::vector<std::string>& log) {
    tagDECOFLOORRESULT result;
    DecoProbeFlags& flags = result.Flags;
    const char* inLine = nullptr;
    if (rule == kRuleCellFirst) {
        // Pass A: only the cell the probe last stood on; pass B: every other cell.
        for (const bool sameCell : {true, false}) {
            for (int32_t probe = 0; probe < eDECO_PROBE_MAX && inLine == nullptr; ++probe) {
                if (flags[probe]) continue;
                for (const tagDECOFLOORCELL& cell : cells) {
                    if ((cell.nNumber == memory[probe].nCell) != sameCell) continue;
                    if (!boundsHold(cell, probes[eDECO_PROBE_ANCHOR])) continue;
                    fnDecoAreaCheck(cell, probes, decoWidth, memory, flags, log);
                    if (allSet(flags)) {
                        inLine = cell.bPart ? "### deco in 2 ###" : "### deco in 1 ###";
                        break;
                    }
                }
            }
            if (inLine != nullptr) break;
        }
    } else if (rule == kRuleAnyCell) {
        for (const tagDECOFLOORCELL& cell : cells) {
            if (cell.bPart) continue;
            fnDecoAreaCheck(cell, probes, decoWidth, memory, flags, log);
            if (allSet(flags)) {
                inLine = "### deco in 3 ###";
                break;
            }
        }
    }
    result.bAccepted = inLine != nullptr;
    log.emplace_back(result.bAccepted ? inLine : "### deco out ###");
    return result;
}

}  // namespace lumareef
