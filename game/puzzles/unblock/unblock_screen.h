// UnblockGamePlay: the Unblock screen: slide the blocks along their axes until the goal block runs out of the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/screen_sheet.h"
#include "puzzles/unblock/unblock_rules.h"

namespace eng {
class ClippingNode;
class Sprite;
}  // namespace eng
struct tagUNBLOCKSTAGEINFO;

// The pictures of one cell; what the cell holds lives in the rules' tile of the same index. The piece and the goal
// circle travel with their block (children of the clipping node); the others belong to the cell (on the board).
struct tagUNBLOCKTILEINFO {
    eng::Sprite* m_pBase = nullptr;  // hidden: size and touch box
    eng::Sprite* m_pPiece = nullptr;
    eng::Sprite* m_pFloor = nullptr;
    eng::Sprite* m_pExit = nullptr;
    eng::Sprite* m_pGoalCircle = nullptr;
    std::string m_strPiece;  // the frame the piece was made from
    int m_nPieceBlock = 0;   // the block the piece and circle belong to
    float m_fScale = 0.f;
};

class UnblockGamePlay : public GamePlayBase {
public:
    UnblockGamePlay();
    ~UnblockGamePlay() override;

    // Builds the board node and the clipping node once, then the first stage.
    void fnInit();
    // false: the next stage, every block shown; true: the current stage again, the hints' removals kept.
    void fnStageCreate(bool restart);
    // Resets the screen for a build: every step still pending from the last board is cancelled.
    void fnStageInit(bool restart);
    // One hint for the price (0: free): an ordinary block taken off the board.
    void fnHint(int price);
    void fnUndo();
    // The stage being played (1 is the tutorial stage).
    int getCurrentStage() const { return m_nCurrentStageIndex; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "UnblockGamePlay"; }

    // --- read by tests and the bench ---
    const lumareef::unblock::Board& board() const { return m_board; }
    const std::vector<tagUNBLOCKTILEINFO>& tiles() const { return m_vecTile; }
    const std::vector<lumareef::unblock::UndoRecord>& undoRecords() const { return m_vecUndo; }
    const std::vector<int>& hintBlocks() const { return m_vecHintBlock; }
    const tagUNBLOCKSTAGEINFO* stageInfo() const { return m_pStageInfo; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::ClippingNode* clipNode() const { return m_pClipNode; }
    eng::Sprite* tutorialHand() const { return m_pTutoHand; }
    int tutorialStep() const { return m_nTutoStep; }
    int touchBlock() const { return m_hold.block(); }
    bool cleared() const { return m_bClear; }

private:
    void fnDestroyTiles();
    void fnCreateCells();
    void fnCreateEdge();
    // Every piece and goal circle in line with the rules' tiles: sprites follow their block, pictures its looks.
    void fnSyncPieces();
    void fnPlacePieces();
    eng::Vec2 fnBoardPoint(eng::Touch* touch) const;
    void fnDragStep(eng::Vec2 displacement);
    void fnTutorialAction();
    void fnRemoveTutorialHand();
    // The clear: the goal block out, the hand-over, the board into the result layout, the exit loop.
    void fnStageClearStart();
    void fnStageClearUnblockMove();
    void fnStageClearAction();
    void fnStageClearActionComplete();
    void fnStageEndClearAction();
    void fnBlockColorChange();
    void fnUIActionStart();
    // The goal block's pieces run out through the exit; `fadeIn` first shows them again.
    void fnGoalRun(bool fadeIn);

    lumareef::ScreenSheet m_sheet;
    eng::ClippingNode* m_pClipNode = nullptr;
    const tagUNBLOCKSTAGEINFO* m_pStageInfo = nullptr;
    int m_nCurrentStageIndex = 1;
    lumareef::unblock::Board m_board;
    lumareef::unblock::Hold m_hold;
    int m_nClearBlock = 0;  // the block that ran out, kept for the exit loop
    eng::Vec2 m_PrevTouch;
    std::vector<tagUNBLOCKTILEINFO> m_vecTile;
    std::vector<lumareef::unblock::UndoRecord> m_vecUndo;
    std::vector<int> m_vecHintBlock;  // kept on restart
    eng::Sprite* m_pTutoHand = nullptr;
    int m_nTutoStep = 0;
    bool m_bClear = false;
};
