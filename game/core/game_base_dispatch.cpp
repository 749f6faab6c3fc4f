// GameBase puzzle dispatch, least form: the forwards to the running screen are not wired yet, so each does nothing.
#include "core/game_base.h"

void GameBase::fnNextStage() {}
void GameBase::fnStageReset() {}
void GameBase::fnUndo() {}
void GameBase::fnHint() {}
bool GameBase::fnPuzzlePlayTutorial() { return false; }
void GameBase::fnPuzzleVisible(bool) {}
void GameBase::fnColorBlindnessChangeGame() {}
int GameBase::fnGetCurrentStage() { return 0; }

// Number link, one line, slide, pipe, unblock and bridge show an undo button.
bool GameBase::fnUndoVisible() const {
    constexpr unsigned kUndoMask = 0x100CD;  // bit (state - 12)
    const int bit = m_eGameState - eGAME_STATE_NUMBER_LINK;
    return bit >= 0 && m_eGameState <= eGAME_STATE_BRIDGE && ((kUndoMask >> bit) & 1u) != 0;
}
