// A puzzle screen for the tests of the puzzle-screen base: a play area with a tray that overlaps its lower
// edge, and a stage build that picks its stage by the shared stage rule from a stage table of its own, runs the
// prologue when the table holds the stage and reports it missing otherwise.
#pragma once

#include <set>

#include "play/game_play_base.h"

namespace testkit {

class TestPlayScreen : public GamePlayBase {
public:
    // Design rectangles: the board from y 400 to 1000, the tray from 300 to 500.
    static constexpr float kAreaLeft = 60.f;
    static constexpr float kAreaWidth = 600.f;
    static constexpr float kPlayBottom = 400.f;
    static constexpr float kPlayHeight = 600.f;
    static constexpr float kTrayBottom = 300.f;
    static constexpr float kTrayHeight = 200.f;

    // Plays as `kind`, with the stages the table holds.
    explicit TestPlayScreen(eGAME_NAME kind, std::set<int> stages = {1, 2, 3})
        : m_eKind(kind), m_setStages(std::move(stages)) {}

    // Builds both areas and the first stage.
    void fnInit();
    void fnStageCreate(bool reset);

    void setAreas(bool playArea, bool tray);
    // The table as a damaged or shorter stage file would leave it.
    void setStages(std::set<int> stages) { m_setStages = std::move(stages); }
    int builds() const { return m_nBuilds; }
    eng::Node* playArea() const { return m_pPlayArea; }
    eng::Node* tray() const { return m_pTrayArea; }

    const char* typeName() const override { return "TestPlayScreen"; }

private:
    eGAME_NAME m_eKind;
    std::set<int> m_setStages;
    int m_nBuilds = 0;
};

}  // namespace testkit
