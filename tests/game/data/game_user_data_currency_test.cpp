// Tests of the currencies: refused over-spending, the largest balance, credits told by source, pending coins and
// extra experience.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/coin_credit.h"
#include "user_data_fixture.h"

namespace {

using testdata::storeContents;

constexpr int kMax = std::numeric_limits<int32_t>::max();

// One row per currency. The member functions differ in name but must follow the same rules, so the
// lambdas give them one shape and the same cases run on all three.
struct Currency {
    const char* key;
    std::function<void(GameUserData&, int)> setBalance;  // member only
    std::function<int(const GameUserData&)> balance;
    std::function<void(GameUserData&, int, bool)> update;
    std::function<bool(const GameUserData&, int)> canSpend;
};

const std::vector<Currency> kCurrencies = {
    {"CoinCount", [](GameUserData& d, int n) { d.setCoinCount(n); },
     [](const GameUserData& d) { return d.getCoinCount(); },
     [](GameUserData& d, int n, bool add) { d.fnCoinUpdate(n, add); },
     [](const GameUserData& d, int n) { return d.fnCoinDecreaseCheck(n); }},
    {"event_coin", [](GameUserData& d, int n) { d.setEventCoin(n); },
     [](const GameUserData& d) { return d.getEventCoin(); },
     [](GameUserData& d, int n, bool add) { d.fnEventCoinUpdate(n, add); },
     [](const GameUserData& d, int n) { return d.fnEventCoinDecreaseCheck(n); }},
    {"FixedTermEventCoin", [](GameUserData& d, int n) { d.setFixedTermEventCoin(n); },
     [](const GameUserData& d) { return d.getFixedTermEventCoin(); },
     [](GameUserData& d, int n, bool add) { d.fnFixedTermEventCoinUpdate(n, add); },
     [](const GameUserData& d, int n) { return d.fnFixedTermEventDecreaseChcek(n); }},
};

// One update: the balance before, the amount and its direction, then the balance expected
// afterwards and whether the store must be touched.
struct UpdateCase {
    const char* name;
    int start;
    int n;
    bool add;
    int result;
    // False only for a refused update. Earning at the largest balance changes nothing in the
    // number but is still written.
    bool written;
};

// The sign of n is not trusted to match add: 10 plus -20 would be -10 and is refused, while kMax -
// 1 minus -5 would be kMax + 4 and is held at kMax. Sums such as kMax + kMax don't fit in 32 bits,
// so an update can't simply add two ints and check afterwards.
const UpdateCase kUpdates[] = {
    {"spend more than held", 30, 50, false, 30, false},
    {"spend all", 50, 50, false, 0, true},
    {"spend some", 80, 30, false, 50, true},
    {"earn", 100, 25, true, 125, true},
    {"earn past the largest balance", kMax - 5, 10, true, kMax, true},
    {"earn at the largest balance", kMax, 1, true, kMax, true},
    {"earn the largest amount twice over", kMax, kMax, true, kMax, true},
    {"a negative gain below 0", 10, -20, true, 10, false},
    {"a negative spend past the largest balance", kMax - 1, -5, false, kMax, true},
};

class UserDataCurrency : public testdata::UserDataTest {};

TEST_F(UserDataCurrency, UpdatesRefuseOverSpendingAndStopAtTheLargestBalance) {
    GameUserData* data = user();
    for (const Currency& currency : kCurrencies) {
        for (const UpdateCase& c : kUpdates) {
            SCOPED_TRACE(std::string(currency.key) + ": " + c.name);
            store().setIntegerForKey(currency.key, -1);  // marks "not written"
            // Sets the member only, leaving -1 in the store, so the update has to calculate from
            // the member to reach the expected result.
            currency.setBalance(*data, c.start);
            currency.update(*data, c.n, c.add);
            EXPECT_EQ(currency.balance(*data), c.result);
            // No case ends at -1, so finding it here proves that a refused update wrote nothing.
            EXPECT_EQ(store().getIntegerForKey(currency.key), c.written ? c.result : -1);
        }
    }
}

// A watcher tells one credit from another by its source: it hears the coins a credit added, never a spend.
TEST_F(UserDataCurrency, ACoinCreditIsToldWithItsSourceAndTheCoinsItAdded) {
    using Heard = std::vector<std::pair<int, lumareef::CoinSource>>;
    GameUserData* data = user();
    Heard heard;
    lumareef::setCoinCreditListener(
        [&heard](int coins, lumareef::CoinSource source) { heard.push_back({coins, source}); });
    for (const UpdateCase& c : kUpdates) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Comes after heard is cleared, so the test would also notice if the plain setter told the
        // listener.
        data->setCoinCount(c.start);
        data->fnCoinUpdate(c.n, c.add, lumareef::CoinSource::Chest);
        // The listener hears what the balance gained, not the amount asked for: 10 coins at kMax -
        // 5 are told as 5, and 1 coin at kMax is not told at all. A spend of -5 at kMax - 1 raises
        // the balance and is told as 1.
        const Heard expected =
            c.result > c.start ? Heard{{c.result - c.start, lumareef::CoinSource::Chest}} : Heard{};
        EXPECT_EQ(heard, expected);
    }
    heard.clear();
    data->setCoinCount(0);
    data->fnCoinUpdate(50, true, lumareef::CoinSource::Feeding);
    // Leaving out the source reports the credit as Other.
    data->fnCoinUpdate(7, true);
    EXPECT_EQ(heard, (Heard{{50, lumareef::CoinSource::Feeding}, {7, lumareef::CoinSource::Other}}));
}

