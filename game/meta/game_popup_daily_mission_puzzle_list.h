// GamePopupDailyMissionPuzzleList: the choice of the day's three mission puzzle kinds, in six rows of three
// check boxes; Next, shown while three are ticked, draws the day's board from them and opens it. Built anew at
// every opening.
#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "meta/daily_puzzle_choice_rules.h"
#include "popup/game_popup_base.h"

struct tagPUZZLEGAMEINFO;
class GamePopupDailyMissionPuzzleList;
namespace eng {
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

// One check box; plain references into the row's tree, which owns the nodes.
struct tagDAILYPUZZLECELL {
    eng::ui::Button* Btn = nullptr;
    eng::Sprite* Icon = nullptr;
    eng::Sprite* Check = nullptr;
    tagPUZZLEGAMEINFO* pInfo = nullptr;  // not owned
};

// One row of at most three check boxes; a kind not in use leaves its place empty.
class GamePopupDailyMissionPuzzleListItem : public eng::ui::Widget {
public:
    static GamePopupDailyMissionPuzzleListItem* create();
    ~GamePopupDailyMissionPuzzleListItem() override;

    void fnSettingPuzzleLine(GamePopupDailyMissionPuzzleList* popup, int row);
    // Null for a null kind or a button that could not be made.
    tagDAILYPUZZLECELL* fnSettingPuzzleGame(tagPUZZLEGAMEINFO* kind, int column);
    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const std::vector<tagDAILYPUZZLECELL*>& getCells() const { return m_vecItem; }
    const char* typeName() const override { return "GamePopupDailyMissionPuzzleListItem"; }

private:
    std::vector<tagDAILYPUZZLECELL*> m_vecItem;  // owned
    GamePopupDailyMissionPuzzleList* m_pPopup = nullptr;
};

class GamePopupDailyMissionPuzzleList : public GamePopupBase {
public:
    // The curtain, the frame with its list and the one-button bar whose button is Next.
    GamePopupDailyMissionPuzzleList();
    ~GamePopupDailyMissionPuzzleList() override;

    // The close button, the six rows and Next.
    void fnInit();
    // Next is shown exactly while three kinds are ticked.
    void fnUpdate();
    // Adds or removes a ticked kind; false when a fourth was refused.
    bool fnPuzzleGameUpdate(bool add, int kind);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBNextBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const lumareef::daily_puzzle_choice::Ticks& getTicks() const { return m_Ticks; }
    lumareef::daily_puzzle_choice::Ticks& ticks() { return m_Ticks; }
    const std::vector<GamePopupDailyMissionPuzzleListItem*>& getRows() const { return m_vecItem; }
    const char* typeName() const override { return "GamePopupDailyMissionPuzzleList"; }

private:
    std::vector<GamePopupDailyMissionPuzzleListItem*> m_vecItem;  // items of the list view
    lumareef::daily_puzzle_choice::Ticks m_Ticks;
};
