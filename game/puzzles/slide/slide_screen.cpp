// SlideGamePlay: the board build, the cell pictures, drags and moves, undo, hints and the tutorial marks.
#include "puzzles/slide/slide_screen.h"

#include <algorithm>
#include <string>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/slide_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_hint_refusal.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/slide/slide_pictures.h"

namespace {

namespace slide = lumareef::slide;

const eng::Vec2 kBoardPoint{360.f, 700.f};  // design point of the board's centre
// The node's content is this side times the screen scale, and kBoardScale then shrinks the whole
// node, so the board shows at 688 * 0.92 = 632.96 design units. Cells are laid out in the unshrunk
// content size.
constexpr float kBoardSide = 688.f;         // design units
constexpr float kBoardScale = 0.92f;
constexpr float kSlideSeconds = 0.025f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }

// Takes the pointer by reference so that the member itself becomes null. A second call then does
// nothing, and the null tests elsewhere hold.
template <class Node>
void removeNode(Node*& node) {
    if (node != nullptr) node->removeFromParentAndCleanup(true);
    node = nullptr;
}

}  // namespace

// The sheet is asked for before any picture is made, as the cells' sprites are created by name.
SlideGamePlay::SlideGamePlay() { images()->fnImageFileReadPlist(slide::kSheetPlist, slide::kSheetTexture); }

SlideGamePlay::~SlideGamePlay() {
    // The sprites go before the sheet they were made from. fnDestroy leaves the background alone
    // because it outlives a stage, so it is removed here.
    fnDestroy();
    removeNode(m_pBackground);
    images()->fnImageFileDestroyPlist(slide::kSheetPlist);
}

// False while no stage is held, also after a refused or missing one. Picking and hints both depend
// on it.
bool SlideGamePlay::fnIsTutorial() const { return m_pStageData != nullptr && m_pStageData->m_nStage == 1; }

void SlideGamePlay::fnInit() {
    // The board's node is made once. A later call only builds the stage anew.
    if (m_pPlayArea == nullptr) {
        const float k = math()->fnScreenViewSizeScale();
        m_pPlayArea = eng::Node::create();
        m_pPlayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pPlayArea->setContentSize(eng::Size(kBoardSide * k, kBoardSide * k));
        fnPlaceBoard();
        fnCreateBackground();
        addChild(m_pPlayArea);
    }
    fnStageCreate(false);
}

void SlideGamePlay::fnPlaceBoard() {
    m_pPlayArea->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), kBoardPoint));
    m_pPlayArea->setScale(kBoardScale);
}

void SlideGamePlay::fnCreateBackground() {
    m_pBackground = images()->fnCreateImgAtCash("bg_01.png", false);
    // The member stays null when the picture is missing, and fnStageCreate tries again at the next
    // build.
    if (m_pBackground == nullptr) return;
    const eng::Size board = m_pPlayArea->getContentSize();
    m_pBackground->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pBackground->setPosition(eng::Vec2(board.width / 2.f, board.height / 2.f));
    m_pBackground->setScale(math()->fnScreenViewSizeScale() * 1.015f);
    // Under the cells, whose lowest picture has z 0.
    m_pPlayArea->addChild(m_pBackground, -1);
}

// Empties the board but keeps m_pHintData, so that a rebuild of the same stage can leave out the
// blocks already removed.
void SlideGamePlay::fnDestroy() {
    for (tagSLIDETILEINFO& tile : m_vecTile) {
        for (eng::Sprite** sprite : {&tile.m_pBase, &tile.m_pBlock, &tile.m_pBlockOn, &tile.m_pLineOff, &tile.m_pLineMid,
                                     &tile.m_pBulbEndOff, &tile.m_pBulbNormal, &tile.m_pBulbOn, &tile.m_pGlowA,
                                     &tile.m_pGlowFlash, &tile.m_pGlowB})
            removeNode(*sprite);
        // Apart from the list above because it is a progress timer, not a sprite.
        removeNode(tile.m_pLineOn);
    }
    m_vecTile.clear();
    m_moves.clear();
    m_board = {};
    fnRemoveTutorial();
}

