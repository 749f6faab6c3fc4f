// FishBase: one fish of the aquarium, or a display copy of one in a popup or panel.
#pragma once

#include "aquarium/aquarium_enums.h"
#include "aquarium/creature_base.h"
#include "data/aquarium_enums.h"

struct tagAQUARIUMFISHDATA;

class FishBase : public CreatureBase {
public:
    // Autoreleased; its parent owns it.
    FishBase();
    ~FishBase() override = default;

    // Adds the fish to the parent and builds it; false (nothing added, or added and to be taken off again)
    // when it cannot be built. `floorTop` is the height from which depth is measured.
    bool fnInit(eng::Node* parent, tagAQUARIUMFISHDATA* data, eAQUARIUM_COLOR_KIND colour,
                eAQUARIUM_FISH_SIZE_KIND size, eWHERE_ADD_CREATURE where, float floorTop);
    // Starts the next move of an idle fish.
    void fnMove();
    void fnTick(float dt);
    // Lets a fish still in its arrival bubble out of it.
    void fnBubbleInFishNomalAction();
    // Rebuilds the name label in the current language; nothing without a record.
    void fnNameChange();
    // Leaves the aquarium for the inventory.
    void fnGotoInven(eWHERE_ADD_CREATURE where);
    // End of a newly placed fish's arrival action: lets a pending level-up show.
    void fnCompleteFishAction();

    tagAQUARIUMFISHDATA* getFishData() const { return m_pFishData; }
    eAQUARIUM_COLOR_KIND getColorKind() const { return m_eColor; }
    eAQUARIUM_FISH_SIZE_KIND getSizeKind() const { return m_eSize; }
    eFISH_STATE getFishState() const { return m_eFishState; }
    void setFishState(eFISH_STATE state) { m_eFishState = state; }
    eMOTION_LIST getEMotion() const { return m_eEMotion; }
    void setEMotion(eMOTION_LIST emotion) { m_eEMotion = emotion; }
    float getFloorTop() const { return m_fFloorTop; }

    const char* typeName() const override { return "FishBase"; }

private:
    tagAQUARIUMFISHDATA* m_pFishData = nullptr;  // owned by GameData
    eFISH_STATE m_eFishState = eFISH_STATE_IDLE;
    eAQUARIUM_COLOR_KIND m_eColor = eAQUARIUM_COLOR_KIND(0);
    eAQUARIUM_FISH_SIZE_KIND m_eSize = eAQUARIUM_FISH_SIZE_KIND(0);
    eMOTION_LIST m_eEMotion = eMOTION_LIST_NONE;
    float m_fFloorTop = 0.f;
};
