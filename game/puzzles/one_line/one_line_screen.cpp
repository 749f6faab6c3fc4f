// GamePlayOneLine: the board node, the grid, the stage build with its bulbs and line pictures, and the opening.
#include "puzzles/one_line/one_line_screen.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/records/line_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/one_line/one_line_pictures.h"

namespace {

using lumareef::Cell;
using namespace lumareef::one_line;
using namespace oneline_pictures;

// Builds a stage of the stroke puzzle as sprites and plays its opening. fnInit makes the board
// node and the band once, fills the hidden grid, then hands over to fnStageCreate, which runs
// again for a new or restarted stage. That method clears the old pictures, loads a record into
// m_game and has bulbs and lines built from it. m_vecBulbInfo and m_vecLineDrawInfo run parallel
// to m_game.bulbs() and m_game.lines(), so one index serves both sides. m_bStageStartAction holds
// touches off until the timed opening ends.
const eng::Vec2 kBoardPoint{360.f, 700.f};  // design point of the board's centre
const eng::Size kBoardSize{660.f, 760.f};   // design units
constexpr float kCellSide = 18.f;
constexpr float kLabelDrop = 2.f;  // the number label sits this far below its bulb
constexpr int kSkins = 6;

GameMath* math() { return GameMath::getShareGameMath(); }

}  // namespace

GamePlayOneLine::GamePlayOneLine() = default;

// The band is a child of the board node, so it is taken off first, while its parent is still
// there.
GamePlayOneLine::~GamePlayOneLine() {
    if (m_pDragLine != nullptr) m_pDragLine->removeFromParentAndCleanup(true);
    if (m_pPlayArea != nullptr) m_pPlayArea->removeFromParentAndCleanup(true);
}

// The result is in the board node's own space, not the screen's. Tiles, bulbs and line ends all
// get their place here, which keeps them aligned when the board node moves.
eng::Vec2 GamePlayOneLine::cellPoint(Cell cell) const {
    const lumareef::PlanePoint p = cellPosition(cell, math()->fnScreenViewSizeScale());
    return {p.x, p.y};
}

// The null checks let a second call keep the board node and the band and only build the stage
// again. The board node must exist before the band and the grid, which are added to it.
void GamePlayOneLine::fnInit() {
    const float s = math()->fnScreenViewSizeScale();
    if (m_pPlayArea == nullptr) {
        m_pPlayArea = eng::Node::create();
        m_pPlayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pPlayArea->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), kBoardPoint));
        m_pPlayArea->setContentSize(eng::Size(kBoardSize.width * s, kBoardSize.height * s));
        addChild(m_pPlayArea, 1);
    }
    if (m_pDragLine == nullptr) {
        m_pDragLine = picture(kDragLine, false, true);
        if (m_pDragLine != nullptr) {
            // The anchor at the left middle makes the band turn and stretch about its start, the
            // bulb that fnMoveBandTo puts it on.
            m_pDragLine->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            m_pDragLine->setVisible(false);
            m_pPlayArea->addChild(m_pDragLine, 7);
        }
    }
    fnSetBaseView();
    fnStageCreate(false);
}

// The grid is filled once and outlives stage changes, since fnStageCreate leaves m_vecTileInfo
// alone. Cells go in row by row, so column 2 of row 1 has index kColumns + 2.
void GamePlayOneLine::fnSetBaseView() {
    if (!m_vecTileInfo.empty()) return;
    const float s = math()->fnScreenViewSizeScale();
    m_vecTileInfo.reserve(size_t(kColumns * kRows));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            tagTILEONELINEINFO tile;
            tile.m_pTile = picture(kTile, false, false);
            if (tile.m_pTile != nullptr) {
                tile.m_pTile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                tile.m_pTile->setScale(kCellSide * s);
                tile.m_pTile->setVisible(false);
                tile.m_pTile->setPosition(cellPoint({column, row}));
                m_pPlayArea->addChild(tile.m_pTile, 2);
            }
            // A cell whose picture failed to load is still stored, or the indexes of the cells
            // after it would shift.
            m_vecTileInfo.push_back(tile);
        }
    }
}

bool GamePlayOneLine::fnIsTutorial() const {
    const tagONELINEMAPINFO* record = GameData::getShareGameData()->fnGetOneLineMapInfoAtStageNum(m_nCurrentStageIndex);
    return record != nullptr && record->m_nStage == 1;
}

