// The tutorial steps' rows and waits.
#include "guide/tutorial_step_rules.h"

namespace lumareef {

// Both lookups scan their table from the top and return the first match, so a step listed twice
// would use its earlier row.
const TutorialStepRow* tutorialStepRow(int step) {
    for (const TutorialStepRow& row : kTutorialSteps)
        if (int(row.step) == step) return &row;
    return nullptr;
}

eTUTORIAL_NUM tutorialStepAfterWait(int step) {
    for (const TutorialWaitRow& row : kTutorialWaits)
        if (int(row.step) == step) return row.next;
    return eTUTORIAL_NUM_NONE;
}

}  // namespace lumareef
