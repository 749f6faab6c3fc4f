// DecoBase's drag: the theme's cells handed to the floor test, and the step applied when it is accepted.
#include <string>
#include <vector>

#include "aquarium/aquarium_bg_cell_data.h"
#include "aquarium/deco/deco_base.h"
#include "base/game_math.h"
#include "data/records/aquarium_records.h"
#include "engine/event.h"
#include "engine/log.h"

namespace {

// The floor test's view of one cell; the triangles stay in the cell.
lumareef::tagDECOFLOORCELL floorCell(tagAQUARIUMBGCELLDATA& cell) {
    lumareef::tagDECOFLOORCELL out;
    out.nNumber = cell.nIndex;
    // The flag follows the cell's own kind, not the list it was read from; placement rule 2 passes
    // over the cells that carry it.
    out.bPart = cell.nKind == 2;
    out.BoundsMin = cell.m_BoundsMin;
    out.BoundsMax = cell.m_BoundsMax;
    eng::Sprite* picture = cell.m_pSprite.get();
    // A cell without a picture gets width 0, so it counts as narrower than a decoration of
    // positive width and none of its triangles are tested.
    out.fWidth = picture != nullptr ? picture->getContentSize().width * picture->getScale() : 0.f;
    out.nTriangles = int32_t(cell.m_vecFloorArea.size());
    const std::vector<tagTRIAGLEVERTEX>* triangles = &cell.m_vecFloorArea;
    // The lambda points into the cell's vector, so the view must not outlive the cell. It checks
    // no index itself: the floor test compares against nTriangles first.
    out.holds = [triangles](int32_t i, eng::Vec2 p) {
        return GameMath::getShareGameMath()->fnPolygonInOutCheck(p, (*triangles)[size_t(i)].points, false);
    };
    return out;
}

void writeLog(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) eng::log("%s", line.c_str());
}

}  // namespace

void DecoBase::fnSetBeforeTouchPos(eng::Touch* touch) {
    if (touch == nullptr || getParent() == nullptr) return;
    m_BeforeTouchPos = getParent()->convertToNodeSpace(touch->getLocation());
}

void DecoBase::fnMove(eng::Touch* touch, tagAQUARIUMBGDATA* theme) {
    if (theme == nullptr || touch == nullptr || m_pDecoData == nullptr || getParent() == nullptr) return;
    // A record with a fixed position hangs where it was put and ignores drags.
    if (m_pDecoData->FixedPos != eng::Vec2()) return;
    const eng::Vec2 p = getParent()->convertToNodeSpace(touch->getLocation());
    // Measured from the last accepted touch, not the last event: accepted at x 100 and refused at
    // 130, a touch at 150 gives an offset of 50, so the decoration catches up with the finger.
    const eng::Vec2 offset = p - m_BeforeTouchPos;

    std::vector<lumareef::tagDECOFLOORCELL> cells;
    cells.reserve(theme->vecAllDeco.size() + theme->vecDecoPart.size());
    for (const auto& cell : theme->vecAllDeco) cells.push_back(floorCell(*cell));
    for (const auto& cell : theme->vecDecoPart) cells.push_back(floorCell(*cell));

    const float width = getContentSize().width * getScale();
    std::vector<std::string> log;
    // Probes that find a triangle update m_ProbeMemory even when the step as a whole is refused.
    const lumareef::tagDECOFLOORRESULT result =
        lumareef::fnDecoFloorStep(m_pDecoData->nDecoCondition, cells,
                        lumareef::fnDecoProbePoints(getPosition(), offset, getContentSize().width, getScale()), width,
                        m_ProbeMemory, log);
    writeLog(log);
    if (!result.bAccepted) return;
    // Touch point and position advance together; moving just one would shift the decoration
    // against the finger.
    m_BeforeTouchPos = p;
    setPosition(getPosition() + offset);
}

void DecoBase::fnDecoAreaCheck(tagAQUARIUMBGCELLDATA* cell, eng::Vec2 offset, lumareef::DecoProbeFlags& flags) {
    if (cell == nullptr) return;
    std::vector<std::string> log;
    lumareef::fnDecoAreaCheck(floorCell(*cell), lumareef::fnDecoProbePoints(getPosition(), offset, getContentSize().width, getScale()),
                      getContentSize().width * getScale(), m_ProbeMemory, flags, log);
    writeLog(log);
}
