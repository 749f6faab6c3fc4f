// Pictures of a popup half-way through its opening: the fade reaches every button's pictures too, so the
// half-button bars, the OK bar and the close cross show half-faded like the rest of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "render/canvas.h"
#include "render/scene_renderer.h"
#include "service_popups_fixture.h"

namespace {

class PopupFadeLookTest : public popuptest::ServicePopupTest {
protected:
    // The screen pixel under a world point.
    eng::Color4B pixelAt(eng::Vec2 point) {
        const render::Canvas canvas = render::renderTree(world.scene(), 720, 1280);
        return canvas.color(int(point.x), canvas.height() - 1 - int(point.y));
    }
};

int channel(eng::Color4B c, int i) { return i == 0 ? c.r : i == 1 ? c.g : c.b; }

std::string text(eng::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST_F(PopupFadeLookTest, HalfWayThroughTheOpeningEveryButtonPictureIsHalfFaded) {
    struct Case {
        const char* name;
        ePOPUP_NUMBER kind;
        std::function<eng::ui::Button*(GamePopupBase*)> button;
    };
    const Case cases[] = {
        {"right half button", ePOPUP_NUMBER_CLOUD_SAVE_LOAD, [](GamePopupBase* p) { return p->getRightHalfBtn(); }},
        {"left half button", ePOPUP_NUMBER_CLOUD_SAVE_LOAD, [](GamePopupBase* p) { return p->getLeftHalfBtn(); }},
        {"OK bar", ePOPUP_NUMBER_CONGRATS, [](GamePopupBase* p) { return p->getOKBtn(); }},
        {"close cross", ePOPUP_NUMBER_CONGRATS, [](GamePopupBase* p) { return p->getCloseBtn(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        popuptest::openCaseFor(c.kind)->open(popups);
        world.runFor(0.075);  // half of the 0.15 s fade-in
        GamePopupBase* p = popup(c.kind);
        ASSERT_NE(p, nullptr);
        eng::ui::Button* button = c.button(p);
        ASSERT_NE(button, nullptr);
        const int opacity = button->getOpacity();
        ASSERT_GT(opacity, 60);
        ASSERT_LT(opacity, 200);
        // A point on the picture, off the caption in the middle.
        const eng::Size size = button->getContentSize();
        const eng::Vec2 point = button->convertToWorldSpace(eng::Vec2(size.width * 0.2f, size.height * 0.5f));

        const eng::Color4B seen = pixelAt(point);
        button->setVisible(false);
        const eng::Color4B behind = pixelAt(point);
        button->setVisible(true);
        button->setOpacity(255);
        const eng::Color4B opaque = pixelAt(point);
        button->setOpacity(uint8_t(opacity));

        // The picture is drawn at the button's opacity over what lies behind it.
        int contrast = 0;
        for (int i = 0; i < 3; ++i) {
            const int b = channel(behind, i), o = channel(opaque, i);
            contrast = std::max(contrast, std::abs(o - b));
            EXPECT_NEAR(channel(seen, i), b + (o - b) * opacity / 255.0, 3.0)
                << "seen " << text(seen) << ", behind " << text(behind) << ", opaque " << text(opaque);
        }
        EXPECT_GT(contrast, 30) << "the picture does not stand out: behind " << text(behind) << ", opaque "
                                << text(opaque);
    }
}

}  // namespace