void SlideGamePlay::fnStageCreate(bool /*reset*/) {
    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_SLIDE);
    // Without a stage number the present board stays untouched.
    if (stage == 0) return;
    eng::log("### SlideGamePlay::fnStageCreate 01 m_nCurrentStageIndex = %d ###", stage);
    GameData* data = GameData::getShareGameData();
    tagSLIDESTAGEDATA* record = data->fnFindDataAtIndexForSlide(stage);
    // The hub reads the stage being played: a stage without a record is none.
    m_nCurrentStageIndex = record != nullptr ? stage : 0;
    // Decided before anything is torn down: starting the same stage again keeps the hints already
    // used, and another stage drops them.
    const bool keep = slide::keepsHints(m_pHintData.get(), stage);
    if (!keep) m_pHintData.reset();
    // The screen's own timed steps (a slide, the clear) belong to the board before.
    stopAllActions();
    fnDestroy();
    m_pStageData = record;
    m_nSelectTile = -1;
    fnStageBuildPrologue(keep);
    m_bClear = false;
    m_bDragStart = false;
    // Selection and drag start clean, so a finger still down from the old board cannot drag a tile
    // of the new one.
    m_drag = {};
    m_TouchStart = eng::Vec2();
    m_fBoardMoveDelay = -1.f;
    eng::log("### SlideGamePlay::fnStageCreate 02 ###");
    if (record == nullptr) {
        eng::log("### SlideGamePlay::fnStageCreate 03 ###");
        GamePlayBase::fnStageMissing(eGAME_NAME_SLIDE, stage);
        return;
    }
    eng::log("### SlideGamePlay::fnStageCreate 04 ###");
    if (m_pBackground == nullptr && m_pPlayArea != nullptr) fnCreateBackground();
    eng::log("### SlideGamePlay::fnStageCreate 05 ###");
    if (m_pPlayArea == nullptr) return;
    eng::log("### SlideGamePlay::fnStageCreate 06 ###");
    // A running action could go on changing the node, so it is stopped before the position and
    // scale are set back.
    m_pPlayArea->stopAllActions();
    fnPlaceBoard();
    // Drawn once for each build and before the tiles, since their picture names contain it. All
    // cells thus share one colour.
    m_nTheme = math()->fnRandom(1, 6);

    m_board = slide::boardOf(record, m_pHintData.get());
    if (m_board.result == slide::BuildResult::SizeRefused) {
        eng::log("### SlideGamePlay::fnStageCreate refused: a side of %d x %d is above %d ###", record->m_nWidth,
                 record->m_nHeight, slide::kMaxSide);
        m_board = {};
        // A refused board counts as no stage at all: the record and the number are dropped too, so
        // neither the tutorial test nor the hub takes it for a stage in play.
        m_pStageData = nullptr;
        m_nCurrentStageIndex = 0;
        GamePlayBase::fnStageMissing(eGAME_NAME_SLIDE, stage);
        return;
    }
    // m_vecTile and m_board.tiles run in parallel: one index means the same cell in both, and
    // everything below relies on it.
    m_vecTile.assign(m_board.tiles.size(), tagSLIDETILEINFO{});
    for (size_t t = 0; t < m_vecTile.size(); ++t) fnCreateTile(int(t));
    // Only after the loop, as the tutorial marks take their places from the tiles' m_Pos.
    if (record->m_nStage == 1) fnTutorialInit();
    fnLightOn();
}

// The tile's m_Pos and m_fScale must be set before. A missing picture gives null, which callers
// store as it is, so each later use of a cell picture tests for null.
eng::Sprite* SlideGamePlay::fnAddSprite(const std::string& name, bool additive, const tagSLIDETILEINFO& tile, int z,
                                        bool shown, float rotation) {
    eng::Sprite* sprite = images()->fnCreateImgAtCash(name, additive);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(tile.m_Pos);
    sprite->setScale(tile.m_fScale);
    sprite->setRotation(rotation);
    sprite->setVisible(shown);
    m_pPlayArea->addChild(sprite, z);
    return sprite;
}

