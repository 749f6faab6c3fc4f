// The bottom-bar button content the chest offer and the daily gift share: the pulsing VIP icon and text 31.
#pragma once

namespace eng {
class Node;
namespace ui {
class Button;
}
}  // namespace eng

namespace lumareef::treasure_box {

// Adds the content to the button; null, with nothing added, without the button.
eng::Node* addVipButtonContent(eng::ui::Button* button);

}  // namespace lumareef::treasure_box
