// Tests of the log sink: exact capture, order, platform tags, the capture's switch and its bound.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// The check for exactly five lines needs the capture to be on and empty when the test begins.
TEST(Log, KeepsFormattedLinesExactlyAndInOrder) {
    LogCapture& capture = LogCapture::instance();
    capture.setEchoToStderr(false);
    log("### language = %s ###", "ko");
    // The trailing space belongs to the text and must survive. Log readers compare whole lines, so
    // trimming would break them.
    log("### data/NumberLink.csv zero ### ");
    log("### DPI Phone Size x = %d y = %d in ###", 1080, 2340);
    logLine("plain\twith tab");
    log("%s", std::string(5000, 'x').c_str());  // longer than any fixed buffer would hold

    // Asserted rather than expected, because the checks below index into the lines.
    ASSERT_EQ(capture.lines().size(), 5u);
    EXPECT_EQ(capture.lines()[0], "### language = ko ###");
    EXPECT_EQ(capture.lines()[1], "### data/NumberLink.csv zero ### ");
    EXPECT_EQ(capture.lines()[2], "### DPI Phone Size x = 1080 y = 2340 in ###");
    EXPECT_EQ(capture.lines()[3], "plain\twith tab");
    EXPECT_EQ(capture.lines()[4], std::string(5000, 'x'));
}

// Engine lines and platform lines live in two separate lists. contains() and count() look for a
// substring in the engine list, so "a 2" is found inside "### a 2 ###" while the platform text is
// not found.
TEST(Log, ContainsAndCountSearchEngineLinesOnly) {
    LogCapture& capture = LogCapture::instance();
    capture.setEchoToStderr(false);
    log("### a %d ###", 1);
    log("### a %d ###", 2);
    platformLog("main", "native entry");

    EXPECT_TRUE(capture.contains("a 2"));
    EXPECT_EQ(capture.count("### a"), 2u);
    EXPECT_FALSE(capture.contains("native entry"));
    ASSERT_EQ(capture.platformLines().size(), 1u);
    EXPECT_EQ(capture.platformLines()[0], (PlatformLogLine{"main", "native entry"}));

    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(capture.platformLines().empty());
    EXPECT_FALSE(capture.contains("###"));
    // Clearing empties both lists but leaves the capture switched on.
    EXPECT_TRUE(capture.capturing());
}

TEST(Log, EchoesToStderrUnlessSilenced) {
    LogCapture& capture = LogCapture::instance();
    // Redirects stderr until GetCapturedStderr is called, which also restores it. The two calls
    // must stay paired.
    testing::internal::CaptureStderr();
    log("### loud %d ###", 7);
    platformLog("main", "tagged");
    // Silencing takes effect for later lines: what was already echoed stays, and the next line
    // goes to the capture alone.
    capture.setEchoToStderr(false);
    log("### quiet ###");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("### loud 7 ###\n"), std::string::npos);
    EXPECT_NE(err.find("D/main: tagged\n"), std::string::npos);
    EXPECT_EQ(err.find("quiet"), std::string::npos);
    EXPECT_TRUE(capture.contains("### quiet ###"));
}

// A game that nobody reads holds no lines however long it runs, yet still shows every one.
TEST(Log, OffUntilAReaderTurnsItOnAndStillEchoes) {
    LogCapture& capture = LogCapture::instance();
    // Takes the capture back to its unused state, which is off.
    capture.reset();
    ASSERT_FALSE(capture.capturing());
    testing::internal::CaptureStderr();
    for (int i = 0; i < 1000; ++i) log("### NodeInfo release ###");
    platformLog("main", "native entry");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("### NodeInfo release ###\n"), std::string::npos);
    EXPECT_NE(err.find("D/main: native entry\n"), std::string::npos);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(capture.platformLines().empty());
    // Lines logged while the capture is off are not counted at all, so they show up neither as
    // pushed nor as dropped.
    EXPECT_EQ(capture.lines().pushed(), 0u);
    EXPECT_EQ(capture.lines().dropped(), 0u);
    EXPECT_FALSE(capture.contains("NodeInfo"));
}

