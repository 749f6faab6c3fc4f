// The settings-store keys of the game, each bound to the one type it is always stored with, and their table.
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

enum class SettingType { Bool, Integer, Text };

// A key of the table: its name, or for a numbered key its pattern.
struct SettingKeyEntry {
    std::string_view pattern;
    SettingType type;
    bool numbered;
};

constexpr SettingKeyEntry settingEntry(BoolKey key) { return {key.name, SettingType::Bool, false}; }
constexpr SettingKeyEntry settingEntry(IntKey key) { return {key.name, SettingType::Integer, false}; }
constexpr SettingKeyEntry settingEntry(TextKey key) { return {key.name, SettingType::Text, false}; }
constexpr SettingKeyEntry settingEntry(NumberedSettingKey<bool> key) { return {key.pattern, SettingType::Bool, true}; }
constexpr SettingKeyEntry settingEntry(NumberedSettingKey<int32_t> key) {
    return {key.pattern, SettingType::Integer, true};
}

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
// A cleared mission step's reward still to pay: "stage#coins#box", empty when none.
inline constexpr TextKey kDailyMissionPending{"DailyMissionPending"};
inline constexpr TextKey kWordEventGoods{"WordEventGoods"};

// Kept apart from the progress records: the tutorial, the guides, the terms and the language choice.
inline constexpr IntKey kTutorial{"Tutorial"};  // the step, see guide/tutorial_numbers.h
inline constexpr NumberedSettingKey<bool> kGuideShown{"guide_%02d"};  // per guide kind
inline constexpr BoolKey kTerms{"Terms"};  // agreed to, or none needed
inline constexpr TextKey kLanguage{"Language"};  // the code chosen in the game

// Every key above, for what takes a key by its name (the desktop runner's presets). A new key goes here too.
inline constexpr SettingKeyEntry kSettingKeyTable[] = {
    settingEntry(kUserFirstSetting), settingEntry(kSound), settingEntry(kNotice), settingEntry(kBGM),
    settingEntry(kLowSpecification), settingEntry(kGoogle), settingEntry(kReview), settingEntry(kDailyRouletteFree),
    settingEntry(kCreatureShopEventTapRedDot), settingEntry(kFirstRoulettePopupShow), settingEntry(kRouletteADSFree),
    settingEntry(kColorBlindness), settingEntry(kRouletteFirstOpen), settingEntry(kAquariumRouletteAction),
    settingEntry(kGoAquariumOnce),
    settingEntry(kCoinCount), settingEntry(kCumulativeCoins), settingEntry(kEventCoin),
    settingEntry(kFixedTermEventCoin), settingEntry(kFixedTermEventVersion), settingEntry(kDecoAdditionalEXP),
    settingEntry(kAquariumTheme), settingEntry(kAttenceGift), settingEntry(kFoodCount),
    settingEntry(kAquariumComBackCount), settingEntry(kTreasureBoxOpenCount), settingEntry(kDailyRoulettePlayCount),
    settingEntry(kNewsVersion), settingEntry(kNewsVersionStart), settingEntry(kGoHomeCount),
    settingEntry(kDailyMissionAllClearCount), settingEntry(kPlayingDay), settingEntry(kWordEventListIndex),
    settingEntry(kLastLoginTimestamp), settingEntry(kLastLoginDay), settingEntry(kLastVIPDailyRewardTimestamp),
    settingEntry(kVIPDailyRewardDay), settingEntry(kTreasureBoxTime), settingEntry(kDailyMissionUpdateTime),
    settingEntry(kLastFoodTimer), settingEntry(kAchievement), settingEntry(kPuzzleOpenCheck),
    settingEntry(kThemeFixingDeco),
    settingEntry(kVersion), settingEntry(kCreatureDisCountDay), settingEntry(kBeforeEventWord),
    settingEntry(kGameClearData), settingEntry(kAquariumFish), settingEntry(kAquariumDeco), settingEntry(kRedDotAtFish),
    settingEntry(kRedDotAtDeco), settingEntry(kRedDotAtPuzzle), settingEntry(kRedDotAtTheme),
    settingEntry(kDailyMission), settingEntry(kWordEventGoods), settingEntry(kDailyMissionPending),
    settingEntry(kTutorial), settingEntry(kGuideShown), settingEntry(kTerms), settingEntry(kLanguage),
};

}  // namespace userkeys

}  // namespace lumareef
