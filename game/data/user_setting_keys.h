// The settings-store keys of the player's progress, each bound to the one type it is always stored with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumareef {

// A key read and written with one type only; the type is part of the key so that no caller can mix them.
template <class T>
struct SettingKey {
    std::string_view name;
};

// A key formed by a printf pattern with one number ("LastFoodTimer%d" with the theme).
template <class T>
struct NumberedSettingKey {
    const char* pattern;
};

using BoolKey = SettingKey<bool>;
using IntKey = SettingKey<int32_t>;
using TextKey = SettingKey<std::string>;

namespace userkeys {

// Switches and one-time flags.
inline constexpr BoolKey kUserFirstSetting{"UserFirstSetting"};
inline constexpr BoolKey kSound{"Sound"};
inline constexpr BoolKey kNotice{"Notice"};
inline constexpr BoolKey kBGM{"BGM"};
inline constexpr BoolKey kLowSpecification{"LowSpecification"};
inline constexpr BoolKey kGoogle{"Google"};
inline constexpr BoolKey kReview{"Review"};
inline constexpr BoolKey kDailyRouletteFree{"DailyRouletteFree"};
inline constexpr BoolKey kCreatureShopEventTapRedDot{"CreatureShopEventTapRedDot"};
inline constexpr BoolKey kFirstRoulettePopupShow{"FirstRoulettePopupShow"};
inline constexpr BoolKey kRouletteADSFree{"RouletteADSFree"};
inline constexpr BoolKey kColorBlindness{"ColorBlindness"};
inline constexpr BoolKey kRouletteFirstOpen{"RouletteFirstOpen"};
inline constexpr BoolKey kAquariumRouletteAction{"AquariumRouletteAction"};
inline constexpr BoolKey kGoAquariumOnce{"GoAquariumOnce"};

// Currencies and counters.
inline constexpr IntKey kCoinCount{"CoinCount"};
inline constexpr IntKey kCumulativeCoins{"CumulativeCoins"};
inline constexpr IntKey kEventCoin{"event_coin"};
inline constexpr IntKey kFixedTermEventCoin{"FixedTermEventCoin"};
inline constexpr IntKey kFixedTermEventVersion{"FixedTermEventVersion"};
inline constexpr IntKey kDecoAdditionalEXP{"DecoAdditionalEXP"};
inline constexpr IntKey kAquariumTheme{"AquariumTheme"};
inline constexpr IntKey kAttenceGift{"AttenceGift"};
inline constexpr IntKey kFoodCount{"FoodCount"};
inline constexpr IntKey kAquariumComBackCount{"AquariumComBackCount"};
inline constexpr IntKey kTreasureBoxOpenCount{"TreasureBoxOpenCount"};
inline constexpr IntKey kDailyRoulettePlayCount{"DailyRoulettePlayCount"};
inline constexpr IntKey kNewsVersion{"NewsVersion"};
inline constexpr IntKey kNewsVersionStart{"NewsVersionStart"};
inline constexpr IntKey kGoHomeCount{"nGoHomeCount"};
inline constexpr IntKey kDailyMissionAllClearCount{"DailyMissionAllClearCount"};
inline constexpr IntKey kPlayingDay{"PlayingDay"};
inline constexpr IntKey kWordEventListIndex{"wordeventlistindex"};

// Times (seconds since the epoch, 32 bits) and days of the month.
inline constexpr IntKey kLastLoginTimestamp{"LastLoginTimestamp"};
inline constexpr IntKey kLastLoginDay{"LastLoginDay"};
inline constexpr IntKey kLastVIPDailyRewardTimestamp{"LastVIPDailyRewardTimestamp"};
inline constexpr IntKey kVIPDailyRewardDay{"VIPDailyRewardDay"};
inline constexpr IntKey kTreasureBoxTime{"TreasureBoxTime"};
inline constexpr IntKey kDailyMissionUpdateTime{"DailyMissionUpdateTime"};
inline constexpr NumberedSettingKey<int32_t> kLastFoodTimer{"LastFoodTimer%d"};  // per theme
inline constexpr NumberedSettingKey<int32_t> kAchievement{"achievement_%d"};     // per achievement kind
inline constexpr NumberedSettingKey<bool> kPuzzleOpenCheck{"PuzzleOpenCheck_%d"};  // per puzzle kind
inline constexpr NumberedSettingKey<bool> kThemeFixingDeco{"themefixingdeco_%d"};  // per theme-fixed decoration

// Texts.
inline constexpr TextKey kVersion{"version"};
inline constexpr TextKey kCreatureDisCountDay{"CreatureDisCountDay"};
inline constexpr TextKey kBeforeEventWord{"BeforeEventWord"};
inline constexpr TextKey kGameClearData{"GameClearData"};
inline constexpr TextKey kAquariumFish{"AquariumFIsh"};
inline constexpr TextKey kAquariumDeco{"AquariumDeco"};
inline constexpr TextKey kRedDotAtFish{"RedDotAtFish"};
inline constexpr TextKey kRedDotAtDeco{"RedDotAtDeco"};
inline constexpr TextKey kRedDotAtPuzzle{"RedDotAtPuzzle"};
inline constexpr TextKey kRedDotAtTheme{"RedDotAtTheme"};
inline constexpr TextKey kDailyMission{"DailyMission"};
inline constexpr TextKey kWordEventGoods{"WordEventGoods"};

}  // namespace userkeys

}  // namespace lumareef