TEST_F(UserDataCurrency, TheSpendingChecksCompareWithTheBalance) {
    GameUserData* data = user();
    for (const Currency& currency : kCurrencies) {
        SCOPED_TRACE(currency.key);
        currency.setBalance(*data, 50);
        EXPECT_TRUE(currency.canSpend(*data, 49));
        // Spending the exact balance is allowed, which matches the "spend all" update. The three
        // checks share one balance of 50, so a check that took coins would spoil the next.
        EXPECT_TRUE(currency.canSpend(*data, 50));
        EXPECT_FALSE(currency.canSpend(*data, 51));
    }
}

TEST_F(UserDataCurrency, BalancesSurviveARestart) {
    GameUserData* data = user();
    data->fnCoinUpdate(50, false);
    data->fnEventCoinUpdate(7, true);
    data->fnFixedTermEventCoinUpdate(9, true);
    data = restart();
    // 200 coins at the first start less 50; the two event balances start at 0.
    EXPECT_EQ(data->getCoinCount(), 150);
    EXPECT_EQ(data->getEventCoin(), 7);
    EXPECT_EQ(data->getFixedTermEventCoin(), 9);
}

TEST_F(UserDataCurrency, PendingCoinsAndExtraExperienceGrowUpToTheLargestValue) {
    GameUserData* data = user();
    // The second call would reach kMax + 7 and is held at kMax, in the member and in the store.
    data->fnCumulativeCoinsAdd(kMax - 3);
    data->fnCumulativeCoinsAdd(10);
    EXPECT_EQ(data->getCumulativeCoins(), kMax);
    EXPECT_EQ(store().getIntegerForKey("CumulativeCoins"), kMax);

    // Collecting: the caller pays them first, then they are cleared.
    data->fnCoinUpdate(data->getCumulativeCoins(), true);
    // Despite its name this call clears the pending coins and stores the 0. The amount has to be
    // read through getCumulativeCoins() before it, as the payment above does.
    data->fnGetCumulativeCoins();
    // 200 coins plus a pending kMax are held at kMax, and the pending amount still drops to 0:
    // what didn't fit is not kept for later.
    EXPECT_EQ(data->getCoinCount(), kMax);
    EXPECT_EQ(data->getCumulativeCoins(), 0);
    EXPECT_EQ(store().getIntegerForKey("CumulativeCoins"), 0);

    data->fnDecoAdditionalEXP(40);
    data->fnDecoAdditionalEXP(kMax);
    // 40 plus kMax follows the same limit as the coins.
    EXPECT_EQ(data->getDecoAdditionalEXP(), kMax);
    EXPECT_EQ(store().getIntegerForKey("DecoAdditionalEXP"), kMax);
}

}  // namespace
