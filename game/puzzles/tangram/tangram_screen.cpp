// TangramGamePlay: the layout, the stage build with its lattices and pieces, and the piece pictures.
#include "puzzles/tangram/tangram_screen.h"

#include <algorithm>
#include <string>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/placement_stage_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/draw_node.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/picture_names.h"
#include "puzzles/tangram/tangram_screen_parts.h"

namespace tg = lumareef::tangram;
using namespace tangramscreen;

// Loads the sprite sheet that the destructor gives back. fnInit does the rest of the setup, so a
// screen that was only constructed has neither a layout nor a stage.
TangramGamePlay::TangramGamePlay() { images()->fnImageFileReadPlist(kSheetPlist, kSheetTexture); }

// The nodes go before the sheet does, so that no sprite of this screen is left when the pictures
// are released.
TangramGamePlay::~TangramGamePlay() {
    fnDestroy();
    images()->fnImageFileDestroyPlist(kSheetPlist);
}

// The layout must come first: fnStageCreate gives up at once when the board or the tray node is
// null.
void TangramGamePlay::fnInit() {
    fnCreateLayout();
    fnStageCreate(false);
}

// Each node is made only while its pointer is null, so a second call adds no duplicates and
// retries a picture that failed to load before.
void TangramGamePlay::fnCreateLayout() {
    const float s = math()->fnScreenViewSizeScale();
    const eng::Size screen = getContentSize();
    if (m_pPlayArea == nullptr) {
        m_pPlayArea = eng::Node::create();
        m_pPlayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pPlayArea->setPosition(math()->fnDisPlaySizeToPos(screen, kBoardPoint));
        m_pPlayArea->setContentSize(eng::Size(kBoardContent * s, kBoardContent * s));
        addChild(m_pPlayArea, 1);
    }
    if (m_pTileBG == nullptr && (m_pTileBG = images()->fnCreateImgAtCash(kTile, false)) != nullptr) {
        m_pTileBG->setAnchorPoint(eng::Vec2(0.f, 0.f));
        m_pTileBG->setPosition(eng::Vec2(0.f, 0.f));
        m_pPlayArea->addChild(m_pTileBG, 0);
    }
    // The frame is a child of the tile background and not of the board node, so it can't exist
    // without the tile.
    if (m_pPlayAreaBG == nullptr && m_pTileBG != nullptr) {
        eng::Scale9Sprite* frame = images()->fnScale9SpriteCreateImgAtCash(kFrame, eng::Rect(0.f, 0.f, 124.f, 124.f),
                                                                         eng::Rect(30.f, 36.f, 67.f, 60.f), false);
        if (frame != nullptr) {
            frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            frame->setColor(eng::Color3B(229, 252, 255));
            m_pTileBG->addChild(frame, -10);
            m_pPlayAreaBG = frame;
        }
    }
    // Runs on each call, outside the null checks. fnStageCreate fits the background again once the
    // stage's lattice has fixed the real board side.
    fitBoardBackground(m_pPlayArea, m_pTileBG, m_pPlayAreaBG);
    if (m_pTrayArea == nullptr) {
        m_pTrayArea = eng::Node::create();
        m_pTrayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTrayArea->setPosition(math()->fnDisPlaySizeToPos(screen, kTrayPoint));
        m_pTrayArea->setContentSize(eng::Size(kTrayWidth * s, kTrayHeight * s));
        addChild(m_pTrayArea, 1);
    }
    // The band hangs from the screen and not from the tray node. It therefore keeps the full
    // visible width when fnTrayLayout changes the tray's anchor and scale.
    if (m_pTrayAreaBG == nullptr) {
        if (eng::Sprite* band = images()->fnCreateImgAtCash(kTile, false)) {
            band->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            band->setPosition(math()->fnDisPlaySizeToPos(screen, kTrayPoint));
            band->setContentSize(eng::Size(eng::Director::getInstance()->getVisibleSize().width, kTrayHeight * s));
            band->setColor(eng::Color3B(0, 0, 0));
            band->setOpacity(kBandOpacity);
            addChild(band, -10);
            m_pTrayAreaBG = band;
        }
    }
}

