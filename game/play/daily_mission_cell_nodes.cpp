// The nodes of a daily-mission step.
#include "play/daily_mission_cell_nodes.h"

#include <algorithm>

#include "base/text_format.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "skeleton/skeleton_animation.h"

namespace lumareef::mission_cell {

namespace {
// Builds the chest button of a mission step and the nodes that hang on it. The button comes first:
// addBoxSpine and addBubble attach to it as children and take their places from its content size,
// so they also inherit its kBoxScale. Each builder returns null when its main node can't be made,
// and both child builders accept a null button, so the calls can be chained without checks between
// them.
GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
}  // namespace

eng::Sprite* sheetImage(const char* name) { return images()->fnCreateImgAtCash(name, false); }

eng::Label* whiteLabel(const std::string& text, float size) {
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", size, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label != nullptr) label->setTextColor(eng::Color4B(255, 255, 255, 255));
    return label;
}

// A button keeps a separate picture for each state, so all three are set; otherwise a transparent
// chest would reappear while pressed or disabled. A missing picture is skipped, but the button
// itself must not be null.
void setBoxPictureOpacity(eng::ui::Button* button, uint8_t opacity) {
    for (eng::Node* picture : {button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled()})
        if (picture != nullptr) picture->setOpacity(opacity);
}

eng::ui::Button* makeBoxButton(const MissionBoxPictures& pictures) {
    eng::ui::Button* button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        pictures.button, pictures.button, pictures.button, eng::ui::Widget::TextureResType::LOCAL, false, true);
    if (button == nullptr) return nullptr;
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setScale(kBoxScale);
    // Opacity 0 hides just the chest's pictures; hiding the whole button would take the skeleton
    // and balloon with it.
    setBoxPictureOpacity(button, pictures.buttonShown ? 255 : 0);
    return button;
}

skel::SkeletonAnimation* addBoxSpine(eng::ui::Button* button, const MissionBoxPictures& pictures) {
    if (pictures.skeletonJson == nullptr || button == nullptr) return nullptr;
    skel::SkeletonAnimation* spine = images()->fnCreateSpine(pictures.skeletonJson, pictures.skeletonAtlas, 1.f);
    if (spine == nullptr) return nullptr;
    spine->setSkin("normal");
    spine->setAnimation(0, "normal", true);
    const eng::Size size = button->getContentSize();
    // Child positions are in the button's unscaled space, so half the content size is its middle
    // at whatever scale the button has.
    spine->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    button->addChild(spine);
    return spine;
}

eng::Sprite* addBubble(eng::ui::Button* button, const MissionBubbleLook& look) {
    eng::Sprite* bubble = button != nullptr ? sheetImage("daily_speech bubble.png") : nullptr;
    if (bubble == nullptr) return nullptr;
    const eng::Size box = button->getContentSize();
    bubble->setAnchorPoint(eng::Vec2(0.f, 0.f));
    bubble->setPosition(eng::Vec2(box.width - 40.f, box.height));
    // Cancels the button's scale: 0.9 / 0.68 is about 1.32, and under the button's 0.68 the
    // balloon ends up at 0.9.
    bubble->setScale(0.9f / kBoxScale);
    bubble->setGlobalZOrder(1.f);
    bubble->setVisible(false);
    button->addChild(bubble);

    // From here on a missing reward or icon picture still returns the balloon, just empty.
    if (look.icon == MissionCurrency::None) return bubble;
    eng::Sprite* icon = look.iconFromSheet ? sheetImage(look.iconPath.c_str())
                                           : images()->fnCreateImg(look.iconPath, false, false, false, false);
    if (icon == nullptr) return bubble;
    eng::Node* content = eng::Node::create();
    icon->setAnchorPoint(eng::Vec2(0.f, 0.f));
    icon->setGlobalZOrder(1.f);
    const eng::Size raw = icon->getContentSize();
    const float side = look.fitHeight ? raw.height : raw.width;
    // Scales the icon evenly so that the chosen side becomes iconSize: a 120 x 80 picture fitted
    // by height to 40 gets 0.5 and becomes 60 x 40. A side of zero would divide by zero, so the
    // scale is then left alone.
    if (side > 0.f) icon->setScale(look.iconSize / side);
    content->addChild(icon);
    // The content size ignores the node's own scale, so the shown size is worked out here for
    // placing the count and measuring the row.
    const eng::Size iconSize(raw.width * icon->getScaleX(), raw.height * icon->getScaleY());
    eng::Size labelSize;
    if (look.countShown) {
        if (eng::Label* count = whiteLabel(formatText("%d", {look.count}), 24.f)) {
            count->setGlobalZOrder(1.f);
            count->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            count->setPosition(eng::Vec2(iconSize.width + look.gap, iconSize.height * 0.5f));
            content->addChild(count);
            labelSize = count->getContentSize();
        }
    }
    const eng::Size size(iconSize.width + labelSize.width + look.gap, std::max(iconSize.height, labelSize.height));
    content->setContentSize(size);
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size frame = bubble->getContentSize();
    // Shrinks a row wider than 90% of the balloon and leaves a narrower one at its size: in a
    // frame 100 wide, a row of 120 gets 0.75 and one of 60 stays at 1.
    content->setScale(size.width > 0.f ? std::min(1.f, 0.9f * frame.width / size.width) : 1.f);
    content->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * 0.5f + look.lift));
    bubble->addChild(content);
    return bubble;
}

}  // namespace lumareef::mission_cell
