// GameSession: one run of the whole game as the host app drives it (native entry, launch, frames of 1/60 s),
// with input, lifecycle, clock and host callbacks injected between frames. One per process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/game_enums.h"
#include "core/stand_in_host/stand_in_host.h"
#include "engine/types.h"

namespace soak {

inline constexpr double kFrameDt = 1.0 / 60;
inline constexpr int32_t kDefaultStart = 1767614400;  // 2026-01-05 12:00:00 UTC

struct SessionOptions {
    std::string contentRoot;  // empty: the build's content root
    std::string dataDir;      // where the settings store lives; must exist
    int32_t startTime = kDefaultStart;
    std::string timeZone = "UTC0";
    std::string language = "en";
    std::string country = "US";
    // Stored (and flushed) before the start, as the runner's --setting does.
    std::vector<std::pair<std::string, int32_t>> settings;
    std::vector<std::pair<std::string, std::string>> textSettings;
    std::vector<std::pair<std::string, bool>> boolSettings;
    uint32_t gameSeed = 1;  // the game's shared random engine, as the runner seeds it
};

class GameSession {
public:
    // Sets the engine and the device up as the host does, then calls the native entry and reports the launch.
    explicit GameSession(const SessionOptions& options);
    // Ends the director and flushes the store.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    static std::string builtContentRoot();

    hostsim::StandInHost& host() { return host_; }

    // One frame: due host callbacks first, then the director's step; the clock follows game time in whole
    // seconds. While paused the host draws no frames, so nothing happens.
    void frame();
    // Frames until the game is in `state` or `maxFrames` have run; whether it got there.
    bool runUntilState(eGAME_STATE state, long maxFrames);
    long framesRun() const { return frames_; }

    // --- input, in 720x1280 design points ---
    void touchDown(eng::Vec2 design, int id);
    void touchMove(eng::Vec2 design, int id);
    void touchUp(eng::Vec2 design, int id);
    void touchCancel(eng::Vec2 design, int id);
    void backKey();
    static eng::Vec2 designToWorld(eng::Vec2 design);
    static eng::Vec2 worldToDesign(eng::Vec2 world);

    // --- the app's life cycle and the device clock ---
    void pause();
    void resume();
    bool paused() const { return paused_; }
    // The device clock moves by `seconds` (back when negative); game time goes on from there.
    void jumpClock(int32_t seconds);

    // A native callback delivered now, as the host would between frames; false for one that does not parse.
    bool callback(const std::string& name, const std::string& argText);
    // The cloud-save text callback with any text (or a null one), delivered now.
    void cloudText(const std::optional<std::string>& text);
    // The player accepted the reward offer of a popup kind, or of the result panel for 0.
    void rewardAccepted(int popup);
    // The host's memory figure becomes `figure`, and the game asks for it.
    void memoryCheck(int figure);

    // The hub's state, -1 before the hub exists.
    static int gameState();

private:
    hostsim::StandInHost host_;
    int64_t clockBase_ = 0;  // start time plus every jump
    long frames_ = 0;
    bool paused_ = false;
};

}  // namespace soak
