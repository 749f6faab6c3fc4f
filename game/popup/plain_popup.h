// Shared pieces of the simple popups: the curtain with a white frame, and the guard and close of their buttons.
#pragma once

#include <string>

#include "engine/types.h"
#include "engine/ui/widget.h"
#include "popup/popup_numbers.h"

class GamePopupBase;
namespace eng::ui {
class Button;
}

namespace lumareef {

// The frame most popups use, in design units.
inline constexpr eng::Size kPlainPopupSize{630.f, 395.f};

// What a popup button's guard checks besides the touch phase and the popup being on top.
enum class PopupGate { TopOnly, LevelUpLock, Tutorial, TutorialAndLevelUpLock };

// A popup button acts on touch-ended only, only while its popup is on top, and as the gate says.
bool popupButtonActs(ePOPUP_NUMBER kind, eng::ui::Widget::TouchEventType event, PopupGate gate);

// Curtain and a white frame with the title underline, no bottom panel.
void buildPlainPopup(GamePopupBase* popup, const std::string& title, eng::Size size = kPlainPopupSize);

// The button gives the press feedback and, when the guard lets it act, plays "sound/Button" (unless silent)
// and closes the kind.
void closeKindOnPress(eng::ui::Button* button, ePOPUP_NUMBER kind, PopupGate gate, bool withSound = true);

// The language text of that number.
std::string popupText(int index);

}  // namespace lumareef
