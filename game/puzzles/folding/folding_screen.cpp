// FoldingGamePlay: the stage build, the touches, the fold rule on the board's tiles and the hint.
#include "puzzles/folding/folding_screen.h"

#include <algorithm>

#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/record_values.h"

namespace fold = lumareef::folding;
using lumareef::Cell;
using lumareef::cellOf;

namespace {

// Builds a stage as sprites over a rules grid, turns a swipe into one fold of the held colour, and
// places paid hints. The grid m_Grid decides colours and completion, while the tiles hold only
// sprites and are reached from a cell through m_vecTileAt. A touch picks a colour in onTouchBegan,
// onTouchMoved runs fnBreedingTile to claim cells, and fnFoldingAction then animates what was
// claimed. That order matters, because the animation reads the claimed flags left on the tiles. A
// rebuild goes through fnStateInit first, which keeps the hinted colours so that a restart can
// place them again.
constexpr int kColourCount = 13;
constexpr const char* kBackgroundPicture = "game/folding/mapitembg.png";
constexpr const char* kStarPicture = "game/folding/box_star.png";
constexpr const char* kHandPicture = "game/folding/tuto_hand0002.png";
constexpr int kBoardZOrder = 1;
constexpr int kBoxZOrder = 1;
constexpr int kHandZOrder = 1000;
const eng::Vec2 kBoardDesignPos(360.f, 692.f);
// An anchor is a fraction of the picture's size, so this point of the hand, not its middle,
// travels over the cell centres.
const eng::Vec2 kHandAnchor(0.16875f, 0.74375f);

eng::Vec2 mapPosOf(Cell c) { return {float(c.column), float(c.row)}; }

}  // namespace

std::string foldingBoxPicture(int colour) { return "game/folding/box_" + std::to_string(colour) + ".png"; }

// Colours are numbered from 1, and fnDestroy drops the same range, so both loops must keep the
// same bounds.
FoldingGamePlay::FoldingGamePlay() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (int colour = 1; colour <= kColourCount; ++colour) images->fnTextureCacheAdd(foldingBoxPicture(colour));
}

FoldingGamePlay::~FoldingGamePlay() { fnDestroy(); }

// Runs fnStateInit while the board still exists, so that its actions stop and the sprite pointers
// are dropped before the node itself goes. A second call finds m_pBoard null and skips the board.
void FoldingGamePlay::fnDestroy() {
    fnStateInit();
    if (m_pBoard != nullptr) {
        m_pBoard->removeFromParentAndCleanup(true);
        m_pBoard = nullptr;
    }
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (int colour = 1; colour <= kColourCount; ++colour) images->fnRemoveTextureCash(foldingBoxPicture(colour));
}

// The board node is made once and reused; later stages only empty and refill it.
void FoldingGamePlay::fnInit() {
    if (m_pBoard == nullptr) {
        m_pBoard = eng::Node::create();
        fnBoardHome();
        addChild(m_pBoard, kBoardZOrder);
    }
    fnStateCreate(false);
}

// Uses m_pBoard without a check, so callers make sure it exists. The anchor in the middle keeps
// the board centred on its home when fnStateCreate later changes its content size to fit the grid.
void FoldingGamePlay::fnBoardHome() {
    m_pBoard->setAnchorPoint({0.5f, 0.5f});
    m_pBoard->setPosition(fnBoardHomePosition());
    m_pBoard->setContentSize({fold::kBoardSide, fold::kBoardSide});
    m_pBoard->setScale(GameMath::getShareGameMath()->fnScreenViewSizeScale());
}

eng::Vec2 FoldingGamePlay::fnBoardHomePosition() const {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), kBoardDesignPos);
}

