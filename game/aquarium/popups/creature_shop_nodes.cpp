// Node builders of the creature shop.
#include "aquarium/popups/creature_shop_nodes.h"

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "engine/action_interval.h"
#include "engine/file_utils.h"
#include "engine/sprite_frame.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"

namespace lumareef::creature_shop {

namespace {

using TextureResType = eng::ui::Widget::TextureResType;

constexpr const char* kArrow = "tutorial/arrow2.png";
constexpr float kArrowJumpSeconds = 0.8f;
// The negative height makes the jump go downward, away from the button the arrow hangs under.
constexpr float kArrowJumpHeight = -70.f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }

// Asks the sprite frame cache alone, so a frame counts as missing until its sheet has been loaded.
bool frameExists(const std::string& frame) {
    return eng::SpriteFrameCache::instance().getSpriteFrameByName(frame) != nullptr;
}

// The button's picture as the button manager will look it up: popup pictures are sheet frames, the others files.
bool pictureExists(const std::string& path) {
    const std::string frame = images()->fnPopupFolderImgCreateCheck(path);
    if (!frame.empty()) return frameExists(frame);
    return eng::FileUtils::instance().isFileExist(images()->fnTransformToFitTheTheme(path));
}

}  // namespace

eng::Color3B colour3(Rgb rgb) { return eng::Color3B(rgb.r, rgb.g, rgb.b); }

eng::Label* shopLabel(const std::string& text, float size) {
    return GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "", size, eng::Size(),
                                                               eng::TextHAlignment::Center,
                                                               eng::TextVAlignment::Center, false);
}

eng::Sprite* shopImage(const std::string& path) { return images()->fnCreateImg(path, false, false, false, false); }

eng::Sprite* shopFrame(const std::string& frame) { return images()->fnCreateImgAtCash(frame, false); }

// The slash decides. "creature_shop_00.png" has none and is fetched as a frame, while
// "popup/creature_shop/shop.png" goes by path. The ownedBox names in the group styles come in both
// forms.
eng::Sprite* shopPicture(const std::string& name) {
    return name.find('/') == std::string::npos ? shopFrame(name) : shopImage(name);
}

eng::Scale9Sprite* shopNineSlice(const std::string& path, eng::Rect rect, eng::Rect capInsets) {
    return images()->fnScale9SpriteCreateImg(path, rect, capInsets, false);
}

// A missing picture leaves the button out as quietly as the image manager leaves a sprite out.
eng::ui::Button* shopFrameButton(const std::string& frame) {
    // Tested before the button manager is called, so it is not asked for a frame the cache does
    // not hold.
    if (!frameExists(frame)) return nullptr;
    return GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(frame, frame, frame, TextureResType::PLIST, false,
                                                                false);
}

eng::ui::Button* shopPictureButton(const std::string& path, bool nineSlice) {
    if (!pictureExists(path)) return nullptr;
    return GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(path, path, "", TextureResType::LOCAL, nineSlice,
                                                                false);
}

// A null node is passed over, so a builder's result can go straight in without a check. With a
// null parent the node is still anchored and positioned, but attaching it is left to the caller.
void place(eng::Node* node, eng::Vec2 anchor, eng::Vec2 position, eng::Node* parent, int localZ) {
    if (node == nullptr) return;
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    if (parent != nullptr) parent->addChild(node, localZ);
}

eng::Sprite* firstPurchaseArrow(eng::Node* button) {
    if (button == nullptr) return nullptr;
    eng::Sprite* arrow = shopImage(kArrow);
    if (arrow == nullptr) return nullptr;
    const eng::Size size = button->getContentSize();
    // The arrow's top centre meets the middle of the button's bottom edge: on a button 120 wide
    // that is the point (60, 0).
    place(arrow, eng::Vec2(0.5f, 1.f), eng::Vec2(size.width * 0.5f, 0.f), button);
    arrow->setGlobalZOrder(3.f);
    // One round lasts 0.8 + 0.2 + 0.1 = 1.1 seconds, the same as the twin's 0.8 + 0.3, so the two
    // loops stay in step; change their times together. The jump has no net offset, so repeating it
    // does not make the arrow drift.
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::JumpBy::create(kArrowJumpSeconds, eng::Vec2(0.f, 0.f), kArrowJumpHeight, 1),
        eng::ScaleTo::create(0.2f, 1.3f, 0.7f), eng::ScaleTo::create(0.1f, 1.1f, 0.9f))));
    if (eng::Sprite* twin = shopImage(kArrow)) {
        // As a child of the arrow the twin follows its jump and squash, and with the same picture
        // and corner it covers the arrow exactly.
        place(twin, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), arrow);
        twin->setOpacity(0);
        // Below the arrow's 3, so the twin is drawn behind it although it is its child.
        twin->setGlobalZOrder(2.f);
        twin->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeIn::create(0.8f), eng::FadeOut::create(0.3f))));
    }
    return arrow;
}

// Works from the unscaled content size and replaces the node's scale, so a repeated call does not
// compound: a node 200 high fitted to 50 gets 0.25 each time.
void scaleToHeight(eng::Node* node, float height) {
    if (node == nullptr) return;
    const float own = node->getContentSize().height;
    if (own > 0.f) node->setScale(height / own);
}

// Sets the same uniform scale as scaleToHeight, so when both are called on a node the later call
// wins.
void scaleToWidth(eng::Node* node, float width) {
    if (node == nullptr) return;
    const float own = node->getContentSize().width;
    if (own > 0.f) node->setScale(width / own);
}

}  // namespace lumareef::creature_shop
