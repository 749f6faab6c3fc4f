// FillOneLineGamePlay: the board, the stroke from the finger, the path drawing, the tutorial hand and the clear.
#include "puzzles/fill_one_line/fill_one_line_screen.h"

#include <algorithm>

#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/line_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "play/board_to_result.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/fill_one_line/fill_one_line_piece_names.h"
#include "puzzles/fill_one_line/fill_one_line_rules.h"
#include "puzzles/record_values.h"

namespace rules = lumareef::fill_one_line;
using lumareef::Cell;
using namespace lumareef::fill_one_line::names;

namespace {

// The destructor releases the sheet by this same plist path, so load and release must keep using
// one name.
constexpr char kSheetPlist[] = "img/game/fillplay/fillplay.plist";
constexpr char kSheetTexture[] = "img/game/fillplay/fillplay.png";
constexpr char kHandFrame[] = "square_tuto_hand0002.png";

// Design units: the position is converted by fnDisPlaySizeToPos and the size is multiplied by the
// screen scale before use.
const eng::Vec2 kPlayAreaDesignPos{360.f, 700.f};
const eng::Size kPlayAreaDesignSize{696.f, 928.f};
// A grid side beyond this comes from a broken stage row; the pool is held to it rather than filling memory.
constexpr int kMaxPoolSide = 64;

constexpr float kHandStepSeconds = 0.3f;  // from one solution cell to the next
constexpr float kHandRestSeconds = 0.5f;  // on the last cell, then hidden as long
constexpr int kHandZ = 7;                 // over every tile sprite

// In piece-shape order (start, end, straight, curve), as kBlockParts.
constexpr eFILL_SLOT kBlockSlots[] = {eFILL_SLOT_START, eFILL_SLOT_END, eFILL_SLOT_MIDDLE, eFILL_SLOT_CURVE};
// fnStageInit walks both slot tables, kBlockParts and kLineFrames with one index, so reordering
// one of them alone would load the wrong picture into a slot.
constexpr eFILL_SLOT kLineSlots[] = {eFILL_SLOT_LINE_START, eFILL_SLOT_LINE_END, eFILL_SLOT_LINE_MIDDLE,
                                     eFILL_SLOT_LINE_CURVE};

// The block slot that draws each piece shape.
eFILL_SLOT blockSlotOf(rules::PieceShape shape) { return kBlockSlots[int(shape)]; }

// A slot is null when its picture could not be made, so the drawing helpers accept null and the
// board stays playable without that sprite.
void show(eng::Sprite* sprite, bool visible) {
    if (sprite != nullptr) sprite->setVisible(visible);
}

void place(eng::Sprite* sprite, eng::Vec2 at) {
    if (sprite != nullptr) sprite->setPosition(at);
}

void showTurned(eng::Sprite* sprite, eng::Vec2 at, int degrees) {
    if (sprite == nullptr) return;
    sprite->setPosition(at);
    sprite->setRotation(float(degrees));
    sprite->setVisible(true);
}

// Takes the slot by reference and leaves it null, because later code tests for null to decide
// whether a sprite must be made again.
void removeSprite(eng::Sprite*& slot) {
    if (slot != nullptr) slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

}  // namespace

// The sprites are children of the board, so a tile record has to be destroyed while the board
// still exists.
tagFILLTILEINFO::~tagFILLTILEINFO() {
    for (eng::Sprite*& slot : m_pSlot) removeSprite(slot);
}

FillOneLineGamePlay::FillOneLineGamePlay() {
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(kSheetPlist, kSheetTexture);
}

// The order matters. The solution list points into the pool and goes first; the pool's destructors
// then detach their sprites from the board, which must still be there; the sheet goes last, once
// the screen's sprites are off it.
FillOneLineGamePlay::~FillOneLineGamePlay() {
    removeSprite(m_pTutorialHand);
    m_vecSolutionTile.clear();
    m_vecTilePool.clear();
    if (m_pBoard != nullptr) m_pBoard->removeFromParentAndCleanup(true);
    if (m_pPlayArea != nullptr) m_pPlayArea->removeFromParentAndCleanup(true);
    GameImageMgr::getShareGameImageMgr()->fnImageFileDestroyPlist(kSheetPlist);
}

// Sizes the tile pool for the largest stage of the table, makes the nodes once, fills the pool and
// builds the first stage. Later stages reuse the same pool, so a stage change allocates no tile
// records.
void FillOneLineGamePlay::fnInit() {
    GameData* data = GameData::getShareGameData();
    data->fnFillMapData(1);  // a lookup reads the table when it is empty
    lumareef::BoardSize largest = lumareef::sizeOf(data->fnGetFillMaxSize());
    if (largest.columns > kMaxPoolSide || largest.rows > kMaxPoolSide) {
        eng::log("### fill board %d x %d held to %d x %d ###", largest.columns, largest.rows, kMaxPoolSide,
                 kMaxPoolSide);
    }
    // A negative side becomes 0 and a side of 70 becomes 64; stage cells outside the held size are
    // then left out by rules::layOut.
    m_PoolSize = {std::clamp(largest.columns, 0, kMaxPoolSide), std::clamp(largest.rows, 0, kMaxPoolSide)};

    GameMath* math = GameMath::getShareGameMath();
    const float k = math->fnScreenViewSizeScale();
    // Both nodes are kept when fnInit runs again; only the pool below is rebuilt.
    if (m_pPlayArea == nullptr) {
        m_pPlayArea = eng::Node::create();
        m_pPlayArea->setAnchorPoint({0.5f, 0.5f});
        m_pPlayArea->setPosition(math->fnDisPlaySizeToPos(getContentSize(), kPlayAreaDesignPos));
        m_pPlayArea->setContentSize({kPlayAreaDesignSize.width * k, kPlayAreaDesignSize.height * k});
        addChild(m_pPlayArea);
    }
    if (m_pBoard == nullptr) {
        m_pBoard = eng::Node::create();
        m_pBoard->setAnchorPoint({0.5f, 0.5f});
        const eng::Size area = m_pPlayArea->getContentSize();
        m_pBoard->setPosition({area.width / 2.f, area.height / 2.f});
        m_pPlayArea->addChild(m_pBoard);
    }
    // Destroying the old records also takes their sprites off the board. m_vecSolutionTile may
    // still point at them until fnStageInit empties it, so nothing in between may read that list.
    m_vecTilePool.clear();
    m_vecTilePool.reserve(size_t(m_PoolSize.columns) * size_t(m_PoolSize.rows));
    // Rows form the outer loop because fnGetFillTileInfoAtMapPos computes its index from this
    // order.
    for (int y = 0; y < m_PoolSize.rows; ++y) {
        for (int x = 0; x < m_PoolSize.columns; ++x) {
            auto tile = std::make_unique<tagFILLTILEINFO>();
            tile->m_MapPos = {x, y};
            m_vecTilePool.push_back(std::move(tile));
        }
    }
    fnTileCreate();
    fnStageCreate(false);
}

// Makes just the two background sprites, which carry no skin and last as long as the pool. The
// remaining slots are filled by each stage build or on demand.
void FillOneLineGamePlay::fnTileCreate() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (const auto& tile : m_vecTilePool) {
        eng::Sprite* back = images->fnCreateImgAtCash(kBackFrame, false);
        if (back != nullptr) {
            back->setAnchorPoint({0.5f, 0.5f});
            back->setPosition({0.f, 0.f});
            m_pBoard->addChild(back, kFillSlotZ[eFILL_SLOT_BACK]);
            // The picture sets the grid pitch: fnStageCreate derives tile positions and the board
            // size from it.
            m_CellSize = back->getContentSize();
        }
        tile->m_pSlot[eFILL_SLOT_BACK] = back;
        eng::Sprite* glow = images->fnCreateImgAtCash(kBackGlowFrame, false);
        if (glow != nullptr) {
            glow->setAnchorPoint({0.5f, 0.5f});
            glow->setPosition({m_CellSize.width / 2.f, m_CellSize.height / 2.f});
            glow->setScale(1.2f);
            glow->setColor({229, 252, 255});
            m_pBoard->addChild(glow, kFillSlotZ[eFILL_SLOT_BACK_GLOW]);
        }
        tile->m_pSlot[eFILL_SLOT_BACK_GLOW] = glow;
    }
}

