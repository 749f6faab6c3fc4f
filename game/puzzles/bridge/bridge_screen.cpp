// BridgeGamePlay: board build, line pictures, touches, hints, undo, tutorial hand and clear.
#include "puzzles/bridge/bridge_screen.h"

#include <cstdio>
#include <initializer_list>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/fold_bridge_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "play/puzzle_board_node.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/bridge/bridge_route.h"
#include "puzzles/colour_labels.h"

namespace {

using lumareef::Cell;
using lumareef::bridge::CueKind;
using lumareef::bridge::Pieces;

const eng::Vec2 kBoardPoint{360.f, 692.f};  // design point of the board's centre
constexpr float kBoardSide = 680.f;         // design units
// The board is laid out in whole cells of this size and then scaled as one node, so positions
// inside the board use this unit and not the size seen on the screen.
constexpr float kCell = lumareef::bridge::kCellSide;
constexpr float kLineWidth = 48.f;
constexpr int kLastGridLineStage = 10;

// The pattern must take exactly one int. "bulb_off%04d.png" with colour 3 gives
// "bulb_off0003.png"; a result over 63 characters would be cut to fit the buffer.
std::string numbered(const char* pattern, int colour) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, colour);
    return name;
}

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }

// Prefixes the bridge picture folder. Callers test the result for null and go on without the
// picture, so one absent image does not stop the board from being built.
eng::Sprite* picture(const std::string& name, bool polygon = false) {
    return images()->fnCreateImg("game/bridge/" + name, false, polygon, false, false);
}

// Takes the pointer by reference so that it is nulled together with the removal. The refresh code
// reads null as "no picture here", and a second call on the same pointer does nothing.
void remove(eng::Sprite*& sprite) {
    if (sprite != nullptr) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

// Sized by scale: the pictures are single files, so the part's size is the picture's size times the scale.
void sizeTo(eng::Sprite* sprite, float width, float height) {
    // A 24 x 68 picture asked to be 48 x 136 gets a scale of 2 on both axes. A side of zero keeps
    // scale 1, which avoids a division by zero.
    const eng::Size size = sprite->getContentSize();
    sprite->setScale(size.width > 0.f ? width / size.width : 1.f, size.height > 0.f ? height / size.height : 1.f);
}

template <class T>
void show(T* node, bool on) {
    if (node != nullptr) node->setVisible(on);
}

void fadeAway(eng::Node* node) {
    // The node is hidden at the end, not removed: the backdrop is created once in fnInit and shown
    // again by fnStateCreate for the next board.
    if (node != nullptr) node->runAction(eng::Sequence::create({eng::FadeOut::create(0.5f), eng::Hide::create()}));
}

}  // namespace

// The node tree goes with the screen; the rules are the screen's own.
BridgeGamePlay::~BridgeGamePlay() = default;

void BridgeGamePlay::fnInit() {
    // The board node and its backdrop are made on the first call and kept afterwards, while the
    // touch marker is replaced on each call.
    if (m_pPlayArea == nullptr) {
        m_pPlayArea = lumareef::createBoardNode(*this, kBoardPoint, eng::Size(kBoardSide, kBoardSide));
        if (m_pPlayAreaBG == nullptr)
            m_pPlayAreaBG = lumareef::addBoardBackdrop(*m_pPlayArea, "game/bridge/colorglow_common_bg.png",
                                                       lumareef::PictureSource::File);
        addChild(m_pPlayArea, 1);
    }
    remove(m_pTouchCircle);
    m_pTouchCircle = picture("touchcircle.png");
    if (m_pTouchCircle != nullptr) {
        m_pTouchCircle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTouchCircle->setPosition(eng::Vec2(0.f, 0.f));
        m_pTouchCircle->setVisible(false);
        addChild(m_pTouchCircle, 100);
    }
    // False means no restart, so no hinted lines are carried over into the new board.
    fnStateCreate(false);
}

