// The yes-or-no question frame the quit, go-home and tutorial-skip popups share, and the guarded press of
// popup buttons.
#pragma once

#include <functional>

#include "engine/ui/widget.h"
#include "popup/plain_popup.h"

class GamePopupBase;
namespace eng {
class Label;
}

namespace lumareef {

// Language text numbers of one question.
struct ConfirmTexts {
    int title;
    int body;
    float bodySize;
    int right;  // the action's caption
    int left;   // the cancel caption
};

using PopupPress = std::function<void(eng::Ref* sender, eng::ui::Widget::TouchEventType event)>;

// Press feedback of a popup button; it runs on every touch event, acting or not.
void popupPressFeedback(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

// Curtain, the titled frame and the two half buttons.
void buildConfirmPopup(GamePopupBase* popup, int title);

// Close and left buttons call close, the right one calls action; both halves get captions; the body label sits
// at the frame's centre. Returns the body label (null without a frame).
eng::Label* wireConfirmPopup(GamePopupBase* popup, const ConfirmTexts& texts, PopupPress close, PopupPress action);

}  // namespace lumareef
