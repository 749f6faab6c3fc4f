// The shared question frame: building, captions, body and the wiring of its three buttons.
#include "popup/confirm_popup.h"

#include "core/game_button_mgr.h"
#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_base.h"

namespace lumareef {

// Builds the shared two-button question popup and connects its buttons. buildConfirmPopup comes
// first, because wireConfirmPopup looks up the frame and buttons it made and skips those that are
// null. The caller supplies both handlers; popupPressFeedback is a helper for them and ignores a
// sender that is not a button.
void popupPressFeedback(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    if (button != nullptr) GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(button, event, false, nullptr);
}

void buildConfirmPopup(GamePopupBase* popup, int title) {
    popup->fnCreateCurtain();
    popup->fnCreatePopupBG(popupText(title), kPlainPopupSize, eng::Color3B::white(), true, 0.f,
                           eng::Color3B::white());
    // The left button is 315 wide and the right one takes what remains of the frame's width, so
    // the two fill the bottom edge.
    popup->fnTwoBtnCreate(eng::Size(315.f, 92.f), eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57),
                          eng::Color3B(81, 159, 165), eng::Color3B(57, 57, 57));
}

eng::Label* wireConfirmPopup(GamePopupBase* popup, const ConfirmTexts& texts, PopupPress close, PopupPress action) {
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    if (eng::ui::Button* button = popup->getCloseBtn()) button->addTouchEventListener(close);
    if (eng::ui::Button* button = popup->getLeftHalfBtn()) {
        // The close handler is copied here because the corner button holds it too; the action has
        // a single user and is moved.
        button->addTouchEventListener(close);
        labels->fnFontName(button, popupText(texts.left), 38, eng::Color3B::white());
    }
    if (eng::ui::Button* button = popup->getRightHalfBtn()) {
        button->addTouchEventListener(std::move(action));
        labels->fnFontName(button, popupText(texts.right), 38, eng::Color3B::white());
    }
    // The buttons are wired before this check, so they work even when the frame or the body label
    // is missing and null is returned.
    eng::Scale9Sprite* frame = popup->getPopupBG();
    if (frame == nullptr) return nullptr;
    eng::Label* body = labels->fnLabelCreate(popupText(texts.body), "", texts.bodySize, eng::Size(),
                                             eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (body == nullptr) return nullptr;
    const eng::Size size = frame->getContentSize();
    body->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The position is in the frame's own unscaled coordinates, so half of its content size is the
    // middle at any screen scale.
    body->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    frame->addChild(body);
    return body;
}

}  // namespace lumareef