void BridgeGamePlay::fnStateInit() {
    // Stops the screen's own pending actions first. The one-second wait between a win and
    // fnCompleteAction runs on this node and would otherwise fire on the board built next.
    stopAllActions();
    if (m_pPlayArea != nullptr) lumareef::resetBoardNode(*m_pPlayArea, *this, kBoardPoint);
    for (tagBRIDGETILEINFO& tile : m_vecTile) {
        // The segments are children of the play area and not of the cell node, so they have to be
        // removed one by one. Bulbs, crossings, corners and caps hang below the cell node and go
        // with it.
        for (eng::Sprite*& segment : tile.m_pLine) remove(segment);
        if (tile.m_pTile != nullptr) tile.m_pTile->removeFromParentAndCleanup(true);
    }
    m_vecTile.clear();
    for (eng::Sprite* line : m_vecTileLine) line->removeFromParentAndCleanup(true);
    m_vecTileLine.clear();
    // This list holds tile indices and m_vecColorLabel holds plain pointers to children of the
    // bulbs. Both lose their meaning with the tiles, so they are emptied in the same pass.
    m_vecRoundEnd.clear();
    m_nClearState = 0;
    if (m_pTouchCircle != nullptr) {
        m_pTouchCircle->setPosition(eng::Vec2(0.f, 0.f));
        m_pTouchCircle->setVisible(false);
    }
    fnRemoveTutorialHand();
    m_vecColorLabel.clear();
    m_pGame.reset();
    m_pBridgeInfo = nullptr;
}

void BridgeGamePlay::fnStateCreate(bool restart) {
    // Has to be read before fnStateInit, which destroys the game that knows the hinted colours.
    // Without a restart, or without an earlier game, the list is empty and nothing is replayed.
    const std::vector<int> hinted = restart && m_pGame ? m_pGame->hintedColours() : std::vector<int>{};
    fnStateInit();
    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_BRIDGE);
    // Leaving early here or below keeps m_pGame and m_pBridgeInfo null. The touch, undo and hint
    // handlers test m_pGame and then do nothing.
    if (stage == 0) return;
    tagBRIDGEINFO* record = GameData::getShareGameData()->fnGetBridgeMapData(stage);
    if (fnStageRecordOrMissing(eGAME_NAME_BRIDGE, stage, record) == nullptr) return;
    const lumareef::bridge::Board board = lumareef::bridge::boardOf(*record);
    // Checked before anything is sized. A side outside 1..kLargestSide is refused, so the division
    // by the board's side further down cannot meet zero.
    if (const std::string fault = lumareef::bridge::boardFault(board); !fault.empty()) {
        eng::log("%s", fault.c_str());
        GamePlayBase::fnStageMissing(eGAME_NAME_BRIDGE, stage);
        return;
    }
    m_pBridgeInfo = record;
    fnStageBuildPrologue(restart);

    const float s = math()->fnScreenViewSizeScale();
    const float side = kCell * float(board.side);
    m_pPlayArea->setContentSize(eng::Size(side, side));
    // Fits a board of any number of cells into the same 680 units. With 5 cells the side is 5 *
    // 136 = 680 and the factor is 1; with 10 cells it is 1360 and the factor 0.5. The screen's own
    // scale s comes on top.
    m_pPlayArea->setScale(s * kBoardSide / side);
    m_pGame = std::make_unique<lumareef::bridge::Game>(board, lumareef::bridge::aStarRouter(board.side));
    fnBuildTiles();
    lumareef::showBoardBackdrop(m_pPlayAreaBG);
    if (m_pPlayAreaBG != nullptr) {
        // The inverse cancels the board's scale, so the backdrop keeps its size whatever the
        // number of cells. This must come after the board's setScale above.
        m_pPlayAreaBG->setScale(1.f / m_pPlayArea->getScale());
        m_pPlayAreaBG->setPosition(eng::Vec2(side / 2.f, side / 2.f));
    }
    if (stage <= kLastGridLineStage) fnBuildGridLines();

    if (!hinted.empty()) {
        // The replayed lines may touch many cells, while changed() covers just the last step, so
        // the whole board is refreshed. The icons come last because they read the bulb rotation
        // that the refresh sets.
        m_pGame->replayHints(hinted);
        fnRefreshAll();
        fnHintIcons();
    }
    if (stage == 1) {
        m_pTutorialHand = picture("tuto_hand0002.png");
        if (m_pTutorialHand != nullptr) {
            // Places a point about 17% from the left and 74% from the bottom of the picture, not
            // its middle, on the cell positions the hand moves between.
            m_pTutorialHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
            m_pPlayArea->addChild(m_pTutorialHand, 1000);
        }
        m_nTutorialColor = m_pGame->tutorialColour();
        fnTutorialHandAction();
    }
}

