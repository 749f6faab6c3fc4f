// The soak's watch on the guides: none outlives its ending. A timer guide leaves by its time, a screen-touch guide
// at a touch the catcher took (the theme guide's first touch only switches its text), and a button-touch guide does
// not stay while its button is gone or hidden.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

class GuideCheck {
public:
    // Game seconds past the table's timer before a timer guide fails: its exit and a frame's slack.
    static constexpr double kTimerMargin = 1.0;
    // Frames a screen touch may take to move its guide on.
    static constexpr int kTouchFrames = 3;
    // Game seconds a button-touch guide may stand with its button gone or hidden, not counting time under a popup.
    static constexpr double kMissingButtonSeconds = 1.0;

    // The soak is about to lift the finger: call before the touch's end is delivered.
    void touchEnding();
    // "" while the rules hold; otherwise what failed. Call after every frame.
    std::string check();

private:
    void startGuide(int kind, float elapsed);

    uint64_t lastFrame_ = 0;
    int kind_ = -1;               // the guide current at the last check
    float elapsed_ = 0.f;         // its own clock then, to see a guide of the same kind start again
    double standing_ = 0.0;       // game seconds it has stood shown (no animation) while the hub ticks the guides
    double buttonMissing_ = 0.0;  // game seconds its button has been gone or hidden with no popup open
    // A touch the catcher took that must end the guide, or switch its text.
    int touchKind_ = -1;
    bool touchSwitches_ = false;
    int touchFramesLeft_ = 0;
};

}  // namespace soak
