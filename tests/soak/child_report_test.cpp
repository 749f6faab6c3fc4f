// The child run behind the whole-session soak tests: a child that fails in any way never reads as a pass.
#include "soak/child_report.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs each case's body through soak::reportFromChild and compares the text that comes back with
// the expected one. Only the two rows whose body returns an empty string expect an empty report; a
// returned message, a signal, an early _exit and a removed report folder must each give their own
// text.
TEST(ChildReportTest, OnlyAChildWhoseChecksHeldReportsNothing) {
    struct Case {
        const char* name;
        std::function<std::string(const fs::path&)> body;
        std::string report;
    };
    // SIGKILL cannot be caught, so that body never gets to return its empty string, which would
    // otherwise read as a pass.
    const Case cases[] = {
        {"checks held", [](const fs::path&) { return std::string(); }, ""},
        {"a check failed", [](const fs::path&) { return std::string("the scene shows 0"); }, "the scene shows 0"},
        {"the data folder is there",
         [](const fs::path& dir) { return std::string(fs::is_directory(dir / "data") ? "" : "no data folder"); }, ""},
        {"killed", [](const fs::path&) -> std::string { std::raise(SIGKILL); return ""; },
         "the child died (signal " + std::to_string(SIGKILL) + ")"},
        {"exited early", [](const fs::path&) -> std::string { _exit(3); }, "the child exited with 3"},
        {"its report folder gone", [](const fs::path& dir) { fs::remove_all(dir); return std::string(); },
         "the child wrote no report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(soak::reportFromChild("child-report", c.body), c.report);
    }
}

}  // namespace
