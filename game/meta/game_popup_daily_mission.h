// GamePopupDailyMission: the day's mission board; its start plays the current step, and once every step is
// cleared it offers a fresh board for a watched reward.
#pragma once

#include "meta/daily_mission_board.h"

class GamePopupDailyMission : public DailyMissionBoardPopup {
public:
    GamePopupDailyMission() : DailyMissionBoardPopup(lumareef::mission_board::BoardKind::Day) {}

    // The refresh was paid for: the cleared board is thrown away and the puzzle choice opens.
    void fnCompleteWatchRewardADS() override;

    const char* typeName() const override { return "GamePopupDailyMission"; }
};
