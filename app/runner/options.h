// The desktop runner's command-line options and their hand-written parser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runner/setting_presets.h"

namespace lumareef::app {

struct RunnerOptions {
    std::string contentRoot;           // empty: the content root of the build
    std::string dataDir;               // empty: a fresh temporary directory, removed at the end
    double seconds = 25.0;             // game time to run
    std::string scriptFile;            // timed input, see app/README.md
    std::string language = "en";       // device language code
    std::string country = "US";        // device country code
    std::string appVersion = "1.0.0";  // the app's version text the host reports
    std::optional<int64_t> startTime;  // seconds since the epoch; empty: the system clock at start
    std::string timeZone;              // empty: the process's own
    bool showEngineLog = true;         // the engine's "###" lines
    std::vector<double> snapshotTimes;  // game times in seconds for a picture of the screen, ascending
    std::string snapshotDir;           // where the pictures go; empty: the current directory
    // Settings written into the store before the start ("Tutorial" 10000: the tutorial is finished).
    std::vector<PresetSetting> settings;
    bool help = false;
};

// Parses argv[1..]; on bad input returns false with a one-line reason in `error`.
bool parseOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);

// The usage text printed for --help and after a bad option.
std::string usageText();

}  // namespace lumareef::app
