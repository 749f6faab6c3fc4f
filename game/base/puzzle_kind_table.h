// The eighteen puzzle kinds as one table: per kind its state, its screen's life on the hub, the facts other
// services read and every call the hub forwards to the running screen. Each kind's row lives in its own folder
// (game/puzzles/<kind>/<kind>_entry.cpp); game/puzzles/puzzle_kinds.cpp lists them.
#pragma once

#include <array>
#include <cstdint>

#include "base/game_enums.h"
#include "engine/event.h"

class GameBase;
class GameData;
namespace eng {
class Node;
}
// The achievement kinds; data/records/achievement_records.h lists the enumerators.
enum eACHIEVEMENT_TYPE : int32_t;

namespace lumareef {

// What the how-to-play help shows for one kind.
struct PuzzleHelpPage {
    int pageSlot = 0;  // GamePopupHelp::ePAGE_KIND: the kind's page-view slot
    float centreY = 0.f;  // design units
    const char* pictures[2] = {nullptr, nullptr};
    int pictureCount = 0;
    int description = 0;  // language text of the first page
    bool lower = false;   // the description sits a little higher, with a tighter English line height
};

// One puzzle kind. The forwarded calls take the running screen (never null); a null one means the kind has
// no such operation.
struct PuzzleKindEntry {
    eGAME_NAME kind = eGAME_NAME_NONE;
    eGAME_STATE state = eGAME_STATE_START;
    const char* screenType = "";  // type name of the running screen

    // --- the screen's life on the hub ---
    // The running screen of this kind; null while none runs.
    eng::Node* (*screen)(const GameBase& hub) = nullptr;
    // Entering the state: builds the screen and adds it to the hub unless it exists.
    void (*enter)(GameBase& hub) = nullptr;
    // Leaving the state: removes the screen from the hub and forgets it; nothing when none runs.
    void (*leave)(GameBase& hub) = nullptr;
    // The screen outlives its state: leaving only hides it (the light puzzle's manager).
    bool keptWhenLeft = false;
    // Called by the hub's frame cycle while the kind's state runs; null: the screen is not ticked by the hub.
    void (*tick)(eng::Node& screen, float dt) = nullptr;
    // Frees the kind's stage table when the screen goes; null: no stage table to drop.
    void (GameData::*dropStageTable)() = nullptr;
    // Place in the closed curtain's sweep over the screens, 0 to 17.
    int removalOrder = 0;

    // --- facts other services read ---
    const char* analyticsName = "";  // the puzzle's name in the analytics logs
    bool risingNote = false;         // plays the rising connection note
    eACHIEVEMENT_TYPE clearAchievement{};  // the in-game achievement that counts its clears; 0: none
    PuzzleHelpPage help;
    // True while the screen keeps the panels from seeing touches in its own state; null: never.
    bool (*holdsPanelTouches)() = nullptr;

    // --- calls the hub forwards to the running screen ---
    void (*nextStage)(eng::Node& screen) = nullptr;
    void (*restart)(eng::Node& screen) = nullptr;
    // A hidden screen ignores the restart.
    bool restartOnlyWhileVisible = false;
    void (*undo)(eng::Node& screen) = nullptr;
    // The in-puzzle panel shows an undo button (not every kind with an undo has one).
    bool undoButton = false;
    void (*hint)(eng::Node& screen, int price) = nullptr;
    // Whether the screen plays its tutorial stage; null: never a tutorial stage here.
    bool (*onTutorialStage)(const eng::Node& screen) = nullptr;
    // The stage number the hub reports; null: it reports 0.
    int (*currentStage)(const eng::Node& screen) = nullptr;
    // Follows the colour-blind setting; null: nothing to recolour.
    void (*recolour)(eng::Node& screen) = nullptr;
    bool (*touchBegan)(eng::Node& screen, eng::Touch* touch, eng::Event* event) = nullptr;
    void (*touchMoved)(eng::Node& screen, eng::Touch* touch, eng::Event* event) = nullptr;
    void (*touchEnded)(eng::Node& screen, eng::Touch* touch, eng::Event* event) = nullptr;
    // Run after touch-began: the puzzle-screen base's play-area test; null for the light puzzle.
    void (*playAreaCheck)(eng::Node& screen, eng::Touch* touch) = nullptr;
    // A touch move also lets the player skip the reward coin flight.
    bool moveSkipsCoinFlight = false;
};

using PuzzleKindList = std::array<const PuzzleKindEntry*, kPuzzleKindCount>;

// Every kind in state order (index state - 12); game/puzzles/puzzle_kinds.cpp.
const PuzzleKindList& puzzleKindTable();

// Every kind in the order the closed curtain removes the screens.
const PuzzleKindList& puzzleKindsInRemovalOrder();

// The entry of a puzzle state; null outside 12..29.
const PuzzleKindEntry* puzzleKindEntry(int state);

// The entry of a puzzle kind; null for a value that is not a kind.
const PuzzleKindEntry* puzzleKindEntryOfKind(int kind);

// eGAME_NAME_NONE for any state outside the puzzle states.
eGAME_NAME kindOfState(int state);

// eGAME_STATE_START for a value that is not a puzzle kind.
eGAME_STATE stateOfKind(int kind);

// Whether the screen of the state's kind keeps the panels from seeing touches; false outside the puzzle states.
bool puzzlePanelTouchesHeld(int state);

}  // namespace lumareef
