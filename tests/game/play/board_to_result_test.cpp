// A cleared board's move into the result layout: the pause, the calls as it starts and once it is in place, the
// scale it ends at, and the bare move.
#include "play/board_to_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_math.h"
#include "engine/director.h"
#include "game/core/hub_flow_fixture.h"
#include "play/game_play_base.h"

namespace {

using lumareef::ResultScale;

// Puts a 600 by 600 board on the scene and counts the frames it steps through runTo, so that the
// calls of a move can be timed.
class BoardToResultTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        board = eng::Node::create();
        board->setContentSize({600.f, 600.f});
        board->setPosition({360.f, 692.f});
        world.scene()->addChild(board);
        // Taken once, while the board still has scale 1 and its starting place, so every later
        // check compares with the same target.
        target = GamePlayBase::fnResultLayoutTarget(*board);
        // The tests multiply by this scale and use 0 as a marker, so a target of 0 would make
        // their checks meaningless.
        ASSERT_GT(target.scale, 0.f);
    }

    // Frames until `seconds` since the move was asked for.
    void runTo(double seconds) {
        // The time is absolute and the frame count is kept between calls, so runTo(0.48) and then
        // runTo(1.0) ends at 1.0. The tiny allowance keeps rounding from adding a frame when the
        // time is an exact multiple.
        while (frames * world.frameDt() + 1e-9 < seconds) {
            world.step();
            ++frames;
        }
    }
    // A call made inside world.step() sees the count before that frame is added, so it reads one
    // frame early. The 1.5 frame tolerance in the timing checks covers this.
    double now() const { return frames * world.frameDt(); }

    eng::Node* board = nullptr;
    GamePlayBase::ResultLayoutTarget target;
    int frames = 0;
};

TEST_F(BoardToResultTest, AfterItsPauseTheBoardMovesAndScalesIntoTheLayoutBetweenItsTwoCalls) {
    struct Call {
        std::string what;
        double at;
        float scale;
    };
    std::vector<Call> calls;
    // With a pause of 0.5 s and a move of 0.25 s, the calls are due at 0.5 and 0.75. Each records
    // the scale at its moment, which shows whether it ran before the first change and after the
    // last.
    lumareef::moveBoardToResult(*board, 0.5f, 0.25f,
                                {.atStart = [&] { calls.push_back({"start", now(), board->getScale()}); },
                                 .then = [&] { calls.push_back({"then", now(), board->getScale()}); }});
    runTo(0.48);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(board->getScale(), 1.f);
    EXPECT_EQ(board->getPosition(), eng::Vec2(360.f, 692.f));
    runTo(1.0);
    ASSERT_EQ(calls.size(), 2u);
    const double frame = world.frameDt();
    EXPECT_EQ(calls[0].what, "start");
    EXPECT_NEAR(calls[0].at, 0.5, 1.5 * frame);
    EXPECT_EQ(calls[0].scale, 1.f);  // as the move begins
    EXPECT_EQ(calls[1].what, "then");
    EXPECT_NEAR(calls[1].at, 0.75, 1.5 * frame);
    EXPECT_FLOAT_EQ(calls[1].scale, target.scale);  // in place
    EXPECT_FLOAT_EQ(board->getScale(), target.scale);
    EXPECT_EQ(board->getPositionX(), 360.f);
    EXPECT_FLOAT_EQ(board->getPositionY(), target.centreY);
}

