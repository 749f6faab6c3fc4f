// MazeDashGamePlay: the board build, the face, the obstacle pictures, swipes, the cell steps, hints and the
// tutorial guidance. The rules decide every step; the pictures follow their tiles.
#include "puzzles/maze_dash/maze_dash_screen.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/slide_stage_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/maze_dash/maze_dash_pictures.h"

namespace {

namespace md = lumareef::maze_dash;
using mdpic::numbered;

constexpr const char* kSheetPlist = "img/game/mazedash/mazedash.plist";
constexpr const char* kSheetTexture = "img/game/mazedash/mazedash.png";
const eng::Vec2 kHomePoint{360.f, 700.f};
// Draw order on the board node, lowest first: tile light at -1, tile back at 0, then objects, then
// trail and streak together at 2. A block at 3 hides an object and trail on its own tile, the face
// passes over blocks, and the tutorial hand lies over the rest.
constexpr int kObjectZ = 1;
constexpr int kStreakZ = 2;
constexpr int kTrailZ = 2;
constexpr int kBlockZ = 3;
constexpr int kFaceZ = 7;
constexpr int kHandZ = 11;
constexpr float kFaceJump = 100.f;  // a face further than this from its next tile is placed, not moved

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }
void playSound(const std::string& name) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, 0); }

eng::Vec2 vec(lumareef::PlanePoint p) { return {p.x, p.y}; }

// Takes the pointer by reference so that the caller's copy becomes null along with the removal. A
// null pointer is accepted, and a node without a parent is only forgotten, so calling it twice on
// one member is harmless.
template <class N>
void dropNode(N*& node) {
    if (node != nullptr && node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
    node = nullptr;
}

// Returns null when the image can't be made, so callers test the result before using it. The
// position is in the parent's own space, and the centred anchor makes it the picture's middle.
eng::Sprite* picture(const std::string& name, eng::Node* parent, eng::Vec2 at, int z, bool shown = true) {
    eng::Sprite* sprite = images()->fnCreateImgAtCash(name, false);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(at);
    sprite->setVisible(shown);
    if (parent != nullptr) parent->addChild(sprite, z);
    return sprite;
}

// Every clipping node of the board: the 80-unit cell less a unit all round.
eng::ClippingNode* cellClip(eng::Node* board, eng::Vec2 at, eng::Size size, int z) {
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->setLineWidth(2.f);
    // The polygon is fixed in the clip's own space while the size only serves the centred anchor.
    // With an 80 x 80 size the polygon's middle (40, 40) lands on the given point; children are
    // then placed from the clip's corner, not from its centre.
    const eng::Vec2 corners[] = {{1.f, 1.f}, {79.f, 1.f}, {79.f, 79.f}, {1.f, 79.f}};
    const eng::Color4F green(0.f, 1.f, 0.f, 1.f);
    stencil->drawPolygon(corners, 4, green, 0.f, green);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    clip->setContentSize(size);
    clip->setPosition(at);
    board->addChild(clip, z);
    return clip;
}

void showPicture(eng::Sprite* sprite, const md::Picture& rules) {
    if (sprite == nullptr) return;
    sprite->setVisible(rules.shown);
    // A hidden picture keeps its old rotation; the next call that shows it sets the new one.
    if (rules.shown) sprite->setRotation(float(rules.rotation));
}

}  // namespace

// The sheet is read before any picture is made, since the build takes its pictures from it by
// name.
MazeDashGamePlay::MazeDashGamePlay() { images()->fnImageFileReadPlist(kSheetPlist, kSheetTexture); }

MazeDashGamePlay::~MazeDashGamePlay() {
    ui()->fnTutorialTextDestroy();
    // The board's pictures go before the sheet they were made from is dropped below.
    fnStageInit(false);
    m_pGame.reset();
    images()->fnImageFileDestroyPlist(kSheetPlist);
}

// Worked out from the current content size on each call. The build, the reset and the bump all use
// it, so they agree on where the board rests.
eng::Vec2 MazeDashGamePlay::homePoint() const { return math()->fnDisPlaySizeToPos(getContentSize(), kHomePoint); }

void MazeDashGamePlay::fnInit() {
    // The board node is made once and outlives the stages; a second call only builds a stage. Its
    // size is the rules' board area times the screen scale, and the stage's own scale is applied
    // later as the node's scale.
    if (m_pPlayArea == nullptr) {
        const float k = math()->fnScreenViewSizeScale();
        m_pPlayArea = eng::Node::create();
        m_pPlayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pPlayArea->setPosition(homePoint());
        m_pPlayArea->setContentSize(eng::Size(md::kBoardArea.width * k, md::kBoardArea.height * k));
        addChild(m_pPlayArea, 1);
    }
    fnStageCreate(false);
}

