// HueGamePlay: the board's nodes, the start animation, the drag, the row-repair hint, the tutorial hand and the
// clear; the decisions are the rules' (hue_rules.h).
#include "puzzles/hue/hue_screen.h"

#include <utility>

#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/tile_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "play/board_to_result.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/record_values.h"

namespace hue = lumareef::hue;

namespace {

// Centre and size of the board in design units, before the screen's scale is applied. The tiles
// share this size out: 8 columns are 678 / 8 = 84.75 units wide each.
constexpr eng::Vec2 kBoardDesignPoint{360.f, 700.f};
constexpr eng::Size kBoardDesignSize{678.f, 816.f};

constexpr const char* kTileImage = "game/hue/hue_tile.png";
constexpr const char* kOverlayImage = "game/hue/hue_tile_complete.png";
constexpr const char* kLockDotImage = "game/hue/hue_dot_black.png";
constexpr const char* kHintMarkImage = "game/hue/hue_icon_hint0001.png";
constexpr const char* kHandImage = "game/hue/hue_tuto_hand0002.png";
// An anchor in fractions of the picture. It makes the hand's position mean the fingertip, so
// fnTutorialSetting can move it straight to tile centres.
constexpr eng::Vec2 kHandFingertip{0.16875f, 0.74375f};

// Z-orders inside the board.
constexpr int kTileZ = 1;
constexpr int kLiftedTileZ = 5;  // dragged or flying in
constexpr int kUnderTileZ = 0;   // pushed out by a swap
// Dots and marks lie above a resting tile but below a lifted one, so a dragged tile passes over
// them.
constexpr int kLockDotZ = 2;
constexpr int kHintMarkZ = 3;
constexpr int kHandZ = 6;
constexpr int kOverlayZ = 7;

// Seconds.
constexpr float kStartDelay = 0.5f;
constexpr float kShrinkTime = 0.3f;
constexpr float kStartWaveSpread = 3.f;  // the shrink and grow waves spread over this, whatever the board size
constexpr float kPickTime = 0.2f;
constexpr float kDropTime = 0.2f;
constexpr float kRepairFlightTime = 0.5f;
constexpr float kRepairPause = 0.5f;
constexpr float kClearDelay = 0.2f;
constexpr float kFlashToWave = 1.5f;  // the flash's 0.5 s and a second
constexpr float kResultMoveTime = 0.5f;
constexpr float kWaveStep = 0.1f;
// fnCompleteActionRepeat writes the two fades out as numbers of its own; change them together,
// because this length decides when the next wave may start.
constexpr float kWaveLength = 1.0f;  // fade in 0.2 s, out 0.8 s
constexpr float kWavePause = 0.5f;

constexpr float kPickedScale = 1.2f;
constexpr float kPushedFraction = 0.2f;  // a pushed-out tile starts a fifth of the way toward the drop
// About 70 percent of 255, so the tile's colour still shows through the overlay.
constexpr uint8_t kOverlayOpacity = 178;

// Callers test the result for null and go on without the picture; the rules work on m_Grid and
// don't need it.
eng::Sprite* createImage(const char* name, bool additive = false) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, additive, false, false, false);
}

eng::Color3B colourOf(lumareef::Rgb c) { return {c.r, c.g, c.b}; }

// Anchors the sprite in its middle, so that its position is the cell's centre and scaling leaves
// it centred.
void place(eng::Sprite* sprite, eng::Node* parent, eng::Vec2 at, int z) {
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(at);
    parent->addChild(sprite, z);
}

// Takes the pointer by reference and nulls it, so the owner keeps no dangling sprite and a second
// call does nothing.
void removeSprite(eng::Sprite*& sprite) {
    if (sprite != nullptr) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

}  // namespace

void tagHUETILEINFO::fnDestroy() {
    for (eng::Sprite** sprite : {&m_pTile, &m_pLockDot, &m_pHintMark, &m_pGlow, &m_pFlash}) removeSprite(*sprite);
}

// The nodes are the scene's: the engine releases them with the screen.
HueGamePlay::~HueGamePlay() = default;