// Tears down the old stage completely before it looks for the new one, so a missing stage leaves
// an empty board and a null m_pStageInfo. The order of the build matters: the skin and m_game come
// before the pictures, and the pictures before the opening that animates them.
void GamePlayOneLine::fnStageCreate(bool restart) {
    if (m_pPlayArea == nullptr) return;
    m_pPlayArea->stopAllActions();
    // fnCentreBoard moved the node for the previous stage. Without this reset the shifts would add
    // up from stage to stage.
    m_pPlayArea->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), kBoardPoint));
    m_pPlayArea->setScale(1.f);
    // The hint count must be read before m_game is replaced further down, as the new Game starts
    // without it.
    const int keep = restart ? m_game.hintCount() : 0;

    // This also cancels the 0.6 s timer of an opening still running. If a restart came 0.2 s into
    // the opening, the old timer would otherwise end the new one after 0.4 s.
    stopAllActions();
    m_bClear = false;
    m_bCompleteAction = false;
    m_bResultProduction = false;
    m_bProductionEnd = false;
    m_bStageStartAction = false;
    m_vTouchBeganMapPos = eng::Vec2(-1.f, -1.f);
    m_vecForwardSound.clear();
    for (tagBULBINFO& bulb : m_vecBulbInfo) {
        for (eng::Node* node : std::initializer_list<eng::Node*>{bulb.m_pBulbOn, bulb.m_pBulbOff, bulb.m_pBulbAction,
                                                                bulb.m_pGlowA, bulb.m_pGlowB, bulb.m_pNumberLabel})
            if (node != nullptr) node->removeFromParentAndCleanup(true);
    }
    for (tagLINEDRAWINFO& line : m_vecLineDrawInfo) {
        // The arrow is a child of m_pArrowParent, so it comes before its parent in this list.
        for (eng::Node* node :
             std::initializer_list<eng::Node*>{line.m_pLineBase, line.m_pLineColor, line.m_pArrow, line.m_pArrowParent})
            if (node != nullptr) node->removeFromParentAndCleanup(true);
    }
    m_vecBulbInfo.clear();
    m_vecLineDrawInfo.clear();
    m_game = Game();
    m_pStageInfo = nullptr;
    if (m_pDragLine != nullptr) m_pDragLine->setVisible(false);
    fnRemoveTutorialHand();

    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_ONE_LINE);
    if (stage == 0) return;
    m_nCurrentStageIndex = stage;
    tagONELINEMAPINFO* record = GameData::getShareGameData()->fnGetOneLineMapInfoAtStageNum(stage);
    if (record == nullptr) eng::log("### one line data null ###");
    // With no record the method stops here; m_nCurrentStageIndex already names the new stage,
    // while m_game stays empty.
    if (fnStageRecordOrMissing(eGAME_NAME_ONE_LINE, stage, record) == nullptr) return;
    m_pStageInfo = record;
    fnStageBuildPrologue(restart);

    const Stage plain = stageOf(*record);
    // A fault in the stage data is only logged; the stage is built all the same.
    if (const std::string fault = strokeFault(plain); !fault.empty())
        eng::log("### one line stage %d: %s ###", stage, fault.c_str());
    m_nBulbSkin = math()->fnRandom(0, kSkins - 1);
    m_game = Game(plain);
    fnBuildBulbs();
    fnBuildLines();
    fnStartAction();
    if (record->m_nStage == 1) fnCreateTutorialHand();
    fnCentreBoard();
    if (restart) {
        // Each earlier hint is replayed on the new board: with keep at 2, fnHint runs twice,
        // unpaid.
        for (int i = 0; i < keep; ++i) fnHint(false, 100);
        for (tagBULBINFO& bulb : m_vecBulbInfo) bulb.m_bAction = false;
    }
}

