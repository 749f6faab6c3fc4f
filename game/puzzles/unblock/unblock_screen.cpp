// UnblockGamePlay: the board build, the frame and block pictures, the drag, undo, hints and the tutorial hand.
#include "puzzles/unblock/unblock_screen.h"

#include <algorithm>
#include <map>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/slide_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/draw_node.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "play/puzzle_board_node.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_hint_refusal.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/picture_names.h"
#include "puzzles/stage_table_record.h"

namespace {

namespace ub = lumareef::unblock;

constexpr const char* kSheetPlist = "img/game/unblock/unblock_play.plist";
constexpr const char* kSheetTexture = "img/game/unblock/unblock_play.png";
constexpr const char* kHand = "game/unblock/unblock_tuto_hand0002.png";
const eng::Vec2 kBoardPoint{360.f, 700.f};  // design point of the board's centre
constexpr float kBoardSide = 576.f;         // design units
constexpr float kBoardScale = 1.045f;
constexpr float kClipSide = 610.f;
// These orders compare only within one parent. Floor and exit sit on the board node, while pieces,
// circle and hand sit on the clipping node. The clipping node is itself added above the board, so
// a piece covers the exit picture whatever the numbers say.
constexpr int kFloorZ = 1;
constexpr int kExitZ = 2;
constexpr int kPieceZ = 3;
constexpr int kCircleZ = 4;
constexpr int kHandZ = 6;
constexpr int kMoveTag = 7701;  // a piece's settle slide, stopped by the next touch on it

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }

eng::Vec2 vec(lumareef::PlanePoint p) { return {p.x, p.y}; }

// Takes the caller's pointer by reference and nulls it, so a second call on the same pointer does
// nothing. Cleanup also stops the sprite's running actions.
void removeSprite(eng::Sprite*& sprite) {
    if (sprite != nullptr) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

// The rectangle grows right and up from the local origin instead of being centred, so it covers a
// node's content box from its lower left corner. The caller gives the size in that node's own
// units.
eng::DrawNode* stencilOf(float width, float height) {
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->setLineWidth(2.f);
    const eng::Vec2 corners[4] = {{0.f, 0.f}, {width, 0.f}, {width, height}, {0.f, height}};
    stencil->drawPolygon(corners, 4, eng::Color4F(0.f, 1.f, 0.f, 1.f), 0.f, eng::Color4F(0.f, 1.f, 0.f, 1.f));
    return stencil;
}

// Goal pictures have one fixed name for each piece type. Ordinary ones carry the colour number,
// which is the block's axis value: the end of a vertical block (2) gives
// unblock_move_end_off0002.png.
std::string pieceFrame(const ub::Tile& tile) {
    const bool end = tile.piece == ub::kEndPiece;
    if (tile.kind == ub::kGoal) return end ? "unblock_goal_end_off.png" : "unblock_goal_mid_off.png";
    return lumareef::numbered(end ? "unblock_move_end_off%04d.png" : "unblock_move_mid_off%04d.png", tile.colour);
}

const char* framePicture(ub::FrameLook::Picture picture) {
    switch (picture) {
        case ub::FrameLook::Picture::Floor: return "tile.png";
        case ub::FrameLook::Picture::Curve: return "unblock_border_curve.png";
        case ub::FrameLook::Picture::Straight: return "unblock_border_straight.png";
    }
    // Reached only by a value outside the three enumerators; the cell then gets the plain floor.
    return "tile.png";
}

}  // namespace

UnblockGamePlay::UnblockGamePlay() : m_sheet(kSheetPlist, kSheetTexture) {}

// The sprites go with the node tree, the sheet with the screen.
UnblockGamePlay::~UnblockGamePlay() = default;

