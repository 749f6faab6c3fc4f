// Paying a daily-mission step's reward: credited, with the box's opened flag, the moment the box starts opening;
// then shown: the word event's letter notice, the currency's flight to the panel's counter and the board's way on.
#pragma once

#include <string>

#include "engine/types.h"
#include "play/daily_mission_board_rules.h"

class GameResultDailyMission;
struct tagDAILYMISSIONINFO;
struct tagEVENTINFO;

// Points in world space where the flights start: the coins from the box, a currency icon from above it.
struct MissionPayoutOrigin {
    eng::Vec2 coins;
    eng::Vec2 icon;
};

// A step's reward already in the player's stores, still to be shown.
struct MissionCredit {
    lumareef::MissionPayout pay;
    bool letter = false;  // the word event gave a letter, whose notice is still to open
    std::string letterSpell;
    eng::Color4B letterColour;
    int coinsCredited = 0;  // as the balance rose, after its cap
};

// Credits `step`'s reward and stores its box as opened, in one write: a kill leaves both or neither. Coins are
// held back from the panel's counter until their flight starts.
MissionCredit creditDailyMissionStep(GameResultDailyMission& panel, tagDAILYMISSIONINFO& step);
// The same without a panel to show it on (the event the step pays under, or null): a reward a kill left pending.
MissionCredit creditMissionStepReward(const tagEVENTINFO* event, tagDAILYMISSIONINFO& step);

// Shows a credited reward on `panel` and leads the board on afterwards: 1 s after coins or a payout that flies
// nothing, when a flying icon lands, or through the letter notice's close.
void showDailyMissionPayout(GameResultDailyMission& panel, const MissionCredit& credit, MissionPayoutOrigin from);
