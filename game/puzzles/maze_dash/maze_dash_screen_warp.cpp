// MazeDashGamePlay's warp tails: the gate the face enters and the gate it leaves each get a tail over the tile,
// with sparks streaming along it for as long as the tile stands.
#include <functional>
#include <utility>

#include "core/game_image_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "puzzles/maze_dash/maze_dash_pictures.h"
#include "puzzles/maze_dash/maze_dash_screen.h"

namespace {

namespace md = lumareef::maze_dash;

constexpr int kWarpTailZ = 10;
constexpr int kParticlesPerTail = 20;
constexpr float kParticleScale = 0.2f;
// The exit's tail and start picture come up as the face lands, a little before the step ends.
constexpr float kExitShowShare = 0.9f;
// A new spark waits up to two seconds so that a tail's sparks do not start together.
constexpr int kFirstWaitMillis = 2000;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
float real(float a, float b) { return eng::Random::instance().uniformReal(a, b); }

// One run of a spark from the tail's left edge along it: where it starts and stops, and its fades.
struct SparkRun {
    eng::Vec2 from, to;
    float seconds = 0.f;
    float fadeIn = 0.f;
    float hold = 0.f;
    float fadeOut = 0.f;
};

// An entering spark runs further along its tail; the others stop sooner and scatter a little. The draws go in a
// fixed order: height, time, reach (and scatter), fade-in share, hold share.
SparkRun sparkRun(bool entering, float reachWidth, float height) {
    SparkRun run;
    const float y = height * real(0.1f, 0.9f);
    run.seconds = real(0.5f, 1.f);
    float x = 0.f;
    if (entering) {
        x = reachWidth * real(0.5f, 0.7f);
    } else {
        x = reachWidth * real(0.3f, 0.4f);
        x += real(-7.f, 7.f);
    }
    run.fadeIn = run.seconds * real(0.15f, 0.2f);
    run.hold = (run.seconds - run.fadeIn) * real(0.65f, 0.8f);
    run.fadeOut = run.seconds - run.fadeIn - run.hold;
    run.from = eng::Vec2(0.f, y);
    run.to = eng::Vec2(x, y);
    return run;
}

// The spark fades in and out along its run, then `done` starts its next run.
void runSpark(eng::Sprite* particle, const SparkRun& run, float wait, std::function<void()> done) {
    particle->stopAllActions();
    particle->setScale(kParticleScale);
    particle->setOpacity(0);
    particle->setPosition(run.from);
    particle->runAction(eng::Sequence::create(
        eng::DelayTime::create(wait),
        eng::Spawn::create(eng::MoveTo::create(run.seconds, run.to),
                           eng::Sequence::create(eng::FadeIn::create(run.fadeIn), eng::DelayTime::create(run.hold),
                                                 eng::FadeOut::create(run.fadeOut))),
        eng::CallFunc::create(std::move(done))));
}

eng::Size backSize(const tagMAZEDASHTILEINFO& tile) {
    return tile.m_pBack != nullptr ? tile.m_pBack->getContentSize() : eng::Size(md::kCellUnits, md::kCellUnits);
}

}  // namespace

eng::Size MazeDashGamePlay::fnFirstTileSize() const {
    return m_vecTile.empty() ? eng::Size(md::kCellUnits, md::kCellUnits) : backSize(m_vecTile.front());
}

void MazeDashGamePlay::fnShowWarpTails(int gate, int exit, int direct, float seconds) {
    tagMAZEDASHTILEINFO& in = m_vecTile[size_t(gate)];
    tagMAZEDASHTILEINFO& out = m_vecTile[size_t(exit)];
    const auto tail = [this](tagMAZEDASHTILEINFO& tile, int rotation, bool shown) {
        if (tile.m_pWarpTail != nullptr && tile.m_pWarpTail->getParent() != nullptr) tile.m_pWarpTail->removeFromParentAndCleanup(true);
        tile.m_pWarpTail = images()->fnCreateImgAtCash(mdpic::kWarpTail, false);
        if (tile.m_pWarpTail == nullptr) return;
        tile.m_pWarpTail->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tile.m_pWarpTail->setPosition(tile.m_Pos);
        tile.m_pWarpTail->setRotation(float(rotation));
        tile.m_pWarpTail->setVisible(shown);
        m_pPlayArea->addChild(tile.m_pWarpTail, kWarpTailZ);
    };
    tail(in, md::enteredTailRotation(direct), true);
    fnWarpParticles(in.m_pWarpTail, true, backSize(in).width);
    tail(out, md::exitTailRotation(direct), seconds <= 0.f);
    if (out.m_pWarpTail != nullptr && seconds > 0.f)
        out.m_pWarpTail->runAction(eng::Sequence::create(eng::DelayTime::create(kExitShowShare * seconds), eng::Show::create()));
    fnWarpParticles(out.m_pWarpTail, false, backSize(out).width);
    if (seconds > 0.f && out.m_pStart != nullptr) {
        out.m_pStart->setVisible(false);
        out.m_pStart->runAction(eng::Sequence::create(eng::DelayTime::create(kExitShowShare * seconds), eng::Show::create()));
    }
}

void MazeDashGamePlay::fnWarpParticles(eng::Sprite* tail, bool entering, float reachWidth) {
    if (tail == nullptr) return;
    for (int k = 0; k < kParticlesPerTail; ++k) {
        eng::Sprite* particle = images()->fnCreateImgAtCash(mdpic::kWarpParticle, false);
        if (particle == nullptr) continue;
        particle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tail->addChild(particle);
        const SparkRun run = sparkRun(entering, reachWidth, fnFirstTileSize().height);
        const float wait = float(eng::crand() % kFirstWaitMillis) / 1000.f;
        runSpark(particle, run, wait, [this, particle] { fnWarpEffectReset(particle); });
    }
}

void MazeDashGamePlay::fnWarpEffectReset(eng::Sprite* particle) {
    if (particle == nullptr) return;
    const eng::Size first = fnFirstTileSize();
    const SparkRun run = sparkRun(false, first.width, first.height);
    runSpark(particle, run, 0.f, [this, particle] { fnWarpEffectReset(particle); });
}
