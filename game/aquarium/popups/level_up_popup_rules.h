// The level-up popup and the level guide, decided over plain facts: how the theme's picture fits its card, what
// the OK button does, and the guide's line of missing experience.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumareef::level_up {

// Width and height in design units.
struct Box {
    float width = 0.f;
    float height = 0.f;
};

// The scale that fits the picture into nine tenths of the box, never above 1; 1 for a picture without a size.
float fitScale(Box box, Box picture);

// What the OK button sees when touched.
struct CloseFacts {
    bool touchEnded = false;
    bool onTop = false;           // the level-up popup is on top of the popup stack
    bool tutorialAllows = false;  // the tutorial gate lets the touch through
    bool levelUpLock = false;     // not a reason to refuse: the button is what lifts the lock
};
struct CloseSteps {
    bool acts = false;
    bool clearLock = false;
    bool closeLevelUp = false;
    bool openThemePicker = false;
};
CloseSteps closeSteps(const CloseFacts& facts);

// The guide's line: the language pattern filled with the missing experience (a negative amount reads 0).
std::string guideText(std::string_view pattern, int32_t missingExperience);

}  // namespace lumareef::level_up