// Each node is made only while its pointer is null, so a repeated call keeps both nodes and just
// builds the stage again.
void UnblockGamePlay::fnInit() {
    if (m_pPlayArea == nullptr) {
        m_pPlayArea = lumareef::createBoardNode(*this, kBoardPoint, eng::Size(kBoardSide, kBoardSide), kBoardScale);
        addChild(m_pPlayArea, 0);
    }
    if (m_pClipNode == nullptr) {
        const float sv = math()->fnScreenViewSizeScale();
        m_pClipNode = eng::ClippingNode::create(stencilOf(kClipSide * sv, kClipSide * sv));
        // Anchor, position and size are copied from the board node so that a point in board
        // coordinates falls on the same spot in both. Pieces rely on this: they are children of
        // the clipping node but are placed by the cells' board positions.
        m_pClipNode->setAnchorPoint(m_pPlayArea->getAnchorPoint());
        m_pClipNode->setPosition(m_pPlayArea->getPosition());
        m_pClipNode->setContentSize(m_pPlayArea->getContentSize());
        addChild(m_pClipNode, 1);
    }
    fnStageCreate(false);
}

// Brings the screen to a state with no stage: no tiles, an empty board, no block held, no stage
// record. An early return in fnStageCreate leaves this state, and a finger still down from the
// last board is ignored because the fresh hold has block 0.
void UnblockGamePlay::fnStageInit(bool restart) {
    stopAllActions();
    if (m_pPlayArea != nullptr) lumareef::resetBoardNode(*m_pPlayArea, *this, kBoardPoint, kBoardScale);
    if (m_pClipNode != nullptr) {
        m_pClipNode->stopAllActions();
        // Must follow the board node's reset, since it copies the position that the reset has just
        // set.
        if (m_pPlayArea != nullptr) m_pClipNode->setPosition(m_pPlayArea->getPosition());
        m_pClipNode->setScale(1.f);
    }
    // Removing the hand also ends its endless loop, whose callback would otherwise call
    // fnTutorialAction again on the next board.
    fnRemoveTutorialHand();
    m_nTutoStep = 0;
    m_hold = ub::Hold{};
    m_nClearBlock = 0;
    m_PrevTouch = eng::Vec2();
    m_bClear = false;
    fnDestroyTiles();
    m_board = ub::Board{};
    m_vecUndo.clear();
    m_pStageInfo = nullptr;
    // A restart keeps the list, and the build then leaves those blocks out; a new stage has its
    // own block numbers, so the old ones must go.
    if (!restart) m_vecHintBlock.clear();
}

void UnblockGamePlay::fnDestroyTiles() {
    for (tagUNBLOCKTILEINFO& tile : m_vecTile)
        for (eng::Sprite** sprite : {&tile.m_pBase, &tile.m_pPiece, &tile.m_pFloor, &tile.m_pExit, &tile.m_pGoalCircle})
            removeSprite(*sprite);
    m_vecTile.clear();
}