// Brings the whole pool back to an empty board, not just the tiles of the last stage, since the
// next stage may use other cells. With reset true the hint flags are kept.
void FillOneLineGamePlay::fnStageInit(bool reset) {
    GameMath* math = GameMath::getShareGameMath();
    if (m_pPlayArea != nullptr) {
        // A move to the result view may still be running on the play area and would fight the
        // position set next.
        m_pPlayArea->stopAllActions();
        m_pPlayArea->setPosition(math->fnDisPlaySizeToPos(getContentSize(), kPlayAreaDesignPos));
        // The scale is set afresh because fnStageCreate multiplies it; without this, each build
        // would shrink the play area further.
        m_pPlayArea->setScale(math->fnScreenViewSizeScale());
    }
    // Drawn before the pictures are loaded, as the skin number is part of their frame names.
    m_nSkinNumber = math->fnRandom(1, kSkinCount);
    for (const auto& tile : m_vecTilePool) {
        for (eFILL_SLOT slot : {eFILL_SLOT_BACK, eFILL_SLOT_BACK_GLOW}) {
            show(tile->m_pSlot[slot], false);
            place(tile->m_pSlot[slot], {0.f, 0.f});
        }
        for (int i = 0; i < 4; ++i) {
            fnImgReleaseAndLoading(tile->m_pSlot[kBlockSlots[i]], blockFrame(kBlockParts[i], false, m_nSkinNumber),
                                   kFillSlotZ[kBlockSlots[i]]);
            fnImgReleaseAndLoading(tile->m_pSlot[kLineSlots[i]], kLineFrames[i], kFillSlotZ[kLineSlots[i]]);
        }
        // These are only removed here. fnHintImgSetting and fnCompleteActionSetting make them when
        // they find the slot null, so a leftover sprite would show the old skin and shape.
        for (eFILL_SLOT slot : {eFILL_SLOT_HINT, eFILL_SLOT_HINT_END, eFILL_SLOT_CLEAR, eFILL_SLOT_CLEAR_GLOW})
            removeSprite(tile->m_pSlot[slot]);
        eng::Sprite*& pop = tile->m_pSlot[eFILL_SLOT_CLEAR_POP];
        // Every cell gets the lit start block for its pop, whatever shape its path piece has.
        fnImgReleaseAndLoading(pop, blockFrame("start", true, m_nSkinNumber), kFillSlotZ[eFILL_SLOT_CLEAR_POP]);
        if (pop != nullptr) {
            pop->stopAllActions();
            pop->setVisible(false);
            pop->setScale(1.f);
            pop->setOpacity(200);
            pop->setPosition({0.f, 0.f});
        }
        tile->m_bFilled = false;
        tile->m_bHintShown = false;
        // A restart keeps what hints have revealed, and fnHintDraw puts it back on the path; a new
        // stage starts without hints.
        if (!reset) {
            tile->m_bHinted = false;
            tile->m_bHintApplied = false;
        }
    }
    removeSprite(m_pTutorialHand);
    m_bCleared = false;
    m_nHandStep = 0;
    m_vecPath.clear();
    m_vecSolutionTile.clear();
    m_vecSolutionCell.clear();
}

