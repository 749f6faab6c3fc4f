// The Tangram screen's names, sizes and small node helpers, shared by its build and its play files.
#pragma once

#include <vector>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "core/game_ui_mgr.h"
#include "data/records/placement_stage_records.h"
#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "puzzles/tangram/tangram_rules.h"

namespace tangramscreen {

// Gathers the screen's picture names, layout numbers and stacking orders, with small inline
// helpers that the rest of the screen calls while it builds and moves nodes. The helpers keep no
// state of their own: they convert points between the rules' type and the engine's, and remove,
// stretch, clip, fit or colour what they are given. Sizes and points come in as the rules' boxes
// and polygons and leave as engine nodes or node settings.
inline constexpr const char* kSheetPlist = "img/game/tangram/tangram.plist";
inline constexpr const char* kSheetTexture = "img/game/tangram/tangram.png";
inline constexpr const char* kTile = "tangram_tile.png";
inline constexpr const char* kFrame = "tangram_common_bg.png";
inline constexpr const char* kScreen = "tangram_tile_screen.png";
inline constexpr const char* kHand = "tangram_tuto_hand0002.png";
// A printf pattern: the number is padded to four digits, so 7 gives tangram_tile_b0007.png.
inline constexpr const char* kPatternFrame = "tangram_tile_b%04d.png";
inline constexpr const char* kObjectTile = "game/tangram/tangram_object_tile.png";  // an image file, not the sheet's

inline const eng::Vec2 kBoardPoint{360.f, 830.f};
inline const eng::Vec2 kTrayPoint{360.f, 370.f};
inline constexpr float kBoardContent = 570.f;
inline constexpr float kTrayWidth = 720.f;
inline constexpr float kTrayHeight = 260.f;
inline constexpr float kTrayShift = 5.f;
inline constexpr float kLiftGap = 30.f;
inline constexpr uint8_t kBandOpacity = 76;
inline constexpr uint8_t kShadowOpacity = 63;
// The held piece is drawn over the resting ones, and the shadow under both. Touch start raises a
// piece to kHeldZ and touch end puts it back to kPieceZ.
inline constexpr int kPieceZ = 3;
inline constexpr int kHeldZ = 4;
inline constexpr int kShadowZ = 1;
inline constexpr int kScreenZ = 1000;
inline constexpr int kHandZ = 100;

inline GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
inline GameMath* math() { return GameMath::getShareGameMath(); }
inline GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }

// Only the type changes, with no scaling or axis flip, so the caller must already have the point
// in the right node's space.
inline eng::Vec2 vec(lumareef::PlanePoint p) { return {p.x, p.y}; }
inline lumareef::PlanePoint plane(eng::Vec2 v) { return {v.x, v.y}; }

template <class N>
void dropNode(N*& node) {
    // The pointer comes in by reference and is nulled, so the caller's field can't go on naming a
    // removed node, and a second call does nothing.
    if (node != nullptr) node->removeFromParentAndCleanup(true);
    node = nullptr;
}

// A sprite stretched over a box, anchored at its centre.
inline void stretchOver(eng::Sprite* sprite, const lumareef::tangram::Box& box) {
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(vec(box.centre()));
    sprite->setContentSize(eng::Size(box.size().width, box.size().height));
}

// A clipping node cut to the polygon, its content the polygon's box.
inline eng::ClippingNode* clippingOf(const std::vector<lumareef::PlanePoint>& polygon, const lumareef::tangram::Box& box) {
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->setLineWidth(2.f);
    std::vector<eng::Vec2> points;
    for (lumareef::PlanePoint p : polygon) points.push_back(vec(p));
    // A polygon needs three points; with fewer the stencil stays empty.
    if (points.size() >= 3)
        stencil->drawPolygon(points.data(), int(points.size()), eng::Color4F(1.f, 1.f, 1.f, 1.f), 2.f,
                             eng::Color4F(1.f, 1.f, 1.f, 1.f));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setAlphaThreshold(1.f);
    clip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    clip->setContentSize(eng::Size(box.size().width, box.size().height));
    return clip;
}

// The background scaled over the board's content, the frame 10 units beyond it on each side.
inline void fitBoardBackground(eng::Node* board, eng::Sprite* background, eng::Node* frame) {
    if (board == nullptr || background == nullptr) return;
    const eng::Size content = board->getContentSize();
    const eng::Size picture = background->getContentSize();
    // Written as a negated test so that NaN is turned away along with zero before the divisions
    // below.
    if (!(picture.width > 0.f) || !(picture.height > 0.f)) return;
    const float sx = content.width / picture.width, sy = content.height / picture.height;
    background->setScaleX(sx);
    background->setScaleY(sy);
    if (frame == nullptr || !(sx > 0.f) || !(sy > 0.f)) return;
    // These values are in the background's own units, for a frame that is its child. The inverse
    // scale cancels the background's: a 285 wide picture on 570 of content is scaled by 2, so the
    // frame gets 0.5 and its 590 still shows as 590.
    frame->setPosition(eng::Vec2(picture.width / 2.f, picture.height / 2.f));
    frame->setContentSize(eng::Size(content.width + 20.f, content.height + 20.f));
    frame->setScaleX(1.f / sx);
    frame->setScaleY(1.f / sy);
}

// The colour of a piece id by the colour order; white without one.
inline eng::Color3B colourOf(const lumareef::OwnedList<tagTANGRAMCOLORVALUE>& colours, const std::vector<int>& order, int id) {
    // Two lookups: the id gives a colour number, then the first record with that number gives the
    // colour. Null records are skipped, and a miss in either lookup ends in white.
    const std::optional<int> entry = lumareef::tangram::colourNumberOf(order, id);
    if (entry)
        for (const auto& colour : colours)
            if (colour != nullptr && colour->m_nIndex == *entry) return colour->m_Color;
    return eng::Color3B(255, 255, 255);
}

}  // namespace tangramscreen