void SlideGamePlay::fnCreateTile(int index) {
    tagSLIDETILEINFO& tile = m_vecTile[size_t(index)];
    const slide::Tile& rules = m_board.tiles[size_t(index)];
    tile.m_pBase = images()->fnCreateImgAtCash("tile_base.png", false);
    // The base picture gives the cell its size. Without it the cell gets no pictures, and the
    // touch search passes it over.
    if (tile.m_pBase == nullptr) return;
    const eng::Size board = m_pPlayArea->getContentSize();
    const eng::Size base = tile.m_pBase->getContentSize();
    const slide::Placement placement =
        slide::placementOf(m_board.size, {base.width, base.height}, {board.width, board.height});
    const lumareef::PlanePoint centre =
        slide::cellCentre(rules.cell, m_board.size, placement, {board.width, board.height});
    tile.m_Pos = eng::Vec2(centre.x, centre.y);
    tile.m_fScale = placement.scale;
    tile.m_pBase->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    tile.m_pBase->setPosition(tile.m_Pos);
    tile.m_pBase->setScale(tile.m_fScale);
    // Hidden but needed: its bounding box is the area in which the cell can be touched.
    tile.m_pBase->setVisible(false);
    m_pPlayArea->addChild(tile.m_pBase, slide::kBaseZ);

    const float turn = slide::rotationOf(rules.direct);
    const slide::LinePictures& line = slide::linePicturesOf(rules.line);
    if (*line.off != '\0') {
        // The unlit line shows at once, while the mid picture is made hidden and the lit one at 0
        // percent, so a new board shows an unlit line.
        tile.m_pLineOff = fnAddSprite(line.off, false, tile, slide::kLineOffZ, true, turn);
        tile.m_pLineMid = fnAddSprite(slide::themed(line.mid, m_nTheme), false, tile, slide::kLineMidZ, false, turn);
        if (eng::Sprite* on = images()->fnCreateImgAtCash(slide::themed(line.on, m_nTheme), false)) {
            tile.m_pLineOn = eng::ProgressTimer::create(on);
            // A curve fills round a centre, a straight or goal piece along its length, matching
            // the radial and bar fills of the rules.
            tile.m_pLineOn->setType(rules.line == slide::kCurve ? eng::ProgressTimer::Type::Radial
                                                                : eng::ProgressTimer::Type::Bar);
            if (rules.line == slide::kCurve) tile.m_pLineOn->setMidpoint(eng::Vec2(0.9999f, 0.9999f));
            else tile.m_pLineOn->setBarChangeRate(eng::Vec2(1.f, 0.f));
            tile.m_pLineOn->setPercentage(0.f);
            tile.m_pLineOn->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            tile.m_pLineOn->setPosition(tile.m_Pos);
            tile.m_pLineOn->setScale(tile.m_fScale);
            tile.m_pLineOn->setRotation(turn);
            m_pPlayArea->addChild(tile.m_pLineOn, slide::kLineOnZ);
        }
    }
    if (rules.line == slide::kStart || rules.line == slide::kEnd) {
        const bool start = rules.line == slide::kStart;
        if (!start) tile.m_pBulbEndOff = fnAddSprite("slide_bulb_end_off.png", false, tile, slide::kBulbEndOffZ, true, turn);
        tile.m_pBulbNormal = fnAddSprite(
            slide::themed(start ? "slide_bulb_start_normal%04d.png" : "slide_bulb_end_normal%04d.png", m_nTheme), false,
            tile, slide::kBulbNormalZ, rules.solutionLine == slide::kStart, turn);
        tile.m_pBulbOn = fnAddSprite(slide::themed("slide_bulb_on%04d.png", m_nTheme), false, tile, slide::kBulbOnZ, false, turn);
        tile.m_pGlowA = fnAddSprite("slide_bulb_glow_a.png", true, tile, slide::kGlowZ, false, turn);
        tile.m_pGlowFlash = fnAddSprite("slide_bulb_glow_a.png", true, tile, slide::kGlowZ, false, turn);
        tile.m_pGlowB = fnAddSprite("slide_bulb_glow_b.png", true, tile, slide::kGlowBZ, false, turn);
    }
    if (rules.line == slide::kStart) {
        // Block pictures are not turned; only the line and the bulb follow the piece's direction.
        tile.m_pBlock = fnAddSprite("slide_block_start.png", false, tile, slide::kBlockZ, true, 0.f);
    } else if (rules.line == slide::kEnd) {
        tile.m_pBlock = fnAddSprite("slide_block_end.png", false, tile, slide::kBlockZ, true, 0.f);
    } else if (rules.line >= slide::kNoLine && rules.line <= slide::kCurve) {
        if (rules.block == slide::kLocked) {
            tile.m_pBlock = fnAddSprite("slide_block_lock.png", false, tile, slide::kBlockZ, true, 0.f);
        } else if (rules.block == slide::kMovable) {
            tile.m_pBlock = fnAddSprite(slide::themed("slide_block_basic%04d.png", m_nTheme), false, tile, slide::kBlockZ, true, 0.f);
            // The lit block lies hidden over the plain one in the same cell, and the two move
            // together.
            tile.m_pBlockOn = fnAddSprite(slide::themed("slide_block_basic_on%04d.png", m_nTheme), false, tile, slide::kBlockOnZ, false, 0.f);
        }
    }
}

