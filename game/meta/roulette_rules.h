// The roulette wheels decided over plain values: where a spin stops and how long it turns, the pointer, lights
// and parade of each frame, the spin and offer buttons, what a spin charges, and the spin-by-offer lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumareef::roulette {

inline constexpr int32_t kSectorCount = 8;
inline constexpr float kSectorDegrees = 45.f;
inline constexpr float kLightDegrees = 22.5f;
inline constexpr int32_t kLightCount = 15;    // of each colour
inline constexpr float kStartRotation = 22.f;  // sector 1 under the pointer before the first spin
inline constexpr int32_t kSpinPrice = 500;
inline constexpr int32_t kJitterMin = 10;  // degrees into the drawn sector, so it never stops on a divider
inline constexpr int32_t kJitterMax = 35;
inline constexpr float kExtraTurns = 1080.f;     // three whole turns before the wheel reaches its sector
inline constexpr float kTurnBaseSeconds = 4.5f;  // plus the extra degrees at 240 a second
inline constexpr float kStopToShowSeconds = 1.f;
inline constexpr float kShowToStepSeconds = 2.3f;
inline constexpr float kStepToExpSeconds = 0.5f;
inline constexpr float kPointerSwingDegrees = -55.f;
inline constexpr float kPointerHalfSwingSeconds = 0.09f;
inline constexpr float kStoppedBlinkSeconds = 0.5f;
inline constexpr float kParadeStep = 1.6f;  // design units a frame, whatever the frame's length
inline constexpr float kParadeGap = 100.f;
inline constexpr float kParadeFirstRight = -10.f;
inline constexpr float kParadeExitMargin = 30.f;
inline constexpr float kEventCoinFlightSeconds = 1.5f;
inline constexpr float kEventCoinCloseWait = 1.f;
inline constexpr float kSpinX = 315.f;
inline constexpr float kSpinXBesideOffer = 465.f;

// A sector's centre and a divider's line, in degrees counter-clockwise from the wheel's x axis.
float sectorAngle(int32_t sector);
float dividerAngle(int32_t sector);
// Light i of either colour (0 to 14); none stands at the top, where the pointer hangs.
float lightAngle(int32_t light);
// The sector (1 to 8) under the pointer with the wheel turned clockwise by `rotation` degrees.
int32_t sectorUnderPointer(float rotation);

// One spin from the wheel's present rotation to `sector`, `jitter` degrees into it.
struct SpinPlan {
    float r = 0.f;       // the rotation within one turn
    int32_t k = 0;       // the sector step the pointer stood in
    int32_t q = 0;       // the light step the lights stood in
    int32_t m = 0;       // the target sector counted from the present one, a turn on when behind it
    float delta = 0.f;   // degrees beyond the three whole turns
    float startRotation = 0.f;  // the rotation the wheel is set to before it turns
    float turn = 0.f;           // degrees turned clockwise
    float duration = 0.f;       // seconds of the turn
    float endRotation = 0.f;    // within one turn
};
SpinPlan spinPlan(float rotation, int32_t sector, int32_t jitter);

// Seconds from the spin to the reward show, the reward step and the experience flight.
struct SpinTimeline {
    float rewardShow = 0.f;
    float rewardStep = 0.f;
    float expFlight = 0.f;
};
SpinTimeline spinTimeline(const SpinPlan& plan);

// The pointer swings when the wheel, turning, enters another sector while the pointer is at rest; a passage
// during a swing is not counted, so a fast wheel swings it at most once per two half swings.
struct PointerStep {
    int32_t lastSector = 0;
    bool swing = false;
};
PointerStep pointerStep(float rawRotation, int32_t lastSector, bool wheelTurning, bool pointerSwinging);

// The lights toggle at every light step while the wheel turns and every half second once it stopped; they stand
// still while no spin runs.
struct LightsStep {
    int32_t lastStep = 0;
    float blinkTimer = 0.f;
    bool toggle = false;
};
LightsStep lightsStep(float rotation, int32_t lastStep, float blinkTimer, float dt, bool wheelTurning,
                      bool spinLocked);

// One parade fish: its middle's x, its unscaled width and its scale.
struct ParadeFish {
    float x = 0.f;
    float width = 0.f;
    float scale = 1.f;
};
// The starting x of each fish, right to left from just left of the banner.
std::vector<float> paradeStartX(const std::vector<ParadeFish>& fish);
// Moves every fish one frame right; one that left the banner goes in behind the fish before it (the first
// behind the last), and a lone fish back to its start.
void paradeStep(std::vector<ParadeFish>& fish, float bannerWidth);

// The daily roulette's two buttons for the stored free and offer spins.
struct ButtonLayout {
    float spinX = kSpinX;
    bool priceVisible = false;  // the coin price inside the spin button
    bool freeVisible = false;   // its "FREE" caption
    bool offerVisible = false;
};
ButtonLayout buttonLayout(bool freeUsed, bool offerAvailable);

// What the spin button does with the player's coins.
enum class Charge : int32_t { Free, Pay, LackOfCoin };
Charge spinCharge(bool freeUsed, int32_t coins);

// What a reward row pays, by its kind.
enum class RewardKind : int32_t { None, EventCoin, DecoExp, Coin };
RewardKind rewardKind(int32_t rewardType);
// The sector label: event coins carry an "X ".
std::string sectorLabel(int32_t rewardType, int32_t value);
std::string rewardShowLabel(int32_t value);

// Seconds from the after-stage roulette's reward step to its close: the event coins fly to their box first.
float resultCloseDelay(RewardKind kind);

// A spin by offer: from the request to the delivery the popup is locked as during a spin, and only a popup
// that asked spins on a delivery, once.
class OfferSpinGate {
public:
    void request() { m_asked = true; }
    // True when this delivery should spin; the request is spent either way.
    bool deliver() {
        bool asked = m_asked;
        m_asked = false;
        return asked;
    }
    void clear() { m_asked = false; }
    bool pending() const { return m_asked; }

private:
    bool m_asked = false;
};

}  // namespace lumareef::roulette
