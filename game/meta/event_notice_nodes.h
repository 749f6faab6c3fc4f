// What the event information and the new-event notice share: their frame and OK button, the turning light
// under an icon, the multiplier tag and a centred text.
#pragma once

#include "engine/types.h"
#include "engine/ui/widget.h"
#include "popup/plain_popup.h"
#include "popup/popup_numbers.h"

class GamePopupBase;
namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

namespace lumareef::event_notice {

// Curtain, the frame titled 335 with its underline and the one-button bar; for the constructors.
void buildAnnouncementFrame(GamePopupBase* popup);
// The frame kept translucent through the opening, the close button hidden, the OK button titled 293 and the
// title recoloured; for fnInit, which binds the OK button itself.
void dressAnnouncementFrame(GamePopupBase* popup);
// The sheet frame "event_light.png" centred at that point, turning clockwise once every 30 s; null without it.
eng::Sprite* addEventLight(eng::Node* parent, eng::Vec2 at);
// "common/event_tag.png" on the icon with "x<multiplier>", at the scale given (the icon's own scale undone
// by the caller when the tag must show at its natural size).
eng::Sprite* addMultiplierTag(eng::Node* icon, int multiplier, float scale);
// A language text centred at that point.
eng::Label* addCentredText(eng::Node* parent, int text, float size, eng::Vec2 at);
// The usual button guard: true when the touch acts. The press feedback follows every phase but a refused
// touch-ended.
bool guardedPress(eng::Ref* sender, eng::ui::Widget::TouchEventType event, ePOPUP_NUMBER kind, PopupGate gate);
// The popup's OK tap: the usual guard for that popup, without a sound, then its close.
void closeSilently(eng::Ref* sender, eng::ui::Widget::TouchEventType event, ePOPUP_NUMBER kind);

}  // namespace lumareef::event_notice