void HueGamePlay::fnInit() {
    // The board node is made once. A further call keeps it and only builds the stage anew.
    if (m_pPlayArea == nullptr) {
        GameMath* math = GameMath::getShareGameMath();
        const float s = math->fnScreenViewSizeScale();
        eng::Node* board = eng::Node::create();
        board->setAnchorPoint({0.5f, 0.5f});
        board->setPosition(math->fnDisPlaySizeToPos(getContentSize(), kBoardDesignPoint));
        board->setContentSize({kBoardDesignSize.width * s, kBoardDesignSize.height * s});
        addChild(board, 1);
        m_pPlayArea = board;
    }
    fnStageCreate(false);
}

void HueGamePlay::fnDestroy() {
    // Comes first because it still works on the board node and the tiles' sprites.
    fnStageInit(false);
    if (m_pPlayArea != nullptr) m_pPlayArea->removeFromParentAndCleanup(true);
    m_pPlayArea = nullptr;
    m_vecTile.clear();
}

void HueGamePlay::fnStageCreate(bool restart) {
    // Must run while m_Grid still holds the old stage: on a restart it saves the hinted cells that
    // are put back further down.
    fnStageInit(restart);
    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_HUE);
    m_nStage = unsigned(stage);
    const tagHUESTAGEINFO* record = stage > 0 ? GameData::getShareGameData()->fnGetHueStageInfo(stage) : nullptr;
    const hue::Board board = record != nullptr ? hue::boardOf(*record) : hue::Board{};
    if (record != nullptr && !hue::laysOut(board))
        eng::log("### hue stage %d lays out no board: %g x %g tiles ###", stage, double(record->m_Size.width),
                 double(record->m_Size.height));
    const bool playable = hue::laysOut(board) && m_pPlayArea != nullptr;
    // A record that lays out no board is passed as null, so it leaves the same way as a missing
    // one.
    if (fnStageRecordOrMissing(eGAME_NAME_HUE, stage, playable ? record : nullptr) == nullptr) {
        // An empty board that answers nothing: no record to play, no clear to count.
        m_pStageInfo = nullptr;
        m_vecKeptHintCells.clear();
        return;
    }
    fnStageBuildPrologue(restart);
    m_pStageInfo = record;
    // Stays set until fnEndStartAction, so no drag or hint changes the grid before the start
    // animation has shuffled it.
    m_bInputLock = true;

    // The order matters. gridOf returns every tile free, so locks and kept hints go on after it,
    // and they must be in place before fnBuildTiles draws dots and marks and before the shuffle,
    // which passes over fixed tiles.
    m_Grid = hue::gridOf(board);
    if (const tagHUELOCKINFO* lock = GameData::getShareGameData()->fnGetHueLockInfo(board.lockPattern))
        hue::lockCells(m_Grid, lumareef::cellsOf(lock->m_vecLockPos));
    hue::hintCells(m_Grid, m_vecKeptHintCells);
    fnBuildTiles();
    after(kStartDelay, [this] { fnStartAction(); });
}

void HueGamePlay::fnBuildTiles() {
    const eng::Size content = m_pPlayArea->getContentSize();
    const eng::Size cell{content.width / float(m_Grid.size.columns), content.height / float(m_Grid.size.rows)};
    // The vector keeps this size until the stage is cleared. m_pPickedTile points into it and
    // indexOf subtracts addresses, so adding or removing tiles during play would break both.
    m_vecTile.resize(m_Grid.tiles.size());
    for (size_t i = 0; i < m_vecTile.size(); ++i) {
        tagHUETILEINFO& tile = m_vecTile[i];
        const lumareef::Cell at = m_Grid.cellAt(int(i));
        tile.m_Cell = {float(at.column), float(at.row)};
        tile.m_CellSize = cell;
        // Half a cell in from the cell's corner: with cells 100 wide, column 2 is centred at 250.
        tile.m_Centre = {cell.width * (0.5f + float(at.column)), cell.height * (0.5f + float(at.row))};
        if ((tile.m_pTile = createImage(kTileImage)) != nullptr) {
            place(tile.m_pTile, m_pPlayArea, tile.m_Centre, kTileZ);
            // The scale is the cell's size itself, so each later animation must return a tile to
            // m_CellSize and not to 1.
            tile.m_pTile->setScale(cell.width, cell.height);
            fnTint(tile);
        }
        // Two overlays per tile, since the flash and the waves run on different sprites. Both stay
        // hidden until the board is cleared.
        tile.m_pGlow = createImage(kOverlayImage, true);
        tile.m_pFlash = createImage(kOverlayImage);
        for (eng::Sprite* overlay : {tile.m_pGlow, tile.m_pFlash}) {
            if (overlay == nullptr) continue;
            place(overlay, m_pPlayArea, tile.m_Centre, kOverlayZ);
            overlay->setScale(cell.width, cell.height);
            overlay->setVisible(false);
        }
        if (m_Grid.tiles[i].locked && (tile.m_pLockDot = createImage(kLockDotImage)) != nullptr)
            place(tile.m_pLockDot, m_pPlayArea, tile.m_Centre, kLockDotZ);
        if (m_Grid.tiles[i].hinted) fnAddMark(tile, true);
    }
}

