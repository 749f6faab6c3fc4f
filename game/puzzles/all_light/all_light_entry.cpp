// The AllLight row of the puzzle-kind table: a process-wide manager rather than a screen of the puzzle-screen
// base, built on the first visit and only hidden when its state is left.
#include <string>

#include "popup/game_popup_help.h"
#include "puzzles/all_light/all_light_screen.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"

namespace lumareef {

namespace {

using namespace entry;
using S = AllLightGameManager;

eng::Node* running(const GameBase&) { return S::_sm_SharedAlllightGameManager; }

// A later visit shows the manager again and restarts its stage choice.
void enter(GameBase& hub) {
    if (S* manager = S::_sm_SharedAlllightGameManager) {
        manager->setVisible(true);
        manager->ResetGame_SelectStage(0);
        return;
    }
    auto* manager = new S();  // becomes the shared manager; autoreleased, the hub keeps it
    manager->initGameManager();
    S::_sm_SharedAlllightGameManager->ResetGame_SelectStage(0);
    hub.addChild(manager, GameBase::kPuzzleScreenZOrder);
}

// It stays alive for the next visit.
void leave(GameBase&) {
    if (S* manager = S::_sm_SharedAlllightGameManager) manager->setVisible(false);
}

// The panels wait while the light puzzle is still played, even with its manager hidden.
bool holdsPanelTouches() {
    const S* manager = S::_sm_SharedAlllightGameManager;
    return manager != nullptr && !manager->getEndActionPlay();
}

void next(eng::Node& s) {
    as<S>(s).ResetGame_SelectStage(0);
    called(s, "ResetGame_SelectStage(0)");
}
void again(eng::Node& s) {
    as<S>(s).ResetGame();
    called(s, "ResetGame()");
}
void undoPlay(eng::Node& s) {
    as<S>(s).Undo_play();
    called(s, "Undo_play()");
}
void hintMode(eng::Node& s, int price) {
    as<S>(s).setting_HintMode(false, price);
    called(s, "setting_HintMode(0, " + std::to_string(price) + ")");
}

constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e;
    e.kind = eGAME_NAME_ALL_LIGHT;
    e.state = eGAME_STATE_ALL_LIGHT;
    e.screenType = "AllLightGameManager";
    e.screen = &running;
    e.enter = &enter;
    e.leave = &leave;
    e.keptWhenLeft = true;
    e.removalOrder = 17;  // after every screen the curtain removes
    e.analyticsName = "All Light";
    e.help = {GamePopupHelp::ePAGE_ALL_LIGHT, 704.f, {"howtodo/howtodo_img01.png"}, 1, 304, false};
    e.holdsPanelTouches = &holdsPanelTouches;
    e.nextStage = &next;
    e.restart = &again;
    e.undo = &undoPlay;
    e.hint = &hintMode;
    e.touchBegan = &touchBegan<S>;
    e.touchMoved = &touchMoved<S>;
    e.touchEnded = &touchEnded<S>;
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kAllLightKind = row();

}  // namespace lumareef
