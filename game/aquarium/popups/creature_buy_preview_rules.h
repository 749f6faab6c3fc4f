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

// The locked-creature notice's figure in its holder. `box` is the figure's skeleton box before scaling.
// A fish is fitted into the holder, then made smaller by its size (0.8 small, 0.9 medium); `bad` for a fish
// without a box or a size outside 1 to 3.
PreviewPlacement lockFishPlacement(float ownScale, int32_t size, BoxSize holder, BoxSize box);
// A decoration keeps its own scale unless it overflows the holder; x by its Kind, y at its anchor's height.
PreviewPlacement lockDecoPlacement(int32_t decoKind, float ownScale, float anchorY, BoxSize holder, BoxSize box);

// The event-coin notice's figure in its bubble: a fish in the centre, a decoration at its anchor's height; its
// own scale unless it overflows the bubble.
PreviewPlacement shortageFigurePlacement(bool decoration, float ownScale, float anchorY, BoxSize bubble,
                                         BoxSize box);

}  // namespace lumareef::creature_shop
