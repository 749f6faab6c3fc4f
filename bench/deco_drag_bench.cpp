// One drag step of a decoration over the sample floor of theme 1 (under 0.05 ms): the touch converted into
// the cell picture, the floor test from the probes' remembered triangles, the step applied.
#include <benchmark/benchmark.h>

#include <memory>

#include "aquarium/aquarium.h"
#include "aquarium/deco/deco_base.h"
#include "bench_game.h"
#include "core/game_base.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "engine/event.h"
#include "engine/log.h"
#include "soak/game_session.h"

namespace {

void BM_DecoDragStepOnTheSampleFloor(benchmark::State& state) {
    static std::unique_ptr<soak::GameSession> game = benchgame::aquariumGame("deco-drag");
    Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
    tagAQUARIUMDECODATA* record = GameData::getShareGameData()->fnFindAquariumDecoDataAtSortIndex(1);
    if (aquarium == nullptr || record == nullptr ||
        !aquarium->fnDecoLoading(record, eAQUARIUM_COLOR_KIND(1), {360.f, 120.f}, eWHERE_ADD_CREATURE_LOAD)) {
        state.SkipWithError("no decoration on the floor");
        return;
    }
    DecoBase* deco = aquarium->getDecoList().back();
    game->frame();
    // Each step's log lines are written as in the game, without the desktop's echo; the capture is kept small.
    eng::LogCapture& log = eng::LogCapture::instance();
    const bool echo = log.echoToStderr();
    log.setEchoToStderr(false);
    eng::Touch* touch = eng::Touch::create(1, deco->getParent()->convertToWorldSpace(deco->getPosition()));
    touch->retain();
    deco->fnSetBeforeTouchPos(touch);
    eng::Vec2 at = touch->getLocation();
    float step = 2.f;
    int accepted = 0;
    for (auto _ : state) {
        // Back and forth over 80 units, as a finger sliding in small steps.
        at.x += step;
        if (at.x > 440.f || at.x < 280.f) step = -step;
        touch->moveTo(at);
        const eng::Vec2 before = deco->getPosition();
        deco->fnMove(touch, aquarium->getThemeData());
        accepted += deco->getPosition() != before;
        log.clear();
    }
    state.counters["accepted"] = double(accepted) / double(state.iterations());
    touch->release();
    log.setEchoToStderr(echo);
    aquarium->fnDecoGotoInven(deco);
}
BENCHMARK(BM_DecoDragStepOnTheSampleFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
