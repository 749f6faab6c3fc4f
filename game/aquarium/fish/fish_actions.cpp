// Small pieces the fish's files share.
#include "aquarium/fish/fish_actions.h"

#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "engine/action_instant.h"
#include "engine/particle_system.h"

namespace fish_actions {

// The instance is looked up on each draw and the lambda captures nothing, so the result can be
// kept or copied freely.
lumareef::fish_rules::Draw gameDraw() {
    return [](int min, int max) { return GameMath::getShareGameMath()->fnRandom(min, max); };
}

int draw(int min, int max) { return GameMath::getShareGameMath()->fnRandom(min, max); }

eng::Node* addParticle(eng::Node* parent, const std::string& name, eng::Vec2 position, int zOrder, bool middleBottom,
                       int tag) {
    // Checked before the particle is made, so none is created without a parent to hold it.
    if (parent == nullptr) return nullptr;
    eng::ParticleSystem* particle = GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg(name);
    if (particle == nullptr) return nullptr;
    particle->setAnchorPoint(middleBottom ? eng::Vec2(0.5f, 0.f) : eng::Vec2(0.5f, 0.5f));
    particle->setPosition(position);
    // A finished effect takes itself off the parent, so callers may drop the returned pointer; one
    // that keeps it must not use it after the effect has ended.
    particle->setAutoRemoveOnFinish(true);
    if (tag >= 0) particle->setTag(tag);
    parent->addChild(particle, zOrder);
    return particle;
}

eng::Sprite* picture(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
}

// The steps do not set the starting scale: the caller puts the node at 0 before running them.
eng::FiniteTimeAction* popInScales() {
    return eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.9f, 1.2f), eng::ScaleTo::create(0.1f, 1.1f, 0.85f),
                                 eng::ScaleTo::create(0.1f, 0.95f, 1.1f), eng::ScaleTo::create(0.1f, 1.f, 0.93f),
                                 eng::ScaleTo::create(0.1f, 1.f));
}

// CallFuncN hands over the node that runs the action, so this can end a sequence on whichever
// picture runs it.
eng::FiniteTimeAction* destroySelf() {
    return eng::CallFuncN::create(
        [](eng::Node* node) { GameCommonActionMgr::getShareGameCommonActionMgr()->fnDestroyImg(node); });
}

}  // namespace fish_actions
