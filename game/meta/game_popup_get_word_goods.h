// GamePopupGetWordGoods: the letter just won in the word event; for now a frame with its two-button bar.
#pragma once

#include <string>

#include "engine/types.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupGetWordGoods : public GamePopupBase {
public:
    // Builds the frame and the two-button bar; every button closes the popup.
    void fnInit();
    // The letter and its colour, before it is shown.
    void fnShow(std::string word, eng::Color4B colour);
    const std::string& getWord() const { return m_strWord; }
    void fnTick(float /*dt*/) {}
    // True while the closing letter action runs.
    virtual bool getCloseWordAction() const { return m_bCloseWordAction; }
    virtual void setCloseWordAction(bool on) { m_bCloseWordAction = on; }
    // On touch ended, with the popup on top and the level-up lock off: closes it. The back key calls it with
    // no sender.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupGetWordGoods"; }

private:
    std::string m_strWord;
    eng::Color4B m_Colour;
    bool m_bCloseWordAction = false;
};
