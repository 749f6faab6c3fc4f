// Grid node and grid effects: progress, the liquid and page-turn vertices, and what stays on the node.
#include "engine/grid_actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/node_grid.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

NodeGrid* addGrid(World& world, Size content) {
    NodeGrid* grid = NodeGrid::create();
    grid->setContentSize(content);
    world.scene()->addChild(grid);
    return grid;
}

}  // namespace

TEST(GridTest, GridCoversTheNodeOrItsRect) {
    World world;
    Grid3D* grid = Grid3D::create({8, 7}, {0, 0, 80, 70});
    EXPECT_EQ(grid->getColumns(), 8);
    EXPECT_EQ(grid->getRows(), 7);
    EXPECT_EQ(grid->getStep(), Vec2(10, 10));
    EXPECT_EQ(grid->getOriginalVertex(8, 7), Vec3(80, 70, 0));
    EXPECT_EQ(grid->getVertex(9, 0), Vec3());  // outside
    EXPECT_TRUE(grid->isUndeformed());

    NodeGrid* node = NodeGrid::create();
    node->setContentSize({200, 100});
    EXPECT_EQ(node->getGridRect(), Rect(0, 0, 200, 100));
    node->setGridRect({10, 10, 50, 50});
    EXPECT_EQ(node->getGridRect(), Rect(10, 10, 50, 50));
}

TEST(GridTest, LiquidMovesInnerVerticesAlongSines) {
    World world;
    NodeGrid* node = addGrid(world, {80, 70});
    Liquid* liquid = Liquid::create(3.f, {8, 7}, 1, 5.f);
    node->runAction(RepeatForever::create(liquid));
    world.step(48);  // 0.75 s of 3 s
    Grid3D* grid = node->getGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getGridSize(), Size(8, 7));
    EXPECT_FLOAT_EQ(liquid->getProgress(), 0.25f);

    struct Case {
        int x, y;
        bool moves;
    };
    const Case cases[] = {{0, 0, false}, {8, 3, false}, {4, 7, false}, {1, 1, true}, {7, 6, true}, {4, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const Vec3 rest = grid->getOriginalVertex(c.x, c.y);
        const Vec3 v = grid->getVertex(c.x, c.y);
        // A quarter of the way, the phase is a quarter wave: sin(pi/2 + p * 0.01) = cos(p * 0.01).
        const float dx = c.moves ? float(std::cos(rest.x * 0.01) * 5) : 0.f;
        const float dy = c.moves ? float(std::cos(rest.y * 0.01) * 5) : 0.f;
        EXPECT_NEAR(v.x, rest.x + dx, 1e-4);
        EXPECT_NEAR(v.y, rest.y + dy, 1e-4);
        EXPECT_FLOAT_EQ(v.z, 0);
    }

    // Repeated for ever, each run brings a fresh grid and the waves go on where they were 3 s before.
    RefPtr<Grid3D> first = grid;
    const Vec3 earlier = grid->getVertex(1, 1);
    world.runFor(3);
    ASSERT_NE(node->getGrid(), nullptr);
    EXPECT_NE(node->getGrid(), first.get());
    EXPECT_EQ(node->getGrid()->getVertex(1, 1), earlier);
    // Removed with clean-up: the effect is stopped before its end and takes its grid away.
    RefPtr<NodeGrid> keep = node;
    node->removeFromParent();
    EXPECT_EQ(node->getGrid(), nullptr);
}