// Brings the screen back to a state with no stage; both fnStageCreate and fnDestroy start with it.
// The node checks matter because either node may be null here. `restart` decides only whether the
// hint lists survive.
void TangramGamePlay::fnStageInit(bool restart) {
    stopAllActions();
    const eng::Size screen = getContentSize();
    if (m_pPlayArea != nullptr) {
        m_pPlayArea->stopAllActions();
        m_pPlayArea->setScale(1.f);
        m_pPlayArea->setPosition(math()->fnDisPlaySizeToPos(screen, kBoardPoint));
        m_pPlayArea->setVisible(true);
    }
    if (m_pTrayArea != nullptr) {
        // Undoes the anchor and scale that fnTrayLayout chose for the previous stage's pieces.
        m_pTrayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTrayArea->setPosition(math()->fnDisPlaySizeToPos(screen, kTrayPoint));
        m_pTrayArea->setScale(1.f);
        m_pTrayArea->setVisible(true);
    }
    if (m_pTrayAreaBG != nullptr) m_pTrayAreaBG->stopAllActions();
    if (m_pPlayAreaBG != nullptr) m_pPlayAreaBG->stopAllActions();
    fnRemoveTutorialHand();
    fnDeleteStageInfo();
    m_pStageData = nullptr;
    m_nTutorialObjectID = 0;
    m_bComplete = false;
    // The pieces live inside the stage info deleted just above, so a selection kept past this
    // point would dangle.
    m_pSelectObject = nullptr;
    m_tLastTouchPos = eng::Vec2(-1.f, -1.f);
    m_tTouchMoveAllPos = eng::Vec2();
    // On a restart the lists stay: fnCreatePiece then hides the tray copies of the used ids and
    // fnCreateAnswer shows their answers. For a new stage the empty order makes fnStageCreate draw
    // another.
    if (!restart) {
        m_vHintOrder.clear();
        m_vHintUsed.clear();
    }
    // Taken before any piece is built, because fnCreatePattern reads this flag and makes no
    // pattern sprites while it is set.
    m_bLowSpecApplied = GameUserData::getShareGameUserData()->m_bLowSpecification;
}

// Deleting the info frees only the structs and not the nodes they point to, so the nodes are
// dropped first. Pattern sprites go before the clipping nodes that are their parents. The tile and
// screen sprites need no call of their own, being children of those clipping nodes.
void TangramGamePlay::fnDeleteStageInfo() {
    if (m_pStageInfo == nullptr) return;
    for (eng::Sprite*& box : m_pStageInfo->m_vecHitBox) dropNode(box);
    for (tagTANGRAMOBJINFO& piece : m_pStageInfo->m_vecObject) {
        for (eng::Sprite*& sprite : piece.m_vecPattern) dropNode(sprite);
        for (eng::Sprite*& sprite : piece.m_vecAnswerPattern) dropNode(sprite);
        dropNode(piece.m_pShadow);
        dropNode(piece.m_pObject);
        dropNode(piece.m_pAnswer);
    }
    delete m_pStageInfo;
    m_pStageInfo = nullptr;
}

void TangramGamePlay::fnDestroy() {
    // The pieces and hit boxes are children of the board and the tray, so they are removed while
    // both parents still exist.
    fnStageInit(false);
    dropNode(m_pTileBG);
    m_pPlayAreaBG = nullptr;  // the background's child
    dropNode(m_pPlayArea);
    dropNode(m_pTrayArea);
}

// False whenever no stage is built, since fnStageInit clears the record pointer.
bool TangramGamePlay::fnIsTutorial() const { return m_pStageData != nullptr && m_pStageData->m_nStage == 1; }

