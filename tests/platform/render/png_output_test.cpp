// PNG files of canvases: what is written reads back pixel for pixel; a bad path fails with a reason.
#include "render/png_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/draw_node.h"
#include "engine/texture.h"
#include "render_fixture.h"

using namespace rendertest;

// Checks the PNG writer by a round trip and by a path that cannot be opened. A drawn canvas is
// written to the world's writable folder, read back as raw bytes, decoded by the engine's image
// class and compared with the canvas byte for byte.
TEST(RenderPng, WrittenPictureReadsBackExactly) {
    testkit::World world;
    eng::DrawNode* d = eng::DrawNode::create();
    d->drawSolidRect({2, 3}, {9, 7}, {1, 0.5f, 0, 1});
    d->drawDot({12, 12}, 2, {0, 0, 1, 0.5f});
    const render::Canvas canvas = render::renderTree(d, 16, 16);
    const std::string path = (world.writablePath() / "picture.png").string();
    std::string error;
    ASSERT_TRUE(render::writePng(canvas, path, error)) << error;

    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    eng::Image image;
    ASSERT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error)) << error;
    ASSERT_EQ(image.getWidth(), 16);
    ASSERT_EQ(image.getHeight(), 16);
    EXPECT_EQ(image.rgba(), canvas.rgba8());
    // Image rows count from the top, so world row 5 is row 16 - 1 - 5 = 10. Green 0.5 is 127.5 of
    // 255 and is rounded up to 128.
    EXPECT_EQ(image.pixel(5, 16 - 1 - 5), eng::Color4B(255, 128, 0, 255));
}

TEST(RenderPng, UnwritablePathFailsWithAReason) {
    testkit::World world;
    const render::Canvas canvas(4, 4);
    std::string error;
    // The folders in between do not exist.
    EXPECT_FALSE(render::writePng(canvas, (world.writablePath() / "no/such/folder/p.png").string(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}