// AlwaysShrinks differs from Layout only where the board is not larger than the layout. For a
// layout scale s, a start of s ends at 0.5 s and a start of 0.5 s ends at 0.25 s, while a start of
// 2 s still ends at s.
TEST_F(BoardToResultTest, TheBoardEndsAtTheLayoutsScaleOrHalvesWhereItMustAlwaysShrink) {
    struct Case {
        const char* name;
        float start;  // times the layout's scale
        ResultScale rule;
        float end;  // times the board's start scale, or 0 for the layout's scale
    };
    const Case cases[] = {
        {"larger than the layout", 2.f, ResultScale::Layout, 0.f},
        {"smaller than the layout: it grows", 0.5f, ResultScale::Layout, 0.f},
        {"larger, always shrinking", 2.f, ResultScale::AlwaysShrinks, 0.f},
        {"as large, always shrinking", 1.f, ResultScale::AlwaysShrinks, 0.5f},
        {"smaller, always shrinking", 0.5f, ResultScale::AlwaysShrinks, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one board, so actions are stopped and the scale is set anew. The
        // position is not reset, so only the first case really travels; the others must stay at
        // the layout's height.
        board->stopAllActions();
        const float start = c.start * target.scale;
        board->setScale(start);
        lumareef::moveBoardToResult(*board, 0.1f, 0.2f, {}, c.rule);
        world.runFor(0.4);
        EXPECT_FLOAT_EQ(board->getScale(), c.end == 0.f ? target.scale : c.end * start);
        EXPECT_FLOAT_EQ(board->getPositionY(), target.centreY);
    }
}

TEST_F(BoardToResultTest, LessATenthOfTheLayoutsScaleButNoMoreThanTheViewsShareOfTheDesign) {
    // On the 720 x 1280 test view that share is 0.85; a board of height h has the layout's scale space / h.
    const float space = target.scale * 600.f;
    struct Case {
        const char* name;
        float height;
        float end;
    };
    const Case cases[] = {
        {"a tall board: the layout's less a tenth", space / 0.5f, 0.4f},
        {"a short board: the view's share", space / 2.f, 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->stopAllActions();
        board->setScale(1.f);
        board->setContentSize({600.f, c.height});
        lumareef::moveBoardToResult(*board, 0.1f, 0.2f, {}, ResultScale::LessATenthWithinView);
        world.runFor(0.4);
        EXPECT_FLOAT_EQ(board->getScale(), c.end);
        EXPECT_FLOAT_EQ(board->getPositionY(), target.centreY);
    }
}

TEST_F(BoardToResultTest, OnAScreenAtTheBoardsInverseScaleTheLayoutIsTakenTimesTheBoardsScaleUpToTheViewsCap) {
    // A taller phone: the view shows 640 x 1280 of the design, so the view's scale is below 1 and the cap (0.75 of
    // it) differs from the 0.75 it is checked against.
    eng::Director::getInstance()->getOpenGLView()->setFrameSize(720.f, 1440.f);
    const float view = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    ASSERT_LT(view, 0.95f);
    const GamePlayBase::ResultLayoutTarget layout = GamePlayBase::fnResultLayoutTarget(*board);
    const float cap = 0.75f / layout.scale;  // the board's scale at which the product reaches 0.75
    struct Case {
        const char* name;
        float start;
        float end;
    };
    const Case cases[] = {
        {"a small board: the layout's scale times its own", 0.5f * cap, 0.5f * cap * layout.scale},
        {"just under the cap", 0.98f * cap, 0.98f * cap * layout.scale},
        {"just over it: 0.75 of the view's scale", 1.02f * cap, 0.75f * view},
        {"well over it", 2.f * cap, 0.75f * view},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->stopAllActions();
        board->setPosition({360.f, 692.f});
        board->setScale(c.start);
        lumareef::moveBoardToResult(*board, 0.1f, 0.2f, {}, ResultScale::InInverseScaledScreen);
        world.runFor(0.4);
        EXPECT_FLOAT_EQ(board->getScale(), c.end);
        EXPECT_FLOAT_EQ(board->getPositionY(), c.start * layout.centreY);
        EXPECT_EQ(board->getPositionX(), 360.f);
    }
}

// With no pause, the first step must already change both scale and height. The further 0.5 s
// covers the whole move, after which no action may be left running on the board.
TEST_F(BoardToResultTest, WithoutAPauseOrACallTheMoveStartsAtTheNextFrame) {
    lumareef::moveBoardToResult(*board, 0.f, 0.5f);
    EXPECT_EQ(board->getNumberOfRunningActions(), 1u);
    world.step();
    EXPECT_NE(board->getScale(), 1.f);
    EXPECT_NE(board->getPositionY(), 692.f);
    world.runFor(0.5);
    EXPECT_FLOAT_EQ(board->getScale(), target.scale);
    EXPECT_FLOAT_EQ(board->getPositionY(), target.centreY);
    EXPECT_EQ(board->getNumberOfRunningActions(), 0u);
}

}  // namespace