// Creates the mark on the first call only; later calls just change whether it shows. The repair
// passes false so that the mark stays hidden while the tile is still flying in, and
// fnShowHintMarks reveals it at the next step.
void HueGamePlay::fnAddMark(tagHUETILEINFO& tile, bool visible) {
    if (tile.m_pHintMark == nullptr && (tile.m_pHintMark = createImage(kHintMarkImage)) != nullptr)
        place(tile.m_pHintMark, m_pPlayArea, tile.m_Centre, kHintMarkZ);
    if (tile.m_pHintMark != nullptr) tile.m_pHintMark->setVisible(visible);
}

void HueGamePlay::fnStageInit(bool keepHints) {
    // Emptied first and refilled below only when keepHints is set, so a new stage never inherits
    // hints.
    m_vecKeptHintCells.clear();
    // Also drops the callbacks queued by after(), which would otherwise act on the next stage.
    stopAllActions();
    if (m_pPlayArea != nullptr) {
        GameMath* math = GameMath::getShareGameMath();
        m_pPlayArea->stopAllActions();
        // A clear hands the board to moveBoardToResult, so scale and position are set again for
        // the next stage.
        m_pPlayArea->setScale(math->fnScreenViewSizeScale());
        m_pPlayArea->setPosition(math->fnDisPlaySizeToPos(getContentSize(), kBoardDesignPoint));
    }
    removeSprite(m_pTutorialHand);
    for (size_t i = 0; i < m_vecTile.size(); ++i) {
        // Needs the old grid both for the flag and for the width that cellAt divides by, so m_Grid
        // is reset only after the loop.
        if (keepHints && m_Grid.tiles[i].hinted) m_vecKeptHintCells.push_back(m_Grid.cellAt(int(i)));
        m_vecTile[i].fnDestroy();
    }
    m_vecTile.clear();
    m_Grid = {};
    // It pointed into m_vecTile, which has just been cleared.
    m_pPickedTile = nullptr;
    m_nClearState = 0;
    m_nHintRow = -1;
    m_LastTouch = {};
}

// False while no record is loaded, so a missing stage gets no tutorial hand.
bool HueGamePlay::fnIsTutorial() const { return m_pStageInfo != nullptr && m_pStageInfo->m_nStage == 1; }

// --- lookups ---

tagHUETILEINFO* HueGamePlay::fnFindTileInfoAtTouch(eng::Vec2 boardPoint) {
    for (tagHUETILEINFO& tile : m_vecTile) {
        // The picked tile lies under the finger and would otherwise be found as its own drop
        // target. Tiles without a picture can't be hit, so callers may use the result's m_pTile
        // without a test.
        if (&tile == m_pPickedTile || tile.m_pTile == nullptr) continue;
        if (tile.m_pTile->getBoundingBox().containsPoint(boardPoint)) return &tile;
    }
    return nullptr;
}

int HueGamePlay::indexOf(const tagHUETILEINFO* tile) const {
    // The subtraction is valid only for elements of m_vecTile. Null becomes -1, which hue::drop
    // reads as no tile there.
    return tile == nullptr ? -1 : int(tile - m_vecTile.data());
}

bool HueGamePlay::isFree(const tagHUETILEINFO* tile) const {
    return tile != nullptr && m_Grid.tiles[size_t(indexOf(tile))].free();
}

eng::Vec2 HueGamePlay::boardPointOf(eng::Touch* touch) const {
    // Tile positions are given in the board's own space, so the touch is converted before it is
    // compared with them or used to move them.
    return m_pPlayArea->convertToNodeSpace(touch->getLocation());
}

