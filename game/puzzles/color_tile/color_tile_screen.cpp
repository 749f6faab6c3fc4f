// ColorTileGamePlay: the board's nodes, the tap with its lasers, the repair and penalty animations, hint and clear.
#include "puzzles/color_tile/color_tile_screen.h"

#include <array>
#include <cmath>
#include <string>

#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/tile_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/animation.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "play/board_to_result.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"

namespace ct = lumareef::color_tile;
using lumareef::Cell;

namespace {

constexpr const char* kSheet = "img/game/colortile/colortile.plist";
constexpr const char* kSheetTexture = "img/game/colortile/colortile.png";
// Centre of the board on the screen. fnInit and fnStageInit both place the play area here, and
// because its anchor is its middle, a board smaller than the full square stays centred.
const eng::Vec2 kBoardCentre{360.f, 692.f};  // design units

// Layers inside the play area, lowest first. Lasers, star and cross lie under the tiles, so a beam
// passes beneath a tile it crosses, and the tutorial hand is above them all.
constexpr int kBackdropZ = 0;
constexpr int kLineZ = 1;
constexpr int kMarkZ = 2;
constexpr int kTileZ = 3;
constexpr int kHandZ = 10000;

// Longer than what a removal shows: the laser takes 0.05 + 0.4 = 0.45 s and the flying copy 0.05 +
// 0.5 = 0.55 s, so the board is tested once both are over.
constexpr float kClearTestDelay = 0.6f;    // after a removing tap
// The penalty tiles pop in for 0.7 s; the test waits until they stand still.
constexpr float kPenaltyClearDelay = 0.8f;  // after a penalty that ran out of groups
// Covers the fill of the board, which waits 0.2 s and then pops for 0.7 s, so it is finished at
// 0.9 s.
constexpr float kCompleteHold = 1.5f;       // the filled board before it moves into the result layout
constexpr float kCompleteMove = 0.5f;

const eng::Color3B kRed{255, 0, 0};

// The tile's bounce: 0.7 s in all.
eng::FiniteTimeAction* popScales() {
    // The first step grows from whatever scale the sprite has, so callers set the scale to 0
    // beforehand. The last step must end at exactly 1, because taps are matched against the
    // sprite's bounding box. Each call builds a new action, as one action cannot drive several
    // sprites.
    return eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.1f, 1.f),
                                 eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 0.92f),
                                 eng::ScaleTo::create(0.1f, 1.02f), eng::ScaleTo::create(0.1f, 1.f));
}

// The closing wave's squash: 0.7 s.
eng::FiniteTimeAction* waveScales() {
    // Starts and ends at scale 1, so fnCompleteEnd can repeat it without a jump. Its 0.7 s equals
    // the two 0.35 s tints that run beside it.
    return eng::Sequence::create(eng::ScaleTo::create(0.2f, 0.8f), eng::ScaleTo::create(0.1f, 1.2f),
                                 eng::ScaleTo::create(0.1f, 0.9f), eng::ScaleTo::create(0.1f, 1.05f),
                                 eng::ScaleTo::create(0.1f, 0.975f), eng::ScaleTo::create(0.1f, 1.f));
}

eng::Color3B tileColour(int colour) { return GameData::getShareGameData()->fnTileColor_ColorValueAtIndex(colour); }
eng::Color3B completeColour(int index) {
    return GameData::getShareGameData()->fnTileColor_CompleteColorAtIndex(index);
}

// The game's shared random engine, as the rules take it.
class GameRandom final : public ct::RandomSource {
public:
    int draw(int min, int max) override { return GameMath::getShareGameMath()->fnRandom(min, max); }
    std::vector<int> order(int n) override { return GameMath::getShareGameMath()->fnRandomNumber(0, n - 1); }
};

int random(int min, int max) { return GameMath::getShareGameMath()->fnRandom(min, max); }

// How a removed tile leaves, by its direction code: sideways shots fly far to their side; vertical ones hop up or
// dip, spinning either way.
struct FlightRule {
    int dxSign;    // 0: no sideways flight, else random(150, 300) that way
    int extraSign;  // 0: no extra jump height, else random(extraMin, extraMax) that way
    int extraMin;
    int extraMax;
    int spin;  // 0: drawn
};
// Indexed by the direction code, so the rows must stay in the order right, down, left, up. With
// the base jump of 100, a tile hit downwards hops 70 to 90 high, one hit upwards 150 to 200, and a
// sideways one exactly 100.
constexpr std::array<FlightRule, ct::kDirections> kFlights = {{
    {1, 0, 0, 0, 1},
    {0, -1, 10, 30, 0},
    {-1, 0, 0, 0, -1},
    {0, 1, 50, 100, 0},
}};

}  // namespace

ColorTileGamePlay::ColorTileGamePlay() {
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(kSheet, kSheetTexture);
}

