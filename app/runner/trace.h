// The runner's readable trace: state changes, popups, guides, host calls and the engine's "###" lines, stamped with game time.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "popup/popup_numbers.h"

namespace hostsim {
class StandInHost;
}

namespace lumareef::app {

// A short readable name of a game state ("title", "aquarium", "number link", ...).
std::string stateName(int state);

class Tracer {
public:
    Tracer(std::ostream& out, bool showEngineLog);

    // The host whose calls and callbacks the trace shows.
    void watchHost(const hostsim::StandInHost* host) { host_ = host; }

    // One trace line at the current game time.
    void line(const std::string& text);
    // Prints what happened since the last look: host calls, popups, log lines, the player's records.
    void catchUp();
    // A game-state change; what happened before it in the same frame is printed first.
    void stateChanged(eGAME_STATE from, eGAME_STATE to);

private:
    void catchUpHostCalls();
    void catchUpLog();
    void catchUpPopups();
    void catchUpGuide();
    void catchUpPlayer();

    std::ostream& out_;
    bool showEngineLog_;
    const hostsim::StandInHost* host_ = nullptr;
    size_t hostRecordsSeen_ = 0;
    size_t logLinesSeen_ = 0;
    const void* popupMgr_ = nullptr;
    size_t popupRequestsSeen_ = 0;
    std::vector<ePOPUP_NUMBER> popupStack_;
    const void* guideMgr_ = nullptr;
    int guideKind_ = -1;  // the guide running at the last look; -1 for none
    bool playerShown_ = false;
};

}  // namespace lumareef::app
