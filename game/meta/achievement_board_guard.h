// The achievement board's button guard: the popup guard, with the pressed feedback given to every touch but a
// refused touch-ended.
#pragma once

#include "engine/ref.h"
#include "engine/ui/widget.h"
#include "popup/plain_popup.h"
#include "popup/popup_numbers.h"

namespace lumareef::board_row {

// True when the button of popup `kind` acts now.
bool pressActs(ePOPUP_NUMBER kind, PopupGate gate, eng::Ref* sender, eng::ui::Widget::TouchEventType event);

}  // namespace lumareef::board_row
