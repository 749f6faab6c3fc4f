// The AllLight screen: the board's build and fit, wiring by drags and taps, undo, hints and their charge, the
// restart, the teaching levels' opening and check, and a level without a map.
#include <gtest/gtest.h>

#include <string>

#include "all_light_fixture.h"
#include "core/game_ui_mgr.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/random.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

namespace {

using alllighttest::AllLightTest;
using lumareef::Cell;
namespace al = lumareef::all_light;

float frameOf(const eng::Sprite* sprite) { return sprite->getTextureRect().origin.x; }

TEST_F(AllLightTest, TheWholeGridLevelIsFittedWithItsCellsLabelsAndTiles) {
    ASSERT_NE(enter(8), nullptr);
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const al::Fit fit = al::fitOf(al::fitBounds(game(), true), {origin.x, origin.y}, {size.width, size.height}, 1.f, 1.f);
    EXPECT_NEAR(board().getScale(), fit.scale, 1e-5f);
    EXPECT_NEAR(board().getPosition().x, fit.position.x, 0.01f);
    EXPECT_NEAR(board().getPosition().y, fit.position.y, 0.01f);
    EXPECT_EQ(reports("All Light_8"), 1);
    EXPECT_TRUE(eng::SpriteFrameCache::instance().isSpriteFramesWithFileLoaded("img/game/alllight/light/light.plist"));
    ASSERT_NE(screen->backGround(), nullptr);
    int question = 0;
    for (int index = 0; index < al::kCells; ++index) {
        const Cell c = al::cellAt(index);
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        const MapInfo& info = board().mapInfo(c);
        // The teaching levels' tiles show inside the shown cells' bounds: here the whole grid.
        ASSERT_NE(board().tile(c), nullptr);
        EXPECT_TRUE(board().tile(c)->isVisible());
        EXPECT_EQ(board().tile(c)->getLocalZOrder(), 1 + index);
        const al::MapCell& cell = game().cell(c);
        if (!al::occupied(cell.type)) {
            EXPECT_EQ(info.pSprite, nullptr);
            continue;
        }
        ASSERT_NE(info.pSprite, nullptr);
        ASSERT_NE(info.pOffSprite, nullptr);
        EXPECT_EQ(info.pSprite->getLocalZOrder(), 1000);
        EXPECT_EQ(info.pOffSprite->getLocalZOrder(), 800);
        EXPECT_EQ(info.pSprite->getPosition(), eng::Vec2(float(c.column) * 144.f, float(c.row) * 144.f));
        EXPECT_EQ(frameOf(info.pSprite), cell.type == al::kBattery ? 0.f : 144.f);
        if (cell.type == al::kBattery) continue;
        ASSERT_NE(info.pGlow, nullptr);
        EXPECT_FALSE(info.pGlow->isVisible());
        EXPECT_EQ(info.pGlow->getLocalZOrder(), 1100);
        ASSERT_NE(info.pLabel, nullptr);
        EXPECT_EQ(std::string(info.pLabel->getString()), cell.type == al::kQuestion ? "?" : std::to_string(cell.number));
        question += cell.type == al::kQuestion ? 1 : 0;
    }
    EXPECT_EQ(question, 1);
    // Solution marks stay hidden until a hint shows them.
    ASSERT_EQ(board().hintMarks().size(), game().solution().size());
    for (const eng::Sprite* mark : board().hintMarks()) EXPECT_FALSE(mark->isVisible());
}

std::string textureOf(const eng::Sprite* sprite) {
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getKey() : "none";
}

// Level 5's battery at (1,1) and bulb at (4,1), on each backdrop colour the build draws.
TEST_F(AllLightTest, SocketsTakeTheBackdropsColour) {
    ASSERT_NE(enter(7), nullptr);
    const char* const colours[] = {"blue", "brown", "green", "pupple", "red"};
    for (int colour = 0; colour < 5; ++colour) {
        SCOPED_TRACE(colours[colour]);
        eng::Random::instance().pushScripted({colour});
        build(5);
        ASSERT_EQ(screen->getBackGroundIndex(), colour);
        const std::string folder = "img/game/alllight/light/";
        EXPECT_EQ(textureOf(board().mapInfo({1, 1}).pOffSprite), folder + "battery_off_" + colours[colour] + ".png");
        EXPECT_EQ(textureOf(board().mapInfo({4, 1}).pOffSprite), folder + "bulb_off_" + colours[colour] + ".png");
    }
}

// The first level opens on its bulb alone; at 1.5 s the board slides in 0.2 s to the fit of every cell.
TEST_F(AllLightTest, TheFirstLevelSlidesToFitItsBatteryFromOneAndAHalfSeconds) {
    ASSERT_NE(enter(1), nullptr);
    const eng::Vec2 opening = board().getPosition();
    const eng::Vec2 fitted = board().get_Resize_MapPosition();
    ASSERT_GT(opening.distance(fitted), 10.f);
    world.runFor(1.45);
    EXPECT_EQ(board().getPosition(), opening);
    world.runFor(0.3);
    EXPECT_NEAR(board().getPosition().x, fitted.x, 0.01f);
    EXPECT_NEAR(board().getPosition().y, fitted.y, 0.01f);
}

// Level 5: battery (1,1); bulbs of 2 at (1,4), of 1 at (4,1) and (4,4).
TEST_F(AllLightTest, DragsLayDoubleAndRemoveWiresTapsTakeALineOffAndUndoTakesTheNewest) {
    ASSERT_NE(enter(5), nullptr);
    const MapInfo& bulb = board().mapInfo({4, 1});
    lay({1, 1}, {4, 1});
    ASSERT_EQ(game().wires().size(), 1u);
    const int id = game().wires().front().id;
    ASSERT_NE(board().wireSprite(id), nullptr);
    EXPECT_EQ(board().wireSprite(id)->getLocalZOrder(), 500);
    EXPECT_NEAR(board().wireSprite(id)->getPosition().x, 360.f, 0.01f);  // grown to the middle of its ends
    EXPECT_EQ(frameOf(board().wireSprite(id)), 0.f);
    EXPECT_EQ(frameOf(bulb.pSprite), 288.f);
    EXPECT_TRUE(bulb.pGlow->isVisible());
    EXPECT_EQ(std::string(bulb.pLabel->getString()), "0");

    lay({1, 1}, {4, 1});  // double: over its number
    EXPECT_EQ(game().wires().front().kind, al::kDouble);
    EXPECT_EQ(frameOf(board().wireSprite(id)), 288.f);
    EXPECT_EQ(frameOf(bulb.pSprite), 432.f);
    EXPECT_FALSE(bulb.pGlow->isVisible());
    EXPECT_EQ(std::string(bulb.pLabel->getString()), "-1");

    tap({2, 1});  // an empty cell under the wire: one line off
    world.runFor(0.1);
    EXPECT_EQ(game().wires().front().kind, al::kSingle);
    EXPECT_EQ(std::string(bulb.pLabel->getString()), "0");
    tap({6, 6});  // no wire over it
    world.runFor(0.1);
    ASSERT_EQ(game().wires().size(), 1u);

    lay({1, 1}, {1, 4});
    ASSERT_EQ(game().wires().size(), 2u);
    const int second = game().wires().back().id;
    ASSERT_NE(board().wireSprite(second), nullptr);
    EXPECT_EQ(board().wireSprite(second)->getRotation(), 90.f);
    lumareef::kAllLightKind.undo(*screen);
    ASSERT_EQ(game().wires().size(), 1u);
    EXPECT_EQ(board().wireSprite(second), nullptr);
    EXPECT_EQ(std::string(board().mapInfo({1, 4}).pLabel->getString()), "2");
    lumareef::kAllLightKind.undo(*screen);
    EXPECT_TRUE(game().wires().empty());
    EXPECT_EQ(frameOf(bulb.pSprite), 144.f);
    EXPECT_FALSE(bulb.pGlow->isVisible());
    lumareef::kAllLightKind.undo(*screen);  // nothing left
    EXPECT_TRUE(game().wires().empty());
}

TEST_F(AllLightTest, AHintShowsALineForItsPriceShortCoinsAreRefusedAndARestartLaysKeptHintsFree) {
    ASSERT_NE(enter(7), nullptr);
    eng::Random::instance().pushScripted({3});
    build(5);  // a new level draws its colour
    EXPECT_EQ(screen->getBackGroundIndex(), 3);
    coins(150);
    lumareef::kAllLightKind.hint(*screen, 100);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(reports("use_hint_100"), 1);
    EXPECT_EQ(screen->hintIndices(), (std::vector<int>{0}));
    ASSERT_EQ(game().wires().size(), 1u);
    EXPECT_TRUE(board().hintMarks()[0]->isVisible());

    coins(99);
    lumareef::kAllLightKind.hint(*screen, 100);
    EXPECT_EQ(coins(), 99);
    EXPECT_EQ(game().wires().size(), 1u);
    EXPECT_EQ(screen->hintIndices().size(), 1u);

    // The restart keeps the colour and lays the kept line again for nothing.
    lay({1, 1}, {4, 1});
    lumareef::kAllLightKind.restart(*screen);
    EXPECT_EQ(screen->getBackGroundIndex(), 3);
    EXPECT_EQ(coins(), 99);
    ASSERT_EQ(game().wires().size(), 1u);
    EXPECT_EQ(game().wires().front().start, game().solution()[0].start);
    EXPECT_TRUE(game().shown(0));
    EXPECT_TRUE(board().hintMarks()[0]->isVisible());

    // Hints finish the board: the clear; a hint on a cleared board costs nothing.
    coins(1000);
    for (int i = 0; i < 4 && !game().getbClear(); ++i) lumareef::kAllLightKind.hint(*screen, 100);
    ASSERT_TRUE(game().getbClear());
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    const int left = coins();
    lumareef::kAllLightKind.hint(*screen, 100);
    EXPECT_EQ(coins(), left);
    for (const eng::Sprite* mark : board().hintMarks()) EXPECT_FALSE(mark->isVisible());

    // The next level forgets the hints.
    build(7);
    ASSERT_NE(screen->getLightMap(), nullptr);
    EXPECT_TRUE(screen->hintIndices().empty());
    EXPECT_TRUE(game().wires().empty());
}

TEST_F(AllLightTest, TheFirstLevelOpensWithItsBatteryShownAndTouchesTakenOnlyAfterTheShow) {
    ASSERT_NE(enter(1), nullptr);
    const MapInfo& battery = board().mapInfo({1, 2});
    EXPECT_FALSE(battery.pSprite->isVisible());
    // A drag during the show lays nothing.
    world.runFor(1.0);
    drag({{1, 2}, {3, 2}});
    EXPECT_TRUE(game().wires().empty());
    world.runFor(0.55);
    EXPECT_FALSE(battery.pSprite->isVisible());
    world.runFor(0.2);
    EXPECT_TRUE(battery.pSprite->isVisible());
    // A touch begun while touches wait, ended after: ignored to its end.
    world.touchDown(pointOf({1, 2}));
    world.runFor(0.4);
    EXPECT_FALSE(game().getNoTouch_For_Tuto());
    world.touchMove(pointOf({3, 2}));
    world.step();
    world.touchUp(pointOf({3, 2}));
    world.step();
    EXPECT_TRUE(game().wires().empty());
    ASSERT_NE(board().tutorialDotLine(), nullptr);
    EXPECT_TRUE(board().tutorialDotLine()->isVisible());
    lay({1, 2}, {3, 2});
    EXPECT_EQ(game().wires().size(), 1u);
}

// Level 3 teaches a double wire down a column: one wire leaves the panel's buttons working.
TEST_F(AllLightTest, ATeachingLevelsWireChangeLeavesHintAndRestartWorking) {
    ASSERT_NE(enter(3), nullptr);
    lay({2, 3}, {2, 1});
    ASSERT_EQ(game().wires().size(), 1u);
    ASSERT_FALSE(game().getbClear());
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_FALSE(screen->getEndActionPlay());
    lumareef::kAllLightKind.restart(*screen);
    EXPECT_TRUE(game().wires().empty());
    lay({2, 3}, {2, 1});
    coins(150);
    lumareef::kAllLightKind.hint(*screen, 100);  // hints are allowed on the teaching levels: this one finishes it
    EXPECT_EQ(coins(), 50);
    ASSERT_EQ(game().wires().size(), 1u);
    EXPECT_EQ(game().wires().front().kind, al::kDouble);
    EXPECT_TRUE(game().getbClear());
    // The clear's end actions run only while the hub is in the light puzzle's state.
    EXPECT_TRUE(screen->getEndActionPlay());
    hub->fnChangeState(eGAME_STATE_START);
    ASSERT_NE(screen->getLightMap(), nullptr);
    EXPECT_TRUE(screen->getLightMap()->getbClear());
    EXPECT_FALSE(screen->getEndActionPlay());
}

TEST_F(AllLightTest, ALevelWithoutAMapBuildsAnEmptyWholeGridBoardThatNothingChanges) {
    ASSERT_NE(enter(9), nullptr);
    ASSERT_NE(screen->getLightMap(), nullptr);
    EXPECT_TRUE(world.logged("### light map data/map/1/9.map has no battery or bulb to fit: the whole grid is fitted ###"));
    EXPECT_GT(board().getScale(), 0.f);
    coins(500);
    lumareef::kAllLightKind.hint(*screen, 100);
    EXPECT_EQ(coins(), 500);
    drag({{0, 0}, {4, 0}});
    tap({2, 2});
    world.runFor(0.5);
    EXPECT_TRUE(game().wires().empty());
    EXPECT_FALSE(game().getbClear());
}

}  // namespace