// Expects m_vecBulbInfo to be empty and adds one entry per rules bulb in the same order, even when
// some of its pictures are null.
void GamePlayOneLine::fnBuildBulbs() {
    const float s = math()->fnScreenViewSizeScale();
    // Picture numbers start at 1: a skin of 0 uses picture 1, a skin of 5 picture 6. fnLineDraw
    // uses the same formula, so lines match their bulbs.
    const int skin = m_nBulbSkin % 7 + 1;
    for (const lumareef::one_line::Bulb& rules : m_game.bulbs()) {
        tagBULBINFO bulb;
        bulb.m_pBulbOn = picture(numbered(kBulbOn, skin), false, false);
        bulb.m_pBulbOff = picture(numbered(kBulbOff, skin), false, false);
        bulb.m_pBulbAction = picture(numbered(kBulbAction, skin), false, false);
        bulb.m_pGlowA = picture(kGlowA, true, false);
        bulb.m_pGlowB = picture(kGlowB, true, false);
        const eng::Vec2 at = cellPoint(rules.pos);
        // The lit picture (11) lies above the unlit one (10), so the unlit one can stay visible
        // beneath it. The pulse (9) spreads out from behind both, and the glows and the number lie
        // on top.
        const struct {
            eng::Sprite* sprite;
            int z;
            bool visible;
            uint8_t opacity;
        } parts[] = {{bulb.m_pBulbOn, 11, false, 255}, {bulb.m_pBulbOff, 10, true, 255}, {bulb.m_pBulbAction, 9, false, 0},
                     {bulb.m_pGlowA, 12, false, 150},  {bulb.m_pGlowB, 13, false, 180}};
        for (const auto& part : parts) {
            if (part.sprite == nullptr) continue;
            part.sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            part.sprite->setPosition(at);
            part.sprite->setScale(s);
            part.sprite->setVisible(part.visible);
            part.sprite->setOpacity(part.opacity);
            m_pPlayArea->addChild(part.sprite, part.z);
        }
        bulb.m_pNumberLabel = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
            "0", "fonts/Poppins-Medium.ttf", 28, eng::Size(0, 0), eng::TextHAlignment::Left, eng::TextVAlignment::Top, false);
        if (bulb.m_pNumberLabel != nullptr) {
            bulb.m_pNumberLabel->setColor(eng::Color3B(255, 255, 255));
            bulb.m_pNumberLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            bulb.m_pNumberLabel->setPosition(at - eng::Vec2(0.f, kLabelDrop));
            bulb.m_pNumberLabel->setVisible(false);
            m_pPlayArea->addChild(bulb.m_pNumberLabel, 14);
        }
        m_vecBulbInfo.push_back(bulb);
    }
}

void GamePlayOneLine::fnBuildLines() {
    // All entries are made before the first is drawn, because drawing a second pass reaches back
    // and changes an earlier entry.
    m_vecLineDrawInfo.assign(m_game.lines().size(), tagLINEDRAWINFO{});
    for (size_t i = 0; i < m_game.lines().size(); ++i) fnLineDraw(i);
}

