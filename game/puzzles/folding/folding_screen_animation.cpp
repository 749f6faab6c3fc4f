// FoldingGamePlay: the three-dimensional flip of a fold, the knock of the board, and the clear's flash and wave.
#include <algorithm>

#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/sprite3d.h"
#include "play/board_to_result.h"
#include "puzzles/record_values.h"
#include "puzzles/folding/folding_screen.h"

namespace fold = lumareef::folding;
using lumareef::Cell;
using lumareef::cellOf;

namespace {

// Animates a fold that the rules have already decided, then plays the clear once the board is
// full. A fold puts 3D copies of the block's boxes under one temporary node and turns that node
// about an edge; its last action calls fn3DAnimationDestroy, which frees the node, advances the
// tutorial and may start the clear. The clear runs as a loop in which the flash and the wave each
// schedule the other through an action on the board. Both use the direction drawn in
// fnCompeteActionStart, so they sweep the board from the same choice.
constexpr const char* kModel = "game/folding/box.obj";
constexpr const char* kEffectPicture = "game/folding/effect_box.png";
constexpr const char* kStarPicture = "game/folding/box_star.png";
constexpr int kFoldNodeZOrder = 10000;
constexpr int kEffectZOrder = 2;
constexpr float kBoxGlobalZ = 2.f;
constexpr float kFlipTime = 0.5f;    // seconds; the refusal lifts for half of it and drops for the other half
// The knock begins 0.075 seconds before the flip ends and reaches its full distance at 0.525, just
// after the landing; the way back ends at 0.625.
constexpr float kKnockAfter = 0.425f;
constexpr float kKnockTime = 0.1f;
constexpr uint8_t kFlashPeak = 127;
constexpr uint8_t kHintedFlashPeak = 178;
const eng::Vec3 kBoxLying(90.f, 0.f, 0.f);
const eng::Vec3 kBoxTurned(90.f, 0.f, 180.f);  // down and up flips turn the box over half-way

enum class Ease { SineOut, SineInOut };

// How each fold turns its shape: the corner it turns about, where it goes, and how the board knocks.
struct FoldLook {
    // Must name the same corner as the two flags below. The anchor sets the point the node turns
    // about, and the flags choose the frame corner placed on it.
    eng::Vec2 anchor;
    bool atRight;  // the anchor stands on the shape's right edge (else its left)
    bool atTop;    // ... on its top edge (else its bottom)
    eng::Vec3 turn;
    Ease ease;
    eng::Vec3 lift;  // a refused fold turns this far and back
    eng::Vec2 knock;
    bool turnsBoxOver;
};

// Indexed by direction minus one, so the rows must stay in the order left, right, down, up. Left
// and right turn about the vertical axis, down and up about the horizontal one.
const FoldLook kFoldLooks[] = {
    /* left  */ {{0.f, 0.f}, false, false, {0.f, -180.f, 0.f}, Ease::SineOut, {0.f, -80.f, 0.f}, {-10.f, 0.f}, false},
    /* right */ {{1.f, 0.f}, true, false, {0.f, 180.f, 0.f}, Ease::SineInOut, {0.f, 80.f, 0.f}, {10.f, 0.f}, false},
    /* down  */ {{0.f, 0.f}, false, false, {180.f, 0.f, 0.f}, Ease::SineInOut, {80.f, 0.f, 0.f}, {0.f, -10.f}, true},
    /* up    */ {{0.f, 1.f}, false, true, {-180.f, 0.f, 0.f}, Ease::SineInOut, {-80.f, 0.f, 0.f}, {0.f, 10.f}, true},
};

eng::ActionInterval* eased(Ease ease, eng::ActionInterval* action) {
    if (ease == Ease::SineOut) return eng::EaseSineOut::create(action);
    return eng::EaseSineInOut::create(action);
}


}  // namespace

