// FillOneLineGamePlay: the FillOneLine screen: fill every cell of the stage with one path from the start cell.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/sprite.h"
#include "play/game_play_base.h"
#include "puzzles/board_cells.h"

struct tagFILLBASICDATA;

// The sprites of one pool cell.
enum eFILL_SLOT {
    eFILL_SLOT_BACK,
    eFILL_SLOT_BACK_GLOW,
    eFILL_SLOT_START,
    eFILL_SLOT_END,
    eFILL_SLOT_MIDDLE,
    eFILL_SLOT_CURVE,
    eFILL_SLOT_LINE_START,
    eFILL_SLOT_LINE_END,
    eFILL_SLOT_LINE_MIDDLE,
    eFILL_SLOT_LINE_CURVE,
    eFILL_SLOT_HINT,
    eFILL_SLOT_HINT_END,
    eFILL_SLOT_CLEAR_POP,
    eFILL_SLOT_CLEAR,
    eFILL_SLOT_CLEAR_GLOW,
    eFILL_SLOT_COUNT
};
// Board-node z-orders of the slots: the back glow under the back piece, then blocks, lines, hints and the clear.
inline constexpr int kFillSlotZ[eFILL_SLOT_COUNT] = {0, -1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 5, 6};

// One cell of the tile pool; its sprites are children of the board node and leave it with the record.
struct tagFILLTILEINFO {
    tagFILLTILEINFO() = default;
    tagFILLTILEINFO(const tagFILLTILEINFO&) = delete;
    tagFILLTILEINFO& operator=(const tagFILLTILEINFO&) = delete;
    ~tagFILLTILEINFO();

    eng::Sprite* m_pSlot[eFILL_SLOT_COUNT] = {};
    lumareef::Cell m_MapPos;  // column from the left, row from the bottom
    eng::Vec2 m_Pos;          // the cell's centre in the board node
    bool m_bFilled = false;       // on the path
    bool m_bHinted = false;       // revealed by a hint
    bool m_bHintShown = false;    // its hint piece is to be visible
    bool m_bHintApplied = false;  // the hint replay has put it on the path
};

class FillOneLineGamePlay : public GamePlayBase {
public:
    FillOneLineGamePlay();
    ~FillOneLineGamePlay() override;

    // Once, from the hub: the play area, the board node, the tile pool, then the first stage.
    void fnInit();
    // Gives every pool tile its back piece and glow; the cell size comes from the back piece.
    void fnTileCreate();
    // false: a new stage; true: the same stage again, keeping the cells revealed by hints.
    void fnStageCreate(bool reset);
    void fnStageInit(bool reset);
    void fnImgReleaseAndLoading(eng::Sprite*& slot, const std::string& name, int zOrder);

    tagFILLTILEINFO* fnGetFillTileInfoAtTouch(eng::Touch* touch);
    tagFILLTILEINFO* fnGetFillTileInfoAtMapPos(lumareef::Cell mapPos);
    void fnAddFillTileInfoHistory(lumareef::Cell mapPos, bool moved);
    void fnFillTileInfoHistoryShow();
    bool fnCompleteCheck() const;

    void fnCompleteActionSetting();
    void fnCompleteActionComplete();
    void fnUIActionStart();

    // True on the tutorial stage (stage 1), where the hint is not offered.
    bool fnIsTutorial() const;
    void fnTutorialAction();

    // The hint: up to five more cells of the solution, replayed onto the path (price 0: free).
    void fnHint(int price);
    void fnHintImgSetting();
    void fnHintViewSetting();
    void fnHintDraw();
    void fnHintAction();
    void fnHintActionFinish();

    // The stage being played (1 is the tutorial stage).
    int getCurrentStage() const { return m_nCurrentStage; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    // --- read by tests and tools ---
    eng::Node* getBoard() const { return m_pBoard; }
    eng::Node* getPlayArea() const { return m_pPlayArea; }
    const std::vector<lumareef::Cell>& getPath() const { return m_vecPath; }
    const std::vector<tagFILLTILEINFO*>& getSolutionTiles() const { return m_vecSolutionTile; }
    const std::vector<std::unique_ptr<tagFILLTILEINFO>>& getTilePool() const { return m_vecTilePool; }
    lumareef::BoardSize getPoolSize() const { return m_PoolSize; }
    const tagFILLBASICDATA* getStageData() const { return m_pStageData; }
    eng::Sprite* getTutorialHand() const { return m_pTutorialHand; }
    eng::Size getCellSize() const { return m_CellSize; }
    int getSkinNumber() const { return m_nSkinNumber; }
    bool getCleared() const { return m_bCleared; }
    bool getHintRunning() const { return m_bHintRunning; }

    const char* typeName() const override { return "FillOneLineGamePlay"; }

private:
    // One stroke from a touch handler: the stroke rule on the tile under the finger, the redraw, the clear test.
    void fnTouchStroke(eng::Touch* touch, bool moved);
    // After any change of the path: starts the clear once every stage cell is on it.
    void fnCompleteTest();
    // The solution tiles' hinted flags, in solution order.
    std::vector<bool> fnHintedFlags() const;
    // A centred piece of a cached frame on the board, hidden, at `at`, turned clockwise; null when the frame is
    // missing.
    eng::Sprite* fnPieceSprite(const std::string& frame, bool additive, eng::Vec2 at, int degrees, int zOrder);

    eng::Node* m_pBoard = nullptr;
    std::vector<std::unique_ptr<tagFILLTILEINFO>> m_vecTilePool;  // row by row from the bottom
    lumareef::BoardSize m_PoolSize;
    std::vector<tagFILLTILEINFO*> m_vecSolutionTile;
    std::vector<lumareef::Cell> m_vecSolutionCell;  // the same tiles' cells, for the rules
    std::vector<lumareef::Cell> m_vecPath;
    tagFILLBASICDATA* m_pStageData = nullptr;
    eng::Size m_CellSize;
    eng::Sprite* m_pTutorialHand = nullptr;
    int m_nCurrentStage = 1;
    int m_nHandStep = 0;
    int m_nSkinNumber = 1;
    bool m_bCleared = false;
    bool m_bHintRunning = false;
};