// Clears the old stage, finds the record, lays out the lattices, then builds the pieces on them.
// Each early return leaves m_pStageInfo null, which is the state fnTick and fnCreateClipping test
// for before they touch a piece.
void TangramGamePlay::fnStageCreate(bool restart) {
    fnStageInit(restart);
    if (m_pPlayArea == nullptr || m_pTrayArea == nullptr) return;
    const int number = lumareef::puzzleStageNumber(eGAME_NAME_TANGRAM);
    if (number == 0) return;
    GameData* data = GameData::getShareGameData();
    // The stage table is read on first need; later stages find it filled.
    if (data->fnGetTangramData().empty()) data->fnTangramDataRead();
    const tagTANGRAMSTAGEDATA* record = nullptr;
    for (const auto& stage : data->fnGetTangramData())
        if (stage != nullptr && stage->m_nStage == number) {
            record = stage.get();
            break;
        }
    if (fnStageRecordOrMissing(eGAME_NAME_TANGRAM, number, record) == nullptr) return;
    // Borrowed: the record stays owned by GameData's list, and this class only drops the pointer.
    m_pStageData = record;
    fnStageBuildPrologue(restart);

    const float s = math()->fnScreenViewSizeScale();
    auto* info = new tagTANGRAMSTAGEINFO;
    // Set before the pieces are built, because fnCreateClipping, fnCreateAnswer and fnTrayLayout
    // reach the lattices and pieces through the member.
    m_pStageInfo = info;
    info->m_Stage = tg::stageOf(*record);
    // Both orders are drawn anew on every build, a restart included, so a piece can change its
    // colour and pattern when the stage is restarted.
    info->m_vPatternOrder = math()->fnRandomNumber(1, tg::kPatternCount);
    info->m_vColourOrder = math()->fnRandomNumber(1, tg::kColourCount);
    // The board width comes from the constant, not from the node: the node is resized to this
    // stage's side below, and measuring it would carry the previous stage's side into the next
    // layout. The tray node keeps its size, so it can be measured.
    info->m_Lattices = tg::latticesOf(info->m_Stage.size, kBoardContent * s, m_pTrayArea->getContentSize().width, s);
    if (info->m_Lattices.board.points.empty()) {
        eng::log("### tangram stage %d: map %d x %d cannot be laid out ###", number, info->m_Stage.size.columns,
                 info->m_Stage.size.rows);
        // An empty board: with no pieces the area test would call it solved.
        fnDeleteStageInfo();
        m_pStageData = nullptr;
        return;
    }
    const float side = info->m_Lattices.side;
    m_pPlayArea->setContentSize(eng::Size(side, side));
    fitBoardBackground(m_pPlayArea, m_pTileBG, m_pPlayAreaBG);
    if (m_pTileBG != nullptr) {
        m_pTileBG->setColor(eng::Color3B(73, 80, 96));
        m_pTileBG->setOpacity(255);
    }
    if (m_pPlayAreaBG != nullptr) m_pPlayAreaBG->setOpacity(255);
    const tg::Lattice& board = info->m_Lattices.board;
    // One hidden, cell-sized sprite centred on each lattice point, the same boxes that the snap
    // rule describes. A sprite that fails to load is skipped, so an index into m_vecHitBox need
    // not equal the index of the lattice point.
    for (const lumareef::PlanePoint p : board.points) {
        eng::Sprite* box = images()->fnCreateImgAtCash(kTile, false);
        if (box == nullptr) continue;
        box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        box->setPosition(vec(p));
        box->setContentSize(eng::Size(board.cell.width, board.cell.height));
        box->setVisible(false);
        m_pPlayArea->addChild(box, 0);
        info->m_vecHitBox.push_back(box);
    }

    const lumareef::OwnedList<tagTANGRAMCOLORVALUE>& colours = data->fnGetTangramColor();
    const bool tutorial = number == 1;
    // The list is filled completely before any piece gets its nodes, so the references passed to
    // fnCreatePiece and fnCreateAnswer can't be moved by a later push_back.
    info->m_vecObject.reserve(info->m_Stage.pieces.size());
    for (const tg::Piece& rules : info->m_Stage.pieces) {
        tagTANGRAMOBJINFO piece;
        piece.m_nID = rules.id;
        piece.m_bSpare = rules.spare;
        piece.m_vecAnswer = rules.answer;
        piece.m_vecHome = rules.home;
        // A piece starts in the tray, so its current points are tray lattice positions and must be
        // drawn with the tray lattice.
        piece.m_vecCurrent = rules.home;
        piece.m_Colour = colourOf(colours, info->m_vColourOrder, rules.id);
        std::string refusal;
        // An id outside 1 to 14 gets 0, which fnCreatePattern takes as no pattern. Id 15, for
        // example, is logged and shows its plain coloured tile.
        piece.m_nPattern = tg::patternNumberOf(info->m_vPatternOrder, rules.id, &refusal).value_or(0);
        if (!refusal.empty()) eng::log("%s", refusal.c_str());
        info->m_vecObject.push_back(std::move(piece));
    }
    for (tagTANGRAMOBJINFO& piece : info->m_vecObject) {
        fnCreatePiece(piece, tutorial);
        fnCreateAnswer(piece, tutorial);
    }
    // Needs the box of every piece, which fnCreateClipping has filled in by now.
    fnTrayLayout();
    // On a restart the order is still there and is kept, so the used ids go on matching it.
    if (m_vHintOrder.empty())
        m_vHintOrder = tg::hintOrderOf(info->m_Stage, [](int lo, int hi) { return math()->fnRandom(lo, hi); });
    if (tutorial) fnTutorialHandMove();
}

