// GameData: the aquarium placement texts; the fish and decoration records hold no placements yet.
#include "data/game_data.h"

void GameData::fnLoadFishSaveData(char* /*text*/) {}
void GameData::fnLoadDecoSaveData(char* /*text*/) {}
std::string GameData::fnCreateFIshSaveData() { return {}; }
std::string GameData::fnCreateDecoSaveData() { return {}; }