ColorTileGamePlay::~ColorTileGamePlay() { GameImageMgr::getShareGameImageMgr()->fnImageFileDestroyPlist(kSheet); }

// The play area is built on the first call only; a later call keeps it and just builds the current
// stage again.
void ColorTileGamePlay::fnInit() {
    if (m_pPlayArea == nullptr) {
        const float k = GameMath::getShareGameMath()->fnScreenViewSizeScale();
        m_pPlayArea = eng::Node::create();
        m_pPlayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pPlayArea->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), kBoardCentre));
        m_pPlayArea->setContentSize(eng::Size(ct::kBoardSide * k, ct::kBoardSide * k));
        addChild(m_pPlayArea, 1);
    }
    fnStateCreate(false);
}

// Brings everything back to the state before a stage, so that fnStateCreate can build, or refuse,
// from a clean start. The play area and the marks are kept for the next board; backdrop, tiles and
// lines are removed.
void ColorTileGamePlay::fnStageInit() {
    // Pending clear tests and penalty timers belong to the old board.
    stopAllActions();
    // The lock is normally released by the last step of a tile's exchange animation. Removing the
    // tiles below drops that step, so without this line a restart during a repair would leave taps
    // and hints blocked.
    m_bShuffleLock = false;
    if (m_pPlayArea == nullptr) return;
    const float k = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    // The end of a stage moves the play area into the result layout, and each stage shrinks its
    // size to the cells. Both are undone here so that the next board does not inherit them.
    m_pPlayArea->stopAllActions();
    m_pPlayArea->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), kBoardCentre));
    m_pPlayArea->setContentSize(eng::Size(ct::kBoardSide * k, ct::kBoardSide * k));
    m_pPlayArea->setScale(1.f);
    if (m_pPlayAreaBG != nullptr) {
        m_pPlayAreaBG->removeFromParentAndCleanup(true);
        m_pPlayAreaBG = nullptr;
    }
    // Labels and covers are children of the tile sprites and go with them. The list is cleared
    // right after, since its pointers are no longer valid.
    for (tagCOLORTILETILEINFO& tile : m_vecTile)
        if (tile.m_pTile != nullptr) tile.m_pTile->removeFromParentAndCleanup(true);
    m_vecTile.clear();
    for (eng::Sprite* line : m_vecLine) line->removeFromParentAndCleanup(true);
    m_vecLine.clear();
    // The marks are reused, not rebuilt. A laser stopped halfway through its fade would keep the
    // lower opacity, hence the reset to 255.
    for (eng::Sprite* mark : {m_pLaser[0], m_pLaser[1], m_pLaser[2], m_pLaser[3], m_pStar, m_pCross}) {
        if (mark == nullptr) continue;
        mark->stopAllActions();
        mark->setVisible(false);
        mark->setOpacity(255);
    }
    // A build refused for bad data must not leave the last stage's tutorial hand over an empty board.
    removeHand();
    // With an empty board tileAt finds no cell, so late callers get null instead of an entry of
    // the old stage.
    m_Board = {};
    m_bCleared = false;
}

// Clearing m_pStageData is what makes the refusal hold: taps, hints, the clear test and the
// tutorial all test it before they do anything.
bool ColorTileGamePlay::refuseStage(int stage, const char* why) {
    eng::log("### color tile stage %d %s ###", stage, why);
    m_pStageData = nullptr;
    GamePlayBase::fnStageMissing(eGAME_NAME_COLOR_TILE, stage);
    return false;
}

