// GamePopupPuzzleResultRoulette: the after-stage roulette: one spin by reward offer over its own rows, or the OK
// button on to the next stage; either restarts the wait before the next one can open.
#pragma once

#include "engine/ui/widget.h"
#include "meta/roulette_wheel.h"

class GamePopupPuzzleResultRoulette : public RouletteWheelPopup {
public:
    // The curtain, the untitled frame and the one-button bar.
    GamePopupPuzzleResultRoulette();

    // Builds the title picture, the wheel, the offer button and the event-coin box.
    void fnInit();
    void CBRouletteADSStart(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBNextStage(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Restarts the wait and closes.
    void CBDelayNextStage();

    const char* typeName() const override { return "GamePopupPuzzleResultRoulette"; }

protected:
    void fnAfterEventCoinFlight() override;
    void fnAfterRewardStep(lumareef::roulette::RewardKind kind) override;
};