// For an allowed fold fnBreedingTile must have run just before: the grid then already holds the
// new colours, and only the claimed flags tell the old shape from the new cells.
void FoldingGamePlay::fnFoldingAction(bool allowed, eFOLDING_DIRECT direction, int colour) {
    if (direction < eFOLDING_DIRECT_LEFT || direction > eFOLDING_DIRECT_UP || m_pBoard == nullptr) return;
    const FoldLook& look = kFoldLooks[int(direction) - 1];
    GameSound* sound = GameSound::getShareGameSound();

    tagFOLDINGCOLORINFO* info = fnColorInfo(colour);
    if (info == nullptr) return;
    // A fold of a colour still flipping cuts the earlier flip short.
    if (info->m_pFoldNode != nullptr) {
        // Removing the node also drops its closing callback, so the landing sound of the earlier
        // flip is played here. m_bLastFoldValid still describes the previous fold at this point.
        if (m_bLastFoldValid) sound->fnPlaySoundEffect("sound/Stomp", 0);
        info->m_pFoldNode->removeFromParentAndCleanup(true);
    }
    eng::Node* foldNode = eng::Node::create();
    info->m_pFoldNode = foldNode;

    // Boxes claimed by a flip that was cut short may still wait to be shown. They belong to the
    // shape that turns now, so they appear at once.
    for (tagFOLDINGTILEINFO& tile : m_vecTile)
        if (colourOf(tile) == colour && !tile.m_bNewlyClaimed && tile.m_pBox != nullptr) tile.m_pBox->setVisible(true);
    m_bLastFoldValid = allowed;
    m_pBoard->stopAllActions();

    // The shape before this fold turns over; what it claimed shows once the flip lands.
    std::vector<const tagFOLDINGTILEINFO*> shape;
    // Splits the colour's tiles in two: older ones form the turning shape, new ones wait out the
    // flip. The stored pointers stay valid because the tile list does not grow here.
    for (tagFOLDINGTILEINFO& tile : m_vecTile) {
        if (colourOf(tile) != colour) continue;
        if (!tile.m_bNewlyClaimed) {
            shape.push_back(&tile);
            continue;
        }
        tile.m_bNewlyClaimed = false;
        if (tile.m_pBox != nullptr)
            tile.m_pBox->runAction(eng::Sequence::create(eng::DelayTime::create(kFlipTime), eng::Show::create()));
    }

    // The shape's frame in board space: the outer edges of its cells.
    float left = 0.f, right = 0.f, bottom = 0.f, top = 0.f;
    // The first cell sets the frame and the others widen it. With cells of 100, the cells (1, 0)
    // and (2, 1) give left 100, right 300, bottom 0 and top 200.
    for (size_t i = 0; i < shape.size(); ++i) {
        const eng::Vec2 centre{(shape[i]->m_MapPos.x + 0.5f) * m_fCell, (shape[i]->m_MapPos.y + 0.5f) * m_fCell};
        const float half = m_fCell / 2;
        left = i == 0 ? centre.x - half : std::min(left, centre.x - half);
        right = i == 0 ? centre.x + half : std::max(right, centre.x + half);
        bottom = i == 0 ? centre.y - half : std::min(bottom, centre.y - half);
        top = i == 0 ? centre.y + half : std::max(top, centre.y + half);
    }
    // Size, anchor and position together lay the node exactly over the frame, with the turning
    // corner as its origin of rotation. In the example above a left fold turns at (100, 0) and a
    // right fold at (300, 0).
    foldNode->setContentSize({right - left, top - bottom});
    foldNode->setAnchorPoint(look.anchor);
    foldNode->setPosition({look.atRight ? right : left, look.atTop ? top : bottom});

    const auto destroy = eng::CallFuncN::create([this](eng::Node* node) { fn3DAnimationDestroy(node); });
    if (allowed) {
        // The callback is the last step, so the node lives for the whole half second and is then
        // taken away.
        foldNode->runAction(eng::Sequence::create(eased(look.ease, eng::RotateTo::create(kFlipTime, look.turn)), destroy));
        // The knock moves by an offset, so one that was stopped half-way would leave the board
        // displaced. Starting from home keeps such remains from adding up.
        m_pBoard->setPosition(fnBoardHomePosition());
        m_pBoard->runAction(eng::Sequence::create(eng::DelayTime::create(kKnockAfter),
                                                  eng::EaseSineIn::create(eng::MoveBy::create(kKnockTime, look.knock)),
                                                  eng::EaseSineOut::create(eng::MoveBy::create(kKnockTime, -look.knock))));
    } else {
        // The block rises 80 degrees in a quarter of a second and falls back in the next, so a
        // refusal lasts as long as a flip.
        foldNode->runAction(eng::Sequence::create(eng::RotateTo::create(kFlipTime / 2, look.lift),
                                                  eng::RotateTo::create(kFlipTime / 2, eng::Vec3(0.f, 0.f, 0.f)), destroy));
    }

    // The node has to be under the board before the boxes are placed, because their positions are
    // converted through world space and need its place in the tree.
    m_pBoard->addChild(foldNode, kFoldNodeZOrder);
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (const tagFOLDINGTILEINFO* tile : shape) {
        eng::Sprite3D* box = images->fnCreate3DSprite(kModel, foldingBoxPicture(colour));
        if (box == nullptr) continue;
        const eng::Vec2 centre{(tile->m_MapPos.x + 0.5f) * m_fCell, (tile->m_MapPos.y + 0.5f) * m_fCell};
        // The node has not begun to turn, so the conversion only shifts by the frame's corner:
        // with a frame starting at (100, 0), a centre at (150, 50) becomes (50, 50).
        box->setPosition(foldNode->convertToNodeSpace(m_pBoard->convertToWorldSpace(centre)));
        box->setRotation3D(kBoxLying);
        box->setGlobalZOrder(kBoxGlobalZ);
        const float modelWidth = box->getContentSize().width;
        const float tileWidth = tile->m_pBackground != nullptr
                                    ? tile->m_pBackground->getContentSize().width * tile->m_pBackground->getScale()
                                    : m_fCell;
        // Makes the model as wide as the tile on the board: a model 2 units wide on a tile of 100
        // gets 50. A model without a width keeps its own scale.
        if (modelWidth > 0.f) box->setScale(tileWidth / modelWidth);
        // In an allowed down or up flip the eased turn reaches 90 of its 180 degrees at a quarter
        // of a second. The shape is then edge-on, which hides the switch of the boxes' rotation.
        if (look.turnsBoxOver)
            box->runAction(eng::Sequence::create(eng::DelayTime::create(kFlipTime / 2),
                                                 eng::CallFuncN::create([](eng::Node* n) { n->setRotation3D(kBoxTurned); })));
        foldNode->addChild(box);
    }

    if (fnCompleteCheck()) {
        // Set when the last flip begins, so that touches are ignored while it plays. The clear
        // itself waits for fn3DAnimationDestroy.
        m_bComplete = true;
        if (m_pTutorialHand != nullptr) {
            m_pTutorialHand->stopAllActions();
            m_pTutorialHand->setVisible(false);
        }
    }
}

