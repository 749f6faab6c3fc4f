// The RollerSplat screen: the board's layout and pictures, swipes and rolls, refused stages, hints and their
// charge, restarts, the tutorial hands and the clear's timeline.
#include <gtest/gtest.h>

#include <string>

#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "engine/event.h"
#include "roller_splat_fixture.h"

namespace {

using lumareef::Cell;
using rollersplattest::RollerSplatTest;
namespace rs = lumareef::roller_splat;

// 5 x 5: a ring of floor around a wall block; up the left side, right along the top, down the right side.
const char* kRingOfThree = "1,5,5,0,0,0,01111100010001000100010001000100011111000,0#0#0^0#4#3^4#4#1";
// A single floor cell under the ball: its placement paints the whole stage.
const char* kOneCell = "1,1,1,0,0,0,01,0#0#0";

TEST_F(RollerSplatTest, TheBoardIsCentredOnItsWallsAndDrawnAtTheCellScale) {
    struct Case {
        int stage;
        int colour;
    };
    for (const Case& c : {Case{1, 2}, Case{4, 1}, Case{5, 2}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        if (screen == nullptr) enter(c.stage);
        else build(c.stage);
        ASSERT_TRUE(game().built());
        EXPECT_EQ(screen->colourIndex(), c.colour);
        const eng::Node* board = screen->boardNode();
        const float k = GameMath::getShareGameMath()->fnScreenViewSizeScale();
        EXPECT_EQ(board->getContentSize(), eng::Size(660.f * k, 660.f * k));
        EXPECT_FLOAT_EQ(board->getScale(), 0.98f);
        const lumareef::BoardSize size = game().board().size();
        const float d = board->getContentSize().width / float(size.columns + 2);
        EXPECT_FLOAT_EQ(game().cellSize(), d);
        // The walls' middle lands where the anchor was: the design point (360, 680).
        const eng::Size box = screen->mapSize();
        EXPECT_FLOAT_EQ(box.width, d * float(size.columns + 1));
        const eng::Vec2 middle = puzzletest::designPointIn(*board, eng::Vec2(d / 2.f + box.width / 2.f, d / 2.f + box.height / 2.f));
        EXPECT_NEAR(middle.x, 360.f, 0.01f);
        EXPECT_NEAR(middle.y, 680.f, 0.01f);
        ASSERT_NE(screen->floorSprite(), nullptr);
        EXPECT_FLOAT_EQ(screen->floorSprite()->getScaleX(), d * float(size.columns));
        EXPECT_EQ(screen->floorSprite()->getOpacity(), 150);
        // Inner walls and the ring, corners first after the inner ones.
        int inner = 0;
        for (int row = 0; row < size.rows; ++row)
            for (int column = 0; column < size.columns; ++column) inner += game().board().wall({column, row}) ? 1 : 0;
        ASSERT_EQ(screen->walls().size(), size_t(inner + 4 + 2 * size.columns + 2 * size.rows));
        const float corners[4] = {180.f, 270.f, 90.f, 0.f};
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(screen->walls()[size_t(inner + i)]->getRotation(), corners[i]);
        for (const eng::Sprite* wall : screen->walls()) EXPECT_FLOAT_EQ(wall->getScale(), d / 130.f);
        for (const eng::Sprite* edge : screen->wallEdges()) EXPECT_EQ(edge->getLocalZOrder(), 100);
        // One paint tile per "1" cell, tinted, hidden but under the ball.
        ASSERT_EQ(screen->paints().size(), game().board().paintCells().size());
        const lumareef::Rgb colour = rs::mapColour(c.colour);
        for (const eng::Sprite* paint : screen->paints())
            EXPECT_EQ(paint->getColor(), eng::Color3B(colour.r, colour.g, colour.b));
        EXPECT_EQ(visiblePaint(), 1);
        ASSERT_NE(screen->ball(), nullptr);
        EXPECT_EQ(screen->ball()->getLocalZOrder(), 2);
        EXPECT_EQ(screen->ball()->getPosition(), eng::Vec2(game().ball().x, game().ball().y));
        EXPECT_EQ(screen->paintFrames(), 10u);
    }
}

TEST_F(RollerSplatTest, AStageItCannotLayOutBuildsNothingAndNeverClears) {
    // The lines stay loaded for the run: one file holds every case, each its own stage.
    const std::string ring = "01111100010001000100010001000100011111000";
    useStages({"1,5,5,0,0,0," + ring + ",0#0#0", "2,21,5,0,0,0," + std::string(200, '1') + ",0#0#0",
               "3,5,5,0,0,0," + ring.substr(0, 37) + ",0#0#0", "4,5,5,0,0,0," + ring + ",0#0#4",
               "5,5,5,0,0,0," + ring + ",5#0#0"});
    struct Case {
        const char* name;
        int stage;
    };
    const Case cases[] = {{"too wide", 2}, {"map too short", 3}, {"move code 4", 4}, {"start off the grid", 5},
                          {"beyond the list", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.clearLog();
        if (screen == nullptr) enter(c.stage);
        else build(c.stage);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(game().built());
        EXPECT_TRUE(screen->walls().empty());
        EXPECT_TRUE(screen->wallEdges().empty());
        EXPECT_EQ(screen->floorSprite(), nullptr);
        EXPECT_EQ(screen->ball(), nullptr);
        EXPECT_TRUE(world.logged("### RollerSplat stage " + std::to_string(c.stage)));
        world.runFor(2.0);
        EXPECT_FALSE(screen->cleared());
        EXPECT_EQ(plays("sound/Win"), 0);
        // Touches and hints find nothing to move.
        swipe(0);
        EXPECT_FALSE(screen->Use_Hint(0));
    }
}

TEST_F(RollerSplatTest, ASwipeOfFiftyBoardUnitsRollsOnceAndShorterOnesDoNothing) {
    useStages({kRingOfThree});
    enter(1);
    world.runFor(0.1);
    const float unit = designUnits(1.f);
    swipe(0, 49.9f * unit);
    EXPECT_FALSE(game().rolling());
    EXPECT_EQ(ballCell(), (Cell{0, 0}));
    EXPECT_EQ(plays("sound/Move"), 0);
    // Fifty rolls; dragging on in the same touch does nothing more.
    const eng::Vec2 from = pointOf({0, 0});
    world.touchDown(from);
    world.step();
    world.touchMove(eng::Vec2(from.x, from.y + 50.f * unit + 0.01f));
    EXPECT_TRUE(game().rolling());
    EXPECT_EQ(plays("sound/Move"), 1);
    untilIdle();
    world.touchMove(eng::Vec2(from.x + 200.f * unit, from.y + 50.f * unit));
    world.step();
    EXPECT_FALSE(game().rolling());
    world.touchUp(from);
    world.step();
    EXPECT_EQ(ballCell(), (Cell{0, 4}));
    EXPECT_EQ(plays("sound/Move"), 1);
    EXPECT_EQ(plays("sound/Splat"), 1);
    EXPECT_EQ(screen->splats().size(), 1u);
    EXPECT_EQ(paintedCount(), 5);
    EXPECT_EQ(visiblePaint(), 5);
}

TEST_F(RollerSplatTest, ASwipeIntoAWallBouncesOnTheSpotWithBothSounds) {
    useStages({kRingOfThree});
    enter(1);
    world.runFor(0.1);
    swipe(2);  // left of column 0: the edge
    untilIdle();
    EXPECT_EQ(ballCell(), (Cell{0, 0}));
    EXPECT_EQ(plays("sound/Move"), 1);
    EXPECT_EQ(plays("sound/Splat"), 1);
    ASSERT_EQ(screen->splats().size(), 1u);
    EXPECT_FLOAT_EQ(screen->splats()[0]->getRotation(), 270.f);
    EXPECT_GT(screen->ball()->getNumberOfRunningActions(), 0u) << "the bounce";
}

// A roll starts from the ball's cell centre: a bounce still running has carried the sprite off it.
TEST_F(RollerSplatTest, ARollStartedDuringABouncePutsTheBallBackOnItsCell) {
    enter(6);  // 20 x 20: the bounce moves the ball more than half a cell
    ASSERT_EQ(game().board().size().columns, 20);
    world.runFor(0.1);
    const rs::Move first = game().board().moves()[0];
    swipe(first.code);
    untilIdle();
    world.runFor(0.05);  // into the bounce's first step
    const eng::Vec2 at(game().ball().x, game().ball().y);
    ASSERT_NE(screen->ball()->getPosition(), at);
    const rs::Move next = game().board().moves()[1];
    const eng::Vec2 world0 = screen->boardNode()->convertToWorldSpace(at);
    eng::RefPtr<eng::Touch> touch(eng::Touch::create(0, world0));
    ASSERT_TRUE(screen->onTouchBegan(touch.get(), nullptr));
    const eng::Vec2 by = rollersplattest::swipeOf(next.code, 80.f * designUnits(1.f));
    touch->moveTo(eng::Vec2(world0.x + by.x, world0.y + by.y));
    screen->onTouchMoved(touch.get(), nullptr);
    ASSERT_TRUE(game().rolling());
    EXPECT_EQ(screen->ball()->getPosition(), at);
    EXPECT_FLOAT_EQ(screen->ball()->getScaleX(), game().spriteScale());
    EXPECT_FLOAT_EQ(screen->ball()->getScaleY(), game().spriteScale());
    EXPECT_EQ(screen->ball()->getNumberOfRunningActions(), 0u);
    screen->onTouchEnded(touch.get(), nullptr);
}

TEST_F(RollerSplatTest, HintsReplayTheStoredRollsForCoinsAndARestartKeepsThem) {
    useStages({"1," + std::string(kRingOfThree).substr(2), "2," + std::string(kRingOfThree).substr(2)});
    enter(2);
    world.runFor(0.1);
    coins(250);
    // The player's own paint is wiped by the first hint.
    swipe(3);
    untilIdle();
    EXPECT_EQ(paintedCount(), 5);
    struct Step {
        int painted;  // once the hinted roll has run
        int coinsLeft;
    };
    const Step steps[] = {{5, 150}, {9, 50}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("hint " + std::to_string(i + 1));
        EXPECT_TRUE(screen->Use_Hint(100));
        EXPECT_TRUE(game().rolling());
        EXPECT_EQ(game().hintCount(), int(i) + 1);
        untilIdle();
        EXPECT_EQ(paintedCount(), steps[i].painted);
        EXPECT_EQ(visiblePaint(), steps[i].painted);
        EXPECT_EQ(coins(), steps[i].coinsLeft);
    }
    // Coins short: refused, nothing changes.
    EXPECT_FALSE(screen->Use_Hint(100));
    EXPECT_EQ(game().hintCount(), 2);
    EXPECT_EQ(paintedCount(), 9);
    EXPECT_EQ(coins(), 50);
    // A free hint plays the third roll; a fourth finds nothing and costs nothing but resets the paint.
    EXPECT_TRUE(screen->Use_Hint(0));
    untilIdle();
    EXPECT_EQ(paintedCount(), 13);
    coins(300);
    EXPECT_FALSE(screen->Use_Hint(100));
    EXPECT_EQ(coins(), 300);
    EXPECT_EQ(game().hintCount(), 3);
    EXPECT_EQ(paintedCount(), 13);
    EXPECT_EQ(visiblePaint(), 13);
    // The restart: moves 1 and 2 painted, move 3 rolled again, no coins.
    const int free = reports("use_hint_0");
    hub->fnStageReset();
    screen = static_cast<RollerSplatGamePlay*>(runningScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(game().hintCount(), 3);
    EXPECT_TRUE(game().rolling());
    EXPECT_EQ(reports("use_hint_0"), free + 1);
    EXPECT_EQ(paintedCount(), 9);
    untilIdle();
    EXPECT_EQ(paintedCount(), 13);
    EXPECT_EQ(coins(), 300);
}

TEST_F(RollerSplatTest, AHintBetweenTheLastPaintAndTheClearIsRefusedWithoutCharge) {
    useStages({"1," + std::string(kOneCell).substr(2), "2," + std::string(kOneCell).substr(2)});
    enter(2);
    coins(300);
    ASSERT_TRUE(screen->cleared()) << "the ball's placement paints the only tile";
    EXPECT_EQ(game().direction(), rs::kIdle);
    EXPECT_FALSE(screen->Use_Hint(100));
    EXPECT_EQ(coins(), 300);
    EXPECT_EQ(visiblePaint(), 1);
    EXPECT_EQ(game().hintCount(), 0);
}

TEST_F(RollerSplatTest, AClearWithoutSplatsBringsThePaintBackAtOneSecondAndHandsOverAtOneAndAHalf) {
    useStages({"1," + std::string(kOneCell).substr(2), "2," + std::string(kOneCell).substr(2)});
    enter(2);
    ASSERT_TRUE(screen->cleared());
    for (int frame = 0; frame < 10 && plays("sound/Win") == 0; ++frame) world.step();
    ASSERT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    const eng::Sprite* paint = screen->paints()[0];
    world.runFor(0.95);
    EXPECT_EQ(paint->getOpacity(), 0);
    EXPECT_FALSE(handedOver());
    world.runFor(0.2);
    EXPECT_GT(paint->getOpacity(), 0);
    const double took = runToHandOver();
    EXPECT_NEAR(took + 1.15, 1.5, 0.04);
}

TEST_F(RollerSplatTest, TheTutorialHandsTrailOneSwipeAndGoWithTheCompletion) {
    enter(1);
    ASSERT_EQ(game().stage(), 1);
    for (const eng::Sprite* hand : screen->hands()) ASSERT_NE(hand, nullptr);
    EXPECT_FLOAT_EQ(screen->hands()[1]->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(screen->hands()[2]->getScale(), 0.8f);
    // The hub gives no hint on stage 1.
    coins(300);
    hub->fnHint();
    EXPECT_EQ(game().hintCount(), 0);
    EXPECT_EQ(coins(), 300);
    // The lead hand shows at once and reaches the swipe's end 0.5 s later; the cycle lasts 1.8 s.
    const std::optional<rs::Swipe> up = rs::tutorialSwipe(0, game().board().size(), game().cellSize());
    ASSERT_TRUE(up);
    const eng::Sprite* lead = screen->hands()[0];
    world.runFor(0.55);
    EXPECT_NEAR(lead->getPositionY(), up->to.y, 0.01f);
    world.runFor(1.8 - 0.55 + 0.02);
    EXPECT_NEAR(lead->getPositionY(), up->from.y, 10.f);
    EXPECT_EQ(lead->getOpacity(), 255);
}

}  // namespace
