// GameResultDailyMission: the panel node; the mission board arrives with the daily-mission flow.
#include "play/game_result_daily_mission.h"

namespace {
constexpr float kSpaceTop = 1040.f;
constexpr float kSpaceBottom = 440.f;
}  // namespace

void GameResultDailyMission::fnShow(bool /*show*/) {}
void GameResultDailyMission::fnTick(float /*dt*/) {}
int GameResultDailyMission::fnResultUICenterValue() const { return static_cast<int>((kSpaceTop + kSpaceBottom) / 2.f); }
float GameResultDailyMission::fnResultUISpaceHeight() const { return kSpaceTop - kSpaceBottom; }

void GameResultDailyMission::fnAction() {}

void GameResultDailyMission::fnCoinUpdate() {}
eng::Vec2 GameResultDailyMission::fnCoinActionPosition() const { return eng::Vec2(360.f, 1280.f); }
void GameResultDailyMission::fnNextDailyMissionStage() {}
