// The shop's small notices: their shared frame and button guard.
#include "aquarium/popups/creature_notice_frame.h"

#include <array>

#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/creature_shop_tap_actions.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_base.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace lumareef::creature_shop {

// Builds and drives the small notice popups on top of GamePopupBase. buildNoticeFrame comes first,
// since noticeLabel and buildLimitNoticeBody look up the frame and OK button on the popup and skip
// what they do not find. Touches then pass through noticeButtonActs, and a shortage notice that
// leads elsewhere hands its route to followLackRoute, which closes popups and opens the next one
// from a small table.
void buildNoticeFrame(GamePopupBase* popup, int titleText, eng::Color3B normal, eng::Color3B disabled) {
    popup->fnCreateCurtain();
    popup->fnCreatePopupBG(popupText(titleText), kNoticeFrameSize, eng::Color3B::white(), true, 0.f,
                           eng::Color3B::white());
    popup->fnOneBtnBGCreate(eng::Size(630.f, 92.f), normal, disabled);
}

eng::Label* noticeLabel(GamePopupBase* popup, const std::string& text, float size, eng::Vec2 position) {
    eng::Scale9Sprite* frame = popup->getPopupBG();
    if (frame == nullptr) return nullptr;
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", size, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label == nullptr) return nullptr;
    // The centre anchor makes position the middle of the text, so a label stays centred on its x
    // whatever the length of the translated text.
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(position);
    frame->addChild(label);
    return label;
}

void buildLimitNoticeBody(GamePopupBase* popup, int secondText, int okText) {
    // The button and the frame are checked separately, so a popup without an OK button still gets
    // its picture and texts.
    if (eng::ui::Button* ok = popup->getOKBtn())
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, popupText(okText), 38, eng::Color3B::white());
    eng::Scale9Sprite* frame = popup->getPopupBG();
    if (frame == nullptr) return;
    // Half the frame's width centres the column: 315 for the 630 wide notice frame. The picture
    // and both texts share this x and differ only in height.
    const float x = frame->getContentSize().width / 2.f;
    place(shopImage("popup/overlimit/overlimit_ico.png"), eng::Vec2(0.5f, 0.5f), eng::Vec2(x, 355.f), frame);
    if (eng::Label* full = noticeLabel(popup, popupText(182), 36.f, eng::Vec2(x, 227.f)))
        full->setColor(eng::Color3B(94, 103, 215));
    noticeLabel(popup, popupText(secondText), 30.f, eng::Vec2(x, 160.f));
}

// Splits a touch into three outcomes: a refused end does nothing at all, an earlier phase only
// gives the pressed feedback, and an accepted end gives feedback, then the sound, and returns
// true.
bool noticeButtonActs(ePOPUP_NUMBER kind, eng::Ref* sender, eng::ui::Widget::TouchEventType event,
                      bool withSound) {
    const bool acts = popupButtonActs(kind, event, PopupGate::TutorialAndLevelUpLock);
    // Must stay ahead of pressFeedback, otherwise a tap refused by the tutorial or level-up lock
    // would still be answered with the button's feedback.
    if (event == eng::ui::Widget::TouchEventType::ENDED && !acts) return false;
    pressFeedback(sender, event, false);
    if (acts && withSound) buttonSound();
    return acts;
}

// The step and the cleared count are read at once, but newMissionsDue is left as a function, so
// fnDailyMissionInit runs only if the rules call it.
DailyMissionFacts liveDailyMissionFacts() {
    DailyMissionFacts facts;
    facts.currentStep = GameData::getShareGameData()->fnFindCurrentDailyMissionData() != nullptr;
    facts.boardsCleared = GameUserData::getShareGameUserData()->getDailyMissionAllClearCount();
    facts.newMissionsDue = [] { return GameUserData::getShareGameUserData()->fnDailyMissionInit(); };
    return facts;
}

namespace {

struct NextPopup {
    ePOPUP_NUMBER popup;
    // A plain function pointer, so the lambdas in the table cannot capture; anything an opener
    // needs must come in through the route.
    void (*open)(const LackRoute& route);
};
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
constexpr std::array<NextPopup, 4> kNextPopups{{
    {ePOPUP_NUMBER_ROULETTE, [](const LackRoute&) { popups()->fnGamePopupRoulette(); }},
    {ePOPUP_NUMBER_DAILY_MISSION_START, [](const LackRoute&) { popups()->fnGamePopupDailyMissionStart(); }},
    {ePOPUP_NUMBER_DAILY_MISSION, [](const LackRoute&) { popups()->fnGamePopupDailyMission(); }},
    {ePOPUP_NUMBER_CONGRATS,
     [](const LackRoute& route) { popups()->fnGamePopupCongrats(popupText(route.congratsText), route.countdown); }},
}};

}  // namespace

// The order matters: the own notice goes first if the route asks for it, then the sound, then the
// closing of all popups, and the next popup opens last so that it is not among those closed.
void followLackRoute(ePOPUP_NUMBER own, const LackRoute& route) {
    // This local hides the popups() helper inside the function.
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    if (route.closeOwnBeforeSound) popups->fnClosePopup(own);
    buttonSound();
    if (route.closeAll) popups->fnAllClosePopup();
    // A route whose next popup is not in the table just ends here with nothing opened, so a new
    // destination needs its own row in kNextPopups.
    for (const NextPopup& next : kNextPopups)
        if (next.popup == route.next) next.open(route);
}

}  // namespace lumareef::creature_shop