// Builds the current stage. The old board is cleared before the record is looked up, so a missing
// or refused stage leaves an empty area rather than the previous puzzle.
void ColorTileGamePlay::fnStateCreate(bool reset) {
    if (m_pPlayArea == nullptr) return;  // fnInit builds the play area first
    fnStageInit();
    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_COLOR_TILE);
    m_pStageData = fnStageRecordOrMissing(eGAME_NAME_COLOR_TILE, stage,
                                          GameData::getShareGameData()->fnGetColorTileDataAtStage(stage));
    if (m_pStageData == nullptr) return;
    ct::StageBoard read = ct::boardOf(*m_pStageData);
    const float k = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    // An invalid size and a cell size that comes out as 0 both end in the same refusal. Example at
    // view scale 1: a board of 9 x 7 cells gets 630 / 9 = 70 per cell and an area of 630 x 490.
    const int m = read.sizeValid ? ct::cellSizeOf(k, read.board.size) : 0;
    if (m < 1) {
        refuseStage(stage, "has a board size that cannot be laid out");
        return;
    }
    if (read.emptyColourGroups > 0)
        eng::log("### color tile stage %d: %d colour group(s) numbered 0 skipped ###", stage, read.emptyColourGroups);

    fnStageBuildPrologue(reset);
    // Cell size and board must be set before the build calls below, because buildTiles,
    // buildGridLines, buildMarks and cellCentre read them from the members.
    m_nCellSize = m;
    m_Board = std::move(read.board);
    const ct::Board& board = m_Board;
    m_pPlayArea->setContentSize(eng::Size(float(board.size.columns * m), float(board.size.rows * m)));

    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    // The second rectangle is the part that stretches: of the 106 x 106 image, 33 units at the
    // left and right keep their shape while the middle 40 x 36 grows to the board's size.
    if (eng::Scale9Sprite* backdrop = images->fnScale9SpriteCreateImgAtCash("bg.png", eng::Rect(0.f, 0.f, 106.f, 106.f),
                                                                            eng::Rect(33.f, 36.f, 40.f, 36.f), false)) {
        backdrop->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size size = m_pPlayArea->getContentSize();
        backdrop->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
        backdrop->setContentSize(size);
        backdrop->setColor(eng::Color3B(229, 252, 255));
        m_pPlayArea->addChild(backdrop, kBackdropZ);
        m_pPlayAreaBG = backdrop;
    }
    buildTiles();
    buildGridLines();
    for (int i = 0; i < int(board.colours.size()); ++i)
        if (board.colours[size_t(i)] != ct::kEmpty) {
            // Entry i is the tile of board index i, because buildTiles appends row by row from the
            // bottom row, the order of the board's colours.
            tagCOLORTILETILEINFO& tile = m_vecTile[size_t(i)];
            if (tile.m_pTile == nullptr) continue;
            tile.m_pTile->setVisible(true);
            tile.m_pTile->setColor(tileColour(board.colours[size_t(i)]));
            if (tile.m_pLabel != nullptr) tile.m_pLabel->setString(std::to_string(board.colours[size_t(i)]));
        }
    buildMarks();
    // Comes after the tiles are built: the hand finds its first cell through tileAt, which gives
    // null until there is one tile entry per cell.
    fnTutorialInit();
}

// Makes one entry for each cell, with or without a colour, and leaves the sprites hidden. Empty
// cells need a sprite too, both to be tapped and to be shown when a tile is added later.
void ColorTileGamePlay::buildTiles() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    const bool numbers = GameUserData::getShareGameUserData()->getColorBlindness();
    const float m = float(m_nCellSize);
    m_vecTile.reserve(m_Board.colours.size());
    for (int y = 0; y < m_Board.size.rows; ++y)
        for (int x = 0; x < m_Board.size.columns; ++x) {
            tagCOLORTILETILEINFO tile;
            tile.m_MapPos = {x, y};
            tile.m_pTile = images->fnCreateImgAtCash("tile.png", false);
            if (tile.m_pTile != nullptr) {
                eng::Sprite* sprite = tile.m_pTile;
                sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                sprite->setPosition(cellCentre(tile.m_MapPos));
                // The sprite is made exactly one cell large, so the bounding boxes cover the board
                // without gaps and a touch finds its cell.
                sprite->setContentSize(eng::Size(m, m));
                sprite->setVisible(false);
                tile.m_pLabel = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
                    "1", "", 40.f, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
                if (tile.m_pLabel != nullptr) {
                    eng::Label* label = tile.m_pLabel;
                    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                    label->setPosition(eng::Vec2(m / 2.f, m / 2.f));
                    label->setTextColor(eng::Color4B(255, 255, 255, 255));
                    // Fits the digits to the cell whatever height the font gives: with 70-unit
                    // cells the label is scaled to 0.65 * 70 = 45.5 units high.
                    if (label->getContentSize().height > 0.f)
                        label->setScale(0.65f * m / label->getContentSize().height);
                    // The label is created even when numbers are off, so
                    // fnColorBlindnessChangeGame can switch them during a stage by visibility
                    // alone.
                    label->setVisible(numbers);
                    sprite->addChild(label);
                }
                if (eng::Sprite* cover = images->fnCreateImgAtCash("tilecover.png", false)) {
                    cover->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                    cover->setPosition(eng::Vec2(m / 2.f, m / 2.f));
                    cover->setContentSize(eng::Size(m, m));
                    sprite->addChild(cover);
                }
                m_pPlayArea->addChild(sprite, kTileZ);
            }
            // Appended even when the sprite could not be created. Skipping it would shift later
            // entries against the board's indices; users of an entry test its sprite for null
            // instead.
            m_vecTile.push_back(tile);
        }
}

