// The theme picker's and the unlock notice's button guard asked of the live managers.
#pragma once

#include "aquarium/popups/theme_picker_rules.h"
#include "engine/ref.h"
#include "engine/ui/widget.h"
#include "popup/popup_numbers.h"

namespace lumareef::theme_picker {

class LiveGuardQueries final : public GuardQueries {
public:
    explicit LiveGuardQueries(ePOPUP_NUMBER kind) : kind_(kind) {}
    bool onTop() override;
    bool tutorialAllows() override;
    bool guideAllows() override;
    bool levelUpLock() override;

private:
    ePOPUP_NUMBER kind_;
};

// The guard of a button of popup `kind`, with the pressed feedback where it goes; true when the button acts.
bool buttonActs(ePOPUP_NUMBER kind, GuardSteps steps, eng::Ref* sender, eng::ui::Widget::TouchEventType event);

void buttonSound();

}  // namespace lumareef::theme_picker