// Builds a stage in a fixed order: clean the pool, fetch the record, place the tiles, start the
// path, restore the hints, then fit the board. When it returns early the lists are empty, so
// touches find no tile and the stage cannot count as solved.
void FillOneLineGamePlay::fnStageCreate(bool reset) {
    fnStageInit(reset);
    m_nCurrentStage = lumareef::puzzleStageNumber(eGAME_NAME_FILL_ONE_LINE);
    tagFILLBASICDATA* record = GameData::getShareGameData()->fnFillMapData(m_nCurrentStage);
    // Without its board there is nothing to build the stage on.
    m_pStageData =
        fnStageRecordOrMissing(eGAME_NAME_FILL_ONE_LINE, m_nCurrentStage, m_pBoard != nullptr ? record : nullptr);
    if (m_pStageData == nullptr) return;
    const rules::Board stage = rules::boardOf(*m_pStageData);
    const rules::StageLayout layout = rules::layOut(stage.path, m_PoolSize);
    // The layout holds only cells on the pool, so the lookup cannot give null and the loops below
    // use the pointers unchecked.
    for (Cell cell : layout.cells) m_vecSolutionTile.push_back(fnGetFillTileInfoAtMapPos(cell));
    // A stage with no cell left on the pool cannot be played at all.
    if (m_vecSolutionTile.empty()) {
        eng::log("### fill stage %d has no cell on the board ###", m_nCurrentStage);
        // Dropping the record makes fnIsTutorial answer false and fnHintViewSetting return at
        // once.
        m_pStageData = nullptr;
        fnStageMissing(eGAME_NAME_FILL_ONE_LINE, m_nCurrentStage);
        return;
    }

    fnStageBuildPrologue(reset);
    const float areaHeight = m_pPlayArea->getContentSize().height;
    // Shrinks but never enlarges: a gap of 800 against a height of 1000 gives a factor of 0.8, a
    // gap of 1200 gives 1.
    if (areaHeight > 0.f)
        m_pPlayArea->setScale(m_pPlayArea->getScale() * std::min(1.f, GameUIMgr::getShareGameUIMgr()->fnTopBottomGap() / areaHeight));
    // Sized by the stage's own grid, not by the pool, so that a small stage is centred and fitted
    // by its real extent.
    m_pBoard->setContentSize({m_CellSize.width * float(stage.size.columns), m_CellSize.height * float(stage.size.rows)});
    m_pBoard->setScale(1.f);

    for (tagFILLTILEINFO* tile : m_vecSolutionTile) {
        // The half cell gives the centre: column 2 with a cell width of 100 lies at x = 250.
        tile->m_Pos = {(float(tile->m_MapPos.column) + 0.5f) * m_CellSize.width,
                       (float(tile->m_MapPos.row) + 0.5f) * m_CellSize.height};
        for (eFILL_SLOT slot : {eFILL_SLOT_BACK, eFILL_SLOT_BACK_GLOW}) {
            place(tile->m_pSlot[slot], tile->m_Pos);
            show(tile->m_pSlot[slot], true);
        }
        for (eFILL_SLOT slot : kBlockSlots) place(tile->m_pSlot[slot], tile->m_Pos);
        for (eFILL_SLOT slot : kLineSlots) place(tile->m_pSlot[slot], tile->m_Pos);
        // Grows in step with m_vecSolutionTile; the hint code uses one index for both lists.
        m_vecSolutionCell.push_back(tile->m_MapPos);
    }
    m_vecPath = layout.path;
    for (Cell cell : m_vecPath) {
        tagFILLTILEINFO* start = fnGetFillTileInfoAtMapPos(cell);
        show(start->m_pSlot[eFILL_SLOT_START], true);
        start->m_bFilled = true;
    }

    // The sprites must exist before their visibility is set, and the path must hold its start cell
    // before fnHintDraw extends it.
    fnHintImgSetting();
    fnHintViewSetting();
    fnHintDraw();

    const eng::Size area = m_pPlayArea->getContentSize();
    const eng::Size board = m_pBoard->getContentSize();
    // The smaller ratio wins and neither exceeds 1. In an area of 696 by 928, a board of 800 by
    // 800 gets ws = 0.87 and hs = 1, so it is scaled by 0.87.
    const float hs = board.height > 0.f ? std::min(1.f, area.height / board.height) : 1.f;
    const float ws = board.width > 0.f ? std::min(1.f, area.width / board.width) : 1.f;
    const float scale = std::min(hs, ws);
    m_pBoard->setScale(scale);
    if (hs < ws)
        eng::log("### fHScale = %f ###", double(scale));
    else
        eng::log("### fWScale = %f ###", double(scale));

    // Comes last because the hand travels between the tile positions set above.
    if (m_nCurrentStage == 1) fnTutorialAction();
}