// --- touches and moves ---

eng::Vec2 SlideGamePlay::fnBoardPoint(eng::Touch* touch) const {
    // Touches are turned into the play area's own space, which takes out its position and scale,
    // so they compare directly with m_Pos and the sprites.
    return touch != nullptr && m_pPlayArea != nullptr ? m_pPlayArea->convertToNodeSpace(touch->getLocation()) : eng::Vec2();
}

int SlideGamePlay::fnFindTileInfoAtTouch(eng::Touch* touch) const {
    if (touch == nullptr || m_pPlayArea == nullptr) return -1;
    const eng::Vec2 point = fnBoardPoint(touch);
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        const eng::Sprite* base = m_vecTile[t].m_pBase;
        // The first tile in board order wins where two boxes share an edge. A touch outside every
        // cell gives -1, which canPick refuses.
        if (base != nullptr && base->getBoundingBox().containsPoint(point)) return int(t);
    }
    return -1;
}

// Moves the five pictures that go with a block; base, bulbs and glows stay. The offset counts from
// the cell's centre, so a zero offset puts them home.
void SlideGamePlay::fnPlaceTravelling(int t, eng::Vec2 offset) {
    tagSLIDETILEINFO& tile = m_vecTile[size_t(t)];
    const eng::Vec2 at = tile.m_Pos + offset;
    for (eng::Node* node : {static_cast<eng::Node*>(tile.m_pBlock), static_cast<eng::Node*>(tile.m_pBlockOn),
                            static_cast<eng::Node*>(tile.m_pLineOff), static_cast<eng::Node*>(tile.m_pLineMid),
                            static_cast<eng::Node*>(tile.m_pLineOn)})
        if (node != nullptr) node->setPosition(at);
}

// A slide still running would go on moving the pictures after a new position is set, so it has to
// be stopped first.
void SlideGamePlay::fnStopTravelling(int t) {
    tagSLIDETILEINFO& tile = m_vecTile[size_t(t)];
    for (eng::Node* node : {static_cast<eng::Node*>(tile.m_pBlock), static_cast<eng::Node*>(tile.m_pBlockOn),
                            static_cast<eng::Node*>(tile.m_pLineOff), static_cast<eng::Node*>(tile.m_pLineMid),
                            static_cast<eng::Node*>(tile.m_pLineOn)})
        if (node != nullptr) node->stopAllActions();
}

