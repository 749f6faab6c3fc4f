// GameUserData: coins, event coins, fixed-term event coins, the coins earned while away and the extra experience.
#include "data/game_user_data.h"

#include <algorithm>

#include "data/saturating_count.h"
#include "data/user_settings.h"

using namespace lumareef;

namespace {

// Adds or takes n; a result below 0 is refused (false, nothing changes) and one above the 32-bit range
// stays at the largest value. A negative n works the other way round under the same two rules.
bool changeBalance(int& balance, int n, bool add) {
    const int64_t result = int64_t(balance) + (add ? int64_t(n) : -int64_t(n));
    if (result < 0) return false;
    balance = saturatingAdd(0, result);
    return true;
}

// An amount that only ever grows: held between 0 and the largest 32-bit value.
int addToAmount(int amount, int n) { return std::max(0, saturatingAdd(amount, n)); }

void updateBalance(int& balance, IntKey key, int n, bool add) {
    if (!changeBalance(balance, n, add)) return;
    writeSetting(key, balance);
    flushSettings();
}

}  // namespace

void GameUserData::fnCoinUpdate(int n, bool add, CoinSource source) {
    const int before = m_nCoinCount;
    updateBalance(m_nCoinCount, userkeys::kCoinCount, n, add);
    if (m_nCoinCount > before) tellCoinCredit(m_nCoinCount - before, source);
}

void GameUserData::fnEventCoinUpdate(int n, bool add) { updateBalance(m_nEventCoin, userkeys::kEventCoin, n, add); }

void GameUserData::fnFixedTermEventCoinUpdate(int n, bool add) {
    updateBalance(m_nFixedTermEventCoin, userkeys::kFixedTermEventCoin, n, add);
}

bool GameUserData::fnCoinDecreaseCheck(int n) const { return m_nCoinCount >= n; }

bool GameUserData::fnEventCoinDecreaseCheck(int n) const { return m_nEventCoin >= n; }

bool GameUserData::fnFixedTermEventDecreaseChcek(int n) const { return m_nFixedTermEventCoin >= n; }

void GameUserData::fnCumulativeCoinsAdd(int n) {
    m_nCumulativeCoins = addToAmount(m_nCumulativeCoins, n);
    writeSetting(userkeys::kCumulativeCoins, m_nCumulativeCoins);
    flushSettings();
}

void GameUserData::fnGetCumulativeCoins() {
    m_nCumulativeCoins = 0;
    writeSetting(userkeys::kCumulativeCoins, 0);
    flushSettings();
}

void GameUserData::fnDecoAdditionalEXP(int n) {
    m_nDecoAdditionalEXP = addToAmount(m_nDecoAdditionalEXP, n);
    writeSetting(userkeys::kDecoAdditionalEXP, m_nDecoAdditionalEXP);
    flushSettings();
}