// Clears the stored pointer before the node goes, so the next fold of that colour does not try to
// remove it again. A node cut off by a newer fold does not arrive here.
void FoldingGamePlay::fn3DAnimationDestroy(eng::Node* node) {
    for (tagFOLDINGCOLORINFO& info : m_vecColor)
        if (info.m_pFoldNode == node) info.m_pFoldNode = nullptr;
    if (node != nullptr) {
        node->removeAllChildrenWithCleanup(true);
        node->removeFromParentAndCleanup(true);
    }
    // Not by the hand's look: without its picture the tutorial still moves on.
    if (m_bTutorialStepDue) {
        // Reset first, so one accepted fold advances the tutorial by one step. From step 1 this
        // leads to step 2, whose path is set before the hand is shown again.
        m_bTutorialStepDue = false;
        ++m_nTutorialStep;
        fnTutorialAction();
        if (m_pTutorialHand != nullptr) m_pTutorialHand->setVisible(true);
    }
    if (fnCompleteCheck()) fnCompeteActionStart();
    if (m_bLastFoldValid) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Stomp", 0);
}

// Reached from a touch, a hint or the end of a flip, and a full board stays full, so the flag
// keeps the sound, the move and the loop from starting twice.
void FoldingGamePlay::fnCompeteActionStart() {
    if (m_bClearStarted || m_pBoard == nullptr) return;
    m_bClearStarted = true;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    if (m_pTutorialHand != nullptr) {
        m_pTutorialHand->removeFromParentAndCleanup(true);
        m_pTutorialHand = nullptr;
    }
    m_nTutorialStep = 0;
    // Drawn once per clear, from 0 to 3, and handed to both the flash order and the wave order.
    m_nWaveDirect = GameMath::getShareGameMath()->fnRandom(0, 3);
    fnCompleteActionLight();

    // A board already smaller than the result layout still shrinks, to half its size.
    lumareef::moveBoardToResult(*m_pBoard, 1.5f, 0.5f, {.then = [this] {
                                    fnUIActionStart();
                                    fnCompeteActionFinish();
                                }},
                                lumareef::ResultScale::AlwaysShrinks);
    GameUIMgr::getShareGameUIMgr()->setResultAction(true);
}