// Must run before a stage is built. The tile, colour and hand pointers refer to children of the
// board, so they are cleared together with the removal of those children.
void FoldingGamePlay::fnStateInit() {
    m_vecTile.clear();
    m_vecTileAt.clear();
    m_vecColor.clear();  // the fold nodes go with the board's children
    m_pTutorialHand = nullptr;
    m_Stage.reset();
    m_Grid = {};
    m_pStageData = nullptr;
    if (m_pBoard != nullptr) {
        // The flash and wave of a clear keep scheduling each other through actions on this node;
        // without the stop they would run on into the next stage.
        m_pBoard->stopAllActions();
        m_pBoard->removeAllChildrenWithCleanup(true);
        // The clear moves and shrinks the board, so its position, size and scale are put back
        // here.
        fnBoardHome();
    }
    m_fCell = 0.f;
    m_nHoldColor = 0;
    m_nTutorialStep = 0;
    m_nWaveDirect = 0;
    m_bComplete = false;
    m_bLastFoldValid = false;
    m_bClearStarted = false;
    m_bTutorialStepDue = false;
    m_TouchStart = {};
}

// Leaves an empty board when there is no record or the layout fails. In both cases m_pStageData
// stays null, so fnIsTutorial answers false and touches find no tile.
void FoldingGamePlay::fnStateCreate(bool restart) {
    fnStateInit();
    if (m_pBoard == nullptr) return;
    const int stageNumber = lumareef::puzzleStageNumber(eGAME_NAME_FOLDING);
    tagFOLDINGMAPDATA* found = stageNumber > 0 ? GameData::getShareGameData()->fnGetFoldingMapData(stageNumber) : nullptr;
    tagFOLDINGMAPDATA* record = fnStageRecordOrMissing(eGAME_NAME_FOLDING, stageNumber, found);
    if (record == nullptr) return;
    std::string why;
    m_Stage = fold::stageOf(*record, &why);
    if (!m_Stage) {
        eng::log("### Folding stage %d cannot be laid out: %s ###", stageNumber, why.c_str());
        fnStageMissing(eGAME_NAME_FOLDING, stageNumber);
        return;
    }
    m_pStageData = record;
    fnStageBuildPrologue(restart);

    // One entry per block, with no animation running yet. fnFoldingAction gives up on a colour
    // that has no entry here.
    for (const fold::Block& block : m_Stage->blocks) m_vecColor.push_back({nullptr, block.colour});
    // The grid is a working copy that folds and hints change; m_Stage is kept beside it for the
    // hint rules.
    m_Grid = m_Stage->board;
    const lumareef::BoardSize size = m_Grid.size;
    m_fCell = fold::cellSizeOf(size);
    // Fits the node to the grid: cells of 100 on 5 columns and 4 rows give 500 by 400.
    m_pBoard->setContentSize({m_fCell * float(size.columns), m_fCell * float(size.rows)});

    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    // Starts with no tile anywhere, so holes in the board keep -1. With three columns and a hole
    // in the middle of the bottom row, the first entries become 0, -1, 1.
    m_vecTileAt.assign(m_Grid.cells.size(), -1);
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column) {
            if (!m_Grid.has({column, row})) continue;
            tagFOLDINGTILEINFO tile;
            tile.m_MapPos = mapPosOf({column, row});
            tile.m_pBackground = images->fnCreateImg(kBackgroundPicture, false, false, false, false);
            if (tile.m_pBackground != nullptr) {
                tile.m_pBackground->setAnchorPoint({0.5f, 0.5f});
                tile.m_pBackground->setPosition(fnCellCentre(tile.m_MapPos));
                // Scales by width alone, so the picture is expected to be square: 64 wide in a
                // cell of 96 gives 1.5.
                tile.m_pBackground->setScale(m_fCell / tile.m_pBackground->getContentSize().width);
                m_pBoard->addChild(tile.m_pBackground);
            }
            // The index is taken before the push, when the size of the list is the place the new
            // tile will get.
            m_vecTileAt[size_t(row) * size_t(size.columns) + size_t(column)] = int(m_vecTile.size());
            m_vecTile.push_back(tile);
            const int colour = m_Grid.colourAt({column, row});
            // Works on the stored tile, since a box set on the local copy after the push would be
            // lost to the list.
            if (colour > 0) fnSetBox(m_vecTile.back(), foldingBoxPicture(colour));
        }
    }

    if (!restart) m_vecHintColor.clear();
    // Needs the finished tile list, because fnTileAt looks cells up through it. Stars replace
    // whatever box the start layout put on those cells.
    for (int colour : m_vecHintColor)
        for (Cell c : fold::placeHinted(*m_Stage, m_Grid, colour))
            if (tagFOLDINGTILEINFO* tile = fnTileAt(c)) fnSetBox(*tile, kStarPicture);

    if (fnIsTutorial()) {
        m_pTutorialHand = images->fnCreateImg(kHandPicture, false, false, false, false);
        if (m_pTutorialHand != nullptr) {
            m_pTutorialHand->setAnchorPoint(kHandAnchor);
            m_pBoard->addChild(m_pTutorialHand, kHandZOrder);
        }
        // The step must be set first, since fnTutorialAction picks its path from it and does
        // nothing for other steps.
        m_nTutorialStep = 1;
        fnTutorialAction();
    }
}

