// The one-button popups' OK button, bound to the popup's own close handler.
#pragma once

#include "engine/ref.h"
#include "engine/ui/button.h"

namespace lumareef {

// The OK button, where built, calls popup.CBCloseBtn; the button (null without one), for its caption.
template <class Popup>
eng::ui::Button* okButtonCloses(Popup& popup) {
    eng::ui::Button* ok = popup.getOKBtn();
    if (ok != nullptr)
        ok->addTouchEventListener(
            [&popup](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { popup.CBCloseBtn(sender, event); });
    return ok;
}

}  // namespace lumareef