void BridgeGamePlay::fnBuildTiles() {
    const auto& cells = m_pGame->tiles();
    // Keeps m_vecTile parallel to the game's tiles: index t means the same cell in both. Indices
    // coming from the rules are used directly on this vector, so it must not be reordered or
    // filtered.
    m_vecTile.assign(cells.size(), tagBRIDGETILEINFO{});
    for (size_t t = 0; t < cells.size(); ++t) {
        tagBRIDGETILEINFO& tile = m_vecTile[t];
        const Cell at = cells[t].pos;
        tile.m_vMapPos = eng::Vec2(float(at.column), float(at.row));
        // Centre of the cell in unscaled board units, with rows counting upward. Column 2, row 0
        // gives (68 + 272, 68) = (340, 68).
        tile.m_vPosition = eng::Vec2(kCell / 2.f + kCell * float(at.column), kCell / 2.f + kCell * float(at.row));
        tile.m_pTile = eng::Node::create();
        tile.m_pTile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tile.m_pTile->setContentSize(eng::Size(kCell, kCell));
        tile.m_pTile->setPosition(tile.m_vPosition);
        // Cell nodes sit at order 10, above the segments at 0 and the grid lines at -1, so bulbs
        // and bridges cover the line ends that run beneath them. The tutorial hand at 1000 stays
        // above all of these.
        m_pPlayArea->addChild(tile.m_pTile, 10);
        const eng::Vec2 centre(kCell / 2.f, kCell / 2.f);
        if (cells[t].bridge) {
            tile.m_pBridge = picture("bridge.png");
            if (tile.m_pBridge != nullptr) {
                tile.m_pBridge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                tile.m_pBridge->setPosition(centre);
                tile.m_pTile->addChild(tile.m_pBridge, 0);
            }
        }
        if (cells[t].solutionDot) {
            tile.m_pCenterDot = picture("touchcircle.png");
            if (tile.m_pCenterDot != nullptr) {
                tile.m_pCenterDot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                tile.m_pCenterDot->setPosition(centre);
                const float w = tile.m_pCenterDot->getContentSize().width;
                if (w > 0.f) tile.m_pCenterDot->setScale(18.f / w);
                tile.m_pCenterDot->setColor(eng::Color3B(144, 127, 127));
                tile.m_pTile->addChild(tile.m_pCenterDot);
            }
        }
    }
    // Bulbs in the order of the stage's lines, as their labels are listed.
    for (const auto& line : m_pGame->board().lines) {
        if (line.cells.empty()) continue;
        for (Cell end : {line.cells.front(), line.cells.back()}) {
            const int t = m_pGame->tileAt(end);
            // Skips an end that lies off the board or is not a bulb cell. The last test keeps a
            // cell to one bulb picture when it is met twice, as when a line's first and last cells
            // are the same.
            if (t < 0 || !cells[size_t(t)].bulb || m_vecTile[size_t(t)].m_pBulb != nullptr) continue;
            fnBuildBulb(m_vecTile[size_t(t)], line.number);
        }
    }
}

void BridgeGamePlay::fnBuildBulb(tagBRIDGETILEINFO& tile, int colour) {
    tile.m_pBulb = picture(numbered("bulb_off%04d.png", colour));
    if (tile.m_pBulb == nullptr) return;
    eng::Sprite* bulb = tile.m_pBulb;
    const eng::Size size = bulb->getContentSize();
    // The lit picture and the hint icon are children of the bulb and are placed in its own
    // coordinates, so their centre comes from the picture size and not from the cell size. As
    // children they also turn and pulse with it.
    const eng::Vec2 middle(size.width / 2.f, size.height / 2.f);
    bulb->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bulb->setPosition(eng::Vec2(kCell / 2.f, kCell / 2.f));
    // The label turns with the bulb it sits on. It is listed here so that fnRightLabels can set it
    // upright after each step and the colour-label setting can reach it.
    if (eng::Label* label = lumareef::addColourLabel(*bulb, colour)) m_vecColorLabel.push_back(label);
    tile.m_pBulbOn = picture(numbered("bulb_on%04d.png", colour));
    if (tile.m_pBulbOn != nullptr) {
        tile.m_pBulbOn->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tile.m_pBulbOn->setPosition(middle);
        tile.m_pBulbOn->setVisible(false);
        if (eng::Sprite* glow = picture("bulb_glow_b.png", true)) {
            const eng::Size on = tile.m_pBulbOn->getContentSize();
            glow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            glow->setPosition(eng::Vec2(on.width / 2.f, on.height / 2.f));
            glow->setOpacity(150);
            tile.m_pBulbOn->addChild(glow, -1);  // the glow behind the lit bulb, the lit bulb over the unlit one
        }
        bulb->addChild(tile.m_pBulbOn);
    }
    tile.m_pHintIcon = picture(numbered("icon_hint%04d.png", colour));
    if (tile.m_pHintIcon != nullptr) {
        tile.m_pHintIcon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tile.m_pHintIcon->setPosition(middle);
        tile.m_pHintIcon->setVisible(false);
        bulb->addChild(tile.m_pHintIcon);
    }
    tile.m_pTile->addChild(bulb);
}

