// GameData: the roulette sectors (data/roulette.csv) and the news rows (data/news.csv).
#include "data/game_data.h"

void GameData::fnReadRouletteData() {}
tagROULETTE_DATA* GameData::fnGetRouletteRewardImgFileName(int, eROULETTE_WHERE_OPEN) { return nullptr; }
tagROULETTE_DATA* GameData::fnRouletteRandonRewardInfo(eROULETTE_WHERE_OPEN) { return nullptr; }
void GameData::fnNewsDataRead() {}
std::vector<tagNEWSDATA*> GameData::fnGetNewsData() { return {}; }
int GameData::fnGetNewsVersion() { return m_nNewsVersion; }
