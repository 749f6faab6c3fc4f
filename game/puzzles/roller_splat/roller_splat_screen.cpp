// RollerSplatGamePlay: the board node, the stage build (floor, walls, ring, edge pieces, paint tiles, ball) and
// its teardown.
#include "puzzles/roller_splat/roller_splat_screen.h"
#include "puzzles/roller_splat/roller_splat_pictures.h"

#include <cstdio>
#include <string>

#include "base/game_math.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/picture_names.h"

namespace {

namespace rs = lumareef::roller_splat;

constexpr const char* kSheetPlist = "img/game/rollersplat/rollersplat.plist";
constexpr const char* kSheetTexture = "img/game/rollersplat/rollersplat.png";
// This is only the starting place. fnCentreBoard later shifts the node so that the walls, not the
// node's own box, are centred here.
const eng::Vec2 kBoardPoint{360.f, 680.f};
constexpr float kPlayScale = 0.98f;
constexpr int kBoardZ = 1;
constexpr int kBallZ = 2;
// Edge pieces stand above the ball at kBallZ, so the ball passes behind them, while walls, floor
// and paint stay below it at 0.
constexpr int kEdgeZ = 100;
constexpr int kPaintFrames = 10;
constexpr float kPaintFrameSide = 210.f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }

using lumareef::numbered;
using lumareef::roller_splat::vec;

// The pointer is taken by reference so the caller's own member becomes null, which makes a second
// call do nothing.
void removeSprite(eng::Sprite*& sprite) {
    if (sprite != nullptr) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}
void removeSprites(std::vector<eng::Sprite*>& sprites) {
    for (eng::Sprite*& sprite : sprites) removeSprite(sprite);
    sprites.clear();
}

}  // namespace

RollerSplatGamePlay::RollerSplatGamePlay() { images()->fnImageFileReadPlist(kSheetPlist, kSheetTexture); }

// The tick goes first because its callback holds this object. The board's sprites go before the
// sheet they were cut from. m_pTileParent is a reference to the base's m_pPlayArea, so setting it
// to null clears the base's pointer as well.
RollerSplatGamePlay::~RollerSplatGamePlay() {
    unschedule("roller_splat_game_play_tick");
    if (m_pTileParent != nullptr) m_pTileParent->removeFromParentAndCleanup(true);
    m_pTileParent = nullptr;
    m_vecPaintFrame.clear();
    images()->fnImageFileDestroyPlist(kSheetPlist);
}

// A second call keeps the existing board node but reloads the paint frames and builds the stage
// again.
void RollerSplatGamePlay::fnInit() {
    if (m_pTileParent == nullptr) {
        const float k = math()->fnScreenViewSizeScale();
        m_pTileParent = eng::Node::create();
        m_pTileParent->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Load_Map hands this width to the rules, so the scaled board size decides the cell size
        // and every position laid out from it.
        m_pTileParent->setContentSize(eng::Size(rs::kBoardWidth * k, rs::kBoardWidth * k));
        fnBoardPosition();
        addChild(m_pTileParent, kBoardZ);
    }
    // Kept for the screen's life; nothing here shows them.
    m_vecPaintFrame.clear();
    for (int i = 1; i <= kPaintFrames; ++i) {
        eng::Texture2D* texture =
            eng::TextureCache::instance().addImage(numbered("game/rollersplat/ani/splat_ball_paint%04d.png", i));
        // A missing picture is skipped, so the list can hold fewer than kPaintFrames entries and
        // an index need not match the file number.
        if (texture == nullptr) continue;
        if (eng::SpriteFrame* frame =
                eng::SpriteFrame::createWithTexture(texture, eng::Rect(0.f, 0.f, kPaintFrameSide, kPaintFrameSide)))
            m_vecPaintFrame.emplace_back(frame);
    }
    fnStageInit(false);
    schedule([this](float dt) { tick(dt); }, "roller_splat_game_play_tick");
}

void RollerSplatGamePlay::fnBoardPosition() {
    m_pTileParent->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), kBoardPoint));
}

// The restart flag does not choose the stage, which comes from puzzleStageNumber either way. It
// decides whether the hint count is carried over, and it is passed on to the prologue.
void RollerSplatGamePlay::fnStageInit(bool restart) {
    // The delayed call to Complete_Mission_Action runs on this node. Left running, it would clear
    // the newly built stage.
    stopAllActions();
    if (m_pTileParent != nullptr) {
        // The clear's move, scale and panel callback run on the board node, so they are stopped
        // before scale and place are put back to their playing values.
        m_pTileParent->stopAllActions();
        m_pTileParent->setScale(kPlayScale);
        fnBoardPosition();
        m_pTileParent->setVisible(true);
    }
    // The count has to be read before init_stage replaces m_Game. After two hints, a restart reads
    // 2 here, builds the stage afresh and replays 2.
    const int hints = restart ? m_Game.hintCount() : 0;
    // Load_Map empties the board too, but this call is what clears it when the stage number is
    // below 1 and the method returns early.
    init_stage();
    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_ROLLER_SPLAT);
    // A daily mission without its step builds nothing and shows no panel.
    if (stage < 1) return;
    Load_Map(stage);
    if (hints > 0) {
        const rs::HintResult replay = m_Game.replayHints(hints);
        // Hiding comes before repainting, so a tile named in both lists ends up visible.
        for (int tile : replay.hidden) m_vecPaint[size_t(tile)]->setVisible(false);
        for (int tile : replay.repainted) fnShowPaint(tile);
        // The replayed move is shown just as Use_Hint shows one, but it is charged at a price of
        // 0.
        if (replay.charged()) {
            fnShowRollStart();
            fnShowEvents(replay.events);
            lumareef::chargeHint(0);
        }
    }
    fnStageBuildPrologue(restart);
}

