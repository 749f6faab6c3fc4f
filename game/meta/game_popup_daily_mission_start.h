// GamePopupDailyMissionStart: the start-of-day preview of the mission board before the puzzles are chosen; its
// start leads to the choice, and a new fixed-term event is announced over it once per version.
#pragma once

#include "meta/daily_mission_board.h"
#include "meta/daily_mission_board_item.h"

using GamePopupDailyMissionStartItem = GamePopupDailyMissionItem;

class GamePopupDailyMissionStart : public DailyMissionBoardPopup {
public:
    GamePopupDailyMissionStart() : DailyMissionBoardPopup(lumareef::mission_board::BoardKind::Start) {}

    // Hands the held fixed-term event, when there is one, to its announcement.
    void fnFixedTermEventNotification();

    const char* typeName() const override { return "GamePopupDailyMissionStart"; }
};
