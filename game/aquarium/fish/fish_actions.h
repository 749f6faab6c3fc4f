// Small pieces the fish's files share: the draw source, particles, pictures and the balloons' pop-in.
#pragma once

#include <string>

#include "aquarium/fish/fish_rules.h"
#include "engine/action_interval.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace fish_actions {

// GameMath::fnRandom as the rules' draw source.
lumareef::fish_rules::Draw gameDraw();
// One draw of GameMath::fnRandom.
int draw(int min, int max);

// A particle system of "img/" + name, anchored at its middle (or middle-bottom), removed when it ends and added
// to the parent; null when the file is missing.
eng::Node* addParticle(eng::Node* parent, const std::string& name, eng::Vec2 position, int zOrder,
                       bool middleBottom = false, int tag = -1);
// A sprite of "img/" + name, or null.
eng::Sprite* picture(const std::string& name);

// The wobbling pop-in of a balloon or exclamation mark from scale 0: (0.9, 1.2), (1.1, 0.85), (0.95, 1.1),
// (1, 0.93), 1 in 0.7 s.
eng::FiniteTimeAction* popInScales();
// The same picture removed through the effect service.
eng::FiniteTimeAction* destroySelf();

// The heading's side: whether the fish faces right once it has turned (or not) toward x.
inline bool facesRightAfter(bool facingRight, bool turning) { return facingRight != turning; }

}  // namespace fish_actions
