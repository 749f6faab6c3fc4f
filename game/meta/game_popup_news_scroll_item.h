// GamePopupNewsScrollItem: one news row: icon, title and the button that leads to the feature.
#pragma once

#include "engine/ui/widget.h"

struct tagNEWSDATA;
namespace eng::ui {
class Button;
}

class GamePopupNewsScrollItem : public eng::ui::Widget {
public:
    static GamePopupNewsScrollItem* create();

    // Builds the row; false for a null record and for a news the player may not see yet.
    bool fnInit(tagNEWSDATA* news);
    // On touch ended with the board on top and the tutorial done: opens the news's feature and closes the board.
    void CBRewardBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    tagNEWSDATA* getNews() const { return m_pNews; }
    eng::ui::Button* getButton() const { return m_pBtn; }

    const char* typeName() const override { return "GamePopupNewsScrollItem"; }

private:
    tagNEWSDATA* m_pNews = nullptr;  // not owned
    eng::ui::Button* m_pBtn = nullptr;
};
