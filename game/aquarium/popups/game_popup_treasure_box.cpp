// GamePopupTreasureBox: building the chest offer, its decline and the payment its open button or a delivered
// offer makes.
#include "aquarium/popups/game_popup_treasure_box.h"

#include "aquarium/aquarium.h"
#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/treasure_box_nodes.h"
#include "aquarium/popups/treasure_box_rules.h"
#include "core/game_base.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace tb = lumareef::treasure_box;
namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Runs the offer of a treasure chest, which ends in a decline or a payment. The open button and a
// delivered reward offer both ask chestSteps what to do and pay through fnPay; the close button
// asks declineSteps. m_bPaid links these paths: fnPay sets it, and each path passes it to the
// rules before acting. A payment hands the amount on to the result popup, which shows it.
constexpr int kTitleText = 441;
constexpr int kLineText = 442;
constexpr float kLineSize = 36.f;
constexpr float kChestScale = 1.3f;
const eng::Size kFrameSize{630.f, 542.f};
const eng::Size kBarSize{630.f, 92.f};
// The x of 315 is the middle of the 630 wide frame; the line below uses the same.
const eng::Vec2 kChestPosition{315.f, 330.f};
const eng::Vec2 kLinePosition{315.f, 165.f};

}  // namespace

GamePopupTreasureBox::GamePopupTreasureBox() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(kBarSize, eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

void GamePopupTreasureBox::fnInit() {
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); });
    if (eng::ui::Button* open = getOKBtn()) {
        open->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { fnADSBtn(sender, event); });
        m_pButtonContent = tb::addVipButtonContent(open);
    }
    eng::Scale9Sprite* frame = getPopupBG();
    // The buttons are bound by now, so without a frame the chest and its line are missing but the
    // handlers work.
    if (frame == nullptr) return;
    m_pChest = cs::shopImage("aquarium/treasurebox/chest_lock.png");
    if (m_pChest != nullptr) {
        cs::place(m_pChest, eng::Vec2(0.5f, 0.5f), kChestPosition, frame);
        m_pChest->setScale(kChestScale);
    }
    m_pLineLabel = cs::noticeLabel(this, lumareef::popupText(kLineText), kLineSize, kLinePosition);
}

void GamePopupTreasureBox::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!cs::noticeButtonActs(ePOPUP_NUMBER_TREASURE_BOX, sender, event)) return;
    GameBase* hub = GameBase::getShareGameBase();
    // Worked out before the close, while m_bPaid can still be read; after the close the code uses
    // just locals and shared objects.
    const tb::DeclineSteps steps = tb::declineSteps(m_bPaid, hub->getAquarium() != nullptr);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TREASURE_BOX);
    if (steps.restartWait) GameUserData::getShareGameUserData()->fnTreasureBoxUpdate(false);
    // The aquarium is asked for again, because the close above may have changed what is there.
    if (steps.removeChest)
        if (Aquarium* aquarium = hub->getAquarium()) aquarium->fnTreasureBoxNotOpenAction();
}

void GamePopupTreasureBox::fnADSBtn(eng::Ref* sender, TouchEventType event) {
    if (!cs::noticeButtonActs(ePOPUP_NUMBER_TREASURE_BOX, sender, event)) return;
    const tb::ChestSteps steps = tb::chestSteps(tb::ChestTrigger::OpenButton, m_bPaid);
    // Paying comes before closing, since fnPay works on this popup's own members. The result popup
    // is therefore requested while the offer is still open.
    if (steps.pay) fnPay();
    if (steps.closeOffer) GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TREASURE_BOX);
}

// Takes the same two steps as the open button, but without a touch to check, and names its own
// trigger to the rules.
void GamePopupTreasureBox::fnCompleteWatchRewardADS() {
    const tb::ChestSteps steps = tb::chestSteps(tb::ChestTrigger::DeliveredOffer, m_bPaid);
    if (steps.pay) fnPay();
    if (steps.closeOffer) GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TREASURE_BOX);
}

void GamePopupTreasureBox::fnPay() {
    // Set before anything is credited, so a further request during the payment already finds the
    // chest paid.
    m_bPaid = true;
    // Read once, so the coins credited and the coins shown in the result are the same number.
    const int coins = GameData::getShareGameData()->fnTreasureBoxRewardADSCoinVlew();
    GameBase* hub = GameBase::getShareGameBase();
    GameUserData* user = GameUserData::getShareGameUserData();
    hub->setisCumulativeCoins(false);
    // Must be taken before the coins are added: with 1200 held and 500 paid, the hub keeps 1200 as
    // the count before.
    hub->setBeforeCoin(user->getCoinCount());
    {
        // The coins and the restarted wait together: a kill leaves both or neither.
        const lumareef::UserDataBatch batch;
        user->fnCoinUpdate(coins, true, lumareef::CoinSource::Chest);
        user->fnTreasureBoxUpdate(true);
    }
    hub->setCoinActionCount(0);
    // Opened after the batch has gone out of scope, with the coins already credited.
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupTreasureBoxResult(coins);
}