// Vertices are worked out when read: read once after many frames, they equal vertices read after every frame,
// bit for bit, even when the effect's amplitude changes or the effect ends before the reading.
TEST(GridTest, VerticesReadLateEqualVerticesReadEveryFrame) {
    World world;
    NodeGrid* watched = addGrid(world, {80, 70});
    NodeGrid* unread = addGrid(world, {80, 70});
    Liquid* watchedWaves = Liquid::create(3.f, {8, 7}, 2, 5.f);
    Liquid* unreadWaves = Liquid::create(3.f, {8, 7}, 2, 5.f);
    watched->runAction(watchedWaves);
    unread->runAction(unreadWaves);
    const auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_NE(watched->getGrid(), nullptr);
        ASSERT_NE(unread->getGrid(), nullptr);
        for (int x = 0; x <= 8; ++x)
            for (int y = 0; y <= 7; ++y) {
                const Vec3 a = watched->getGrid()->getVertex(x, y);
                const Vec3 b = unread->getGrid()->getVertex(x, y);
                ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << x << "," << y;
            }
    };
    for (int frame = 0; frame < 57; ++frame) {
        world.step(1);
        watched->getGrid()->getVertex(3, 3);
    }
    expectSame("mid-way");
    EXPECT_FALSE(unread->getGrid()->isUndeformed());

    // The amplitude set after a frame shows from the next frame on, read or not.
    world.step(1);
    watched->getGrid()->getVertex(3, 3);
    watchedWaves->setAmplitude(9.f);
    unreadWaves->setAmplitude(9.f);
    expectSame("amplitude changed after the frame");
    world.step(1);
    watched->getGrid()->getVertex(3, 3);
    world.step(1);
    expectSame("amplitude changed before the frame");

    // A vertex set by hand lands on the latest frame's vertices and stays until the next frame.
    world.step(1);
    watched->getGrid()->getVertex(3, 3);
    watched->getGrid()->setVertex(2, 2, Vec3(1, 2, 3));
    unread->getGrid()->setVertex(2, 2, Vec3(1, 2, 3));
    expectSame("vertex set by hand");
    EXPECT_EQ(unread->getGrid()->getVertex(2, 2), Vec3(1, 2, 3));

    // At the end the effect is gone, its last grid stays and is read afterwards.
    world.runFor(3);
    EXPECT_EQ(watched->getNumberOfRunningActions(), 0u);
    expectSame("after the end");
    const Vec3 rest = unread->getGrid()->getOriginalVertex(4, 4);
    const double phase = 2.0 * std::numbers::pi * 2;
    const Vec3 last = unread->getGrid()->getVertex(4, 4);
    EXPECT_EQ(last.x, float(rest.x + std::sin(phase + rest.x * 0.01) * 9.0));
    EXPECT_EQ(last.y, float(rest.y + std::sin(phase + rest.y * 0.01) * 9.0));
}

TEST(GridTest, PageTurnProgressesAndLeavesItsGridAtTheEnd) {
    World world;
    NodeGrid* node = addGrid(world, {150, 100});
    PageTurn3D* turn = PageTurn3D::create(2.f, {15, 10});
    node->runAction(turn);
    RefPtr<PageTurn3D> watch = turn;

    world.step(32);
    EXPECT_FLOAT_EQ(turn->getProgress(), 0.25f);
    Grid3D* grid = node->getGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getGridSize(), Size(15, 10));
    // The bottom-right corner has lifted; the top-left one still lies flat.
    EXPECT_GT(grid->getVertex(15, 0).z, 0.f);
    EXPECT_EQ(grid->getVertex(0, 10), grid->getOriginalVertex(0, 10));

    world.step(96);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(turn->getProgress(), 1.f);
    ASSERT_EQ(node->getGrid(), grid);  // the engine leaves the turned page's grid in place
    // Turned over: every vertex lies flat at twice the curl radius (a diagonal / 8), mirrored past the
    // top-left edge; the top-left corner moves back along the diagonal by half the cylinder's girth.
    const double diagonal = std::sqrt(150.0 * 150 + 100.0 * 100);
    const double halfTurn = std::numbers::pi * diagonal / 8;
    for (int x = 0; x <= 15; x += 5)
        for (int y = 0; y <= 10; y += 5) EXPECT_NEAR(grid->getVertex(x, y).z, diagonal / 4, 1e-3);
    EXPECT_NEAR(grid->getVertex(0, 10).x, -150 / diagonal * halfTurn, 1e-3);
    EXPECT_NEAR(grid->getVertex(0, 10).y, 100 + 100 / diagonal * halfTurn, 1e-3);
}

TEST(GridTest, StoppingAPageTurnEarlyClearsTheGrid) {
    World world;
    NodeGrid* node = addGrid(world, {150, 100});
    node->runAction(PageTurn3D::create(2.f, {15, 10}));
    world.runFor(1);
    ASSERT_NE(node->getGrid(), nullptr);
    EXPECT_FALSE(node->getGrid()->isUndeformed());
    node->stopAllActions();
    EXPECT_EQ(node->getGrid(), nullptr);
}

TEST(GridTest, EffectsOnAPlainNodeOnlyKeepTime) {
    World world;
    LogCapture::instance().setEchoToStderr(false);
    Node* plain = Node::create();
    world.scene()->addChild(plain);
    Liquid* liquid = Liquid::create(1.f, {4, 4}, 2, 3.f);
    plain->runAction(liquid);
    EXPECT_TRUE(world.logged("### Liquid: the target is not a NodeGrid, nothing is deformed ###"));
    RefPtr<Liquid> watch = liquid;
    world.step(32);
    EXPECT_FLOAT_EQ(liquid->getProgress(), 0.5f);
    EXPECT_EQ(liquid->getGrid(), nullptr);
    Liquid* copy = liquid->clone();
    EXPECT_EQ(copy->getWaves(), 2u);
    EXPECT_FLOAT_EQ(copy->getAmplitude(), 3.f);
    EXPECT_EQ(copy->getGridSize(), Size(4, 4));
}
