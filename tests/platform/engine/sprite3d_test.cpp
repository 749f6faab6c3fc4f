// Sprite3D: model bounds from the vertex records of an .obj file, textures and 3D rotation.
#include "engine/sprite3d.h"

#include <gtest/gtest.h>

#include "engine/action_interval.h"
#include "engine/log.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

// A box 2 wide, 3 high and 4 deep, with the records a modelling tool writes around the vertices.
constexpr const char* kBox =
    "# box\r\n"
    "mtllib box.mtl\n"
    "o Box\n"
    "v -1.0 -1.5 -2.0\n"
    "v 1.0 -1.5 -2.0\n"
    "  v\t1.0 1.5 2.0 1.0\n"
    "v -1 +1.5 2\n"
    "vt 0.5 9.0\n"
    "vn 0 0 99\n"
    "usemtl skin\n"
    "f 1/1/1 2/1/1 3/1/1\n";

}  // namespace

TEST(Sprite3DTest, BoundsComeFromTheVertexRecords) {
    World world;
    world.writeContent("game/folding/box.obj", kBox);
    Sprite3D* box = Sprite3D::create("game/folding/box.obj");
    ASSERT_NE(box, nullptr);
    // The four v records count, including the indented one with a tab and a fourth number. The vt
    // and vn records hold 9 and 99, which would stretch the bounds below if they were taken for
    // vertices.
    EXPECT_EQ(box->getVertexCount(), 4u);
    EXPECT_EQ(box->getModelBounds(), (AABB{{-1, -1.5f, -2}, {1, 1.5f, 2}}));
    // Width and height of the bounds: 1 - (-1) = 2 and 1.5 - (-1.5) = 3. The depth of 4 plays no
    // part.
    EXPECT_EQ(box->getContentSize(), Size(2, 3));
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.5f));  // centred on its origin
}

TEST(Sprite3DTest, TheAnchorIsTheModelsOrigin) {
    World world;
    world.writeContent("m/corner.obj", "v 0 0 0\nv 4 2 1\n");
    world.writeContent("m/offset.obj", "v -1 -3 0\nv 3 1 0\n");
    world.writeContent("m/flat.obj", "v -1 5 0\nv 3 5 2\n");
    EXPECT_EQ(Sprite3D::create("m/corner.obj")->getAnchorPoint(), Vec2(0.f, 0.f));
    // The anchor is the origin's place within the bounds, as a fraction: x runs from -1 to 3, so 1
    // / 4 = 0.25, and y from -3 to 1, so 3 / 4 = 0.75.
    EXPECT_EQ(Sprite3D::create("m/offset.obj")->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(Sprite3D::create("m/flat.obj")->getAnchorPoint(), Vec2(0.25f, 0.5f));  // no height: the middle
}

TEST(Sprite3DTest, MissingOrEmptyModelsMakeNothing) {
    World world;
    LogCapture::instance().setEchoToStderr(false);
    struct Case {
        const char* name;
        const char* file;
        const char* content;  // null: not written
        const char* line;
    };
    // The line with two numbers is the only vertex of its model, so skipping it leaves nothing to
    // build from and create gives null there as well.
    const Case cases[] = {
        {"missing", "m/none.obj", nullptr, "### Sprite3D: model \"m/none.obj\" not found ###"},
        {"empty", "m/empty.obj", "", "### Sprite3D: model \"m/empty.obj\" has no vertices ###"},
        {"faces only", "m/faces.obj", "vt 1 2\nf 1 2 3\n", "### Sprite3D: model \"m/faces.obj\" has no vertices ###"},
        {"short vertex", "m/short.obj", "v 1 2\n",
         "### Sprite3D: 1 malformed vertex lines skipped in \"m/short.obj\" ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null content leaves the file missing, while an empty string writes an empty file; the
        // two are logged differently.
        if (c.content != nullptr) world.writeContent(c.file, c.content);
        EXPECT_EQ(Sprite3D::create(c.file), nullptr);
        EXPECT_TRUE(world.logged(c.line));
    }
}

TEST(Sprite3DTest, TexturesComeFromTheCache) {
    World world;
    LogCapture::instance().setEchoToStderr(false);
    world.writeContent("m/box.obj", kBox);
    world.writePng("m/box_1.png", 16, 16);
    Sprite3D* box = Sprite3D::create("m/box.obj", "m/box_1.png");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getTexture(), nullptr);
    EXPECT_EQ(box->getTexture(), TextureCache::instance().getTextureForKey("m/box_1.png"));

    Texture2D* kept = box->getTexture();
    // A path that cannot be read keeps the old texture, whereas the null pointer further down
    // takes it away.
    box->setTexture("m/none.png");
    EXPECT_EQ(box->getTexture(), kept);
    EXPECT_TRUE(world.logged("### Sprite3D: texture \"m/none.png\" cannot be read ###"));
    // The cast picks the overload that takes a texture rather than a path.
    box->setTexture(static_cast<Texture2D*>(nullptr));
    EXPECT_EQ(box->getTexture(), nullptr);
}

TEST(Sprite3DTest, TurnsInThreeDimensions) {
    World world;
    world.writeContent("m/box.obj", kBox);
    Sprite3D* box = Sprite3D::create("m/box.obj");
    ASSERT_NE(box, nullptr);
    world.scene()->addChild(box);
    box->setRotation3D({90, 0, 0});
    // RotateTo starts from the current rotation, so each axis moves on its own: halfway, x has
    // gone from 90 to 45 and y from 0 to 90.
    box->runAction(RotateTo::create(0.5f, Vec3(0, 180, 0)));
    world.step(16);
    EXPECT_EQ(box->getRotation3D(), Vec3(45, 90, 0));
    world.step(16);
    EXPECT_EQ(box->getRotation3D(), Vec3(0, 180, 0));
    // RotateBy adds to the rotation reached so far, so y stays at 180. Sixteen steps were half of
    // the 0.5 second turn, so they cover the whole of this 0.25 second one.
    box->runAction(RotateBy::create(0.25f, Vec3(0, 0, 80)));
    world.step(16);
    EXPECT_EQ(box->getRotation3D(), Vec3(0, 180, 80));
}
