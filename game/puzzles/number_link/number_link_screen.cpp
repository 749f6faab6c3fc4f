// NumberLinkGamePlay: board build, pictures, touches, hints, undo, the not-all-filled notice, tutorial and clear.
#include "puzzles/number_link/number_link_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/line_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "play/puzzle_board_node.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/colour_labels.h"
#include "puzzles/record_values.h"

namespace {

using lumareef::Cell;
using lumareef::number_link::Game;
using lumareef::number_link::Judgement;

constexpr const char* kSheetPlist = "img/game/ColorGlow/ColorGlow.plist";
constexpr const char* kSheetTexture = "img/game/ColorGlow/ColorGlow.png";
const eng::Vec2 kBoardPoint{360.f, 692.f};  // design point of the board's centre
constexpr float kBoardSide = 680.f;         // design units
// Stages 1 to 10 draw the thin lines between cells; from stage 11 on fnBuildGridLines is not
// called and m_vecTileLine gets nothing from the build.
constexpr int kLastGridLineStage = 10;
constexpr int kLastImageBoxStage = 18;
constexpr float kCapScale = 0.951049f;  // end caps and corner pieces, of the cell scale
// A picture of exactly this width needs no trimming, and it also stands in for the width of a
// picture that failed to load, so both cases leave the segment at full length.
constexpr float kBulbTrimWidth = 102.f;  // the part of a bulb picture the segment runs under
const eng::Color3B kNoticeColour{255, 202, 38};
// The blinking dots of the notice cycle through these.
const eng::Color3B kBlinkColours[] = {{240, 10, 10}, {40, 190, 190}, {255, 219, 38}};

// The pattern must hold exactly one integer conversion. With "bulb_off%04d.png" and colour 3 it
// yields "bulb_off0003.png"; snprintf cuts a name longer than 63 characters instead of writing
// past the buffer.
std::string numbered(const char* pattern, int colour) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, colour);
    return name;
}

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }

void playSound(const char* name, int index) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, index); }

// Colours count from 1 in the rules because 0 means an empty tile, while the colour table is asked
// by an index from 0. Pass only a colour of at least 1.
eng::Color3B colourOf(int colour) { return GameData::getShareGameData()->fnGetNumberLinkColorForIndex(colour - 1); }

// The hit box of a cell sprite for a factor: its bounding box scaled about the sprite's position.
eng::Rect hitBox(const eng::Node* sprite, float factor) {
    // The result is centred on the position, which matches the picture only for sprites anchored
    // in their middle, as the tile sprites are. A tile 100 wide at x = 50 gives 30 to 70 for a
    // factor of 0.4 and 10 to 90 for 0.8.
    const eng::Rect box = sprite->getBoundingBox();
    const eng::Vec2 at = sprite->getPosition();
    const float w = box.size.width * factor;
    const float h = box.size.height * factor;
    return eng::Rect(at.x - w / 2.f, at.y - h / 2.f, w, h);
}

template <class T>
void show(T* node, bool on) {
    if (node != nullptr) node->setVisible(on);
}

}  // namespace

NumberLinkGamePlay::NumberLinkGamePlay() : m_sheet(kSheetPlist, kSheetTexture) {}

NumberLinkGamePlay::~NumberLinkGamePlay() {
    // The node tree goes with the screen; the rules and the path finder are the screen's own, the sheet goes last.
    m_pGame.reset();
    m_pAStar.reset();
}

void NumberLinkGamePlay::fnInit() {
    eng::log("### init ContentSize w = %f, h = %f ###", getContentSize().width, getContentSize().height);
    if (m_pPlayArea == nullptr) {
        m_pPlayArea = lumareef::createBoardNode(*this, kBoardPoint, eng::Size(kBoardSide, kBoardSide));
        eng::log("### gameplay tileparent ###");
    }
    if (m_pPlayAreaBG == nullptr)
        m_pPlayAreaBG = lumareef::addBoardBackdrop(*m_pPlayArea, "colorglow_common_bg.png", lumareef::PictureSource::Sheet);
    addChild(m_pPlayArea);
    fnStageCreate(false);
}

void NumberLinkGamePlay::fnStageCreate(bool restart) {
    if (!restart) m_vecHintColor.clear();
    fnRemoveNotAllFill();
    m_bComplete = false;
    m_bResultProduction = false;
    m_bTouchOnTile = false;
    m_vecColorLabel.clear();
    if (m_pPlayArea == nullptr) return;

    // Undo the previous clear's shrink.
    lumareef::resetBoardNode(*m_pPlayArea, *this, kBoardPoint);
    lumareef::showBoardBackdrop(m_pPlayAreaBG);

    const eng::Size board = m_pPlayArea->getContentSize();
    m_pNotAllFillLabel = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        GameData::getShareGameData()->fnFindLanguageByIndex(486), "", 26, eng::Size(0, 0), eng::TextHAlignment::Center,
        eng::TextVAlignment::Bottom, false);
    if (m_pNotAllFillLabel != nullptr) {
        m_pNotAllFillLabel->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        m_pNotAllFillLabel->setPosition(eng::Vec2(board.width / 2.f, board.height));
        m_pNotAllFillLabel->setVisible(false);
        m_pNotAllFillLabel->setColor(kNoticeColour);
        m_pPlayArea->addChild(m_pNotAllFillLabel);
    }

    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_NUMBER_LINK);
    if (stage == 0) return;
    const tagNUMBERLINK_STAGE_DATA* record = GameData::getShareGameData()->fnGetCurrentBagicData(stage);
    if (record == nullptr) eng::log("### number link data null ###");
    if (fnStageRecordOrMissing(eGAME_NAME_NUMBER_LINK, stage, record) == nullptr) return;
    const lumareef::number_link::Board rules = lumareef::number_link::boardOf(*record);
    if (const std::string fault = lumareef::number_link::boardFault(rules); !fault.empty()) {
        eng::log("### number link stage %d refused: %s ###", stage, fault.c_str());
        GamePlayBase::fnStageMissing(eGAME_NAME_NUMBER_LINK, stage);
        return;
    }
    m_pStageInfo = record;
    m_pPlayArea->setVisible(true);
    fnStageBuildPrologue(restart);

    // The path finder starts on the plain bulb grid; the rules hand it every grid they route on.
    m_pAStar = std::make_unique<AStar>();
    const int columns = rules.size.columns;
    const int rows = rules.size.rows;
    m_pAStar->fnGetMap(nullptr, columns, rows);
    AStar* finder = m_pAStar.get();
    auto route = [finder, columns, rows](const std::vector<int>& grid, Cell from, Cell to) {
        std::vector<int> cells = grid;
        std::vector<int*> lines(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r) lines[static_cast<size_t>(r)] = cells.data() + static_cast<size_t>(r * columns);
        finder->fnResetMap(lines.data());
        std::vector<Cell> path;
        for (eng::Vec2 point : finder->fnGetPath(eng::Vec2(float(from.column), float(from.row)), eng::Vec2(float(to.column), float(to.row))))
            path.push_back({static_cast<int>(point.x), static_cast<int>(point.y)});
        return path;
    };
    m_pGame = std::make_unique<Game>(rules, route);
    fnBuildTiles();
    if (stage <= kLastGridLineStage) fnBuildGridLines();

    if (stage == 1) {
        m_pTutorialHand = images()->fnCreateImgAtCash("tuto_hand0002.png", false);
        if (m_pTutorialHand != nullptr) {
            m_pTutorialHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
            m_pPlayArea->addChild(m_pTutorialHand, 1000);
        }
        m_nTutorialColor = 1;
        m_pTutorialDot = nullptr;
        for (const auto& dot : record->m_vecDotInfo)
            if (dot != nullptr && dot->m_nColorNumber == 1) m_pTutorialDot = dot.get();
        m_nHandStep = 0;
        fnTutorialHandAction();
    }
    const std::vector<int> hinted = m_vecHintColor;
    for (int colour : hinted) fnHintLineDraw(colour);
}

