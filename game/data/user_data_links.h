// The neighbouring services the player's progress calls: host bridge, tutorial, sound, hub and content data.
#pragma once

#include <string>

#include "base/game_enums.h"

namespace lumareef {

// One analytics event with no extras.
void sendAnalytics(const char* event, const char* parameter, const std::string& value);
// The combined sound state (sound effects and music both on) for the host's ads.
void sendSoundStateToHost(bool on);
// The application's version text as the host reports it.
std::string hostAppVersion();
// Whether the tutorial is finished (the touch gate asked with no step).
bool tutorialFinished();
// The highest version of the news table.
int newsTableVersion();
// The stored placement texts into the fish and decoration records, and back.
void loadFishSaveData(std::string text);
void loadDecoSaveData(std::string text);
std::string fishSaveText();
std::string decoSaveText();
void playBackgroundMusic();
void stopBackgroundMusic();
void scheduleNotifications();
void cancelNotifications();
eGAME_STATE hubGameState();
// The hub's step of the start-up cloud save, and a change of its state; these build the hub when there is none.
eCLOUD_DATA_KIND hubCloudDataKind();
void setHubCloudDataKind(eCLOUD_DATA_KIND kind);
void changeHubState(eGAME_STATE state);
// Sends the local progress to the cloud save.
void uploadLocalProgress();

}  // namespace lumareef
