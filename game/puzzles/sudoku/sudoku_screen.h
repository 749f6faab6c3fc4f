// SudokuGamePlay: the Sudoku screen: the board with its cells and pencil marks, the number pad, the selection
// highlight, the paid box hint, the tutorial of stage 1 and the clear wave.
#pragma once

#include <optional>
#include <vector>

#include "engine/event.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/types.h"
#include "engine/ui/button.h"
#include "play/game_play_base.h"
#include "puzzles/sudoku/sudoku_rules.h"

// The nodes of one cell; its state is the board's cell of the same index.
struct tagSUDOKUTILEINFO {
    eng::Vec2 position;               // bottom-left corner of the picture in the board
    eng::Sprite* image = nullptr;     // null for a cell the stage has no entry for
    eng::Label* number = nullptr;
    std::vector<eng::Label*> memo;    // the pencil marks 1 to N
};

// A number's pad key.
struct tagSUDOKUSAMETILEVALUE {
    int value = 0;
    eng::ui::Button* key = nullptr;
    eng::Label* label = nullptr;
};

class SudokuGamePlay : public GamePlayBase {
public:
    enum eSUDOKU_TILE_COLOR {
        eSUDOKU_TILE_COLOR_NORMAL = 0,
        eSUDOKU_TILE_COLOR_SELECT,
        eSUDOKU_TILE_COLOR_LINE,
        eSUDOKU_TILE_COLOR_SAME,
        eSUDOKU_TILE_COLOR_PAD,
        eSUDOKU_TILE_COLOR_GRAY,
        eSUDOKU_TILE_COLOR_MEMO,
    };
    enum eSUDOKU_FONT_COLOR {
        eSUDOKU_FONT_COLOR_GIVEN = 0,
        eSUDOKU_FONT_COLOR_INPUT,
        eSUDOKU_FONT_COLOR_ERROR,
        eSUDOKU_FONT_COLOR_HINT,
        eSUDOKU_FONT_COLOR_PAD,
        eSUDOKU_FONT_COLOR_USED,
        eSUDOKU_FONT_COLOR_MEMO_PAD,
    };

    // Loads the screen's sprite sheet.
    SudokuGamePlay();
    // Resets the stage and releases the sheet.
    ~SudokuGamePlay() override;

    // Makes the board and its frame, then builds the first stage.
    void fnInit();
    // false: the next stage; true: the current stage again (hint cells stay filled).
    void fnStageCreate(bool restart);
    // Fills one box for the price (0: free); nothing during the tutorial or after the clear.
    void fnHint(int price);
    // Stage 1 while the tutorial has steps left.
    bool fnisTutorial() const;
    void fnUndo();
    // The stage reset and the board taken away, the sheet kept.
    void fnDestroy();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    static eng::Color3B fnGetTileColor(int colour);
    static eng::Color4B fnGetNumberColor(int colour);

    const char* typeName() const override { return "SudokuGamePlay"; }

    // --- read by tests and the snapshot tooling ---
    const lumareef::sudoku::Board& getBoard() const { return m_board; }
    eng::Node* getBoardNode() const { return m_pBoard; }
    const tagSUDOKUTILEINFO* fnFindTIleInfoAtMapPos(lumareef::Cell cell) const;
    eng::ui::Button* getPadKey(int value) const;  // a number, kEraserKey or kMemoKey
    eng::Scale9Sprite* getPad() const { return m_pPad; }
    eng::Sprite* getSelectFrame() const { return m_pSelectFrame; }
    eng::Sprite* getTutorialHand() const { return m_pTutorialHand; }
    eng::Sprite* getMemoOnIcon() const { return m_pMemoOn; }
    eng::Sprite* getMemoOffIcon() const { return m_pMemoOff; }
    int getSelectedIndex() const { return m_nSelected; }
    int getStageNumber() const { return int(m_nStage); }
    int getTutorialStep() const { return m_nTutorialStep; }
    bool getMemoMode() const { return m_bMemoMode; }
    bool getInputLock() const { return m_bInputLock; }
    bool getHighlightLock() const { return m_bHighlightLock; }
    bool getClearRunning() const { return m_bClearRunning; }
    bool getCleared() const { return m_bCleared; }

    // The key press handler of every pad key (touch-ended only).
    void fnSudokuPadBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

private:
    void fnStateInit();
    // The stage's nodes and state gone; the board itself stays where it is.
    void fnClearStage();
    void fnBuildCells(const lumareef::sudoku::Board& board);
    void fnBuildPad();
    void fnBuildMemoLabels(int index);
    void fnBuildGridLines();
    const tagSUDOKUTILEINFO* fnFindTileInfoAtTouch(eng::Touch* touch) const;
    int fnIndexAtTouch(eng::Touch* touch) const;
    void fnTileInfoChange(int index, int key, bool memo, bool fromUndo);
    void fnShowChange(int index, const lumareef::sudoku::Change& change);
    void fnErorTileReCheck();
    void fnStartActionFinish();
    void fnTouchLockInit();
    void fnKeyRefresh();
    void fnKeyRefreshOutsideMemo();
    void fnShowNumber(int index);
    void fnShowMarks(int index);
    void fnTintCells(const std::vector<int>& cells, int colour);

    // Part of the clear and the tutorial.
    void fnTutorialInit();
    void fnTutorialSetting();
    bool fnCompleteCheck() const;
    void fnCompleteAction(int origin);  // -1: the centre cell
    void fnCompleteActionRepeat();
    void fnUIActionStart();
    void fnWin(int origin);
    float fnPopWave(int origin);
    bool fnTutorialRunning() const;
    eng::Vec2 fnCellCentre(lumareef::Cell cell) const;
    std::optional<eng::Vec2> fnKeyCentre(int value) const;

    eng::Node* m_pBoard = nullptr;
    std::vector<tagSUDOKUTILEINFO> m_vecTile;
    eng::Scale9Sprite* m_pPad = nullptr;
    eng::Sprite* m_pMemoOn = nullptr;
    eng::Sprite* m_pMemoOff = nullptr;
    int m_nSelected = -1;  // index of the selected cell
    std::vector<tagSUDOKUSAMETILEVALUE> m_vecSameValue;  // values 1 to N
    eng::ui::Button* m_pEraserKey = nullptr;
    eng::ui::Button* m_pMemoKey = nullptr;
    lumareef::sudoku::Board m_board;  // cells, records, boxes, undo records and hint cells
    eng::Size m_Size;
    eng::Sprite* m_pSelectFrame = nullptr;
    eng::Sprite* m_pTutorialHand = nullptr;
    unsigned m_nStage = 0;
    unsigned m_nClearStage = 0;
    int m_nTutorialStep = 0;  // lives as long as the screen
    bool m_bMemoMode = false;
    bool m_bInputLock = false;
    bool m_bClearRunning = false;
    bool m_bCleared = false;
    bool m_bHighlightLock = false;
};
