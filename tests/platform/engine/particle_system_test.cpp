// Particle systems: definitions from property lists, the count-and-time emission and auto-removal frames.
#include "engine/particle_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A property list with one dictionary; each value is written as given (e.g. "<real>0.5</real>").
std::string plist(const Entries& entries) {
    // Values go in without escaping, so a text holding < or & would break the XML. Entries keep
    // their order, which has no meaning for the definition itself.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : entries) out += "<key>" + key + "</key>" + value + "\n";
    return out + "</dict></plist>\n";
}

// std::to_string writes six decimals, so 0.25 becomes 0.250000 and anything below half a millionth
// becomes zero.
std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
std::string text(const std::string& v) { return "<string>" + v + "</string>"; }

// 20 particles of 0.25 s for 0.5 s: the rate derived from them is 80 per second, 1.25 per frame.
Entries coinBurst() {
    // The order matters to the tests, which change entries by position: front() is maxParticles,
    // index 1 is duration and back() is textureFileName. A new entry must go between duration and
    // textureFileName, or those tests edit the wrong value.
    return {{"maxParticles", "<integer>20</integer>"},
            {"duration", real(0.5)},
            {"particleLifespan", real(0.25)},
            {"particleLifespanVariance", real(0.1)},
            {"startParticleSize", real(32)},
            {"startParticleSizeVariance", real(4)},
            {"finishParticleSize", real(8)},
            {"startColorRed", real(1)},
            {"startColorGreen", real(0.5)},
            {"startColorBlue", real(0.25)},
            {"startColorAlpha", real(1)},
            {"finishColorAlpha", real(0)},
            {"blendFuncSource", "<integer>770</integer>"},
            {"blendFuncDestination", "<integer>1</integer>"},
            {"positionType", "<integer>2</integer>"},
            {"textureFileName", text("coin.png")}};
}

}  // namespace

TEST(ParticleSystemTest, ReadsItsDefinition) {
    World world;
    world.writeContent("img/Particles/coin.plist", plist(coinBurst()));
    world.writePng("img/Particles/coin.png", 8, 8);
    ParticleSystemQuad* system = ParticleSystemQuad::create("img/Particles/coin.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(system->getLife(), 0.25f);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.1f);
    // The definition gives no rate; it comes out as 20 particles / 0.25 s = 80 per second, and the
    // 0.1 s variance plays no part in it.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 80);
    EXPECT_FLOAT_EQ(system->getStartSize(), 32);
    EXPECT_FLOAT_EQ(system->getStartSizeVar(), 4);
    EXPECT_FLOAT_EQ(system->getEndSize(), 8);
    EXPECT_EQ(system->getStartColor(), Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(system->getEndColor(), Color4F(1, 1, 1, 0));  // colour channels not given stay white
    // The pair 770 and 1 in the definition must read back as the additive blend, and position type
    // 2 as Grouped.
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::additive());
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::Grouped);
    ASSERT_NE(system->getTexture(), nullptr);
    // The definition says just coin.png, so a width of 8 proves that the name was resolved against
    // the folder of the plist and not the content root.
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);  // found beside the definition
}