void BridgeGamePlay::fnBuildGridLines() {
    if (m_vecTile.empty()) return;
    const int n = m_pGame->board().side;
    // Offsets are counted from the first tile's centre, so the lines meet the cell edges only
    // while tile 0 is the lower-left cell.
    const eng::Vec2 first = m_vecTile.front().m_vPosition;
    const float w = kCell;
    const float h = kCell;
    // The two sizes are passed as scale factors, so they equal board units for a picture of 1 x 1.
    // Each sprite is also listed, for fnStateInit to remove and fnCompleteAction to fade.
    auto line = [this](eng::Vec2 at, float sx, float sy) {
        eng::Sprite* sprite = picture("tileline.png");
        if (sprite == nullptr) return;
        sprite->setAnchorPoint(eng::Vec2(0.f, 0.f));
        sprite->setColor(eng::Color3B(123, 123, 63));
        sprite->setOpacity(100);
        sprite->setPosition(at);
        sprite->setScale(sx, sy);
        m_pPlayArea->addChild(sprite, -1);
        m_vecTileLine.push_back(sprite);
    };
    for (int i = 0; i <= n; ++i)
        line(eng::Vec2(first.x - w / 2.f - 1.f, first.y - h / 2.f + h * float(i) - 1.f), w * float(n) + 1.f, 2.f);
    for (int i = 0; i <= n; ++i)
        line(eng::Vec2(first.x - w / 2.f + w * float(i) - 1.f, first.y - h / 2.f - 1.f), 2.f, h * float(n) + 1.f);
}

bool BridgeGamePlay::fnIsTutorial() const { return m_pBridgeInfo != nullptr && m_pBridgeInfo->m_nStage == 1; }

void BridgeGamePlay::fnColorBlindnessChangeGame() { lumareef::showColourLabels(m_vecColorLabel); }

void BridgeGamePlay::fnRightLabels() { lumareef::uprightColourLabels(m_vecColorLabel); }

int BridgeGamePlay::fnFindTileAtTouch(eng::Touch* touch, float factor) const {
    if (touch == nullptr || m_pPlayArea == nullptr) return -1;
    // The touch is converted into the play area's space, the same space the cell nodes' bounding
    // boxes are in, so the board's scale needs no separate handling.
    const eng::Vec2 at = m_pPlayArea->convertToNodeSpace(touch->getLocation());
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        const eng::Rect box = m_vecTile[t].m_pTile->getBoundingBox();
        // The box shrinks towards its lower-left corner. At 0.95 a cell of 136 accepts 129.2,
        // leaving a strip of 6.8 along its right and top edges that belongs to no tile, so a drag
        // along a border does not flicker between two cells.
        if (eng::Rect(box.origin.x, box.origin.y, box.size.width * factor, box.size.height * factor).containsPoint(at))
            return static_cast<int>(t);
    }
    return -1;
}

// --- pictures ---

void BridgeGamePlay::fnRefreshPictures() {
    if (!m_pGame) return;
    // Computes the pieces of the whole board but touches the sprites of changed cells only. The
    // index of a piece is the index of its tile.
    const std::vector<Pieces> pieces = m_pGame->pieces();
    for (int t : m_pGame->changed()) fnRefreshTile(t, pieces[size_t(t)]);
    // A round cap stays only until the next step.
    const std::vector<int> round = std::move(m_vecRoundEnd);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. The caps' tiles
    // are refreshed on their own because the rules know nothing of the round picture and need not
    // report those cells as changed.
    m_vecRoundEnd.clear();
    for (int t : round) fnRefreshTile(t, pieces[size_t(t)]);
}

void BridgeGamePlay::fnRefreshAll() {
    const std::vector<Pieces> pieces = m_pGame->pieces();
    for (size_t t = 0; t < pieces.size(); ++t) fnRefreshTile(static_cast<int>(t), pieces[t]);
    // Refreshing every tile has already replaced the round caps, so no tile is left to restore at
    // the next step.
    m_vecRoundEnd.clear();
}