// Tiles the box with pattern sprites from its low-left corner; what hangs over the outline is cut
// by the clipping parent. The result is empty in low-end mode, without a pattern number or parent,
// or when the picture can't be loaded or measured.
std::vector<eng::Sprite*> TangramGamePlay::fnCreatePattern(const tagTANGRAMOBJINFO& piece, eng::Node* parent,
                                                           const tg::Box& box, float factor, int z) {
    std::vector<eng::Sprite*> out;
    if (m_bLowSpecApplied || piece.m_nPattern == 0 || parent == nullptr) return out;
    const std::string name = lumareef::numbered(kPatternFrame, piece.m_nPattern);
    eng::Sprite* first = images()->fnCreateImgAtCash(name, false);
    if (first == nullptr) return out;
    const float step = factor * first->getContentSize().width;
    // Written as a negation so that a NaN step is refused along with zero; the step is a divisor
    // below.
    if (!(step > 0.f)) return out;
    const lumareef::PlaneSize size = box.size();
    // Sprites are centred on the grid points, so the last centre must lie past the far edge. With
    // a height of 100 and a step of 30, 3.33 + 2 gives 5 rows, centred at 0, 30, 60, 90 and 120.
    const int rows = int(size.height / step + 2.f);
    const int columns = int(size.width / step + 2.f);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The sprite loaded to measure the step becomes the first tile instead of being
            // wasted.
            eng::Sprite* sprite = out.empty() ? first : images()->fnCreateImgAtCash(name, false);
            if (sprite == nullptr) continue;
            sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            sprite->setPosition(eng::Vec2(box.min.x + step * float(c), box.min.y + step * float(r)));
            sprite->setScale(factor);
            parent->addChild(sprite, z);
            out.push_back(sprite);
        }
    return out;
}

void TangramGamePlay::fnCreatePiece(tagTANGRAMOBJINFO& piece, bool /*tutorial*/) {
    fnCreateClipping(&piece, m_pTrayArea);
    if (piece.m_pObject == nullptr) return;
    // The stage build draws the tray copy a little to the right; a refused drop puts it back without that.
    piece.m_pObject->setPosition(eng::Vec2(piece.m_Box.size().width / 2.f + kTrayShift, piece.m_Box.size().height / 2.f));
    if (piece.m_pTile != nullptr) piece.m_pTile->setLocalZOrder(1);
    const bool used = std::find(m_vHintUsed.begin(), m_vHintUsed.end(), piece.m_nID) != m_vHintUsed.end();
    // The tray copy of a hinted piece is hidden, not removed. Its box still counts in
    // fnTrayLayout, so the tray is fitted as if the piece were there.
    if (used) piece.m_pObject->setVisible(false);
}

