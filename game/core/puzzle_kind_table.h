// The eighteen puzzle kinds as one table: state, kind, the running screen and every call the hub forwards to it.
#pragma once

#include <array>

#include "core/game_enums.h"
#include "engine/event.h"

class GameBase;
namespace eng {
class Node;
}

namespace lumareef {

// One puzzle kind. Every entry point takes the running screen (never null); a null entry point means the
// kind has no such operation.
struct PuzzleKindEntry {
    eGAME_STATE state;
    eGAME_NAME kind;
    const char* screenType;  // type name of the running screen
    // The running screen of this kind; null while none runs.
    eng::Node* (*screen)(const GameBase& hub);
    void (*nextStage)(eng::Node& screen);
    void (*restart)(eng::Node& screen);
    // A hidden screen ignores the restart.
    bool restartOnlyWhileVisible;
    void (*undo)(eng::Node& screen);
    // The in-puzzle panel shows an undo button (not every kind with an undo has one).
    bool undoButton;
    void (*hint)(eng::Node& screen, int price);
    // Whether the screen plays its tutorial stage; null: never a tutorial stage here.
    bool (*onTutorialStage)(const eng::Node& screen);
    // The stage number the hub reports; null: it reports 0.
    int (*currentStage)(const eng::Node& screen);
    // Follows the colour-blind setting; null: nothing to recolour.
    void (*recolour)(eng::Node& screen);
    bool (*touchBegan)(eng::Node& screen, eng::Touch* touch, eng::Event* event);
    void (*touchMoved)(eng::Node& screen, eng::Touch* touch, eng::Event* event);
    void (*touchEnded)(eng::Node& screen, eng::Touch* touch, eng::Event* event);
    // Run after touch-began: the puzzle-screen base's play-area test; null for the light puzzle.
    void (*playAreaCheck)(eng::Node& screen, eng::Touch* touch);
    // A touch move also lets the player skip the reward coin flight.
    bool moveSkipsCoinFlight;
};

// Indexed by state - 12.
const std::array<PuzzleKindEntry, kPuzzleKindCount>& puzzleKindTable();

// The entry of a puzzle state; null outside 12..29.
const PuzzleKindEntry* puzzleKindEntry(int state);

}  // namespace lumareef
