// PipeGamePlay: the Pipe screen: turn the pipe pieces until every source's flow ends in its goals.
#pragma once

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/pipe/pipe_rules.h"
#include "puzzles/screen_sheet.h"

namespace eng {
class ProgressTimer;
class Sprite;
}  // namespace eng
struct tagPIPESTAGEINFO;

// Directions and rotations: a rotation is that many quarter turns clockwise.
enum ePIPE_DIRECT : int {
    ePIPE_DIRECT_RIGHT = 0,
    ePIPE_DIRECT_DOWN = 1,
    ePIPE_DIRECT_LEFT = 2,
    ePIPE_DIRECT_UP = 3,
    ePIPE_DIRECT_NONE = 4,
};

// The pictures of one board tile; what the tile holds lives in the rules' tile of the same index. Sprites are
// children of the board node unless noted; the scene graph owns them.
struct tagPIPEGAMETILEINFO {
    eng::Sprite* m_pTile = nullptr;      // hidden: the touch area
    eng::Sprite* m_pBulb = nullptr;      // a source's bulb, its arrow as a child
    eng::Sprite* m_pLineEnd = nullptr;   // a goal's end cap
    eng::Sprite* m_pLineOn[2] = {nullptr, nullptr};    // the coloured picture; null while grey
    eng::Sprite* m_pHintMark[2] = {nullptr, nullptr};  // a child of the layer's picture on a hinted tile
    eng::Sprite* m_pLineOff[2] = {nullptr, nullptr};   // the grey picture, kept once made
    eng::Sprite* m_pGlowA = nullptr;
    eng::Sprite* m_pGlowB = nullptr;
    eng::Sprite* m_pGoalGlow = nullptr;
    eng::ProgressTimer* m_pFill[2] = {nullptr, nullptr};
    eng::Vec2 m_vPosition;  // the centre in board coordinates
    float m_fScale = 0.f;
    int m_nShownColour[2] = {0, 0};  // the colour index the coloured picture was made for
};

class PipeGamePlay : public GamePlayBase {
public:
    PipeGamePlay();
    ~PipeGamePlay() override;

    // Builds the board node and its background, then the first stage.
    void fnInit();
    // false: the next stage, with a new colour draw; true: the current stage again, its colours and hinted tiles
    // kept.
    void fnStageCreate(bool restart);
    // Resets the screen for a build: every step still pending from the last board is cancelled.
    void fnStageInit(bool restart);
    void fnHint(int price);
    bool fnIsTutorial() const { return m_nCurrentStageIndex == 1; }
    int getCurrentStage() const { return m_nCurrentStageIndex; }
    void fnUndo();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyPressed(int key, eng::Event* event);

    // The end of a tap, undo or hint: the flow check, the goal sound, the tutorial step and maybe the clear.
    void CBPipeActionEnd();
    void fnHintActionCompete();
    // Shows a layer grey (0) or in a colour index; the rules keep what flows through it.
    void fnColorChange(int colour, int tile, int layer);
    void fnCompleteActionStart();

    const char* typeName() const override { return "PipeGamePlay"; }

    // --- read by tests and the bench ---
    const lumareef::pipe::Game* game() const { return m_pGame.get(); }
    const tagPIPESTAGEINFO* stageInfo() const { return m_pStageInfo; }
    const std::vector<tagPIPEGAMETILEINFO>& tiles() const { return m_vecTile; }
    const std::vector<int>& colours() const { return m_vecColor; }
    const std::vector<float>& fillTimes() const { return m_vecFillTime; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Sprite* background() const { return m_pBackground; }
    eng::Sprite* tutorialHand() const { return m_pTutorialHand; }
    bool complete() const { return m_bComplete; }
    int pictureNumber(int colour) const { return lumareef::pipe::pictureNumber(m_vecColor, colour); }

private:
    void fnCreateBackground();
    void fnDestroyTiles();
    void fnBuildGrid(const lumareef::BoardSize& size);
    void fnBuildEnds();
    // Every picture in line with the rules' tiles after a check.
    void fnRefreshPictures();
    void fnShowCheck(const lumareef::pipe::CheckOutcome& outcome, bool handMoved);
    void fnTurnPictures(int tile, int layer, float seconds);
    void fnHintOverlay(int tile, int layer, eng::Sprite* picture);
    int fnFindTileInfoAtTouch(eng::Touch* touch) const;
    void fnUseHintTile(int tile, bool instant);
    void fnTutorialInit();
    void fnTutorialActionPosition();
    void fnRemoveTutorialHand();
    void fnConnectAction();
    void fnResultAction();
    void fnCompleteAction();
    void fnUIActionStart();
    void fnNextStage();
    void fnAddFill(const lumareef::pipe::Fill& fill);
    void fnMakeGlows(int tile, bool source);

    lumareef::ScreenSheet m_sheet;
    eng::Sprite* m_pBackground = nullptr;
    std::vector<tagPIPEGAMETILEINFO> m_vecTile;
    int m_nCurrentStageIndex = 1;
    const tagPIPESTAGEINFO* m_pStageInfo = nullptr;
    std::unique_ptr<lumareef::pipe::Game> m_pGame;
    std::vector<float> m_vecFillTime;
    bool m_bComplete = false;
    std::vector<lumareef::Cell> m_vecHintMapPos;  // kept on restart
    std::vector<int> m_vecColor;                  // kept on restart
    eng::Sprite* m_pTutorialHand = nullptr;
};
