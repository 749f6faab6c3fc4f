// GamePopupTreasureBoxResult: the close that opens the chest or flies the coins; the reward display comes later.
#include "aquarium/popups/game_popup_treasure_box_result.h"

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

void GamePopupTreasureBoxResult::fnInit() {
    lumareef::buildPlainPopup(this, "");
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(255, 176, 11), eng::Color3B(85, 85, 85));
    for (eng::ui::Button* button : {getCloseBtn(), getOKBtn()}) {
        if (button == nullptr) continue;
        button->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { CBCloseBtn(sender, event); });
    }
}

void GamePopupTreasureBoxResult::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_TREASURE_BOX_RESULT, event,
                                   lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // The flight starts where the OK button is now, before the close moves it.
    const eng::ui::Button* ok = getOKBtn();
    const bool flight = ok != nullptr && ok->getParent() != nullptr;
    const eng::Vec2 from = flight ? ok->getParent()->convertToWorldSpace(ok->getPosition()) : eng::Vec2();
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TREASURE_BOX_RESULT);
    GameBase* hub = GameBase::getShareGameBase();
    if (Aquarium* aquarium = hub->getAquarium()) {
        aquarium->fnTreasureBoxOpenActionStart();
    } else if (flight) {
        hub->fnCoinAction(from, GameUIMgr::getShareGameUIMgr()->fnCoinUpdateActionPosition(), false);
    }
}
