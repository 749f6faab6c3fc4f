// Snapshots of the runner: --snapshot writes one PNG of the screen per time, bad times are refused, and a
// picture that cannot be written fails the run.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/texture.h"
#include "runner/options.h"
#include "runner_fixture.h"

namespace {

namespace fs = std::filesystem;
using lumareef::app::parseOptions;
using lumareef::app::RunnerOptions;
using runnertest::kStart;
using runnertest::RunResult;
using runnertest::runInChild;
using runnertest::TempDir;

// Decodes a written picture for the pixel and size checks. A missing file gives no bytes, so the
// decoding fails and the test is marked as failed, but the image is still returned and the caller
// goes on. An ASSERT cannot stand here, because it returns without a value.
eng::Image readPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    eng::Image image;
    std::string error;
    EXPECT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error))
        << path << ": " << error;
    return image;
}

// Data and pictures both lie under the caller's temporary folder, so that folder object must
// outlive the run and the reading of the pictures. Nothing here creates the pictures folder.
RunnerOptions snapshotRun(const TempDir& dir, double seconds, std::vector<double> times) {
    RunnerOptions o;
    o.dataDir = (dir.path() / "data").string();
    o.startTime = kStart;
    o.timeZone = "UTC0";
    o.seconds = seconds;
    o.snapshotTimes = std::move(times);
    o.snapshotDir = (dir.path() / "pictures").string();
    return o;
}

TEST(RunnerSnapshotOptions, TimesAreReadSortedAndChecked) {
    RunnerOptions o;
    std::string error;
    // The times come unsorted and with 1.5 twice; the result is sorted and holds it once. Time 20
    // equals the length of the run and is still allowed.
    ASSERT_TRUE(parseOptions({"--snapshot", "20,1.5,0,1.5", "--snapshot-dir", "/p", "--seconds", "20"}, o, error)) << error;
    EXPECT_EQ(o.snapshotTimes, (std::vector<double>{0, 1.5, 20}));
    EXPECT_EQ(o.snapshotDir, "/p");

    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // The case with time 30 gives no --seconds, so it is measured against the default length of
    // 25.
    const std::vector<Case> cases = {
        {{"--snapshot", "1,,2"}, "--snapshot needs game times in seconds separated by commas, not \"1,,2\""},
        {{"--snapshot", "-1"}, "--snapshot needs game times in seconds separated by commas, not \"-1\""},
        {{"--snapshot", "2s"}, "--snapshot needs game times in seconds separated by commas, not \"2s\""},
        {{"--snapshot", "30"}, "--snapshot time 30 lies after the end of the run (--seconds 25)"},
        {{"--snapshot-dir"}, "missing value for --snapshot-dir"},
    };
    for (const Case& c : cases) {
        RunnerOptions bad;
        std::string reason;
        EXPECT_FALSE(parseOptions(c.args, bad, reason)) << c.reason;
        EXPECT_EQ(reason, c.reason);
    }
}

TEST(RunnerSnapshot, WritesOnePictureOfTheScreenPerTime) {
    TempDir dir("lumareef-snapshot-test");
    ASSERT_FALSE(dir.path().empty());
    // The times include both ends of the run, its start at 0 and its last moment at 1.
    const RunResult run = runInChild(snapshotRun(dir, 1.0, {0, 0.5, 1}));
    ASSERT_EQ(run.exitCode, 0) << run.all();
    // A name holds the time in seconds with three padded whole digits and three decimals, so 0.5
    // becomes 000.500 and sorting by name is sorting by time.
    for (const char* name : {"snapshot_000.000.png", "snapshot_000.500.png", "snapshot_001.000.png"}) {
        SCOPED_TRACE(name);
        const fs::path path = dir.path() / "pictures" / name;
        EXPECT_NE(run.out.find("snapshot " + path.string()), std::string::npos) << run.out;
        const eng::Image image = readPng(path);
        EXPECT_EQ(image.getWidth(), 720);
        EXPECT_EQ(image.getHeight(), 1280);
    }
}

TEST(RunnerSnapshot, TheTitleShowsItsLogo) {
    TempDir dir("lumareef-snapshot-test");
    ASSERT_FALSE(dir.path().empty());
    const RunResult run = runInChild(snapshotRun(dir, 18.5, {18.5}));
    ASSERT_EQ(run.exitCode, 0) << run.all();
    const eng::Image image = readPng(dir.path() / "pictures" / "snapshot_018.500.png");
    // The logo (the pack's yellow ellipse, 560 x 300) faded in at the screen's middle, over the aquarium built
    // behind the title: theme 1's backdrop around it, between its light stripes.
    EXPECT_EQ(image.pixel(360, 630), eng::Color4B(0xF2, 0xC9, 0x4C, 255));
    // This point lies inside the logo's bounding box but outside the ellipse. From the middle
    // (360, 640) it is 260 of 280 across and 140 of 150 up or down, and the squares add up to
    // about 1.73, where the edge is at 1.
    EXPECT_EQ(image.pixel(100, 500), eng::Color4B(0x2F, 0x7F, 0xB5, 255));
    EXPECT_EQ(image.pixel(360, 100), eng::Color4B(0x2F, 0x7F, 0xB5, 255));
}

TEST(RunnerSnapshot, APictureThatCannotBeWrittenFailsTheRun) {
    TempDir dir("lumareef-snapshot-test");
    ASSERT_FALSE(dir.path().empty());
    RunnerOptions o = snapshotRun(dir, 0.5, {0.5});
    o.snapshotDir = (dir.path() / "taken").string();
    // The temporary stream is closed at the end of this statement, so the file is in place, under
    // the folder's name, before the child starts.
    std::ofstream(o.snapshotDir) << "a file where the folder should be";
    const RunResult run = runInChild(o);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write the snapshot"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("end: state"), std::string::npos);  // the run itself went to its end
}

}  // namespace