void UnblockGamePlay::fnStageCreate(bool restart) {
    if (m_pPlayArea != nullptr) m_pPlayArea->setVisible(true);
    if (m_pClipNode != nullptr) m_pClipNode->setVisible(true);
    fnStageInit(restart);
    m_nCurrentStageIndex = lumareef::puzzleStageNumber(eGAME_NAME_UNBLOCK);
    // Stage number 0 means there is nothing to build; the screen stays in the state that
    // fnStageInit left.
    if (m_nCurrentStageIndex == 0 || m_pPlayArea == nullptr) return;
    const tagUNBLOCKSTAGEINFO* record =
        lumareef::stageTableRecord(&GameData::fnGetUnblockData, &GameData::fnUnblockDataRead, m_nCurrentStageIndex);
    if (fnStageRecordOrMissing(eGAME_NAME_UNBLOCK, m_nCurrentStageIndex, record) == nullptr) return;
    // The grid fills the board's square at 144 units a cell; the screen takes the inverse so touches stay in
    // design units.
    const eng::Size side = m_pPlayArea->getContentSize();
    const lumareef::BoardSize size{int(record->m_Size.width), int(record->m_Size.height)};
    const float s = ub::boardScale(size, {side.width, side.height});
    // Both sprites serve only to measure the pictures and are never added to a node. Without the
    // tile picture a cell counts as 144 by 144, and without the piece picture the piece is as wide
    // as the cell.
    eng::Sprite* probe = images()->fnCreateImgAtCash("unblock_tile_base.png", false);
    eng::Sprite* piece = images()->fnCreateImgAtCash("unblock_goal_end_off.png", false);
    const eng::Size base = probe != nullptr ? probe->getContentSize() : eng::Size(144.f, 144.f);
    const float pieceWidth = piece != nullptr ? piece->getContentSize().width : base.width;
    m_board = ub::boardOf(record, m_vecHintBlock, {{base.width * s, base.height * s}, pieceWidth * s});
    // m_pStageInfo is still null here, so fnHint does nothing after a refusal. The board is
    // emptied again to match the empty tile list.
    if (m_board.result == ub::BuildResult::SizeRefused) {
        eng::log("### unblock stage %d refused: size %f x %f is above %d a side ###", m_nCurrentStageIndex,
                 double(record->m_Size.width), double(record->m_Size.height), ub::kMaxSide);
        m_board = ub::Board{};
        GamePlayBase::fnStageMissing(eGAME_NAME_UNBLOCK, m_nCurrentStageIndex);
        return;
    }
    m_pStageInfo = record;
    fnStageBuildPrologue(restart);

    // The cells are already laid out with s, so the nodes' scale s and the screen's 1 / s cancel
    // out. With s = 0.5 a 144 unit cell is 72 board units wide, and 72 * 0.5 * 2 leaves 72 on the
    // screen.
    m_pPlayArea->setScale(s);
    m_pClipNode->setScale(s);
    setScale(1.f / s);
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size content = getContentSize();
    // The factor s makes up for the screen's 1 / s scale, so the board's place does not wander
    // with the grid size.
    const eng::Vec2 at{(origin.x + content.width * 0.5f) * s, (origin.y + content.height * 0.546f) * s};
    m_pPlayArea->setPosition(at);
    m_pClipNode->setPosition(at);
    eng::log("### unblock scale = %f, size w = %f, h = %f m_pTileParent pos x = %f, y = %f ###", double(getScale()),
             double(content.width * s), double(content.height * s), double(at.x), double(at.y));
    const float c = m_pClipNode->getScale();
    // The stencil is measured in the clipping node's own units, where a cell is 144 * s wide.
    // Eight columns at s = 0.5 give 8 * 144 * 0.5 = 576, the full grid with its frame, so a piece
    // that runs out vanishes at the grid's edge.
    m_pClipNode->setStencil(stencilOf(float(size.columns) * 144.f * c, float(size.rows) * 144.f * c));
    // The order matters: fnCreateCells sizes m_vecTile and sets the scale of each tile, and both
    // fnCreateEdge and fnSyncPieces read them.
    fnCreateCells();
    fnCreateEdge();
    fnSyncPieces();
    fnPlacePieces();
    if (m_nCurrentStageIndex == 1) {
        // The tutorial counts down: step 2 first, then step 1. Step 0 means no tutorial.
        m_nTutoStep = 2;
        fnTutorialAction();
    }
}

void UnblockGamePlay::fnCreateCells() {
    const float s = m_pPlayArea->getScale();
    // From here on m_vecTile and m_board.tiles have the same length and share their indices; the
    // other methods index one by the other without a check.
    m_vecTile.assign(m_board.tiles.size(), tagUNBLOCKTILEINFO{});
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagUNBLOCKTILEINFO& tile = m_vecTile[t];
        tile.m_fScale = s;
        tile.m_pBase = images()->fnCreateImgAtCash("unblock_tile_base.png", false);
        // The scale is set before this point, so a cell without its base picture still draws its
        // floor and pieces at the right size.
        if (tile.m_pBase == nullptr) continue;
        tile.m_pBase->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tile.m_pBase->setPosition(vec(m_board.tiles[t].pos));
        tile.m_pBase->setScale(s);
        tile.m_pBase->setVisible(false);
        m_pPlayArea->addChild(tile.m_pBase, 0);
    }
}