// Creates the sprites of a stage in two passes: first the bulbs, found through the pairs, then
// everything else tile by tile, where all sprites are also placed and scaled. m_vecTile runs
// parallel to the rules' tiles, so one index serves both. The assign only overwrites pointers;
// sprites of an earlier stage have to be taken off the board before this runs, which is what
// fnDestroy does.
void NumberLinkGamePlay::fnBuildTiles() {
    const auto& cells = m_pGame->tiles();
    const lumareef::BoardSize size = m_pGame->board().size;
    m_vecTile.assign(cells.size(), tagTILEINFO{});
    // The colours' bulbs in record order.
    for (const auto& pair : m_pGame->board().pairs) {
        for (Cell bulb : {pair.start, pair.end}) {
            tagTILEINFO& tile = m_vecTile[static_cast<size_t>(m_pGame->tileAt(bulb))];
            tile.m_pBulb = images()->fnCreateImgAtCash(numbered("bulb_off%04d.png", pair.colour), false);
            tile.m_pBulbOn = images()->fnCreateImgAtCash(numbered("bulb_on%04d.png", pair.colour), false);
            tile.m_pHintIcon = images()->fnCreateImgAtCash(numbered("icon_hint%04d.png", pair.colour), false);
            fnAddColorLabel(tile.m_pBulb, pair.colour);
            fnAddColorLabel(tile.m_pBulbOn, pair.colour);
            // The z-order stacks a cell's pictures: tile and grid lines at 0, centre dot 1,
            // segment 2, cap and corner 3, unlit bulb 5, lit bulb 6, hint icon 8. Notice dots at
            // 50 and the tutorial hand at 1000 lie above them. Sprites that are replaced later
            // must be added at the same level again.
            if (tile.m_pBulb != nullptr) m_pPlayArea->addChild(tile.m_pBulb, 5);
            if (tile.m_pBulbOn != nullptr) m_pPlayArea->addChild(tile.m_pBulbOn, 6);
            if (tile.m_pHintIcon != nullptr) m_pPlayArea->addChild(tile.m_pHintIcon, 8);
        }
    }

    const eng::Size board = m_pPlayArea->getContentSize();
    const float W = board.width * m_pPlayArea->getScaleX();
    const float H = board.height * m_pPlayArea->getScaleY();
    for (size_t t = 0; t < cells.size(); ++t) {
        tagTILEINFO& tile = m_vecTile[t];
        const bool bulb = cells[t].bulb;
        tile.m_pTile = images()->fnCreateImgAtCash("tile.png", false);
        tile.m_pCenterDot = images()->fnCreateImgAtCash("dot_a.png", false);
        if (tile.m_pCenterDot != nullptr) m_pPlayArea->addChild(tile.m_pCenterDot, 1);
        // Bulb tiles get no cap and no corner, so those pointers stay null there, and the code
        // that shows, replaces and rotates them has to accept null.
        if (!bulb) {
            tile.m_pQuarterCircle = images()->fnCreateImgAtCash("line_circle_rect0001.png", true);
            tile.m_pLineEnd = images()->fnCreateImgAtCash("line_circle_hori0001.png", true);
            if (tile.m_pQuarterCircle != nullptr) m_pPlayArea->addChild(tile.m_pQuarterCircle, 3);
            if (tile.m_pLineEnd != nullptr) m_pPlayArea->addChild(tile.m_pLineEnd, 3);
        }
        tile.m_pLine = images()->fnScale9SpriteCreateImgAtCash("line_straight0001.png", eng::Rect(0, 0, 56, 56),
                                                               eng::Rect(0, 0, 56, 56), false);
        if (tile.m_pLine != nullptr) m_pPlayArea->addChild(tile.m_pLine, 2);
        // Remembers which picture the segment shows, so that fnRebuildSegment creates a new sprite
        // only when the colour asks for a different name.
        tile.m_strLineImg = "line_straight0001.png";

        // Rows stand side by side along x and columns one above the other along y, so the row count sizes
        // the width and the column count the height.
        const eng::Size cell = tile.m_pTile != nullptr ? tile.m_pTile->getContentSize() : eng::Size(1, 1);
        // The smaller of the two scales is used for both directions, which keeps the pictures
        // undistorted and lets the tighter side of the board decide.
        const float s = std::min(math()->fnChildScale(W, cell.width * float(size.rows)),
                                 math()->fnChildScale(H, cell.height * float(size.columns)));
        const float p = s * cell.width;
        const float q = s * cell.height;
        const Cell at = cells[t].pos;
        // Centres the grid on the board. With W = 680, p = 100 and 5 rows, row 0 sits at x = 340 -
        // 50 * 4 = 140, row 2 at 340 and row 4 at 540. Higher rows lie further right and higher
        // columns further up.
        const eng::Vec2 centre(p * float(at.row) + (W / 2.f - p / 2.f * float(size.rows - 1)),
                               q * float(at.column) + (H / 2.f - q / 2.f * float(size.columns - 1)));
        // The resting scale is stored because fnDestinationAction animates the bulb's own scale,
        // so the sprite cannot be asked for it later.
        tile.m_fBulbScale = s;
        tile.m_fDotScale = s;
        for (eng::Sprite* sprite : {tile.m_pTile, tile.m_pBulb, tile.m_pBulbOn, tile.m_pHintIcon, tile.m_pCenterDot})
            if (sprite != nullptr) sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        if (tile.m_pTile != nullptr) {
            tile.m_pTile->setPosition(centre);
            tile.m_pTile->setScale(s);
            // The tile picture is never meant to be seen here. It stays in the tree as the measure
            // of its cell: hit boxes, cell centres, grid lines and segment lengths are taken from
            // its position, size and scale, none of which depend on visibility.
            tile.m_pTile->setOpacity(0);
            tile.m_pTile->setVisible(false);
            m_pPlayArea->addChild(tile.m_pTile, 0);
        }
        for (eng::Sprite* sprite : {tile.m_pBulb, tile.m_pBulbOn, tile.m_pHintIcon})
            if (sprite != nullptr) {
                sprite->setPosition(centre);
                sprite->setScale(s);
            }
        show(tile.m_pBulbOn, false);
        show(tile.m_pHintIcon, false);
        if (tile.m_pCenterDot != nullptr) {
            tile.m_pCenterDot->setPosition(centre);
            tile.m_pCenterDot->setScale(0.3f * s);
            // A bulb's dot stays hidden, but it still exists because fnRebuildSegment reads its
            // width and moves it along with the segment's end.
            tile.m_pCenterDot->setVisible(!bulb);
            tile.m_pCenterDot->setOpacity(255);
        }
        if (tile.m_pQuarterCircle != nullptr) {
            tile.m_pQuarterCircle->setPosition(centre);
            // With its upper right corner as anchor, the piece turns about the cell's centre, so a
            // rotation alone moves it into any of the four quarters.
            tile.m_pQuarterCircle->setAnchorPoint(eng::Vec2(1.f, 1.f));
            tile.m_pQuarterCircle->setScale(kCapScale * s);
            tile.m_pQuarterCircle->setVisible(false);
        }
        if (tile.m_pLineEnd != nullptr) {
            tile.m_pLineEnd->setPosition(centre);
            tile.m_pLineEnd->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            tile.m_pLineEnd->setScale(kCapScale * s);
            tile.m_pLineEnd->setVisible(false);
        }
        if (tile.m_pLine != nullptr) {
            tile.m_pLine->setPosition(centre);
            // Anchored at the middle of its left edge, the segment starts in the cell's centre and
            // swings around it. One cell width of length then reaches the neighbour's centre.
            tile.m_pLine->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            tile.m_pLine->setContentSize(eng::Size(p, s * tile.m_pLine->getContentSize().height));
            tile.m_pLine->setVisible(false);
        }
    }
}

