// The event notices' shared frame, light, tag and text.
#include "meta/event_notice_nodes.h"

#include "base/text_format.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_base.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace lumareef::event_notice {

namespace {

// Builds and drives the parts that the event notices have in common, keeping no state of its own.
// The frame is made in two stages: buildAnnouncementFrame creates it, and dressAnnouncementFrame
// later adjusts the buttons and title found on the popup. The add functions hang a new node on the
// given parent and return null when the parent or the picture or label is missing. A tap on OK
// runs through closeSilently, which closes the popup only if guardedPress accepts the touch.
constexpr int kTitleText = 335;
constexpr int kOkText = 293;
// Out of 255, so the frame shows at about 90 %.
constexpr uint8_t kFrameOpacity = 229;
const eng::Size kFrameSize{630.f, 500.f};
const eng::Size kBarSize{630.f, 92.f};
const eng::Color4B kTitleColour{255, 98, 65, 255};
constexpr float kLightTurnSeconds = 30.f;

GameLabelMgr* labels() { return GameLabelMgr::getShareGameLabelMgr(); }

}  // namespace

void buildAnnouncementFrame(GamePopupBase* popup) {
    popup->fnCreateCurtain();
    popup->fnCreatePopupBG(popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                           eng::Color3B::white());
    popup->fnOneBtnBGCreate(kBarSize, eng::Color3B(255, 176, 11), eng::Color3B(85, 85, 85));
}

// Needs the frame to exist already. A button or title that the popup does not have is skipped, and
// the rest is still dressed.
void dressAnnouncementFrame(GamePopupBase* popup) {
    popup->fnKeepFrameOpacity(kFrameOpacity);
    if (eng::ui::Button* close = popup->getCloseBtn()) close->setVisible(false);
    if (eng::ui::Button* ok = popup->getOKBtn())
        labels()->fnFontName(ok, popupText(kOkText), 38, eng::Color3B::white());
    if (eng::Label* title = popup->getTitleLabel()) title->setTextColor(kTitleColour);
}

eng::Sprite* addEventLight(eng::Node* parent, eng::Vec2 at) {
    if (parent == nullptr) return nullptr;
    eng::Sprite* light = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("event_light.png", false);
    if (light == nullptr) return nullptr;
    light->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    light->setPosition(at);
    // One turn of 360 degrees in 30 s is 12 degrees a second, repeated without end.
    light->runAction(eng::RepeatForever::create(eng::RotateBy::create(kLightTurnSeconds, 360.f)));
    parent->addChild(light);
    return light;
}

eng::Sprite* addMultiplierTag(eng::Node* icon, int multiplier, float scale) {
    if (icon == nullptr) return nullptr;
    eng::Sprite* tag = GameImageMgr::getShareGameImageMgr()->fnCreateImg("common/event_tag.png", false, false,
                                                                         false, false);
    if (tag == nullptr) return nullptr;
    const eng::Size iconSize = icon->getContentSize();
    tag->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    // The tag hangs by its left middle, in the icon's own unscaled units: on an icon of 100 by 100
    // it starts at (76, 60) and runs on to the right. As a child it also takes on the icon's
    // scale, on top of the one set here.
    tag->setPosition(eng::Vec2(iconSize.width * 0.76f, iconSize.height * 0.6f));
    tag->setScale(scale);
    icon->addChild(tag);
    // Without the label the tag still stands and is returned, only with no number on it.
    if (eng::Label* times = labels()->fnLabelCreateTTF(formatText("x%d", {multiplier}), "", 34.f, eng::Size(),
                                                       eng::TextHAlignment::Center, eng::TextVAlignment::Center)) {
        const eng::Size size = tag->getContentSize();
        times->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        times->setPosition(eng::Vec2(size.width * 0.6f, size.height * 0.57f));
        times->setTextColor(eng::Color4B(255, 255, 255, 255));
        tag->addChild(times);
    }
    return tag;
}

eng::Label* addCentredText(eng::Node* parent, int text, float size, eng::Vec2 at) {
    if (parent == nullptr) return nullptr;
    eng::Label* label = labels()->fnLabelCreate(popupText(text), "", size, eng::Size(), eng::TextHAlignment::Center,
                                                eng::TextVAlignment::Center, false);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

bool guardedPress(eng::Ref* sender, eng::ui::Widget::TouchEventType event, ePOPUP_NUMBER kind, PopupGate gate) {
    const bool acts = popupButtonActs(kind, event, gate);
    // The refusal must come before the feedback call. Earlier phases go on to the feedback even
    // when they do not act, so the result, not the feedback, tells the caller whether to proceed.
    if (event == eng::ui::Widget::TouchEventType::ENDED && !acts) return false;
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    return acts;
}

void closeSilently(eng::Ref* sender, eng::ui::Widget::TouchEventType event, ePOPUP_NUMBER kind) {
    if (guardedPress(sender, event, kind, PopupGate::TutorialAndLevelUpLock))
        GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kind);
}

}  // namespace lumareef::event_notice
