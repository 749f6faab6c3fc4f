// The session figures: percentiles by nearest rank, and the flat-heap watch that ignores the first game minute and
// the texture cache's pixels.
#include "soak/session_figures.h"

#include <gtest/gtest.h>

#include <vector>

#include "soak/soak_io.h"

namespace {

// Checks the frame-time percentiles, the heap watch and the figures' way through text, each over a
// table of cases whose name SCOPED_TRACE adds to a failure. Each heap case gets a fresh watch and
// feeds it chosen frame numbers, so no game has to run. The text test writes a line with
// describeFigures(), splits it with fields() and reads it with parseFigures().
TEST(FrameTimes, PercentilesByNearestRank) {
    struct Case {
        const char* name;
        std::vector<double> micros;
        double p50, p99, max;
    };
    std::vector<double> hundred;
    // Filled from 100 down so that a missing sort would show: the entry at rank 99 would then be
    // 2.
    for (int i = 100; i >= 1; --i) hundred.push_back(i);
    const Case cases[] = {
        {"none", {}, 0, 0, 0},
        {"one", {7}, 7, 7, 7},
        {"a hundred, unsorted", hundred, 50, 99, 100},
        {"one slow frame in three", {1, 900, 2}, 2, 900, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The results are picked from the input, not interpolated, so the doubles can be compared
        // exactly.
        const soak::FrameTimes t = soak::summarizeFrameTimes(c.micros);
        EXPECT_EQ(t.frames, c.micros.size());
        EXPECT_EQ(t.p50, c.p50);
        EXPECT_EQ(t.p99, c.p99);
        EXPECT_EQ(t.max, c.max);
    }
}

TEST(HeapWatch, OnlyGrowthAfterTheFirstMinuteCounts) {
    constexpr long kMinute = soak::HeapWatch::kSettleFrames;
    constexpr long kWindow = soak::HeapWatch::kWindowFrames;
    constexpr size_t kLimit = 2 << 20;
    struct Sample {
        long frame;
        std::optional<size_t> heap;
    };
    struct Case {
        const char* name;
        std::vector<Sample> samples;
        bool fails;
    };
    // kMinute opens window 0 and kMinute + kWindow opens window 1; the sample at kMinute + 2 *
    // kWindow closes window 1 and has it judged. A rise of exactly the 2 MB limit passes, one byte
    // more fails. In the fall-then-rise row the lows are 22, 20 and 23 MB: the last is 3 MB above
    // the lowest and fails, though it is 1 MB above the first.
    const Case cases[] = {
        {"start-up growth is not counted",
         {{60, 1 << 20}, {kMinute - 60, 30 << 20}, {kMinute, 20 << 20}, {kMinute + kWindow, 21 << 20},
          {kMinute + 2 * kWindow, 21 << 20}},
         false},
        {"growth within the limit",
         {{kMinute, 20 << 20}, {kMinute + kWindow, (20 << 20) + kLimit}, {kMinute + 2 * kWindow, 20 << 20}}, false},
        {"growth past the limit",
         {{kMinute, 20 << 20}, {kMinute + kWindow, (20 << 20) + kLimit + 1}, {kMinute + 2 * kWindow, 20 << 20}},
         true},
        {"a fall then a rise counts from the low",
         {{kMinute, 22 << 20}, {kMinute + kWindow, 20 << 20}, {kMinute + 2 * kWindow, 23 << 20},
          {kMinute + 3 * kWindow, 23 << 20}},
         true},
        // A popup of several megabytes open for a few seconds, then closed: the window's floor is where it was.
        {"a bump within a window is not growth",
         {{kMinute, 20 << 20}, {kMinute + kWindow, 20 << 20}, {kMinute + kWindow + 60, 26 << 20},
          {kMinute + kWindow + 120, 20 << 20}, {kMinute + 2 * kWindow, 20 << 20}},
         false},
        {"no figures from the allocator", {{kMinute, std::nullopt}, {2 * kMinute, std::nullopt}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soak::HeapWatch watch(kLimit);
        std::string failure;
        // Feeding stops at the first failure, so a later quiet sample cannot replace its text with
        // an empty string.
        for (const Sample& s : c.samples)
            if (failure.empty()) failure = watch.sample(s.frame, s.heap);
        EXPECT_EQ(!failure.empty(), c.fails) << failure;
        if (c.fails) {
            EXPECT_NE(failure.find("heap grew after the first game minute"), std::string::npos);
        }
    }
}

// runSoak reads a session's figures back from the line its child wrote.
TEST(SessionFigures, SurviveTheEndLine) {
    struct Case {
        const char* name;
        soak::SessionFigures figures;
    };
    // The bare values follow the struct, with the heap's rise after its start and end and before
    // the two texture sizes. The times have one decimal at most because the text keeps no more.
    const Case cases[] = {
        {"every figure", {95, {3000, 12.5, 40.1, 812.3}, 1234567, 2345678, 4096, 1000000, 250000}},
        {"no heap figures", {40, {10, 1, 2, 3}, std::nullopt, std::nullopt, std::nullopt, 0, 0}},
        {"nothing timed", {6000, {}, 100, 200, std::nullopt, 50, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = "figures " + soak::describeFigures(c.figures);
        const soak::SessionFigures back = soak::parseFigures(soak::fields(line, "figures"));
        EXPECT_EQ(soak::describeFigures(back), soak::describeFigures(c.figures));
        // Comparing the texts would miss a figure that describeFigures() leaves out, so two heap
        // figures are also compared directly.
        EXPECT_EQ(back.heapStart, c.figures.heapStart);
        EXPECT_EQ(back.heapRise, c.figures.heapRise);
    }
}

}  // namespace
