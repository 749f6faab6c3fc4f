// GamePopupPuzzleList: the eighteen puzzle kinds in six rows of three, the total clears and the event board;
// rebuilt on every opening.
#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagEVENTINFO;
struct tagPUZZLEGAMEINFO;
namespace eng {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

// One cell; plain references into the row's tree, which owns the nodes.
struct tagPUZZLEITEMUI {
    eng::ui::Button* Btn = nullptr;
    eng::Sprite* Card = nullptr;
    eng::Sprite* IconBg = nullptr;  // the icon square
    eng::Sprite* Icon = nullptr;
    eng::Sprite* RedDot = nullptr;
    eng::Sprite* BottomBar = nullptr;
    eng::Sprite* LimitIcon = nullptr;  // the first prerequisite kind's icon, on the lock label
    eng::Label* ProgressLB = nullptr;
    eng::Label* LockLB = nullptr;
    tagPUZZLEGAMEINFO* pInfo = nullptr;  // not owned
};

// One row of at most three cells.
class GamePopupPuzzleListItem : public eng::ui::Widget {
public:
    static GamePopupPuzzleListItem* create();
    ~GamePopupPuzzleListItem() override;

    // Row 0 to 5: the kinds of sort index 3 row + 1 to 3 row + 3; a missing kind leaves its column empty.
    void fnSettingPuzzleLine(int row);
    // Builds one cell in `column`; null for a null kind or a button that could not be made.
    tagPUZZLEITEMUI* fnSettingPuzzleGame(tagPUZZLEGAMEINFO* kind, int column);
    // Gives every cell its look; returns the stages of the row's kinds.
    int fnUpdate();
    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnDrawCallDown(int) {}

    const std::vector<tagPUZZLEITEMUI*>& getCells() const { return m_vecItem; }
    const char* typeName() const override { return "GamePopupPuzzleListItem"; }

private:
    void fnCellLook(tagPUZZLEITEMUI& cell);

    std::vector<tagPUZZLEITEMUI*> m_vecItem;  // owned
};

class GamePopupPuzzleList : public GamePopupBase {
public:
    GamePopupPuzzleList();
    ~GamePopupPuzzleList() override;

    // The close button, the total label, the six rows and the event board.
    void fnInit();
    // Refreshes every row and the total; may run while hidden (the aquarium's red dots).
    void fnUpdate();
    // Refreshes the event board once a second.
    void fnTick(float dt);
    // Moves the title and the total label between global z-orders 0 and 1 as the stack changes.
    void fnDrawCallDown();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const std::vector<GamePopupPuzzleListItem*>& getRows() const { return m_vecItem; }
    eng::Label* getTotalLabel() const { return m_pTotalLB; }
    eng::Sprite* getEventBoard() const { return m_pEventBoard; }
    eng::Label* getCountdownLabel() const { return m_pCountdownLB; }
    const char* typeName() const override { return "GamePopupPuzzleList"; }

private:
    void fnBuildEventBoard();

    std::vector<GamePopupPuzzleListItem*> m_vecItem;  // held by the list view
    eng::Label* m_pTotalLB = nullptr;
    eng::Sprite* m_pEventBoard = nullptr;
    eng::Label* m_pCountdownLB = nullptr;
    tagEVENTINFO* m_pEventInfo = nullptr;  // not owned
    float m_fBoardTimer = 0.f;             // seconds to the next board refresh
};
