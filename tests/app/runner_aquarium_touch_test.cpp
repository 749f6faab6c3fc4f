// The sample script app/scripts/aquarium_touch.txt in the runner: on a start with placed fish and decorations, a
// tap on a fish opens its panel, a drag moves a decoration along the floor and a knock makes a fish flee.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/settings_store.h"
#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

constexpr const char* kFish = "1!1@1#0#1^2!2@2#0#1^4!2@1#1#^7!3@3#0#1^10!1@1#0#1^13!2@1#0#1^101!3@3#0#1";
constexpr const char* kDeco =
    "28!1@0@300#0#1%2@0@%3@0@^12!1@0@200#150#1%2@0@%3@0@^9!1@0@520#110#1%2@0@%3@0@^104!1@0@430#90#1%2@0@%3@0@";

TEST(RunnerAquariumTouchTest, TapDragKnockAndHoldReachTheFishAndDecorations) {
    // The stored placements are read back at the run's end.
    const runnertest::RunResult run = runnertest::runSampleScript(
        "aquarium_touch.txt", 39,
        {{"Tutorial", 10000},
         {"guide_06", true},
         {"guide_07", true},
         {"AquariumFIsh", std::string(kFish)},
         {"AquariumDeco", std::string(kDeco)}},
        [] { return "\nstored decorations " + eng::SettingsStore::instance().getStringForKey("AquariumDeco") + "\n"; });
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    // The tap finds the fish of kind 13 swimming; it opens the panel on release, and the fish is called to the front.
    const size_t fishTap = find(lines, "input tap fish 13 at (");
    const size_t open = find(lines, "### aquarium touch fish ui open ###", fishTap);
    ASSERT_LT(open, lines.size()) << trace;
    EXPECT_NEAR(lines[open].time - lines[fishTap].time, 1.0 / 60, 0.005);
    EXPECT_EQ(find(lines, "### aquarium touch fish ui open ###", open + 1), lines.size()) << trace;

    // Neither the tap that closes the panel nor the drag knocks (a decoration takes its touch): the first knock
    // point after them is the knock's, next to a fish, which flees in the same frame.
    const size_t close = find(lines, "input tap (60, 1000)", open);
    const size_t drag = find(lines, "input drag (205, 280) -> (300, 270)", close);
    const size_t onFloor = find(lines, "### deco in 1 ###", drag);
    ASSERT_LT(onFloor, lines.size()) << trace;
    EXPECT_LT(lines[onFloor].time, 33.6);
    const size_t knock = find(lines, "input tap fish 13 at (", onFloor);
    const size_t point = find(lines, "### fnFeeding gettoPos", close);
    ASSERT_LT(knock, point) << trace;
    float tapX = 0.f, tapY = 0.f, knockX = 0.f, knockY = 0.f;
    ASSERT_EQ(std::sscanf(lines[knock].text.c_str(), "input tap fish 13 at (%f, %f)", &tapX, &tapY), 2) << trace;
    ASSERT_EQ(std::sscanf(lines[point].text.c_str(), "### fnFeeding gettoPos x = %f, y = %f ###", &knockX, &knockY), 2);
    EXPECT_NEAR(knockX, tapX, 0.01f);
    EXPECT_NEAR(knockY, tapY, 0.01f);
    const size_t flee = find(lines, "### fish run rotate", point);
    ASSERT_LT(flee, lines.size()) << trace;
    EXPECT_DOUBLE_EQ(lines[flee].time, lines[point].time);

    // The held finger releases bubbles and takes no fish; its release knocks where the finger ended.
    const size_t hold = find(lines, "input drag (200, 880) -> (240, 900)", flee);
    const size_t release = find(lines, "### fnFeeding gettoPos x = 240.000000, y = 900.000000 ###", hold);
    ASSERT_LT(release, lines.size()) << trace;
    EXPECT_NEAR(lines[release].time - lines[hold].time, 1.0, 0.05);
    EXPECT_EQ(find(lines, "### aquarium touch fish ui open ###", hold), lines.size()) << trace;
    EXPECT_NE(trace.find("end: state 11 aquarium"), std::string::npos);

    // The drag's release stored the dragged copy's new place; the other placements stand as they were.
    const size_t stored = run.err.find("stored decorations ");
    ASSERT_NE(stored, std::string::npos) << trace;
    const std::string placements = run.err.substr(stored);
    EXPECT_EQ(placements.find("12!1@0@200#150#1"), std::string::npos) << placements;
    EXPECT_NE(placements.find("12!1@0@"), std::string::npos) << placements;
    for (const char* kept : {"28!1@0@300#0#1", "9!1@0@520#110#1", "104!1@0@430#90#1"})
        EXPECT_NE(placements.find(kept), std::string::npos) << kept << " in " << placements;
}

}  // namespace