void ColorTileGamePlay::buildGridLines() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    const int m = m_nCellSize;
    const int w = m_Board.size.columns;
    const int h = m_Board.size.rows;
    const auto line = [&](eng::Vec2 anchor, eng::Vec2 at, float scaleX, float scaleY) {
        eng::Sprite* sprite = images->fnCreateImgAtCash("tileline.png", false);
        if (sprite == nullptr) return;
        sprite->setColor(eng::Color3B(180, 180, 180));
        sprite->setOpacity(100);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        sprite->setScale(scaleX, scaleY);
        m_pPlayArea->addChild(sprite, kLineZ);
        m_vecLine.push_back(sprite);
    };
    // Only the lines between cells are drawn, not the outer edge: 7 rows of 70 units give six
    // lines, at heights 69, 139 and so on up to 419.
    for (int r = 1; r < h; ++r)
        line(eng::Vec2(0.f, 0.5f), eng::Vec2(-1.f, float(r * m - 1)), float(w * m + 1), 2.f);
    for (int c = 1; c < w; ++c)
        line(eng::Vec2(0.5f, 0.f), eng::Vec2(float(c * m - 1), -1.f), 2.f, float(h * m + 1));
}

// Creates the lasers, star and cross on the first board and only resizes star and cross on later
// ones. They are children of the play area, which outlives the stages.
void ColorTileGamePlay::buildMarks() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    if (m_pLaser[0] == nullptr && m_pStar == nullptr && m_pCross == nullptr) {
        for (int u = 0; u < ct::kDirections; ++u) {
            m_pLaser[size_t(u)] = images->fnCreateImgAtCash("laser.png", false);
            if (m_pLaser[size_t(u)] == nullptr) continue;
            // The beam image lies along the x axis, and a quarter turn per direction code points
            // it right, down, left and up in that order.
            m_pLaser[size_t(u)]->setRotation(90.f * float(u));
            m_pLaser[size_t(u)]->setVisible(false);
            m_pPlayArea->addChild(m_pLaser[size_t(u)], kMarkZ);
        }
        m_pStar = images->fnCreateImgAtCash("star.png", false);
        m_pCross = images->fnCreateImgAtCash("x.png", false);
        for (eng::Sprite* mark : {m_pStar, m_pCross}) {
            if (mark == nullptr) continue;
            mark->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            mark->setVisible(false);
            m_pPlayArea->addChild(mark, kMarkZ);
        }
        if (m_pCross != nullptr) m_pCross->setColor(kRed);
    }
    // Half a cell wide on every board, not only the first one built.
    for (eng::Sprite* mark : {m_pStar, m_pCross})
        if (mark != nullptr && mark->getContentSize().width > 0.f)
            mark->setScale(float(m_nCellSize) / 2.f / mark->getContentSize().width);
}

// Position inside the play area, measured from its bottom-left corner. With 70-unit cells, column
// 2 of row 1 has its centre at (175, 105).
eng::Vec2 ColorTileGamePlay::cellCentre(Cell position) const {
    const float m = float(m_nCellSize);
    return {float(position.column) * m + m / 2.f, float(position.row) * m + m / 2.f};
}

// The one way from a cell to its tile entry; null off the board or while the entries do not match
// the board. The pointer is good only until fnStageInit clears the list.
tagCOLORTILETILEINFO* ColorTileGamePlay::tileAt(Cell position) {
    if (!m_Board.contains(position) || m_vecTile.size() != m_Board.colours.size()) return nullptr;
    return &m_vecTile[size_t(m_Board.indexOf(position))];
}

tagCOLORTILETILEINFO* ColorTileGamePlay::fnFindTileInfoAtMapPos(Cell position) { return tileAt(position); }

tagCOLORTILETILEINFO* ColorTileGamePlay::fnFindTileInfoAtTouch(eng::Touch* touch) {
    if (touch == nullptr || m_pPlayArea == nullptr) return nullptr;
    // Tile positions are relative to the play area, so the touch is brought into the same space
    // before the boxes are compared.
    const eng::Vec2 local = m_pPlayArea->convertToNodeSpace(touch->getLocation());
    // Hidden sprites count: an empty cell is tapped through its hidden tile.
    for (tagCOLORTILETILEINFO& tile : m_vecTile)
        if (tile.m_pTile != nullptr && tile.m_pTile->getBoundingBox().containsPoint(local)) return &tile;
    return nullptr;
}

// Claims every touch so that its end arrives in onTouchEnded. A tap counts where the finger lifts,
// not where it came down.
bool ColorTileGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void ColorTileGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void ColorTileGamePlay::onKeyPressed(eng::KeyCode /*keyCode*/, eng::Event* /*event*/) {}