void UnblockGamePlay::fnCreateEdge() {
    const auto placed = [this](eng::Sprite* sprite, const tagUNBLOCKTILEINFO& tile, const ub::Tile& rules, float degrees,
                               int z) {
        if (sprite == nullptr) return;
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sprite->setPosition(vec(rules.pos));
        sprite->setScale(tile.m_fScale);
        sprite->setRotation(degrees);
        m_pPlayArea->addChild(sprite, z);
    };
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagUNBLOCKTILEINFO& tile = m_vecTile[t];
        const ub::Tile& rules = m_board.tiles[t];
        const ub::FrameLook look = ub::frameOf(rules.cell, m_board.size);
        tile.m_pFloor = images()->fnCreateImgAtCash(framePicture(look.picture), false);
        placed(tile.m_pFloor, tile, rules, look.rotation, kFloorZ);
        if (!rules.exit) continue;
        tile.m_pExit = images()->fnCreateImgAtCash("unblock_block_entry.png", false);
        // The entry picture takes the rotation of the frame picture beneath it, so it turns with
        // the side of the ring that the exit is on.
        placed(tile.m_pExit, tile, rules, look.rotation, kExitZ);
    }
}

// A block moves rigidly, so its cells keep their board order: its sprites go to its cells in that order.
void UnblockGamePlay::fnSyncPieces() {
    // Sprites are pooled by the block they belonged to at the last sync. The rules' tiles have
    // already changed by now, so m_nPieceBlock is the only link left, and the pooling must finish
    // before the loop below overwrites it.
    std::map<int, std::vector<eng::Sprite*>> pieces, circles;
    for (tagUNBLOCKTILEINFO& tile : m_vecTile) {
        if (tile.m_pPiece != nullptr) pieces[tile.m_nPieceBlock].push_back(tile.m_pPiece);
        if (tile.m_pGoalCircle != nullptr) circles[tile.m_nPieceBlock].push_back(tile.m_pGoalCircle);
        tile.m_pPiece = tile.m_pGoalCircle = nullptr;
    }
    std::map<int, size_t> nextPiece, nextCircle;
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagUNBLOCKTILEINFO& tile = m_vecTile[t];
        const ub::Tile& rules = m_board.tiles[t];
        tile.m_nPieceBlock = rules.blockNumber;
        if (rules.empty()) {
            tile.m_strPiece.clear();
            continue;
        }
        const std::string frame = pieceFrame(rules);
        std::vector<eng::Sprite*>& pool = pieces[rules.blockNumber];
        size_t& next = nextPiece[rules.blockNumber];
        // Example: a block moves from cells 14 and 15 to 15 and 16. Its pool holds the sprites of
        // 14 and 15 in that order, so cell 15 takes the first and cell 16 the second, and no
        // sprite changes its place within the block.
        eng::Sprite* sprite = next < pool.size() ? pool[next] : nullptr;
        if (sprite != nullptr) {
            // A claimed slot is nulled so that the clean-up at the end removes only sprites nobody
            // took.
            pool[next++] = nullptr;
            sprite->setSpriteFrame(frame);
        } else {
            sprite = images()->fnCreateImgAtCash(frame, false);
            if (sprite != nullptr) {
                sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                sprite->setScale(tile.m_fScale);
                // Only a new sprite is positioned here. A reused one stays where it is, with any
                // slide still running, until fnPlacePieces moves it.
                sprite->setPosition(vec(rules.piecePos));
                m_pClipNode->addChild(sprite, kPieceZ);
            }
        }
        tile.m_pPiece = sprite;
        tile.m_strPiece = frame;
        if (sprite != nullptr) {
            sprite->setRotation(rules.look.rotation);
            sprite->setFlippedX(rules.look.mirrorX);
            sprite->setFlippedY(rules.look.mirrorY);
        }
        if (!rules.goalCircle) continue;
        std::vector<eng::Sprite*>& ring = circles[rules.blockNumber];
        size_t& nextRing = nextCircle[rules.blockNumber];
        eng::Sprite* circle = nextRing < ring.size() ? ring[nextRing] : nullptr;
        if (circle != nullptr) {
            ring[nextRing++] = nullptr;
        } else if ((circle = images()->fnCreateImgAtCash("unblock_goal_circle_off.png", false)) != nullptr) {
            circle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            circle->setScale(tile.m_fScale);
            circle->setPosition(vec(rules.piecePos));
            m_pClipNode->addChild(circle, kCircleZ);
        }
        tile.m_pGoalCircle = circle;
    }
    // What is left belongs to blocks that no longer have cells, such as one removed by a hint.
    for (auto* pool : {&pieces, &circles})
        for (auto& [block, sprites] : *pool)
            for (eng::Sprite*& sprite : sprites) removeSprite(sprite);
}

