// The board node and the backdrop of the line boards.
#include "play/puzzle_board_node.h"

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "engine/node.h"
#include "engine/scale9_sprite.h"

namespace lumareef {

namespace {

const eng::Rect kBackdropRect(0, 0, 124, 124);
// The stretched middle runs from 30 to 97 across and from 36 to 96 along the height, so borders of
// 30 and 27 by 36 and 28 keep their shape at any board size.
const eng::Rect kBackdropInsets(30, 36, 67, 60);
const eng::Color3B kBackdropTint(229, 252, 255);
constexpr int kBackdropZ = -10;

eng::Vec2 designPointOn(const eng::Node& screen, eng::Vec2 designPoint) {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(screen.getContentSize(), designPoint);
}

}  // namespace

eng::Node* createBoardNode(const eng::Node& screen, eng::Vec2 designPoint, eng::Size designSize, float scale) {
    const float view = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    eng::Node* board = eng::Node::create();
    board->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    board->setPosition(designPointOn(screen, designPoint));
    // The view's scale goes into the content size and `scale` into the node's own scale: 600
    // design units at a view scale of 1.5 make a content width of 900, which `scale` then
    // multiplies when drawn.
    board->setContentSize(eng::Size(designSize.width * view, designSize.height * view));
    board->setScale(scale);
    return board;
}

void resetBoardNode(eng::Node& board, const eng::Node& screen, eng::Vec2 designPoint, float scale) {
    // Stopped before the placing, since a move still running would pull the board off its design
    // point again on the next frame. The content size stays as createBoardNode set it.
    board.stopAllActions();
    board.setPosition(designPointOn(screen, designPoint));
    board.setScale(scale);
}

eng::Scale9Sprite* addBoardBackdrop(eng::Node& board, const std::string& picture, PictureSource source) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    eng::Scale9Sprite* backdrop =
        source == PictureSource::Sheet
            ? images->fnScale9SpriteCreateImgAtCash(picture, kBackdropRect, kBackdropInsets, false)
            : images->fnScale9SpriteCreateImg(picture, kBackdropRect, kBackdropInsets, false);
    if (backdrop == nullptr) return nullptr;
    // The size is read before the board's own scale; as a child, the backdrop takes that scale on
    // when drawn, so multiplying it in here would apply it twice.
    const eng::Size size = board.getContentSize();
    backdrop->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    backdrop->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
    backdrop->setContentSize(size);
    backdrop->setColor(kBackdropTint);
    board.addChild(backdrop, kBackdropZ);
    return backdrop;
}

void showBoardBackdrop(eng::Node* backdrop) {
    if (backdrop == nullptr) return;
    backdrop->setVisible(true);
    backdrop->setOpacity(255);
}

}  // namespace lumareef