void NumberLinkGamePlay::fnAddColorLabel(eng::Sprite* bulb, int color) {
    if (bulb == nullptr) return;
    if (eng::Label* label = lumareef::addColourLabel(*bulb, color)) m_vecColorLabel.push_back(label);
}

// Takes origin and spacing from the first tile, which is row 0, column 0 and so the lower left
// cell. It can therefore run only after fnBuildTiles has placed the tiles. Lines are drawn between
// cells and not around the board: 5 rows and 5 columns give 4 lines each way.
void NumberLinkGamePlay::fnBuildGridLines() {
    if (m_vecTile.empty() || m_vecTile.front().m_pTile == nullptr) return;
    const eng::Sprite* first = m_vecTile.front().m_pTile;
    const lumareef::BoardSize size = m_pGame->board().size;
    const float fx = first->getPositionX();
    const float fy = first->getPositionY();
    const float p = first->getContentSize().width * first->getScaleX();
    const float q = first->getContentSize().height * first->getScaleY();
    auto line = [this](eng::Vec2 at, float sx, float sy) {
        eng::Sprite* sprite = images()->fnCreateImgAtCash("tileline.png", false);
        if (sprite == nullptr) return;
        sprite->setAnchorPoint(eng::Vec2(0.f, 0.f));
        sprite->setColor(eng::Color3B(0, 79, 126));
        sprite->setOpacity(100);
        sprite->setPosition(at);
        sprite->setScale(sx, sy);
        m_pPlayArea->addChild(sprite, 0);
        m_vecTileLine.push_back(sprite);
    };
    // Columns stack along y and rows along x: lines between columns run across, lines between rows up.
    for (int i = 1; i < size.columns; ++i)
        line(eng::Vec2(fx - p / 2.f - 1.f, q * float(i) + (fy - q / 2.f) - 1.f), p * float(size.rows) + 1.f, 2.f);
    for (int i = 1; i < size.rows; ++i)
        line(eng::Vec2(p * float(i) + (fx - p / 2.f) - 1.f, fy - q / 2.f - 1.f), 2.f, q * float(size.columns) + 1.f);
}

// Takes a stage's pictures and rules down but keeps the play area and its background for the next
// build. Stopping the screen's own actions comes first, because the tutorial loop and the delayed
// steps of a clear call back into this object and would otherwise run against a stage that is
// gone.
void NumberLinkGamePlay::fnDestroy() {
    stopAllActions();
    for (tagTILEINFO& tile : m_vecTile) {
        for (eng::Node* node : std::initializer_list<eng::Node*>{tile.m_pTile, tile.m_pBulb, tile.m_pBulbOn, tile.m_pLine,
                                                                 tile.m_pCenterDot, tile.m_pQuarterCircle, tile.m_pLineEnd,
                                                                 tile.m_pHintIcon})
            if (node != nullptr) node->removeFromParentAndCleanup(true);
    }
    m_vecTile.clear();
    m_pGame.reset();
    for (eng::Sprite* line : m_vecTileLine) line->removeFromParentAndCleanup(true);
    m_vecTileLine.clear();
    eng::Sprite* hand = m_pTutorialHand;
    if (hand != nullptr) hand->removeFromParentAndCleanup(true);
    m_pTutorialHand = nullptr;
    m_pTutorialDot = nullptr;
    if (m_pNotAllFillLabel != nullptr) m_pNotAllFillLabel->removeFromParentAndCleanup(true);
    m_pNotAllFillLabel = nullptr;
    m_pAStar.reset();
    fnRemoveNotAllFill();
    // The labels were children of the bulbs removed above, so these pointers must be forgotten
    // too.
    m_vecColorLabel.clear();
}

bool NumberLinkGamePlay::fnIsTutorial() const { return m_pStageInfo != nullptr && m_pStageInfo->m_nStage == 1; }

void NumberLinkGamePlay::fnColorBlindnessChangeGame() { lumareef::showColourLabels(m_vecColorLabel); }

void NumberLinkGamePlay::fnRightLabels() { lumareef::uprightColourLabels(m_vecColorLabel); }