void HueGamePlay::fnTint(const tagHUETILEINFO& tile) {
    if (tile.m_pTile != nullptr) tile.m_pTile->setColor(colourOf(m_Grid.tiles[size_t(indexOf(&tile))].colour));
}

// Runs the callback as an action of the screen itself, so the stopAllActions in fnStageInit
// cancels it.
void HueGamePlay::after(float delay, std::function<void()> then) {
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create(std::move(then))));
}

// --- start animation: shrink, shuffle, grow ---

void HueGamePlay::fnStartAction() {
    if (m_vecTile.empty()) return;
    // 40 tiles give d = 0.075 s. With 30 of them free, the last one starts at 29 * 0.075 = 2.175 s
    // and is gone at 2.475 s, before the shuffle at 2.55 s.
    const float d = kStartWaveSpread / float(m_vecTile.size());
    const std::vector<int> free = hue::freeTiles(m_Grid);
    for (size_t k = 0; k < free.size(); ++k)
        if (eng::Sprite* sprite = m_vecTile[size_t(free[k])].m_pTile)
            sprite->runAction(eng::Sequence::create(eng::DelayTime::create(d * float(k)),
                                                    eng::ScaleTo::create(kShrinkTime, 0.f)));
    after(d * float(free.size()) + kShrinkTime, [this] { fnShakeStartAction(); });
}

void HueGamePlay::fnShakeStartAction() {
    if (m_vecTile.empty()) return;
    const float d = kStartWaveSpread / float(m_vecTile.size());
    const GameMath* math = GameMath::getShareGameMath();
    // The colours change while the free tiles are shrunk to nothing, so the player doesn't see the
    // swap. Only free tiles can have changed, so only they are tinted again.
    const std::vector<int> free = hue::shuffle(m_Grid, [math](int min, int max) { return math->fnRandomNumber(min, max); });
    for (int i : free) fnTint(m_vecTile[size_t(i)]);
    for (size_t k = 0; k < free.size(); ++k) {
        const tagHUETILEINFO& tile = m_vecTile[size_t(free[k])];
        if (tile.m_pTile == nullptr) continue;
        // Each tile grows for three steps of the wave, so about three are growing at any moment.
        tile.m_pTile->runAction(eng::Sequence::create(
            eng::DelayTime::create(d * float(k)),
            eng::ScaleTo::create(3.f * d, tile.m_CellSize.width, tile.m_CellSize.height)));
    }
    after(d * float(free.size()) + kShrinkTime, [this] { fnEndStartAction(); });
}

void HueGamePlay::fnEndStartAction() {
    // Waits for the shuffle, because the hand points at a tile that is in the wrong place.
    fnTutorialSetting();
    m_bInputLock = false;
}

// --- touches ---

bool HueGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch == nullptr || m_pPlayArea == nullptr) return true;
    // Nothing is picked up during the start animation, another drag, a row repair or the clear.
    // The result is true all the same, so the move and end handlers test m_pPickedTile for
    // themselves.
    if (m_bInputLock || m_pPickedTile != nullptr || m_nHintRow != -1 || m_nClearState != 0) return true;
    const eng::Vec2 point = boardPointOf(touch);
    tagHUETILEINFO* tile = fnFindTileInfoAtTouch(point);
    if (tile == nullptr || !isFree(tile)) return true;
    m_pPickedTile = tile;
    // The tile may still be flying from an earlier drop, and that move would pull against the
    // finger.
    tile->m_pTile->stopAllActions();
    tile->m_pTile->setLocalZOrder(kLiftedTileZ);
    tile->m_pTile->runAction(eng::ScaleTo::create(kPickTime, kPickedScale * tile->m_CellSize.width,
                                                  kPickedScale * tile->m_CellSize.height));
    m_LastTouch = point;
    return true;
}

void HueGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch == nullptr || m_pPlayArea == nullptr) return;
    if (m_bInputLock || m_nClearState != 0 || m_nHintRow != -1 || m_pPickedTile == nullptr) return;
    const eng::Vec2 point = boardPointOf(touch);
    // Moves by the finger's step and not to the finger, so a tile gripped near its edge doesn't
    // jump to be centred under it.
    if (eng::Sprite* sprite = m_pPickedTile->m_pTile) sprite->setPosition(sprite->getPosition() + (point - m_LastTouch));
    m_LastTouch = point;
}