void MazeDashGamePlay::fnStageInit(bool keepHint) {
    ui()->fnTutorialTextDestroy();
    fnRemoveTutorialHand();
    // Cancels the pending input unlock and the timer for the next cell step, both of which run on
    // this node. Left running, a step timed for the old stage would advance the new one.
    stopAllActions();
    if (m_pPlayArea != nullptr) {
        m_fBoardScale = 1.f;
        m_pPlayArea->stopAllActions();
        // A bump may have been stopped halfway, and the last stage may have scaled and turned the
        // board, so the node goes back to its neutral state before the next build.
        m_pPlayArea->setPosition(homePoint());
        m_pPlayArea->setScale(1.f);
        m_pPlayArea->setRotation(0.f);
    }
    // Mouth and eyes are children of the clip and go with it; resetting the struct then clears the
    // pointers to them.
    dropNode(m_Face.m_pClip);
    m_Face = {};
    if (!keepHint) m_nHintLevel = 0;
    m_bClear = false;
    m_bTouching = false;
    m_vTouchStart = eng::Vec2();
    fnDestroyTiles();
    m_pGame.reset();
}

void MazeDashGamePlay::fnDestroyTiles() {
    for (tagMAZEDASHTILEINFO& tile : m_vecTile) {
        // The lock and the pieces hang on the block's back, so removing the back removes them too.
        // The struct is emptied at once to leave no pointers to them.
        dropNode(tile.m_pBlock.m_pBack);
        tile.m_pBlock = {};
        for (eng::Sprite** sprite : {&tile.m_pBack, &tile.m_pBackLight, &tile.m_pStart, &tile.m_pEnd, &tile.m_pMiddle,
                                     &tile.m_pCurve, &tile.m_pClearGlow, &tile.m_pClearShade, &tile.m_pWarpTail})
            dropNode(*sprite);
        tile.m_pMove = nullptr;  // it goes with its clip
        dropNode(tile.m_pMoveClip);
        dropNode(tile.m_pObject);
    }
    m_vecTile.clear();
}

// Resets the screen, reads the stage record, lets the rules build a game from it, then makes the
// pictures for that game. Each early return leaves m_pGame null or not built; the touch, hint and
// timer methods check for null before they use it.
void MazeDashGamePlay::fnStageCreate(bool restart) {
    fnStageInit(restart);
    m_pStageData = nullptr;
    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_MAZE_DASH);
    if (stage == 0) return;
    m_nStage = stage;
    GameData* data = GameData::getShareGameData();
    data->fnReadMazeDashData();
    const tagMAZEDASHDATA* record = data->fnGetMazeDashStageInfo(m_nStage);
    if (fnStageRecordOrMissing(eGAME_NAME_MAZE_DASH, m_nStage, record) == nullptr) return;
    m_pStageData = record;
    // Has to follow the reset, which stops this node's actions. The game does not exist yet at
    // this point, so fnStartUnlock looks for it only when the delay has run out.
    runAction(eng::Sequence::create(eng::DelayTime::create(md::kInputLockSeconds), eng::CallFunc::create([this] { fnStartUnlock(); })));
    fnStageBuildPrologue(restart);

    // The tile picture's size sets the board's scale; the rules fall back to the art's 80 x 80 without it.
    lumareef::PlaneSize tilePicture{0.f, 0.f};
    // The probe is only measured and never joins the board. Without it the size stays 0 x 0, which
    // tells the rules to use their fallback.
    if (eng::Sprite* probe = images()->fnCreateImgAtCash(mdpic::kTileBack, false)) {
        tilePicture = {probe->getContentSize().width, probe->getContentSize().height};
    }
    const eng::Size board = m_pPlayArea->getContentSize();
    m_pGame = std::make_unique<md::Game>(md::stageOf(*record), lumareef::PlaneSize{board.width, board.height}, tilePicture,
                                         m_nHintLevel);
    for (const std::string& line : m_pGame->skipped()) eng::log("%s", line.c_str());
    if (!m_pGame->built()) {
        eng::log("%s", m_pGame->fault().c_str());
        return;
    }
    // Tiles come first: the face and the obstacles take their positions and clip sizes from
    // m_vecTile.
    fnBuildTiles();
    fnBuildFace();
    fnBuildObstacles();

    m_fBoardScale = m_pGame->layout().scale;
    m_pPlayArea->setScale(m_fBoardScale);
    const int rotate = m_pGame->stage().rotate;
    m_pPlayArea->setRotation(float(rotate));
    // The board node turns as a whole, so pictures that must stay upright on screen get the
    // opposing angle. Tile backs, the face parts and the obstacles named by keepsUpright take it;
    // the trail pictures and the other obstacles turn with the board.
    const float upright = float(md::counterAngle(rotate));
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagMAZEDASHTILEINFO& tile = m_vecTile[t];
        if (tile.m_pBack != nullptr) tile.m_pBack->setRotation(upright);
        const int obstacle = m_pGame->tiles()[t].obstacle;
        if (obstacle == md::kPlain || !md::keepsUpright(obstacle)) continue;
        if (tile.m_pObject != nullptr) tile.m_pObject->setRotation(upright);
        if (tile.m_pBlock.m_pBack != nullptr) tile.m_pBlock.m_pBack->setRotation(upright);
    }
    for (eng::Sprite* part : {m_Face.m_pMouth, m_Face.m_pEye, m_Face.m_pEyeBack})
        if (part != nullptr) part->setRotation(upright);

    // A tutorial stage shows guidance and gets no replay. On other stages a hint level above the
    // replay count starts the bought slides at once, through the same fnShowStep that plays a
    // swipe.
    if (m_pGame->tutorial()) {
        ui()->fnTutorialTextInit();
        if (m_pGame->openingGuidance()) fnTutorialAction(*m_pGame->openingGuidance());
    } else if (m_pGame->replayCount() < m_pGame->hintLevel()) {
        fnShowStep(m_pGame->startReplay());
    }
}

