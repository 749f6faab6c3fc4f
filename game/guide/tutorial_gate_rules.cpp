// The tutorial's touch gate and how a stored step resumes.
#include "guide/tutorial_gate_rules.h"

namespace lumareef {

namespace {

constexpr int kLastStoredStep = 10;  // the steps a game can be closed in, the tenth included

const TutorialGateRow* gateRow(int step) {
    for (const TutorialGateRow& row : kTutorialGateRows)
        if (int(row.step) == step) return &row;
    return nullptr;
}

}  // namespace

TutorialGateAnswer tutorialGate(int current, int asked, bool quiet, bool storedFinished) {
    if (current == eTUTORIAL_NUM_END) return {true};
    if (asked == eTUTORIAL_NUM_NONE) return {storedFinished};
    // Before the store is read every step's own question passes, so a button asking for its step acts.
    if (asked != current) return {current == eTUTORIAL_NUM_NONE};
    const TutorialGateRow* row = gateRow(asked);
    if (row == nullptr || (quiet && row->quietSkips)) return {true};
    return {true, row->effect, row->analytics};
}

TutorialResume tutorialResume(int stored) {
    if (stored == eTUTORIAL_NUM_END) return TutorialResume::Finished;
    if (stored >= eTUTORIAL_NUM_NONE && stored < eTUTORIAL_NUM_FATHER_FISH) return TutorialResume::Restart;
    if (stored >= eTUTORIAL_NUM_FATHER_FISH && stored <= kLastStoredStep) return TutorialResume::FinishNow;
    return TutorialResume::Damaged;
}

bool tutorialStoredFinished(int stored) {
    const TutorialResume resume = tutorialResume(stored);
    return resume == TutorialResume::Finished || resume == TutorialResume::Damaged;
}

}  // namespace lumareef