void BridgeGamePlay::fnRefreshTile(int t, const Pieces& pieces) {
    tagBRIDGETILEINFO& tile = m_vecTile[size_t(t)];
    for (size_t slot = 0; slot < 2; ++slot) {
        fnRefreshSegment(t, slot, pieces);
        fnRefreshCrossing(t, slot, pieces.crossingColour[slot]);
    }
    show(tile.m_pCenterDot, pieces.dot);
    if (tile.m_pBulb != nullptr) {
        tile.m_pBulb->setRotation(float(pieces.bulbAngle));
        show(tile.m_pBulbOn, pieces.lit);
    }
    // The tile remembers the colour its picture was made for, and the sprite is rebuilt only when
    // that differs. The rotation below is set each time, since a corner can turn while keeping its
    // colour.
    if (tile.m_nQuarterColor != pieces.cornerColour) {
        remove(tile.m_pQuarterCircle);
        tile.m_nQuarterColor = pieces.cornerColour;
        if (pieces.cornerColour != 0) {
            tile.m_pQuarterCircle = picture(numbered("line_circle_rect%04d.png", pieces.cornerColour));
            if (tile.m_pQuarterCircle != nullptr) {
                // Anchored by its upper right corner on the cell's centre, so a rotation swings
                // the piece around that centre into the quarter the line bends through.
                tile.m_pQuarterCircle->setAnchorPoint(eng::Vec2(1.f, 1.f));
                tile.m_pQuarterCircle->setPosition(eng::Vec2(kCell / 2.f, kCell / 2.f));
                tile.m_pTile->addChild(tile.m_pQuarterCircle);
            }
        }
    }
    if (tile.m_pQuarterCircle != nullptr) tile.m_pQuarterCircle->setRotation(float(pieces.cornerAngle));
    // A round cap records the line's colour too, so comparing colours alone would leave it in
    // place. The flag forces the replacement by the plain cap.
    if (tile.m_nEndColor != pieces.capColour || tile.m_bRoundEnd) {
        remove(tile.m_pLineEnd);
        tile.m_nEndColor = pieces.capColour;
        tile.m_bRoundEnd = false;
        if (pieces.capColour != 0) {
            tile.m_pLineEnd = picture(numbered("line_circle_hori%04d.png", pieces.capColour));
            if (tile.m_pLineEnd != nullptr) {
                tile.m_pLineEnd->setAnchorPoint(eng::Vec2(0.f, 0.5f));
                tile.m_pLineEnd->setPosition(eng::Vec2(kCell / 2.f, kCell / 2.f));
                tile.m_pTile->addChild(tile.m_pLineEnd);
            }
        }
    }
    if (tile.m_pLineEnd != nullptr) tile.m_pLineEnd->setRotation(float(pieces.capAngle));
}

void BridgeGamePlay::fnRefreshSegment(int t, size_t slot, const Pieces& pieces) {
    tagBRIDGETILEINFO& tile = m_vecTile[size_t(t)];
    const int colour = pieces.segmentColour[slot];
    // A new sprite is needed only for a new colour. Position, angle and length are set below on
    // every call, because a redrawn line may leave the cell another way in the same colour.
    if (tile.m_nLineColor[slot] != colour) {
        remove(tile.m_pLine[slot]);
        tile.m_nLineColor[slot] = colour;
        if (colour != 0) {
            tile.m_pLine[slot] = picture(numbered("line_straight%04d.png", colour));
            if (tile.m_pLine[slot] != nullptr) {
                // Anchored at the middle of its top edge, so the start point stays fixed while the
                // piece is turned and stretched away from it.
                tile.m_pLine[slot]->setAnchorPoint(eng::Vec2(0.5f, 1.f));
                m_pPlayArea->addChild(tile.m_pLine[slot], 0);
            }
        }
    }
    eng::Sprite* segment = tile.m_pLine[slot];
    // Null both when the slot holds no line and when the picture could not be made.
    if (segment == nullptr) return;
    // For the cell centred at (340, 68) the lower-left corner is (272, 0); a piece starting at
    // (68, 68) in the cell is then placed at (340, 68) on the board.
    const lumareef::bridge::Segment& piece = pieces.segment[slot];
    // The start point is given in the cell node; the cell node sits unturned on the board, so its origin is enough.
    segment->setPosition(tile.m_vPosition - eng::Vec2(kCell / 2.f, kCell / 2.f) + eng::Vec2(piece.x, piece.y));
    segment->setRotation(float(piece.angle));
    sizeTo(segment, kLineWidth, piece.length);
}

void BridgeGamePlay::fnRefreshCrossing(int t, size_t slot, int colour) {
    tagBRIDGETILEINFO& tile = m_vecTile[size_t(t)];
    // A crossing has a fixed place and direction for its slot, so an unchanged colour means there
    // is nothing to update.
    if (tile.m_nCrossColor[slot] == colour) return;
    remove(tile.m_pCrossLine[slot]);
    tile.m_nCrossColor[slot] = colour;
    if (colour == 0) return;
    // The horizontal line passes over the bridge picture, the vertical one under it.
    eng::Sprite* piece = picture(numbered(slot == 1 ? "line_bridge%04d.png" : "line_straight%04d.png", colour));
    if (piece == nullptr) return;
    piece->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    piece->setPosition(eng::Vec2(kCell / 2.f, kCell / 2.f));
    // The straight picture is shared with the segments and is stretched to the full cell here. The
    // horizontal crossing has a picture of its own and keeps that size.
    if (slot == 0) sizeTo(piece, kLineWidth, kCell);
    // The bridge picture has order 0 in the cell node, so 1 lies over it and -1 under it.
    tile.m_pTile->addChild(piece, slot == 1 ? 1 : -1);
    tile.m_pCrossLine[slot] = piece;
}

