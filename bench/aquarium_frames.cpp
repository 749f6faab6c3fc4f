// aquarium_frames: a full aquarium run for an exact number of frames, for instruction counts under callgrind
// (scripts/instruction-budget.sh). A later start with the tutorial done and the day's popups closed, then the
// sample's largest limits (18 fish, 16 decorations) as startup_bench's BM_AquariumFrame/1 and /2 build them:
// first QUIET frames of the fish wandering, then BURST frames of every fish in quick-move bursts with their
// bubble trails. Each part runs inside a function of its own, not inlined, so that callgrind can count it alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=lumareef_quiet_frames ...
//   aquarium_frames QUIET BURST [FISH]
// FISH above 0 places that many fish alone instead, as BM_AquariumFrameTrails does, to see how a frame grows.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "aquarium/aquarium.h"
#include "aquarium/fish/fish_base.h"
#include "bench_game.h"
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace {

// The panel would hide after two idle minutes of game time; kept shown so that it ticks in every frame.
void panelFrame(soak::GameSession& game) {
    GameUIMgr::getShareGameUIMgr()->fnGameAquariumUIVIew(true);
    game.frame();
}

// Quick moves last about half a second: a burst of 5 re-armed every second keeps every fish in one.
void rearmBursts(Aquarium* aquarium) {
    for (FishBase* fish : aquarium->getFishList()) fish->setContinuousArrival(5);
}

bool parseCount(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && out >= 0;
}

}  // namespace

// Plain names, kept out of line, for callgrind's --toggle-collect.
extern "C" __attribute__((noinline)) void lumareef_quiet_frames(soak::GameSession* game, long frames) {
    for (long f = 0; f < frames; ++f) panelFrame(*game);
}

extern "C" __attribute__((noinline)) void lumareef_burst_frames(soak::GameSession* game, Aquarium* aquarium,
                                                                long frames) {
    for (long f = 1; f <= frames; ++f) {
        if (f % 60 == 0) rearmBursts(aquarium);
        panelFrame(*game);
    }
}

int main(int argc, char** argv) {
    long quiet = 0;
    long burst = 0;
    long fish = 0;
    if ((argc != 3 && argc != 4) || !parseCount(argv[1], quiet) || !parseCount(argv[2], burst) ||
        (argc == 4 && !parseCount(argv[3], fish))) {
        std::fprintf(stderr, "usage: aquarium_frames QUIET_FRAMES BURST_FRAMES [FISH]\n");
        return 2;
    }
    auto game = benchgame::aquariumGame("frames");
    Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
    if (aquarium == nullptr) {
        std::fprintf(stderr, "aquarium_frames: no aquarium\n");
        return 1;
    }
    if (fish > 0)
        benchgame::fillFish(aquarium, int(fish));
    else
        benchgame::fillAquarium(aquarium);
    // The fish settle in before anything is counted.
    for (int f = 0; f < 120; ++f) panelFrame(*game);
    lumareef_quiet_frames(game.get(), quiet);
    rearmBursts(aquarium);
    for (int f = 0; f < 120; ++f) panelFrame(*game);
    lumareef_burst_frames(game.get(), aquarium, burst);

    int trailing = 0;
    for (FishBase* fish : aquarium->getFishList())
        if (fish->getTrailTime() > 0.f || fish->getContinuousArrival() > 0) ++trailing;
    const size_t popups = GamePopupMgr::sm_pGamePopupMgr->getPopupStack().size();
    // What was counted, for the script to check that the run was the one it means to count.
    std::printf("fish %zu decorations %zu bursting %d popups %zu\n", aquarium->getFishList().size(),
                aquarium->getDecoList().size(), trailing, popups);
    return 0;
}
