// PipeGamePlay: the board build, the tile pictures, taps, undo, hints and the tutorial hand.
#include "puzzles/pipe/pipe_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/game_math.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/line_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/animation.h"
#include "engine/log.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "play/puzzle_board_node.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/pipe/pipe_pictures.h"
#include "puzzles/stage_table_record.h"

namespace {

namespace pipe = lumareef::pipe;

// Draws the Pipe board and turns taps, undo and hints into moves. The rules in m_pGame hold the
// state on plain values, while m_vecTile holds the sprites under the same indices. A move changes
// the rules first; the pictures then turn to the rotation the rules already hold, and a timed
// action ends the move, runs the flow check and refreshes the pictures from its result.
// fnStageCreate depends on its order: reset, record, colours, rules, grid, ends, pictures, then
// the tutorial hand, as later steps read what earlier ones left.
constexpr const char* kSheetPlist = "img/game/pipeplay/pipe_play.plist";
constexpr const char* kSheetTexture = "img/game/pipeplay/pipe_play.png";
constexpr const char* kBackground = "game/pipeplay/pipe_bg_01.png";
const eng::Vec2 kBoardPoint{360.f, 700.f};  // design point of the board's centre
constexpr float kBoardSide = 710.f;         // design units
constexpr float kBoardScale = 0.95f;
// Stacking inside the play area, where the background lies at 1: hit tiles, bulbs, end caps, goal
// glows, then the lines at 9 to 11. A layer 1 line is at 10 when grey and 11 when coloured, so it
// covers layer 0 at 9 either way.
constexpr int kHitZ = 3;
constexpr int kBulbZ = 4;
constexpr int kEndCapZ = 5;
constexpr int kGoalGlowZ = 7;
constexpr int kLineZ = 9;  // layer 1 two above when coloured, one above when grey
constexpr int kHandZ = 10000;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }
void playSound(const char* name, int index) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, index); }

using pipe::numbered;

// Picks the layers whose pictures follow an undo or a hint; the stubs of sources and goals keep
// their angle.
bool turnable(int kind) { return kind == pipe::kStraight || kind == pipe::kCurve || kind == pipe::kCross; }

// Takes the pointer by reference so that the caller's field is null afterwards. Children leave
// with the sprite, so a field that points at a child has to be cleared separately.
void removeSprite(eng::Sprite*& sprite) {
    if (sprite != nullptr) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

}  // namespace

PipeGamePlay::PipeGamePlay() : m_sheet(kSheetPlist, kSheetTexture) {}

// The sprites go with the node tree; the rules are the screen's own, and the sheet goes after them.
PipeGamePlay::~PipeGamePlay() { m_pGame.reset(); }

void PipeGamePlay::fnInit() {
    // The play area is made once; later calls only rebuild the stage. The background needs the
    // area's size and parent, so the area has to exist before it.
    if (m_pPlayArea == nullptr) {
        m_pPlayArea = lumareef::createBoardNode(*this, kBoardPoint, eng::Size(kBoardSide, kBoardSide), kBoardScale);
        fnCreateBackground();
        addChild(m_pPlayArea);
    }
    fnStageCreate(false);
}

void PipeGamePlay::fnCreateBackground() {
    m_pBackground = images()->fnCreateImg(kBackground, false, false, false, false);
    // A null picture is tolerated: the field stays null, and fnStageInit tries again at the next
    // stage.
    if (m_pBackground == nullptr) return;
    const eng::Size board = m_pPlayArea->getContentSize();
    m_pBackground->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pBackground->setPosition(eng::Vec2(board.width / 2.f, board.height / 2.f));
    m_pPlayArea->addChild(m_pBackground, 1);
}

// Clears the board before a build. A restart keeps the colours and the hinted cells, so the same
// puzzle comes back looking the same; a new stage drops both.
void PipeGamePlay::fnStageInit(bool restart) {
    fnRemoveTutorialHand();
    // The screen's own timed steps (a move's check, a hint's end, the clear's steps) belong to the board before.
    stopAllActions();
    if (m_pPlayArea != nullptr) {
        lumareef::resetBoardNode(*m_pPlayArea, *this, kBoardPoint, kBoardScale);
        if (m_pBackground != nullptr) m_pBackground->setVisible(true);
        else fnCreateBackground();
    }
    // Has to run before m_pGame.reset(), because the rules own the list of hinted cells. With no
    // game to ask, the list from before stays.
    if (restart && m_pGame) m_vecHintMapPos = m_pGame->hintedCells();
    fnDestroyTiles();
    m_pGame.reset();
    m_vecFillTime.clear();
    if (!restart) {
        m_vecHintMapPos.clear();
        m_vecColor.clear();
    }
    m_bComplete = false;
    m_pStageInfo = nullptr;
    ui()->fnUndoBtnOnOff(false);
}