void SlideGamePlay::fnSnapBack(int t) {
    // Takes -1, which onTouchEnded passes when nothing is selected, for instance after the drag
    // has made its move.
    if (t >= 0 && size_t(t) < m_vecTile.size()) fnPlaceTravelling(t, eng::Vec2());
}

bool SlideGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    fnGamePlayTouchCheck(touch);
    if (m_bClear) return true;
    const int t = fnFindTileInfoAtTouch(touch);
    // The touch is still answered with true but selects nothing, so the later moves of the same
    // touch fall through.
    if (!slide::canPick(m_board, t, fnIsTutorial(), m_TutoMapPos)) return true;
    // Every tile is settled, not just the picked one: a block still sliding from the last move
    // jumps to its cell before the new drag begins.
    for (size_t i = 0; i < m_vecTile.size(); ++i) {
        fnStopTravelling(int(i));
        fnSnapBack(int(i));
    }
    m_TouchStart = fnBoardPoint(touch);
    m_drag = {{m_TouchStart.x, m_TouchStart.y}, 0};
    m_nSelectTile = t;
    return true;
}

void SlideGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    // A move clears the selection, so one touch moves a block by one cell at most; the finger has
    // to lift before the next.
    if (m_bClear || m_nSelectTile < 0) return;
    // Done once for each drag, at its first movement rather than at the touch, so a mere tap does
    // not get here.
    if (!m_bDragStart) {
        fnLightOn();
        m_bDragStart = true;
        if (m_bClear) return;
    }
    const int picked = m_nSelectTile;
    tagSLIDETILEINFO& tile = m_vecTile[size_t(picked)];
    if (tile.m_pLineOn != nullptr) {
        // The block in hand shows unlit while it travels, whatever it showed in its cell.
        tile.m_pLineOn->setVisible(false);
        tile.m_pLineOn->setPercentage(0.f);
    }
    if (tile.m_pLineMid != nullptr) tile.m_pLineMid->setVisible(false);
    if (tile.m_pBlockOn != nullptr) tile.m_pBlockOn->setVisible(false);
    if (tile.m_pBlock != nullptr) tile.m_pBlock->setVisible(true);
    const eng::Vec2 p = fnBoardPoint(touch);
    // Taken unscaled, as dragThreshold applies the cell's scale itself. Without a block picture
    // the fixed threshold is used.
    const std::optional<float> width =
        tile.m_pBlock != nullptr ? std::optional<float>(tile.m_pBlock->getContentSize().width) : std::nullopt;
    const slide::DragDecision decision = slide::decideDrag(m_board, picked, m_drag, {p.x, p.y}, slide::dragThreshold(width, tile.m_fScale));
    if (decision.snapBack) {
        fnSnapBack(picked);
        return;
    }
    fnPlaceTravelling(picked, eng::Vec2(decision.offset.x, decision.offset.y));
    if (!decision.move) return;
    // The pictures are already part of the way across, and the slide goes on from there.
    fnChangeTile(picked, decision.neighbour, false);
    ui()->fnUndoBtnOnOff(!m_moves.empty());
    // Ends the drag before the finger lifts, so onTouchEnded has no tile to send home and the
    // slide is not cut short.
    m_nSelectTile = -1;
    m_TouchStart = eng::Vec2();
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/fill", 0);
}

void SlideGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {
    // Must come before the selection is cleared, as it needs the tile. A drag short of the
    // threshold ends here with the block back in its cell.
    fnSnapBack(m_nSelectTile);
    m_nSelectTile = -1;
    m_drag = {};
    m_bDragStart = false;
    m_TouchStart = eng::Vec2();
}