TEST(Log, KeepsOnlyTheLastLinesAndCountsTheDropped) {
    LogCapture& capture = LogCapture::instance();
    capture.setEchoToStderr(false);
    // The bound applies to each list on its own. Five engine lines lose two and four platform
    // lines lose one.
    capture.keepLast(3);
    for (int i = 1; i <= 5; ++i) log("### line %d ###", i);
    for (int i = 1; i <= 4; ++i) platformLog("main", std::to_string(i));

    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"### line 3 ###", "### line 4 ###", "### line 5 ###"}));
    EXPECT_EQ(capture.lines().dropped(), 2u);
    // pushed() counts each line ever taken in, so here it equals the 3 held plus the 2 dropped.
    EXPECT_EQ(capture.lines().pushed(), 5u);
    EXPECT_EQ(capture.count("### line"), 3u);
    EXPECT_FALSE(capture.contains("line 1"));
    EXPECT_EQ(capture.platformLines(), (std::vector<PlatformLogLine>{{"main", "2"}, {"main", "3"}, {"main", "4"}}));
    EXPECT_EQ(capture.platformLines().dropped(), 1u);

    // A smaller bound lets the oldest go at once; clear forgets the count as well.
    capture.keepLast(1);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"### line 5 ###"});
    // Going from three lines to one drops two more, on top of the two lost before.
    EXPECT_EQ(capture.lines().dropped(), 4u);
    capture.clear();
    EXPECT_EQ(capture.lines().dropped(), 0u);
    EXPECT_EQ(capture.platformLines().dropped(), 0u);
    log("### after clear ###");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"### after clear ###"});
}

TEST(Log, TurnsOnAndOff) {
    LogCapture& capture = LogCapture::instance();
    capture.setEchoToStderr(false);
    capture.keepLast(10);
    log("### kept ###");
    // A bound of zero switches the capture off and discards what it holds, which counts as a drop.
    capture.keepLast(0);
    EXPECT_FALSE(capture.capturing());
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(capture.lines().dropped(), 1u);  // a reader can tell it lost a line
    log("### not kept ###");
    EXPECT_TRUE(capture.lines().empty());
    // Still 1, from the line logged before the switch: the one logged while off left no trace.
    EXPECT_EQ(capture.lines().pushed(), 1u);

    capture.keepLast(10);
    EXPECT_TRUE(capture.capturing());
    log("### kept again ###");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"### kept again ###"});
}

// A reader that looks now and then, as the runner's trace does once a frame.
TEST(Log, AReaderSeesEveryLineOnceAndLearnsWhatItMissed) {
    LogCapture& capture = LogCapture::instance();
    capture.setEchoToStderr(false);
    capture.keepLast(4);
    const LogRing<std::string>& lines = capture.lines();
    // The reader's place, expressed as the number of lines pushed up to its last look. It belongs
    // to the reader, so the ring needs to know nothing about who reads it.
    size_t seen = 0;
    std::vector<std::string> read;
    auto look = [&] {
        // The missed lines must be asked for first, because readSince moves seen up to the newest
        // line and the gap could no longer be told afterwards.
        const size_t missed = lines.missedSince(seen);
        lines.readSince(seen, [&read](const std::string& line) { read.push_back(line); });
        return missed;
    };
    struct Step {
        const char* name;
        int logged;  // lines logged before the look
        size_t missed;
        std::vector<std::string> read;
    };
    const Step steps[] = {
        {"nothing yet", 0, 0, {}},
        {"fewer than the bound", 2, 0, {"1", "2"}},
        {"the ring wraps", 3, 0, {"3", "4", "5"}},
        {"nothing new", 0, 0, {}},
        {"more than the bound between looks", 6, 2, {"8", "9", "10", "11"}},
        {"exactly the bound", 4, 0, {"12", "13", "14", "15"}},
    };
    // Runs on across the steps, so each line's text is its number in the whole sequence.
    int next = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (int i = 0; i < step.logged; ++i) logLine(std::to_string(next++));
        read.clear();
        EXPECT_EQ(look(), step.missed);
        EXPECT_EQ(read, step.read);
        // After a look the reader is level with the ring, whether or not it missed anything.
        EXPECT_EQ(seen, lines.pushed());
    }

    // A clear keeps the reader's place; what it wiped before the reader looked counts as missed.
    capture.clear();
    logLine("16");
    read.clear();
    EXPECT_EQ(look(), 0u);
    EXPECT_EQ(read, std::vector<std::string>{"16"});
    logLine("17");
    capture.clear();
    logLine("18");
    read.clear();
    EXPECT_EQ(look(), 1u);
    EXPECT_EQ(read, std::vector<std::string>{"18"});
}

TEST(Log, ResetIsAsOnFirstUse) {
    LogCapture& capture = LogCapture::instance();
    // The next lines move every setting and count checked below away from its first value: a bound
    // of 2, the echo off, three lines so that one is dropped, and a platform line. Otherwise the
    // checks could pass without reset() doing anything.
    capture.keepLast(2);
    capture.setEchoToStderr(false);
    for (int i = 0; i < 3; ++i) log("### %d ###", i);
    platformLog("main", "entry");
    capture.reset();

    EXPECT_FALSE(capture.capturing());
    EXPECT_TRUE(capture.echoToStderr());
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(capture.platformLines().empty());
    EXPECT_EQ(capture.lines().dropped(), 0u);
    EXPECT_EQ(capture.lines().bound(), 0u);
}

}  // namespace
}  // namespace eng