void BridgeGamePlay::fnRoundEnd(int t) {
    // touchEnd gives -1 when no open end is left to cap. Otherwise this must run after
    // fnRefreshPictures, which would take the new cap away again.
    if (t < 0) return;
    tagBRIDGETILEINFO& tile = m_vecTile[size_t(t)];
    remove(tile.m_pLineEnd);
    const int colour = m_pGame->tiles()[size_t(t)].colour[0];
    tile.m_pLineEnd = picture(numbered("line_circle%04d.png", colour));
    tile.m_nEndColor = colour;
    // The flag and the list entry work together: the list brings the tile back at the next
    // refresh, and the flag makes that refresh swap the cap even if the colour is the same.
    tile.m_bRoundEnd = true;
    m_vecRoundEnd.push_back(t);
    if (tile.m_pLineEnd == nullptr) return;
    tile.m_pLineEnd->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    tile.m_pLineEnd->setPosition(eng::Vec2(kCell / 2.f, kCell / 2.f));
    tile.m_pLineEnd->setScale(1.2f);
    tile.m_pTile->addChild(tile.m_pLineEnd);
}

void BridgeGamePlay::fnHintIcons() {
    // Goes through all hinted colours each time. Repeating it for an earlier hint just shows the
    // icon again, as that bulb's label has already left the list.
    for (int colour : m_pGame->hintedColours()) {
        const lumareef::bridge::Record* record = m_pGame->recordOf(colour);
        if (record == nullptr || record->cells.empty()) continue;
        for (int t : {record->cells.front(), record->cells.back()}) {
            tagBRIDGETILEINFO& tile = m_vecTile[size_t(t)];
            if (tile.m_pBulb == nullptr) continue;
            if (tile.m_pHintIcon != nullptr) {
                tile.m_pHintIcon->setVisible(true);
                // The icon is a child of the bulb, so the opposite angle keeps it upright: a bulb
                // at 90 gets an icon at -90. The bulb must already have its final rotation.
                tile.m_pHintIcon->setRotation(-tile.m_pBulb->getRotation());
            }
            // The hint icon takes the colour number's place.
            for (auto it = m_vecColorLabel.begin(); it != m_vecColorLabel.end();) {
                // The label has to leave the list along with the tree, since later passes over the
                // list would follow a dangling pointer. erase returns the next element, so the
                // iterator advances by itself only when nothing was erased.
                if ((*it)->getParent() == tile.m_pBulb) {
                    (*it)->removeFromParentAndCleanup(true);
                    it = m_vecColorLabel.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
}

// --- cues ---

void BridgeGamePlay::fnPlayCues() {
    // Plays what the last step of the rules asked for, in its order. Callers refresh the pictures
    // first, so that the flash acts on bulbs already in their new state.
    for (const lumareef::bridge::Cue& cue : m_pGame->cues()) {
        switch (cue.kind) {
            case CueKind::Forward:
                GameSound::getShareGameSound()->fnPlaySoundEffect("sound/foward", cue.value);
                break;
            case CueKind::Flash:
                fnConnectBulbEffect(cue.value);
                break;
            case CueKind::TutorialNext:
                m_nTutorialColor = cue.value;
                fnTutorialHandAction();
                break;
            case CueKind::Win:
                fnRemoveTutorialHand();
                GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
                // Any value but 0 makes the touch, undo and hint handlers return at once, so the
                // board cannot change during the second before fnCompleteAction.
                m_nClearState = 1;
                runAction(eng::Sequence::create({eng::DelayTime::create(1.f), eng::CallFunc::create([this] { fnCompleteAction(); })}));
                break;
        }
    }
}

void BridgeGamePlay::fnConnectBulbEffect(int colour) {
    const lumareef::bridge::Record* record = m_pGame->recordOf(colour);
    if (record == nullptr || record->cells.size() < 2) return;
    const int ends[] = {record->cells.front(), record->cells.back()};
    // Both ends are tested before either is lit, so the effect plays on the two bulbs or not at
    // all.
    for (int t : ends)
        if (m_vecTile[size_t(t)].m_pBulb == nullptr) return;
    for (int t : ends) {
        tagBRIDGETILEINFO& tile = m_vecTile[size_t(t)];
        show(tile.m_pBulbOn, true);
        eng::Sprite* glow = picture("bulb_glow_a.png", true);
        if (glow == nullptr) continue;
        glow->setAnchorPoint(tile.m_pBulb->getAnchorPoint());
        glow->setPosition(tile.m_pBulb->getPosition());
        glow->setScale(1.4f * tile.m_pBulb->getScale());
        // Starts invisible, rises to 180 in 0.1 s, holds for 0.07 s and fades for 0.7 s. The glow
        // then removes itself, so no pointer to it is kept.
        glow->setOpacity(0);
        tile.m_pTile->addChild(glow, -1);
        glow->runAction(eng::Sequence::create(
            {eng::FadeTo::create(0.1f, 180), eng::DelayTime::create(0.07f), eng::FadeOut::create(0.7f), eng::RemoveSelf::create()}));
    }
}

void BridgeGamePlay::fnBulbPulse(int colour) {
    const auto& cells = m_pGame->tiles();
    for (size_t t = 0; t < cells.size(); ++t) {
        eng::Sprite* bulb = m_vecTile[t].m_pBulb;
        // Colour 0 means no line in hand and must not match cells whose slot 0 is empty.
        if (bulb == nullptr || !cells[t].bulb || cells[t].colour[0] != colour || colour == 0) continue;
        // Ends an earlier pulse and restores the scale, so that repeated touches do not stack
        // endless actions on one bulb. One round lasts 0.8 s of scaling and 0.85 s of rest.
        bulb->stopAllActions();
        bulb->setScale(1.f);
        bulb->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 1.f), eng::ScaleTo::create(0.2f, 1.1f),
                                   eng::ScaleTo::create(0.2f, 1.f), eng::DelayTime::create(0.85f)})));
    }
}