// Lays the pictures of one record from its start cell towards its end cell. The coloured picture
// starts hidden and fnRefreshLines shows it once the rules say so. Records must be drawn in index
// order, since a second pass looks for its partner among the lower indexes.
void GamePlayOneLine::fnLineDraw(size_t index) {
    const float s = math()->fnScreenViewSizeScale();
    const int skin = m_nBulbSkin % 7 + 1;
    const LineRecord& rules = m_game.lines()[index];
    tagLINEDRAWINFO& line = m_vecLineDrawInfo[index];
    const eng::Vec2 pa = cellPoint(rules.start);
    const eng::Vec2 pb = cellPoint(rules.end);
    const float d = math()->fnDistanceOfPointInPoint(pa, pb);
    const float angle = math()->fnDegreeOfPointInPoint(pa, pb);
    auto place = [&](eng::Sprite* sprite, int z) {
        sprite->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        sprite->setPosition(pa);
        sprite->setRotation(angle);
        m_pPlayArea->addChild(sprite, z);
    };
    // Sets the picture's length by its texture rectangle instead of by scale, so a dotted pattern
    // isn't stretched on long lines.
    auto cut = [&](eng::Sprite* sprite) {
        sprite->setTextureRect(eng::Rect(0, 0, d, sprite->getContentSize().height));
        sprite->setScaleY(s);
    };

    // A second pass turns the first pass's drawn picture into the dotted one, laid along this entry.
    if (rules.pass == 2) {
        for (size_t r = 0; r < index; ++r) {
            // The partner is the first earlier record that accepts a step between this entry's
            // ends; the search stops there, whether or not that record has a picture to replace.
            if (!acceptsStep(m_game.lines()[r], rules.start, rules.end)) continue;
            tagLINEDRAWINFO& first = m_vecLineDrawInfo[r];
            if (first.m_pLineColor != nullptr) {
                first.m_pLineColor->removeFromParentAndCleanup(true);
                first.m_pLineColor = picture(numbered(kLineDotted, skin), false, false);
                if (first.m_pLineColor != nullptr) {
                    place(first.m_pLineColor, 6);
                    cut(first.m_pLineColor);
                    first.m_pLineColor->setVisible(false);
                }
            }
            break;
        }
    }
    if (rules.hasBase) {
        line.m_pLineBase = picture(rules.baseDotted ? kGreyDotted : kGreyNormal, false, false);
        if (line.m_pLineBase != nullptr) {
            place(line.m_pLineBase, 5);
            cut(line.m_pLineBase);
        }
    }
    line.m_pLineColor = picture(numbered(rules.colourDotted ? kLineDotted : kLine, skin), false, false);
    if (line.m_pLineColor != nullptr) {
        place(line.m_pLineColor, 6);
        if (rules.colourDotted) {
            cut(line.m_pLineColor);
        } else {
            // The plain picture is stretched instead of cut; a scale of d gives the length d for a
            // picture one unit wide.
            line.m_pLineColor->setScaleX(d);
            line.m_pLineColor->setScaleY(s);
        }
        line.m_pLineColor->setVisible(false);
    }
    if (rules.hasArrow) {
        // An unseen copy of the grey line carries the arrow, which thereby takes on the line's
        // place and angle. It is made transparent, not hidden, because the arrow is its child.
        line.m_pArrowParent = picture(kGreyNormal, false, false);
        line.m_pArrow = picture(kArrow, false, false);
        if (line.m_pArrowParent != nullptr) {
            place(line.m_pArrowParent, 8);
            cut(line.m_pArrowParent);
            line.m_pArrowParent->setOpacity(0);
            if (line.m_pArrow != nullptr) {
                const eng::Size grey = line.m_pArrowParent->getContentSize();
                const bool backwards = rules.type == kSecondToFirst;
                line.m_pArrow->setAnchorPoint(eng::Vec2(0.f, 0.5f));
                // The arrow sits near the end it leaves from. On a carrier 100 wide it stands at
                // 15 pointing forwards, or at 85 turned by 180 degrees for kSecondToFirst. The
                // width is read after the cut.
                line.m_pArrow->setPosition(eng::Vec2((backwards ? 0.85f : 0.15f) * grey.width, 0.5f * grey.height));
                line.m_pArrow->setRotation(backwards ? 180.f : 0.f);
                line.m_pArrowParent->addChild(line.m_pArrow);
            }
        }
    }
}

// Bulbs grow in 0.3 s and grey lines fade in over 0.5 s, so both are done when the 0.6 s timer
// ends the opening. The timer runs on this node, where stopAllActions in fnStageCreate can reach
// it.
void GamePlayOneLine::fnStartAction() {
    for (tagBULBINFO& bulb : m_vecBulbInfo) {
        if (bulb.m_pBulbOff == nullptr) continue;
        bulb.m_pBulbOff->setScale(0.f);
        bulb.m_pBulbOff->stopAllActions();
        bulb.m_pBulbOff->runAction(eng::ScaleTo::create(0.3f, 1.f));
    }
    for (tagLINEDRAWINFO& line : m_vecLineDrawInfo) {
        if (line.m_pLineBase == nullptr) continue;
        line.m_pLineBase->stopAllActions();
        line.m_pLineBase->setOpacity(0);
        line.m_pLineBase->runAction(eng::FadeIn::create(0.5f));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::CallFunc::create([this] { fnStageStartActionEnd(); })));
    m_bStageStartAction = true;
}

// Lets touches through again and tells the rules too, as both sides keep track of the opening.
void GamePlayOneLine::fnStageStartActionEnd() {
    m_bStageStartAction = false;
    m_game.openingEnded();
}

// Shifts the board node so that the middle of the bulbs lands where the node itself stood. It
// counts on fnStageCreate having reset position and scale. With no centre to be had, the board
// stays put.
void GamePlayOneLine::fnCentreBoard() {
    const float s = math()->fnScreenViewSizeScale();
    const std::optional<lumareef::PlanePoint> centre = m_game.bulbsCentre(s);
    if (!centre) return;
    const eng::Vec2 world = m_pPlayArea->convertToWorldSpace(eng::Vec2(centre->x, centre->y));
    const eng::Vec2 at = m_pPlayArea->getPosition();
    // With the node at (360, 700) and the bulbs' centre at (380, 650), the shift is (-20, 50) and
    // the node goes to (340, 750). This works while node positions and world points share one
    // scale and origin.
    m_pPlayArea->setPosition(at + (at - world));
}