TEST(ParticleSystemTest, BadDefinitionsMakeNothing) {
    World world;
    // The failures below log on purpose. This stops them from cluttering the test output, while
    // world.logged can still find them.
    LogCapture::instance().setEchoToStderr(false);
    EXPECT_EQ(ParticleSystem::create("img/none.plist"), nullptr);
    EXPECT_TRUE(world.logged("### ParticleSystem: cannot read \"img/none.plist\" ###"));

    // This list is well formed but has no maxParticles, so it is refused with a different message
    // from that of an unreadable file.
    world.writeContent("img/empty.plist", plist({{"duration", real(1)}}));
    EXPECT_EQ(ParticleSystemQuad::create("img/empty.plist"), nullptr);
    EXPECT_TRUE(world.logged("### ParticleSystem: \"img/empty.plist\" defines no particles ###"));

    // A missing picture is reported unless the definition carries its own picture data.
    Entries entries = coinBurst();
    // back() is textureFileName. A missing picture is not fatal: the system is made without a
    // texture and the loss is logged.
    entries.back().second = text("gone.png");
    world.writeContent("img/a.plist", plist(entries));
    ParticleSystem* a = ParticleSystem::create("img/a.plist");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getTexture(), nullptr);
    EXPECT_TRUE(world.logged("### ParticleSystem: texture \"gone.png\" not found ###"));
    // Without this the message about gone.png from the first definition would still be there and
    // fail the empty-log check at the end.
    world.clearLog();
    entries.emplace_back("textureImageData", text("H4sI"));
    // A new file name is needed, because a definition already read from img/a.plist would be
    // remembered and the added key never seen. The name gone.png still leads nowhere; the presence
    // of textureImageData is what keeps the log empty.
    world.writeContent("img/b.plist", plist(entries));
    ASSERT_NE(ParticleSystem::create("img/b.plist"), nullptr);
    EXPECT_TRUE(world.logLines().empty());
}

// One file is parsed once for all the systems made from it, each system still its own; the file is read
// again once the content lookups are forgotten.
TEST(ParticleSystemTest, DefinitionsAreReadOnceUntilTheLookupsAreForgotten) {
    World world;
    LogCapture::instance().setEchoToStderr(false);
    world.writeContent("p/coin.plist", plist(coinBurst()));
    world.writePng("p/coin.png", 8, 8);
    RefPtr<ParticleSystem> first = ParticleSystem::create("p/coin.plist");
    ASSERT_TRUE(first);
    // These setters must change this system alone. If they wrote through to the remembered
    // definition, the second system would start with 5 particles and a life of 2 s.
    first->setTotalParticles(5);
    first->setLife(2.f);
    world.scene()->addChild(first.get());
    // Eight frames at 1.25 per frame would emit 10 particles, so the count of 5 checked below
    // comes from the lowered total. With a life of 2 s none of them has died by then.
    world.step(8);
    RefPtr<ParticleSystem> second = ParticleSystem::create("p/coin.plist");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(second->getLife(), 0.25f);
    EXPECT_EQ(second->getParticleCount(), 0);
    EXPECT_EQ(first->getParticleCount(), 5);
    ASSERT_NE(second->getTexture(), nullptr);

    // The file now says 30 while the remembered definition says 20, so the total of a new system
    // tells which of the two it was made from.
    Entries more = coinBurst();
    more.front().second = "<integer>30</integer>";
    world.writeContent("p/coin.plist", plist(more));
    // The cases run in order and build on one another: each change acts on the files and lookups
    // that the case before left behind, so they can't be reordered or run alone.
    struct Case {
        const char* name;
        void (*change)(World&);
        int total;  // 0: no system
    };
    const Case cases[] = {
        {"rewritten, still remembered", [](World&) {}, 20},
        {"lookups purged", [](World&) { FileUtils::instance().purgeCachedEntries(); }, 30},
        {"removed, still remembered", [](World&) { std::filesystem::remove(FileUtils::instance().getContentRoot() + "/p/coin.plist"); }, 30},
        {"removed and purged", [](World&) { FileUtils::instance().purgeCachedEntries(); }, 0},
        {"another root",
         [](World& w) {
             // Below the old root this is other/p/coin.plist; once the root ends in /other, the
             // same file answers to p/coin.plist. The total of 40 appears without a purge, so
             // changing the root must also drop what was remembered, including the failure of the
             // case before.
             Entries other = coinBurst();
             other.front().second = "<integer>40</integer>";
             w.writeContent("other/p/coin.plist", plist(other));
             // A definition whose picture can't be found logs a line, which would fail the
             // empty-log check of this case.
             w.writePng("other/p/coin.png", 8, 8);
             FileUtils::instance().setContentRoot(FileUtils::instance().getContentRoot() + "/other");
         },
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(world);
        // Cleared after the change and before the create, so that the checks see just what this
        // one create logs.
        world.clearLog();
        ParticleSystem* system = ParticleSystem::create("p/coin.plist");
        if (c.total == 0) {
            EXPECT_EQ(system, nullptr);
            EXPECT_TRUE(world.logged("### ParticleSystem: cannot read \"p/coin.plist\" ###"));
            continue;
        }
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTotalParticles(), c.total);
        EXPECT_TRUE(world.logLines().empty());
    }
}

