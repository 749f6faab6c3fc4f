// The aquarium's touches in the scene: selecting a fish and keeping it, the knock and who flees, a decoration's
// drag and the stored places of its copies, and the finger's bubbles.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/aquarium/aquarium_fixture.h"
#include "base/game_math.h"
#include "data/aquarium_ownership.h"
#include "engine/director.h"
#include "platform/skeleton/skeleton_fixture.h"

namespace {

using aquatest::AquariumTest;

constexpr auto kColour = eAQUARIUM_COLOR_KIND(1);
constexpr auto kSize = eAQUARIUM_FISH_SIZE_KIND(1);

class TouchTest : public AquariumTest {
protected:
    // A fish held still at a point of the first cell, free of actions and emotions.
    FishBase* stillFish(Aquarium* aquarium, eng::Vec2 at, eAQUARIUM_FISH_SIZE_KIND size = kSize) {
        EXPECT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, size, eWHERE_ADD_CREATURE_LOAD));
        FishBase* fish = aquarium->getFishList().back();
        hold(fish, at);
        return fish;
    }
    static void hold(FishBase* fish, eng::Vec2 at) {
        fish->stopAllActions();
        fish->setRotation(0.f);
        fish->setPosition(at);
        fish->setFishState(eFISH_STATE_GLIDE);  // not idle: the scene starts no move
        fish->setFishAnimation(eFISH_ANIMATION_NORMAL);
    }
    // The fish's middle on the screen, in design units (the test screen is the design screen).
    static eng::Vec2 middle(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    }
    eng::Vec2 inCell(Aquarium* aquarium, eng::Vec2 point) const {
        return aquarium->fnFirstCellSprite()->convertToWorldSpace(point);
    }
    size_t logCount(std::string_view text) const {
        return size_t(std::count_if(world.logLines().begin(), world.logLines().end(),
                                    [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

}  // namespace

TEST_F(TouchTest, ATappedFishStaysSelectedUntilATapElsewhereWhichKnocksNothing) {
    Aquarium* aquarium = enter(1);
    open();
    FishBase* fish = stillFish(aquarium, {200.f, 600.f});
    world.clearLog();
    world.tap(middle(fish));
    EXPECT_TRUE(world.logged("### aquarium touch fish ui open ###"));
    EXPECT_EQ(aquarium->getSelectFish(), fish);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_SELECT);
    EXPECT_TRUE(fish->fnGetUIVisible());
    EXPECT_FALSE(world.logged("### fnFeeding gettoPos"));
    // Called to the front: it swims toward design (360, 720).
    EXPECT_GT(fish->getNumberOfRunningActions(), 0u);
    world.runFor(0.2);
    // A second tap on it keeps it and its panel.
    world.clearLog();
    world.tap(middle(fish));
    EXPECT_EQ(aquarium->getSelectFish(), fish);
    EXPECT_TRUE(fish->fnGetUIVisible());
    EXPECT_FALSE(world.logged("### aquarium touch fish ui open ###"));
    // A tap on open water lets it swim on and, in the same touch, knocks nothing.
    world.clearLog();
    world.tap({600.f, 1100.f});
    EXPECT_EQ(aquarium->getSelectFish(), nullptr);
    EXPECT_NE(fish->getFishState(), eFISH_STATE_SELECT);
    EXPECT_FALSE(world.logged("### fnFeeding gettoPos"));
    world.step();
    EXPECT_FALSE(fish->fnGetUIVisible());
    // The next tap on open water knocks.
    world.tap({600.f, 1100.f});
    EXPECT_TRUE(world.logged("### fnFeeding gettoPos"));
}

TEST_F(TouchTest, AFishOnItsWayToAPelletIsNotTaken) {
    Aquarium* aquarium = enter(1);
    open();
    FishBase* fish = stillFish(aquarium, {200.f, 600.f});
    fish->setFishState(eFISH_STATE_EAT);
    world.clearLog();
    world.tap(middle(fish));
    EXPECT_FALSE(world.logged("### aquarium touch fish ui open ###"));
    EXPECT_EQ(aquarium->getSelectFish(), nullptr);
    EXPECT_EQ(fish->getFishState(), eFISH_STATE_EAT);
    EXPECT_FALSE(fish->fnGetUIVisible());
    // Nor is it knocked away from its pellet.
    EXPECT_FALSE(world.logged("### fnFeeding gettoPos"));
}

TEST_F(TouchTest, GreetingAndTreasureFishAreLetGoASleeperWakes) {
    Aquarium* aquarium = enter(1);
    open();
    FishBase* fish = stillFish(aquarium, {200.f, 600.f});
    for (eMOTION_LIST emotion : {eMOTION_LIST_GREETING, eMOTION_LIST_TREASURE}) {
        SCOPED_TRACE(int(emotion));
        hold(fish, {200.f, 600.f});
        fish->setEMotion(emotion);
        world.tap(middle(fish));
        EXPECT_EQ(aquarium->getSelectFish(), nullptr);
        EXPECT_NE(fish->getFishState(), eFISH_STATE_SELECT);
    }
    hold(fish, {200.f, 600.f});
    fish->setEMotion(eMOTION_LIST_SLEEP);
    world.tap(middle(fish));
    EXPECT_NE(fish->getFishState(), eFISH_STATE_SELECT);
    EXPECT_FALSE(fish->fnGetUIVisible());
}

TEST_F(TouchTest, AFishTurningIsFoundOnlyWhenSelected) {
    Aquarium* aquarium = enter(1);
    open();
    FishBase* fish = stillFish(aquarium, {200.f, 600.f});
    fish->setFishAnimation(eFISH_ANIMATION_TURN);
    eng::Touch* touch = eng::Touch::create(0, middle(fish));
    EXPECT_EQ(aquarium->fnFindFishAtTouch(touch), nullptr);
    fish->setFishState(eFISH_STATE_SELECT);
    EXPECT_EQ(aquarium->fnFindFishAtTouch(touch), fish);
    // An arriving fish is never found; no fish at all is logged.
    fish->setFishState(eFISH_STATE_ARRIVE);
    world.clearLog();
    EXPECT_EQ(aquarium->fnFindFishAtTouch(touch), nullptr);
    EXPECT_TRUE(world.logged("### aquarium fnFindFishAtTouch null ###"));
}

TEST_F(TouchTest, TheKnockSendsNearFishAwayAndWakesASleeper) {
    Aquarium* aquarium = enter(1);
    open();
    const eng::Vec2 knock(300.f, 700.f);
    FishBase* atEdge = stillFish(aquarium, {430.f, 700.f});          // exactly 130 away
    FishBase* inside = stillFish(aquarium, {429.9f, 700.f}, eAQUARIUM_FISH_SIZE_KIND(2));
    FishBase* visitor = stillFish(aquarium, {300.f, 600.f}, eAQUARIUM_FISH_SIZE_KIND(3));
    visitor->setEMotion(eMOTION_LIST_TREASURE);
    FishBase* sleeper = stillFish(aquarium, {220.f, 700.f});
    sleeper->setEMotion(eMOTION_LIST_SLEEP);
    world.clearLog();
    const size_t knocksBefore = size_t(std::count_if(world.audioCalls().begin(), world.audioCalls().end(),
                                                     [](const eng::AudioCall& c) { return c.file.find("Knocking") != std::string::npos; }));
    // Between the fish: the touch's began finds a fish near and makes no bubbles; its end knocks.
    world.tap(inCell(aquarium, knock));
    EXPECT_FALSE(aquarium->getFingerBubbles());
    EXPECT_TRUE(world.logged("### fnFeeding gettoPos x = 300.000000, y = 700.000000 ###"));
    const size_t knocks = size_t(std::count_if(world.audioCalls().begin(), world.audioCalls().end(),
                                               [](const eng::AudioCall& c) { return c.file.find("Knocking") != std::string::npos; }));
    EXPECT_EQ(knocks, knocksBefore + 1);
    EXPECT_EQ(inside->getFishState(), eFISH_STATE_RUN);
    EXPECT_NE(atEdge->getFishState(), eFISH_STATE_RUN);
    EXPECT_NE(visitor->getFishState(), eFISH_STATE_RUN);
    EXPECT_NE(sleeper->getFishState(), eFISH_STATE_RUN);
    // The fleeing fish and the sleeper each had a flee point; the sleeper only wakes.
    EXPECT_EQ(logCount("### fish run rotate"), 2u);
    EXPECT_GT(sleeper->getNumberOfRunningActions(), 0u);
}

TEST_F(TouchTest, FingerBubblesToggleAndFollowTheFinger) {
    Aquarium* aquarium = enter(1);
    open();
    const eng::Vec2 water(500.f, 1000.f);
    world.touchDown(inCell(aquarium, water));
    EXPECT_TRUE(aquarium->getFingerBubbles());
    world.step();
    world.touchMove(inCell(aquarium, {520.f, 980.f}));
    EXPECT_TRUE(aquarium->getFingerBubbles());
    world.step();
    world.touchUp(inCell(aquarium, {520.f, 980.f}));
    EXPECT_FALSE(aquarium->getFingerBubbles());
    // With a fish close to the finger no stream starts.
    stillFish(aquarium, {500.f, 1050.f});
    world.touchDown(inCell(aquarium, water));
    EXPECT_FALSE(aquarium->getFingerBubbles());
    world.touchUp(inCell(aquarium, water));
}

namespace {

// Three placed copies of one decoration kind and colour on the floor of theme 1, with their stored places.
class DecoTouchTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        world.writePng("img/aquarium/deco/101_deco/deco_01/deco_01.png", 80, 60);
        for (int c = 0; c < 3; ++c) records.deco.arrCell[size_t(c)].eColor = eAQUARIUM_COLOR_KIND(c + 1);
        records.deco.fScale = 1.f;
        records.deco.nDecoCondition = 1;
    }
    DecoBase* place(Aquarium* aquarium, eng::Vec2 at) {
        auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
        copy->eTheme = eAQUARIUM_THEME(1);
        copy->Position = at;
        records.deco.arrCell[0].vecObject.push_back(std::move(copy));
        EXPECT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, at, eWHERE_ADD_CREATURE_LOAD));
        return aquarium->getDecoList().back();
    }
    std::vector<eng::Vec2> stored() const {
        std::vector<eng::Vec2> out;
        for (const auto& copy : records.deco.arrCell[0].vecObject) out.push_back(copy->Position);
        return out;
    }
};

}  // namespace