// Returns the sprite hidden and already on the board; the caller stores it in a slot, whose
// removal takes it off again. Null means no board or no picture.
eng::Sprite* FillOneLineGamePlay::fnPieceSprite(const std::string& frame, bool additive, eng::Vec2 at, int degrees,
                                               int zOrder) {
    if (m_pBoard == nullptr) return nullptr;
    eng::Sprite* sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(frame, additive);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(at);
    sprite->setRotation(float(degrees));
    sprite->setVisible(false);
    m_pBoard->addChild(sprite, zOrder);
    return sprite;
}

// An empty name leaves the slot untouched. Otherwise the old sprite goes first, so a failed load
// leaves the slot null rather than showing the former skin.
void FillOneLineGamePlay::fnImgReleaseAndLoading(eng::Sprite*& slot, const std::string& name, int zOrder) {
    if (name.empty()) return;
    removeSprite(slot);
    eng::Sprite* sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name, false);
    if (sprite == nullptr || m_pBoard == nullptr) return;
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition({0.f, 0.f});
    sprite->setVisible(false);
    m_pBoard->addChild(sprite, zOrder);
    slot = sprite;
}

// The touch is converted to board space, which takes in the scales of both board and play area.
// Only tiles of the current stage are tested, so unused pool tiles at the origin cannot be hit.
tagFILLTILEINFO* FillOneLineGamePlay::fnGetFillTileInfoAtTouch(eng::Touch* touch) {
    if (touch == nullptr || m_pBoard == nullptr) return nullptr;
    const eng::Vec2 local = m_pBoard->convertToNodeSpace(touch->getLocation());
    for (tagFILLTILEINFO* tile : m_vecSolutionTile) {
        const eng::Sprite* back = tile->m_pSlot[eFILL_SLOT_BACK];
        if (back != nullptr && back->getBoundingBox().containsPoint(local)) return tile;
    }
    return nullptr;
}

