// The after-stage roulette opened from a result panel.
#include "play/result_roulette.h"

#include "core/game_base.h"
#include "popup/game_popup_mgr.h"

namespace lumareef {

bool openDueResultRoulette() {
    GameBase* hub = GameBase::getShareGameBase();
    if (!hub->fnResultRouletteOpenCheck() || !GamePopupMgr::getShareGamePopupMgr()->fnGamePopupPuzzleResultRoulette())
        return false;
    hub->fnResultRouletteOpenCheckInit();
    return true;
}

}  // namespace lumareef
