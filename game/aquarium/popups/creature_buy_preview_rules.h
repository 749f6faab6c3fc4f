// Where and how large the buy confirmation shows its still preview inside the bubble.
#pragma once

#include <cstdint>

namespace lumareef::creature_shop {

struct BoxSize {
    float width = 0.f;
    float height = 0.f;
};

// In the bubble's own units; `bad` when the preview has no size to fit (it then stands unscaled in the centre).
struct PreviewPlacement {
    float x = 0.f;
    float y = 0.f;
    float scale = 1.f;
    bool bad = false;
};

// A fish preview stands in the bubble's centre at its own scale, fish kind 324 smaller.
PreviewPlacement fishPreviewPlacement(int32_t fishKind, float ownScale, BoxSize bubble);

// A decoration preview is fitted into 0.85 of the bubble, then placed and rescaled by its Kind.
inline constexpr float kPreviewFill = 0.85f;
PreviewPlacement decoPreviewPlacement(int32_t decoKind, BoxSize bubble, BoxSize preview);

}  // namespace lumareef::creature_shop