tagFILLTILEINFO* FillOneLineGamePlay::fnGetFillTileInfoAtMapPos(Cell mapPos) {
    // The pool is laid out row by row, so a cell's record sits at row × width + column.
    if (!rules::onPool(mapPos, m_PoolSize)) return nullptr;
    // In a pool 6 columns wide, the cell in column 2 of row 3 has index 3 * 6 + 2 = 20.
    return m_vecTilePool[size_t(mapPos.row) * size_t(m_PoolSize.columns) + size_t(mapPos.column)].get();
}

// Changes only the path and the hint display; callers must redraw and run the clear test. With the
// path A, B, C, D, a drag onto C cuts it to A, B, C, a drag onto A changes nothing, and a tap on A
// leaves A alone.
void FillOneLineGamePlay::fnAddFillTileInfoHistory(Cell mapPos, bool moved) {
    const rules::StrokeResult result = rules::applyStroke(m_vecPath, mapPos, moved);
    if (result.appended) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/fill", 0);
    if (result.refreshHint) fnHintViewSetting();
}

// Redraws the path from nothing, since one change also alters its neighbour: when a cell is
// appended, the former end becomes a straight or a curve.
void FillOneLineGamePlay::fnFillTileInfoHistoryShow() {
    for (tagFILLTILEINFO* tile : m_vecSolutionTile) {
        for (eFILL_SLOT slot : kBlockSlots) show(tile->m_pSlot[slot], false);
        for (eFILL_SLOT slot : kLineSlots) show(tile->m_pSlot[slot], false);
        tile->m_bFilled = false;
    }
    for (size_t i = 0; i < m_vecPath.size(); ++i) {
        tagFILLTILEINFO* tile = fnGetFillTileInfoAtMapPos(m_vecPath[i]);
        if (tile == nullptr) continue;
        tile->m_bFilled = true;
        const rules::Piece piece = rules::pieceOf(m_vecPath, i);
        showTurned(tile->m_pSlot[blockSlotOf(piece.shape)], tile->m_Pos,
                   piece.shape == rules::PieceShape::Start ? 0 : piece.rotation);
        // A lone cell has no neighbour to point at, so it gets a block but no line.
        if (piece.shape == rules::PieceShape::Start) continue;
        // Both ends share the End shape; only the index tells the first cell's line picture from
        // the last one's.
        const eFILL_SLOT line = piece.shape == rules::PieceShape::End
                                    ? (i == 0 ? eFILL_SLOT_LINE_START : eFILL_SLOT_LINE_END)
                                    : (piece.shape == rules::PieceShape::Straight ? eFILL_SLOT_LINE_MIDDLE
                                                                                  : eFILL_SLOT_LINE_CURVE);
        showTurned(tile->m_pSlot[line], tile->m_Pos, piece.rotation);
    }
}

// Only coverage counts, not the solution's order, so another route over all the cells clears the
// stage too.
bool FillOneLineGamePlay::fnCompleteCheck() const { return rules::solved(m_vecSolutionCell, m_vecPath); }

// Run after each change of the path. The flag is set before the clear starts, so a further call on
// the solved path does not start it again.
void FillOneLineGamePlay::fnCompleteTest() {
    if (fnCompleteCheck()) {
        if (m_bCleared) return;  // the clear runs once
        m_bCleared = true;
        fnCompleteActionSetting();
    } else {
        m_bCleared = false;
    }
}

