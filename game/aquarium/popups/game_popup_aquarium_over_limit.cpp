// GamePopupAquariumOverLimit: the aquarium-full notice and its two buttons.
#include "aquarium/popups/game_popup_aquarium_over_limit.h"

#include "aquarium/popups/creature_buy_notice_rules.h"
#include "aquarium/popups/creature_notice_frame.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"

namespace cs = lumareef::creature_shop;

namespace {

// Sets up the aquarium-full notice and carries out what its buttons ask for. Both handlers pass
// through the same gate and then leave the work to follow, which looks up the button's route. That
// is a free function, so it needs nothing from the popup it closes.
constexpr ePOPUP_NUMBER kKind = ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT;

// What the button's route says: every popup or only this one, then the theme picker or nothing.
void follow(cs::NoticeButton button) {
    const cs::NoticeRoute* route = cs::noticeRoute(kKind, button);
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    // A button without a route closes just this notice and opens nothing.
    if (route == nullptr || !route->closeAll) popups->fnClosePopup(kKind);
    else popups->fnAllClosePopup();
    // The picker opens after the closing; opened earlier, it would be closed together with all the
    // other popups.
    if (route != nullptr && route->openThemePicker) popups->fnThemePopup();
}

}  // namespace

GamePopupAquariumOverLimit::GamePopupAquariumOverLimit() {
    cs::buildNoticeFrame(this, 181, eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

void GamePopupAquariumOverLimit::fnInit() {
    // The frame made in the constructor supplies both buttons, and a missing one is skipped.
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); });
    if (eng::ui::Button* ok = getOKBtn())
        ok->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBGoThemePopupBtn(s, e); });
    cs::buildLimitNoticeBody(this, 183, 184);
}

void GamePopupAquariumOverLimit::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (cs::noticeButtonActs(kKind, sender, event)) follow(cs::NoticeButton::Close);
}

void GamePopupAquariumOverLimit::CBGoThemePopupBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (cs::noticeButtonActs(kKind, sender, event)) follow(cs::NoticeButton::Ok);
}
