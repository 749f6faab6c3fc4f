// FishBase: the fish as the aquarium places, ticks and removes it; its skeleton, movement and emotions
// arrive with the fish itself.
#include "aquarium/fish_base.h"

#include "data/game_data.h"
#include "data/records/aquarium_records.h"

namespace {

// A fish is built only when its first animation entry names an animation.
bool hasSwimAnimation(const tagAQUARIUMFISHDATA& data) {
    return !data.vecAnimation.empty() &&
           !GameData::getShareGameData()->fnGetAquariumFishAnimationName(data.vecAnimation.front()).empty();
}

}  // namespace

FishBase::FishBase() {
    m_nCreatureKind = kCreatureKindFish;
    autorelease();
}

bool FishBase::fnInit(eng::Node* parent, tagAQUARIUMFISHDATA* data, eAQUARIUM_COLOR_KIND colour,
                      eAQUARIUM_FISH_SIZE_KIND size, eWHERE_ADD_CREATURE where, float floorTop) {
    if (parent == nullptr || data == nullptr || where == eWHERE_ADD_CREATURE_AQUARIUM) return false;
    m_fFloorTop = floorTop;
    m_pFishData = data;
    m_eColor = colour;
    m_eSize = size;
    parent->addChild(this);
    if (!hasSwimAnimation(*data)) return false;
    setScale(data->fScale);
    m_eFishState = (where == eWHERE_ADD_CREATURE_BUY || where == eWHERE_ADD_CREATURE_INVEN) ? eFISH_STATE_ARRIVE
                                                                                          : eFISH_STATE_IDLE;
    if (where != eWHERE_ADD_CREATURE_SHOW)
        fnUICreate("popup/creature_info/fish_inven.png",
                   GameData::getShareGameData()->fnFindLanguageByIndex(data->nNameIndex));
    return true;
}

void FishBase::fnMove() {}
void FishBase::fnTick(float /*dt*/) {}

void FishBase::fnBubbleInFishNomalAction() {
    if (m_eFishState == eFISH_STATE_ARRIVE) m_eFishState = eFISH_STATE_IDLE;
}

void FishBase::fnNameChange() {
    if (m_pFishData == nullptr) return;
    fnUICreatureNameChange(GameData::getShareGameData()->fnFindLanguageByIndex(m_pFishData->nNameIndex));
}

void FishBase::fnGotoInven(eWHERE_ADD_CREATURE /*where*/) {
    m_eFishState = eFISH_STATE_INVEN;
    removeFromParentAndCleanup(true);
}

// No fish arrives in a bubble yet, so there is no arrival to end.
void FishBase::fnCompleteFishAction() {}