// Shared by all three touch handlers. A finger off the tiles leaves the path as it is, and the
// redraw then shows the same picture. Strokes stop during a hint replay and after the clear.
void FillOneLineGamePlay::fnTouchStroke(eng::Touch* touch, bool moved) {
    if (m_bCleared || m_bHintRunning) return;
    if (tagFILLTILEINFO* tile = fnGetFillTileInfoAtTouch(touch)) fnAddFillTileInfoHistory(tile->m_MapPos, moved);
    fnFillTileInfoHistoryShow();
    fnCompleteTest();
}

bool FillOneLineGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    fnTouchStroke(touch, false);
    return true;
}

void FillOneLineGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) { fnTouchStroke(touch, true); }

// Lifting the finger counts as a tap: a drag onto an older path cell is ignored while moving, but
// letting go there cuts the path back to it.
void FillOneLineGamePlay::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) { fnTouchStroke(touch, false); }

// Reads the record rather than m_nCurrentStage, so a stage 1 that failed to load is no tutorial.
bool FillOneLineGamePlay::fnIsTutorial() const { return m_pStageData != nullptr && m_pStageData->m_nStage == 1; }

// Plays one leg of the hand's tour, then is called again by the action's last step. The loop ends
// at the first call after the clear, or when the clear removes the hand and its actions.
void FillOneLineGamePlay::fnTutorialAction() {
    if (m_bCleared) {
        removeSprite(m_pTutorialHand);
        return;
    }
    if (m_pTutorialHand == nullptr) {
        m_pTutorialHand = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(kHandFrame, false);
        if (m_pTutorialHand == nullptr || m_pBoard == nullptr) return;
        // This point of the picture, not its centre, is what lands on the tile centres.
        m_pTutorialHand->setAnchorPoint({0.16875f, 0.74375f});
        m_pBoard->addChild(m_pTutorialHand, kHandZ);
    }
    m_pTutorialHand->setVisible(true);
    const size_t count = m_vecSolutionTile.size();
    const size_t i = size_t(m_nHandStep);
    const auto again = eng::CallFunc::create([this] { fnTutorialAction(); });
    if (i + 1 < count) {
        // The step is stored before the action runs, so the next call starts from the following
        // cell. Four cells take three moves of 0.3 s, then 0.5 s at rest and 0.5 s hidden: 1.9 s a
        // round.
        m_nHandStep = int(i + 1);
        m_pTutorialHand->setPosition(m_vecSolutionTile[i]->m_Pos);
        m_pTutorialHand->runAction(
            eng::Sequence::create(eng::MoveTo::create(kHandStepSeconds, m_vecSolutionTile[i + 1]->m_Pos), again));
    } else if (i + 1 == count) {
        m_pTutorialHand->setPosition(m_vecSolutionTile[i]->m_Pos);
        // Hide lasts until the next call, which makes the hand visible again before it starts over
        // from the first cell.
        m_pTutorialHand->runAction(eng::Sequence::create(eng::DelayTime::create(kHandRestSeconds), eng::Hide::create(),
                                                         eng::DelayTime::create(kHandRestSeconds), again));
        m_nHandStep = 0;
    } else {
        m_nHandStep = 0;
    }
}

