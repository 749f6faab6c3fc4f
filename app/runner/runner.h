// The desktop runner: plays the host's part and drives the game's frames on a content root.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "runner/options.h"

namespace lumareef::app {

// Frames per second of game time.
inline constexpr int kFramesPerSecond = 60;

// The content root the build wrote.
std::string builtContentRoot();

// Runs the game as the host would: native entry, launch, then frames of 1/60 s with the script's
// input, printing the trace to `out`. Problems with the options' paths go to `err`.
// Returns the process exit code (0 when the run took place, 1 when a snapshot could not be written).
int runGame(const RunnerOptions& options, std::ostream& out, std::ostream& err);

// Parses the arguments (without the program name) and runs; --help prints the usage.
int runnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumareef::app
