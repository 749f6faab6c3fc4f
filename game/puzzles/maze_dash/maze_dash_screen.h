// MazeDashGamePlay: the MazeDash screen: swipe the face through the maze until its trail covers every tile.
#pragma once

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/maze_dash/maze_dash_rules.h"

namespace eng {
class ClippingNode;
class Sprite;
}  // namespace eng
struct tagMAZEDASHDATA;

// The holder of a break block or lock box: its back on the board, the lock and the pieces on the back.
struct tagOBJECTBLOCK {
    eng::Sprite* m_pBack = nullptr;
    eng::Sprite* m_pLock = nullptr;
    std::vector<eng::Sprite*> m_vecPiece;
};

// The pictures of one tile; what the tile holds lives in the rules' tile of the same index. Every node is a child
// of the board node; the scene graph owns them.
struct tagMAZEDASHTILEINFO {
    eng::Sprite* m_pBack = nullptr;
    eng::Sprite* m_pBackLight = nullptr;
    eng::Sprite* m_pStart = nullptr;
    eng::Sprite* m_pEnd = nullptr;
    eng::Sprite* m_pMiddle = nullptr;
    eng::Sprite* m_pCurve = nullptr;
    eng::Sprite* m_pMove = nullptr;
    eng::Sprite* m_pClearGlow = nullptr;
    eng::Sprite* m_pClearShade = nullptr;
    eng::Sprite* m_pWarpTail = nullptr;
    eng::ClippingNode* m_pObject = nullptr;
    eng::ClippingNode* m_pMoveClip = nullptr;
    tagOBJECTBLOCK m_pBlock;
    eng::Vec2 m_Pos;
};

struct tagMAZEDASHFACE {
    eng::ClippingNode* m_pClip = nullptr;
    eng::Sprite* m_pMouth = nullptr;
    eng::Sprite* m_pEyeBack = nullptr;
    eng::Sprite* m_pEye = nullptr;
};

class MazeDashGamePlay : public GamePlayBase {
public:
    MazeDashGamePlay();
    ~MazeDashGamePlay() override;

    // Builds the board node, then the first stage.
    void fnInit();
    // false: the next stage; true: the current stage again, its hint level kept.
    void fnStageCreate(bool restart);
    // Resets the screen for a build; the hint level is kept when asked.
    void fnStageInit(bool keepHint);
    // One hint for the price (0: free).
    void fnHint(int price);
    // True while a tutorial stage is played.
    bool fnIsTutorial() const { return m_pGame && m_pGame->tutorial(); }
    int getCurrentStage() const { return m_nStage; }
    void fnStartUnlock();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyPressed(int key, eng::Event* event);

    // The next cell step of the running slide.
    void fnDragMoveAction();
    void CBWarpZOrder(eng::Node* ring);
    // A warp spark's next run along its tail; it goes on while the tail stands.
    void fnWarpEffectReset(eng::Sprite* particle);

    const char* typeName() const override { return "MazeDashGamePlay"; }

    // --- read by tests and the bench ---
    const lumareef::maze_dash::Game* game() const { return m_pGame.get(); }
    const std::vector<tagMAZEDASHTILEINFO>& tiles() const { return m_vecTile; }
    const tagMAZEDASHFACE& face() const { return m_Face; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Sprite* tutorialHand() const { return m_pTutorialHand; }
    eng::Vec2 homePoint() const;
    bool cleared() const { return m_bClear; }

private:
    void fnDestroyTiles();
    void fnBuildTiles();
    void fnBuildFace();
    void fnBuildObstacles();
    void fnBuildWarp(tagMAZEDASHTILEINFO& tile);
    void fnBuildArrow(tagMAZEDASHTILEINFO& tile, int obstacle);
    void fnBuildBlock(tagMAZEDASHTILEINFO& tile, int type);
    void fnBlinkenEyes();
    void fnStopFace();
    // Runs a step's report in pictures, sounds and timing.
    void fnShowStep(const lumareef::maze_dash::StepReport& report);
    void fnShowTrail();
    void fnShowStreak(int tile, int direct, float seconds);
    void fnShowWarpTails(int gate, int exit, int direct, float seconds);
    void fnWarpParticles(eng::Sprite* tail, bool entering, float reachWidth);
    // The first tile's back sets the sparks' heights and their later runs.
    eng::Size fnFirstTileSize() const;
    void fnBlockExplosion(const lumareef::maze_dash::Explosion& explosion);
    void fnShowSlideEnd(const lumareef::maze_dash::StepReport& report);
    void fnMapMoveAction(eng::Vec2 by);
    void fnTutorialAction(const lumareef::maze_dash::Guidance& guidance);
    void fnRemoveTutorialHand();
    void fnEraseObject();
    // --- the clear ---
    void fnCompleteActionSetting();
    void fnCompleteActionComplete();
    void fnUIActionStart();

    std::unique_ptr<lumareef::maze_dash::Game> m_pGame;
    std::vector<tagMAZEDASHTILEINFO> m_vecTile;
    tagMAZEDASHFACE m_Face;
    const tagMAZEDASHDATA* m_pStageData = nullptr;
    eng::Vec2 m_vTouchStart;
    eng::Sprite* m_pTutorialHand = nullptr;
    int m_nStage = 1;
    int m_nHintLevel = 0;
    float m_fBoardScale = 1.f;
    bool m_bClear = false;
    bool m_bTouching = false;
};
