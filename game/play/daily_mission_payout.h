// Paying a daily-mission step's reward: the word event's letter, the currency, its flight to the panel's
// counter and the board's way on.
#pragma once

#include "engine/types.h"

class GameResultDailyMission;
struct tagDAILYMISSIONINFO;

// Points in world space where the flights start: the coins from the box, a currency icon from above it.
struct MissionPayoutOrigin {
    eng::Vec2 coins;
    eng::Vec2 icon;
};

// Pays `step` once on `panel` and leads the board on afterwards: 1 s after coins or a payout that flies
// nothing, when a flying icon lands, or through the letter notice's close.
void payDailyMissionStep(GameResultDailyMission& panel, const tagDAILYMISSIONINFO& step, MissionPayoutOrigin from);