// The hint marks are not in the list because they are children of the line pictures and leave with
// them; clearing the vector then drops their pointers.
void PipeGamePlay::fnDestroyTiles() {
    for (tagPIPEGAMETILEINFO& tile : m_vecTile) {
        for (eng::Sprite** sprite : {&tile.m_pTile, &tile.m_pBulb, &tile.m_pLineEnd, &tile.m_pLineOn[0], &tile.m_pLineOn[1],
                                     &tile.m_pLineOff[0], &tile.m_pLineOff[1], &tile.m_pGlowA, &tile.m_pGlowB,
                                     &tile.m_pGoalGlow})
            removeSprite(*sprite);
        for (eng::ProgressTimer*& fill : tile.m_pFill) {
            if (fill != nullptr) fill->removeFromParentAndCleanup(true);
            fill = nullptr;
        }
    }
    m_vecTile.clear();
}

// Each early return comes after fnStageInit, so the old board is gone and m_pGame is null. The
// input handlers and timed callbacks check for that null before they touch the rules.
void PipeGamePlay::fnStageCreate(bool restart) {
    fnStageInit(restart);
    m_nCurrentStageIndex = lumareef::puzzleStageNumber(eGAME_NAME_PIPE);
    if (m_nCurrentStageIndex == 0) return;
    const tagPIPESTAGEINFO* record =
        lumareef::stageTableRecord(&GameData::fnGetPipeData, &GameData::fnPipeReadData, m_nCurrentStageIndex);
    if (fnStageRecordOrMissing(eGAME_NAME_PIPE, m_nCurrentStageIndex, record) == nullptr) return;
    std::string refusal;
    const pipe::Board board = pipe::boardOf(*record, &refusal);
    // A refused board has no tiles to build from; the reason is logged and the stage is then
    // treated like a missing one.
    if (board.refused) {
        eng::log("%s", refusal.c_str());
        GamePlayBase::fnStageMissing(eGAME_NAME_PIPE, m_nCurrentStageIndex);
        return;
    }
    m_pStageInfo = record;
    fnStageBuildPrologue(restart);
    // Only a new stage draws colours. A restart reuses m_vecColor, so a colour index still leads
    // to the same picture number as before.
    if (!restart) {
        m_vecColor = pipe::drawColours(pipe::sourceCount(board), [](int min, int max) {
                         return math()->fnRandomNumber(min, max);
                     }).colours;
        if (GameBase* hub = GameBase::getShareGameBase()) hub->fnChangeMapImg();
    }

    // The rules turn the kept hints again and run the first check while being built, so rotations,
    // flow colours and builtSolved() are final before a sprite exists. The hint list is empty
    // unless this is a restart.
    m_pGame = std::make_unique<pipe::Game>(board, pipe::GameOptions{fnIsTutorial(), m_vecHintMapPos});
    fnBuildGrid(board.size);
    fnBuildEnds();
    fnRefreshPictures();
    // A build that stopped at an off-grid tile still shows its pictures, but gets neither the
    // clear nor the tutorial hand.
    if (!m_pGame->builtWhole()) return;
    if (m_pGame->builtSolved()) fnCompleteActionStart();
    fnTutorialInit();
    fnTutorialActionPosition();
}