bool FoldingGamePlay::fnIsTutorial() const { return m_pStageData != nullptr && m_pStageData->m_nStage == 1; }

// Rows count upwards, so step 1 shows a fold to the right from (0, 1) to (1, 1), and step 2 a fold
// downwards from (1, 1) to (1, 0).
void FoldingGamePlay::fnTutorialAction() {
    if (m_pTutorialHand == nullptr) return;
    Cell from, to;
    if (m_nTutorialStep == 1) {
        from = {0, 1};
        to = {1, 1};
    } else if (m_nTutorialStep == 2) {
        from = {1, 1};
        to = {1, 0};
    } else {
        return;
    }
    m_pTutorialHand->stopAllActions();
    const tagFOLDINGTILEINFO* start = fnTileAt(from);
    const tagFOLDINGTILEINFO* end = fnTileAt(to);
    if (start == nullptr || end == nullptr) return;
    const eng::Vec2 a = fnCellCentre(start->m_MapPos);
    const eng::Vec2 b = fnCellCentre(end->m_MapPos);
    m_pTutorialHand->setPosition(a);
    // Place puts the hand back at the start on each round, so it repeats the one-second stroke in
    // the same direction instead of drifting on.
    m_pTutorialHand->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::Place::create(a), eng::MoveTo::create(1.f, b))));
}

bool FoldingGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bComplete || touch == nullptr) return true;
    // The grid can be full without m_bComplete being set, as after a hint, so a touch starts the
    // clear here. fnCompeteActionStart ignores repeated calls.
    if (fnCompleteCheck()) {
        fnCompeteActionStart();
        return true;
    }
    const tagFOLDINGTILEINFO* tile = fnFindTileInfoAtTouch(touch);
    if (tile == nullptr) return true;
    const int colour = colourOf(*tile);
    if (colour <= 0 || fnIsHinted(colour)) return true;  // hinted colours stay where the hint put them
    m_TouchStart = touch->getLocation();
    m_nHoldColor = colour;
    return true;
}

void FoldingGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bComplete || m_nHoldColor == 0 || touch == nullptr) return;
    const eng::Vec2 at = touch->getLocation();
    const std::optional<fold::Fold> swipe = fold::swipeOf(at.x - m_TouchStart.x, at.y - m_TouchStart.y);
    if (!swipe) return;
    // The cast goes through the number, so the rules' fold enum and the screen's direction enum
    // must number the four directions alike.
    const auto direction = eFOLDING_DIRECT(int(*swipe));
    const int colour = m_nHoldColor;
    std::vector<eng::Vec2> positions;
    // Collected before the rule runs, so the list holds the block as it was before it grew.
    for (Cell c : m_Grid.cellsOf(colour)) positions.push_back(mapPosOf(c));
    // Outside the tutorial a refused fold is still animated, as a lift and drop. In the tutorial a
    // wrong or refused swipe shows nothing, and the step is tested first so that a wrong swipe
    // never reaches the fold rule.
    if (!fnIsTutorial()) {
        const bool allowed = fnBreedingTile(direction, positions);
        fnFoldingAction(allowed, direction, colour);
    } else if (fold::tutorialAccepts(m_nTutorialStep, *swipe) && fnBreedingTile(direction, positions)) {
        fnFoldingAction(true, direction, colour);
        // The hand waits for the end of the flip, which moves the tutorial on to the next step.
        if (m_nTutorialStep == 1) {
            m_bTutorialStepDue = true;
            if (m_pTutorialHand != nullptr) {
                m_pTutorialHand->stopAllActions();
                m_pTutorialHand->setVisible(false);
            }
        }
    }
    m_nHoldColor = 0;  // one fold per touch
}

void FoldingGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {
    m_nHoldColor = 0;
    m_TouchStart = {};
}

// Reads the colour from m_nHoldColor, not from an argument, so it has to be called before the
// touch handler clears the hold. A refusal returns before any tile is touched.
bool FoldingGamePlay::fnBreedingTile(eFOLDING_DIRECT direction, const std::vector<eng::Vec2>& positions) {
    if (direction < eFOLDING_DIRECT_LEFT || direction > eFOLDING_DIRECT_UP || m_nHoldColor <= 0) return false;
    std::vector<Cell> cells;
    cells.reserve(positions.size());
    for (eng::Vec2 p : positions) cells.push_back(cellOf(p));
    const fold::FoldResult result = fold::foldCells(m_Grid, fold::Fold(int(direction)), cells, m_nHoldColor);
    if (!result.allowed) return false;
    for (Cell c : result.claimed) {
        tagFOLDINGTILEINFO* tile = fnTileAt(c);
        if (tile == nullptr) continue;
        // The flag tells fnFoldingAction which tiles are new. It leaves them out of the turning
        // shape, shows their boxes after the flip and clears the flag.
        tile->m_bNewlyClaimed = true;
        if (eng::Sprite* box = fnSetBox(*tile, foldingBoxPicture(m_nHoldColor))) box->setVisible(false);
    }
    return true;
}

tagFOLDINGTILEINFO* FoldingGamePlay::fnFindTileInfoAtTouch(eng::Touch* touch) {
    if (touch == nullptr || m_pBoard == nullptr) return nullptr;
    // Converting into the board's own space takes its position and scale into account, so the
    // squares below can be compared in unscaled cell units.
    const eng::Vec2 at = m_pBoard->convertToNodeSpace(touch->getLocation());
    // The cell's square, which is the background's box; the first tile in tile order wins on a shared edge.
    for (tagFOLDINGTILEINFO& tile : m_vecTile) {
        const eng::Vec2 centre = fnCellCentre(tile.m_MapPos);
        const eng::Rect square(centre.x - m_fCell / 2, centre.y - m_fCell / 2, m_fCell, m_fCell);
        if (square.containsPoint(at)) return &tile;
    }
    return nullptr;
}

tagFOLDINGTILEINFO* FoldingGamePlay::fnFindTileInfoAtMapPos(eng::Vec2 position) { return fnTileAt(cellOf(position)); }

// Asks the grid, not the sprites, so it is already true when the last fold is accepted, before its
// flip has landed.
bool FoldingGamePlay::fnCompleteCheck() const { return fold::complete(m_Grid); }

int FoldingGamePlay::colourOf(const tagFOLDINGTILEINFO& tile) const {
    // Negative answers become 0, so callers need only test for a colour above 0.
    return std::max(0, m_Grid.colourAt(cellOf(tile.m_MapPos)));
}

// The early returns come before the grid changes and before the charge, so a hint that cannot be
// given costs nothing.
void FoldingGamePlay::fnHint(int price) {
    if (!m_Stage || fnIsTutorial()) return;
    // A full board is already on its way to the clear.
    if (m_bComplete || m_bClearStarted) return;
    if (!lumareef::hintAffordable(price)) return;
    const std::vector<int> candidates = fold::hintCandidates(*m_Stage, m_Grid);
    if (candidates.empty()) return;
    const int pick = GameMath::getShareGameMath()->fnRandom(0, int(candidates.size()) - 1);
    const fold::HintResult hint = fold::applyHint(*m_Stage, m_Grid, candidates[size_t(pick)]);
    m_vecHintColor.push_back(hint.colour);

    // Old boxes go before the stars are set, so a cell found in both lists ends up with its star.
    for (Cell c : hint.lifted)
        if (tagFOLDINGTILEINFO* tile = fnTileAt(c)) fnRemoveBox(*tile);
    for (Cell c : hint.starred) {
        tagFOLDINGTILEINFO* tile = fnTileAt(c);
        if (tile == nullptr) continue;
        eng::Sprite* star = fnSetBox(*tile, kStarPicture);
        if (star == nullptr) continue;
        // Read before the star is shrunk to nothing, because the pop has to end at this tile's
        // scale. With 0.5 the star goes to 0.6, 0.45, 0.525 and back to 0.5, after a wait of at
        // most 0.1 seconds.
        const float s = star->getScale();
        const float wait = float(GameMath::getShareGameMath()->fnRandom(0, 10)) / 100.f;
        star->setScale(0.f);
        star->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::ScaleTo::create(0.1f, 1.2f * s),
                                              eng::ScaleTo::create(0.1f, 0.9f * s), eng::ScaleTo::create(0.1f, 1.05f * s),
                                              eng::ScaleTo::create(0.1f, s)));
    }
    for (Cell c : hint.fellBack)
        if (tagFOLDINGTILEINFO* tile = fnTileAt(c)) fnRemoveBox(*tile);

    lumareef::chargeHint(price);
    GameUIMgr::getShareGameUIMgr()->fnUndoBtnOnOff(false);
    // A hint can fill the last cells, and no flip follows it whose end would start the clear.
    if (fnCompleteCheck()) fnCompeteActionStart();
}

