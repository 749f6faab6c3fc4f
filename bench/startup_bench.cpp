// The whole game on the sample content: a cold start up to the aquarium (CPU time, targets under 100 ms and
// 64 MB at its peak) and the cost of one frame in the aquarium and under a stack of popups (under 0.2 ms).
// The start-up's waits (the first start's sign-in wait, the title) are game time: frames run back to back.
//
// Bench BM_ColdStartToAquarium: a new player's first start on the sample content, from the native entry to the
//     aquarium state, in a process of its own: the CPU time of that process (the reported time), its peak resident
//     memory (`peak_MB`) and the frames it took. Target: under 100 ms CPU, under 64 MB.
// Bench BM_AquariumFrame: one frame of a running game in the aquarium on a full theme (backdrop, stripes, water
//     effects, rays) with the whole aquarium panel ticking, no popup open; `/0` theme 1 alone, `/1` with the sample's
//     largest limits, 18 fish and 16 decorations (every kind with an effect among them), `/2` the same with every
//     fish in quick-move bursts, each move leaving its bubble trail. Target: under 0.2 ms.
// Bench BM_AquariumFrameTrails: the frame of `/2` at 18, 36, 72 and 144 fish (the argument), every fish bursting
//     with its trail, no decorations; the fit shows how the frame grows with the fish. Target: a straight line,
//     72 fish under 0.1 ms.
// Bench BM_PopupHeavyFrame: one frame with six popups stacked (creature shop, themes, achievements, daily missions,
//     options, languages). Target: under 0.2 ms.
// Bench BM_CreatureShopBuild: opening the creature shop of a player with 20 clears while the sample's events run,
//     so that it builds all four tabs with every sample row (`rows`).
//     Target: under 3 ms.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "aquarium/aquarium.h"
#include "aquarium/panel/game_aquarium_ui.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "bench_game.h"
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/settings_store.h"
#include "data/records/aquarium_records.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string freshDir(const char* prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

struct StartFigures {
    double cpuSeconds = 0;
    long peakKilobytes = 0;
    int frames = 0;
};

// A first start of a new player in a process of its own: the game's singletons exist once per process.
bool coldStart(StartFigures& figures) {
    const std::string dir = freshDir("lumareef-bench-start");
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const double before = processCpuSeconds();
        soak::SessionOptions options;
        options.dataDir = dir;
        auto* session = new soak::GameSession(options);  // left to the exit: tear-down is not the start
        const bool reached = session->runUntilState(eGAME_STATE_AQUARIUM, 5000);
        StartFigures out;
        out.cpuSeconds = processCpuSeconds() - before;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        out.peakKilobytes = usage.ru_maxrss;
        out.frames = int(session->framesRun());
        (void)!write(fds[1], &out, sizeof out);
        _exit(reached ? 0 : 1);
    }
    close(fds[1]);
    const bool got = read(fds[0], &figures, sizeof figures) == ssize_t(sizeof figures);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ColdStartToAquarium(benchmark::State& state) {
    long peak = 0;
    int frames = 0;
    for (auto _ : state) {
        StartFigures figures;
        if (!coldStart(figures)) {
            state.SkipWithError("the start did not reach the aquarium");
            return;
        }
        state.SetIterationTime(figures.cpuSeconds);
        peak = std::max(peak, figures.peakKilobytes);
        frames = figures.frames;
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ColdStartToAquarium)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One running game for the frame benchmarks, left at a later start with the tutorial done.
soak::GameSession& runningGame() {
    static std::unique_ptr<soak::GameSession> session = [] {
        soak::SessionOptions options;
        static const std::string dir = freshDir("lumareef-bench-frames");
        options.dataDir = dir;
        options.settings.push_back({"Tutorial", 10000});
        auto made = std::make_unique<soak::GameSession>(options);
        made->runUntilState(eGAME_STATE_AQUARIUM, 5000);
        // Registered before the session is stored, so it runs after the session has ended.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dir, ec);
        });
        return made;
    }();
    return *session;
}

void closeAllPopups(soak::GameSession& game) {
    for (int i = 0; i < 40 && !GamePopupMgr::sm_pGamePopupMgr->getPopupStack().empty(); ++i) {
        game.backKey();
        for (int f = 0; f < 60; ++f) game.frame();
    }
}

