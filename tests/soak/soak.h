// The random-input soak: sessions of the whole game, each in a process of its own on one data directory,
// driven by a seeded stream of events and checked after every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "soak/soak_events.h"
#include "soak/session_figures.h"
#include "soak/soak_plan.h"
#include "soak/soak_tour.h"

namespace soak {

// A logged event: the loop step it came before, and the event.
using TimedEvent = std::pair<long, SoakEvent>;

// Called in the session's process after every frame, before the checks; tests damage things through it.
using FrameHook = std::function<void(long step)>;

// Runs one session in this process on `dataDir`, writing the plan, every event and the first failed check
// to the file descriptor as lines, as they happen, so that a crash leaves them behind. With `replay` the
// events come from there instead of being drawn. A "figures" line after the end line carries the session's
// frame times and heap; with `heapLimit` (bytes) the heap growing by more after the first game minute fails the session.
// Returns 0 when every check held, 3 when one failed.
int runSession(const SessionPlan& plan, const std::string& dataDir, int logFd,
               const std::vector<TimedEvent>* replay = nullptr, const FrameHook& hook = {}, size_t heapLimit = 0);

struct SoakOptions {
    uint64_t seed = 1;
    int sessions = 4;
    long framesPerSession = 6000;
    double seconds = 0;     // > 0: sessions go on until this much wall time has passed (sessions is then a floor)
    std::string dataDir;    // empty: a fresh temporary one
    std::string reportDir;  // where a failing session's log and store go; empty: the system's temporary folder
    bool keepLogs = false;  // every session's log goes there too
    int progressEvery = 1;  // a progress line every so many passed sessions
    int damageEvery = 8;    // every so many sessions the content has damaged files (0: never)
    int nearEndEvery = 0;   // every so many sessions a new player one clear from every kind's end (0: by chance)
    int shopStateEvery = 0; // every so many sessions a new player in one of the shop's stored states (0: by chance)
    int tutorialEvery = 0;  // every so many sessions a new player with nothing stored, in the tutorial (0: by chance)
    int tourEvery = 0;      // every so many sessions a player who tours the puzzle kinds (0: none); the run then
                            // fails when a kind was never entered
    long tourFrames = kTourSessionFrames;  // the least frames of a touring session
    size_t heapLimit = 0;   // bytes the heap may move after a session's first game minute (0: no check)
    FrameHook hook;
};

struct SoakResult {
    bool passed = true;
    int sessions = 0;
    long frames = 0;
    std::set<int> states;  // every game state seen
    std::set<int> popups;  // every popup kind seen open
    int fish = 0;          // the most fish an aquarium listed at once
    long shopRowTaps = 0;  // taps that reached a row button of the creature shop, over the sessions
    std::set<int> shopOpened;     // the popups those taps opened over the shop
    long levelUpLockFrames = 0;   // frames the level-up lock was set, over the sessions
    std::set<int> tutorialSteps;  // every stored tutorial step seen
    int tutorialsPlayedOn = 0;    // sessions that went on in the aquarium after finishing the tutorial
    std::vector<SessionFigures> figures;  // each passed session's frame times and heap
    TourCounts tour;       // per kind, over the touring sessions
    int tourSessions = 0;
    std::string failure;   // what failed, with the seed, the session and the way to replay it
};

// Each session runs in a child process; a failed check, a crash or a sanitizer report ends the soak.
SoakResult runSoak(const SoakOptions& options, std::ostream& progress);

// A failing session's log (written by runSoak) read back for a replay: its plan and its events.
bool readSessionLog(const std::string& path, SessionPlan& plan, std::vector<TimedEvent>& events, std::string& error);

}  // namespace soak
