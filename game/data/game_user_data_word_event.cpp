// GameUserData: the word-event letters the player holds.
#include "data/game_user_data.h"

// For now the letters stay empty: they are built from "WordEventGoods" once the word event reads them.
void GameUserData::fnWordEventGoodsLoad() { m_vecWordEventGoods.clear(); }
void GameUserData::fnWordEventGoodsInit() {}
void GameUserData::fnWordEventGoodsSave() {}
void GameUserData::fnWordEventGoodUpdate(std::string, int) {}
int GameUserData::fnGetWordEventWordCount(std::string) { return 0; }
bool GameUserData::fnBuyWordEventCreatureCheck(std::vector<tagWORDINFO*>) { return false; }
void GameUserData::fnBuyWordEventCreature(std::vector<tagWORDINFO*>) {}
int GameUserData::fnGetWordTotalCount() const { return 0; }
void GameUserData::fnWordBuyCoinUpdate(int) {}
void GameUserData::fnFixedTermEventVersionUpdate(int version) { m_nFixedTermEventVersion = version; }