// Half a cell is added to reach the middle: with cells of 100, cell (2, 0) has its centre at (250,
// 50).
eng::Vec2 FoldingGamePlay::fnCellCentre(eng::Vec2 mapPos) const {
    return {(mapPos.x + 0.5f) * m_fCell, (mapPos.y + 0.5f) * m_fCell};
}

// Boxes and flashes share the background's scale, so pictures drawn larger or smaller than it keep
// their proportion to the cell. Without a background, a picture 60 wide in a cell of 90 gets 1.5,
// and a zero width falls back to 1.
float FoldingGamePlay::fnTileScale(const tagFOLDINGTILEINFO& tile, const eng::Sprite* sprite) const {
    if (tile.m_pBackground != nullptr) return tile.m_pBackground->getScale();
    const float width = sprite != nullptr ? sprite->getContentSize().width : 0.f;
    return width > 0.f ? m_fCell / width : 1.f;
}

void FoldingGamePlay::fnPlaceOnTile(eng::Sprite* sprite, const tagFOLDINGTILEINFO& tile) const {
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(fnCellCentre(tile.m_MapPos));
    sprite->setScale(fnTileScale(tile, sprite));
}

// The old box is removed even when the new picture fails to load, which leaves the tile without a
// box and returns null. The new box starts visible; a caller that wants it hidden does so itself.
eng::Sprite* FoldingGamePlay::fnSetBox(tagFOLDINGTILEINFO& tile, const std::string& picture) {
    fnRemoveBox(tile);
    tile.m_pBox = GameImageMgr::getShareGameImageMgr()->fnCreateImg(picture, false, false, false, false);
    if (tile.m_pBox == nullptr) return nullptr;
    fnPlaceOnTile(tile.m_pBox, tile);
    m_pBoard->addChild(tile.m_pBox, kBoxZOrder);
    return tile.m_pBox;
}

// The pointer is reset because the board owned the sprite and has now let it go.
void FoldingGamePlay::fnRemoveBox(tagFOLDINGTILEINFO& tile) {
    if (tile.m_pBox != nullptr) tile.m_pBox->removeFromParentAndCleanup(true);
    tile.m_pBox = nullptr;
}

tagFOLDINGTILEINFO* FoldingGamePlay::fnTileAt(Cell c) {
    if (!m_Grid.has(c)) return nullptr;
    // The grid is stored row by row: with 5 columns, cell (2, 3) is entry 3 * 5 + 2 = 17. The
    // returned pointer is valid only until the tile list is rebuilt.
    const int index = m_vecTileAt[size_t(c.row) * size_t(m_Grid.size.columns) + size_t(c.column)];
    return index >= 0 ? &m_vecTile[size_t(index)] : nullptr;
}

tagFOLDINGCOLORINFO* FoldingGamePlay::fnColorInfo(int colour) {
    for (tagFOLDINGCOLORINFO& info : m_vecColor)
        if (info.m_nColor == colour) return &info;
    return nullptr;
}

bool FoldingGamePlay::fnIsHinted(int colour) const {
    return std::find(m_vecHintColor.begin(), m_vecHintColor.end(), colour) != m_vecHintColor.end();
}