void SlideGamePlay::fnChangeTile(int a, int b, bool undoing) {
    if (a < 0 || b < 0 || size_t(a) >= m_vecTile.size() || size_t(b) >= m_vecTile.size()) return;
    // When undoing, MoveList::undo has already exchanged the rules' tiles. Doing it again would
    // put the move back and record it, so only the pictures are swapped.
    if (!undoing) m_moves.move(m_board, a, b);
    tagSLIDETILEINFO& x = m_vecTile[size_t(a)];
    tagSLIDETILEINFO& y = m_vecTile[size_t(b)];
    // Swapped in step with the fields that exchange swaps, so each tile's pictures keep matching
    // its rules. Bulbs and glows belong to the cell and stay.
    std::swap(x.m_pBlock, y.m_pBlock);
    std::swap(x.m_pBlockOn, y.m_pBlockOn);
    std::swap(x.m_pLineOff, y.m_pLineOff);
    std::swap(x.m_pLineMid, y.m_pLineMid);
    std::swap(x.m_pLineOn, y.m_pLineOn);
    fnStopTravelling(a);
    fnStopTravelling(b);
    // What came out of the neighbour, if only a line without a block, appears in the left cell at
    // once; only the moved block slides.
    fnPlaceTravelling(a, eng::Vec2());
    for (eng::Node* node : {static_cast<eng::Node*>(y.m_pBlock), static_cast<eng::Node*>(y.m_pBlockOn),
                            static_cast<eng::Node*>(y.m_pLineOff), static_cast<eng::Node*>(y.m_pLineMid),
                            static_cast<eng::Node*>(y.m_pLineOn)}) {
        if (node == nullptr) continue;
        if (undoing) node->setPosition(y.m_Pos);
        else node->runAction(eng::MoveTo::create(kSlideSeconds, y.m_Pos));
    }
    // Reached with rules and pictures both exchanged, so the check sees the new layout. The rest
    // is for a move that joins start and end.
    if (!fnStartAndEndConnectCheck(false)) return;
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagSLIDETILEINFO& tile = m_vecTile[t];
        // The lines and lit blocks are put in place at once, so the light does not run over
        // pictures still on their way. m_pBlock is not among them, so its slide runs out.
        for (eng::Node* node : {static_cast<eng::Node*>(tile.m_pBlockOn), static_cast<eng::Node*>(tile.m_pLineOff),
                                static_cast<eng::Node*>(tile.m_pLineMid), static_cast<eng::Node*>(tile.m_pLineOn)}) {
            if (node == nullptr) continue;
            node->stopAllActions();
            node->setPosition(tile.m_Pos);
        }
    }
    fnLightOn();
}

bool SlideGamePlay::fnUndoOne() {
    // The rules exchange the tiles back; the pictures follow at once.
    const auto undone = m_moves.undo(m_board);
    if (!undone) return false;
    // A move from tile 7 to tile 8 comes back as the pair (8, 7), so tile 7 is again the one that
    // receives the block.
    fnChangeTile(undone->first, undone->second, true);
    return true;
}

void SlideGamePlay::fnUndo() {
    if (m_bClear) return;
    fnUndoOne();
    ui()->fnUndoBtnOnOff(!m_moves.empty());
}