void FoldingGamePlay::fnUIActionStart() { GameUIMgr::getShareGameUIMgr()->fnGamePlayUIResultAction(); }

// Effect sprites are made on the first flash and reused later. Each fade ends at opacity 0, so a
// reused one is invisible until its turn comes.
void FoldingGamePlay::fnCompleteActionLight() {
    if (m_pBoard == nullptr) return;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    float longest = 0.f;
    for (tagFOLDINGTILEINFO& tile : m_vecTile) {
        const bool hinted = fnIsHinted(colourOf(tile));
        if (tile.m_pEffect == nullptr) {
            tile.m_pEffect = images->fnCreateImg(hinted ? kStarPicture : kEffectPicture, true, false, false, false);
            if (tile.m_pEffect != nullptr) {
                fnPlaceOnTile(tile.m_pEffect, tile);
                tile.m_pEffect->setOpacity(0);
                m_pBoard->addChild(tile.m_pEffect, kEffectZOrder);
            }
        }
        // Tiles light up one after another: order 6 waits 0.5 + 0.3 = 0.8 seconds and is dark
        // again at 1.8. If that is the longest, the wave follows at 2.0.
        const float wait = 0.5f + 0.05f * float(fold::flashOrder(m_nWaveDirect, cellOf(tile.m_MapPos), m_Grid.size));
        // Counted before the test for a missing sprite, so the pace of the loop does not depend on
        // the picture being there.
        longest = std::max(longest, wait + 0.35f + 0.65f);
        if (tile.m_pEffect == nullptr) continue;
        tile.m_pEffect->runAction(eng::Sequence::create(eng::DelayTime::create(wait),
                                                        eng::FadeTo::create(0.35f, hinted ? kHintedFlashPeak : kFlashPeak),
                                                        eng::FadeTo::create(0.65f, 0)));
    }
    m_pBoard->runAction(eng::Sequence::create(eng::DelayTime::create(longest + 0.2f),
                                              eng::CallFunc::create([this] { fnCompeteActionFinish(); })));
}

// Takes the scale from fnTileScale rather than from the box itself, so a pulse interrupted midway
// does not become the base of the next one.
void FoldingGamePlay::fnCompeteActionFinish() {
    if (m_pBoard == nullptr) return;
    float longest = 0.f;
    for (tagFOLDINGTILEINFO& tile : m_vecTile) {
        if (tile.m_pBackground != nullptr) tile.m_pBackground->setOpacity(0);
        const fold::WaveOrder order = fold::waveOrder(m_nWaveDirect, cellOf(tile.m_MapPos), m_Grid.size);
        const float wait = 0.1f * float(order.k);
        // The rest makes up for the wait, so tiles with the same n finish together. With n = 5, a
        // tile at k = 2 takes 0.2 + 0.45 + 1.3 = 1.95 seconds, and one at k = 0 takes 0 + 0.45 +
        // 1.5, the same.
        const float rest = 0.1f * float(order.n - order.k) + 1.f;
        longest = std::max(longest, wait + 3 * 0.15f + rest);
        if (tile.m_pBox == nullptr) continue;
        const float s = fnTileScale(tile, tile.m_pBox);
        tile.m_pBox->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::ScaleTo::create(0.15f, 1.2f * s),
                                                     eng::ScaleTo::create(0.15f, 0.9f * s), eng::ScaleTo::create(0.15f, s),
                                                     eng::DelayTime::create(rest)));
    }
    // Continues the loop with another flash. It ends when the board's actions are stopped, as
    // fnStateInit does for the next stage.
    m_pBoard->runAction(eng::Sequence::create(eng::DelayTime::create(longest + 0.2f),
                                              eng::CallFunc::create([this] { fnCompleteActionLight(); })));
}