TEST_F(DecoTouchTest, ADragUnder30OpensThePanelFrom30ItDoesNot) {
    Aquarium* aquarium = enter(1);
    open();
    DecoBase* near = place(aquarium, {150.f, 150.f});
    DecoBase* far = place(aquarium, {450.f, 150.f});
    struct Case {
        DecoBase* deco;
        float distance;
        bool panel;
    };
    for (const Case c : {Case{near, 29.f, true}, Case{far, 30.f, false}}) {
        SCOPED_TRACE(c.distance);
        const eng::Vec2 start = c.deco->getPosition();
        const eng::Vec2 from = middle(c.deco);
        world.drag(from, from + eng::Vec2(c.distance, 0.f), 3);
        EXPECT_NEAR(c.deco->getPositionX(), start.x + c.distance, 1e-3);
        EXPECT_EQ(c.deco->fnGetUIVisible(), c.panel);
        EXPECT_EQ(aquarium->getSelectDeco() == c.deco, c.panel);
        world.step();
    }
}

TEST_F(DecoTouchTest, ADragStoresThePlacesOfEveryCopyInOrder) {
    Aquarium* aquarium = enter(1);
    open();
    place(aquarium, {100.f, 150.f});
    DecoBase* middle = place(aquarium, {300.f, 150.f});
    place(aquarium, {500.f, 150.f});
    // A copy of another theme keeps its place.
    auto other = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
    other->eTheme = eAQUARIUM_THEME(2);
    other->Position = {1.f, 2.f};
    records.deco.arrCell[0].vecObject.insert(records.deco.arrCell[0].vecObject.begin() + 1, std::move(other));
    const eng::Vec2 from = TouchTest::middle(middle);
    world.drag(from, from + eng::Vec2(60.f, -20.f), 4);
    ASSERT_NEAR(middle->getPositionX(), 360.f, 1e-3);
    EXPECT_EQ(stored(), (std::vector<eng::Vec2>{{100.f, 150.f}, {1.f, 2.f}, middle->getPosition(), {500.f, 150.f}}));
}

