// GamePopupEventFinishNotice: frame and guarded close, then the day's missions when they are due; the event's
// countdown comes later.
#include "meta/game_popup_event_finish_notice.h"

#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "data/game_user_data.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

void GamePopupEventFinishNotice::fnInit() {
    lumareef::buildPlainPopup(this, "");
    if (eng::ui::Button* close = getCloseBtn()) {
        close->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { CBCloseBtn(sender, event); });
    }
}

void GamePopupEventFinishNotice::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_EVENT_FINISH_NOTICE, event, lumareef::PopupGate::LevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnClosePopup(ePOPUP_NUMBER_EVENT_FINISH_NOTICE);
    if (GameUserData::getShareGameUserData()->fnDailyMissionInit()) popups->fnGamePopupDailyMissionStart();
}
