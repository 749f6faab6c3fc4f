// One frame of a running puzzle under the daily-mission result panel while its box's coins fly to the panel's
// counter (under 0.2 ms).
//
// Bench BM_DailyMissionPanelCoinFlightFrame: one frame of a running puzzle in mission play under the daily-mission
//     result panel while its box's 20 coins fly to the panel's counter (the flight restarted half-way, the board held
//     still). Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>


#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "core/stand_in_host/shortcuts.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "play/game_result_daily_mission.h"
#include "popup/game_popup_mgr.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

// 2028-06-01 12:00 UTC: past the sample events, so that step 5's box pays coins without a letter notice.
constexpr int32_t kStart = 1843473600;
// The board's first four steps cleared: step 5, with its coin box, is played in NumberLink.
constexpr const char* kBoard = "0!1#1#1#0^2#1#1#0^3#1#1#0^4#1#1#0^5#1#0#0^6#1#0#0";

// The mission stage cleared and its coins taken; the frames run on until the box has paid.
std::unique_ptr<soak::GameSession> panelGame() {
    soak::SessionOptions options;
    options.dataDir = benchgame::freshDataDir("mission");
    options.startTime = kStart;
    options.settings = {{"Tutorial", 10000}};
    auto game = std::make_unique<soak::GameSession>(options);
    if (!game->runUntilState(eGAME_STATE_AQUARIUM, 5000)) return nullptr;
    benchgame::closePopups(*game);
    // Today's board, stored as the mission puzzle list stores the player's pick (the day's attendance, closed
    // above, empties the board that was there).
    GameData::getShareGameData()->fnDailyMissionLoad(kBoard);
    GameData::getShareGameData()->fnDailyMissionSave();
    GameUserData::getShareGameUserData()->fnDailyMissionSettingTime();
    if (!hostsim::enterDailyMissionStage() || !game->runUntilState(eGAME_STATE_NUMBER_LINK, 600)) return nullptr;
    for (int f = 0; f < 60; ++f) game->frame();
    if (!hostsim::clearStage()) return nullptr;
    for (int f = 0; f < 150; ++f) game->frame();
    game->touchDown({360.f, 290.f}, 0);  // the result panel's take-coins button
    game->frame();
    game->touchUp({360.f, 290.f}, 0);
    // The panel's arrival opens the box, which pays 2 s later.
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    for (int f = 0; f < 600; ++f) {
        game->frame();
        if (ui->getGameResultDailyMission() != nullptr && ui->getGameResultDailyMission()->getArrived()) break;
    }
    for (int f = 0; f < 125; ++f) game->frame();
    return game;
}

void BM_DailyMissionPanelCoinFlightFrame(benchmark::State& state) {
    static std::unique_ptr<soak::GameSession> game = panelGame();
    GameBase* hub = GameBase::getShareGameBase();
    GameResultDailyMission* panel = game ? GameUIMgr::getShareGameUIMgr()->getGameResultDailyMission() : nullptr;
    if (panel == nullptr || !panel->isVisible() || hub->getCoinActionCount() >= GameBase::kCoinSpriteCount) {
        state.SkipWithError("the box's coins did not fly");
        return;
    }
    // The board stands while it is measured: its way on would leave for the next stage.
    panel->stopAllActions();
    for (auto _ : state) {
        // A new flight half-way through, so that every measured frame is one of a flight.
        if (hub->getCoinActionCount() >= GameBase::kCoinSpriteCount / 2) {
            state.PauseTiming();
            hub->fnCoinAction(eng::Vec2(360.f, 640.f), panel->fnCoinActionPosition(), false);
            state.ResumeTiming();
        }
        game->frame();
    }
    if (!panel->isVisible() || hub->getGameState() != eGAME_STATE_NUMBER_LINK) state.SkipWithError("the panel led on");
}
BENCHMARK(BM_DailyMissionPanelCoinFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