TEST_F(DecoTouchTest, AFallingCopyIsStoredAtItsLandingPoint) {
    Aquarium* aquarium = enter(1);
    open();
    DecoBase* resting = place(aquarium, {150.f, 150.f});
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {}, eWHERE_ADD_CREATURE_BUY));
    DecoBase* falling = aquarium->getDecoList().back();
    world.runFor(1.0);
    ASSERT_TRUE(falling->getFalling());
    const eng::Vec2 landing = theme(1)->DecoInitPos;
    ASSERT_GT(falling->getPositionY(), landing.y + 10.f);
    world.tap(TouchTest::middle(resting));
    EXPECT_EQ(stored(), (std::vector<eng::Vec2>{{150.f, 150.f}, landing}));
    // A falling decoration is not picked up by a finger.
    eng::Touch* touch = eng::Touch::create(0, TouchTest::middle(falling));
    EXPECT_EQ(aquarium->fnFindDecoAtTouch(touch), nullptr);
}

// A hanging decoration is shown at its hang point whatever place its copy holds; the tap that opens its panel, where
// the put-back button is, stores the hang point first, so the put-back finds the copy.
TEST_F(DecoTouchTest, AHangingCopyIsStoredAtItsHangPointBeforeItsPanelCanPutItBack) {
    world.writePng("img/aquarium/deco/103_deco/deco_01/deco_01.png", 80, 60);
    tagAQUARIUMDECODATA& hanging = records.hangingDeco;
    for (int c = 0; c < 3; ++c) hanging.arrCell[size_t(c)].eColor = eAQUARIUM_COLOR_KIND(c + 1);
    struct Case {
        const char* name;
        eWHERE_ADD_CREATURE where;
        eng::Vec2 stored;  // the copy's place before the tap
    };
    const Case cases[] = {{"placed by the player", eWHERE_ADD_CREATURE_BUY, {}},
                          {"restored from its stored place", eWHERE_ADD_CREATURE_LOAD, {300.f, 0.f}}};
    Aquarium* aquarium = enter(1);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagAQUARIUMDECOCELL& cell = hanging.arrCell[0];
        cell.vecObject.clear();
        cell.nCount = 0;
        if (c.where == eWHERE_ADD_CREATURE_LOAD) {
            auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
            copy->eTheme = eAQUARIUM_THEME(1);
            copy->Position = c.stored;
            cell.vecObject.push_back(std::move(copy));
        }
        ASSERT_TRUE(aquarium->fnDecoLoading(&hanging, kColour, c.stored, c.where));
        DecoBase* deco = aquarium->getDecoList().back();
        ASSERT_EQ(cell.vecObject.size(), 1u);
        ASSERT_NE(cell.vecObject[0]->Position, deco->getPosition());
        world.tap(TouchTest::middle(deco));
        ASSERT_EQ(aquarium->getSelectDeco(), deco);
        ASSERT_TRUE(deco->fnGetUIVisible());
        EXPECT_EQ(cell.vecObject[0]->Position, deco->getPosition());
        aquarium->fnDecoGotoInven(deco);
        EXPECT_TRUE(cell.vecObject.empty());
        EXPECT_EQ(cell.nCount, 1);
        world.runFor(2.5);  // its flight into the panel's button is over
    }
}