void MazeDashGamePlay::fnBuildTiles() {
    const int skin = md::skinOf(m_pGame->stage().number);
    // One entry for each tile of the rules, in the same order. Later methods use one index for
    // both lists, so neither may be reordered or resized alone.
    m_vecTile.assign(m_pGame->tiles().size(), tagMAZEDASHTILEINFO{});
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagMAZEDASHTILEINFO& tile = m_vecTile[t];
        const md::Tile& rules = m_pGame->tiles()[t];
        tile.m_Pos = vec(rules.pos);
        tile.m_pBack = picture(mdpic::kTileBack, m_pPlayArea, tile.m_Pos, 0);
        tile.m_pBackLight = picture(mdpic::kTileLight, m_pPlayArea, tile.m_Pos, -1);
        if (tile.m_pBackLight != nullptr) {
            // At 1.2 the light reaches past its tile: 80 units become 96, so 8 show on each side.
            // It lies below the tile backs, so a neighbouring back covers its part and the rim
            // remains where no tile adjoins.
            tile.m_pBackLight->setScale(1.2f);
            tile.m_pBackLight->setColor(eng::Color3B{229, 252, 255});
        }
        // All four trail pictures are made hidden on each tile, and fnShowTrail picks which to
        // show and how to turn them. Trail changes therefore only toggle and rotate nodes.
        tile.m_pStart = picture(numbered(mdpic::kStartOff, skin), m_pPlayArea, tile.m_Pos, kTrailZ, false);
        tile.m_pEnd = picture(numbered(mdpic::kEndOff, skin), m_pPlayArea, tile.m_Pos, kTrailZ, false);
        tile.m_pMiddle = picture(numbered(mdpic::kMiddleOff, skin), m_pPlayArea, tile.m_Pos, kTrailZ, false);
        tile.m_pCurve = picture(numbered(mdpic::kCurveOff, skin), m_pPlayArea, tile.m_Pos, kTrailZ, false);
    }
    fnShowTrail();
}

void MazeDashGamePlay::fnBuildFace() {
    const std::optional<lumareef::Cell> at = m_pGame->face();
    const int t = at ? m_pGame->tileAt(*at) : -1;
    // Without a face cell, or with one that is no tile, m_pClip stays null. The step and slide-end
    // methods test it and go on without a face.
    if (t < 0) return;
    const tagMAZEDASHTILEINFO& tile = m_vecTile[size_t(t)];
    const eng::Size size = tile.m_pBack != nullptr ? tile.m_pBack->getContentSize() : eng::Size(md::kCellUnits, md::kCellUnits);
    m_Face.m_pClip = cellClip(m_pPlayArea, tile.m_Pos, size, kFaceZ);
    // These points are in the clip's space. An 80 x 80 clip puts the mouth at (40, 40) and the
    // eyes at (40, 48). fnStopFace uses the same offsets, so a change here must be made there too.
    const eng::Vec2 middle(size.width / 2.f, size.height / 2.f), eyes(size.width / 2.f, size.height / 2.f + 8.f);
    m_Face.m_pMouth = picture(mdpic::kMouth, m_Face.m_pClip, middle, 7);
    m_Face.m_pEyeBack = picture(mdpic::kEyeBack, m_Face.m_pClip, eyes, 8);
    m_Face.m_pEye = picture(mdpic::kEye, m_Face.m_pClip, eyes, 9);
    fnBlinkenEyes();
}

