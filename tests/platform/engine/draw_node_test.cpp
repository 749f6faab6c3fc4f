// DrawNode: each drawing call is recorded as one primitive with its geometry and colours.
#include "engine/draw_node.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "support/world.h"

using namespace eng;
using testkit::World;
using Kind = DrawPrimitive::Kind;

TEST(DrawNodeTest, RecordsEachPrimitive) {
    World world;
    DrawNode* node = DrawNode::create();
    const Color4F red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    node->setLineWidth(2);
    // The line takes its width from setLineWidth(), 2 here, while drawSegment() below brings its
    // own, 3.
    node->drawLine({0, 0}, {10, 0}, red);
    node->drawSegment({0, 0}, {0, 10}, 3, green);
    const Vec2 square[] = {{1, 1}, {79, 1}, {79, 79}, {1, 79}};
    node->drawPolygon(square, 4, green, 0, {0, 0, 0, 0});
    // A count of 3 takes only the first three of the four points.
    node->drawSolidPoly(square, 3, blue);
    node->drawDot({50, 50}, 4, red);
    node->drawRect({0, 0}, {20, 10}, blue);
    node->drawSolidRect({0, 0}, {20, 10}, red);

    const std::vector<DrawPrimitive>& p = node->getPrimitives();
    // Stops the test here on a wrong count, because the checks below index up to p[6].
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0].kind, Kind::Line);
    EXPECT_EQ(p[0].points, (std::vector<Vec2>{{0, 0}, {10, 0}}));
    EXPECT_EQ(p[0].border, red);
    EXPECT_FLOAT_EQ(p[0].width, 2);
    EXPECT_EQ(p[1].kind, Kind::Segment);
    EXPECT_FLOAT_EQ(p[1].width, 3);
    EXPECT_EQ(p[1].fill, green);
    EXPECT_EQ(p[2].kind, Kind::Polygon);
    EXPECT_EQ(p[2].points, std::vector<Vec2>(square, square + 4));
    EXPECT_EQ(p[2].fill, green);
    EXPECT_FLOAT_EQ(p[2].width, 0);
    EXPECT_EQ(p[3].kind, Kind::Polygon);
    EXPECT_EQ(p[3].points.size(), 3u);
    EXPECT_EQ(p[3].fill, blue);
    EXPECT_EQ(p[4].kind, Kind::Dot);
    EXPECT_EQ(p[4].points, (std::vector<Vec2>{{50, 50}}));
    EXPECT_EQ(p[5].kind, Kind::Rect);
    // Two opposite corners are expanded to four points, going round from the first corner: (0,0),
    // (20,0), (20,10), (0,10).
    EXPECT_EQ(p[5].points, (std::vector<Vec2>{{0, 0}, {20, 0}, {20, 10}, {0, 10}}));
    EXPECT_EQ(p[5].border, blue);
    EXPECT_EQ(p[6].kind, Kind::Polygon);
    // A solid rectangle is stored as a polygon with the same four points as the outlined one. The
    // outline keeps its colour in border, the solid one in fill.
    EXPECT_EQ(p[6].points, p[5].points);
    EXPECT_EQ(p[6].fill, red);

    // Drawing leaves the content size alone.
    EXPECT_EQ(node->getContentSize(), Size());
    node->clear();
    EXPECT_TRUE(node->getPrimitives().empty());
}

TEST(DrawNodeTest, PolygonsNeedThreeVertices) {
    World world;
    LogCapture::instance().setEchoToStderr(false);
    DrawNode* node = DrawNode::create();
    const Vec2 two[] = {{0, 0}, {1, 1}};
    node->drawPolygon(two, 2, {1, 1, 1, 1}, 1, {1, 1, 1, 1});
    // A null array counts as no points whatever the count says, so the message reports 0 and not
    // 5.
    node->drawSolidPoly(nullptr, 5, {1, 1, 1, 1});
    EXPECT_TRUE(node->getPrimitives().empty());
    EXPECT_TRUE(world.logged("### DrawNode: a polygon needs at least 3 vertices, got 2 ###"));
    EXPECT_TRUE(world.logged("### DrawNode: a polygon needs at least 3 vertices, got 0 ###"));
}

TEST(DrawNodeTest, DrawnBoundsIncludeRoundEnds) {
    World world;
    DrawNode* node = DrawNode::create();
    EXPECT_EQ(node->getDrawnBounds(), Rect());
    node->drawLine({10, 10}, {30, 20}, {1, 1, 1, 1});
    // The two end points alone give the box: x from 10 to 30 and y from 10 to 20, so 20 by 10.
    EXPECT_EQ(node->getDrawnBounds(), Rect(10, 10, 20, 10));
    node->drawDot({0, 40}, 5, {1, 1, 1, 1});
    // The dot reaches 5 units each way from (0, 40), so x runs from -5 to 5 and y from 35 to 45.
    // Joined with the line's box this gives x from -5 to 30 and y from 10 to 45, so 35 by 35.
    EXPECT_EQ(node->getDrawnBounds(), Rect(-5, 10, 35, 35));
}
