// The checks a soak session makes after every frame, and what it saw for its summary.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "soak/guide_check.h"
#include "soak/mission_panel_check.h"
#include "soak/shop_check.h"
#include "soak/soak_aquarium.h"
#include "soak/soak_tutorial.h"
#include "soak/store_check.h"

namespace soak {

class GameSession;

class SessionChecks {
public:
    // "" when every check holds, otherwise what failed: the game state, balances below zero, the store file
    // against the live store and records, a loaded cloud save written over, a corrupt store logged, a guide past its
    // ending, the tutorial's stored step and what it holds back, owned creature copies lost, the level-up lock left
    // set.
    std::string check();
    // The soak is about to lift the finger.
    void touchEnding() { guide_.touchEnding(); }
    // The log and the host's records would grow without end.
    void housekeeping(GameSession& session);
    // The last engine log lines, for a failure report.
    std::vector<std::string> recentLog() const;

    const std::set<int>& states() const { return states_; }
    const std::set<int>& popups() const { return popups_; }
    int stateChanges() const { return changes_; }
    // The most fish the aquarium listed at once.
    int mostFish() const { return mostFish_; }
    // The frames seen with the level-up lock set.
    long levelUpLockFrames() const { return shop_.lockFrames(); }
    const TutorialCheck& tutorial() const { return tutorial_; }

private:
    std::string checkStoreFile();
    std::string checkLoadedSave();
    std::string checkFish();

    MissionPanelCheck missionPanel_;
    GuideCheck guide_;
    AquariumChecks aquarium_;
    ShopChecks shop_;
    TutorialCheck tutorial_;
    std::optional<StoreContents> loaded_;  // the cloud-carried keys while a loaded save waits for its reload
    std::set<int> states_;
    std::set<int> popups_;
    int lastState_ = -1;
    int changes_ = 0;
    int mostFish_ = 0;
    std::string lastBytes_;
    StoreContents file_;
    size_t logChecked_ = 0;
    std::vector<std::string> recent_;
};

}  // namespace soak