TEST(ParticleSystemTest, EmitsAtItsRateAndRemovesItselfWhenDone) {
    World world;
    world.writeContent("p/coin.plist", plist(coinBurst()));
    // No coin.png is written here, so the system has no texture; emission and lifetime don't
    // depend on one. The RefPtr keeps the system alive after the scene drops it, so that it can
    // still be questioned at the end.
    RefPtr<ParticleSystem> system = ParticleSystem::create("p/coin.plist");
    ASSERT_TRUE(system);
    system->setAutoRemoveOnFinish(true);
    world.scene()->addChild(system.get());

    // The frame is counted from the start of the test, not from the previous sample. A frame lasts
    // 1/64 s, as 80 per second gives 1.25 per frame. Frame 40: 40 particles were emitted by frame
    // 32, the 30 emitted by frame 24 are dead, and 10 are left. Frame 47: 38 of the 40 were out by
    // frame 31, so 2 are left. The life variance does not shift these counts.
    struct Sample {
        int frame;
        int count;
        bool active;
    };
    // Full after 16 frames; the first ones die at 0.25 s and are replaced; emission ends at 0.5 s.
    const Sample samples[] = {{1, 1, true},   {2, 2, true},   {8, 10, true},  {16, 20, true},
                              {17, 20, true}, {31, 20, true}, {32, 20, false}, {40, 10, false}, {47, 2, false}};
    int at = 0;
    for (const Sample& s : samples) {
        // Steps just the difference, for instance 8 frames from sample 8 to sample 16, so the
        // samples must be in rising order.
        world.step(s.frame - at);
        at = s.frame;
        SCOPED_TRACE(s.frame);
        EXPECT_EQ(system->getParticleCount(), s.count);
        EXPECT_EQ(system->isActive(), s.active);
        // Still attached in the samples where it is no longer active: the end of emission is not
        // enough for removal, the last particle must be gone too.
        EXPECT_EQ(system->getParent(), world.scene());
    }
    // The last particle, emitted at 0.5 s, dies at 0.75 s: removed on that frame, with clean-up.
    world.step();
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_FALSE(system->isRunning());
    // Removal has to unschedule the update as well; a system merely detached would leave its
    // callback behind in the scheduler.
    EXPECT_FALSE(system->isScheduled(kUpdateScheduleKey));
}

TEST(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStaysAndCanRestart) {
    World world;
    world.writeContent("p/coin.plist", plist(coinBurst()));
    ParticleSystem* system = ParticleSystem::create("p/coin.plist");
    ASSERT_NE(system, nullptr);
    world.scene()->addChild(system);
    // 64 frames are one second, well past the 0.75 s at which the last particle dies.
    world.step(64);
    EXPECT_EQ(system->getParent(), world.scene());
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);

    // The restart must clear the elapsed time, or the system would stop again at once. It stays in
    // the scene throughout, so its update has to be still running or be resumed by the reset.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    world.step(4);
    // 4 frames x 1.25 = 5 particles, the same as for a fresh system.
    EXPECT_EQ(system->getParticleCount(), 5);
}