void HueGamePlay::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch == nullptr || m_pPlayArea == nullptr) return;
    if (m_bInputLock || m_nClearState != 0 || m_nHintRow != -1) return;
    // Looked up while m_pPickedTile is still set, so that the search skips the dragged tile.
    tagHUETILEINFO* target = fnFindTileInfoAtTouch(boardPointOf(touch));
    tagHUETILEINFO* picked = m_pPickedTile;
    if (picked != nullptr && picked->m_pTile != nullptr) {
        GameSound::getShareGameSound()->fnPlaySoundEffect("sound/foward", 0);
        const auto zReset = [this] { return eng::CallFunc::create([this] { fnTouchZOrderReset(); }); };
        // drop changes the colours in the grid at once; the animations below only catch up with
        // it. Swapped implies a valid target index, so target isn't null in this branch.
        if (hue::drop(m_Grid, indexOf(picked), indexOf(target)) == hue::DropKind::Swapped) {
            // The cells have traded colours, so they trade pictures too. Each picture keeps its
            // tint, and from here on target owns the dragged one.
            std::swap(picked->m_pTile, target->m_pTile);
            eng::Sprite* dragged = target->m_pTile;
            dragged->runAction(eng::Sequence::create(
                eng::Spawn::create(eng::MoveTo::create(kDropTime, target->m_Centre),
                                   eng::ScaleTo::create(kDropTime, target->m_CellSize.width, target->m_CellSize.height)),
                zReset()));
            const GameMath* math = GameMath::getShareGameMath();
            const float angle = 360.f - math->fnDegreeOfPointInPoint(picked->m_Centre, target->m_Centre);
            eng::log("### %f ###", double(angle));
            if (eng::Sprite* pushed = picked->m_pTile) {
                const float distance = math->fnDistanceOfPointInPoint(picked->m_Centre, target->m_Centre);
                // With centres 200 apart the pushed tile is set down 40 from the picked cell's
                // centre and slides in from there.
                pushed->setPosition(math->fnGetCoordinates(picked->m_Centre, angle, kPushedFraction * distance));
                pushed->setLocalZOrder(kUnderTileZ);
                pushed->runAction(eng::Sequence::create(eng::MoveTo::create(kDropTime, picked->m_Centre), zReset()));
            }
        } else {
            eng::Sprite* sprite = picked->m_pTile;
            sprite->stopAllActions();
            // Returned and Refused both send the tile home; the grid hasn't changed.
            sprite->runAction(eng::Sequence::create(
                eng::Spawn::create(eng::MoveTo::create(kDropTime, picked->m_Centre),
                                   eng::ScaleTo::create(kDropTime, picked->m_CellSize.width, picked->m_CellSize.height)),
                zReset()));
            // Separates Refused from Returned: only a locked or hinted target shakes. The turns of
            // 10, -20 and 10 degrees add up to 0, so it ends upright.
            if (target != nullptr && !isFree(target)) {
                target->m_pTile->runAction(eng::Repeat::create(
                    eng::Sequence::create(eng::RotateBy::create(0.1f, 10.f), eng::RotateBy::create(0.2f, -20.f),
                                          eng::RotateBy::create(0.1f, 10.f)),
                    2));
            }
        }
    }
    // The hand is aimed again after each touch, since a drop may have filled the cell it pointed
    // at. On a solved board fnCompleteCheck has hidden it, so it must not be restarted.
    if (!fnCompleteCheck()) fnTutorialSetting();
    m_pPickedTile = nullptr;
}

void HueGamePlay::fnTouchZOrderReset() {
    // Resets every tile, so both flights of a swap can end with the same call.
    for (const tagHUETILEINFO& tile : m_vecTile)
        if (tile.m_pTile != nullptr) tile.m_pTile->setLocalZOrder(kTileZ);
}

// --- tutorial hand ---

