// lumareef_soak: the random-input soak from the command line, and the replay of a failed session's log.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "soak/soak.h"

namespace {

namespace fs = std::filesystem;

// Goes to standard output with exit code 0 for --help, and to standard error with 2 after an
// unknown option or one without its value. An option added to main's chain needs its text here as
// well.
const char kUsage[] =
    "usage: lumareef_soak [--seed N|random] [--sessions N] [--frames N] [--seconds S] [--data-dir DIR]\n"
    "                     [--report-dir DIR] [--keep-logs 1] [--progress N]\n"
    "                     [--damage-every N] [--near-end-every N] [--shop-state-every N] [--tutorial-every N]\n"
    "                     [--tour-every N] [--heap-limit-mb MB]\n"
    "       lumareef_soak --replay LOG [--data-dir DIR]\n"
    "Sessions of the whole game in child processes, each driven by random events for N frames and checked\n"
    "after every frame; with --seconds more sessions follow until that much time has passed.\n"
    "Each session reports its frame times after the start-up and the heap in use at its start and end;\n"
    "with --heap-limit-mb a session fails when its heap moves by more after its first game minute.\n"
    "With --tour-every every Nth session is a player who goes into each puzzle kind in turn through the menus and\n"
    "plays on in it; the run lists per kind the times entered and the events played, and fails on a kind never\n"
    "entered.\n"
    "--replay runs a failed session's event log again in this process, from the store saved beside it.\n";

// Returns 0 when the session's checks held, 1 when one failed, and 2 when the log can't be read or
// no temporary directory can be made. The data directory is taken by value because an empty one is
// replaced below.
int replay(const std::string& log, std::string dataDir) {
    soak::SessionPlan plan;
    std::vector<soak::TimedEvent> events;
    std::string error;
    if (!soak::readSessionLog(log, plan, events, error)) {
        std::cerr << "lumareef_soak: " << error << "\n";
        return 2;
    }
    // With an error code passed in, these filesystem calls report a failure there instead of
    // throwing, so a failed copy or removal does not end the replay with an exception.
    std::error_code ec;
    if (dataDir.empty()) {
        // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a
        // writable string and holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "lumareef-replay-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return 2;
        dataDir = pattern;
    }
    fs::create_directories(dataDir, ec);
    // A missing or empty saved store copies nothing. Overwriting matters when --data-dir names a
    // directory that already holds a store: without it the copy would be refused and the replay
    // would start from the old progress.
    if (fs::exists(log + ".store", ec) && fs::file_size(log + ".store", ec) > 0)
        fs::copy_file(log + ".store", fs::path(dataDir) / "UserDefault.store", fs::copy_options::overwrite_existing,
                      ec);
    // Flushed because runSession gets the raw descriptor, and what is written there would overtake
    // text still waiting in the stream's buffer.
    std::cout << "replaying " << events.size() << " events on " << dataDir << "\n" << std::flush;
    const int code = soak::runSession(plan, dataDir, STDOUT_FILENO, &events);
    // Only the sibling goes: for a data directory /tmp/x that is /tmp/x.content. The data
    // directory itself stays, at the path printed above.
    fs::remove_all(dataDir + ".content", ec);
    std::cout << (code == 0 ? "replay: every check held\n" : "replay: a check failed\n");
    return code == 0 ? 0 : 1;
}

}  // namespace

// Exits with 0 on success, 1 when a check failed and 2 on bad usage, in a soak and in a replay
// alike.
int main(int argc, char** argv) {
    soak::SoakOptions options;
    std::string replayLog;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Tested before the value check, since this is the one option that stands alone; even
        // --keep-logs takes a value.
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (!hasValue) {
            std::cerr << "lumareef_soak: " << arg << " needs a value\n" << kUsage;
            return 2;
        }
        // Steps past the value, so the loop's own increment lands on the next option.
        const std::string value = argv[++i];
        if (arg == "--seed") {
            // A random seed is the clock's count reduced to 0 to 1000000006; it is printed with
            // the run, so the same number can be given to --seed later.
            options.seed = value == "random"
                               ? uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) % 1000000007u
                               : std::stoull(value);
        } else if (arg == "--sessions") {
            options.sessions = std::stoi(value);
        } else if (arg == "--frames") {
            options.framesPerSession = std::stol(value);
        } else if (arg == "--seconds") {
            options.seconds = std::stod(value);
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--report-dir") {
            options.reportDir = value;
        } else if (arg == "--damage-every") {
            options.damageEvery = std::stoi(value);
        } else if (arg == "--near-end-every") {
            options.nearEndEvery = std::stoi(value);
        } else if (arg == "--shop-state-every") {
            options.shopStateEvery = std::stoi(value);
        } else if (arg == "--tutorial-every") {
            options.tutorialEvery = std::stoi(value);
        } else if (arg == "--tour-every") {
            options.tourEvery = std::stoi(value);
        } else if (arg == "--heap-limit-mb") {
            // Converted as a fraction before the cast, so 1.5 gives 1572864 bytes.
            options.heapLimit = size_t(std::stod(value) * 1024 * 1024);
        } else if (arg == "--progress") {
            options.progressEvery = std::stoi(value);
        } else if (arg == "--keep-logs") {
            options.keepLogs = value == "1";
        } else if (arg == "--replay") {
            replayLog = value;
        } else {
            std::cerr << "lumareef_soak: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
    }
    // Waits until the whole command line is read, so --data-dir counts on either side of --replay.
    // No other option reaches the replay.
    if (!replayLog.empty()) return replay(replayLog, options.dataDir);

    // Flushed before the sessions start, so the seed is known even if the run is cut short.
    std::cout << "soak: seed " << options.seed << ", " << options.framesPerSession << " frames per session\n"
              << std::flush;
    if (options.heapLimit > 0 && !soak::heapInUse())
        std::cout << "soak: no heap figures from this build's allocator, so the heap limit is not checked\n";
    const soak::SoakResult result = soak::runSoak(options, std::cout);
    std::string states;
    for (int state : result.states) states += (states.empty() ? "" : ",") + std::to_string(state);
    std::string popups;
    for (int kind : result.popups) popups += (popups.empty() ? "" : ",") + std::to_string(kind);
    std::cout << "soak: seed " << options.seed << ", " << result.sessions << " sessions, " << result.frames
              << " frames, game states reached: " << states << "; popup kinds opened: " << popups << "\n";
    if (options.tourEvery > 0)
        std::cout << "soak: " << result.tourSessions << " touring sessions\n" << soak::tourCountsText(result.tour);
    // Comes after the summary, so a failed run still shows how far it got.
    if (!result.passed) {
        std::cout << result.failure;
        return 1;
    }
    std::cout << "soak: passed\n";
    return 0;
}
