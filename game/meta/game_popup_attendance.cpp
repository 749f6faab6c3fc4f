// GamePopupAttendance: frame, open delay and the delayed close; the gift calendar comes later.
#include "meta/game_popup_attendance.h"

#include "core/game_button_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

void GamePopupAttendance::fnInit() {
    GamePopupMgr::getShareGamePopupMgr()->fnCreatureListRelease();
    setPopupOpenDelayTime(kOpenDelay);
    lumareef::buildPlainPopup(this, "");
    if (eng::ui::Button* close = getCloseBtn()) {
        close->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { CBCloseBtn(sender, event); });
    }
}

void GamePopupAttendance::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_ATTENDANCE, event, lumareef::PopupGate::LevelUpLock)) return;
    runAction(eng::Sequence::create(eng::DelayTime::create(kCloseDelay), eng::CallFunc::create([] {
        GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_ATTENDANCE);
    })));
}
