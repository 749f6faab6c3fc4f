// HueGamePlay: the Hue screen: drag the colour tiles back into their gradient.
#pragma once

#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/sprite.h"
#include "play/game_play_base.h"
#include "puzzles/hue/hue_rules.h"

struct tagHUESTAGEINFO;

// The nodes of one board cell; the cell's colour and its locked and hinted flags live in the rules' grid.
struct tagHUETILEINFO {
    eng::Sprite* m_pTile = nullptr;     // the coloured tile; swaps cells with the tile it is swapped with
    eng::Sprite* m_pLockDot = nullptr;  // black dot of a locked cell
    eng::Sprite* m_pHintMark = nullptr;
    eng::Sprite* m_pGlow = nullptr;   // additive overlay of the repeating clear wave
    eng::Sprite* m_pFlash = nullptr;  // normal overlay of the first clear flash
    eng::Vec2 m_Cell;                 // (column, row); row 0 is the bottom row
    eng::Vec2 m_Centre;               // in board-node units
    eng::Size m_CellSize;

    // Takes every sprite off the board.
    void fnDestroy();
};

class HueGamePlay : public GamePlayBase {
public:
    HueGamePlay() = default;
    ~HueGamePlay() override;

    // Creates the board node once, then builds the first stage.
    void fnInit();
    // false: the next stage; true: the current stage again, keeping the cells that hints fixed.
    void fnStageCreate(bool restart);
    // One row repair for the price (0: free).
    void fnHint(int price);
    // True while stage 1 is played.
    bool fnIsTutorial() const;
    // The stage chosen by the last build.
    int getCurrentStage() const { return int(m_nStage); }
    // Leaves the stage and takes the board away.
    void fnDestroy();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyPressed() {}

    // --- read by tests and snapshots ---
    const lumareef::hue::Grid& getGrid() const { return m_Grid; }
    const std::vector<tagHUETILEINFO>& getTiles() const { return m_vecTile; }
    eng::Node* getBoard() const { return m_pPlayArea; }
    eng::Sprite* getTutorialHand() const { return m_pTutorialHand; }
    bool getInputLock() const { return m_bInputLock; }
    unsigned getClearState() const { return m_nClearState; }
    int getHintRow() const { return m_nHintRow; }
    const tagHUETILEINFO* getPickedTile() const { return m_pPickedTile; }

    const char* typeName() const override { return "HueGamePlay"; }

private:
    void fnStageInit(bool keepHints);
    void fnBuildTiles();
    void fnAddMark(tagHUETILEINFO& tile, bool visible);
    tagHUETILEINFO* fnFindTileInfoAtTouch(eng::Vec2 boardPoint);
    int indexOf(const tagHUETILEINFO* tile) const;
    bool isFree(const tagHUETILEINFO* tile) const;
    eng::Vec2 boardPointOf(eng::Touch* touch) const;
    void fnTint(const tagHUETILEINFO& tile);

    void fnStartAction();
    void fnShakeStartAction();
    void fnEndStartAction();
    void fnTutorialSetting();
    void fnTouchZOrderReset();
    bool fnCompleteCheck();
    void fnCompleteActionStart();
    void fnCompleteActionRepeat();
    void fnUIActionStart();
    void fnHintAction();
    void fnShowHintMarks();
    // Runs `then` after `delay` seconds on the screen.
    void after(float delay, std::function<void()> then);

    std::vector<tagHUETILEINFO> m_vecTile;  // board order, index for index with the grid's tiles
    lumareef::hue::Grid m_Grid;
    std::vector<lumareef::Cell> m_vecKeptHintCells;
    const tagHUESTAGEINFO* m_pStageInfo = nullptr;
    tagHUETILEINFO* m_pPickedTile = nullptr;
    eng::Sprite* m_pTutorialHand = nullptr;
    eng::Vec2 m_LastTouch;  // board-node units
    unsigned m_nClearState = 0;  // 0 playing, 1 clear started, 2 clear wave running
    unsigned m_nStage = 1;
    int m_nHintRow = -1;  // the row a hint repairs, -1 when none runs
    bool m_bInputLock = false;
};
