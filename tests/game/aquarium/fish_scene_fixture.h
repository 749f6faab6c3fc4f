// The fish tests' fixture: the aquarium open on theme 1 with scripted draws, a fish placed at a known point, and a
// treasure chest button standing in the first cell.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_math.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "game/aquarium/aquarium_fixture.h"
#include "skeleton/skeleton_animation.h"

namespace fishtest {

class FishTest : public aquatest::AquariumTest {
protected:
    static constexpr eAQUARIUM_COLOR_KIND kColour = eAQUARIUM_COLOR_KIND(1);
    static constexpr eAQUARIUM_FISH_SIZE_KIND kSize = eAQUARIUM_FISH_SIZE_KIND(1);

    void SetUp() override {
        AquariumTest::SetUp();
        world.writePng("img/aquarium/theme/heart.png", 7, 9);
        world.writePng("img/aquarium/theme/bubble.png", 11, 13);
        aquarium = enter(1);
        open();
    }
    void TearDown() override {
        eng::Random::instance().clearScripted();
        AquariumTest::TearDown();
    }

    // A restored fish, free to move, standing still at the point and facing right.
    FishBase* place(tagAQUARIUMFISHDATA& record, eng::Vec2 at, eWHERE_ADD_CREATURE where = eWHERE_ADD_CREATURE_LOAD) {
        // A waiting chest would be claimed by the fish's first move, made where it was built.
        const int chest = aquarium->getTreasureBoxConnectFish();
        aquarium->setTreasureBoxConnectFish(0);
        const bool loaded = aquarium->fnFishLoading(&record, kColour, kSize, where);
        aquarium->setTreasureBoxConnectFish(chest);
        if (!loaded) return nullptr;
        FishBase* fish = aquarium->getFishList().back();
        fish->stopAllActions();
        fish->setMoveLock(false);
        fish->setPosition(at);
        fish->setRotation(0.f);
        if (where == eWHERE_ADD_CREATURE_LOAD) fish->setFishState(eFISH_STATE_IDLE);
        // Facing right, whatever its first move began.
        fish->setFlipValue(1);
        fish->getNormalSkeleton()->stopAllActions();
        fish->getNormalSkeleton()->setScale(1.f, 1.f);
        fish->fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
        return fish;
    }

    static void script(std::vector<int> draws) { eng::Random::instance().pushScripted(std::move(draws)); }

    // A landed chest in the first cell, waiting for a visitor.
    eng::ui::Button* landChest(eng::Vec2 at) {
        world.writePng("img/aquarium/treasurebox/chest_lock.png", 120, 100);
        eng::ui::Button* chest = eng::ui::Button::create("img/aquarium/treasurebox/chest_lock.png");
        chest->setAnchorPoint({0.5f, 0.f});
        chest->setPosition(at);
        aquarium->fnFirstCellSprite()->addChild(chest, 80);
        aquarium->setTreasureBoxBtn(chest);
        aquarium->setTreasureBoxConnectFish(2);
        hub->setEMotionLockTimer(0.f);
        return chest;
    }

    // Sprites of that size under the node: the test pictures have sizes of their own.
    static int countSized(const eng::Node* node, eng::Size size) {
        int n = 0;
        for (const eng::Node* child : node->getChildren())
            if (child->getContentSize() == size) ++n;
        return n;
    }

    eng::Node* cell() const { return aquarium->fnFirstCellSprite(); }

    Aquarium* aquarium = nullptr;
    tagAQUARIUMFISHDATA largeFish = [] {
        tagAQUARIUMFISHDATA fish;
        fish.eKind = eAQUARIUM_FISH_KIND(8);
        fish.fScale = 1.f;
        fish.nMoveType = 2;
        fish.vecAnimation = {1};
        fish.strFileName = "ray";
        fish.nMovePercent = 70;
        fish.nStopPercent = 30;
        fish.nNextActionTimeMin = 300;
        fish.nNextActionTimeMax = 500;
        fish.nDistanceMin = 10;
        fish.nDistanceMax = 30;
        return fish;
    }();
};

}  // namespace fishtest