// Places the tiles around the centre of the play area, at the smaller of the two scales that fit
// the columns and the rows, so the whole grid fits both ways.
void PipeGamePlay::fnBuildGrid(const lumareef::BoardSize& size) {
    const eng::Size board = m_pPlayArea->getContentSize();
    const float W = board.width * m_pPlayArea->getScaleX();
    const float H = board.height * m_pPlayArea->getScaleY();
    const int columns = size.columns, rows = size.rows;
    // One sprite record per rules tile, in the same order: index t means the same tile in both
    // vectors throughout the screen.
    m_vecTile.assign(m_pGame->tiles().size(), tagPIPEGAMETILEINFO{});
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagPIPEGAMETILEINFO& tile = m_vecTile[t];
        const lumareef::Cell cell = m_pGame->tiles()[t].cell;
        tile.m_pTile = images()->fnCreateImgAtCash("pipe_tile.png", false);
        // A tile without its picture is skipped here and by the touch search, so it cannot be
        // tapped.
        if (tile.m_pTile == nullptr) continue;
        const eng::Size picture = tile.m_pTile->getContentSize();
        const float s = std::min(math()->fnChildScale(W, picture.width * float(columns)),
                                 math()->fnChildScale(H, picture.height * float(rows)));
        // Offsets are counted from the middle of the grid: with 5 columns, column 0 lies 2 tile
        // widths left of the centre and column 4 lies 2 right; with 4 columns the offsets run from
        // -1.5 to 1.5. Row 0 is the bottom row.
        tile.m_vPosition = eng::Vec2(board.width / 2.f + (float(cell.column) - float(columns - 1) / 2.f) * picture.width * s,
                                     board.height / 2.f + (float(cell.row) - float(rows - 1) / 2.f) * picture.height * s);
        tile.m_fScale = s;
        tile.m_pTile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tile.m_pTile->setPosition(tile.m_vPosition);
        tile.m_pTile->setScale(s);
        // The tile serves as a hit area: hidden, it still has the bounding box that
        // fnFindTileInfoAtTouch tests.
        tile.m_pTile->setVisible(false);
        m_pPlayArea->addChild(tile.m_pTile, kHitZ);
    }
    if (m_pBackground != nullptr && !m_vecTile.empty() && m_vecTile.front().m_pTile != nullptr) {
        const eng::Sprite* first = m_vecTile.front().m_pTile;
        const float width = m_pBackground->getContentSize().width;
        // The background is scaled to the grid's width plus one unit. Tiles 120 wide at scale 0.8
        // in 5 columns give 480 + 1 = 481, so a background 962 wide gets scale 0.5. The test keeps
        // a zero width out of the division.
        if (width > 0.f)
            m_pBackground->setScale((first->getContentSize().width * first->getScale() * float(columns) + 1.f) / width);
        m_pBackground->setVisible(true);
    }
}

// Sources and goals: bulbs with their arrows, end caps and the goals' glows.
void PipeGamePlay::fnBuildEnds() {
    // Gives an end's sprite the place and scale of its tile and a rotation in quarter turns, so 3
    // turns become 270 degrees. A null sprite is ignored, which lets callers pass a failed load
    // straight in.
    const auto placed = [this](eng::Sprite* sprite, const tagPIPEGAMETILEINFO& tile, int turns, int z) {
        if (sprite == nullptr) return;
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sprite->setPosition(tile.m_vPosition);
        sprite->setScale(tile.m_fScale);
        sprite->setRotation(float(turns) * 90.f);
        m_pPlayArea->addChild(sprite, z);
    };
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagPIPEGAMETILEINFO& tile = m_vecTile[t];
        // Sources and goals are looked for in layer 0 only.
        const pipe::Piece& end = m_pGame->tiles()[t].layers[0];
        const int number = pictureNumber(end.colour);
        if (end.kind == pipe::kSource) {
            tile.m_pBulb = images()->fnCreateImgAtCash(numbered("pipe_bulb_off%04d.png", number), false);
            placed(tile.m_pBulb, tile, end.rotate, kBulbZ);
            if (tile.m_pBulb != nullptr)
                if (eng::Sprite* arrow = images()->fnCreateImgAtCash(numbered("pipe_bulb_arrow%04d.png", number), false)) {
                    // The arrow is a child of the bulb, so it is centred in the bulb's own
                    // coordinates and takes over its scale and rotation. It needs no field, since
                    // it is removed together with the bulb.
                    const eng::Size size = tile.m_pBulb->getContentSize();
                    arrow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                    arrow->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
                    tile.m_pBulb->addChild(arrow);
                }
        } else if (end.kind == pipe::kGoal) {
            tile.m_pLineEnd = images()->fnCreateImgAtCash(numbered("pipe_line_end_%04d.png", number), false);
            placed(tile.m_pLineEnd, tile, end.rotate, kEndCapZ);
            tile.m_pGoalGlow = images()->fnCreateImgAtCash("pipe_bulb_glow_b.png", true);
            placed(tile.m_pGoalGlow, tile, end.rotate, kGoalGlowZ);
            if (tile.m_pGoalGlow != nullptr) tile.m_pGoalGlow->setVisible(false);
        }
    }
}

// --- pictures ---

