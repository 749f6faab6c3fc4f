// Menu shortcuts of the runner and the soak.
#include "core/stand_in_host/shortcuts.h"

#include "aquarium/aquarium.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "base/puzzle_kind_table.h"
#include "data/aquarium_ownership.h"
#include "data/game_data.h"
#include "data/records/daily_mission_records.h"
#include "data/records/aquarium_records.h"
#include "engine/log.h"

namespace hostsim {

bool enterPuzzleState(int state, ePUZZLE_IN_STATE mode) {
    GameBase* hub = GameBase::sm_pGameBase;
    // The state comes in as a plain int, so the table lookup has to accept it before it is cast to
    // the enum below.
    if (hub == nullptr || lumareef::puzzleKindEntry(state) == nullptr) return false;
    // Stored before the change is requested, so that whatever reads the mode during the change
    // finds the new one.
    hub->setPuzzleGameInState(mode);
    hub->fnViewChangeCreate(eGAME_STATE(state), eCHANGE_SCREEN_STATE);
    return true;
}

namespace {

// eGAME_STATE_START doubles as the answer for "no stage": the caller tests for it and never enters
// it.
eGAME_STATE missionState() {
    const tagDAILYMISSIONINFO* step = GameData::getShareGameData()->fnFindCurrentDailyMissionData();
    if (step == nullptr || step->pStageLevelData == nullptr) return eGAME_STATE_START;
    return lumareef::stateOfKind(step->pStageLevelData->gameindex);
}

}  // namespace

bool enterDailyMissionStage(const std::vector<eGAME_NAME>& choice) {
    if (GameBase::sm_pGameBase == nullptr) return false;
    eGAME_STATE state = missionState();
    // A stage that is already set wins and `choice` is ignored. After storing a choice the state
    // is looked up again, because the first answer was taken without it.
    if (state == eGAME_STATE_START && !choice.empty()) {
        GameData::getShareGameData()->fnSetDailyMissionChoisePuzzle(choice);
        state = missionState();
    }
    return state != eGAME_STATE_START && enterPuzzleState(state, ePUZZLE_IN_STATE_DAILY_MISSION);
}

bool clearStage() {
    GameBase* hub = GameBase::sm_pGameBase;
    if (hub == nullptr || !lumareef::isPuzzleState(hub->getGameState())) return false;
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    // The flag set below makes a second call stop here while the hand-over is still running.
    if (ui->getResultAction() || ui->fnResultStateBack()) return false;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    ui->setResultAction(true);
    ui->fnGamePlayUIResultAction();
    return true;
}

bool placeFish(int kind, int colour, int size) {
    GameBase* hub = GameBase::sm_pGameBase;
    Aquarium* aquarium = hub != nullptr ? hub->getAquarium() : nullptr;
    if (aquarium == nullptr) {
        eng::log("### placeFish %d %d %d without the aquarium ###", kind, colour, size);
        return false;
    }
    tagAQUARIUMFISHDATA* fish = GameData::getShareGameData()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind));
    // Points into the player's own record, so the count changes below act on the real stock. A
    // colour or size that matches no cell leaves it null.
    tagAQUARIUMFISHCELL* stock = nullptr;
    if (fish != nullptr)
        for (tagAQUARIUMFISHCELL& cell : fish->arrCell)
            if (int(cell.eColor) == colour && int(cell.eSize) == size) stock = &cell;
    if (stock == nullptr || stock->nCount <= 0) {
        eng::log("### placeFish %d %d %d not in stock ###", kind, colour, size);
        return false;
    }
    // Taken out before the fish is loaded: a stock of 1 reads 0 during the load and returns to 1
    // if the load is refused.
    --stock->nCount;
    lumareef::noteOwnershipChange();
    if (aquarium->fnFishLoading(fish, stock->eColor, stock->eSize, eWHERE_ADD_CREATURE_INVEN)) return true;
    ++stock->nCount;  // refused (the theme is full): the copy stays in stock
    // Needed a second time, since a sum computed during the load would have kept the lowered
    // count.
    lumareef::noteOwnershipChange();
    return false;
}

std::optional<eng::Vec2> fishTouchPoint(int kind) {
    GameBase* hub = GameBase::sm_pGameBase;
    const Aquarium* aquarium = hub != nullptr ? hub->getAquarium() : nullptr;
    if (aquarium == nullptr) return std::nullopt;
    for (const FishBase* fish : aquarium->getFishList()) {
        const tagAQUARIUMFISHDATA* data = fish->getFishData();
        if (data == nullptr || int(data->eKind) != kind || fish->getFishState() == eFISH_STATE_ARRIVE) continue;
        if (fish->getParent() == nullptr) continue;
        // A fish's position is relative to its parent node, so the parent does the conversion;
        // fish without one were skipped above.
        return fish->getParent()->convertToWorldSpace(fish->getPosition());
    }
    return std::nullopt;
}

}  // namespace hostsim
