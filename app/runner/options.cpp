// Option parsing for the desktop runner: "--name value" pairs and two switches, checked one by one.
#include "runner/options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace lumareef::app {

namespace {

// Turns the command line into RunnerOptions, or into a one-line error at the first argument it
// refuses. parseOptions walks the arguments once; two switches stand alone, and other names take
// the following argument as their value. Numbers pass through helpers that insist on using the
// whole text, and --setting is handed to parsePresetSetting. The check that compares two options
// waits until the loop is over, so their order on the command line does not matter.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // make a good number fail.
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    // Stopping before the terminator means trailing text, so 25s is refused; 1e999 is refused
    // through errno.
    return errno == 0 && end != nullptr && *end == '\0';
}

// Base 10 with the same whole-text rule as parseNumber: 1.5 stops at the point and is refused, and
// a value beyond 64 bits sets errno.
bool parseInteger(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end != nullptr && *end == '\0';
}

// "T1,T2,...": non-negative numbers of seconds, returned ascending without repeats.
bool parseTimes(const std::string& text, std::vector<double>& out) {
    std::vector<double> times;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        double t = 0;
        // For the last piece comma is npos, and substr cuts the oversized length at the end of the
        // text. An empty piece, as in 1,,2 or after a trailing comma, fails in parseNumber. The
        // negated comparison also refuses nan, which strtod accepts.
        if (!parseNumber(text.substr(start, comma - start), t) || !(t >= 0.0)) return false;
        times.push_back(t);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // unique drops only neighbouring repeats, so the sort must come first: 5,1,5 becomes 1,5. The
    // check at the end of parseOptions and the Snapshots cursor in the runner both rely on the
    // ascending order.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    out = std::move(times);
    return true;
}

}  // namespace

// The defaults quoted here are typed by hand and have to change together with the initialisers in
// RunnerOptions.
std::string usageText() {
    return "usage: lumareef_run [options]\n"
           "  --content-root DIR   content root to run on (default: the build's content root)\n"
           "  --data-dir DIR       where the settings store lives (default: a fresh temporary directory)\n"
           "  --seconds S          game time to run, in seconds (default 25)\n"
           "  --script FILE        timed taps, drags and back keys (see app/README.md)\n"
           "  --language CODE      device language (default en)\n"
           "  --country CODE       device country (default US)\n"
           "  --app-version TEXT   the app's version the host reports (default 1.0.0)\n"
           "  --start-time T       clock start, seconds since the epoch (default: the system clock)\n"
           "  --time-zone TZ       time zone for local times (default: the process's own)\n"
           "  --hide-log           do not print the engine's ### lines\n"
           "  --snapshot T1,T2,... write a PNG of the screen at these game times, in seconds\n"
           "  --snapshot-dir DIR   folder for the snapshot PNGs, created if missing (default: the current one)\n"
           "  --setting KEY=VALUE  store VALUE (true/false, an integer or a text, by the key) under the settings\n"
           "                       key KEY before the start (repeatable)\n"
           "  --help               this text\n";
}

// Options read before a failure stay set, so the result is usable only after true. A repeated
// option overwrites its earlier value, while --setting appends.
bool parseOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "--hide-log") {
            options.showEngineLog = false;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = name.rfind("--", 0) == 0 ? "missing value for " + name : "unknown option " + name;
            return false;
        }
        const std::string& value = args[++i];
        if (name == "--content-root") {
            options.contentRoot = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--script") {
            options.scriptFile = value;
        } else if (name == "--language") {
            options.language = value;
        } else if (name == "--country") {
            options.country = value;
        } else if (name == "--app-version") {
            options.appVersion = value;
        } else if (name == "--time-zone") {
            options.timeZone = value;
        } else if (name == "--seconds") {
            double seconds = 0;
            if (!parseNumber(value, seconds) || !(seconds >= 0.0)) {
                error = "--seconds needs a number of seconds, not \"" + value + "\"";
                return false;
            }
            options.seconds = seconds;
        } else if (name == "--start-time") {
            int64_t start = 0;
            // The upper bound keeps the value within the int32_t that the runner hands to the
            // clock.
            if (!parseInteger(value, start) || start < 0 || start > INT32_MAX) {
                error = "--start-time needs seconds since the epoch, not \"" + value + "\"";
                return false;
            }
            options.startTime = start;
        } else if (name == "--snapshot") {
            if (!parseTimes(value, options.snapshotTimes)) {
                error = "--snapshot needs game times in seconds separated by commas, not \"" + value + "\"";
                return false;
            }
        } else if (name == "--snapshot-dir") {
            options.snapshotDir = value;
        } else if (name == "--setting") {
            PresetSetting setting;
            if (!parsePresetSetting(value, setting, error)) return false;
            options.settings.push_back(std::move(setting));
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    // A picture after the last frame would silently never be taken.
    if (!options.snapshotTimes.empty() && options.snapshotTimes.back() > options.seconds) {
        std::ostringstream text;
        text << "--snapshot time " << options.snapshotTimes.back() << " lies after the end of the run (--seconds "
             << options.seconds << ")";
        error = text.str();
        return false;
    }
    return true;
}

}  // namespace lumareef::app
