// The shared list row: its pictures, their tint and the lines along its top and bottom edges.
#include "popup/popup_list_row.h"

#include <cstdint>

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"

namespace lumareef {

namespace {

const eng::Color3B kLineColour{91, 173, 175};
const eng::Color3B kRowColour{210, 210, 210};
constexpr uint8_t kRowOpacity = 102;

// A 1-unit line across the row with its anchor corner at `at`.
void addLine(eng::Node* row, float width, eng::Vec2 anchor, eng::Vec2 at) {
    eng::Sprite* line = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("bg_color.png", false);
    if (line == nullptr) return;
    line->setColor(kLineColour);
    line->setContentSize(eng::Size(width, 1.f));
    line->setAnchorPoint(anchor);
    line->setPosition(at);
    row->addChild(line);
}

}  // namespace

eng::ui::Button* createListRow(eng::Size size, int row) {
    // A plain button (so the engine zooms its picture on press) whose pictures are scaled to the row's size.
    eng::ui::Button* button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "0.png", "1px.png", "0.png", eng::ui::Widget::TextureResType::PLIST, false, false);
    if (button == nullptr) return nullptr;
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(size);
    button->setTag(row);
    if (eng::Node* normal = button->getRendererNormal()) {
        normal->setOpacity(kRowOpacity);
        normal->setColor(kRowColour);
    }
    addLine(button, size.width, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f));
    addLine(button, size.width, eng::Vec2(0.f, 1.f), eng::Vec2(0.f, size.height));
    return button;
}

void placeInRow(eng::Node* node, eng::Node* parent, eng::Vec2 anchor, eng::Vec2 at) {
    if (node == nullptr) return;
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    parent->addChild(node);
}

}  // namespace lumareef
