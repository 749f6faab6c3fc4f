// The buy confirmation's preview in its bubble.
#include "aquarium/popups/creature_buy_preview_rules.h"

#include <algorithm>

#include "aquarium/popups/creature_shop_tables_rules.h"

namespace lumareef::creature_shop {

PreviewPlacement fishPreviewPlacement(int32_t fishKind, float ownScale, BoxSize bubble) {
    PreviewPlacement placement;
    placement.x = bubble.width * 0.5f;
    placement.y = bubble.height * 0.5f;
    placement.scale = fishKind == kSmallBubbleFishKind ? ownScale * kSmallBubbleFishScale : ownScale;
    return placement;
}

PreviewPlacement decoPreviewPlacement(int32_t decoKind, BoxSize bubble, BoxSize preview) {
    PreviewPlacement placement;
    if (!(preview.width > 0.f) || !(preview.height > 0.f)) {
        placement.x = bubble.width * 0.5f;
        placement.y = bubble.height * 0.5f;
        placement.bad = true;
        return placement;
    }
    const float fit =
        std::min(bubble.width * kPreviewFill / preview.width, bubble.height * kPreviewFill / preview.height);
    const BubblePlacement byKind = bubblePlacement(decoKind);
    placement.x = bubble.width * byKind.x;
    placement.y = bubble.height * byKind.y;
    placement.scale = fit * byKind.scale;
    return placement;
}

}  // namespace lumareef::creature_shop