// Starts the clear as a wave along the path: each cell's lit piece and pop wait for their turn,
// and the last cell hands over to fnCompleteActionComplete. The glows are only prepared here.
void FillOneLineGamePlay::fnCompleteActionSetting() {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    if (m_nCurrentStage == 1) removeSprite(m_pTutorialHand);
    // Ten cells give 0.075 s a step, so the last starts after 0.675 s; thirty give 0.05 s, and the
    // last starts after 1.45 s.
    const float step = rules::clearStepTime(m_vecPath.size());
    for (size_t i = 0; i < m_vecPath.size(); ++i) {
        tagFILLTILEINFO* tile = fnGetFillTileInfoAtMapPos(m_vecPath[i]);
        if (tile == nullptr) continue;
        const rules::Piece piece = rules::pieceOf(m_vecPath, i);
        // A lone cell shows its start block, so its clear piece is the lit start block.
        const std::string frame = blockFrame(kBlockParts[int(piece.shape)], true, m_nSkinNumber);
        const float delay = step * float(i);
        const bool last = i + 1 == m_vecPath.size();
        if (tile->m_pSlot[eFILL_SLOT_CLEAR] == nullptr) {
            eng::Sprite* clear = fnPieceSprite(frame, false, tile->m_Pos, piece.rotation,
                                             kFillSlotZ[eFILL_SLOT_CLEAR]);
            tile->m_pSlot[eFILL_SLOT_CLEAR] = clear;
            // Set at once, while the wave is still to play, and whether or not the last cell has a
            // picture.
            if (last) GameUIMgr::getShareGameUIMgr()->setResultAction(true);
            if (clear != nullptr) {
                clear->setVisible(true);
                clear->setOpacity(0);
                clear->setScale(0.5f);
                std::vector<eng::FiniteTimeAction*> steps = {
                    eng::DelayTime::create(delay),
                    eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.f), eng::FadeIn::create(0.2f))};
                // The pair of actions before it ends with the longer one, 0.2 s after the delay,
                // the same moment the branch without a picture uses.
                if (last) steps.push_back(eng::CallFunc::create([this] { fnCompleteActionComplete(); }));
                clear->runAction(eng::Sequence::create(steps));
            } else if (last) {
                // No picture to carry the hand-over: hand over when it would have appeared.
                runAction(eng::Sequence::create(eng::DelayTime::create(delay + 0.2f),
                                                eng::CallFunc::create([this] { fnCompleteActionComplete(); })));
            }
        }
        if (tile->m_pSlot[eFILL_SLOT_CLEAR_GLOW] == nullptr) {
            // Stays hidden until fnCompleteActionComplete starts its pulse.
            tile->m_pSlot[eFILL_SLOT_CLEAR_GLOW] =
                fnPieceSprite(frame, true, tile->m_Pos, piece.rotation, kFillSlotZ[eFILL_SLOT_CLEAR_GLOW]);
        }
        if (eng::Sprite* pop = tile->m_pSlot[eFILL_SLOT_CLEAR_POP]) {
            pop->setPosition(tile->m_Pos);
            pop->setVisible(false);
            // The fade ends after 0.5 s while the scaling runs for 0.8 s, so the end of the growth
            // is not seen.
            pop->runAction(eng::Sequence::create(
                eng::DelayTime::create(delay), eng::Show::create(),
                eng::Spawn::create(eng::FadeOut::create(0.5f),
                                   eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.6f, 1.4f)))));
        }
        // Backgrounds and lines vanish at once, without the cell's delay; the plain blocks stay,
        // so the path remains visible until the lit pieces appear.
        for (eFILL_SLOT slot : {eFILL_SLOT_BACK, eFILL_SLOT_BACK_GLOW}) show(tile->m_pSlot[slot], false);
        for (eFILL_SLOT slot : kLineSlots) show(tile->m_pSlot[slot], false);
    }
}

// Runs when the last lit piece has appeared. It starts the endless pulses and sends the play area
// to the result view; the result UI is started from that move's atStart callback.
void FillOneLineGamePlay::fnCompleteActionComplete() {
    for (tagFILLTILEINFO* tile : m_vecSolutionTile) {
        if (eng::Sprite* glow = tile->m_pSlot[eFILL_SLOT_CLEAR_GLOW]) {
            glow->setOpacity(0);
            glow->setVisible(true);
            // One round lasts 0.6 + 0.8 + 0.8 = 2.2 s, as does the lit piece's below, so the two
            // pulses keep in step.
            glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::DelayTime::create(0.6f), eng::FadeTo::create(0.8f, 10), eng::FadeTo::create(0.8f, 180))));
        }
        if (eng::Sprite* clear = tile->m_pSlot[eFILL_SLOT_CLEAR]) {
            clear->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::DelayTime::create(0.6f), eng::FadeTo::create(0.8f, 25), eng::FadeTo::create(0.8f, 100))));
        }
    }
    if (m_pPlayArea == nullptr) return;
    lumareef::moveBoardToResult(*m_pPlayArea, 0.5f, 0.5f, {.atStart = [this] { fnUIActionStart(); }});
}

void FillOneLineGamePlay::fnUIActionStart() { GameUIMgr::getShareGameUIMgr()->fnGamePlayUIResultAction(); }