eng::Vec2 NumberLinkGamePlay::fnTilePosition(int tile) const {
    const eng::Sprite* sprite = m_vecTile[static_cast<size_t>(tile)].m_pTile;
    return sprite != nullptr ? sprite->getPosition() : eng::Vec2();
}

// --- pictures ---

void NumberLinkGamePlay::fnRefreshPictures() {
    if (!m_pGame) return;
    const auto& cells = m_pGame->tiles();
    for (size_t t = 0; t < cells.size(); ++t) {
        tagTILEINFO& tile = m_vecTile[t];
        const auto& cell = cells[t];
        // The rules raise a segment's version whenever they rebuild it. Comparing it with the
        // version last drawn limits the costly rebuild to the cells that changed.
        if (cell.segmentVersion != tile.m_nSegmentVersion) fnRebuildSegment(static_cast<int>(t));
        // Comes after the rebuild, because fnRebuildSegment makes the segment visible whatever the
        // rules say about it now.
        show(tile.m_pLine, cell.segmentShown);
        if (tile.m_pCenterDot != nullptr && !cell.bulb) {
            tile.m_pCenterDot->setVisible(true);
            tile.m_pCenterDot->setOpacity(cell.dotOpacity);
            tile.m_pCenterDot->setColor(eng::Color3B(255, 255, 255));
        }
        if (tile.m_pBulb != nullptr) tile.m_pBulb->setRotation(float(cell.bulbRotation));
    }
    // Needs the rotations set in the loop above, since a lit bulb copies its angle from the unlit
    // one.
    fnLineCheckToBulbOn();
    fnLineDotEffectView();
}

void NumberLinkGamePlay::fnRebuildSegment(int a) {
    const auto& cells = m_pGame->tiles();
    const auto& from = cells[static_cast<size_t>(a)];
    tagTILEINFO& tile = m_vecTile[static_cast<size_t>(a)];
    tile.m_nSegmentVersion = from.segmentVersion;
    // Without a target there is nothing to lay out. The version is already stored, so the tile is
    // not visited again until the rules touch its segment once more.
    if (from.segmentTo < 0) return;
    const int b = from.segmentTo;
    tagTILEINFO& to = m_vecTile[static_cast<size_t>(b)];
    const eng::Vec2 pa = fnTilePosition(a);
    const eng::Vec2 pb = fnTilePosition(b);
    const float d = math()->fnDegreeOfPointInPoint_ForColorGlow(pb, pa);

    // A segment keeps its sprite while its colour stays: only a new colour needs a new picture.
    const std::string name = numbered("line_straight%04d.png", from.colour);
    if (tile.m_pLine == nullptr || tile.m_strLineImg != name) {
        eng::Vec2 oldAt = pa;
        eng::Size oldSize;
        // The replacement sprite inherits place and size from the old one. The height matters
        // most: the code below sets position and length anew but reads the height back from the
        // sprite.
        if (tile.m_pLine != nullptr) {
            oldAt = tile.m_pLine->getPosition();
            oldSize = tile.m_pLine->getContentSize();
            tile.m_pLine->removeFromParentAndCleanup(true);
        }
        tile.m_pLine = images()->fnScale9SpriteCreateImgAtCash(name, eng::Rect(0, 0, 56, 56), eng::Rect(0, 0, 56, 56), false);
        if (tile.m_pLine == nullptr) return;
        tile.m_strLineImg = name;
        m_pPlayArea->addChild(tile.m_pLine, 2);
        tile.m_pLine->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        tile.m_pLine->setPosition(oldAt);
        tile.m_pLine->setContentSize(oldSize);
    }
    eng::Node* segment = tile.m_pLine;
    segment->setRotation(d);
    segment->setVisible(true);

    const float p = tile.m_pTile != nullptr ? tile.m_pTile->getContentSize().width * tile.m_pTile->getScaleX() : 0.f;
    const float distance = math()->fnDistanceOfPointInPoint(pa, pb);
    // Unit vector from this cell towards the next; two equal points give a zero vector instead of
    // a division by zero.
    const eng::Vec2 toward = distance > 0.f ? (pb - pa) * (1.f / distance) : eng::Vec2();
    // How far a bulb's picture covers the segment's end.
    auto trim = [](const tagTILEINFO& x, const eng::Sprite* picture) {
        // A bulb picture 142 wide with both scales at 0.5 gives (142 - 102) * 0.5 * 1.0 = 20 units
        // to take off. A missing picture gives 0.
        const float width = picture != nullptr ? picture->getContentSize().width : kBulbTrimWidth;
        return (width - kBulbTrimWidth) * 0.5f * (x.m_fBulbScale + x.m_fDotScale);
    };
    const bool bulbA = from.bulb;
    const bool bulbB = cells[static_cast<size_t>(b)].bulb;
    const float trimA = bulbA ? trim(tile, bulbB ? tile.m_pCenterDot : tile.m_pBulb) : 0.f;
    const float trimB = bulbB ? trim(to, to.m_pBulb) : 0.f;
    const eng::Vec2 start = pa + toward * trimA;
    // The start moves towards the neighbour by the trim of this end, and the length below loses
    // the trims of both ends. With p = 100 and trims of 20 and 0, the segment starts 20 units
    // further on and is 80 long, so it still ends at the neighbour's centre.
    segment->setPosition(start);
    segment->setContentSize(eng::Size(p - trimA - trimB, segment->getContentSize().height));
    if (tile.m_pCenterDot != nullptr) tile.m_pCenterDot->setPosition(bulbA ? start : pa);
    if (bulbB && to.m_pCenterDot != nullptr) to.m_pCenterDot->setPosition(pb - toward * trimB);
}

// Puts out every lit bulb and then lights both ends of each line that is complete at this moment.
// It asks complete() and not the line's stored flag, which is renewed only when a touch ends, so
// the bulbs already react during a drag.
void NumberLinkGamePlay::fnLineCheckToBulbOn() {
    for (tagTILEINFO& tile : m_vecTile) show(tile.m_pBulbOn, false);
    if (!m_pGame) return;
    for (const auto& line : m_pGame->lines()) {
        if (!m_pGame->complete(line)) continue;
        for (int t : {line.cells.front(), line.cells.back()}) {
            tagTILEINFO& tile = m_vecTile[static_cast<size_t>(t)];
            if (tile.m_pBulbOn == nullptr) continue;
            tile.m_pBulbOn->setVisible(true);
            if (tile.m_pBulb != nullptr) tile.m_pBulbOn->setRotation(tile.m_pBulb->getRotation());
        }
    }
}

