// Coin credits told by their source to one listener, so a watcher can tell a feeding's payment from a chest's
// landing in the same second.
#pragma once

#include <functional>

namespace lumareef {

enum class CoinSource { Other, Feeding, Chest, Offline, Stage, Mission };

// Hears each credit that raised the balance, with the coins it added.
using CoinCreditListener = std::function<void(int coins, CoinSource source)>;

// Replaces the listener; an empty one hears nothing.
void setCoinCreditListener(CoinCreditListener listener);
void tellCoinCredit(int coins, CoinSource source);

}  // namespace lumareef