void PipeGamePlay::fnRefreshPictures() {
    // Brings the pictures in line with the rules after a build or a check. Sources and goals get
    // their stubs once, guarded by the null tests, while pipes are looked at again each time
    // because their flow may have changed.
    if (!m_pGame) return;
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        const pipe::BoardTile& rules = m_pGame->tiles()[t];
        const int kind = rules.layers[0].kind;
        if (kind == pipe::kSource) {
            // A source always shows its coloured stub.
            if (m_vecTile[t].m_pLineOff[0] == nullptr) fnColorChange(0, int(t), 0);
            // Has to follow the grey stub: making the coloured one hides the grey, whereas a grey
            // call coming later would remove the coloured one.
            if (m_vecTile[t].m_pLineOn[0] == nullptr) fnColorChange(rules.layers[0].colour, int(t), 0);
            continue;
        }
        if (kind == pipe::kGoal) {
            // goalReached stays set once a goal was reached, so the stub remains even when a later
            // move cuts the flow.
            if (rules.goalReached && m_vecTile[t].m_pLineOn[0] == nullptr) fnColorChange(rules.layers[0].colour, int(t), 0);
            continue;
        }
        // An empty layer passes through without effect, as its picture names are empty.
        for (int l = 0; l < 2; ++l) fnColorChange(rules.layers[size_t(l)].colour, int(t), l);
    }
}

// Shows one layer in a colour, or in grey for 0. The coloured picture is replaced when the colour
// changes, while the grey one is made once and then only hidden or shown. On a hinted tile the
// mark has to sit on whichever picture is showing, so it changes parent along with it.
void PipeGamePlay::fnColorChange(int colour, int t, int layer) {
    if (!m_pGame || t < 0 || size_t(t) >= m_vecTile.size()) return;
    tagPIPEGAMETILEINFO& tile = m_vecTile[size_t(t)];
    const pipe::BoardTile& rules = m_pGame->tiles()[size_t(t)];
    const pipe::Piece& piece = rules.layers[size_t(layer)];
    const pipe::LayerPictures& names = pipe::picturesOf(piece.kind);
    const float degrees = float(piece.rotate) * 90.f;
    eng::Sprite*& on = tile.m_pLineOn[layer];
    eng::Sprite*& off = tile.m_pLineOff[layer];
    eng::Sprite*& mark = tile.m_pHintMark[layer];
    const auto markOn = [&mark](const eng::Sprite* picture) { return mark != nullptr && mark->getParent() == picture; };
    // The mark's parent is tested before the removal, while both sprites still exist. Without
    // clearing the pointer, the next fnHintOverlay would try to remove a sprite that went with its
    // parent.
    const auto dropColoured = [&] {
        if (on != nullptr && markOn(on)) mark = nullptr;  // it goes with its picture
        removeSprite(on);
        tile.m_nShownColour[layer] = 0;
    };
    if (colour != 0) {
        if (*names.coloured == '\0') return;
        // The same colour stays on its picture.
        if (on != nullptr && tile.m_nShownColour[layer] == colour && (!rules.hint || markOn(on))) {
            on->setRotation(degrees);
            return;
        }
        dropColoured();
        on = images()->fnCreateImgAtCash(numbered(names.coloured, pictureNumber(colour)), false);
        if (on == nullptr) return;
        tile.m_nShownColour[layer] = colour;
        on->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        on->setPosition(tile.m_vPosition);
        on->setRotation(degrees);
        on->setScale(tile.m_fScale);
        m_pPlayArea->addChild(on, kLineZ + 2 * layer);
        // Any older mark, perhaps on the grey picture, is removed by this call before the new one
        // is attached.
        if (rules.hint) fnHintOverlay(t, layer, on);
        if (off != nullptr) off->setVisible(false);
        return;
    }
    if (piece.kind == pipe::kGoal || *names.grey == '\0') return;
    if (off == nullptr) {
        off = images()->fnCreateImgAtCash(names.grey, false);
        if (off != nullptr) {
            off->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            off->setPosition(tile.m_vPosition);
            off->setScale(tile.m_fScale);
            m_pPlayArea->addChild(off, kLineZ + layer);
        }
    }
    if (off != nullptr) {
        off->setRotation(degrees);
        off->setVisible(true);
        // Moving the mark to the grey picture before dropColoured runs means it no longer hangs on
        // the coloured one and survives the removal.
        if (rules.hint && !markOn(off)) fnHintOverlay(t, layer, off);
    }
    dropColoured();
}

