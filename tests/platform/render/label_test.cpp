// Labels: FreeType glyphs inside the box the engine's metrics give, in the text colour, with per-letter
// sprites, outlines and the font fallback. Glyph shapes depend on the font, so tests check extents and colours.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/label.h"
#include "render/font.h"
#include "render_fixture.h"

using namespace rendertest;

namespace {

// Renders labels onto a small canvas and measures where ink falls and in which colours. Each test
// builds a label, passes it to draw, which places its box at a known corner, and compares the lit
// cells with the label's own metrics or with expected colours. Bounds and minimum counts are used
// instead of exact pictures, so the tests hold for different fonts.
class RenderLabel : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here keeps the test body from running, so the tests below may rely on a
        // fallback face being present.
        if (render::FontLibrary::instance().fallback() == nullptr) GTEST_SKIP() << "no label font in this build";
    }

    // The label alone at the origin of a root, its box from (x, y) up.
    render::Canvas draw(eng::Label* label, float x, float y, int w = 200, int h = 100) {
        // Overwrites the label's anchor and position, so the box's lower left corner lands exactly
        // on (x, y) and expected rectangles can be built from those numbers.
        label->setAnchorPoint({0, 0});
        label->setPosition(x, y);
        eng::Node* root = eng::Node::create();
        root->addChild(label);
        return render::renderTree(root, w, h);
    }

    static bool inside(const eng::Rect& inner, const eng::Rect& outer) {
        // Touching edges count as inside, since ink may reach the very border of the box.
        return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
    }

    testkit::World world;
};

}  // namespace

