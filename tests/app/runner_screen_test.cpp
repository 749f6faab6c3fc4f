// The runner's screen shortcuts (`screen S`, `screen mission`) close the open popups before the curtain starts, as
// the game's own screen changes do: a popup left open by the script would otherwise hold every touch of the stage.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

struct LeftOpenCase {
    const char* name;
    // No back key closes the day's first entry popup, the coin gift (40): it is still open at the screen event.
    const char* script;
    std::vector<lumareef::app::PresetSetting> settings;
    const char* screenInput;
    // A trace line that only a touch (or key) taken by the stage or its result panel brings.
    const char* playedBy;
    const char* played;
};

// One case: its script run from a fresh data folder; a failed step ends this case only.
void playWithAPopupLeftOpen(const LeftOpenCase& c) {
    const runnertest::TempDir dir("lumareef-screen");
    ASSERT_FALSE(dir.path().empty());
    const runnertest::fs::path script = dir.path() / "script.txt";
    std::ofstream(script) << c.script;
    lumareef::app::RunnerOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.startTime = runnertest::kStart;
    options.timeZone = "UTC0";
    options.scriptFile = script.string();
    options.seconds = 38;
    options.settings = c.settings;
    const runnertest::RunResult run = runnertest::runInChild(options);
    ASSERT_EQ(run.exitCode, 0) << run.all();
    const std::vector<TraceLine> lines = runnertest::stampedLines(run.out);

    ASSERT_LT(find(lines, "popup opened 40"), find(lines, c.screenInput)) << run.out;
    const size_t input = find(lines, c.screenInput);
    const size_t curtain = find(lines, "-> 30 screen change", input);
    ASSERT_LT(curtain, lines.size()) << run.out;
    // The stage (or its result panel) took the touch.
    const size_t touch = find(lines, c.playedBy, curtain);
    ASSERT_LT(touch, lines.size()) << run.out;
    EXPECT_LT(find(lines, c.played, touch), lines.size()) << run.out;
    // The popup went on the screen event's frame, before the curtain started.
    const size_t closed = find(lines, "popup closed 40", input);
    ASSERT_LT(closed, curtain) << run.out;
    EXPECT_EQ(lines[closed].time, lines[input].time) << run.out;
    // Closing them all ends the entry chain there: nothing opens over the stage.
    EXPECT_GE(find(lines, "popup opened", closed), find(lines, c.played, closed)) << run.out;
}

TEST(RunnerScreenTest, AScreenEventClosesThePopupsLeftOpenAndTheStageStillTakesTouches) {
    const std::vector<LeftOpenCase> cases = {
        {"screen 12, NumberLink's first stage drawn to its clear",
         "28 screen 12\n"
         "31 drag 105 437 105 947\n32 drag 105 947 445 947\n"
         "33 drag 275 437 275 777\n34 drag 275 777 445 777\n35 drag 445 777 445 437\n"
         "36 drag 615 437 615 947\n",
         {{"Tutorial", 10000}},
         "input screen 12",
         "input drag (615, 437) -> (615, 947)",
         "### fnGameResultUIView 3 ###"},
        {"screen mission, the result panel's coins taken by a tap",
         "28 screen mission\n32 clear\n34.5 tap 360 290\n",
         {{"Tutorial", 10000},
          {"UserFirstSetting", true},
          {"DailyMissionUpdateTime", int32_t(runnertest::kStart)},
          {"DailyMission", std::string("0!1#1#1#0^2#1#1#0^3#1#1#0^4#1#1#0^5#1#0#0^6#1#0#0")}},
         "input screen mission",
         "input tap (360, 290)",
         "popup opened 52"},
    };
    for (const LeftOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        playWithAPopupLeftOpen(c);
    }
}

}  // namespace
