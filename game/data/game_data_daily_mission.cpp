// GameData: the daily-mission board; no board is read yet, so there is no current step and missions stay closed.
#include "data/game_data.h"

tagDAILYMISSIONINFO* GameData::fnFindCurrentDailyMissionData() { return nullptr; }
bool GameData::fnDailyMissionOpenCondition() { return false; }
