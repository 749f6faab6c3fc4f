// The light rays' draws. Each draw is taken into a named local in the order the rule states.
#include "aquarium/aquarium_light_ray_draws.h"

#include <array>
#include <vector>

#include "base/game_math.h"

namespace lumareef {

namespace {

// Indexed by the drawn `order`, so its values must lie in 0..2; drawShape uses order[2] for the
// fade-in, order[1] for the hold and order[0] for the fade-out.
constexpr std::array<float, 3> kTimes{1.f, 2.f, 3.f};  // seconds
// Seven entries to match the draw of 0..6 in fnDrawLightRayB. The first and fifth are equal, so
// that colour has two chances.
constexpr std::array<eng::Color3B, 7> kPalette{{{238, 254, 162},
                                                {136, 212, 253},
                                                {199, 241, 95},
                                                {229, 252, 248},
                                                {238, 254, 162},
                                                {180, 255, 244},
                                                {253, 197, 198}}};
constexpr float kTopY = 1469.f;

int draw(int low, int high) { return GameMath::getShareGameMath()->fnRandom(low, high); }

// Right by 20..50, or with even chance (when allowed) left by 20..50, which halves the pace from then on.
float drawDrift(bool mayTurnLeft, float& divisor) {
    // Taken before the side is known, so a left turn uses three draws and discards this one.
    // Skipping it would shift the draws that follow.
    const int right = draw(20, 50);
    if (!mayTurnLeft) return float(right);
    const int side = draw(0, 1);
    if (side != 0) return float(right);
    const int left = draw(20, 50);
    // Written through the reference before drawShape divides by it, so this ray's own times
    // stretch too.
    divisor = kLightRayLeftDivisor;
    return -float(left);
}

// Width, the three durations and the target opacity, in that order; `order` picks the base times.
void drawShape(const std::vector<int>& order, float divisor, tagLIGHTRAYPLAN& plan) {
    const int width = draw(0, 40);
    plan.widthFactor = float(width) / 100.f + 1.8f;
    const int in = draw(0, 50);
    // With order[2] = 1 and a draw of 25, (2 + 0.25) / 1.5 gives 1.5 s; after a left drift 2.25 /
    // 0.5 gives 4.5 s.
    plan.fadeIn = (kTimes[size_t(order[2])] + float(in) / 100.f) / divisor;
    const int hold = draw(100, 200);
    plan.hold = (kTimes[size_t(order[1])] + float(hold) / 100.f) / divisor;
    const int out = draw(0, 100);
    plan.fadeOut = (kTimes[size_t(order[0])] + float(out) / 100.f) / divisor;
    const int opacity = draw(0, 20);
    // A share of 0.6 to 0.8 of 255, cut to a whole number: about 153 to 204, which fits the byte.
    plan.opacity = uint8_t(int((float(opacity) / 100.f + 0.6f) * 255.f));
}

}  // namespace

tagLIGHTRAYPLAN fnDrawLightRayA(int k, float& divisor) {
    tagLIGHTRAYPLAN plan;
    const std::vector<int> order = GameMath::getShareGameMath()->fnRandomNumber(0, 2);
    const int x = draw(0, 150);
    const int y = draw(0, 150);
    plan.designPosition = {400.f + 150.f * float(k) + float(x), kTopY + float(y)};
    plan.drift = drawDrift(k >= 2, divisor);
    drawShape(order, divisor, plan);
    plan.delay = 0.5f * float(k);
    plan.tinted = true;
    // Separate statements, because C++ leaves the evaluation order of call arguments open.
    const int red = draw(0, 255);
    const int green = draw(0, 255);
    const int blue = draw(0, 255);
    plan.tint = eng::Color3B(uint8_t(red), uint8_t(green), uint8_t(blue));
    return plan;
}

// The palette draw comes between the order and x, and here even ray 0 may turn left.
tagLIGHTRAYPLAN fnDrawLightRayB(int i, float& divisor) {
    tagLIGHTRAYPLAN plan;
    const std::vector<int> order = GameMath::getShareGameMath()->fnRandomNumber(0, 2);
    const int colour = draw(0, 6);
    plan.colour = kPalette[size_t(colour)];
    const int x = draw(0, 200);
    const int y = draw(0, 150);
    plan.designPosition = {400.f + 200.f * float(i) + float(x), kTopY + float(y)};
    plan.drift = drawDrift(true, divisor);
    drawShape(order, divisor, plan);
    plan.delay = 0.5f * float(i);
    return plan;
}

}  // namespace lumareef