void UnblockGamePlay::fnPlacePieces() {
    for (size_t t = 0; t < m_vecTile.size(); ++t)
        for (eng::Sprite* sprite : {m_vecTile[t].m_pPiece, m_vecTile[t].m_pGoalCircle})
            if (sprite != nullptr) {
                // A slide left running would overwrite the position on the next frame.
                sprite->stopActionByTag(kMoveTag);
                sprite->setPosition(vec(m_board.tiles[t].piecePos));
            }
}

// --- the drag ---

eng::Vec2 UnblockGamePlay::fnBoardPoint(eng::Touch* touch) const {
    if (touch == nullptr || m_pPlayArea == nullptr) return {};
    // The conversion undoes the node and screen scales, so touches come out in the same units as
    // the tiles' positions.
    return m_pPlayArea->convertToNodeSpace(touch->getLocation());
}

bool UnblockGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bClear || touch == nullptr) return true;
    const eng::Vec2 at = fnBoardPoint(touch);
    m_hold.begin(m_board, {at.x, at.y});
    // A touch on an empty cell leaves block 0, and the move and end handlers then return at once.
    if (m_hold.block() != 0) m_PrevTouch = at;
    return true;
}

void UnblockGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bClear || m_hold.block() == 0 || touch == nullptr) return;
    const eng::Vec2 at = fnBoardPoint(touch);
    const eng::Vec2 displacement = at - m_PrevTouch;
    // Updated even if the step is then stopped, so motion spent against an obstacle is not saved
    // up: the next event counts only from the finger's latest point.
    m_PrevTouch = at;
    fnDragStep(displacement);
}

void UnblockGamePlay::fnDragStep(eng::Vec2 displacement) {
    switch (m_hold.step(m_board, {displacement.x, displacement.y})) {
        // The cells have changed owner, so the sprites must be handed to their new tiles before
        // fnPlacePieces places them by tile index.
        case ub::Step::Shifted: fnSyncPieces(); break;
        // Returns instead of breaking, so that the placement below does not touch the pieces once
        // the clear has started.
        case ub::Step::Cleared: fnPlacePieces(); fnStageClearStart(); return;
        case ub::Step::Stopped:
        case ub::Step::SnappedBack: break;
    }
    fnPlacePieces();
}

void UnblockGamePlay::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bClear || m_hold.block() == 0) return;
    if (touch != nullptr) {
        const eng::Vec2 at = fnBoardPoint(touch);
        // The lift may be at a point that no move event reported; that last stretch is played as
        // one more drag step before the block settles.
        if (at != m_PrevTouch) {
            const eng::Vec2 displacement = at - m_PrevTouch;
            m_PrevTouch = at;
            fnDragStep(displacement);
            // If that step cleared the stage, the lift ends here, without a settle slide or an
            // undo record.
            if (m_bClear) return;
        }
    }
    if (m_hold.moved()) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    const ub::Hold::End end = m_hold.end(m_board);
    for (const ub::Hold::Settle& settle : end.settles) {
        const tagUNBLOCKTILEINFO& tile = m_vecTile[size_t(settle.tile)];
        const eng::Vec2 home = vec(m_board.tiles[size_t(settle.tile)].pos);
        // Piece and circle get the same target and time, so the circle stays on its piece
        // throughout the slide.
        for (eng::Sprite* sprite : {tile.m_pPiece, tile.m_pGoalCircle}) {
            if (sprite == nullptr) continue;
            sprite->stopActionByTag(kMoveTag);
            if (settle.seconds <= 0.f) {
                sprite->setPosition(home);
                continue;
            }
            eng::Action* slide = sprite->runAction(eng::MoveTo::create(settle.seconds, home));
            slide->setTag(kMoveTag);
        }
    }
    if (end.record) {
        m_vecUndo.push_back(*end.record);
        ui()->fnUndoBtnOnOff(true);
    }
    m_PrevTouch = eng::Vec2();
    if (m_nCurrentStageIndex != 1 || m_nTutoStep < 1) return;
    const int step = ub::tutorialStepAfter(m_board, m_nTutoStep);
    // While the step is unchanged the hand keeps its running loop; restarting it at each lift
    // would make it jump.
    if (step == m_nTutoStep) return;
    m_nTutoStep = step;
    fnTutorialAction();
}

