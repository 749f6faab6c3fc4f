// What the locked-kind and the end-of-trial popups share: their frame, the icon and message filling, the coin
// row of the opening price and starting the kind.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagPUZZLEGAMEINFO;
namespace eng {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

namespace lumareef {

// The popup's own parts; plain references into its frame, which owns them.
struct LockPopupParts {
    eng::Sprite* icon = nullptr;
    eng::Label* message = nullptr;
    eng::Label* subMessage = nullptr;  // child of the message, above it
    tagPUZZLEGAMEINFO* kind = nullptr;  // not owned
};

// Curtain, the frame titled with `title` and the single-button bar.
void buildLockPopupFrame(GamePopupBase& popup, int title);

// The message and sub-message labels on the frame.
void addLockPopupLabels(GamePopupBase& popup, LockPopupParts& parts);

// Replaces the icon and sets the message, the sub-message (hidden when empty) and the title.
void fillLockPopup(GamePopupBase& popup, LockPopupParts& parts, const std::string& iconPath, const std::string& title,
                   const std::string& message, const std::string& subMessage);

// "Open" text, coin and price side by side, centred on the button; returns the row.
eng::Node* addCoinRow(eng::ui::Button& button, int price);

// Starts the kind under the curtain, or congratulates when every stage is cleared. `closeAll` closes every
// popup before the curtain.
void startPuzzleKind(tagPUZZLEGAMEINFO& kind, bool closeAll);

}  // namespace lumareef

namespace lumareef {

// Takes the kind's price and marks it opened with coins, in one flush. False, with nothing changed, when the
// coins are short or the kind has no price (it cannot be opened with coins).
bool openKindWithCoins(tagPUZZLEGAMEINFO& kind);

// The gate of the popups' buttons: touch-ended, the popup on top, the tutorial finished, no level-up lock;
// the press feedback runs for every touch event.
bool lockPopupButtonActs(ePOPUP_NUMBER popup, eng::Ref* sender, eng::ui::Widget::TouchEventType event);

// "sound/Button", before a button acts.
void playButtonSound();

}  // namespace lumareef
