// The sample scripts app/scripts/all_light.txt and all_light_later.txt in the runner: AllLight, opened with coins,
// entered from the puzzle list; its first level won by one drag through the teaching check, then the seventh by a
// paid hint and two drags judged at once, each to its clear, the hand-over to the result panel and the coins taken.
#include <gtest/gtest.h>

#include <string>

#include "runner_fixture.h"

namespace {

using runnertest::find;

constexpr double kDragEnd = 0.25 + 1.0 / 60;  // the drag's moves, then its touch up on the next frame
constexpr double kTeachingCheck = 1.5;        // the first levels judge a wire change 1.5 s after it
constexpr double kResultStep = 0.5;           // from the clear to the shared result step
constexpr double kOwnResult = 0.8;            // from the clear to the board's own call for the result panel
constexpr int kHintPrice = 100;

struct AllLightRun {
    runnertest::StagePlay play;
    const char* level;  // the build's "Join_Event" value
    double toClear;     // from the last drag's line to the clear
    int hints;          // paid hints
};

AllLightRun run(const char* script, int clears, double seconds, const char* stage, const char* level,
                const char* lastDrag, double toClear, int hints) {
    return {{.script = script, .seconds = seconds, .clears = "3@" + std::to_string(clears) + "@0@0@1",
             .state = "29 all light", .stage = stage, .lastInput = lastDrag,
             .resultView = "### fnGameResultUIView 3 ###", .handOver = toClear + kResultStep,
             .coins = runnertest::kCoinsAfterFirstStage - hints * kHintPrice},
            level, toClear, hints};
}

TEST(RunnerAllLightTest, ALevelIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    const AllLightRun kRuns[] = {
        run("all_light.txt", 0, 40, "All Light_stage_001", "All Light_1", "input drag (215, 686) -> (503, 686)",
            kDragEnd + kTeachingCheck, 0),
        run("all_light_later.txt", 6, 38, "All Light_stage_007", "All Light_7", "input drag (144, 470) -> (576, 470)",
            kDragEnd, 1),
    };
    for (const AllLightRun& r : kRuns) {
        SCOPED_TRACE(r.play.script);
        runnertest::PlayedStage p;
        ASSERT_NO_FATAL_FAILURE(runnertest::playStage(r.play, p));
        EXPECT_LT(find(p.lines, std::string("Join_Event, Try_Event, ") + r.level, p.entered), p.lines.size());
        EXPECT_LT(find(p.lines, "### fnImageFileReadPlist load img/game/alllight/light/light.plist ###", p.entered),
                  p.lines.size());
        EXPECT_EQ(find(p.lines, "cannot read the sheet", p.entered), p.lines.size()) << p.trace;

        // The level's start and the hints paid on the way, each reported once.
        const auto count = [&p](const std::string& text) {
            size_t n = 0;
            for (size_t at = find(p.lines, text, p.entered); at < p.lines.size(); at = find(p.lines, text, at + 1)) ++n;
            return n;
        };
        EXPECT_EQ(count("start_stage, start_event, " + r.play.stage), 1u);
        EXPECT_EQ(count("use_hint_100"), size_t(r.hints));

        // The clear's event comes with the shared result step; the board's own call follows at 0.8 s.
        const size_t cleared = find(p.lines, "success_stage, success_event, " + r.play.stage, p.entered);
        ASSERT_LT(cleared, p.lines.size());
        EXPECT_NEAR(p.lines[cleared].time - p.lines[p.last].time, r.toClear + kResultStep, 0.02);
        const size_t own = find(p.lines, "### fnGameResultUIView 1 ###", p.result);
        ASSERT_LT(own, p.lines.size()) << p.trace;
        EXPECT_NEAR(p.lines[own].time - p.lines[p.last].time, r.toClear + kOwnResult, 0.02);
    }
}

}  // namespace