// Builds a second picture of the piece at its answer, on the board, alongside the movable one. It
// stays hidden unless the piece's id was already hinted before a restart.
void TangramGamePlay::fnCreateAnswer(tagTANGRAMOBJINFO& piece, bool tutorial) {
    const tg::Lattices& l = m_pStageInfo->m_Lattices;
    const std::vector<lumareef::PlanePoint> reals = tg::realsOf(l.board, piece.m_vecAnswer);
    piece.m_AnswerBox = tg::boxOf(reals);
    const tg::Box& box = piece.m_AnswerBox;
    piece.m_pAnswer = clippingOf(reals, box);
    piece.m_pAnswer->setPosition(eng::Vec2(box.size().width / 2.f, box.size().height / 2.f));
    if ((piece.m_pAnswerScreen = images()->fnCreateImgAtCash(kScreen, true)) != nullptr) {
        stretchOver(piece.m_pAnswerScreen, box);
        piece.m_pAnswerScreen->setOpacity(0);
        piece.m_pAnswerScreen->setVisible(false);
        piece.m_pAnswer->addChild(piece.m_pAnswerScreen, kScreenZ);
    }
    if ((piece.m_pAnswerTile = images()->fnCreateImg(kObjectTile, false, false, false, false)) != nullptr) {
        stretchOver(piece.m_pAnswerTile, box);
        piece.m_pAnswerTile->setColor(piece.m_Colour);
        piece.m_pAnswer->addChild(piece.m_pAnswerTile, 1);
    }
    piece.m_vecAnswerPattern = fnCreatePattern(piece, piece.m_pAnswer, box, tg::patternFactor(piece.m_vecAnswer), 2);
    // Each sprite starts transparent and loops: 0.5 s up to opacity 127, 0.1 s of rest, 0.8 s back
    // to nothing, 1.4 s in all.
    if (tutorial) {
        std::vector<eng::Sprite*> blinking = piece.m_vecAnswerPattern;
        if (piece.m_pAnswerTile != nullptr) blinking.push_back(piece.m_pAnswerTile);
        for (eng::Sprite* sprite : blinking) {
            sprite->setOpacity(0);
            sprite->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::EaseSineIn::create(eng::FadeTo::create(0.5f, 127)), eng::DelayTime::create(0.1f),
                                      eng::EaseSineIn::create(eng::FadeOut::create(0.8f)))));
        }
    }
    const bool used = std::find(m_vHintUsed.begin(), m_vHintUsed.end(), piece.m_nID) != m_vHintUsed.end();
    // A hinted piece counts as lying on the board, so its covered points are filled from the
    // answer here; the overlap test works with them. Spare pieces are never marked.
    if (used && !piece.m_bSpare) {
        piece.m_bHinted = true;
        piece.m_vecCovered = tg::coveredPoints(m_pStageInfo->m_Stage.size, piece.m_vecAnswer);
    }
    piece.m_pAnswer->setVisible(piece.m_bHinted);
    m_pPlayArea->addChild(piece.m_pAnswer, 2);
}