// Sprites are removed and their pointers dropped together, so no list keeps a removed sprite.
// Clearing m_bClear lets the next stage start its own clear. The stage number and colour index
// keep their old values until Load_Map sets them.
void RollerSplatGamePlay::init_stage() {
    removeSprite(m_pFloor);
    removeSprites(m_vecWall);
    removeSprites(m_vecWallEdge);
    removeSprites(m_vecSplat);
    removeSprites(m_vecPaint);
    // The tail goes with its ball.
    m_pTail = nullptr;
    removeSprite(m_pBall);
    fnRemoveHands();
    m_Game = rs::Game();
    m_bClear = false;
    m_MapSize = eng::Size();
}

// The order matters: the rules object comes first because each make_ method reads it, the paint
// tiles come before the ball because make_Ball shows the opening paint by tile index, and centring
// comes after the walls it measures.
void RollerSplatGamePlay::Load_Map(int stage) {
    if (stage < 1) return;
    init_stage();
    // Set before the build is tried, so getCurrentStage names this stage even when its board
    // cannot be laid out.
    m_nStage = stage;
    GameData* data = GameData::getShareGameData();
    // An empty list means the stage lines have not been read yet, so the file is loaded on first
    // need.
    if (data->fnGetRollerSplatLines().empty()) data->File_Load_Data_RollerSplat();
    m_nColorIndex = rs::colourIndexOf(stage);
    rs::StageBuild build = rs::buildStage(data->fnGetRollerSplatLines(), stage);
    if (!build.board) {
        // Nothing to lay out and so nothing to clear: the panel still shows, the board stays empty.
        eng::logLine(build.fault);
        return;
    }
    // The ball's picture size enters the splat's place, so the rules learn it before the ball is made.
    lumareef::PlaneSize ballPicture{rs::kPictureCell, rs::kPictureCell};
    // This sprite is made only to be measured and is not added to the board. Without it the ball
    // counts as a square of kPictureCell.
    if (eng::Sprite* probe = images()->fnCreateImgAtCash(numbered("splat_ball%04d.png", m_nColorIndex), false)) {
        ballPicture = {probe->getContentSize().width, probe->getContentSize().height};
    }
    m_Game = rs::Game(std::move(*build.board), stage, m_pTileParent->getContentSize().width, ballPicture);
    make_Tile();
    make_map();
    make_Out_Tile();
    make_Out_Tile_Shadow();
    make_In_Tile();
    make_Ball();
    if (stage == 1) Make_tutorial();
    if (GameBase* hub = GameBase::getShareGameBase()) hub->fnCahngeMapImgColor(eng::Color3B(255, 255, 255));
    fnCentreBoard();
}

eng::Color3B RollerSplatGamePlay::getMapColor() const {
    const lumareef::Rgb c = rs::mapColour(m_nColorIndex);
    return eng::Color3B(c.r, c.g, c.b);
}

// When the picture cannot be made, nothing is added to the board or the list. The wall lists can
// therefore be shorter than the rules' lists and must not be indexed by the rules' numbering.
eng::Sprite* RollerSplatGamePlay::fnBoardPiece(const rs::Piece& piece, int z, std::vector<eng::Sprite*>& list) {
    eng::Sprite* sprite = images()->fnCreateImgAtCash(piece.picture, false);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(vec(piece.position));
    sprite->setRotation(piece.rotation);
    sprite->setScale(m_Game.spriteScale());
    sprite->setOpacity(255);
    m_pTileParent->addChild(sprite, z);
    list.push_back(sprite);
    return sprite;
}

void RollerSplatGamePlay::make_Tile() {
    const lumareef::BoardSize size = m_Game.board().size();
    const float d = m_Game.cellSize();
    m_pFloor = images()->fnCreateImgAtCash("splat_tile.png", false);
    if (m_pFloor == nullptr) return;
    m_pFloor->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The scale is the full lattice width, so the floor covers the lattice exactly when its
    // picture is one unit wide. With a cell of 60 and 7 columns the scale is 420.
    m_pFloor->setScaleX(d * float(size.columns));
    m_pFloor->setScaleY(d * float(size.rows));
    m_pFloor->setPosition(vec(rs::latticeMiddle(size, d)));
    m_pFloor->setOpacity(150);
    m_pTileParent->addChild(m_pFloor, 0);
}

