// The coin-credit listener.
#include "data/coin_credit.h"

#include <utility>

namespace lumareef {

namespace {

// Keeps one process-wide callback, created empty on first use; setCoinCreditListener replaces it
// and tellCoinCredit calls it only when one is set.
CoinCreditListener& listener() {
    static CoinCreditListener instance;
    return instance;
}

}  // namespace

void setCoinCreditListener(CoinCreditListener next) { listener() = std::move(next); }

void tellCoinCredit(int coins, CoinSource source) {
    if (listener()) listener()(coins, source);
}

}  // namespace lumareef
