// The level-up popup's and the level guide's decisions on plain values.
#include "aquarium/popups/level_up_popup_rules.h"

#include <algorithm>

#include "base/text_format.h"

namespace lumareef::level_up {

// Pure functions of their arguments, so the popup carries out what they return. The fit takes the
// tighter side: a 300 by 100 picture in a 200 by 200 box gives min(1, 0.6, 1.8) = 0.6.
float fitScale(Box box, Box picture) {
    float scale = 1.f;
    if (picture.width > 0.f) scale = std::min(scale, box.width * 0.9f / picture.width);
    if (picture.height > 0.f) scale = std::min(scale, box.height * 0.9f / picture.height);
    return scale;
}

CloseSteps closeSteps(const CloseFacts& facts) {
    CloseSteps steps;
    steps.acts = facts.touchEnded && facts.onTop && facts.tutorialAllows;
    // The three steps share one flag, so a refused touch leaves the lock in place too.
    steps.clearLock = steps.acts;
    steps.closeLevelUp = steps.acts;
    steps.openThemePicker = steps.acts;
    return steps;
}

std::string guideText(std::string_view pattern, int32_t missingExperience) {
    return formatText(pattern, {std::max(missingExperience, int32_t(0))});
}

}  // namespace lumareef::level_up