// Puts the hint mark on a line picture as its child, so it turns with the picture. The old mark
// goes first, even when the kind has no overlay name, which leaves at most one mark per layer.
void PipeGamePlay::fnHintOverlay(int t, int layer, eng::Sprite* picture) {
    tagPIPEGAMETILEINFO& tile = m_vecTile[size_t(t)];
    const char* name = pipe::picturesOf(m_pGame->tiles()[size_t(t)].layers[size_t(layer)].kind).overlay;
    removeSprite(tile.m_pHintMark[layer]);
    if (*name == '\0') return;
    eng::Sprite* mark = images()->fnCreateImgAtCash(name, false);
    if (mark == nullptr) return;
    const eng::Size size = picture->getContentSize();
    mark->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    mark->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
    picture->addChild(mark);
    tile.m_pHintMark[layer] = mark;
}

// Turns to the absolute angle held by the rules, so it must be called after they have changed. The
// hidden grey picture turns along with the coloured one and is right when it shows again. Zero
// seconds sets the angle at once.
void PipeGamePlay::fnTurnPictures(int t, int layer, float seconds) {
    tagPIPEGAMETILEINFO& tile = m_vecTile[size_t(t)];
    const float degrees = float(m_pGame->tiles()[size_t(t)].layers[size_t(layer)].rotate) * 90.f;
    for (eng::Sprite* picture : {tile.m_pLineOn[layer], tile.m_pLineOff[layer]}) {
        if (picture == nullptr) continue;
        if (seconds > 0.f) picture->runAction(eng::RotateTo::create(seconds, degrees));
        else picture->setRotation(degrees);
    }
}

// --- moves ---

int PipeGamePlay::fnFindTileInfoAtTouch(eng::Touch* touch) const {
    if (touch == nullptr) return -1;
    const eng::Vec2 world = touch->getLocation();
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        const eng::Sprite* hit = m_vecTile[t].m_pTile;
        if (hit == nullptr || hit->getParent() == nullptr) continue;
        // The bounding box is in the parent's coordinates, so the touch is converted to that space
        // first. The first tile containing the point wins, in rules order.
        if (hit->getBoundingBox().containsPoint(hit->getParent()->convertToNodeSpace(world))) return int(t);
    }
    return -1;
}

bool PipeGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (!m_pGame || m_bComplete) return true;
    const int t = fnFindTileInfoAtTouch(touch);
    // A touch beside the tiles passes -1, which the rules accept as no tile.
    const pipe::TapOutcome tap = m_pGame->tap(t);
    if (!tap.pressed) return true;
    for (int l = 0; l < 2; ++l)
        if (tap.turned[size_t(l)]) fnTurnPictures(t, l, pipe::kTurnSeconds);
    // A press can be accepted without turning a layer; it still sounds and ends as a move, but
    // does not light the undo button.
    if (tap.turned[0] || tap.turned[1]) ui()->fnUndoBtnOnOff(true);
    playSound("sound/Button", 0);
    // The wait equals the turning time, so the check repaints the pictures only once they have
    // reached their new angle.
    runAction(eng::Sequence::create(eng::DelayTime::create(pipe::kTurnSeconds), eng::CallFunc::create([this] { CBPipeActionEnd(); })));
    return true;
}

void PipeGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void PipeGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void PipeGamePlay::onKeyPressed(int /*key*/, eng::Event* /*event*/) {}

void PipeGamePlay::CBPipeActionEnd() {
    if (!m_pGame) return;
    bool handMoved = false;
    const pipe::CheckOutcome outcome = m_pGame->endMove(&handMoved);
    fnShowCheck(outcome, handMoved);
}

// Shared end of taps, undos and hints. The pictures are refreshed first, so the clear starts from
// a board that already shows the final flow. A goalSound of 0 is silent; other values choose the
// pitch.
void PipeGamePlay::fnShowCheck(const pipe::CheckOutcome& outcome, bool handMoved) {
    fnRefreshPictures();
    if (outcome.goalSound > 0) playSound("sound/foward", outcome.goalSound);
    if (outcome.solved) fnCompleteActionStart();
    if (handMoved) fnTutorialActionPosition();
}

void PipeGamePlay::fnUndo() {
    if (!m_pGame || m_bComplete) return;
    const pipe::UndoOutcome undone = m_pGame->undo();
    if (undone.tile < 0) return;
    // The rules have already restored the rotations of both layers, so a layer the tap had left
    // alone just turns to the angle it has.
    for (int l = 0; l < 2; ++l)
        if (turnable(m_pGame->tiles()[size_t(undone.tile)].layers[size_t(l)].kind)) fnTurnPictures(undone.tile, l, pipe::kTurnSeconds);
    ui()->fnUndoBtnOnOff(undone.entriesLeft);
    runAction(eng::Sequence::create(eng::DelayTime::create(pipe::kTurnSeconds), eng::CallFunc::create([this] { CBPipeActionEnd(); })));
}