TEST_F(RenderLabel, GlyphsFillTheBoxTheMetricsGiveAndTheMetricsStay) {
    struct Case {
        const char* name;
        const char* text;
        float fontSize;
        eng::Size dimensions;
        eng::TextHAlignment h;
        float minLitWidth;  // at least this much of the line is inked
    };
    const Case cases[] = {
        {"free box", "HHHH", 20, {}, eng::TextHAlignment::Left, 30},
        {"two lines", "HH\nHHHH", 20, {}, eng::TextHAlignment::Left, 30},
        {"wide box, centred", "HH", 20, {120, 40}, eng::TextHAlignment::Center, 12},
        {"wide box, right", "HH", 20, {120, 40}, eng::TextHAlignment::Right, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Label* label = eng::Label::createWithSystemFont(c.text, "Arial", c.fontSize, c.dimensions, c.h);
        ASSERT_NE(label, nullptr);
        // Taken before drawing and compared afterwards, because rendering with real glyphs must
        // not change the size that layout code relies on.
        const eng::Size before = label->getContentSize();
        const render::Canvas canvas = draw(label, 10, 10);
        EXPECT_EQ(label->getContentSize(), before);
        const eng::Rect lit = litBounds(canvas);
        EXPECT_TRUE(inside(lit, {10, 10, before.width, before.height})) << lit.origin.x << "," << lit.origin.y << " "
                                                                        << lit.size.width << "x" << lit.size.height;
        EXPECT_GE(lit.size.width, c.minLitWidth);
        // The ink sits on the laid-out lines: within 2 points of the widest line's left edge and width.
        int widest = 0;
        for (int i = 1; i < label->getStringNumLines(); ++i)
            if (label->getLineWidth(i) > label->getLineWidth(widest)) widest = i;
        // The 10 is the x passed to draw; the line's offset inside the box comes on top of it and
        // carries the alignment.
        EXPECT_NEAR(lit.getMinX(), 10 + label->getLineOffsetX(widest), 2.f);
        EXPECT_NEAR(lit.getMaxX(), 10 + label->getLineOffsetX(widest) + label->getLineWidth(widest), 2.f);
    }
}

TEST_F(RenderLabel, InkTakesTheTextColourAndNodeColour) {
    eng::Label* label = eng::Label::createWithSystemFont("HHH", "", 30);
    label->setTextColor({255, 255, 0, 255});
    // Yellow text times this magenta gives 255, 0, 0. Either colour used alone would leave green
    // or blue in the ink, which the second count below rules out.
    label->setColor({255, 0, 255});
    const render::Canvas canvas = draw(label, 0, 0);
    // Solid ink is text colour times node colour; edges only blend toward black.
    EXPECT_GT(countCells(canvas, {0, 0, 200, 100}, [](eng::Color4B p) { return p == kRed; }), 20);
    EXPECT_EQ(countCells(canvas, {0, 0, 200, 100}, [](eng::Color4B p) { return p.g != 0 || p.b != 0; }), 0);
}

TEST_F(RenderLabel, LetterSpritesCarryTheirOwnColourAndVisibility) {
    eng::Label* label = eng::Label::createWithSystemFont("HHH", "", 40);
    label->getLetter(1)->setColor({0, 255, 0});
    label->getLetter(2)->setVisible(false);
    const render::Canvas canvas = draw(label, 0, 0);
    // All three letters are the same, so one advance divides the label into equal slots: the first
    // from 0, the second from one slot and the third from two.
    const float slot = eng::Label::advanceOf(U'H', 40);
    const float height = label->getContentSize().height;
    EXPECT_GT(countCells(canvas, {0, 0, slot, height}, [](eng::Color4B p) { return p == kWhite; }), 20);
    EXPECT_GT(countCells(canvas, {slot, 0, slot, height}, [](eng::Color4B p) { return p == kGreen; }), 20);
    // The hidden letter must leave its slot black, and the extra 10 points also catch ink running
    // past the end.
    EXPECT_EQ(countCells(canvas, {2 * slot, 0, slot + 10, height}, [](eng::Color4B p) { return p != kBlack; }), 0);
}

TEST_F(RenderLabel, OutlineAndShadowStayInsideTheBox) {
    // Both labels get the same fixed box, larger than the text, so the outline has room to grow
    // and the two ink widths can be compared.
    eng::Label* plain = eng::Label::createWithSystemFont("HH", "", 30, {80, 50});
    const eng::Rect plainInk = litBounds(draw(plain, 10, 10));
    eng::Label* styled = eng::Label::createWithSystemFont("HH", "", 30, {80, 50});
    styled->enableOutline({0, 0, 255, 255}, 3);
    styled->enableShadow({0, 255, 0, 255}, {2, -2}, 0);
    const render::Canvas canvas = draw(styled, 10, 10);
    const eng::Rect ink = litBounds(canvas);
    EXPECT_TRUE(inside(ink, {10, 10, 80, 50}));
    EXPECT_GT(ink.size.width, plainInk.size.width);
    EXPECT_GT(countCells(canvas, ink, [](eng::Color4B p) { return p == kBlue; }), 10);
    // The text and its outline cover most of a shadow moved by only 2 points, so a single pure
    // green cell is enough here.
    EXPECT_GT(countCells(canvas, ink, [](eng::Color4B p) { return p == kGreen; }), 0);
}

TEST_F(RenderLabel, TrueTypeLabelsUseTheirFontFileOrFallBack) {
    // Copies the fallback font's bytes into the content folder, which gives the test a font file
    // known to be usable. The placeholder beside it is empty and must resolve to the fallback
    // face, not to null.
    std::ifstream in(render::fallbackFontPath(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    world.writeContent("fonts/real.ttf", bytes.str());
    world.writeContent("fonts/placeholder.ttf", "");
    EXPECT_EQ(render::FontLibrary::instance().faceForContentFont("fonts/placeholder.ttf"),
              render::FontLibrary::instance().fallback());
    EXPECT_NE(render::FontLibrary::instance().faceForContentFont("fonts/real.ttf"), nullptr);
    for (const char* font : {"fonts/real.ttf", "fonts/placeholder.ttf"}) {
        SCOPED_TRACE(font);
        eng::Label* label = eng::Label::createWithTTF("Lumareef", font, 24);
        ASSERT_NE(label, nullptr);
        // Both fonts must produce a visible line, so a label with an unusable font file still
        // shows its text.
        EXPECT_GT(litBounds(draw(label, 0, 0)).size.width, 40.f);
    }
}