void ColorTileGamePlay::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_pStageData == nullptr || m_bCleared || m_bShuffleLock) return;
    tagCOLORTILETILEINFO* tapped = fnFindTileInfoAtTouch(touch);
    // Only an empty cell counts as a tap. Touching a tile does nothing and brings no penalty.
    if (tapped == nullptr || m_Board.colourAt(tapped->m_MapPos) != ct::kEmpty) return;
    if (fnIsTutorial()) {
        // Both pointers lead into m_vecTile, so comparing them compares cells. In stage 1 only the
        // cell under the hand is accepted; once no cell is left to show, the right side is null
        // and the tap is ignored.
        if (tapped != fnCurrentTutorialHandPosition()) return;
        ++m_nTutorialStep;
        tagCOLORTILETILEINFO* next = fnCurrentTutorialHandPosition();
        if (next != nullptr && m_pTutorialHand != nullptr) m_pTutorialHand->setPosition(cellCentre(next->m_MapPos));
    }
    const Cell from = tapped->m_MapPos;
    // The board changes here at once and the animations follow. A quick second tap is therefore
    // judged against the new board even while lasers are still running.
    const std::vector<ct::Removal> removed = ct::tap(m_Board, from);
    // A tap takes at most one tile per direction, so each of the four lasers fires at most once in
    // this loop.
    for (const ct::Removal& removal : removed) {
        hideRemoved(removal.cell, removal.direction);
        fireLaser(removal.direction, cellCentre(from), cellCentre(removal.cell));
    }
    if (!removed.empty()) {
        flash(m_pStar, cellCentre(from));
        GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Laser", 0);
        // Each removing tap starts its own timer, so several tests can be pending together;
        // fnCompleteCheck ignores those that arrive after the clear.
        runAfter(kClearTestDelay, &ColorTileGamePlay::fnCompleteCheck);
        return;
    }
    flash(m_pCross, cellCentre(from));
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Dont_Move", 0);
    fnWrongTouch();
}

// The timer is an action of this node, which is how the stopAllActions call in fnStageInit cancels
// it on a restart.
void ColorTileGamePlay::runAfter(float seconds, void (ColorTileGamePlay::*call)()) {
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create([this, call] { (this->*call)(); })));
}

// The board already holds the cell as empty when this runs. The old colour survives only in the
// sprite, and launchFlyingCopy takes it from there.
void ColorTileGamePlay::hideRemoved(Cell position, int direction) {
    tagCOLORTILETILEINFO* tile = tileAt(position);
    if (tile == nullptr || tile->m_pTile == nullptr) return;
    // A tile still popping in must not show itself again, and its hidden sprite keeps the cell's full size:
    // empty cells are tapped through it.
    tile->m_pTile->stopAllActions();
    tile->m_pTile->setScale(1.f);
    tile->m_pTile->setVisible(false);
    launchFlyingCopy(*tile->m_pTile, direction);
}

void ColorTileGamePlay::fireLaser(int direction, eng::Vec2 from, eng::Vec2 to) {
    eng::Sprite* laser = m_pLaser[size_t(direction)];
    if (laser == nullptr) return;
    // Kept per direction because the end callback receives only the laser node and needs to know
    // where the beam hit.
    m_LaserTarget[size_t(direction)] = to;
    const float width = laser->getContentSize().width;
    // Tapped cell and tile share a row or a column, so one of the two differences is 0 and the sum
    // is the beam's length. Three cells of 70 units are 210, which a 105-unit image reaches at
    // scale 2.
    const float distance = std::fabs(to.x - from.x) + std::fabs(to.y - from.y);
    laser->stopAllActions();
    laser->setOpacity(255);
    laser->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    laser->setPosition(from);
    laser->setScale(0.f, 1.f);
    laser->setColor(kRed);
    laser->runAction(eng::Sequence::create(
        eng::Show::create(), eng::ScaleTo::create(0.05f, width > 0.f ? distance / width : 0.f, 1.f),
        eng::CallFuncN::create([this](eng::Node* node) { fnLaserEndAnimation(node); })));
}

void ColorTileGamePlay::fnLaserEndAnimation(eng::Node* laser) {
    if (laser == nullptr) return;
    for (int u = 0; u < ct::kDirections; ++u) {
        if (m_pLaser[size_t(u)] != laser) continue;
        // The beam shrinks towards the tile it hit.
        laser->setAnchorPoint(eng::Vec2(1.f, 0.5f));
        // Anchor and position move from the beam's start to its end together. The fully grown beam
        // therefore stays where it is drawn, and only the shrinking that follows has a new fixed
        // point.
        laser->setPosition(m_LaserTarget[size_t(u)]);
        // The closing fade-in of 0 s brings the opacity back after the laser is hidden, so the
        // next shot does not start transparent.
        laser->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(0.4f, 0.f), eng::FadeOut::create(0.4f)), eng::Hide::create(),
            eng::FadeIn::create(0.f)));
    }
}

void ColorTileGamePlay::flash(eng::Sprite* mark, eng::Vec2 at) {
    if (mark == nullptr) return;
    // There is one star and one cross for all taps. Without the stop, the hide step of an earlier
    // flash would cut the new one short.
    mark->stopAllActions();
    mark->setPosition(at);
    mark->runAction(eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(0.3f), eng::Hide::create()));
}