// --- undo and hints ---

void UnblockGamePlay::fnUndo() {
    // Once the goal block leaves the board is the result's.
    if (m_bClear) return;
    if (m_vecUndo.empty()) {
        // The button is switched off by a press that finds the list empty.
        ui()->fnUndoBtnOnOff(false);
        return;
    }
    ub::undo(m_board, m_vecUndo);
    fnSyncPieces();
    fnPlacePieces();
}

void UnblockGamePlay::fnHint(int price) {
    if (m_bClear || m_pStageInfo == nullptr) return;
    if (!lumareef::hintAffordable(price)) return;
    const std::vector<int> candidates = ub::hintCandidates(m_board);
    if (candidates.empty()) {
        lumareef::showNoHintMessage();
        return;
    }
    const int pick = math()->fnRandom(0, int(candidates.size()) - 1);
    // The clamp keeps the index inside the list whatever the random call returns; with three
    // candidates it lies between 0 and 2.
    const int block = candidates[size_t(std::clamp(pick, 0, int(candidates.size()) - 1))];
    // Remembered so that a restart of this stage builds the board without the block.
    m_vecHintBlock.push_back(block);
    // The block's undo records go with it, so a later undo cannot refer to a block that is no
    // longer there.
    ub::removeBlock(m_board, block, m_vecUndo);
    fnSyncPieces();
    // Charged last, after the block is gone: a hint that finds no candidate returns earlier and
    // costs nothing.
    lumareef::chargeHint(price);
}

// --- the tutorial hand ---

void UnblockGamePlay::fnRemoveTutorialHand() { removeSprite(m_pTutoHand); }

void UnblockGamePlay::fnTutorialAction() {
    if (m_nTutoStep < 1 || m_pClipNode == nullptr) return;
    const std::optional<ub::HandPath> path = ub::tutorialHand(m_board, m_nTutoStep);
    // The hand is made once and reused by later rounds and steps. It is a child of the clipping
    // node, so the path's board coordinates fit it directly.
    if (m_pTutoHand == nullptr) {
        m_pTutoHand = images()->fnCreateImg(kHand, false, false, false, false);
        if (m_pTutoHand == nullptr) return;
        // The anchor is the spot of the picture that follows the path, about 17 % from its left
        // edge and 74 % up.
        m_pTutoHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
        m_pClipNode->addChild(m_pTutoHand, kHandZ);
    }
    // Without a path no new round is started, and the hand is left in place.
    if (!path) return;
    // Needed when a new step begins in the middle of a round: the old sequence would otherwise run
    // beside the new one and pull the hand towards its own target.
    m_pTutoHand->stopAllActions();
    m_pTutoHand->setPosition(vec(path->from));
    // One round takes 0.3 + 0.8 + 0.3 = 1.4 s. The callback then enters this method again, which
    // works out the path afresh from the board as it stands.
    m_pTutoHand->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::MoveTo::create(0.8f, vec(path->to)),
                                                 eng::DelayTime::create(0.3f),
                                                 eng::CallFunc::create([this] { fnTutorialAction(); })));
}