void SlideGamePlay::fnHint(int price) {
    if (fnIsTutorial() || m_bClear) return;
    if (!lumareef::hintAffordable(price)) return;
    // Asked before the moves are taken back, so a hint with nothing to remove costs the player
    // neither the price nor the moves made.
    if (slide::removableTiles(m_board).empty()) {
        lumareef::showNoHintMessage();
        ui()->fnUndoBtnOnOff(!m_moves.empty());
        return;
    }
    // All moves are taken back because the hint remembers the block by its position, and boardOf
    // looks for it in the stage's starting layout. Removed from a moved place, another cell would
    // come back empty after a rebuild.
    while (fnUndoOne()) {
    }
    // Listed anew, since the undone moves have carried blocks to other tiles and the earlier
    // indices no longer hold.
    const std::vector<int> removable = slide::removableTiles(m_board);
    if (removable.empty()) return;
    const int k = math()->fnRandom(0, int(removable.size()) - 1);
    // The clamp keeps the index inside the list whatever the draw gives: with 3 candidates it
    // stays between 0 and 2.
    const int t = removable[size_t(std::clamp(k, 0, int(removable.size()) - 1))];
    // Made at the first hint only. From then on it lives until another stage is built.
    if (!m_pHintData) m_pHintData = std::make_unique<slide::HintMemory>();
    slide::removeBlock(m_board, t, *m_pHintData, m_nCurrentStageIndex);
    tagSLIDETILEINFO& tile = m_vecTile[size_t(t)];
    // Base and bulbs stay: the cell is still part of the board and a block may be moved into it.
    for (eng::Sprite** sprite : {&tile.m_pBlock, &tile.m_pBlockOn, &tile.m_pLineOff, &tile.m_pLineMid}) removeNode(*sprite);
    removeNode(tile.m_pLineOn);
    // Charged last, once a block has really gone; every return above leaves the price untaken.
    lumareef::chargeHint(price);
    // The undo list is empty by now, and the removal is not entered in it, so a hint cannot be
    // undone.
    ui()->fnUndoBtnOnOff(false);
}

// --- the tutorial marks ---

void SlideGamePlay::fnRemoveTutorial() {
    removeNode(m_pTutoDot);
    removeNode(m_pTutoHand);
    removeNode(m_pTutoLabel);
}

void SlideGamePlay::fnTutorialInit() {
    if (m_pPlayArea == nullptr) return;
    m_pTutoHand = images()->fnCreateImgAtCash("tuto_hand0002.png", false);
    m_pTutoDot = images()->fnCreateImgAtCash("slide_tuto_dot.png", false);
    m_pTutoLabel = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        GameData::getShareGameData()->fnFindLanguageByIndex(312), "", 25, eng::Size(720.f, 150.f),
        eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (m_pTutoDot != nullptr) {
        m_pTutoDot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pPlayArea->addChild(m_pTutoDot, slide::kTutorialZ);
    }
    if (m_pTutoHand != nullptr) m_pPlayArea->addChild(m_pTutoHand, slide::kTutorialZ);
    if (m_pTutoLabel != nullptr) {
        const eng::Size board = m_pPlayArea->getContentSize();
        m_pTutoLabel->setColor(eng::Color3B(255, 202, 38));
        m_pTutoLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTutoLabel->setPosition(
            eng::Vec2(board.width * 0.5f, board.height + m_pTutoLabel->getContentSize().height * 0.3f));
        m_pPlayArea->addChild(m_pTutoLabel, slide::kTutorialZ);
    }
    fnTutorialAction();
}

// Reads the marks afresh each time round, so the hand follows the board as it stands.
void SlideGamePlay::fnTutorialAction() {
    const slide::TutorialMarks marks = slide::tutorialMarksOf(m_board);
    const eng::Vec2 target = marks.target >= 0 ? m_vecTile[size_t(marks.target)].m_Pos : eng::Vec2();
    const eng::Vec2 source = marks.source >= 0 ? m_vecTile[size_t(marks.source)].m_Pos : eng::Vec2();
    // The only cell canPick allows on the tutorial stage. Without a source the last one is kept.
    if (marks.source >= 0) m_TutoMapPos = marks.tutorialCell;
    if (m_pTutoDot != nullptr) m_pTutoDot->setPosition(target);
    if (m_pTutoHand == nullptr) return;
    m_pTutoHand->stopAllActions();
    // The anchor is the point of the hand that is laid on the cell, left of its middle and in its
    // upper part, rather than the picture's centre.
    m_pTutoHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
    m_pTutoHand->setPosition(source);
    // One round lasts 0.2 + 1.0 + 0.4 = 1.6 seconds, then the call starts the next. It goes on
    // until fnRemoveTutorial takes the hand away, which fnDestroy does before the screen is gone.
    m_pTutoHand->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::MoveTo::create(1.f, target),
                                                 eng::DelayTime::create(0.4f),
                                                 eng::CallFunc::create([this] { fnTutorialAction(); })));
}