// The flight uses a separate sprite, so the cell's own tile is free to pop in again at once. The
// copy is not listed in m_vecTile; it removes itself through fnReleaseImg as its last step.
void ColorTileGamePlay::launchFlyingCopy(const eng::Sprite& tile, int direction) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    eng::Sprite* copy = images->fnCreateImgAtCash("tile.png", false);
    if (copy == nullptr) return;
    copy->setAnchorPoint(tile.getAnchorPoint());
    copy->setPosition(tile.getPosition());
    copy->setContentSize(tile.getContentSize());
    copy->setColor(tile.getColor());
    if (eng::Sprite* cover = images->fnCreateImgAtCash("tilecover.png", false)) {
        cover->setBlendFunc(eng::BlendFunc::additive());
        cover->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        cover->setPosition(eng::Vec2(tile.getContentSize().width / 2.f, tile.getContentSize().height / 2.f));
        cover->setContentSize(tile.getContentSize());
        copy->addChild(cover);
    }
    m_pPlayArea->addChild(copy, tile.getLocalZOrder());
    const FlightRule& rule = kFlights[size_t(direction) % kFlights.size()];
    const float dx = rule.dxSign != 0 ? float(rule.dxSign * random(150, 300)) : 0.f;
    const float extra = rule.extraSign != 0 ? float(rule.extraSign * random(rule.extraMin, rule.extraMax)) : 0.f;
    const float spin = rule.spin != 0 ? float(rule.spin) : (random(0, 1) == 1 ? 1.f : -1.f);
    // Between a half and a full turn, 180 to 360 degrees, with the sign giving the side.
    const float turn = spin * float(180 + random(0, 180));
    // The 0.05 s wait is the time the beam needs to reach the tile. The fade fills the second half
    // of the 0.5 s flight.
    copy->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.05f),
        eng::Spawn::create(eng::JumpBy::create(0.5f, eng::Vec2(dx, -100.f), 100.f + extra, 1),
                           eng::RotateBy::create(0.5f, turn),
                           eng::Sequence::create(eng::DelayTime::create(0.25f), eng::FadeOut::create(0.25f))),
        eng::CallFuncN::create([this](eng::Node* node) { fnReleaseImg(node); })));
}

void ColorTileGamePlay::fnReleaseImg(eng::Node* node) {
    if (node != nullptr) node->removeFromParentAndCleanup(true);
}

// Shows a tile that the rules have just added. The colour is read back from the board, so the
// board must be changed before this is called.
void ColorTileGamePlay::popIn(Cell position) {
    tagCOLORTILETILEINFO* tile = tileAt(position);
    if (tile == nullptr || tile->m_pTile == nullptr) return;
    const int colour = m_Board.colourAt(position);
    tile->m_pTile->stopAllActions();
    tile->m_pTile->setColor(tileColour(colour));
    if (tile->m_pLabel != nullptr) tile->m_pLabel->setString(std::to_string(colour));
    tile->m_pTile->setScale(0.f);
    tile->m_pTile->setVisible(true);
    tile->m_pTile->runAction(popScales());
}

// Removes one whole colour group for a price. Everything that could refuse the hint is tested
// before the board changes, and an empty group list counts too, since the player would pay for
// nothing.
void ColorTileGamePlay::fnHint(int price) {
    if (m_pStageData == nullptr || m_pStageData->m_nStage == 1 || m_Board.groups.empty()) return;
    // During a repair exchange the tiles are mid-animation; the hint waits as taps do.
    if (m_bCleared || m_bShuffleLock) return;
    if (!lumareef::hintAffordable(price)) return;
    GameRandom draws;
    // There is no tapped cell here, so each tile gets a random direction for its flight and no
    // laser is fired.
    for (Cell c : ct::removeRandomGroup(m_Board, draws)) hideRemoved(c, random(0, 3));
    fnCompleteCheck();
    lumareef::chargeHint(price);
}

bool ColorTileGamePlay::fnIsTutorial() const { return m_pStageData != nullptr && m_pStageData->m_nStage == 1; }