// --- hints ---

void PipeGamePlay::fnHint(int price) {
    if (!m_pGame || m_bComplete) return;
    // The rules get only whether the price can be paid and decide the rest. Coins are taken
    // further down, after the Hinted test, so a blocked, refused or empty hint costs nothing.
    const pipe::HintOutcome hint =
        m_pGame->hint(lumareef::hintAffordable(price), [](int min, int max) { return math()->fnRandom(min, max); });
    if (hint.kind != pipe::HintKind::Hinted) return;
    fnUseHintTile(hint.tile, false);
    ui()->fnUndoBtnOnOff(hint.undoLeft);
    lumareef::chargeHint(price);
}

// The rules have turned and locked the tile; its pictures follow.
void PipeGamePlay::fnUseHintTile(int t, bool instant) {
    if (t < 0) return;
    tagPIPEGAMETILEINFO& tile = m_vecTile[size_t(t)];
    for (int l = 0; l < 2; ++l) {
        if (!turnable(m_pGame->tiles()[size_t(t)].layers[size_t(l)].kind)) continue;
        // Only one picture turns, the coloured one if it exists. A hidden grey one gets its angle
        // in fnColorChange when it is shown again.
        eng::Sprite* picture = tile.m_pLineOn[l] != nullptr ? tile.m_pLineOn[l] : tile.m_pLineOff[l];
        if (picture == nullptr) continue;
        const float degrees = float(m_pGame->tiles()[size_t(t)].layers[size_t(l)].rotate) * 90.f;
        if (instant) picture->setRotation(degrees);
        else picture->runAction(eng::RotateTo::create(pipe::kHintTurnSeconds, degrees));
    }
    // An instant turn has no end to wait for, so no hintDone() is scheduled.
    if (instant) return;
    runAction(eng::Sequence::create(eng::DelayTime::create(pipe::kHintTurnSeconds),
                                    eng::CallFunc::create([this] { fnHintActionCompete(); })));
}

void PipeGamePlay::fnHintActionCompete() {
    if (!m_pGame) return;
    bool handMoved = false;
    // The check's refresh is also what brings up the overlay: the tile is locked by now but has no
    // mark yet, so fnColorChange adds one.
    const pipe::CheckOutcome outcome = m_pGame->hintDone(&handMoved);
    fnShowCheck(outcome, handMoved);
}

// --- the tutorial hand ---

void PipeGamePlay::fnRemoveTutorialHand() {
    removeSprite(m_pTutorialHand);
}

void PipeGamePlay::fnTutorialInit() {
    if (!fnIsTutorial() || m_pPlayArea == nullptr) return;
    // Removing an existing hand first keeps a repeated call from leaving two on the board.
    fnRemoveTutorialHand();
    eng::Animation* frames = eng::Animation::create();
    frames->addSpriteFrameWithFile(images()->fnTransformToFitTheTheme("game/pipeplay/pipe_tuto_hand0001.png"));
    frames->addSpriteFrameWithFile(images()->fnTransformToFitTheTheme("game/pipeplay/pipe_tuto_hand0002.png"));
    // Two frames of 0.3 seconds each make a loop of 0.6 seconds.
    frames->setDelayPerUnit(0.3f);
    frames->setRestoreOriginalFrame(true);
    m_pTutorialHand = eng::Sprite::create();
    // This point of the picture, not its middle, is what lands on the centre of the indicated
    // tile.
    m_pTutorialHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
    if (eng::Animate* animate = eng::Animate::create(frames)) m_pTutorialHand->runAction(eng::RepeatForever::create(animate));
    m_pPlayArea->addChild(m_pTutorialHand, kHandZ);
}

void PipeGamePlay::fnTutorialActionPosition() {
    if (!fnIsTutorial() || !m_pGame || m_pTutorialHand == nullptr) return;
    const int t = m_pGame->tutorialTile();
    // With no tile to point at, the hand stays as it is.
    if (t < 0) return;
    m_pTutorialHand->setVisible(true);
    // Hand and tiles share the play area as parent, so the tile's position is used without
    // conversion.
    m_pTutorialHand->setPosition(m_vecTile[size_t(t)].m_vPosition);
}