void BridgeGamePlay::fnBulbRest() {
    for (tagBRIDGETILEINFO& tile : m_vecTile)
        if (tile.m_pBulb != nullptr) {
            tile.m_pBulb->stopAllActions();
            // The pulse may be stopped halfway, at 1.1 for instance, so the scale is reset by
            // hand.
            tile.m_pBulb->setScale(1.f);
        }
}

void BridgeGamePlay::fnMarkerFollow(eng::Touch* touch) {
    if (m_pTouchCircle == nullptr) return;
    // Hides the marker when the rules say so but never shows it; that is left to onTouchBegan. A
    // null touch asks for this check alone and leaves the position as it is.
    if (!m_pGame->markerShown()) {
        m_pTouchCircle->setVisible(false);
        return;
    }
    if (touch != nullptr) m_pTouchCircle->setPosition(convertToNodeSpace(touch->getLocation()));
}

// --- touches ---

bool BridgeGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    // Returns true on each path, even for a refused press, so the move and end handlers test the
    // state for themselves.
    if (!m_pGame || m_nClearState != 0) return true;
    const int t = fnFindTileAtTouch(touch, 1.f);
    if (t < 0 || !m_pGame->touchBegin(t)) return true;
    const int colour = m_pGame->currentColour();
    ui()->fnUndoBtnOnOff(m_pGame->undoButton());
    if (m_pTouchCircle != nullptr && m_pGame->markerShown()) {
        // Colours count from 1 and the colour table is asked from 0, hence the minus one.
        m_pTouchCircle->setColor(GameData::getShareGameData()->fnGetBridgeColorForIndex(colour - 1));
        m_pTouchCircle->setPosition(convertToNodeSpace(touch->getLocation()));
        m_pTouchCircle->setScale(1.5f);
        m_pTouchCircle->setOpacity(100);
        m_pTouchCircle->setVisible(true);
    }
    fnMarkerFollow(touch);
    fnRefreshPictures();
    fnPlayCues();
    fnBulbPulse(colour);
    // Comes after the refresh, which turns the bulbs and their labels with them.
    fnRightLabels();
    return true;
}

void BridgeGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (!m_pGame || m_nClearState != 0) return;
    const int t = fnFindTileAtTouch(touch, 0.95f);
    // Done before the tile test, so the marker keeps following the finger across the strips
    // between cells and beyond the board.
    if (m_pGame->currentColour() > 0 && m_pTouchCircle != nullptr && m_pTouchCircle->isVisible() && touch != nullptr)
        m_pTouchCircle->setPosition(convertToNodeSpace(touch->getLocation()));
    if (t < 0) return;
    m_pGame->touchMove(t);
    fnRefreshPictures();
    fnMarkerFollow(nullptr);
    fnPlayCues();
    // The step may have cleared the stage or dropped the line in hand; in both cases no bulb
    // should go on pulsing.
    if (m_nClearState != 0 || m_pGame->currentColour() == 0) fnBulbRest();
    fnRightLabels();
}

