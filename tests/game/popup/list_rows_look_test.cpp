// The list rows of the options, language, games-service and opinion popups: plain buttons whose pale picture
// covers the whole row and zooms while pressed.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "service_popups_fixture.h"

namespace {

class ListRowsLookTest : public popuptest::ServicePopupTest {};

TEST_F(ListRowsLookTest, EveryRowIsAPlainButtonCoveredByItsPictureThatZoomsWhenPressed) {
    struct Case {
        const char* name;
        ePOPUP_NUMBER kind;
        eng::Size row;
    };
    const Case cases[] = {
        {"options", ePOPUP_NUMBER_OPTION, {530, 80}},
        {"language", ePOPUP_NUMBER_LANGUAGE_CHANGE, {530, 80}},
        {"games service", ePOPUP_NUMBER_GOOGLE_PLAY, {530, 82}},
        {"opinion", ePOPUP_NUMBER_OPINION, {500, 113}},
    };
    const eng::Size picture(32, 32), pressedPicture(4, 4);  // "0.png" and "1px.png" on the test sheet
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        GamePopupBase* p = open(c.kind);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->getListView(), nullptr);
        ASSERT_FALSE(p->getListView()->getItems().empty());
        for (eng::ui::Widget* item : p->getListView()->getItems()) {
            auto* row = dynamic_cast<eng::ui::Button*>(item);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->getTag());
            EXPECT_FALSE(row->isScale9Enabled());
            EXPECT_TRUE(row->isPressedActionEnabled());
            EXPECT_EQ(row->getContentSize(), c.row);
            EXPECT_EQ(row->getNormalTextureSize(), picture);
            EXPECT_EQ(row->getRendererNormal()->getBoundingBox(), eng::Rect(0, 0, c.row.width, c.row.height));
            EXPECT_EQ(row->getRendererNormal()->getDisplayedOpacity(), 102);
        }
        // The first row, pressed: the pressed picture covers the row, grown by the zoom scale.
        auto* first = dynamic_cast<eng::ui::Button*>(p->getListView()->getItems().front());
        const eng::Vec2 centre = first->convertToWorldSpace(eng::Vec2(c.row.width * 0.5f, c.row.height * 0.5f));
        world.touchDown(centre);
        EXPECT_TRUE(first->getRendererClicked()->isVisible());
        EXPECT_FLOAT_EQ(first->getRendererClicked()->getScaleX(), c.row.width / pressedPicture.width + 0.1f);
        EXPECT_FLOAT_EQ(first->getRendererClicked()->getScaleY(), c.row.height / pressedPicture.height + 0.1f);
        world.touchCancel(centre);
        EXPECT_TRUE(first->getRendererNormal()->isVisible());
    }
}

}  // namespace
