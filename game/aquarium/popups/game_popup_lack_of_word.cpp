// GamePopupLackOfWord: the letters notice, its picture and its route to the daily missions.
#include "aquarium/popups/game_popup_lack_of_word.h"

#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

constexpr ePOPUP_NUMBER kKind = ePOPUP_NUMBER_LACK_OF_WORD;

}  // namespace

// Only the frame exists after construction. fnInit adds the listeners, the label and the picture,
// so it has to follow, and once only, as each call would add another label and picture.
GamePopupLackOfWord::GamePopupLackOfWord() {
    cs::buildNoticeFrame(this, 171, eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

void GamePopupLackOfWord::fnInit() {
    // Each button is tested on its own, so a frame lacking one still gets the other bound. The
    // listeners hold a bare this and must not fire after the popup is gone.
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); });
    if (eng::ui::Button* ok = getOKBtn()) {
        ok->addTouchEventListener(
            [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBDailyMissionBtn(s, e); });
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(588), 38, eng::Color3B::white());
    }
    // The label and picture are placed from the frame's size, so without a frame the work ends
    // here, with the buttons already bound.
    if (getPopupBG() == nullptr) return;
    const eng::Size frame = getPopupBG()->getContentSize();
    if (eng::Label* message = cs::noticeLabel(this, lumareef::popupText(581), 36.f, eng::Vec2(frame.width / 2.f, 190.f)))
        message->setColor(eng::Color3B(91, 173, 175));
    if (eng::Sprite* word = cs::shopFrame("word.png")) {
        word->setScale(1.3f);
        cs::place(word, eng::Vec2(0.5f, 0.5f), eng::Vec2(frame.width / 2.f, frame.height * 0.63f), getPopupBG());
    }
}

void GamePopupLackOfWord::CBDailyMissionBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (!cs::noticeButtonActs(kKind, sender, event, false)) return;
    // The facts are gathered at the tap, not when the notice opened, so the route follows the
    // state the player is in now.
    cs::DailyMissionFacts facts = cs::liveDailyMissionFacts();
    cs::followLackRoute(kKind, cs::lackOfWordRoute(facts));
}

void GamePopupLackOfWord::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (cs::noticeButtonActs(kKind, sender, event)) GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kKind);
}
