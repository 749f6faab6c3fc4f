// GamePopupTreasureBox: decline or open the landed chest; the reward display comes later.
#include "aquarium/popups/game_popup_treasure_box.h"

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

void GamePopupTreasureBox::fnInit() {
    lumareef::buildPlainPopup(this, "");
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(255, 176, 11), eng::Color3B(85, 85, 85));
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { CBCloseBtn(sender, event); });
    if (eng::ui::Button* open = getOKBtn())
        open->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { fnADSBtn(sender, event); });
}

namespace {

bool acts(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_TREASURE_BOX, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return false;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    return true;
}

}  // namespace

void GamePopupTreasureBox::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (!acts(sender, event)) return;
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TREASURE_BOX);
    GameUserData::getShareGameUserData()->fnTreasureBoxUpdate(false);
    if (Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium()) aquarium->fnTreasureBoxNotOpenAction();
}

void GamePopupTreasureBox::fnADSBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (!acts(sender, event)) return;
    fnCompleteWatchRewardADS();
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TREASURE_BOX);
}

void GamePopupTreasureBox::fnCompleteWatchRewardADS() {
    const int coins = GameData::getShareGameData()->fnTreasureBoxRewardADSCoinVlew();
    GameBase* hub = GameBase::getShareGameBase();
    GameUserData* user = GameUserData::getShareGameUserData();
    hub->setisCumulativeCoins(false);
    hub->setBeforeCoin(user->getCoinCount());
    {
        // The coins and the restarted wait together: a kill leaves both or neither.
        const lumareef::UserDataBatch batch;
        user->fnCoinUpdate(coins, true, lumareef::CoinSource::Chest);
        user->fnTreasureBoxUpdate(true);
    }
    hub->setCoinActionCount(0);
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupTreasureBoxResult(coins);
}
