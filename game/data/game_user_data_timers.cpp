// GameUserData: the feeding and treasure-box timers, the attendance and daily VIP days, the entry counters.
#include "data/game_user_data.h"

#include <algorithm>
#include <limits>

#include "data/new_day_rule.h"
#include "data/saturating_count.h"
#include "data/user_settings.h"
#include "engine/clock.h"

using namespace lumareef;

namespace {

constexpr int64_t kFeedInterval = 600;
constexpr int64_t kTreasureBoxWait = 300;
constexpr int kComeBackCountMax = 3;

// Seconds from `since` to now, in 64 bits: two 32-bit times are too far apart for a float or an int.
int64_t secondsSince(int32_t since) { return int64_t(eng::Clock::instance().now()) - int64_t(since); }

}  // namespace

void GameUserData::fnSetLastFeedTimer() {
    m_nLastFoodTimer = readSetting(userkeys::kLastFoodTimer, int(m_eAquariumTheme));
    m_nFoodCount = readSettingInRange(userkeys::kFoodCount, 0, std::numeric_limits<int32_t>::max(), 0);
}

void GameUserData::fnLastFoodTimerSave() {
    m_nLastFoodTimer = eng::Clock::instance().now();
    m_nFoodCount = saturatingAdd(m_nFoodCount, 1);
    writeSetting(userkeys::kLastFoodTimer, int(m_eAquariumTheme), m_nLastFoodTimer);
    writeSetting(userkeys::kFoodCount, m_nFoodCount);
    flushSettings();
}

int GameUserData::fnFoodBtnTimer() const {
    const int64_t left = kFeedInterval - secondsSince(m_nLastFoodTimer);
    return int(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool GameUserData::fnTreasureBoxTimeCheck() const { return secondsSince(m_nTreasureBox) >= kTreasureBoxWait; }

void GameUserData::fnTreasureBoxUpdate(bool opened) {
    m_nTreasureBox = eng::Clock::instance().now();
    if (opened) m_nTreasureBoxOpenCount = saturatingAdd(m_nTreasureBoxOpenCount, 1);
    writeSetting(userkeys::kTreasureBoxTime, m_nTreasureBox);
    writeSetting(userkeys::kTreasureBoxOpenCount, m_nTreasureBoxOpenCount);
    flushSettings();
}

void GameUserData::fnGiftAttence() {
    // The gift and its day together: a gift counted without its day would be due again at the next start.
    const UserDataBatch batch;
    m_bAttence = false;
    m_nAttenceGift = saturatingAdd(m_nAttenceGift, 1);
    writeSetting(userkeys::kAttenceGift, m_nAttenceGift);
    flushSettings();
    fnAttendanceDayUpdate();
}

void GameUserData::fnAttendanceDayUpdate() {
    writeSetting(userkeys::kLastLoginDay, localDayOfMonth(eng::Clock::instance().now()));
    flushSettings();
}

void GameUserData::fnVIPDailyRewardDayUpdate() {
    writeSetting(userkeys::kVIPDailyRewardDay, localDayOfMonth(eng::Clock::instance().now()));
    flushSettings();
}

void GameUserData::fnAquariumComeBackCount() {
    if (m_nAquariumComBackCount >= kComeBackCountMax) return;
    ++m_nAquariumComBackCount;
    writeSetting(userkeys::kAquariumComBackCount, m_nAquariumComBackCount);
    flushSettings();
}

void GameUserData::fnGoHomeCountUpgrade() {
    m_nGoHomeCount = saturatingAdd(m_nGoHomeCount, 1);
    writeSetting(userkeys::kGoHomeCount, m_nGoHomeCount);
    flushSettings();
}