void ColorTileGamePlay::fnTutorialInit() {
    removeHand();
    m_nTutorialStep = 0;
    if (!fnIsTutorial()) return;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    m_pTutorialHand = eng::Sprite::create();
    eng::Animation* frames = eng::Animation::create();
    frames->addSpriteFrameWithFile(images->fnTransformToFitTheTheme("game/colortile/pipe_tuto_hand0001.png"));
    frames->addSpriteFrameWithFile(images->fnTransformToFitTheTheme("game/colortile/pipe_tuto_hand0002.png"));
    frames->setDelayPerUnit(0.3f);
    if (!frames->getFrames().empty()) m_pTutorialHand->setSpriteFrame(frames->getFrames().front()->getSpriteFrame());
    m_pTutorialHand->runAction(eng::RepeatForever::create(eng::Animate::create(frames)));
    // The anchor marks the spot of the hand image that lands on the cell's centre when the
    // position is set.
    m_pTutorialHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
    m_pPlayArea->addChild(m_pTutorialHand, kHandZ);
    if (eng::Sprite* tapFlash = images->fnCreateImg("ui/img_hand_eff.png", false, false, false, false)) {
        tapFlash->setAnchorPoint(eng::Vec2(1.f, 0.f));
        tapFlash->setPosition(eng::Vec2(43.f, 115.f));
        tapFlash->setVisible(false);
        // One cycle lasts 0.6 s, the same as the hand's two frames of 0.3 s, so flash and hand
        // stay in step.
        tapFlash->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Hide::create(), eng::DelayTime::create(0.3f), eng::Show::create(), eng::DelayTime::create(0.3f))));
        m_pTutorialHand->addChild(tapFlash);
    }
    // A stage 1 without the tutorial's cells keeps the hand out of sight.
    tagCOLORTILETILEINFO* first = fnCurrentTutorialHandPosition();
    m_pTutorialHand->setVisible(first != nullptr);
    if (first != nullptr) m_pTutorialHand->setPosition(cellCentre(first->m_MapPos));
}

void ColorTileGamePlay::removeHand() {
    if (m_pTutorialHand == nullptr) return;
    m_pTutorialHand->removeFromParentAndCleanup(true);
    // Set to null because onTouchEnded and later calls of this method test the pointer.
    m_pTutorialHand = nullptr;
}

// Null when the step has no cell and also when the cell lies off this board.
tagCOLORTILETILEINFO* ColorTileGamePlay::fnCurrentTutorialHandPosition() {
    const std::optional<Cell> cell = ct::tutorialCell(m_nTutorialStep);
    return cell ? tileAt(*cell) : nullptr;
}

// Runs after removals, hints and some penalties. With tiles left it only looks for a blocked board
// and repairs it; with none left it starts the closing sequence.
void ColorTileGamePlay::fnCompleteCheck() {
    // A clear test still pending from an earlier tap finds the stage already cleared.
    if (m_pStageData == nullptr || m_bCleared) return;
    if (m_Board.tileCount() > 0) {
        if (fnShuffleCheck()) {
            fnShuffle();
            // At most one more round if the first repair was not enough. The fixed number keeps a
            // board that resists repair from holding the game in a loop.
            if (fnShuffleCheck()) fnShuffle();
        }
        return;
    }
    removeHand();
    fnCompleteActionStart();
    // The second pair is the one the closing wave swings between.
    GameRandom draws;
    const auto [a, b] = ct::completionPair(draws);
    m_nCompleteA = a;
    m_nCompleteB = b;
    for (tagCOLORTILETILEINFO& tile : m_vecTile) {
        if (tile.m_pTile == nullptr) continue;
        tile.m_pTile->setVisible(true);
        tile.m_pTile->setScale(0.f);
        tile.m_pTile->setColor(completeColour(a));
        if (tile.m_pLabel != nullptr) tile.m_pLabel->setVisible(false);
        tile.m_pTile->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), popScales()));
    }
}

void ColorTileGamePlay::fnCompleteActionStart() {
    // From here on taps, hints and pending clear tests return early.
    m_bCleared = true;
    for (eng::Sprite* line : m_vecLine) line->setVisible(false);
    GameRandom draws;
    const auto [a, b] = ct::completionPair(draws);
    m_nCompleteA = a;
    m_nCompleteB = b;
    const eng::Color3B colour = completeColour(a);
    // The whole board, empty cells included, fills with one colour.
    for (tagCOLORTILETILEINFO& tile : m_vecTile) {
        if (tile.m_pTile == nullptr) continue;
        // Ends a pop or exchange still running on the tile, which would otherwise fight with the
        // fill over scale and colour.
        tile.m_pTile->stopAllActions();
        tile.m_pTile->setVisible(true);
        tile.m_pTile->setScale(0.f);
        tile.m_pTile->setColor(colour);
        if (tile.m_pLabel != nullptr) tile.m_pLabel->setVisible(false);
        tile.m_pTile->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::TintTo::create(0.f, colour),
                                                      popScales()));
    }
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    // The result screen and the wave start only after the board has been held and moved, as they
    // hang on the callback.
    lumareef::moveBoardToResult(*m_pPlayArea, kCompleteHold, kCompleteMove, {.then = [this] {
                                    fnResultUIShow();
                                    fnCompleteEnd();
                                }});
    GameUIMgr::getShareGameUIMgr()->setResultAction(true);
}

void ColorTileGamePlay::fnResultUIShow() { GameUIMgr::getShareGameUIMgr()->fnGamePlayUIResultAction(); }

