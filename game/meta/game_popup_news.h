// GamePopupNews: the news board: one row per running news, each with a button to the feature it is about.
#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupNewsScrollItem;

class GamePopupNews : public GamePopupBase {
public:
    // The curtain, the titled frame and the list.
    GamePopupNews();

    // Binds the close button and builds the rows; false when there is no news at all.
    bool fnInit();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const std::vector<GamePopupNewsScrollItem*>& getItems() const { return m_vecItem; }

    const char* typeName() const override { return "GamePopupNews"; }

private:
    std::vector<GamePopupNewsScrollItem*> m_vecItem;  // held by the list
};
