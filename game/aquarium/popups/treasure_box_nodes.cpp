// The shared VIP button content: the icon pulses twice, rests two seconds, and again.
#include "aquarium/popups/treasure_box_nodes.h"

#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/treasure_box_rules.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/plain_popup.h"

namespace lumareef::treasure_box {

namespace {
// Builds the icon and caption first, measures them, and lets the plain layout rules decide size,
// position and scale before attaching anything to the button. A missing icon or caption is
// skipped, and the rest is still laid out.
constexpr int kCaptionText = 31;
constexpr float kCaptionSize = 40.f;
constexpr float kPulseStep = 0.15f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseRest = 2.f;

Box boxOf(const eng::Node* node) {
    // A missing node counts as zero by zero, so the layout needs no null case.
    if (node == nullptr) return {};
    const eng::Size size = node->getContentSize();
    return {size.width, size.height};
}
}  // namespace

eng::Node* addVipButtonContent(eng::ui::Button* button) {
    if (button == nullptr) return nullptr;
    eng::Node* content = eng::Node::create();
    eng::Sprite* icon = creature_shop::shopFrame("ico_vip.png");
    eng::Label* caption = creature_shop::shopLabel(popupText(kCaptionText), kCaptionSize);
    if (caption != nullptr) caption->setTextColor(eng::Color4B(255, 255, 255, 255));
    const Box buttonBox = boxOf(button);
    // Needs the finished caption, because its measured width decides how far the content shrinks.
    const ButtonContentLayout layout = buttonContentLayout(boxOf(icon), boxOf(caption), buttonBox);
    content->setContentSize(eng::Size(layout.node.width, layout.node.height));
    if (icon != nullptr) {
        creature_shop::place(icon, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), content);
        // One round lasts 4 x 0.15 + 2 = 2.6 seconds. Each pulse returns to the absolute scale 1,
        // so endless repeats do not drift.
        icon->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::ScaleTo::create(kPulseStep, kPulseScale), eng::ScaleTo::create(kPulseStep, 1.f),
             eng::ScaleTo::create(kPulseStep, kPulseScale), eng::ScaleTo::create(kPulseStep, 1.f),
             eng::DelayTime::create(kPulseRest)})));
    }
    if (caption != nullptr)
        creature_shop::place(caption, eng::Vec2(0.f, 0.5f), eng::Vec2(layout.labelX, layout.labelY), content);
    creature_shop::place(content, eng::Vec2(0.5f, 0.5f), eng::Vec2(layout.nodeX, layout.nodeY), button);
    // The fit goes on the parent node and the pulse on the icon, so the two scales multiply and
    // the animation never overwrites the fit.
    content->setScale(layout.scale);
    return content;
}

}  // namespace lumareef::treasure_box