// The parent picks the lattice: the board node means board positions, any other parent means tray
// positions. m_vecCurrent must already be in that lattice, because a position outside it becomes
// (0, 0) and would distort the outline.
void TangramGamePlay::fnCreateClipping(tagTANGRAMOBJINFO* piece, eng::Node* parent) {
    if (piece == nullptr || parent == nullptr || m_pStageInfo == nullptr) return;
    const tg::Lattices& l = m_pStageInfo->m_Lattices;
    const bool board = parent == m_pPlayArea;
    const std::vector<lumareef::PlanePoint> reals = tg::realsOf(board ? l.board : l.tray, piece->m_vecCurrent);
    piece->m_Box = tg::boxOf(reals);
    const tg::Box& box = piece->m_Box;
    for (eng::Sprite*& sprite : piece->m_vecPattern) dropNode(sprite);
    piece->m_vecPattern.clear();
    // The tile and screen are children of the node dropped next, so their pointers are cleared
    // rather than dropped.
    piece->m_pTile = nullptr;
    piece->m_pScreen = nullptr;
    dropNode(piece->m_pObject);
    piece->m_pObject = clippingOf(reals, box);
    piece->m_pObject->setPosition(eng::Vec2(box.size().width / 2.f, box.size().height / 2.f));
    if ((piece->m_pTile = images()->fnCreateImg(kObjectTile, false, false, false, false)) != nullptr) {
        stretchOver(piece->m_pTile, box);
        piece->m_pTile->setColor(piece->m_Colour);
        piece->m_pObject->addChild(piece->m_pTile, 0);
    }
    if (board && !piece->m_bSpare && (piece->m_pScreen = images()->fnCreateImgAtCash(kScreen, true)) != nullptr) {
        stretchOver(piece->m_pScreen, box);
        piece->m_pScreen->setOpacity(0);
        piece->m_pScreen->setVisible(false);
        piece->m_pObject->addChild(piece->m_pScreen, kScreenZ);
    }
    // The factor comes from the home points in both places, so the pattern keeps its proportion to
    // the piece when it moves. In the tray it shrinks with the cell: with a tray cell of 30 and a
    // board cell of 60, 0.4 becomes 0.2.
    float factor = tg::patternFactor(piece->m_vecHome);
    if (!board && l.board.cell.width > 0.f) factor *= l.tray.cell.width / l.board.cell.width;
    piece->m_vecPattern = fnCreatePattern(*piece, piece->m_pObject, box, factor, 2);
    parent->addChild(piece->m_pObject, kPieceZ);
}

// Fits the tray node to all the piece boxes together. The boxes must be tray positions, so this
// belongs right after the build, before any piece has been placed.
void TangramGamePlay::fnTrayLayout() {
    std::vector<tg::Box> boxes;
    for (const tagTANGRAMOBJINFO& piece : m_pStageInfo->m_vecObject) boxes.push_back(piece.m_Box);
    const tg::TrayFit fit = tg::trayFitOf(boxes, math()->fnScreenViewSizeScale());
    m_pTrayArea->setAnchorPoint(vec(fit.anchor));
    m_pTrayArea->setScale(fit.scale);
    if (m_pTrayAreaBG != nullptr) {
        m_pTrayAreaBG->setOpacity(kBandOpacity);
        m_pTrayAreaBG->setVisible(true);
    }
}

bool TangramGamePlay::onBoard(const tagTANGRAMOBJINFO& piece) const {
    // The hinted flag is tested first because a hinted piece's own node may still be a hidden
    // child of the tray.
    return piece.m_bHinted || (piece.m_pObject != nullptr && piece.m_pObject->getParent() == m_pPlayArea);
}

// Works once per stage build: after the flag is set, later frames return early. Switching the mode
// off again brings no patterns back until the next build, when fnStageInit reads the setting anew.
void TangramGamePlay::fnTick(float /*dt*/) {
    if (m_pStageInfo == nullptr || m_bLowSpecApplied) return;
    if (!GameUserData::getShareGameUserData()->m_bLowSpecification) return;
    m_bLowSpecApplied = true;
    for (tagTANGRAMOBJINFO& piece : m_pStageInfo->m_vecObject) {
        for (eng::Sprite*& sprite : piece.m_vecPattern) dropNode(sprite);
        for (eng::Sprite*& sprite : piece.m_vecAnswerPattern) dropNode(sprite);
        // The lists are emptied after the drop so that fnDeleteStageInfo finds no entries to drop
        // a second time.
        piece.m_vecPattern.clear();
        piece.m_vecAnswerPattern.clear();
    }
}

// Without a tray node the scale is 1, which leaves a product or quotient unchanged.
float TangramGamePlay::trayScale() const { return m_pTrayArea != nullptr ? m_pTrayArea->getScale() : 1.f; }

void TangramGamePlay::onKeyPressed(eng::KeyCode /*key*/, eng::Event* /*event*/) {}