// Starts endless actions and stops none, so the parts must be at rest first: either fresh from the
// build or just put through fnStopFace. A second call without that would stack two blinks on each
// eye.
void MazeDashGamePlay::fnBlinkenEyes() {
    const auto blink = [] {
        return eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(2.f), eng::ScaleTo::create(0.05f, 1.f, 0.f),
                                                                eng::ScaleTo::create(0.05f, 1.f)));
    };
    if (m_Face.m_pEye != nullptr) {
        m_Face.m_pEye->runAction(blink());
        // The glance moves by 2, -5 and 3 units, which add up to 0, so the eye doesn't drift over
        // the repeats. One round takes 4.2 seconds, two blink rounds of 2.1.
        m_Face.m_pEye->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(2.1f), eng::MoveBy::create(0.1f, eng::Vec2(2.f, 0.f)), eng::DelayTime::create(1.f),
            eng::MoveBy::create(0.2f, eng::Vec2(-5.f, 0.f)), eng::DelayTime::create(0.7f),
            eng::MoveBy::create(0.1f, eng::Vec2(3.f, 0.f)))));
    }
    if (m_Face.m_pEyeBack != nullptr) m_Face.m_pEyeBack->runAction(blink());
}

// The face's parts stop and stand at rest in their clip.
void MazeDashGamePlay::fnStopFace() {
    if (m_Face.m_pClip == nullptr) return;
    const eng::Size size = m_Face.m_pClip->getContentSize();
    const eng::Vec2 middle(size.width / 2.f, size.height / 2.f), eyes(size.width / 2.f, size.height / 2.f + 8.f);
    for (eng::Sprite* part : {m_Face.m_pMouth, m_Face.m_pEyeBack, m_Face.m_pEye}) {
        if (part == nullptr) continue;
        // Stopping alone isn't enough: a blink cut short may leave an eye squashed to no height,
        // and a glance may leave it off centre. Position and scale are therefore set again.
        part->stopAllActions();
        part->setPosition(part == m_Face.m_pMouth ? middle : eyes);
        part->setScale(1.f);
    }
}

void MazeDashGamePlay::fnBuildObstacles() {
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagMAZEDASHTILEINFO& tile = m_vecTile[t];
        const md::Tile& rules = m_pGame->tiles()[t];
        // The holder and the object are separate, so one tile can have both. The block is drawn
        // above the object and covers it until it bursts.
        if (rules.holder != md::kPlain) fnBuildBlock(tile, rules.holder);
        if (!rules.object) continue;
        const eng::Size size = tile.m_pBack != nullptr ? tile.m_pBack->getContentSize() : eng::Size(md::kCellUnits, md::kCellUnits);
        tile.m_pObject = cellClip(m_pPlayArea, tile.m_Pos, size, kObjectZ);
        if (rules.obstacle == md::kWarp) fnBuildWarp(tile);
        else if (rules.obstacle == md::kKey) picture(mdpic::kKey, tile.m_pObject, eng::Vec2(size.width / 2.f, size.height / 2.f), 0);
        else if (md::isArrow(rules.obstacle)) fnBuildArrow(tile, rules.obstacle);
    }
}

void MazeDashGamePlay::fnBuildBlock(tagMAZEDASHTILEINFO& tile, int type) {
    tagOBJECTBLOCK& block = tile.m_pBlock;
    const bool lock = type == md::kLockBox;
    block.m_pBack = picture(lock ? mdpic::kLockBack : mdpic::kBreakBack, m_pPlayArea, tile.m_Pos, kBlockZ);
    if (block.m_pBack == nullptr) return;
    // The back takes the tile's size before the pieces and the lock are placed on it, as the lock
    // is centred by that size.
    if (tile.m_pBack != nullptr) block.m_pBack->setContentSize(tile.m_pBack->getContentSize());
    const std::vector<lumareef::PlanePoint> points = lock ? md::lockPiecePoints() : md::breakPiecePoints();
    for (size_t k = 0; k < points.size(); ++k) {
        const std::string name = lock ? numbered(mdpic::kLockPiece, int(k) + 1) : std::string(mdpic::kBreakPiece);
        // Pieces start hidden and wait for fnBlockExplosion. A piece whose picture is missing is
        // left out, so the list may be shorter than the points. Lock pieces have pictures numbered
        // from 1; break pieces share one.
        if (eng::Sprite* piece = picture(name, block.m_pBack, vec(points[k]), 0, false)) block.m_vecPiece.push_back(piece);
    }
    if (lock) {
        const eng::Size size = block.m_pBack->getContentSize();
        block.m_pLock = picture(mdpic::kLock, block.m_pBack, eng::Vec2(size.width / 2.f, size.height / 2.f), 1);
    }
}

