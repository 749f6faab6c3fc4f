// Hint charge shared by the puzzle screens.
#include "play/puzzle_hint_charge.h"

#include "core/game_jni_helper.h"
#include "data/game_user_data.h"

namespace lumareef {

// Checks and takes the price of a hint. A price of 0 or less touches no coins in either function,
// though the charge still reports to analytics. Ask here first, because the charge does not repeat
// the check.
bool hintAffordable(int price) { return price <= 0 || GameUserData::getShareGameUserData()->fnCoinDecreaseCheck(price); }

void chargeHint(int price) {
    if (price > 0) GameUserData::getShareGameUserData()->fnCoinUpdate(price, false);
    GameJniHelper::getShareGameJniHelper()->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE_USE,
                                                                 eFIREBASE_COIN_CHANGE_KIND_HINT, price);
}

}  // namespace lumareef
