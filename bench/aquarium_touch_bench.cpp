// The aquarium's touches on a full aquarium (the sample's largest limits, 18 fish and 16 decorations), each under
// 0.1 ms: a touch-began on open water (both hit searches over every creature, the nearness test, the finger
// bubbles toggled) and a knock next to a fish (began and ended: the flee-point search and the run of every fish
// within reach).
#include <benchmark/benchmark.h>

#include <memory>

#include "aquarium/aquarium.h"
#include "aquarium/fish/fish_base.h"
#include "bench_game.h"
#include "core/game_base.h"
#include "engine/event.h"
#include "engine/log.h"
#include "soak/game_session.h"

namespace {

// The game of aquariumGame with the aquarium filled and settled; null when there is no aquarium.
Aquarium* fullAquarium() {
    static std::unique_ptr<soak::GameSession> game = benchgame::aquariumGame("aquarium-touch");
    Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
    if (aquarium == nullptr) return nullptr;
    if (aquarium->getFishList().empty()) {
        benchgame::fillAquarium(aquarium);
        for (int f = 0; f < 180; ++f) game->frame();
    }
    return aquarium;
}

// Runs `body` with the touch at `point`, the log lines written as in the game without the desktop's echo.
template <typename Body>
void measureTouch(benchmark::State& state, eng::Vec2 point, Body body) {
    eng::LogCapture& log = eng::LogCapture::instance();
    const bool echo = log.echoToStderr();
    log.setEchoToStderr(false);
    eng::Touch* touch = eng::Touch::create(1, point);
    touch->retain();
    for (auto _ : state) {
        body(touch);
        log.clear();
    }
    touch->release();
    log.setEchoToStderr(echo);
}

void BM_AquariumTouchBeganOnOpenWater(benchmark::State& state) {
    Aquarium* aquarium = fullAquarium();
    if (aquarium == nullptr) {
        state.SkipWithError("no aquarium");
        return;
    }
    // High in the water, below the panel's top bar: every search runs to its end and finds nothing.
    measureTouch(state, {360.f, 1000.f}, [aquarium](eng::Touch* touch) { aquarium->onTouchBegan(touch, nullptr); });
    state.counters["fish"] = double(aquarium->getFishList().size());
    state.counters["decorations"] = double(aquarium->getDecoList().size());
    state.counters["selected"] = aquarium->getSelectFish() != nullptr ? 1. : 0.;
}
BENCHMARK(BM_AquariumTouchBeganOnOpenWater)->Unit(benchmark::kMicrosecond);

void BM_AquariumKnockNextToAFish(benchmark::State& state) {
    Aquarium* aquarium = fullAquarium();
    if (aquarium == nullptr || aquarium->getFishList().empty()) {
        state.SkipWithError("no fish");
        return;
    }
    // Just beside the first fish, outside its box, so the touch finds no creature and the knock reaches it.
    FishBase* fish = aquarium->getFishList().front();
    const eng::Vec2 at = fish->getParent()->convertToWorldSpace(fish->getPosition());
    const eng::Vec2 point{at.x, at.y + 100.f};
    const auto knock = [aquarium](eng::Touch* touch) {
        aquarium->onTouchBegan(touch, nullptr);
        aquarium->onTouchEnded(touch, nullptr);
    };
    measureTouch(state, point, knock);
    // One more knock, counted: how many fish each knock sends off.
    eng::LogCapture& log = eng::LogCapture::instance();
    eng::Touch* touch = eng::Touch::create(1, point);
    touch->retain();
    knock(touch);
    touch->release();
    state.counters["fled"] = double(log.count("### fish run rotate"));
    state.counters["fish"] = double(aquarium->getFishList().size());
    log.clear();
}
BENCHMARK(BM_AquariumKnockNextToAFish)->Unit(benchmark::kMicrosecond);

}  // namespace