TEST(ParticleSystemTest, EndlessSystemNeverRemovesItselfUntilStopped) {
    World world;
    Entries entries = coinBurst();
    // Index 1 is the duration in coinBurst; -1 reads back as kDurationInfinity.
    entries[1].second = real(-1);
    world.writeContent("p/endless.plist", plist(entries));
    RefPtr<ParticleSystem> system = ParticleSystem::create("p/endless.plist");
    ASSERT_TRUE(system);
    EXPECT_FLOAT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity);
    system->setAutoRemoveOnFinish(true);
    world.scene()->addChild(system.get());
    world.runFor(10);
    EXPECT_EQ(system->getParent(), world.scene());
    EXPECT_TRUE(system->isActive());
    // Emission and deaths balance: 80 per second x 0.25 s of life = 20 alive, which is also the
    // maximum.
    EXPECT_EQ(system->getParticleCount(), 20);

    // Stopped, it waits for the particles of the last frame before the stop to live out their 0.25 s.
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // A life of 0.25 s is 16 frames, so after 15 the newest particles are still alive and hold off
    // the removal. The next step is the sixteenth.
    world.step(15);
    EXPECT_EQ(system->getParent(), world.scene());
    EXPECT_GT(system->getParticleCount(), 0);
    world.step();
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST(ParticleSystemTest, RunsOnlyWhileInTheRunningScene) {
    World world;
    world.writeContent("p/coin.plist", plist(coinBurst()));
    RefPtr<ParticleSystem> system = ParticleSystem::create("p/coin.plist");
    ASSERT_TRUE(system);
    // Outside the scene no frame reaches the system. Neither particles nor elapsed time build up,
    // so the 8 frames after addChild give exactly 10.
    world.step(8);
    EXPECT_EQ(system->getParticleCount(), 0);
    world.scene()->addChild(system.get());
    world.step(8);
    EXPECT_EQ(system->getParticleCount(), 10);
    // The RefPtr is what keeps the system alive here, between leaving the scene and being added
    // again.
    system->removeFromParent();
    system->setAutoRemoveOnFinish(true);
    world.scene()->addChild(system.get());  // cleaned up, yet it runs again once back
    world.step(8);
    // 10 particles from before the removal plus 10 new ones. Leaving the scene does not reset the
    // system, and at frame 16 of its own time it is still emitting.
    EXPECT_EQ(system->getParticleCount(), 20);
}

TEST(ParticleSystemTest, SunPresetWithAGivenTotal) {
    World world;
    ParticleSun* sun = ParticleSun::createWithTotalParticles(15);
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->getTotalParticles(), 15);
    EXPECT_FLOAT_EQ(sun->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_EQ(sun->getBlendFunc(), BlendFunc::additive());
    // Without a given total the preset uses 350, so the 15 above really replaces a default.
    EXPECT_EQ(ParticleSun::create()->getTotalParticles(), 350);

    // The setters override the preset after creation. Lives now range from 0.1 to 0.5 s, so
    // particles die and are replaced many times during the run.
    sun->setLife(0.3f);
    sun->setLifeVar(0.2f);
    sun->setStartSize(25);
    sun->setStartSizeVar(5);
    sun->setStartColor({0.16f, 0.26f, 0.76f, 1.f});
    world.writePng("game/fire.png", 4, 4);
    sun->setTexture(TextureCache::instance().addImage("game/fire.png"));
    ASSERT_NE(sun->getTexture(), nullptr);
    world.scene()->addChild(sun);
    world.runFor(5);
    // Bounds and not an exact count: the total of 15 is a ceiling that replacement must not
    // exceed, and an endless system must not run dry.
    EXPECT_LE(sun->getParticleCount(), 15);
    EXPECT_GT(sun->getParticleCount(), 0);
    EXPECT_EQ(sun->getParent(), world.scene());

    LogCapture::instance().setEchoToStderr(false);
    // Zero is refused at creation with a null result and a log line, just as a definition without
    // particles is.
    EXPECT_EQ(ParticleSystemQuad::createWithTotalParticles(0), nullptr);
    EXPECT_TRUE(world.logged("### ParticleSystem: total particles must be positive, got 0 ###"));
}
