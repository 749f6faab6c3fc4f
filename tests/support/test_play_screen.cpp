// The puzzle-screen base's test screen.
#include "support/test_play_screen.h"

#include "play/puzzle_stage_rule.h"

namespace testkit {

namespace {

// Stands in for a real puzzle screen: two empty nodes serve as areas and a set of numbers as the
// stage table. Init places the areas, then builds; a build asks the shared rule for its stage and
// either runs the base's prologue or reports the stage missing.
eng::Node* area(float bottom, float height) {
    eng::Node* node = eng::Node::create();
    node->setAnchorPoint(eng::Vec2(0.f, 0.f));
    node->setPosition(eng::Vec2(TestPlayScreen::kAreaLeft, bottom));
    node->setContentSize(eng::Size(TestPlayScreen::kAreaWidth, height));
    return node;
}

}  // namespace

void TestPlayScreen::fnInit() {
    setAreas(true, true);
    fnStageCreate(false);
}

void TestPlayScreen::setAreas(bool playArea, bool tray) {
    // Both slots go to null before any is refilled, so an area switched off leaves no pointer to a
    // removed node.
    for (eng::Node** slot : {&m_pPlayArea, &m_pTrayArea}) {
        if (*slot != nullptr) (*slot)->removeFromParentAndCleanup(true);
        *slot = nullptr;
    }
    if (playArea) addChild(m_pPlayArea = area(kPlayBottom, kPlayHeight));
    if (tray) addChild(m_pTrayArea = area(kTrayBottom, kTrayHeight));
}

void TestPlayScreen::fnStageCreate(bool reset) {
    // Counted before the lookup, so a build that finds no stage counts too.
    ++m_nBuilds;
    const int stage = lumareef::puzzleStageNumber(m_eKind);
    if (m_setStages.count(stage) == 0) {
        fnStageMissing(m_eKind, stage);
        return;
    }
    fnStageBuildPrologue(reset);
}

}  // namespace testkit
