// SlideGamePlay: the Slide screen: drag blocks into empty neighbours until the line joins the two bulbs.
#pragma once

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/slide/slide_rules.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace eng
struct tagSLIDESTAGEDATA;

// The pictures of one cell; what the cell holds lives in the rules' tile of the same index. The block and the
// three line pictures travel with the block; the rest belong to the cell. The scene graph owns the sprites.
struct tagSLIDETILEINFO {
    eng::Vec2 m_Pos;  // the centre in board coordinates
    float m_fScale = 1.f;
    bool m_bLight = false;  // lit by the light walk
    eng::Sprite* m_pBase = nullptr;  // hidden: the cell size and the touch box
    eng::Sprite* m_pBlock = nullptr;
    eng::Sprite* m_pBlockOn = nullptr;
    eng::Sprite* m_pLineOff = nullptr;
    eng::Sprite* m_pLineMid = nullptr;
    eng::ProgressTimer* m_pLineOn = nullptr;
    eng::Sprite* m_pBulbEndOff = nullptr;
    eng::Sprite* m_pBulbNormal = nullptr;
    eng::Sprite* m_pBulbOn = nullptr;
    eng::Sprite* m_pGlowA = nullptr;
    eng::Sprite* m_pGlowFlash = nullptr;
    eng::Sprite* m_pGlowB = nullptr;
};

class SlideGamePlay : public GamePlayBase {
public:
    SlideGamePlay();
    ~SlideGamePlay() override;

    // Builds the board node and its background, then the first stage.
    void fnInit();
    // A restart and a next stage build alike: the stage comes from the stage rule each time.
    void fnStageCreate(bool reset);
    // Every cell and its pictures, the undo list and the tutorial marks gone; the hint memory stays.
    void fnDestroy();
    // One hint for the price (0: free).
    void fnHint(int price);
    void fnUndo();
    // The stage being played (1 is the tutorial stage).
    int getCurrentStage() const { return m_nCurrentStageIndex; }
    // The tutorial stage is the record's stage 1.
    bool fnIsTutorial() const;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    // The mid walk; when it reaches the end bulb, the tutorial marks go and the light walk runs.
    bool fnLightOn();
    // Moves the block of tile a into tile b.
    void fnChangeTile(int a, int b, bool undoing);
    // The clear: the blocks off the line fly, then the board moves into the result layout after `delay`.
    void fnBlockAnimation(float delay);

    const char* typeName() const override { return "SlideGamePlay"; }

    // --- read by tests and the bench ---
    const lumareef::slide::Board& board() const { return m_board; }
    const lumareef::slide::MoveList& moves() const { return m_moves; }
    const std::vector<tagSLIDETILEINFO>& tiles() const { return m_vecTile; }
    const lumareef::slide::HintMemory* hintData() const { return m_pHintData.get(); }
    const tagSLIDESTAGEDATA* stageData() const { return m_pStageData; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Sprite* background() const { return m_pBackground; }
    eng::Sprite* tutorialDot() const { return m_pTutoDot; }
    eng::Sprite* tutorialHand() const { return m_pTutoHand; }
    eng::Label* tutorialLabel() const { return m_pTutoLabel; }
    lumareef::Cell tutorialCell() const { return m_TutoMapPos; }
    int colourTheme() const { return m_nTheme; }
    bool cleared() const { return m_bClear; }
    int selectedTile() const { return m_nSelectTile; }
    // When the board began its move into the result layout, from the light walk; -1 before a clear.
    float boardMoveDelay() const { return m_fBoardMoveDelay; }

private:
    void fnCreateBackground();
    void fnPlaceBoard();
    void fnCreateTile(int index);
    eng::Sprite* fnAddSprite(const std::string& name, bool additive, const tagSLIDETILEINFO& tile, int z, bool shown,
                             float rotation);
    int fnFindTileInfoAtTouch(eng::Touch* touch) const;
    eng::Vec2 fnBoardPoint(eng::Touch* touch) const;
    // The five travelling pictures of a tile drawn at its centre plus `offset`.
    void fnPlaceTravelling(int tile, eng::Vec2 offset);
    void fnStopTravelling(int tile);
    void fnSnapBack(int tile);
    // The last move taken back; false when none is left.
    bool fnUndoOne();
    // Both modes of the walk from the start bulb; true when it reaches the end bulb.
    bool fnStartAndEndConnectCheck(bool light);
    void fnLightWalk(const lumareef::slide::Walk& walk);
    void fnFlash(eng::Sprite* glow, float scale, float delay);
    void fnTutorialInit();
    void fnTutorialAction();
    void fnRemoveTutorial();
    void fnUIActionStart();
    void fnNextStage();

    eng::Sprite* m_pBackground = nullptr;
    const tagSLIDESTAGEDATA* m_pStageData = nullptr;
    lumareef::slide::Board m_board;
    lumareef::slide::MoveList m_moves;
    std::vector<tagSLIDETILEINFO> m_vecTile;
    int m_nCurrentStageIndex = 0;  // 1 from fnInit on
    std::unique_ptr<lumareef::slide::HintMemory> m_pHintData;
    int m_nTheme = 1;
    int m_nSelectTile = -1;
    eng::Vec2 m_TouchStart;
    lumareef::slide::DragState m_drag;
    bool m_bDragStart = false;
    bool m_bClear = false;
    float m_fBoardMoveDelay = -1.f;
    eng::Sprite* m_pTutoDot = nullptr;
    eng::Sprite* m_pTutoHand = nullptr;
    eng::Label* m_pTutoLabel = nullptr;
    lumareef::Cell m_TutoMapPos;
};