// One frame of the full theme: backdrop, stripes, water effects, rays; with argument 1 also 18 fish and 16
// decorations; with argument 2 the 18 fish keep making quick-move bursts, each move leaving its bubble trail.
// `fishCount` 0 places the sample's fish and decorations; above 0 that many fish alone.
void aquariumFrame(benchmark::State& state, bool filled, bool bursting, int fishCount) {
    soak::GameSession& game = runningGame();
    closeAllPopups(game);
    Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
    if (aquarium == nullptr) {
        state.SkipWithError("no aquarium");
        return;
    }
    if (fishCount > 0)
        benchgame::fillFish(aquarium, fishCount);
    else if (filled)
        benchgame::fillAquarium(aquarium);
    // Quick moves last about half a second: a burst of 5 re-armed every second keeps every fish in one.
    const auto rearmBursts = [aquarium] {
        for (FishBase* fish : aquarium->getFishList()) fish->setContinuousArrival(5);
    };
    if (bursting) rearmBursts();
    // The experience of many fish just placed can pass a level: its popup comes once the panel's bar has caught
    // up, and is closed before the measure, which is of the aquarium alone.
    if (fishCount > 0) {
        for (int f = 0; f < 600; ++f) game.frame();
        closeAllPopups(game);
        if (bursting) rearmBursts();
    }
    for (int f = 0; f < 120; ++f) game.frame();
    // The panel would hide after two idle minutes of game time; kept shown so that it ticks in every frame.
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    int frames = 0;
    int trailing = 0;
    for (auto _ : state) {
        if (bursting && ++frames % 60 == 0) rearmBursts();
        ui->fnGameAquariumUIVIew(true);
        game.frame();
    }
    for (FishBase* fish : aquarium->getFishList())
        if (fish->getTrailTime() > 0.f || fish->getContinuousArrival() > 0) ++trailing;
    state.counters["bursting"] = double(trailing);
    state.counters["popups"] = double(GamePopupMgr::sm_pGamePopupMgr->getPopupStack().size());
    state.counters["fish"] = double(aquarium->getFishList().size());
    state.counters["decorations"] = double(aquarium->getDecoList().size());
    state.counters["water_effects"] = double(aquarium->getWaterEffects().size());
    // The aquarium panel ticks in every one of these frames.
    const GameAquariumUI* panel = ui->getGameAquariumUI();
    state.counters["panel_shown"] = panel != nullptr && panel->isVisible() ? 1. : 0.;
    if (fishCount > 0) state.SetComplexityN(state.range(0));
    benchgame::emptyAquarium(aquarium);
    game.frame();
}

void BM_AquariumFrame(benchmark::State& state) { aquariumFrame(state, state.range(0) != 0, state.range(0) == 2, 0); }
BENCHMARK(BM_AquariumFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_AquariumFrameTrails(benchmark::State& state) { aquariumFrame(state, true, true, int(state.range(0))); }
BENCHMARK(BM_AquariumFrameTrails)->Arg(18)->Arg(36)->Arg(72)->Arg(144)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_PopupHeavyFrame(benchmark::State& state) {
    soak::GameSession& game = runningGame();
    closeAllPopups(game);
    GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    popups->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
    popups->fnThemePopup();
    popups->fnGamePopupAchievement();
    popups->fnGamePopupDailyMission();
    popups->fnOptionPopupView();
    popups->fnGamePopupLanguageChange();
    // The opening animations are over before the measure.
    for (int f = 0; f < 120; ++f) game.frame();
    for (auto _ : state) game.frame();
    state.counters["popups"] = double(popups->getPopupStack().size());
    closeAllPopups(game);
}
BENCHMARK(BM_PopupHeavyFrame)->Unit(benchmark::kMicrosecond);

void BM_CreatureShopBuild(benchmark::State& state) {
    soak::GameSession& game = runningGame();
    closeAllPopups(game);
    GameUserData* user = GameUserData::getShareGameUserData();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    const std::string clears = store.getStringForKey("GameClearData", "");
    store.setStringForKey("GameClearData", "0@20@0@0@0");
    user->fnGameClearDataRead();
    GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    for (auto _ : state) {
        // An open shop refuses a second opening: the last one goes first, outside the measure.
        state.PauseTiming();
        popups->fnPopupDestroy();
        state.ResumeTiming();
        popups->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
    }
    const auto* shop =
        dynamic_cast<const GamePopupAquariumCreatureList*>(popups->fnGetPopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
    if (shop != nullptr)
        state.counters["rows"] = double(shop->getFishSlots().size() + shop->getDecoSlots().size() +
                                        shop->getEventSlots().size() + shop->getFixedTermSlots().size());
    closeAllPopups(game);
    store.setStringForKey("GameClearData", clears);
    user->fnGameClearDataRead();
}
BENCHMARK(BM_CreatureShopBuild)->Unit(benchmark::kMillisecond);

}  // namespace