void ColorTileGamePlay::fnCompleteEnd() {
    const int w = m_Board.size.columns;
    const int h = m_Board.size.rows;
    // Number of diagonals with the same column + row. A board of 9 x 7 has 15, numbered 0 to 14.
    const int n = w + h - 1;
    const eng::Color3B from = completeColour(m_nCompleteB);
    const eng::Color3B to = completeColour(m_nCompleteA);
    // Anti-diagonal d starts d × 0.1 s into each period: the wave runs from the bottom-left corner to the top-right.
    for (int d = 0; d < n; ++d)
        for (int y = 0; y < h; ++y) {
            // The column d - y often falls outside the board; tileAt then gives null and the cell
            // is skipped, so the loop needs no limits of its own.
            tagCOLORTILETILEINFO* tile = tileAt({d - y, y});
            if (tile == nullptr || tile->m_pTile == nullptr) continue;
            // Wait before and after add up to n * 0.1 s for every tile, so all periods are equal
            // and the wave never drifts. On 9 x 7 the tile at column 2, row 3 waits 0.5 s, moves
            // 0.7 s and waits 1.0 s: 2.2 s in all.
            tile->m_pTile->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::DelayTime::create(float(d) * 0.1f),
                eng::Spawn::create(waveScales(),
                                   eng::Sequence::create(eng::TintTo::create(0.35f, from), eng::TintTo::create(0.35f, to))),
                eng::DelayTime::create(float(n) * 0.1f - float(d) * 0.1f))));
        }
}

void ColorTileGamePlay::fnColorBlindnessChangeGame() {
    // The filled board of a clear shows no numbers.
    const bool numbers = GameUserData::getShareGameUserData()->getColorBlindness() && !m_bCleared;
    // Changing visibility is enough, because the label texts are updated with the colours even
    // while hidden.
    for (tagCOLORTILETILEINFO& tile : m_vecTile)
        if (tile.m_pLabel != nullptr) tile.m_pLabel->setVisible(numbers);
}

void ColorTileGamePlay::fnActionStop() { m_bShuffleLock = false; }

// True means that the board is blocked and needs a repair, not that it is in order.
bool ColorTileGamePlay::fnShuffleCheck() const { return ct::stuck(m_Board); }

// One repair round in two stages: single tiles get partners first, and only if that opens no move
// are colours exchanged around an empty cell. When no exchange is found the board stays as it is.
void ColorTileGamePlay::fnShuffle() {
    GameRandom draws;
    for (const ct::NewTile& partner : ct::addPartners(m_Board, draws)) popIn(partner.cell);
    if (!fnShuffleCheck()) return;
    if (const std::optional<ct::Exchange> exchange = ct::exchangeOnce(m_Board, draws)) {
        animateExchanged(exchange->first);
        animateExchanged(exchange->second);
    }
}

// Serves both forms of an exchange by looking at the board after it: a cell that is now empty
// shrinks away, one with a colour shrinks and pops up in it.
void ColorTileGamePlay::animateExchanged(Cell position) {
    tagCOLORTILETILEINFO* tile = tileAt(position);
    if (tile == nullptr || tile->m_pTile == nullptr) return;
    eng::Sprite* sprite = tile->m_pTile;
    const int colour = m_Board.colourAt(position);
    // The tile may be a partner that fnShuffle popped in a moment ago, so that animation has to
    // end first.
    sprite->stopAllActions();
    if (colour == ct::kEmpty) {
        // Back to scale 1 once hidden, since a sprite left at scale 0 could not be found by a tap
        // on the now empty cell.
        sprite->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.f), eng::Hide::create(),
                                                eng::ScaleTo::create(0.f, 1.f)));
        return;
    }
    if (tile->m_pLabel != nullptr) tile->m_pLabel->setString(std::to_string(colour));
    // Blocks taps and hints until fnActionStop runs at the end of this sequence, after 0.3 + 0.7 =
    // 1 s. Each exchange has at least one coloured cell, so the lock is set for both forms.
    m_bShuffleLock = true;
    // The colour changes while the tile is at scale 0. The show step is for a cell that was empty
    // before: its hidden sprite shrinks unseen and appears with the pop.
    sprite->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.f), eng::TintTo::create(0.f, tileColour(colour)),
                                            eng::Show::create(), popScales(),
                                            eng::CallFunc::create([this] { fnActionStop(); })));
}

void ColorTileGamePlay::fnWrongTouch() {
    GameRandom draws;
    const ct::Penalty penalty = ct::wrongTapPenalty(m_Board, draws);
    // Nothing was added in this case, so there is no animation to wait for and the test runs at
    // once.
    if (penalty.clearTestNow) {
        fnCompleteCheck();
        return;
    }
    for (const ct::NewTile& tile : penalty.added) popIn(tile.cell);
    if (penalty.clearTestLater) runAfter(kPenaltyClearDelay, &ColorTileGamePlay::fnCompleteCheck);
}
