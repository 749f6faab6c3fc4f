// Script parsing: "T tap X Y", "T drag X1 Y1 X2 Y2 [SECONDS]", "T back", "T screen STATE",
// "T screen mission [KIND ...]", "T clear", "T host CALLBACK [ARGUMENTS]", "T fish KIND COLOUR SIZE",
// "T open POPUP", "T tap fish KIND [DX DY]", "T seed N".
#include "runner/script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "base/puzzle_kind_table.h"
#include "core/stand_in_host/native_callback.h"
#include "core/stand_in_host/popup_openers.h"

namespace lumareef::app {

namespace {

// Reads the time, the event word and then the arguments from one stream. Most branches fall
// through to the check for leftover words; `screen mission` and `host` return early because they
// consume the whole line. `event` must be freshly constructed, since only the fields of its kind
// are set.
bool parseLine(const std::string& line, ScriptEvent& event, std::string& reason) {
    std::istringstream in(line);
    std::string kind;
    if (!(in >> event.time) || event.time < 0.0) {
        reason = "expected a time in seconds first";
        return false;
    }
    if (!(in >> kind)) {
        reason = "expected tap, drag, back, screen, clear, fish, open, seed or host after the time";
        return false;
    }
    if (kind == "tap") {
        event.kind = ScriptEvent::Kind::Tap;
        // Peeks at the next character without taking it, so plain coordinates are still whole for
        // the number reads below.
        if (in >> std::ws && in.peek() == 'f') {
            // Fish swim where the random draws send them: the tap finds the fish when it lands.
            std::string word;
            in >> word;
            // The kind must be at least 1 because inputSteps takes a fishKind of 0 for an ordinary
            // tap.
            if (word != "fish" || !(in >> event.fishKind) || event.fishKind < 1 || event.fishKind > 999) {
                reason = "tap fish needs KIND (1 to 999) and may take DX DY";
                return false;
            }
            // The offset is optional. A failed read blocks the stream, so it is cleared to let the
            // leftover check run; the offset then stays 0, 0.
            if (!(in >> event.from.x)) {
                in.clear();
            } else if (!(in >> event.from.y)) {
                reason = "tap fish needs DY after DX";
                return false;
            }
        } else if (!(in >> event.from.x >> event.from.y)) {
            reason = "tap needs X Y";
            return false;
        }
    } else if (kind == "drag") {
        event.kind = ScriptEvent::Kind::Drag;
        if (!(in >> event.from.x >> event.from.y >> event.to.x >> event.to.y)) {
            reason = "drag needs X1 Y1 X2 Y2";
            return false;
        }
        event.duration = 0.25;
        if (!(in >> event.duration)) {
            in.clear();
            // Set again because a failed number read can store 0. In `drag 1 2 3 4 soon` the
            // default returns here, and the last check then rejects "soon".
            event.duration = 0.25;
        } else if (event.duration < 0.0) {
            reason = "a drag cannot last less than 0 s";
            return false;
        }
    } else if (kind == "back") {
        event.kind = ScriptEvent::Kind::Back;
    } else if (kind == "screen") {
        event.kind = ScriptEvent::Kind::Screen;
        if (in >> std::ws && in.peek() == 'm') {
            std::string word;
            in >> word;
            if (word != "mission") {
                reason = "screen needs a puzzle state, 12 to 29, or mission";
                return false;
            }
            event.mission = true;
            // Takes tokens to the end of the line; no kinds at all is accepted and leaves the list
            // empty.
            for (std::string token; in >> token;) {
                int value = -1;
                // The whole token must be a number: "3x" stops at the x and is refused. On failure
                // from_chars leaves the value at -1.
                const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
                if (error != std::errc() || end != token.data() + token.size() ||
                    lumareef::puzzleKindEntryOfKind(value) == nullptr) {
                    reason = "screen mission takes puzzle kinds, 0 to 17";
                    return false;
                }
                event.missionKinds.push_back(value);
            }
            return true;
        }
        // The puzzle table decides which states are accepted, not a range written here.
        if (!(in >> event.state) || lumareef::puzzleKindEntry(event.state) == nullptr) {
            reason = "screen needs a puzzle state, 12 to 29";
            return false;
        }
    } else if (kind == "clear") {
        event.kind = ScriptEvent::Kind::Clear;
    } else if (kind == "fish") {
        event.kind = ScriptEvent::Kind::Fish;
        // Colour and size must stay single digits, because inputSteps packs them into one number
        // with the kind.
        if (!(in >> event.fish[0] >> event.fish[1] >> event.fish[2]) || event.fish[0] < 1 || event.fish[0] > 999 ||
            event.fish[1] < 1 || event.fish[1] > 3 || event.fish[2] < 1 || event.fish[2] > 3) {
            reason = "fish needs KIND (1 to 999) COLOUR (1 to 3) SIZE (1 to 3)";
            return false;
        }
    } else if (kind == "open") {
        event.kind = ScriptEvent::Kind::Open;
        // Checked while the script loads, and the message lists the names that would be accepted.
        if (!(in >> event.popup) || hostsim::findPopupOpener(event.popup) == nullptr) {
            reason = "open needs a popup name:";
            for (const hostsim::PopupOpener& entry : hostsim::popupOpeners()) reason += std::string(" ") + entry.name;
            return false;
        }
    } else if (kind == "seed") {
        event.kind = ScriptEvent::Kind::Seed;
        // Read as a wider signed number so that -1 and 4294967296 can be refused; a direct read
        // into 32 unsigned bits could wrap a negative number.
        long long seed = -1;
        if (!(in >> seed) || seed < 0 || seed > 0xFFFFFFFFLL) {
            reason = "seed needs a number, 0 to 4294967295";
            return false;
        }
        event.seed = uint32_t(seed);
    } else if (kind == "host") {
        // The arguments are the rest of the line: a cloud text may hold anything.
        event.kind = ScriptEvent::Kind::Host;
        if (!(in >> event.callback)) {
            reason = "host needs a native callback name";
            return false;
        }
        // Keeps the text exactly as written, including the blank after the name: `host NAME a b`
        // gives " a b".
        std::getline(in, event.callbackArgs);
        std::string error;
        // A trial parse, so that bad arguments fail the script at load with a line number rather
        // than in the middle of a run.
        if (!hostsim::parseNativeCallback(event.callback, event.callbackArgs, error)) {
            reason = error;
            return false;
        }
        return true;
    } else {
        reason = "unknown event \"" + kind + "\"";
        return false;
    }
    std::string rest;
    // Catches extra words, so `5 back now` fails with "now" instead of ignoring it.
    if (in >> rest) {
        reason = "unexpected \"" + rest + "\" at the end";
        return false;
    }
    return true;
}

}  // namespace

// Collects into a local list and replaces `events` only at the end, so a failed parse leaves the
// caller's list as it was.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
    std::vector<ScriptEvent> parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // an editor.
        ++number;
        // Files with Windows line ends leave a carriage return, which would otherwise become part
        // of a host callback's arguments.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptEvent event;
        event.line = number;
        std::string reason;
        if (!parseLine(line, event, reason)) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        parsed.push_back(event);
    }
    // Lines may be written in any order of time; events with equal times keep their order in the
    // file.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    events = std::move(parsed);
    return true;
}

}  // namespace lumareef::app