void MazeDashGamePlay::fnBuildWarp(tagMAZEDASHTILEINFO& tile) {
    const eng::Size clip = tile.m_pObject->getContentSize();
    eng::Sprite* gate = picture(mdpic::kWarpBack, tile.m_pObject, eng::Vec2(clip.width / 2.f, clip.height / 2.f), 0);
    if (gate == nullptr) return;
    const eng::Size size = gate->getContentSize();
    for (int ring = 0; ring < md::kWarpRings; ++ring) {
        eng::Sprite* r = picture(numbered(mdpic::kWarpRing, md::warpRingPicture(ring)), gate,
                                 eng::Vec2(size.width / 2.f, size.height / 2.f), ring);
        if (r == nullptr) continue;
        r->setScale(0.5f);
        r->setOpacity(0);
        // Each ring waits its own delay only on this first run. Afterwards CBWarpZOrder repeats
        // the same 4.5 seconds (3 growing, 1.5 fading) without a wait, so the rings keep their
        // spacing in time.
        r->runAction(eng::Sequence::create(eng::DelayTime::create(md::warpRingDelay(ring)),
                                           eng::Spawn::create(eng::ScaleTo::create(3.f, 2.5f), eng::FadeIn::create(0.5f)),
                                           eng::FadeOut::create(1.5f), eng::CallFunc::create([this, r] { CBWarpZOrder(r); })));
    }
}

// Restarts a ring at the end of its run and queues itself again, so it goes on until the ring is
// removed. The action runs on the ring itself and ends with it.
void MazeDashGamePlay::CBWarpZOrder(eng::Node* ring) {
    if (ring == nullptr) return;
    ring->stopAllActions();
    ring->setScale(0.5f);
    ring->setOpacity(0);
    ring->setVisible(true);
    ring->runAction(eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(3.f, 2.5f), eng::FadeIn::create(0.5f)),
                                          eng::FadeOut::create(1.5f), eng::CallFunc::create([this, ring] { CBWarpZOrder(ring); })));
    // The newest ring is drawn over the older ones.
    ring->setLocalZOrder(ring->getLocalZOrder() + 4);
}

void MazeDashGamePlay::fnBuildArrow(tagMAZEDASHTILEINFO& tile, int obstacle) {
    const eng::Size clip = tile.m_pObject->getContentSize();
    const eng::Vec2 centre(clip.width / 2.f, clip.height / 2.f);
    eng::Sprite* back = picture(mdpic::kArrowBack, tile.m_pObject, centre, 0);
    if (back == nullptr) return;
    const eng::Size size = back->getContentSize();
    const lumareef::Cell step = md::stepOf(md::arrowDirect(obstacle));
    // One step is a full picture width or height in the arrow's direction. For an 80-unit picture
    // pointing toward higher columns, v is (80, 0).
    const eng::Vec2 v(float(step.column) * size.width, float(step.row) * size.height);
    const float degrees = float(md::streakRotation(md::arrowDirect(obstacle)));
    const eng::Vec2 middle(size.width / 2.f, size.height / 2.f);
    if (eng::Sprite* a = picture(mdpic::kArrow, back, middle, 1)) {
        a->setRotation(degrees);
        // Two arrows run half a round apart to look like one endless stream. With v = (80, 0),
        // this one goes from x 40 to 120, jumps to -40 and returns to 40, while the other goes -40
        // to 40 to 120 and jumps back. The jumps happen outside the clip, and each round adds up
        // to 0.
        a->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(1.7f, v), eng::MoveBy::create(0.f, v * -2.f),
                                                                      eng::MoveBy::create(1.7f, v))));
    }
    if (eng::Sprite* b = picture(mdpic::kArrow, back, middle - v, 1)) {
        b->setRotation(degrees);
        b->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(1.7f, v), eng::MoveBy::create(1.7f, v),
                                                                      eng::MoveBy::create(0.f, v * -2.f))));
    }
}

