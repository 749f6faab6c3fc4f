// The roulette wheels' arithmetic: spins, the per-frame pointer, lights and parade, buttons and charges.
#include "meta/roulette_rules.h"

#include <cmath>

namespace lumareef::roulette {

// Turns plain numbers into the roulette's decisions and keeps no state: callers pass the last
// sector, light step and timer in and store what comes back. Plate angles run counter-clockwise
// and rotations clockwise, so sector n passes the pointer, at 90 degrees, for rotations from
// 45(n-1) up to 45n. spinPlan picks a stop in that range, spinTimeline derives the later moments
// from it, and pointerStep and lightsStep follow the turning wheel frame by frame.
float sectorAngle(int32_t sector) { return 67.5f + kSectorDegrees * static_cast<float>(sector); }

float dividerAngle(int32_t sector) { return 90.f + kSectorDegrees * static_cast<float>(sector); }

// Light 0 stands at 112.5 and light 14 at 427.5, which is 67.5, so of sixteen slots the one at 90
// stays empty.
float lightAngle(int32_t light) { return 112.5f + kLightDegrees * static_cast<float>(light); }

int32_t sectorUnderPointer(float rotation) {
    float within = std::fmod(rotation, 360.f);
    // fmod keeps the sign, so -10 becomes 350 here and gives sector 8 instead of 1.
    if (within < 0.f) within += 360.f;
    return static_cast<int32_t>(within / kSectorDegrees) + 1;
}

SpinPlan spinPlan(float rotation, int32_t sector, int32_t jitter) {
    SpinPlan plan;
    plan.r = rotation - 360.f * std::trunc(rotation / 360.f);
    plan.k = static_cast<int32_t>(plan.r / kSectorDegrees);
    plan.q = static_cast<int32_t>(plan.r / kLightDegrees);
    // From rotation 110 (k is 2) sector 1 gives m = 7, which keeps the turn forward; with k of 1
    // or more a sector ahead gets the added eight too.
    plan.m = plan.k < 1 ? sector : sector - plan.k + kSectorCount;
    // The second bracket is whole degrees: only the present rotation brings a fraction.
    int32_t toTarget = 45 * plan.m + jitter - 45;
    // Rotation 22, sector 3, jitter 20: toTarget 110, delta 88, turn 1168, duration about 4.87 s;
    // the end is 1190 - 1080 = 110, inside sector 3.
    plan.delta = (kSectorDegrees * static_cast<float>(plan.k) - plan.r) + static_cast<float>(toTarget);
    plan.startRotation = static_cast<float>(static_cast<int32_t>(rotation) % 360);
    plan.turn = plan.delta + kExtraTurns;
    plan.duration = plan.delta / 240.f + kTurnBaseSeconds;
    plan.endRotation = std::fmod(plan.startRotation + plan.turn, 360.f);
    if (plan.endRotation < 0.f) plan.endRotation += 360.f;
    return plan;
}

SpinTimeline spinTimeline(const SpinPlan& plan) {
    SpinTimeline line;
    line.rewardShow = plan.duration + kStopToShowSeconds;
    line.rewardStep = line.rewardShow + kShowToStepSeconds;
    line.expFlight = line.rewardStep + kStepToExpSeconds;
    return line;
}

PointerStep pointerStep(float rawRotation, int32_t lastSector, bool wheelTurning, bool pointerSwinging) {
    PointerStep step{lastSector, false};
    // lastSector stays untouched during a swing, so sectors passed meanwhile show up as one change
    // once the pointer rests.
    if (!wheelTurning || pointerSwinging) return step;
    step.lastSector = static_cast<int32_t>(rawRotation / kSectorDegrees);
    step.swing = step.lastSector != lastSector;
    return step;
}

LightsStep lightsStep(float rotation, int32_t lastStep, float blinkTimer, float dt, bool wheelTurning,
                      bool spinLocked) {
    LightsStep step{lastStep, blinkTimer, false};
    if (!spinLocked) return step;
    if (wheelTurning) {
        // Wrapped to one turn to match q of spinPlan; a long frame that crosses several steps
        // still toggles once.
        int32_t now = static_cast<int32_t>(std::fmod(rotation, 360.f) / kLightDegrees);
        step.blinkTimer = 0.f;
        if (now != lastStep) {
            step.lastStep = now;
            step.toggle = true;
        }
        return step;
    }
    step.blinkTimer += dt;
    if (step.blinkTimer > kStoppedBlinkSeconds) {
        step.blinkTimer = 0.f;
        step.toggle = true;
    }
    return step;
}

std::vector<float> paradeStartX(const std::vector<ParadeFish>& fish) {
    std::vector<float> xs;
    xs.reserve(fish.size());
    float right = kParadeFirstRight;
    for (const ParadeFish& one : fish) {
        float half = one.width * one.scale / 2.f;
        xs.push_back(std::trunc(right - half));
        // Two fish 100 wide at scale 1 start at -60 and -260, which leaves the gap of 100 between
        // their edges.
        right = xs.back() - half - kParadeGap;
    }
    return xs;
}

void paradeStep(std::vector<ParadeFish>& fish, float bannerWidth) {
    for (ParadeFish& one : fish) one.x += kParadeStep;
    if (fish.size() == 1) {
        // Behind itself would put it back near the right edge for ever.
        ParadeFish& lone = fish.front();
        if (lone.x > bannerWidth + lone.width / 2.f + kParadeExitMargin) lone.x = paradeStartX(fish).front();
        return;
    }
    for (size_t i = 0; i < fish.size(); ++i) {
        ParadeFish& one = fish[i];
        if (one.x <= bannerWidth + one.width / 2.f + kParadeExitMargin) continue;
        // The fish have moved already, so spacing uses this frame's positions: behind one at 400
        // and 100 wide, a fish 80 wide goes to 250 - 40 = 210.
        const ParadeFish& ahead = fish[i == 0 ? fish.size() - 1 : i - 1];
        one.x = std::trunc(ahead.x - ahead.width * ahead.scale / 2.f - kParadeGap) - one.width * one.scale / 2.f;
    }
}

ButtonLayout buttonLayout(bool freeUsed, bool offerAvailable) {
    ButtonLayout layout;
    layout.priceVisible = freeUsed;
    layout.freeVisible = !freeUsed;
    layout.offerVisible = freeUsed && offerAvailable;
    layout.spinX = layout.offerVisible ? kSpinXBesideOffer : kSpinX;
    return layout;
}

Charge spinCharge(bool freeUsed, int32_t coins) {
    if (!freeUsed) return Charge::Free;
    return coins >= kSpinPrice ? Charge::Pay : Charge::LackOfCoin;
}

RewardKind rewardKind(int32_t rewardType) {
    static constexpr RewardKind kKinds[] = {RewardKind::None, RewardKind::EventCoin, RewardKind::DecoExp,
                                            RewardKind::Coin};
    // A number outside the table pays nothing instead of reading past its end.
    if (rewardType < 0 || rewardType >= static_cast<int32_t>(std::size(kKinds))) return RewardKind::None;
    return kKinds[rewardType];
}

std::string sectorLabel(int32_t rewardType, int32_t value) {
    std::string number = std::to_string(value);
    return rewardKind(rewardType) == RewardKind::EventCoin ? "X " + number : number;
}

std::string rewardShowLabel(int32_t value) { return "X " + std::to_string(value); }

float resultCloseDelay(RewardKind kind) {
    return kind == RewardKind::EventCoin ? kEventCoinFlightSeconds + kEventCoinCloseWait : 0.f;
}

}  // namespace lumareef::roulette
