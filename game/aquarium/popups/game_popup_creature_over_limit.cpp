// GamePopupCreatureOverLimit: the creature-limit notice.
#include "aquarium/popups/game_popup_creature_over_limit.h"

#include "aquarium/popups/creature_notice_frame.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"

namespace cs = lumareef::creature_shop;

// Shows a fixed notice whose two buttons both just close it. The constructor builds the frame, and
// fnInit, called afterwards, binds whichever buttons exist and adds the body.
GamePopupCreatureOverLimit::GamePopupCreatureOverLimit() {
    cs::buildNoticeFrame(this, 181, eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

void GamePopupCreatureOverLimit::fnInit() {
    for (eng::ui::Button* button : {getCloseBtn(), getOKBtn()})
        if (button != nullptr)
            button->addTouchEventListener(
                [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); });
    cs::buildLimitNoticeBody(this, 179, 293);
}

void GamePopupCreatureOverLimit::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    // The check and the close must name the same popup number, so change both together.
    if (cs::noticeButtonActs(ePOPUP_NUMBER_CREATURE_OVER_LIMIT, sender, event))
        GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_CREATURE_OVER_LIMIT);
}