void NumberLinkGamePlay::fnLineDotEffectView() {
    if (!m_pGame) return;
    const std::vector<lumareef::number_link::Decoration> decorations = m_pGame->decorations();
    // A picture is replaced only when its colour changes, so a move creates sprites only where a line changed.
    auto refit = [this](eng::Sprite*& sprite, std::string& shown, const std::string& name, eng::Vec2 anchor) {
        // Bulb tiles have no such sprite and leave here, as does a picture that already shows the
        // wanted colour. Rotation is not carried over to a new sprite, so the caller sets it after
        // every refit.
        if (sprite == nullptr || shown == name) return;
        const eng::Vec2 at = sprite->getPosition();
        const float scale = sprite->getScale();
        eng::Sprite* fresh = images()->fnCreateImgAtCash(name, false);
        // When the new picture cannot be created, the old sprite and its recorded name stay, so
        // the next refresh tries again.
        if (fresh == nullptr) return;
        shown = name;
        sprite->removeFromParentAndCleanup(true);
        fresh->setAnchorPoint(anchor);
        fresh->setPosition(at);
        fresh->setScale(scale);
        m_pPlayArea->addChild(fresh, 3);
        sprite = fresh;
    };
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagTILEINFO& tile = m_vecTile[t];
        const auto& deco = decorations[t];
        if (deco.capColour != 0) {
            refit(tile.m_pLineEnd, tile.m_strEndImg, numbered("line_circle_hori%04d.png", deco.capColour), eng::Vec2(0.f, 0.5f));
            if (tile.m_pLineEnd != nullptr) tile.m_pLineEnd->setRotation(float(deco.capRotation));
        }
        show(tile.m_pLineEnd, deco.capColour != 0);
        if (deco.cornerColour != 0) {
            refit(tile.m_pQuarterCircle, tile.m_strCornerImg, numbered("line_circle_rect%04d.png", deco.cornerColour),
                  eng::Vec2(1.f, 1.f));
            if (tile.m_pQuarterCircle != nullptr) tile.m_pQuarterCircle->setRotation(float(deco.cornerRotation));
        }
        show(tile.m_pQuarterCircle, deco.cornerColour != 0);
    }
}

// With `on` it makes the bulbs of one colour pulse to show where the line should go; without it
// the colour is ignored and every bulb returns to rest, which is why the end of a touch can pass
// 0.
void NumberLinkGamePlay::fnDestinationAction(int color, bool on) {
    if (!m_pGame) return;
    const auto& cells = m_pGame->tiles();
    int first = -1;
    // A line of two or more cells has visibly left its first bulb, so that bulb is left out and
    // only the partner pulses. With a shorter line `first` stays -1 and both bulbs pulse.
    if (const auto* line = m_pGame->lineOf(color); on && line != nullptr && line->cells.size() >= 2) first = line->cells.front();
    for (size_t t = 0; t < cells.size(); ++t) {
        eng::Sprite* bulb = m_vecTile[t].m_pBulb;
        if (bulb == nullptr) continue;
        const float base = m_vecTile[t].m_fBulbScale;
        if (!on) {
            bulb->setScale(base);
            bulb->stopAllActions();
            continue;
        }
        if (cells[t].colour != color || static_cast<int>(t) == first) continue;
        // Resting size comes before the new action, because a bulb caught in the middle of a pulse
        // would otherwise start from a stretched scale.
        bulb->setScale(base);
        bulb->stopAllActions();
        // The offsets are added to the resting scale: from 0.8 the bulb goes to 1.0, 0.7, 0.85 and
        // back to 0.8, then rests for 0.85 seconds. Ending on the base keeps the repeats from
        // drifting.
        bulb->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::ScaleTo::create(0.2f, base + 0.2f), eng::ScaleTo::create(0.2f, base - 0.1f),
             eng::ScaleTo::create(0.2f, base + 0.05f), eng::ScaleTo::create(0.2f, base), eng::DelayTime::create(0.85f)})));
    }
}

void NumberLinkGamePlay::fnConnectBulbEffect(int color) {
    const auto* line = m_pGame ? m_pGame->lineOf(color) : nullptr;
    if (line != nullptr && m_pGame->complete(*line)) {
        for (int t : {line->cells.front(), line->cells.back()}) {
            const eng::Sprite* bulb = m_vecTile[static_cast<size_t>(t)].m_pBulb;
            eng::Sprite* glow = images()->fnCreateImgAtCash("bulb_glow_a.png", true);
            if (bulb == nullptr || glow == nullptr) continue;
            glow->setAnchorPoint(bulb->getAnchorPoint());
            glow->setPosition(bulb->getPosition());
            glow->setRotation(bulb->getRotation());
            glow->setScale(1.4f * bulb->getScale());
            glow->setOpacity(0);
            m_pPlayArea->addChild(glow);
            // The glow takes itself off the board at the end, so no pointer to it is kept
            // anywhere.
            glow->runAction(eng::Sequence::create({eng::FadeTo::create(0.1f, 180), eng::DelayTime::create(0.07f),
                                                   eng::FadeOut::create(0.7f), eng::Hide::create(), eng::RemoveSelf::create()}));
        }
    }
    // Runs even when no line was complete. After a touch, fnUndoBtnTouchEnable sets the button
    // again from the rules; after a hint nothing later in that path does, so this setting stays.
    ui()->fnUndoBtnOnOff(true);
}

void NumberLinkGamePlay::fnPlayForward() { playSound("sound/foward", m_pGame ? m_pGame->completeLines() : 0); }

// --- touches ---

int NumberLinkGamePlay::fnTileUnder(eng::Vec2 boardPoint, float factor, bool coloured) const {
    const auto& cells = m_pGame->tiles();
    for (size_t t = 0; t < cells.size(); ++t) {
        // `coloured` limits the search to bulbs and covered cells, so a touch that begins on an
        // empty cell finds nothing and yields -1.
        if (coloured && cells[t].colour == 0) continue;
        const eng::Sprite* sprite = m_vecTile[t].m_pTile;
        if (sprite != nullptr && hitBox(sprite, factor).containsPoint(boardPoint)) return static_cast<int>(t);
    }
    return -1;
}

bool NumberLinkGamePlay::fnTutorialAllows(int tile) const {
    if (m_pStageInfo == nullptr || m_pStageInfo->m_nStage != 1) return true;
    // In stage 1 only cells on the solved line of the current tutorial colour are accepted. Once
    // the colour has moved past the last pair, pairOf gives null and every cell is refused.
    const auto* pair = m_pGame->pairOf(m_nTutorialColor);
    const Cell at = m_pGame->tiles()[static_cast<size_t>(tile)].pos;
    return pair != nullptr && std::find(pair->line.begin(), pair->line.end(), at) != pair->line.end();
}

