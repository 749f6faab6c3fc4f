// The buy confirmation's preview in its bubble.
#include "aquarium/popups/creature_buy_preview_rules.h"

#include <algorithm>
#include <array>

#include "aquarium/popups/creature_shop_tables_rules.h"

namespace lumareef::creature_shop {

// Works out where a still figure stands in its bubble or holder and at what scale, from sizes
// alone and without shared state. Fitting takes the smaller of the width and height ratios, so a
// figure keeps its proportions. The locked decoration and the shortage figure are fitted only when
// their own scale overflows, while the decoration preview and the locked fish are fitted whenever
// their box has a size. This function gets no box and so never sets `bad`.
PreviewPlacement fishPreviewPlacement(int32_t fishKind, float ownScale, BoxSize bubble) {
    PreviewPlacement placement;
    placement.x = bubble.width * 0.5f;
    placement.y = bubble.height * 0.5f;
    placement.scale = fishKind == kSmallBubbleFishKind ? ownScale * kSmallBubbleFishScale : ownScale;
    return placement;
}

PreviewPlacement decoPreviewPlacement(int32_t decoKind, BoxSize bubble, BoxSize preview) {
    PreviewPlacement placement;
    // Written as a negated comparison so that a NaN size is caught along with zero and negative
    // ones, before the divisions below.
    if (!(preview.width > 0.f) || !(preview.height > 0.f)) {
        placement.x = bubble.width * 0.5f;
        placement.y = bubble.height * 0.5f;
        placement.bad = true;
        return placement;
    }
    // A 200 by 200 bubble leaves 170 a side, so a 340 by 170 preview gets the smaller of 0.5 and
    // 1. The Kind's own factor is applied afterwards and can take it past that share.
    const float fit =
        std::min(bubble.width * kPreviewFill / preview.width, bubble.height * kPreviewFill / preview.height);
    const BubblePlacement byKind = bubblePlacement(decoKind);
    placement.x = bubble.width * byKind.x;
    placement.y = bubble.height * byKind.y;
    placement.scale = fit * byKind.scale;
    return placement;
}

namespace {

constexpr std::array<float, 3> kLockFishSizeFactor{0.8f, 0.9f, 1.f};

struct KindX {
    int32_t kind = 0;
    float fraction = 0.f;  // of the holder's width
};
constexpr std::array<KindX, 2> kLockDecoX{{{7, 0.37f}, {13, 0.66f}}};
constexpr int32_t kLeftLyingKind = 27;
constexpr float kLeftLyingX = -15.f;  // design units, left of the holder
constexpr float kLeftLyingScale = 2.f;

// A figure that exactly fills the space does not overflow and keeps its own scale.
bool overflows(float ownScale, BoxSize into, BoxSize box) {
    return box.width * ownScale > into.width || box.height * ownScale > into.height;
}

// The scale that fits the box into `into`; the caller has made sure the box has a size.
float fitting(BoxSize into, BoxSize box) { return std::min(into.width / box.width, into.height / box.height); }

}  // namespace

PreviewPlacement lockFishPlacement(float ownScale, int32_t size, BoxSize holder, BoxSize box) {
    PreviewPlacement placement;
    placement.x = holder.width * 0.5f;
    placement.y = holder.height * 0.5f;
    placement.scale = ownScale;
    if (size < 1 || size > int32_t(kLockFishSizeFactor.size()) || !(box.width > 0.f) || !(box.height > 0.f)) {
        placement.bad = true;
        return placement;
    }
    // Replaces ownScale instead of multiplying it. A 160 by 160 holder and an 80 by 100 box fit at
    // 1.6, and size 2 makes that 1.44.
    placement.scale = fitting(holder, box) * kLockFishSizeFactor[std::size_t(size - 1)];
    return placement;
}

PreviewPlacement lockDecoPlacement(int32_t decoKind, float ownScale, float anchorY, BoxSize holder, BoxSize box) {
    PreviewPlacement placement;
    placement.x = holder.width * 0.5f;
    // A Kind without a row keeps the centre; Kind 7 in a holder 200 wide stands at 74.
    for (const KindX& row : kLockDecoX) {
        if (row.kind == decoKind) placement.x = holder.width * row.fraction;
    }
    if (decoKind == kLeftLyingKind) placement.x = kLeftLyingX;
    placement.y = holder.height * anchorY;
    placement.scale = ownScale;
    // The factor for kLeftLyingKind applies only after an overflow: a fit of 0.5 becomes 1, so the
    // figure may be larger than the holder. A box of zero size does not overflow, so it is never
    // divided by.
    if (overflows(ownScale, holder, box)) {
        placement.scale = fitting(holder, box) * (decoKind == kLeftLyingKind ? kLeftLyingScale : 1.f);
    }
    return placement;
}

PreviewPlacement shortageFigurePlacement(bool decoration, float ownScale, float anchorY, BoxSize bubble,
                                         BoxSize box) {
    PreviewPlacement placement;
    placement.x = bubble.width * 0.5f;
    placement.y = bubble.height * (decoration ? anchorY : 0.5f);
    placement.scale = overflows(ownScale, bubble, box) ? fitting(bubble, box) : ownScale;
    return placement;
}

}  // namespace lumareef::creature_shop
