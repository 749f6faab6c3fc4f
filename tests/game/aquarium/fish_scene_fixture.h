// The fish tests' fixture: the aquarium open on theme 1 with scripted draws, a fish placed at a known point, and a
// treasure chest button standing in the first cell.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/game_math.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "game/aquarium/aquarium_fixture.h"
#include "skeleton/skeleton_animation.h"

namespace fishtest {

// Content tables written at test time, for what reads them through GameData; every row is open from the start.
struct TableFish {
    int kind;
    const char* file;
};
inline void writeFishTable(const testkit::World& world, std::initializer_list<TableFish> fish) {
    std::string csv =
        "kind,MoveType,event,sortindex,nameindex,stop_percent,move_percent,nextActionTimeMin,nextActionTimeMax,"
        "DistanceMin,DistanceMax,exp,daily,scale,limitPuzzle,limitPuzzleCondition,PuzzleNext,price,priceType,"
        "wordPrice,eyeinfo,fishfilename,animation\r\n";
    for (const TableFish& f : fish)
        csv += std::to_string(f.kind) + ",0,0," + std::to_string(f.kind) +
               ",5200,30,70,200,400,10,30,2,0,0.8,0#0,0,0,60@120@180,1,-1,1#20#4," + f.file + ",1\r\n";
    world.writeContent("data/aquarium_fish.csv", csv);
}

struct TableDeco {
    int kind;
    bool themed;  // with an allowed-theme list
};
inline void writeDecoTable(const testkit::World& world, std::initializer_list<TableDeco> decos) {
    std::string csv =
        "sortindex,exp,nameindex,LimitCount,limitPuzzle,limitPuzzleCondition,PuzzleNext,scale,fixedpos,Spine,Kind,"
        "decocondition,event,price,animation,theme\r\n";
    for (const TableDeco& d : decos)
        csv += std::to_string(d.kind) + ",3,5300,3,0#0,0,0,0.8,0#0,1," + std::to_string(d.kind) +
               ",1,0,80@120@160,1," + (d.themed ? "1" : "0") + "\r\n";
    world.writeContent("data/aquarium_deco.csv", csv);
}

// Puzzle kinds 1, 2, ... with these icon names.
inline void writePuzzleTable(const testkit::World& world, std::initializer_list<const char*> icons) {
    std::string csv =
        "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,limitPuzzle,"
        "puzzleicon\r\n";
    int index = 0;
    for (const char* icon : icons) {
        ++index;
        csv += std::to_string(index) + "," + std::to_string(index) + ",10,5000,0,0,0,1,-1," + icon + "\r\n";
    }
    world.writeContent("data/PuzzleGameInfo.csv", csv);
}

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
        aquarium->setTreasureBox(chest);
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