bool NumberLinkGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    show(m_pNotAllFillLabel, false);
    fnRemoveNotAllFill();
    m_bTouchOnTile = false;
    if (m_bResultProduction || m_bComplete || touch == nullptr) return true;
    // (-1, -1) marks a touch that took no line; fnUndoBtnTouchEnable hands it on to the rules as
    // the beginning cell.
    m_vTouchBeginPos = eng::Vec2(-1.f, -1.f);
    if (!m_pGame) return true;
    const eng::Vec2 world = touch->getLocation();
    const int t = fnTileUnder(m_pPlayArea->convertToNodeSpace(world), 1.f, true);
    if (t >= 0) {
        const auto& cell = m_pGame->tiles()[static_cast<size_t>(t)];
        m_bTouchOnTile = true;
        // A refused tutorial touch leaves before touchBegin, so the rules take no line for it and
        // the marker is not created.
        if (fnIsTutorial() && (cell.colour != m_nTutorialColor || !fnTutorialAllows(t))) return true;
        if (m_pTouchCircle == nullptr) {
            m_pTouchCircle = images()->fnCreateImgAtCash("touchcircle.png", false);
            if (m_pTouchCircle != nullptr) addChild(m_pTouchCircle, 10000);
        }
        if (m_pTouchCircle != nullptr) {
            m_pTouchCircle->setPosition(convertToNodeSpace(world));
            m_pTouchCircle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            m_pTouchCircle->setScale(1.5f);
            m_pTouchCircle->setOpacity(100);
            m_pTouchCircle->setColor(colourOf(cell.colour));
        }
        // Stores the cell as column and row, not a screen position.
        m_vTouchBeginPos = eng::Vec2(float(cell.pos.column), float(cell.pos.row));
        // `cell` refers into the rules' own tiles, which touchBegin may change, so the colour is
        // read beforehand.
        const int colour = cell.colour;
        m_pGame->touchBegin(t);
        fnDestinationAction(colour, true);
    } else {
        m_pGame->touchBegin(-1);
    }
    fnRefreshPictures();
    fnRightLabels();
    return true;
}

void NumberLinkGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bResultProduction || m_bComplete || touch == nullptr || !m_pGame) return;
    const eng::Vec2 world = touch->getLocation();
    const eng::Vec2 local = m_pPlayArea->convertToNodeSpace(world);
    const auto& cells = m_pGame->tiles();
    bool hit = false;
    // The head is asked for on every round because drawTowards can change or drop it. The hit
    // boxes reach at most 0.4 of a cell from their centres and cannot overlap, so one move event
    // draws towards one tile at most.
    for (size_t t = 0; t < cells.size() && m_pGame->head() >= 0; ++t) {
        const eng::Sprite* sprite = m_vecTile[t].m_pTile;
        if (sprite == nullptr) continue;
        const auto& cell = cells[t];
        const int current = m_pGame->currentColour();
        // Crossing another colour's line needs the middle 0.4 of its cell; an empty cell, the own line and another
        // line's open end take the middle 0.8.
        bool wide = cell.colour == 0 || cell.colour == current;
        if (!wide) {
            const auto* line = m_pGame->lineOf(cell.colour);
            wide = line != nullptr && line->cells.size() >= 2 && line->cells.back() == static_cast<int>(t);
        }
        // On a cell 100 wide the finger must come within 40 units of the centre for the wide box
        // but within 20 for the narrow one. That keeps a drag along the edge of a foreign line
        // from cutting it.
        const float f = wide ? 0.8f : 0.4f;
        if (!hitBox(sprite, f).containsPoint(local)) continue;
        const int head = m_pGame->head();
        // Leaves the whole handler, so off the tutorial path neither the line nor the marker
        // follows the finger.
        if (fnIsTutorial() && (cells[static_cast<size_t>(head)].colour != m_nTutorialColor || !fnTutorialAllows(static_cast<int>(t))))
            return;
        // Holds only when the finger is still in the head's own cell: the centre of a neighbour is
        // a full cell away and the box reaches 0.4 of a cell at most. There is no step to draw
        // then.
        if (hitBox(m_vecTile[static_cast<size_t>(head)].m_pTile, f).containsPoint(sprite->getPosition())) {
            if (m_pTouchCircle != nullptr) m_pTouchCircle->setOpacity(100);
        } else {
            // An empty result means the step was refused at once, and the marker keeps the opacity
            // it had.
            const std::optional<uint8_t> opacity = m_pGame->drawTowards(static_cast<int>(t));
            if (m_pTouchCircle != nullptr && opacity) m_pTouchCircle->setOpacity(*opacity);
        }
        hit = true;
    }
    // The marker fades while the finger is between boxes or while no line is held.
    if (!hit && m_pTouchCircle != nullptr) m_pTouchCircle->setOpacity(40);
    // Runs after the step and before the refresh, so lines broken by a cut are already reset when
    // the pictures are drawn.
    m_pGame->restartBrokenLines();
    if (m_pTouchCircle != nullptr) m_pTouchCircle->setPosition(convertToNodeSpace(world));
    fnRefreshPictures();
    fnRightLabels();
}

void NumberLinkGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {
    eng::log("### GamePlay::onTouchEnded In ###");
    if (m_bComplete) {
        eng::log(m_bResultProduction ? "### GamePlay::onTouchEnded 1 ###" : "### GamePlay::onTouchEnded 2 ###");
        return;
    }
    if (m_bResultProduction) {
        eng::log("### GamePlay::onTouchEnded 3 ###");
        return;
    }
    if (m_pTouchCircle != nullptr) m_pTouchCircle->removeFromParentAndCleanup(true);
    m_pTouchCircle = nullptr;
    if (!m_pGame) return;
    // Comes before judging, so that lifting the finger next to the partner bulb still counts as
    // connecting it and can solve the stage.
    m_pGame->joinAtTouchEnd();

    // Read after the join, which may move the head, and before endTouch at the bottom, which
    // forgets it.
    const int head = m_pGame->head();
    const Judgement judgement = m_pGame->judge();
    if (judgement == Judgement::Solved) {
        playSound("sound/Win", 0);
        // The next turn of the hand's loop finds the null pointer, removes the hand and schedules
        // nothing more.
        m_pTutorialDot = nullptr;
        fnCompleteAction();
    } else {
        // The notice starts only if its dots are not already blinking and the touch began on a
        // coloured tile, so tapping empty cells does not bring it up.
        if (judgement == Judgement::NotAllFilled && m_vecNotAllFill.empty() && m_bTouchOnTile) fnFilDotAction();
        // Without a head the colour is 0, for which lineOf gives null, and the block below is
        // skipped.
        const int colour = head >= 0 ? m_pGame->tiles()[static_cast<size_t>(head)].colour : 0;
        const auto* line = m_pGame->lineOf(colour);
        if (line != nullptr && m_pGame->complete(*line)) {
            // Moves the tutorial on to the next colour. The hand's loop notices the change on its
            // next turn and switches to the new path.
            if (fnIsTutorial()) ++m_nTutorialColor;
            fnPlayForward();
            fnConnectBulbEffect(colour);
        }
    }
    // A solved stage passes through here as well, so the last line gets its final order numbers
    // and pictures before the clear begins. Judging had to come first, because this step renews
    // what the rules remember about the touch.
    m_pGame->settleTouch();
    fnRefreshPictures();
    fnDestinationAction(0, false);
    fnUndoBtnTouchEnable();
    eng::log("### GamePlay::onTouchEnded end ###");
    fnRightLabels();
}

