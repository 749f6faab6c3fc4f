// DecoBase: one decoration of the aquarium, or a display copy of one in a popup or panel.
#pragma once

#include "aquarium/aquarium_enums.h"
#include "aquarium/deco_floor.h"
#include "aquarium/creature_base.h"
#include "data/aquarium_enums.h"

struct tagAQUARIUMBGDATA;
struct tagAQUARIUMBGCELLDATA;
namespace eng {
class Touch;
}
struct tagAQUARIUMDECODATA;

class DecoBase : public CreatureBase {
public:
    // Autoreleased; its parent owns it.
    DecoBase();
    ~DecoBase() override = default;

    // Adds the decoration to the theme's first cell picture at the position and builds it; false (nothing
    // added, or added and to be taken off again) when it cannot be built.
    bool fnInit(tagAQUARIUMBGDATA* theme, tagAQUARIUMDECODATA* data, eng::Vec2 position, eAQUARIUM_COLOR_KIND colour,
                eWHERE_ADD_CREATURE where);
    void fnTick(float dt);
    // Rebuilds the name label in the current language; nothing without a record.
    void fnNameChange();
    // Leaves the aquarium for the inventory.
    void fnGotoInven(eWHERE_ADD_CREATURE where);

    // A drag starts: the touch, in the parent's coordinates, is what the next step is measured from.
    void fnSetBeforeTouchPos(eng::Touch* touch);
    // One drag step: moves by the touch's offset when the base then stands on the theme's floor.
    void fnMove(eng::Touch* touch, tagAQUARIUMBGDATA* theme);
    // Sets the flags of the probes that stand on the cell's floor after the offset; never clears one.
    void fnDecoAreaCheck(tagAQUARIUMBGCELLDATA* cell, eng::Vec2 offset, DecoProbeFlags& flags);

    tagAQUARIUMDECODATA* getDecoData() const { return m_pDecoData; }
    eAQUARIUM_COLOR_KIND getColorKind() const { return m_eColor; }
    eWHERE_ADD_CREATURE getWhere() const { return m_eWhere; }
    const DecoProbeMemory& getProbeMemory() const { return m_ProbeMemory; }

    const char* typeName() const override { return "DecoBase"; }

private:
    tagAQUARIUMDECODATA* m_pDecoData = nullptr;  // owned by GameData
    eAQUARIUM_COLOR_KIND m_eColor = eAQUARIUM_COLOR_KIND(0);
    eWHERE_ADD_CREATURE m_eWhere = eWHERE_ADD_CREATURE_AQUARIUM;
    eng::Vec2 m_BeforeTouchPos;  // last accepted touch point, in the parent's coordinates
    DecoProbeMemory m_ProbeMemory{};
};
