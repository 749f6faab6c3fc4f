// GameResultDailyMission: the result panel of daily-mission play, with the board of the day's missions.
#pragma once

#include "core/game_ui_base.h"
#include "engine/types.h"

class GameResultDailyMission : public GameUiBase {
public:
    GameResultDailyMission() = default;
    ~GameResultDailyMission() override = default;

    void fnInit() override {}
    // With true: builds the board of the day's missions for the cleared stage.
    void fnShow(bool show);
    // Per-frame update (the countdown to the next mission day).
    void fnTick(float dt);
    int fnResultUICenterValue() const;
    float fnResultUISpaceHeight() const;
    // The mission marker's advance animation.
    void fnAction();
    void fnCoinUpdate();
    eng::Vec2 fnCoinActionPosition() const;
    // Back to the aquarium after a daily-mission step.
    void fnNextDailyMissionStage();

    const char* typeName() const override { return "GameResultDailyMission"; }
};