// --- undo ---

void NumberLinkGamePlay::fnUndoBtnTouchEnable() {
    // This commits the undo copy and forgets the head, so it belongs after everything in
    // onTouchEnded that still asks for the line in hand.
    const bool available = m_pGame->endTouch({static_cast<int>(m_vTouchBeginPos.x), static_cast<int>(m_vTouchBeginPos.y)});
    ui()->fnUndoBtnOnOff(false);
    if (available) ui()->fnUndoBtnOnOff(true);
}

void NumberLinkGamePlay::fnUndo() {
    if (!m_pGame || m_bComplete) return;
    // Undo puts back all unlocked lines in one go and the button is switched off afterwards. It is
    // refused once m_bComplete is set, because the steps of the clear are then already scheduled.
    const bool givesBackComplete = m_pGame->undo();
    ui()->fnUndoBtnOnOff(false);
    if (givesBackComplete) fnPlayForward();
    fnRefreshPictures();
}

// --- hints ---

bool NumberLinkGamePlay::fnUseHint(eHINT_STATE tier, int price) {
    // Everything that can refuse a hint is tested before the board changes, and the price is
    // charged only after the line is drawn. A false result therefore leaves board and balance as
    // this method found them.
    if (m_pGame && m_pGame->solved()) return false;
    if (!lumareef::hintAffordable(price)) return false;
    if (!m_pGame || m_bComplete) return false;
    // `pick` receives the number of candidates and must return an index from 0 to count - 1, hence
    // the upper bound. The rules fall back to other tiers themselves, so 0 means that nothing is
    // left to hint.
    const int colour = m_pGame->hintColour(tier, [](int count) { return math()->fnRandom(0, count - 1); });
    if (colour == 0 || m_pGame->pairOf(colour) == nullptr) return false;
    fnLockHinted(m_pGame->drawHint(colour));
    fnRefreshPictures();
    fnHintReaction(colour);
    lumareef::chargeHint(price);
    return true;
}

// Draws a hinted line again without a price and without a check of the balance; fnStageCreate uses
// it for the colours kept over a restart.
void NumberLinkGamePlay::fnHintLineDraw(int color) {
    if (!m_pGame || m_pGame->pairOf(color) == nullptr) return;
    fnLockHinted(m_pGame->drawHint(color));
    fnRefreshPictures();
    fnHintReaction(color);
}

void NumberLinkGamePlay::fnLockHinted(const std::vector<int>& tiles) {
    for (int t : tiles) {
        tagTILEINFO& tile = m_vecTile[static_cast<size_t>(t)];
        if (tile.m_pBulb == nullptr) continue;
        show(tile.m_pHintIcon, true);
        // The hint icon takes the colour number's place.
        for (eng::Sprite* bulb : {tile.m_pBulb, tile.m_pBulbOn}) {
            if (bulb == nullptr) continue;
            // A copy of the list, because removing a child changes the bulb's own list during the
            // loop.
            const std::vector<eng::Node*> children = bulb->getChildren();
            for (eng::Node* child : children) {
                auto at = std::find(m_vecColorLabel.begin(), m_vecColorLabel.end(), child);
                if (at == m_vecColorLabel.end()) continue;
                // The entry goes before the label does, so that m_vecColorLabel holds no pointer
                // to a removed node.
                m_vecColorLabel.erase(at);
                child->removeFromParentAndCleanup(true);
            }
        }
    }
}

// A hint can finish the stage as a touch can, so the solved test is repeated here. Only an
// unfinished board gets the glow and the line sound; a solved one goes straight into the clear.
void NumberLinkGamePlay::fnHintReaction(int color) {
    if (!m_pGame->solved()) {
        fnConnectBulbEffect(color);
        fnPlayForward();
        return;
    }
    playSound("sound/Win", 0);
    m_pTutorialDot = nullptr;
    fnCompleteAction();
}

void NumberLinkGamePlay::fnHintMapPosSave() {
    if (!m_pGame) return;
    // Collects the locked colours without duplicates for fnStageCreate(true) to draw again. It
    // reads them from the running Game and must be called before fnDestroy drops it.
    for (int colour : m_pGame->lockedColours())
        if (std::find(m_vecHintColor.begin(), m_vecHintColor.end(), colour) == m_vecHintColor.end()) m_vecHintColor.push_back(colour);
}

// --- the not-all-filled notice ---

void NumberLinkGamePlay::fnFilDotAction() {
    if (m_pPlayArea == nullptr || !m_pGame) return;
    const std::vector<int> empty = m_pGame->emptyTiles();
    if (empty.empty()) return;
    const int count = static_cast<int>(empty.size());
    for (int index : math()->fnRandomNumber(0, count - 1)) {
        const tagTILEINFO& tile = m_vecTile[static_cast<size_t>(empty[static_cast<size_t>(index)])];
        eng::Sprite* dot = images()->fnCreateImgAtCash("dot_c.png", false);
        if (dot == nullptr) continue;
        dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        dot->setPosition(tile.m_pCenterDot != nullptr ? tile.m_pCenterDot->getPosition() : fnTilePosition(empty[static_cast<size_t>(index)]));
        dot->setOpacity(204);
        dot->setScale(tile.m_pTile != nullptr ? tile.m_pTile->getScale() : 1.f);
        m_pPlayArea->addChild(dot, 50);
        const int shade = math()->fnRandom(0, 2);
        // Each dot blinks at its own pace: with fewer than 5 empty cells it shows for 0.15 to 0.25
        // seconds, otherwise for 0.15 to 0.55, which keeps a large group out of step.
        const int wait = math()->fnRandom(0, count < 5 ? 10 : 40);
        dot->setColor(kBlinkColours[shade]);
        // The colour changes after Hide, so the dot reappears in its new colour instead of
        // switching in view.
        dot->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::Show::create(), eng::DelayTime::create(0.15f + float(wait) * 0.01f), eng::Hide::create(),
             eng::CallFunc::create([this, dot] { fnNotAllFillChangeColor(dot); })})));
        // The record lets the callback find the dot's current colour, and a filled list keeps
        // onTouchEnded from starting a second set.
        m_vecNotAllFill.push_back({dot, kBlinkColours[shade], empty[static_cast<size_t>(index)]});
    }
    show(m_pNotAllFillLabel, true);
    if (m_pStageInfo != nullptr && m_pStageInfo->m_nStage <= kLastImageBoxStage) {
        GameData* data = GameData::getShareGameData();
        GamePopupMgr::getShareGamePopupMgr()->fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL,
                                                                 data->fnFindLanguageByIndex(56),
                                                                 data->fnFindLanguageByIndex(486),
                                                                 "popup/howto_number_link/ico.png");
    }
}

