// GameBase puzzle dispatch: panel and curtain requests go to the running screen chosen by the game state.
#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "base/puzzle_kind_table.h"
#include "engine/log.h"
#include "engine/node.h"

using lumareef::PuzzleKindEntry;

namespace {

constexpr int kHintPrice = 100;  // coins

struct Running {
    const PuzzleKindEntry* entry = nullptr;
    eng::Node* screen = nullptr;
    explicit operator bool() const { return screen != nullptr; }
};

// The kind of the current state and its screen; empty outside the puzzle states or while no screen runs.
Running running(const GameBase& hub) {
    Running r;
    r.entry = lumareef::puzzleKindEntry(hub.getGameState());
    if (r.entry != nullptr) r.screen = r.entry->screen(hub);
    return r;
}

bool onTutorialStage(const Running& r) {
    return r && r.entry->onTutorialStage != nullptr && r.entry->onTutorialStage(*r.screen);
}

}  // namespace

void GameBase::fnNextStage() {
    if (const Running r = running(*this)) r.entry->nextStage(*r.screen);
}

void GameBase::fnStageReset() {
    const Running r = running(*this);
    if (!r || (r.entry->restartOnlyWhileVisible && !r.screen->isVisible())) return;
    r.entry->restart(*r.screen);
}

void GameBase::fnUndo() {
    const Running r = running(*this);
    if (r && r.entry->undo != nullptr) r.entry->undo(*r.screen);
}

void GameBase::fnHint() {
    int price = kHintPrice;
    // A free hint is used up by this request even when no hint can be given.
    if (m_bHintValueZero) {
        m_bHintValueZero = false;
        lumareef::hubUIMgr()->fnHintValueChange(kHintPrice);
        price = 0;
    }
    const Running r = running(*this);
    if (!r || onTutorialStage(r)) return;
    r.entry->hint(*r.screen, price);
}

bool GameBase::fnPuzzlePlayTutorial() { return onTutorialStage(running(*this)); }

void GameBase::fnPuzzleVisible(bool visible) {
    if (const Running r = running(*this)) r.screen->setVisible(visible);
}

// Whatever the state, every existing screen that draws with the colour-blind palette follows the setting.
void GameBase::fnColorBlindnessChangeGame() {
    for (const PuzzleKindEntry* entry : lumareef::puzzleKindTable()) {
        if (entry->recolour == nullptr) continue;
        if (eng::Node* screen = entry->screen(*this)) entry->recolour(*screen);
    }
}

// Only the kinds from number link to hue report their stage here.
int GameBase::fnGetCurrentStage() {
    if (m_eGameState > eGAME_STATE_HUE) return 0;
    const Running r = running(*this);
    return r && r.entry->currentStage != nullptr ? r.entry->currentStage(*r.screen) : 0;
}

bool GameBase::fnUndoVisible() const {
    const PuzzleKindEntry* entry = lumareef::puzzleKindEntry(m_eGameState);
    return entry != nullptr && entry->undoButton;
}

void GameBase::fnPuzzleStageMissing(eGAME_NAME kind, int stage) {
    const PuzzleKindEntry* entry = lumareef::puzzleKindEntryOfKind(kind);
    eng::log("### no stage %d of %s: back to the aquarium ###", stage, entry != nullptr ? entry->screenType : "?");
    // The screen is still being built: leave once its build has returned, unless the game has left that
    // puzzle meanwhile (another state entered, a cloud reload).
    const eGAME_STATE asked = entry != nullptr ? entry->state : m_eGameState;
    fnScheduleOnce(0.f, "puzzle_stage_missing", [this, asked] {
        if (m_eGameState == asked) fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
    });
}
