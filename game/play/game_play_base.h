// GamePlayBase: the full-screen node under every puzzle screen, with its play area and tray references.
#pragma once

#include "base/game_enums.h"
#include "engine/event.h"
#include "engine/node.h"

class GamePlayBase : public eng::Node {
public:
    // Full screen, anchored bottom-left, autoreleased: the hub's child link keeps it alive.
    GamePlayBase();
    ~GamePlayBase() override = default;

    // A touch inside the play area or the tray restarts the hint button's idle count.
    void fnGamePlayTouchCheck(eng::Touch* touch);
    // Called once per stage build, after the panel calls.
    void fnGamePlayScale() {}

    // Every stage build that found its record starts here: the map hook, the in-puzzle panel shown (reset
    // true for a restart), the undo button off, then fnGamePlayScale.
    void fnStageBuildPrologue(bool reset);
    // The prologue's calls without the scale hook, for the light puzzle's manager, which has no such base.
    static void fnStageBuildPanel(bool reset);

    // Where a cleared board goes in the result layout: its scale (the result panel's free height over the
    // board's content height) and its centre's height on the screen.
    struct ResultLayoutTarget {
        float scale = 1.f;
        float centreY = 0.f;
    };
    static ResultLayoutTarget fnResultLayoutTarget(const eng::Node& board);

    // A build that found no record for its stage: the in-puzzle panel is put away with the back key, the hub
    // logs it and leads back to the aquarium; nothing is counted, charged or paid.
    static void fnStageMissing(eGAME_NAME kind, int stage);
    // The record a build found for its stage, or null: then the build is refused through fnStageMissing and null
    // comes back, so a build reads `if (fnStageRecordOrMissing(kind, stage, record) == nullptr) return;`.
    template <class Record>
    static Record* fnStageRecordOrMissing(eGAME_NAME kind, int stage, Record* record) {
        if (record == nullptr) fnStageMissing(kind, stage);
        return record;
    }

    const char* typeName() const override { return "GamePlayBase"; }

protected:
    // Plain references into the screen's own node tree, which owns them.
    eng::Node* m_pPlayArea = nullptr;
    eng::Node* m_pTrayArea = nullptr;
    eng::Node* m_pPlayAreaBG = nullptr;
    eng::Node* m_pTrayAreaBG = nullptr;
};