// --- touches and steps ---

void MazeDashGamePlay::fnStartUnlock() {
    if (m_pGame) m_pGame->unlockInput();
}

bool MazeDashGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    m_bTouching = false;
    // The touch is taken even when the rules refuse it, but m_bTouching stays false, so its end
    // does nothing.
    if (!m_pGame || !m_pGame->touchBegan()) return true;
    if (touch != nullptr) m_vTouchStart = touch->getLocation();
    m_bTouching = true;
    return true;
}

void MazeDashGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void MazeDashGamePlay::onKeyPressed(int /*key*/, eng::Event* /*event*/) {}

void MazeDashGamePlay::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    // Only a touch that began while the board took input ends in a swipe.
    if (!m_pGame || touch == nullptr || !m_bTouching) return;
    m_bTouching = false;
    const eng::Vec2 by = touch->getLocation() - m_vTouchStart;
    // The raw offset goes to the rules, which choose the direction or refuse; a refused report
    // leaves the pictures untouched.
    fnShowStep(m_pGame->swipe(by.x, by.y));
}

// The timer's callback: it asks the rules for one more cell and shows it, and fnShowStep then sets
// the next timer. That loop carries a slide until the rules report its end.
void MazeDashGamePlay::fnDragMoveAction() {
    if (m_pGame) fnShowStep(m_pGame->step());
}

void MazeDashGamePlay::fnShowStep(const md::StepReport& first) {
    // A working copy, because the loop below replaces it with each following report.
    md::StepReport report = first;
    // Silent steps and a replay's next slide follow at once; a live step waits for its time.
    for (;;) {
        if (report.kind == md::StepKind::kRefused) return;
        for (const std::string& sound : report.sounds) playSound(sound);
        for (const md::Explosion& explosion : report.explosions) fnBlockExplosion(explosion);
        // The rules have already taken the step, so objects they dropped are removed and the trail
        // redrawn before the streak starts. fnShowTrail also drops streaks no longer shown, which
        // must come before fnShowStreak adds one.
        fnEraseObject();
        fnShowTrail();
        if (report.kind == md::StepKind::kEnded) {
            fnShowSlideEnd(report);
            // A direction here means a replay has another slide to run, and the loop goes on with
            // it; kNone ends the chain.
            if (report.replayDirect == md::kNone) return;
            report = m_pGame->step();
            continue;
        }
        const tagMAZEDASHTILEINFO& to = m_vecTile[size_t(report.to)];
        fnShowStreak(report.to, report.direct, report.seconds);
        if (m_Face.m_pClip != nullptr) {
            m_Face.m_pClip->stopAllActions();
            fnStopFace();
            const eng::Vec2 from = m_Face.m_pClip->getPosition();
            // A neighbour 80 units away is reached by gliding; a tile 160 away is beyond
            // kFaceJump, so the face is placed there. Warps and steps without a duration are
            // placed at any distance.
            const bool jump = report.kind == md::StepKind::kWarped || report.seconds <= 0.f ||
                              std::fabs(from.x - to.m_Pos.x) > kFaceJump || std::fabs(from.y - to.m_Pos.y) > kFaceJump;
            if (jump) m_Face.m_pClip->setPosition(to.m_Pos);
            else m_Face.m_pClip->runAction(eng::MoveTo::create(report.seconds, to.m_Pos));
        }
        if (report.kind == md::StepKind::kWarped) fnShowWarpTails(report.from, report.to, report.direct, report.seconds);
        if (report.seconds <= 0.f) {
            report = m_pGame->step();
            continue;
        }
        // The wait runs on the screen node, not on the face, so the slide goes on even without a
        // face picture and a stage reset can cancel it.
        runAction(eng::Sequence::create(eng::DelayTime::create(report.seconds), eng::CallFunc::create([this] { fnDragMoveAction(); })));
        return;
    }
}

void MazeDashGamePlay::fnEraseObject() {
    for (size_t t = 0; t < m_vecTile.size(); ++t)
        if (!m_pGame->tiles()[t].object) dropNode(m_vecTile[t].m_pObject);
}

void MazeDashGamePlay::fnShowTrail() {
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagMAZEDASHTILEINFO& tile = m_vecTile[t];
        const md::Tile& rules = m_pGame->tiles()[t];
        showPicture(tile.m_pStart, rules.start);
        showPicture(tile.m_pEnd, rules.end);
        showPicture(tile.m_pMiddle, rules.straight);
        showPicture(tile.m_pCurve, rules.corner);
        if (!rules.streak.shown && tile.m_pMoveClip != nullptr) {
            // The streak is a child of the clip, so its pointer is cleared before the clip takes
            // it away.
            tile.m_pMove = nullptr;
            dropNode(tile.m_pMoveClip);
        }
    }
}