void BridgeGamePlay::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (!m_pGame || m_nClearState != 0) return;
    // Called even with -1, so that a finger lifted outside the cells still ends the line in hand.
    const int round = m_pGame->touchEnd(fnFindTileAtTouch(touch, 1.f));
    fnRefreshPictures();
    fnRoundEnd(round);
    fnBulbRest();
    fnMarkerFollow(nullptr);
    // A dropped snapshot may leave the list empty: the button follows the list.
    ui()->fnUndoBtnOnOff(m_pGame->undoButton());
    fnRightLabels();
}

// --- undo and hints ---

void BridgeGamePlay::fnUndo() {
    // Nothing once cleared: the panel still takes presses until the hand-over.
    if (!m_pGame || m_nClearState != 0 || !m_pGame->mayUndo()) return;
    m_pGame->undo();
    fnRefreshPictures();
    ui()->fnUndoBtnOnOff(m_pGame->undoButton());
    fnRightLabels();
}

void BridgeGamePlay::fnHint(int price) {
    if (!m_pGame || m_nClearState != 0 || !m_pGame->mayHint()) return;
    // Affordability is tested before anything is drawn, while the charge waits until the hint has
    // locked a line. A hint that changes nothing therefore costs nothing.
    if (!lumareef::hintAffordable(price)) return;
    const std::vector<int> candidates = m_pGame->hintCandidates();
    if (candidates.empty()) return;
    // The index is asked for between 0 and size - 1, so three candidates give 0 to 2. The empty
    // list was turned away above, which keeps the upper bound from being -1.
    const int pick = math()->fnRandom(0, static_cast<int>(candidates.size()) - 1);
    // Counted before the hint, to be compared with the count after it: an equal number means no
    // line was locked.
    const size_t hinted = m_pGame->hintedColours().size();
    m_pGame->hint(candidates[size_t(pick)]);
    fnRefreshPictures();
    // A line whose stored cells leave the board draws nothing to lock: such a hint is not paid for.
    if (m_pGame->hintedColours().size() == hinted) return;
    fnHintIcons();
    lumareef::chargeHint(price);
    ui()->fnUndoBtnOnOff(false);
    fnPlayCues();
    fnRightLabels();
}

// --- tutorial ---

void BridgeGamePlay::fnTutorialHandAction() {
    // Runs one leg of the hand's walk. The callback at the end of each half-second move calls this
    // again, so the walk continues until the rules give no next move or the hand is removed.
    if (m_pTutorialHand == nullptr || !m_pGame) return;
    Cell from;
    Cell to;
    if (!m_pGame->nextHandMove(from, to)) return;
    const int a = m_pGame->tileAt(from);
    const int b = m_pGame->tileAt(to);
    if (a < 0 || b < 0) return;
    // A TutorialNext cue can arrive in the middle of a leg. Stopping the old sequence also cancels
    // its callback, so two walks never drive the hand at once.
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->setPosition(m_vecTile[size_t(a)].m_vPosition);
    m_pTutorialHand->runAction(eng::Sequence::create({eng::MoveTo::create(0.5f, m_vecTile[size_t(b)].m_vPosition),
                                                      eng::CallFunc::create([this] { fnTutorialHandAction(); })}));
}

void BridgeGamePlay::fnRemoveTutorialHand() {
    if (m_pTutorialHand != nullptr) m_pTutorialHand->removeFromParentAndCleanup(true);
    m_pTutorialHand = nullptr;
}

// --- the clear ---

void BridgeGamePlay::fnCompleteAction() {
    if (m_pPlayArea != nullptr) {
        m_pPlayArea->stopAllActions();
        // The result panel is started from the callback of this move, so it waits for the board.
        lumareef::moveBoardToResult(*m_pPlayArea, 0.f, 0.5f, {nullptr, [this] { fnUIActionStart(); }});
    }
    fadeAway(m_pPlayAreaBG);
    for (eng::Sprite* line : m_vecTileLine) line->runAction(eng::FadeOut::create(0.5f));
    for (const tagBRIDGETILEINFO& tile : m_vecTile)
        if (tile.m_pHintIcon != nullptr) tile.m_pHintIcon->runAction(eng::FadeOut::create(0.5f));
    // The screen and the rules each keep a clear state, and both are set so that they agree. The
    // value is still not 0, so input stays refused.
    m_nClearState = 2;
    if (m_pGame) m_pGame->setClearState(2);
}

void BridgeGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }
