// GameResult: the result panel shown after a stage clear in normal and trial play.
#pragma once

#include "core/game_ui_base.h"
#include "engine/types.h"
#include "engine/ui/widget.h"

class GameResult : public GameUiBase {
public:
    GameResult() = default;
    ~GameResult() override = default;

    void fnInit() override {}
    // With true: counts the clear, computes the reward and builds the panel for this clear.
    void fnShow(bool show);
    void fnTick(float dt);
    // Screen y of the centre of the space left for the cleared board.
    int fnResultUICenterValue() const;
    // Height of that space.
    float fnResultUISpaceHeight() const;
    // Pays the clear reward; with true multiplied by the accepted extra-reward offer.
    void fnPuzzleClearAtPayCoin(bool withOffer);
    // The take-coins button; the UI manager calls it with no sender and touch-ended for the back key.
    void CBGetCoinBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void fnCoinUpdate();
    eng::Vec2 fnCoinActionPosition() const;

    const char* typeName() const override { return "GameResult"; }

    // The panel's background; its content size is the UI manager's result size. Null until built.
    eng::Node* m_pBG = nullptr;
};