void RollerSplatGamePlay::make_map() {
    for (const rs::InnerWall& wall : rs::innerWalls(m_Game.board(), m_Game.cellSize())) {
        fnBoardPiece(wall.wall, 0, m_vecWall);
        if (wall.edge) fnBoardPiece(*wall.edge, kEdgeZ, m_vecWallEdge);
    }
}

// The ring shares m_vecWall with the inner walls, so centring measures both and the clear fades
// both.
void RollerSplatGamePlay::make_Out_Tile() {
    for (const rs::Piece& piece : rs::ringWalls(m_Game.board().size(), m_Game.cellSize())) fnBoardPiece(piece, 0, m_vecWall);
}

void RollerSplatGamePlay::make_Out_Tile_Shadow() {
    for (const rs::Piece& piece : rs::ringEdges(m_Game.board(), m_Game.cellSize())) fnBoardPiece(piece, kEdgeZ, m_vecWallEdge);
}

// Entry i of m_vecPaint stands for entry i of paintCells. The rules name tiles by that index, so
// the order must not change.
void RollerSplatGamePlay::make_In_Tile() {
    removeSprites(m_vecPaint);
    const eng::Color3B colour = getMapColor();
    for (const lumareef::Cell cell : m_Game.board().paintCells()) {
        const int look = eng::Random::instance().uniformInt(1, 3);
        eng::Sprite* paint = images()->fnCreateImgAtCash(numbered("splat_bottom_a%04d.png", look), false);
        // A picture that cannot be made still holds its place, so the tile indexes stay the rules'.
        if (paint == nullptr) paint = eng::Sprite::create();
        paint->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        paint->setPosition(vec(m_Game.centre(cell)));
        paint->setScale(m_Game.spriteScale());
        paint->setOpacity(255);
        // Every tile starts hidden at full opacity, and fnShowPaint reveals it when the rules
        // report it painted.
        paint->setVisible(false);
        paint->setColor(colour);
        m_pTileParent->addChild(paint, 0);
        m_vecPaint.push_back(paint);
    }
}

// The sparkle, shadow and tail are children of the ball, so they move, scale and disappear with
// it.
void RollerSplatGamePlay::make_Ball() {
    if (!m_Game.hasBall()) return;
    m_pBall = images()->fnCreateImgAtCash(numbered("splat_ball%04d.png", m_nColorIndex), false);
    if (m_pBall == nullptr) return;
    m_pBall->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pBall->setPosition(vec(m_Game.ball()));
    m_pBall->setScale(m_Game.spriteScale());
    m_pTileParent->addChild(m_pBall, kBallZ);
    const eng::Size size = m_pBall->getContentSize();
    if (eng::ParticleSystem* sparkle = images()->fnParticleCreateImg("Particles/rollersplat_particle_texture2.plist")) {
        sparkle->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
        m_pBall->addChild(sparkle, 1000);
    }
    if (eng::Sprite* shadow = images()->fnCreateImgAtCash("splat_ball_shadow.png", false)) {
        shadow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The shadow sits 6 units below the middle in the ball's own space: for a picture 100 by
        // 100 it is at (50, 44).
        shadow->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f - 6.f));
        m_pBall->addChild(shadow, -1);
    }
    m_pTail = images()->fnCreateImgAtCash(numbered("splat_ball_tail%04d.png", m_nColorIndex), false);
    if (m_pTail != nullptr) {
        // The top middle of the tail is pinned to the ball's centre, so it turns about that point
        // and stretches away from it. A y scale of 0 keeps it unseen until a roll gives it length.
        m_pTail->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        m_pTail->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
        m_pTail->setScaleY(0.f);
        m_pBall->addChild(m_pTail, -1);
    }
    // The start cell was painted as the rules placed the ball.
    fnShowEvents(m_Game.opening());
}

// Moves the board so the middle of the wall box lands where the node stood. With no walls the node
// stays put and m_MapSize stays zero.
void RollerSplatGamePlay::fnCentreBoard() {
    std::vector<lumareef::PlanePoint> centres;
    centres.reserve(m_vecWall.size());
    for (const eng::Sprite* wall : m_vecWall) centres.push_back({wall->getPositionX(), wall->getPositionY()});
    if (centres.empty()) return;
    const rs::WallBox box = rs::wallBox(centres);
    m_MapSize = eng::Size(box.size.width, box.size.height);
    const eng::Vec2 p = m_pTileParent->getPosition();
    const eng::Vec2 cw = m_pTileParent->convertToWorldSpace(vec(box.middle));
    // The node moves by the gap between its place and the box's middle, which holds while the
    // parent's space matches world space. With the node at (360, 680) and the middle at (350,
    // 700), the node goes to (370, 660) and the middle to (360, 680).
    m_pTileParent->setPosition(eng::Vec2(p.x + (p.x - cw.x), p.y + (p.y - cw.y)));
}
