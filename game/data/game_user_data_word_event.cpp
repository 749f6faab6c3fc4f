// GameUserData: the word-event letters the player holds.
#include "data/game_user_data.h"

// For now the letters stay empty: they are built from "WordEventGoods" once the word event reads them.
void GameUserData::fnWordEventGoodsLoad() { m_vecWordEventGoods.clear(); }
