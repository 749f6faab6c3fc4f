// The trace's engine lines on a capture that keeps only the last few: every "###" line once, in order, and a
// note where lines went before the trace looked.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "runner/trace.h"

namespace {

using lumareef::app::Tracer;

struct Look {
    std::vector<std::string> logged;  // before the look
    std::string traced;               // what the look adds to the trace
};

struct Case {
    const char* name;
    bool showEngineLog;
    std::vector<Look> looks;
};

TEST(RunnerTraceLog, ShowsEachEngineLineOnceAcrossTheRingAndSaysWhatItMissed) {
    const Case cases[] = {
        {"the ring wraps between looks",
         true,
         {{{"### 1 ###", "plain", "### 2 ###"}, "[    0.000] ### 1 ###\n[    0.000] ### 2 ###\n"},
          {{"### 3 ###", "### 4 ###", "### 5 ###"}, "[    0.000] ### 3 ###\n[    0.000] ### 4 ###\n[    0.000] ### 5 ###\n"},
          {{}, ""},
          {{"### 6 ###"}, "[    0.000] ### 6 ###\n"}}},
        {"more lines than the ring holds before a look",
         true,
         {{{"### 1 ###", "### 2 ###", "### 3 ###", "### 4 ###", "### 5 ###", "### 6 ###"},
           "[    0.000] log: 2 lines dropped before the trace saw them\n[    0.000] ### 3 ###\n[    0.000] ### 4 ###\n"
           "[    0.000] ### 5 ###\n[    0.000] ### 6 ###\n"},
          {{"### 7 ###"}, "[    0.000] ### 7 ###\n"}}},
        {"the log hidden", false, {{{"### 1 ###", "### 2 ###", "### 3 ###", "### 4 ###", "### 5 ###"}, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture& capture = eng::LogCapture::instance();
        capture.reset();
        capture.setEchoToStderr(false);
        capture.keepLast(4);
        std::ostringstream out;
        Tracer tracer(out, c.showEngineLog);
        for (const Look& look : c.looks) {
            for (const std::string& line : look.logged) eng::logLine(line);
            out.str("");
            tracer.catchUp();
            EXPECT_EQ(out.str(), look.traced);
        }
    }
}

}  // namespace