void HueGamePlay::fnTutorialSetting() {
    if (!fnIsTutorial() || m_pPlayArea == nullptr) return;
    if (m_pTutorialHand == nullptr) {
        if ((m_pTutorialHand = createImage(kHandImage)) == nullptr) return;
        m_pTutorialHand->setAnchorPoint(kHandFingertip);
        m_pTutorialHand->setVisible(false);  // shown once it has a swap to point at
        m_pPlayArea->addChild(m_pTutorialHand, kHandZ);
    }
    const std::optional<hue::Pointer> pointer = hue::tutorialPointer(m_Grid);
    if (!pointer) return;
    const eng::Vec2 from = m_vecTile[size_t(pointer->from)].m_Centre;
    const eng::Vec2 to = m_vecTile[size_t(pointer->to)].m_Centre;
    // Ends the loop for the previous swap, which would otherwise go on moving the hand.
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->setVisible(true);
    m_pTutorialHand->setOpacity(0);
    m_pTutorialHand->setPosition(from);
    // One round takes 2 s: fade in, drag, fade out, then a jump back to the start while the hand
    // can't be seen.
    m_pTutorialHand->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeIn::create(0.5f), eng::MoveTo::create(1.0f, to), eng::FadeOut::create(0.5f),
                              eng::MoveTo::create(0.f, from))));
}

// --- clear ---

bool HueGamePlay::fnCompleteCheck() {
    if (!hue::solved(m_Grid)) return false;
    if (m_pTutorialHand != nullptr) {
        m_pTutorialHand->stopAllActions();
        m_pTutorialHand->setVisible(false);
    }
    // Any value but 0 blocks touches and hints, so the solved board can't be changed during the
    // delay that follows.
    m_nClearState = 1;
    GameUIMgr::getShareGameUIMgr()->setResultAction(true);
    after(kClearDelay, [this] { fnCompleteActionStart(); });
    return true;
}

void HueGamePlay::fnCompleteActionStart() {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    for (tagHUETILEINFO& tile : m_vecTile) {
        if (tile.m_pFlash != nullptr) {
            tile.m_pFlash->stopAllActions();
            tile.m_pFlash->setVisible(true);
            tile.m_pFlash->setOpacity(0);
            // Takes 0.1 + 0.1 + 0.3 = 0.5 s, the flash's share of kFlashToWave.
            tile.m_pFlash->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, kOverlayOpacity),
                                                           eng::DelayTime::create(0.1f), eng::FadeOut::create(0.3f)));
        }
        // Dots and marks go away so that the finished gradient shows unbroken.
        for (eng::Sprite* mark : {tile.m_pLockDot, tile.m_pHintMark})
            if (mark != nullptr) mark->setVisible(false);
    }
    after(kFlashToWave, [this] { fnCompleteActionRepeat(); });
    lumareef::moveBoardToResult(*m_pPlayArea, kFlashToWave, kResultMoveTime, {.atStart = [this] { fnUIActionStart(); }});
}

void HueGamePlay::fnUIActionStart() { GameUIMgr::getShareGameUIMgr()->fnGamePlayUIResultAction(); }

void HueGamePlay::fnCompleteActionRepeat() {
    // Still not 0, so the board stays blocked for as long as the waves run.
    m_nClearState = 2;
    for (tagHUETILEINFO& tile : m_vecTile) {
        if (tile.m_pGlow == nullptr) continue;
        tile.m_pGlow->setVisible(true);
        tile.m_pGlow->setOpacity(0);
    }
    const std::vector<std::vector<int>> diagonals = hue::waveDiagonals(m_Grid.size);
    for (size_t i = 0; i < diagonals.size(); ++i) {
        // The rules number cells row by row from the bottom, the order in which m_vecTile was
        // filled, so a cell is also its tile's index.
        for (int cell : diagonals[i]) {
            eng::Sprite* glow = m_vecTile[size_t(cell)].m_pGlow;
            if (glow == nullptr) continue;
            glow->stopAllActions();
            glow->runAction(eng::Sequence::create(eng::DelayTime::create(kWaveStep * float(i)),
                                                  eng::FadeTo::create(0.2f, kOverlayOpacity), eng::FadeOut::create(0.8f)));
        }
    }
    // Must come before the next line, where size() - 1 would wrap round to a huge unsigned value.
    if (diagonals.empty()) return;
    // Starts the next wave once the last diagonal has faded. A board of 8 by 8 has 15 diagonals,
    // so that is 1.4 + 1.0 + 0.5 = 2.9 s. The waves go on until the screen's actions are stopped.
    after(kWaveStep * float(diagonals.size() - 1) + kWaveLength + kWavePause, [this] { fnCompleteActionRepeat(); });
}

// --- hint: repair one row ---

