// What the aquarium panel's files share: the attention pulse, design points on the panel and the number text.
#pragma once

#include <cstdint>
#include <string>

#include "base/game_math.h"
#include "base/text_format.h"
#include "engine/action_interval.h"
#include "engine/node.h"

namespace lumareef::aquarium_panel {

// Where the anchor queries point when their node is missing (world space).
inline const eng::Vec2 kNoNodePoint(360.f, 1280.f);

// A point of the 720 x 1280 design mapped onto the node (the panel).
inline eng::Vec2 designPoint(const eng::Node* panel, float x, float y) {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(panel->getContentSize(), eng::Vec2(x, y));
}

// Two quick beats to 1.2 of the rest scale, then 2 s of rest, forever.
inline void startAttentionPulse(eng::Node* node, float restScale) {
    if (node == nullptr) return;
    const float big = 1.2f * restScale;
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.15f, big), eng::ScaleTo::create(0.15f, restScale), eng::ScaleTo::create(0.15f, big),
        eng::ScaleTo::create(0.15f, restScale), eng::DelayTime::create(2.f))));
}

inline std::string numberText(int64_t value) { return lumareef::formatText("%d", {value}); }

}  // namespace lumareef::aquarium_panel
