// Tests of the one-button popups' OK binding: a tap on OK reaches the popup's own close handler.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "popup/popup_ok_button.h"
#include "popup_fixture.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Checks the OK binding with a probe popup that records each call to its close handler instead of
// closing. A test builds the popup with or without its OK bar, binds it through okButtonCloses,
// which returns the bound button or null, then taps and reads the two recorded lists.
class OkProbePopup : public GamePopupBase {
public:
    void CBCloseBtn(eng::Ref* sender, TouchEventType event) {
        senders.push_back(sender);
        events.push_back(event);
    }
    const char* typeName() const override { return "OkProbePopup"; }
    std::vector<eng::Ref*> senders;
    std::vector<TouchEventType> events;
};

class PopupOkButtonTest : public popuptest::PopupTest {
protected:
    // The OK button exists only after fnOneBtnBGCreate, so passing false gives the popup with
    // nothing to bind. The second of run time comes after the popup is in the scene and visible.
    OkProbePopup* shownPopup(bool withFrame) {
        auto* popup = new OkProbePopup();
        if (withFrame) {
            popup->fnCreatePopupBG("Title", eng::Size(630.f, 395.f), eng::Color3B::white(), true, 0.f,
                                   eng::Color3B::white());
            popup->fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
        }
        world.scene()->addChild(popup);
        popup->setVisible(true);
        world.runFor(1.0);
        return popup;
    }
};

}  // namespace

TEST_F(PopupOkButtonTest, ATapOnOkReachesThePopupsCloseHandlerWithTheButtonAsSender) {
    OkProbePopup* popup = shownPopup(true);
    ASSERT_NE(popup->getOKBtn(), nullptr);
    EXPECT_EQ(lumareef::okButtonCloses(*popup), popup->getOKBtn());
    world.tap(popup->getOKBtn());
    ASSERT_FALSE(popup->events.empty());
    EXPECT_EQ(popup->events.back(), TouchEventType::ENDED);
    // One tap may report several events, so the last must be ENDED and each sender is checked.
    for (eng::Ref* sender : popup->senders) EXPECT_EQ(sender, popup->getOKBtn());
    // The close button is not bound by it.
    const size_t seen = popup->events.size();
    world.tap(popup->getCloseBtn());
    EXPECT_EQ(popup->events.size(), seen);
}

TEST_F(PopupOkButtonTest, WithoutAnOkButtonThereIsNothingToBind) {
    OkProbePopup* popup = shownPopup(false);
    EXPECT_EQ(lumareef::okButtonCloses(*popup), nullptr);
    EXPECT_TRUE(popup->events.empty());
}