void HueGamePlay::fnShowHintMarks() {
    for (const tagHUETILEINFO& tile : m_vecTile) {
        if (tile.m_pHintMark == nullptr) continue;
        tile.m_pHintMark->setLocalZOrder(kHintMarkZ);
        tile.m_pHintMark->setVisible(true);
    }
}

void HueGamePlay::fnHint(int price) {
    if (!lumareef::hintAffordable(price)) return;
    if (m_bInputLock || m_pPickedTile != nullptr) return;
    if (m_nClearState != 0) {
        m_nHintRow = -1;
        return;
    }
    fnShowHintMarks();
    // A repair is already running. Another press only shows the marks: it neither picks a second
    // row nor charges again.
    if (m_nHintRow != -1) return;
    const GameMath* math = GameMath::getShareGameMath();
    m_nHintRow = hue::repairRow(m_Grid, [math](int min, int max) { return math->fnRandom(min, max); });
    // No free tile is misplaced, so nothing is charged and the board is only checked for the win.
    if (m_nHintRow == -1) {
        fnCompleteCheck();
        return;
    }
    // Charged once, after a row has been found; the steps that fnHintAction goes on to take are
    // free.
    lumareef::chargeHint(price);
    fnHintAction();
}

// Carries out one repair step and schedules itself for the next until the row is done. m_nHintRow
// stays set in between, which keeps drags out of the grid.
void HueGamePlay::fnHintAction() {
    if (m_bInputLock || m_pPickedTile != nullptr) return;
    if (m_nClearState != 0) {
        m_nHintRow = -1;
        return;
    }
    fnShowHintMarks();
    // Called without a row, it picks one and calls itself once more, this time with the row set.
    if (m_nHintRow == -1) {
        const GameMath* math = GameMath::getShareGameMath();
        m_nHintRow = hue::repairRow(m_Grid, [math](int min, int max) { return math->fnRandom(min, max); });
        if (m_nHintRow == -1) {
            fnCompleteCheck();
            return;
        }
        fnHintAction();
        return;
    }
    // The grid is already repaired when this returns; what follows only brings the pictures into
    // line.
    const hue::RepairStep step = hue::repairStep(m_Grid, m_nHintRow);
    switch (step.kind) {
        case hue::RepairStep::RowDone:
            // Lets drags and the next hint in again. The win check waits until here, so a repair
            // that solves the board still ends its row first.
            m_nHintRow = -1;
            fnShowHintMarks();
            fnCompleteCheck();
            return;
        case hue::RepairStep::Marked:
            // Nothing moves in this step, so the pause alone sets the pace before the next call
            // shows the mark.
            fnAddMark(m_vecTile[size_t(step.target)], false);
            after(kRepairPause, [this] { fnHintAction(); });
            return;
        case hue::RepairStep::Swapped:
            break;
    }
    tagHUETILEINFO& target = m_vecTile[size_t(step.target)];
    tagHUETILEINFO& source = m_vecTile[size_t(step.source)];
    // As in a drag, the grid swapped the colours, so the pictures change owners and keep their
    // tints.
    std::swap(target.m_pTile, source.m_pTile);
    const auto zReset = [this] { return eng::CallFunc::create([this] { fnTouchZOrderReset(); }); };
    if (eng::Sprite* arriving = target.m_pTile) {
        arriving->stopAllActions();
        arriving->setLocalZOrder(kLiftedTileZ);
        arriving->runAction(eng::Sequence::create(eng::MoveTo::create(kRepairFlightTime, target.m_Centre), zReset()));
    }
    fnAddMark(target, false);
    const auto next = [this] { fnHintAction(); };
    if (eng::Sprite* leaving = source.m_pTile) {
        leaving->stopAllActions();
        leaving->setLocalZOrder(kUnderTileZ);
        // zReset goes before next, because next may lift another pair and a later reset would drop
        // it back to the resting order.
        leaving->runAction(eng::Sequence::create(eng::MoveTo::create(kRepairFlightTime, source.m_Centre), zReset(),
                                                 eng::CallFunc::create(next)));
    } else {
        after(kRepairFlightTime, next);  // a tile without a picture still moves the repair on
    }
    // The source got its own colour from the swap and is now fixed too. Its mark stays hidden
    // until the next step.
    if (step.sourceMarked) fnAddMark(source, false);
}
