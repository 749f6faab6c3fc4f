// Menu shortcuts of the runner and the soak.
#include "core/stand_in_host/shortcuts.h"

#include "core/game_base.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "core/puzzle_kind_table.h"

namespace hostsim {

bool enterPuzzleState(int state, ePUZZLE_IN_STATE mode) {
    GameBase* hub = GameBase::sm_pGameBase;
    if (hub == nullptr || lumareef::puzzleKindEntry(state) == nullptr) return false;
    hub->setPuzzleGameInState(mode);
    hub->fnViewChangeCreate(eGAME_STATE(state), eCHANGE_SCREEN_STATE);
    return true;
}

bool clearStage() {
    GameBase* hub = GameBase::sm_pGameBase;
    if (hub == nullptr || !lumareef::isPuzzleState(hub->getGameState())) return false;
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    if (ui->getResultAction() || ui->fnResultStateBack()) return false;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    ui->setResultAction(true);
    ui->fnGamePlayUIResultAction();
    return true;
}

}  // namespace hostsim
