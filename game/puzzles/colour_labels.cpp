// The bulbs' colour-number labels.
#include "puzzles/colour_labels.h"

#include <string>

#include "core/game_label_mgr.h"
#include "data/game_user_data.h"
#include "engine/label.h"
#include "engine/node.h"

namespace lumareef {

namespace {

// Reads the setting afresh at each call; labels already made keep their visibility until
// showColourLabels runs.
bool colourBlind() { return GameUserData::getShareGameUserData()->getColorBlindness(); }

}  // namespace

eng::Label* addColourLabel(eng::Node& bulb, int colour) {
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        std::to_string(colour), "", 40, eng::Size(0, 0), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label == nullptr) return nullptr;
    const eng::Size size = bulb.getContentSize();
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
    label->setColor(eng::Color3B(255, 255, 255));
    const float height = label->getContentSize().height;
    // With a bulb 136 high and a label 40 high the scale is 136 / 2 / 40 = 1.7; a label without
    // height would divide by zero, so it keeps its scale.
    if (height > 0.f) label->setScale(size.height / 2.f / height);
    label->setVisible(colourBlind());
    bulb.addChild(label);
    return label;
}

// Entries must not be null, so a null result of addColourLabel has to stay out of the list.
void showColourLabels(const std::vector<eng::Label*>& labels) {
    const bool on = colourBlind();
    for (eng::Label* label : labels) label->setVisible(on);
    uprightColourLabels(labels);
}

void uprightColourLabels(const std::vector<eng::Label*>& labels) {
    // Cancels only the direct parent's rotation: a bulb at 90 gives its label -90.
    for (eng::Label* label : labels)
        if (label->getParent() != nullptr) label->setRotation(-label->getParent()->getRotation());
}

}  // namespace lumareef
