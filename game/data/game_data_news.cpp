// GameData: the news table; no news row is read yet, so the highest version is 0.
#include "data/game_data.h"

int GameData::fnGetNewsVersion() { return 0; }