void MazeDashGamePlay::fnShowStreak(int t, int direct, float seconds) {
    tagMAZEDASHTILEINFO& tile = m_vecTile[size_t(t)];
    if (!m_pGame->tiles()[size_t(t)].streak.shown) return;
    const eng::Size size = tile.m_pBack != nullptr ? tile.m_pBack->getContentSize() : eng::Size(md::kCellUnits, md::kCellUnits);
    // Clip and streak are made on first use and kept while the rules show the streak; a second
    // pass over the tile reuses them.
    if (tile.m_pMoveClip == nullptr) tile.m_pMoveClip = cellClip(m_pPlayArea, tile.m_Pos, size, kStreakZ);
    if (tile.m_pMove == nullptr)
        tile.m_pMove = picture(numbered(mdpic::kStreak, md::skinOf(m_pGame->stage().number)), tile.m_pMoveClip, eng::Vec2(), 0);
    if (tile.m_pMove == nullptr) return;
    const lumareef::Cell step = md::stepOf(direct);
    const eng::Vec2 along(float(step.column) * md::kCellUnits, float(step.row) * md::kCellUnits);
    // The streak comes in from the side the face entered by.
    tile.m_pMove->stopAllActions();
    // Starts half a cell before the middle and travels one whole cell. In an 80-unit cell with a
    // step of one column, it runs from (0, 40) to (80, 40) during the face's own move.
    tile.m_pMove->setPosition(eng::Vec2(md::kCellUnits / 2.f, md::kCellUnits / 2.f) - along * 0.5f);
    tile.m_pMove->setRotation(float(md::streakRotation(direct)));
    tile.m_pMove->runAction(eng::MoveBy::create(seconds, along));
}

void MazeDashGamePlay::fnBlockExplosion(const md::Explosion& explosion) {
    if (explosion.tile < 0) return;
    tagOBJECTBLOCK& block = m_vecTile[size_t(explosion.tile)].m_pBlock;
    if (block.m_pBack == nullptr) return;
    const bool lock = explosion.type == md::kLockBox;
    // Scales the waits of a live lock box and is 0 for everything else. At 0.8 the pieces appear
    // after 0.08 seconds and fly after another 0.24; a break block bursts without delay.
    const float b = lock && explosion.live ? 0.8f : 0.f;
    float side = -1.f;
    for (eng::Sprite* piece : block.m_vecPiece) {
        const float f = float(math()->fnRandom(0, 100));
        // The jump is 200 to 250 units high, or 120 to 150 for a lock box. The sideways throw is
        // up to 100 units, 70 for a lock box, and the side flips with each piece so they scatter
        // both ways.
        float h = float(math()->fnRandom(50, 100)) + 150.f;
        float s = side;
        if (lock) {
            h *= 0.6f;
            s *= 0.7f;
        }
        const float turn = lock ? 0.6f : 0.4f;
        piece->stopAllActions();
        // Pieces start clear, and only a live explosion fades them in below. Otherwise the same
        // flight runs without that fade.
        piece->setOpacity(0);
        piece->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f * b), eng::Show::create(), eng::DelayTime::create(0.3f * b),
            eng::Spawn::create(eng::JumpBy::create(0.8f, eng::Vec2(s * f, -250.f), h, 1),
                               eng::Sequence::create(eng::DelayTime::create(0.6f), eng::FadeOut::create(0.2f)),
                               eng::Repeat::create(eng::RotateBy::create(turn, side * 360.f), 6))));
        if (explosion.live) piece->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f * b), eng::FadeIn::create(0.05f)));
        side = -side;
    }
    if (b > 0.f) {
        block.m_pBack->setOpacity(255);
        // The back vanishes after 0.16 seconds, the longer of the two spawned actions. It is
        // faded, not removed, because the flying pieces and the opened lock are its children and
        // would go with it.
        block.m_pBack->runAction(eng::Sequence::create(eng::Spawn::create(eng::DelayTime::create(0.2f * b), eng::ScaleTo::create(0.1f, 1.f)),
                                                       eng::FadeOut::create(0.f)));
        if (block.m_pLock != nullptr) {
            block.m_pLock->setOpacity(255);
            block.m_pLock->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.5f), eng::Hide::create()));
            // The opened lock takes over as the closed one finishes: both are at scale 1.5 after
            // 0.1 seconds, when one hides and the other shows.
            if (eng::Sprite* open = picture(mdpic::kLockOpen, block.m_pBack, block.m_pLock->getPosition(), 2, false)) {
                open->setScale(1.5f);
                open->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::Show::create(), eng::ScaleTo::create(0.15f, 1.f),
                                                      eng::ScaleTo::create(0.05f, 1.3f), eng::ScaleTo::create(0.1f, 1.f),
                                                      eng::FadeOut::create(0.2f)));
            }
        }
        return;
    }
    block.m_pBack->setOpacity(0);
    if (block.m_pLock != nullptr) block.m_pLock->setOpacity(0);
}

