// GameUserData: the stored daily-mission board, the time it was built and the board number.
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/new_day_rule.h"
#include "data/user_settings.h"
#include "engine/clock.h"

using namespace lumareef;

// Answers whether the stored board is out of date: more than 86400 seconds old, or built on
// another day of the month. Neither test is enough alone: a board from 5 March opened on 5 April
// has the same day number and is caught by its age. Saving keeps the board text, while stamping
// the time and counting the all-clear are separate calls. The reset writes time 0, which the age
// test then finds long past.
bool GameUserData::fnDailyMissionInit() {
    const int32_t now = eng::Clock::instance().now();
    if (int64_t(now) - int64_t(m_nDailyMissionUpdateTime) > kSecondsPerDay) return true;
    return localDayOfMonth(now) != localDayOfMonth(m_nDailyMissionUpdateTime);
}

void GameUserData::fnDailyMissionSettingTime() {
    m_nDailyMissionAllClearCount = 0;
    m_nDailyMissionUpdateTime = eng::Clock::instance().now();
    writeSetting(userkeys::kDailyMissionAllClearCount, m_nDailyMissionAllClearCount);
    writeSetting(userkeys::kDailyMissionUpdateTime, m_nDailyMissionUpdateTime);
    flushSettings();
}

void GameUserData::fnDailyMissionADSInit() {
    m_nDailyMissionAllClearCount = 0;
    m_nDailyMissionUpdateTime = 0;
    writeSetting(userkeys::kDailyMission, "");
    writeSetting(userkeys::kDailyMissionAllClearCount, 0);
    writeSetting(userkeys::kDailyMissionUpdateTime, 0);
    flushSettings();
}

void GameUserData::fnDailyMissionAllClearCountUpdate() {
    // The count goes from 0 to 1 and stays there until a new board time or the reset clears it.
    if (m_nDailyMissionAllClearCount == 0) {
        m_nDailyMissionAllClearCount = 1;
        writeSetting(userkeys::kDailyMissionAllClearCount, 1);
    }
    flushSettings();
}

void GameUserData::fnDailyMissionSave(std::string text) {
    writeSetting(userkeys::kDailyMission, text);
    flushSettings();
}

void GameUserData::fnDailyMissionLoad(bool renew) {
    const std::string text = readSetting(userkeys::kDailyMission);
    // An empty text, as after the reset, gets a new board even when no renewal was asked for.
    if (!renew && !text.empty())
        GameData::getShareGameData()->fnDailyMissionLoad(text.c_str());
    else
        GameData::getShareGameData()->fnNewDailyMissionSetting();
}
