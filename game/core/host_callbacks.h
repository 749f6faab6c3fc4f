// The native callbacks the host application calls on the engine thread, grouped by the host class that calls them.
#pragma once

// Texts arrive as the host passed them: null stands for a missing Java string. A callback only records
// its answer or changes singletons; whatever has to wait for a frame is picked up by the hub's frame cycle.

namespace MyJniHelper {
// The host's answer to the support-mail request: builds the mail and sends it.
void ReciveAdIdJNI(const char* androidVersion, const char* appVersion);
// The display size in pixels.
void fnDisPlaySizeJNI(int width, int height);
// The games-service achievements already unlocked, their ids separated by "#".
void fnAchievementCheckJNI(const char* ids);
// The result of a cloud upload.
void fnSaveGameResultJNI(bool ok);
// A cloud load failed.
void fnCloudLoadFailJNI();
}  // namespace MyJniHelper

namespace HostActivity {
void fnGoogleSignIn();
void fnGoogleSignOut();
}  // namespace HostActivity

namespace SaveGame {
// The loaded cloud-save text; kept for the frame cycle when a load waits for it, dropped otherwise.
void fnLoadGameDataJNI(const char* text);
}  // namespace SaveGame
