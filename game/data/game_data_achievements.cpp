// GameData: the achievement table; the reader arrives with the achievement records' fields.
#include "data/game_data.h"

void GameData::fnAchievementRead() {}
