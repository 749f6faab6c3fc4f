// The soak's event lines: every kind reads back into the same event, and other lines are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "soak/soak_events.h"

namespace {

using soak::SoakEvent;

SoakEvent event(SoakEvent::Kind kind) {
    SoakEvent e;
    e.kind = kind;
    return e;
}

// Compares through the log lines, so a value that describe() leaves out for the kind isn't
// compared.
bool same(const SoakEvent& a, const SoakEvent& b) { return soak::describe(a) == soak::describe(b); }

TEST(SoakEventLine, EveryKindReadsBack) {
    std::vector<SoakEvent> events;
    SoakEvent tap = event(SoakEvent::Kind::Tap);
    // The points are whole quarters, since two decimals carry those exactly; a third of a point
    // would come back as another float.
    tap.from = {719.75f, 0.25f};
    events.push_back(tap);
    SoakEvent drag = event(SoakEvent::Kind::Drag);
    drag.from = {12.5f, 1280.f};
    drag.to = {0.f, 640.75f};
    drag.moves = 17;
    events.push_back(drag);
    drag.cancelled = true;
    events.push_back(drag);
    for (SoakEvent::Kind kind : {SoakEvent::Kind::Back, SoakEvent::Kind::Pause, SoakEvent::Kind::Resume})
        events.push_back(event(kind));
    SoakEvent clock = event(SoakEvent::Kind::Clock);
    clock.seconds = -43200;
    events.push_back(clock);
    SoakEvent host = event(SoakEvent::Kind::Host);
    host.name = "ReciveAdIdJNI";
    host.args = "14 1.0.0";
    events.push_back(host);
    host.name = "fnGoogleSignIn";
    // Without arguments the line is just the kind and the name, and reading the missing rest has
    // to leave args empty.
    host.args = "";
    events.push_back(host);
    SoakEvent cloud = event(SoakEvent::Kind::Cloud);
    events.push_back(cloud);  // a null text
    // An empty text is not a null one: it logs as two quote marks, the null one as a bare word.
    cloud.text = "";
    events.push_back(cloud);
    std::string everyByte;
    for (int c = 1; c < 256; ++c) everyByte += char(c);
    // The typed \x41 is four plain characters here and must not come back as an A: its backslash
    // is logged as \x5c, so the reader takes the rest literally. The bytes 1 to 255 add the line
    // feed and the quote.
    cloud.text = "(Coin_5 \"quoted\" \\x41 " + everyByte;
    events.push_back(cloud);
    SoakEvent reward = event(SoakEvent::Kind::Reward);
    reward.popup = 23;
    events.push_back(reward);
    SoakEvent memory = event(SoakEvent::Kind::Memory);
    memory.memory = 2;
    events.push_back(memory);
    SoakEvent open = event(SoakEvent::Kind::Open);
    open.opener = "shopfish";
    events.push_back(open);
    SoakEvent screen = event(SoakEvent::Kind::Screen);
    screen.state = 29;
    events.push_back(screen);
    SoakEvent mission = event(SoakEvent::Kind::Screen);
    mission.mission = true;
    events.push_back(mission);
    events.push_back(event(SoakEvent::Kind::Clear));
    SoakEvent deco = event(SoakEvent::Kind::Deco);
    deco.deco = "place 2 3";
    events.push_back(deco);

    for (const SoakEvent& e : events) {
        const std::string line = soak::describe(e);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const std::optional<SoakEvent> back = soak::parseEvent(line);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(same(*back, e));
        // Checks the bytes themselves, and null against empty, without going through describe()
        // again.
        EXPECT_EQ(back->text, e.text);
    }
}

TEST(SoakEventLine, OtherLinesAreRefused) {
    // Between them these lines lack a value, carry one too many, hold a word where a number
    // belongs, ask for a drag of no moves, leave a quote open or name an unknown kind.
    for (const char* line : {"", "tap", "tap 1", "tap 1 2 3", "drag 1 2 3 4 0", "drag 1 2 3 4 5 up", "back now", "clock",
                             "clock soon",
                             "cloud", "cloud \"open", "cloud \"bad \\q\"", "reward", "memory x", "open", "screen",
                             "screen moon", "screen mission 3", "clear now", "jump 3"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(soak::parseEvent(line).has_value());
    }
}

TEST(SoakDamagedText, IsAnotherTextWithoutNul) {
    std::mt19937_64 random(3);
    const std::string whole = "(Version_1(GameClearData_0@3@0@0@0(Coin_500(eventcoin_40(Review_1";
    int changed = 0;
    for (int i = 0; i < 200; ++i) {
        // One generator runs through all the rounds, so each starts where the last one stopped.
        const std::string damaged = soak::damagedText(random, whole);
        EXPECT_EQ(damaged.find('\0'), std::string::npos);
        changed += damaged != whole;
    }
    // Not all 200 have to differ, because a damage can leave the text as it was, for example when
    // a mark is replaced by the same mark.
    EXPECT_GT(changed, 180);
}

// A failed session is replayed from its seed, often by another build: the same seed must damage a text the
// same way whatever compiler built the soak (each of these repeats a piece of the text).
TEST(SoakDamagedText, SeedGivesTheSameTextInEveryBuild) {
    const std::string whole = "(Version_1(Coin_500(eventcoin_40(Review_1";
    const struct Case {
        uint64_t seed;
        const char* damaged;
    } cases[] = {
        {4, "(Version_1(Coin_5(Coin_50-21470-2147"},
        {20, "(Version_1("},
        {58, "(Ver1sion_1(Coin_500(eventcoin_40(Review_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        // A fresh generator for each case, so its text depends on its own seed alone and not on
        // the cases before it.
        std::mt19937_64 random(c.seed);
        EXPECT_EQ(soak::damagedText(random, whole), c.damaged);
    }
}

}  // namespace