void NumberLinkGamePlay::fnNotAllFillChangeColor(eng::Node* dot) {
    for (tagNUMBERLINK_NOTALLFILL& record : m_vecNotAllFill) {
        if (record.m_pDot != dot) continue;
        size_t next = 0;
        // Steps to the following colour and wraps round, so the third entry leads back to the
        // first. A colour not in the table falls back to entry 0.
        for (size_t i = 0; i < std::size(kBlinkColours); ++i)
            if (kBlinkColours[i] == record.m_color) next = (i + 1) % std::size(kBlinkColours);
        record.m_color = kBlinkColours[next];
        record.m_pDot->setColor(record.m_color);
    }
}

void NumberLinkGamePlay::fnNotAllFillActionStart() {
    runAction(eng::Sequence::create({eng::DelayTime::create(2.f), eng::CallFunc::create([this] { fnNotAllFillActionStop(); })}));
}

void NumberLinkGamePlay::fnNotAllFillActionStop() { fnRemoveNotAllFill(); }

// Does nothing on an empty list, so it can be called at any time. It leaves the text label alone;
// onTouchBegan hides that separately.
void NumberLinkGamePlay::fnRemoveNotAllFill() {
    for (tagNUMBERLINK_NOTALLFILL& record : m_vecNotAllFill) {
        record.m_pDot->stopAllActions();
        record.m_pDot->removeFromParentAndCleanup(true);
    }
    m_vecNotAllFill.clear();
}

// --- tutorial ---

void NumberLinkGamePlay::fnTutorialHandAction() {
    // One turn of a loop that reschedules itself: each call moves the hand by one cell and books
    // the next call. It ends only through this branch or through fnDestroy stopping the screen's
    // actions.
    if (m_pTutorialDot == nullptr || m_pStageInfo == nullptr) {
        eng::Sprite* hand = m_pTutorialHand;
        if (hand != nullptr) hand->removeFromParentAndCleanup(true);
        m_pTutorialHand = nullptr;
        return;
    }
    // The player has finished a colour since the last turn, so the hand starts at the beginning of
    // the new path. If the record has no such colour, the old path goes on.
    if (m_pTutorialDot->m_nColorNumber != m_nTutorialColor) {
        for (const auto& dot : m_pStageInfo->m_vecDotInfo)
            if (dot != nullptr && dot->m_nColorNumber == m_nTutorialColor) {
                m_pTutorialDot = dot.get();
                m_nHandStep = 0;
            }
    }
    // With a path of 4 cells, steps 0, 1 and 2 move the hand; step 3 has no next cell, so the
    // counter returns to 0 and the path starts over after a pause.
    const int i = m_nHandStep++;
    const auto& path = m_pTutorialDot->m_vecMapPos;
    if (i + 1 < static_cast<int>(path.size())) {
        // The delay equals the duration of the move below, so each step begins when the one before
        // has arrived. It runs on the screen and not on the hand, so the loop goes on even if the
        // hand's picture failed to load.
        runAction(eng::Sequence::create({eng::DelayTime::create(0.35f), eng::CallFunc::create([this] { fnTutorialHandAction(); })}));
        const int from = m_pGame ? m_pGame->tileAt(lumareef::cellOf(path[static_cast<size_t>(i)])) : -1;
        const int to = m_pGame ? m_pGame->tileAt(lumareef::cellOf(path[static_cast<size_t>(i) + 1])) : -1;
        if (m_pTutorialHand != nullptr && from >= 0 && to >= 0) {
            m_pTutorialHand->setPosition(fnTilePosition(from));
            m_pTutorialHand->runAction(eng::MoveTo::create(0.35f, fnTilePosition(to)));
        }
    } else {
        m_nHandStep = 0;
        runAction(eng::Sequence::create({eng::DelayTime::create(0.875f), eng::CallFunc::create([this] { fnTutorialHandAction(); })}));
    }
}

// --- the clear ---

void NumberLinkGamePlay::fnCompleteAction() {
    ui()->setResultAction(true);
    // Both sequences start together: the controls close after 0.3 seconds and the result follows
    // after 0.3 + 0.7 = 1.0 second.
    runAction(eng::Sequence::create({eng::DelayTime::create(0.3f), eng::DelayTime::create(0.7f),
                                     eng::CallFunc::create([this] { CBfnNextStage(); })}));
    runAction(eng::Sequence::create({eng::DelayTime::create(0.3f), eng::CallFunc::create([this] { fnUIClose(); })}));
    // Blocks touches, undo and further hints at once, while m_bResultProduction follows only when
    // the result begins a second later.
    m_bComplete = true;
}

void NumberLinkGamePlay::CBfnNextStage() {
    m_bResultProduction = true;
    fnGamePlayResultProduction();
}

void NumberLinkGamePlay::fnUIClose() { ui()->fnGamePlayUIResultAction(); }

void NumberLinkGamePlay::fnGamePlayResultProduction() {
    lumareef::moveBoardToResult(*m_pPlayArea, 0.f, 0.5f);
    // Bulbs and lines are left out of the fading below, so the finished drawing remains as the
    // board shrinks. The numbers sit on the bulbs and must be faded on their own.
    for (eng::Label* label : m_vecColorLabel) label->runAction(eng::FadeOut::create(0.5f));
    auto fade = [](eng::Node* node) {
        if (node != nullptr) node->runAction(eng::Sequence::create({eng::FadeOut::create(0.5f), eng::Hide::create()}));
    };
    fade(m_pPlayAreaBG);
    for (const tagTILEINFO& tile : m_vecTile) {
        fade(tile.m_pTile);
        fade(tile.m_pCenterDot);
        fade(tile.m_pHintIcon);
    }
    for (eng::Sprite* line : m_vecTileLine) fade(line);
    ui()->setResultAction(true);
}
