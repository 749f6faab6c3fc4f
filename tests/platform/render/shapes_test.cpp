// Draw-node primitives, layout backgrounds, and the stand-in pictures of particles, skeletons and 3D sprites.
#include <gtest/gtest.h>

#include "engine/draw_node.h"
#include "engine/particle_system.h"
#include "engine/sprite3d.h"
#include "engine/ui/layout.h"
#include "render_fixture.h"
#include "skeleton/skeleton_animation.h"

using namespace rendertest;

namespace {

// Renders nodes on small canvases, mostly 60 x 60, and compares the box of cells that are not
// black with a rectangle worked out by hand. Several tests render the same node before and after a
// change, so an empty or different box first shows what the change brought. The skeleton and model
// tests write small data files into a world, load the node by name and check only its box, not any
// detail inside it.
eng::Rect litOf(eng::Node* node, int size = 60) { return litBounds(render::renderTree(node, size, size)); }

constexpr eng::Color4F kRedF{1, 0, 0, 1};

}  // namespace

TEST(RenderDrawNode, PrimitivesCoverTheirShapes) {
    struct Case {
        const char* name;
        void (*draw)(eng::DrawNode*);
        eng::Rect expected;
    };
    // Strokes widen the box. The line of width 4 at y 20 covers 18 to 22 but stops at its ends, 5
    // and 35. The segment's radius of 3 also extends its ends, to 10 - 3 = 7 and 30 + 3 = 33, so
    // it is 26 wide. The polygon's border of 2 lies outside its corners: it starts at 8 and is 30
    // + 4 = 34 wide. The plain outline stays within its 20 x 20.
    const Case cases[] = {
        {"solid rect", [](eng::DrawNode* d) { d->drawSolidRect({10, 10}, {30, 20}, kRedF); }, {10, 10, 20, 10}},
        {"dot", [](eng::DrawNode* d) { d->drawDot({20, 20}, 5, kRedF); }, {15, 15, 10, 10}},
        {"line 4 wide", [](eng::DrawNode* d) {
             d->setLineWidth(4);
             d->drawLine({5, 20}, {35, 20}, kRedF);
         }, {5, 18, 30, 4}},
        {"segment with round ends", [](eng::DrawNode* d) { d->drawSegment({10, 20}, {30, 20}, 3, kRedF); }, {7, 17, 26, 6}},
        {"polygon with a border", [](eng::DrawNode* d) {
             const eng::Vec2 v[4] = {{10, 10}, {40, 10}, {40, 30}, {10, 30}};
             d->drawPolygon(v, 4, {0, 0, 1, 1}, 2, kRedF);
         }, {8, 8, 34, 24}},
        {"rect outline", [](eng::DrawNode* d) { d->drawRect({10, 10}, {30, 30}, kRedF); }, {10, 10, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::DrawNode* d = eng::DrawNode::create();
        c.draw(d);
        EXPECT_EQ(litOf(d), c.expected);
    }
    // A solid rect is exact, inside and out, and fades with the node's opacity.
    eng::DrawNode* d = eng::DrawNode::create();
    d->drawSolidRect({10, 10}, {30, 20}, kRedF);
    eng::Node* root = eng::Node::create();
    root->addChild(d);
    EXPECT_TRUE(allCells(render::renderTree(root, 40, 40), {10, 10, 20, 10}, kRed));
    // 51 is a fifth of 255, so over black the red falls to 51 while the canvas itself stays
    // opaque.
    d->setOpacity(51);
    EXPECT_EQ(cell(render::renderTree(root, 40, 40), 15, 15), eng::Color4B(51, 0, 0, 255));
}

TEST(RenderLayout, BackgroundColourFillsTheContentRect) {
    testkit::World world;
    eng::ui::Layout* layout = eng::ui::Layout::create();
    layout->setContentSize({20, 10});
    layout->setPosition(5, 5);
    // Size and position alone draw nothing; a background appears once a colour type is chosen.
    EXPECT_EQ(litOf(layout), eng::Rect());
    layout->setBackGroundColorType(eng::ui::Layout::BackGroundColorType::SOLID);
    layout->setBackGroundColor({0, 0, 255});
    layout->setBackGroundColorOpacity(255);
    EXPECT_EQ(litOf(layout), eng::Rect(5, 5, 20, 10));
}

TEST(RenderParticles, LivingParticlesAreQuadsAtTheEmitter) {
    testkit::World world;
    eng::ParticleSystem* system = eng::ParticleSystem::createWithTotalParticles(10);
    system->setStartSize(8);
    system->setStartColor({0, 1, 0, 1});
    // Equal start and end colours make the colour independent of a particle's age.
    system->setEndColor({0, 1, 0, 1});
    system->setPosition(30, 20);
    // The emitter joins the running scene because it has to advance with the world's steps before
    // it has particles to draw.
    world.scene()->addChild(system);
    EXPECT_EQ(litBounds(render::renderRunningScene()), eng::Rect());  // nothing emitted yet
    world.step(8);
    ASSERT_GT(system->getParticleCount(), 0);
    const render::Canvas canvas = render::renderRunningScene();
    // A quad of size 8 centred on (30, 20) starts at (30 - 4, 20 - 4). No speed is set here, and
    // all living particles lie on these same cells, so their number does not matter.
    EXPECT_EQ(litBounds(canvas), eng::Rect(26, 16, 8, 8));
    EXPECT_EQ(cell(canvas, 30, 20), kGreen);
}

TEST(RenderSkeleton, PoseBoxStandsForTheSkeleton) {
    testkit::World world;
    world.writeContent("img/fire.json", R"({"skeleton": {"x": -20, "y": 0, "width": 40, "height": 30},
        "animations": {"normal": {"duration": 1}}})");
    world.writeContent("img/fire.atlas", "page fire.png\nregion body 0 0 40 30\n");
    skel::SkeletonAnimation* fire = skel::SkeletonAnimation::createWithJsonFile("img/fire.json", "img/fire.atlas");
    ASSERT_NE(fire, nullptr);
    fire->setPosition(30, 10);
    EXPECT_EQ(litOf(fire), eng::Rect());  // not posed yet
    // A step of zero is enough: the update sets the pose, and with it the box, without advancing
    // the time.
    fire->update(0);
    // The skeleton's box runs from x -20 to 20 and from y 0 to 30, so at (30, 10) it covers 10 to
    // 50 and 10 to 40.
    EXPECT_EQ(litOf(fire), eng::Rect(10, 10, 40, 30));
}

TEST(RenderSprite3D, ModelBoxForeshortensWithItsTurn) {
    testkit::World world;
    // Two opposite corners are enough, since only the box around the vertices counts: 20 wide, 10
    // high and without depth.
    world.writeContent("img/box.obj", "v -10 -5 0\nv 10 5 0\n");
    plainPicture(world, "img/box.png", 4, 4, kRed);
    struct Case {
        const char* name;
        eng::Vec3 turn;
        eng::Rect expected;
    };
    // The cosine of 60 degrees is 0.5, so the width of 20 shrinks to 10 about x 30, from 25 to 35.
    // At 180 degrees it is -1, which mirrors the box onto itself. Turned 90 about x, a box without
    // depth has no height left to light a cell.
    const Case cases[] = {
        {"facing", {0, 0, 0}, {20, 25, 20, 10}},
        {"turned 60 about y: half as wide", {0, 60, 0}, {25, 25, 10, 10}},
        {"half turn about y: mirrored, same box", {0, 180, 0}, {20, 25, 20, 10}},
        {"edge-on about x", {90, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite3D* model = eng::Sprite3D::create("img/box.obj", "img/box.png");
        ASSERT_NE(model, nullptr);
        model->setAnchorPoint({0.5f, 0.5f});
        model->setPosition(30, 30);
        model->setRotation3D(c.turn);
        EXPECT_EQ(litOf(model), c.expected);
    }
}

TEST(RenderSprite3D, ADeepBoxTurnedAQuarterAboutXShowsItsDepth) {
    testkit::World world;
    // 20 wide, 4 high, 10 deep: lying flat, it faces the screen once turned 90 about x.
    world.writeContent("img/tile.obj", "v -10 -2 -5\nv 10 2 5\n");
    plainPicture(world, "img/tile.png", 4, 4, kRed);
    eng::Sprite3D* model = eng::Sprite3D::create("img/tile.obj", "img/tile.png");
    ASSERT_NE(model, nullptr);
    model->setAnchorPoint({0.5f, 0.5f});
    model->setPosition(30, 30);
    EXPECT_EQ(litOf(model), eng::Rect(20, 28, 20, 4));
    model->setRotation3D({90, 0, 0});
    // The depth of 10 now stands where the height of 4 was, so the box starts at 30 - 5 = 25
    // instead of 30 - 2 = 28.
    EXPECT_EQ(litOf(model), eng::Rect(20, 25, 20, 10));
    model->setRotation3D({90, 0, 180});
    // Another half turn about z maps a box centred on its position onto itself.
    EXPECT_EQ(litOf(model), eng::Rect(20, 25, 20, 10));
}

TEST(RenderSprite3D, ATurnedParentSqueezesWhatItCarriesAboutItsAnchor) {
    testkit::World world;
    world.writeContent("img/box.obj", "v -10 -5 0\nv 10 5 0\n");
    plainPicture(world, "img/box.png", 4, 4, kRed);
    struct Case {
        const char* name;
        eng::Vec3 turn;
        eng::Rect expected;
    };
    // The carrier is 20 x 10 at (20, 25), anchored at its bottom-right corner; the model fills it.
    const Case cases[] = {
        {"flat", {0, 0, 0}, {20, 25, 20, 10}},
        {"60 about y: half as wide, toward the anchor", {0, 60, 0}, {30, 25, 10, 10}},
        {"edge-on", {0, 90, 0}, {}},
        {"half turn: over the anchor edge", {0, 180, 0}, {40, 25, 20, 10}},
        {"60 about x: half as high, toward the anchor", {60, 0, 0}, {20, 25, 20, 5}},
    };
    // Measured from the anchor at (40, 25), the carrier spans x -20 to 0 and y 0 to 10. A turn of
    // 60 about y halves the x span to -10 to 0, so the box starts at 30; a turn of 180 flips it to
    // 0 to 20, so it starts at 40. A turn of 60 about x halves the height to 5 and keeps the
    // bottom at 25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* carrier = eng::Node::create();
        carrier->setContentSize({20, 10});
        carrier->setAnchorPoint({1, 0});
        carrier->setPosition(40, 25);
        eng::Sprite3D* model = eng::Sprite3D::create("img/box.obj", "img/box.png");
        ASSERT_NE(model, nullptr);
        model->setAnchorPoint({0.5f, 0.5f});
        model->setPosition(10, 5);
        carrier->addChild(model);
        // Only the carrier is turned. The model keeps its own rotation, so its squeeze can come
        // only through the parent.
        carrier->setRotation3D(c.turn);
        EXPECT_EQ(litOf(carrier), c.expected);
    }
}
