// The row pieces the achievement board and the news board share.
#include "meta/achievement_row_nodes.h"

#include <algorithm>

#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"

namespace lumareef::board_row {

namespace {

constexpr const char* kSlotPicture = "popup/achievement/slot_bg.png";
constexpr const char* kIconFramePicture = "popup/achievement/achievement_icon.png";
const eng::Rect kSlotRect{0.f, 0.f, 68.f, 68.f};
const eng::Rect kSlotInsets{21.f, 23.f, 25.f, 24.f};
const eng::Color3B kSlotTint{219, 235, 238};
const eng::Color3B kIconFrameTint{192, 219, 223};
const eng::Vec2 kIconCorner{14.f, 14.f};
constexpr float kIconFill = 0.85f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }

}  // namespace

eng::Label* label(const std::string& text, float size, eng::Color4B colour) {
    eng::Label* made = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", size, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (made != nullptr) made->setTextColor(colour);
    return made;
}

eng::Sprite* picture(const std::string& path) { return images()->fnCreateImg(path, false, false, false, false); }

eng::Sprite* frame(const std::string& name) { return images()->fnCreateImgAtCash(name, false); }

// Null is accepted for the button and for a single picture: a state without a renderer is skipped
// and the others still take the tint.
void tintPictures(eng::ui::Button* button, eng::Color3B tint) {
    if (button == nullptr) return;
    // Each button state draws its own picture, so all three are tinted; otherwise the colour would
    // jump on a press or when the button is disabled.
    for (eng::Node* picture : {button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled()})
        if (picture != nullptr) picture->setColor(tint);
}

void addSlot(eng::Node* row) {
    eng::Scale9Sprite* slot = images()->fnScale9SpriteCreateImg(kSlotPicture, kSlotRect, kSlotInsets, false);
    if (slot == nullptr || row == nullptr) return;
    // The size is read once, here, so the row needs its final content size before this call; a
    // later resize leaves the slot as it was.
    slot->setContentSize(row->getContentSize());
    slot->setColor(kSlotTint);
    place(slot, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), row);
}

// The result can go straight to placeIcon, which does nothing for a null frame.
eng::Sprite* addIconFrame(eng::Node* row) {
    eng::Sprite* frame = picture(kIconFramePicture);
    if (frame == nullptr) return nullptr;
    frame->setColor(kIconFrameTint);
    place(frame, eng::Vec2(0.f, 0.f), kIconCorner, row);
    return frame;
}

void placeIcon(eng::Sprite* icon, eng::Sprite* frame) {
    if (icon == nullptr || frame == nullptr) return;
    const eng::Size box = frame->getContentSize();
    const eng::Size size = icon->getContentSize();
    // Guards the divisions below; an icon without a size keeps its scale and is still centred. In
    // a 100 by 100 frame, a 200 by 100 icon gets min(0.425, 0.85, 1) = 0.425, and a 50 by 50 one
    // gets min(1.7, 1.7, 1) = 1.
    if (size.width > 0.f && size.height > 0.f)
        icon->setScale(std::min({kIconFill * box.width / size.width, kIconFill * box.height / size.height, 1.f}));
    // The position is half the frame's own size because the icon is placed in the frame, not in
    // the row.
    place(icon, eng::Vec2(0.5f, 0.5f), eng::Vec2(box.width / 2.f, box.height / 2.f), frame);
}

}  // namespace lumareef::board_row