void MazeDashGamePlay::fnShowSlideEnd(const md::StepReport& report) {
    const std::vector<lumareef::Cell>& trail = m_pGame->trail();
    if (m_Face.m_pClip != nullptr && !trail.empty()) {
        m_Face.m_pClip->stopAllActions();
        // The step timer and the glide are separate actions and may not finish together, so the
        // face is set exactly on the trail's last cell.
        m_Face.m_pClip->setPosition(m_vecTile[size_t(m_pGame->tileAt(trail.back()))].m_Pos);
    }
    fnStopFace();
    // The blink starts again only after the parts are at rest, and so doesn't run while the face
    // slides.
    fnBlinkenEyes();
    const md::Completion& done = report.completion;
    if (done.bump) fnMapMoveAction(vec(done.bumpBy));
    // A clear ends here and takes precedence over any guidance in the same report.
    if (done.cleared) {
        fnCompleteActionSetting();
        return;
    }
    if (done.guidance) fnTutorialAction(*done.guidance);
}

// The board bumps toward the slide's screen side; input stays open.
void MazeDashGamePlay::fnMapMoveAction(eng::Vec2 by) {
    if (m_pPlayArea == nullptr) return;
    const eng::Vec2 home = homePoint();
    m_pPlayArea->stopAllActions();
    // Each bump starts from home, so quick bumps in a row can't add up and push the board away.
    // One bump lasts 0.125 seconds out and back.
    m_pPlayArea->setPosition(home);
    m_pPlayArea->runAction(eng::Sequence::create(eng::MoveTo::create(0.05f, home + by), eng::DelayTime::create(0.0375f),
                                                 eng::MoveTo::create(0.0375f, home)));
}

// --- hints ---

void MazeDashGamePlay::fnHint(int price) {
    if (!m_pGame || m_bClear) return;
    const md::HintOutcome hint = m_pGame->hint(lumareef::hintAffordable(price));
    // Payment comes only after the rules agree to a rebuild; any other outcome costs nothing and
    // leaves the stage as it is.
    if (hint.kind != md::HintKind::kRebuild) return;
    lumareef::chargeHint(price);
    // Set before the rebuild, which hands it to the new game and keeps it because restart is true.
    // The board then starts afresh and replays the slides up to that level.
    m_nHintLevel = hint.level;
    ui()->fnHardPopupLock(true);
    fnStageCreate(true);
}

// --- the tutorial ---

void MazeDashGamePlay::fnRemoveTutorialHand() { dropNode(m_pTutorialHand); }

void MazeDashGamePlay::fnTutorialAction(const md::Guidance& guidance) {
    if (m_pTutorialHand == nullptr && m_pPlayArea != nullptr) {
        m_pTutorialHand = picture(mdpic::kHand, m_pPlayArea, eng::Vec2(), kHandZ);
        // The hand is held by a point about 17% across and 74% up its picture, so that point, not
        // the middle, follows the guided path. As a child of the board it uses board coordinates
        // and turns with it.
        if (m_pTutorialHand != nullptr) m_pTutorialHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
    }
    // A caption of 0 leaves the current text standing while the hand still gets its new path.
    if (guidance.caption != 0) ui()->fnSetStringTutorialText(GameData::getShareGameData()->fnFindLanguageByIndex(guidance.caption));
    if (m_pTutorialHand == nullptr) return;
    const eng::Vec2 from = vec(guidance.handFrom), to = vec(guidance.handTo);
    // The one hand is reused for each guidance, so its old loop must stop before the new path
    // starts.
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->setPosition(from);
    m_pTutorialHand->setOpacity(0);
    // A round takes 2 seconds and ends by placing the hand back at the start while it is faded
    // out, so the return isn't seen.
    m_pTutorialHand->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeIn::create(0.5f), eng::MoveTo::create(1.f, to), eng::FadeOut::create(0.5f), eng::Place::create(from))));
}
