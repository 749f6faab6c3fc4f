// Paying a daily-mission step's reward.
#include "play/daily_mission_payout.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"
#include "data/records/event_records.h"
#include "data/user_settings.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/sprite.h"
#include "play/daily_mission_board_rules.h"
#include "play/daily_mission_pending.h"
#include "play/game_result_daily_mission.h"
#include "popup/game_popup_mgr.h"

namespace {

using lumareef::MissionContinue;
using lumareef::MissionCurrency;
using lumareef::MissionFlight;

// Pays a mission step in two phases: the credit changes the player's stores and the step, the show
// only plays what was credited. MissionCredit carries the result from one to the other, so the
// credit has to come first. Coins credited for a panel are held back there, and
// showDailyMissionPayout releases them when their flight starts. The payout's `next` value decides
// how the board goes on: by a delay, by the icon's landing or by the letter notice.
constexpr int kFlightZOrder = 4000;
constexpr float kFlightSeconds = 1.5f;
constexpr float kCoinsContinue = 1.f;  // the board goes on this long after the payout when nothing lands

GameUserData* user() { return GameUserData::getShareGameUserData(); }

void continueLater(GameResultDailyMission& panel) {
    GameResultDailyMission* p = &panel;
    panel.runAction(eng::Sequence::create(
        {eng::DelayTime::create(kCoinsContinue), eng::CallFunc::create([p] { p->fnNextMissionAction(); })}));
}

void flyIcon(GameResultDailyMission& panel, const lumareef::MissionPayout& pay, eng::Vec2 fromWorld) {
    const bool continues = pay.next == MissionContinue::OnLanding;
    eng::Sprite* icon = GameImageMgr::getShareGameImageMgr()->fnCreateImg(pay.flightIcon, false, false, false, false);
    if (icon == nullptr) {
        // Nothing to fly: the currency lands at once.
        panel.fnEventCoinUpdate();
        // Only a payout that waits for the landing is led on here; for AfterOneSecond the caller
        // schedules the delay itself, and a second one would advance the board twice.
        if (continues) continueLater(panel);
        return;
    }
    const eng::Vec2 start = panel.convertToNodeSpace(fromWorld);
    // BezierBy takes its points relative to the start, so the target is kept as an offset in the
    // panel's space.
    const eng::Vec2 d = panel.convertToNodeSpace(lumareef::hubUIMgr()->fnCoinUpdateActionPosition()) - start;
    icon->setPosition(start);
    icon->setScale(pay.flightScale);
    panel.addChild(icon, kFlightZOrder);
    GameResultDailyMission* p = &panel;
    // For an offset of (100, 200) the control points are (70, 40) and (60, 160): the icon first
    // moves mostly sideways, then climbs to the counter.
    const eng::BezierConfig path{eng::Vec2(0.7f * d.x, 0.2f * d.y), eng::Vec2(0.6f * d.x, 0.8f * d.y), d};
    icon->runAction(eng::Sequence::create(
        {eng::EaseSineOut::create(eng::BezierBy::create(kFlightSeconds, path)),
         eng::CallFuncN::create([p, continues](eng::Node* node) {
             // The counter is updated before the board moves on, and the icon is destroyed last,
             // as it is the node this callback was called with.
             p->fnEventCoinUpdate();
             if (continues) p->fnNextMissionAction();
             GameCommonActionMgr::getShareGameCommonActionMgr()->fnDestroyImg(node);
         })}));
}

}  // namespace

// A payout in another currency leaves coinsCredited at 0, so nothing is held back for it.
MissionCredit creditDailyMissionStep(GameResultDailyMission& panel, tagDAILYMISSIONINFO& step) {
    MissionCredit credit = creditMissionStepReward(panel.getEventInfo(), step);
    panel.holdCoins(credit.coinsCredited);
    return credit;
}

MissionCredit creditMissionStepReward(const tagEVENTINFO* event, tagDAILYMISSIONINFO& step) {
    // The event may be null, so its kind is read only after that check.
    const lumareef::MissionRewardFacts facts{event != nullptr, event != nullptr && event->eventkind == 2,
                                             step.rewardType, step.eventType, step.rewardCount, step.eventCount};
    GameData* data = GameData::getShareGameData();
    MissionCredit credit;
    // Opened before the first change and closed on return, so that the reward, the opened flag and
    // the cleared pending record share one write. Moving it down, or ending its scope early, would
    // split them.
    const lumareef::UserDataBatch batch;
    if (facts.wordEvent) {
        // Without a letter for this step credit.letter stays false, and the payout below is chosen
        // with that in mind.
        if (const tagWORDEVENTINFO* letter = data->fnWordEventResult(lumareef::missionWordColumnOf(step.stage))) {
            user()->fnWordEventGoodUpdate(letter->spell,
                                          std::max(data->fnEventMultipleValue(eEVENT_TYPE_WORD_GOODS), 1));
            credit.letter = true;
            credit.letterSpell = letter->spell;
            credit.letterColour = eng::Color4B(letter->colour.r, letter->colour.g, letter->colour.b, 255);
        }
    }
    // Has to follow the letter attempt, since the choice depends on whether a letter was really
    // given.
    credit.pay = lumareef::missionPayoutOf(facts, credit.letter, event != nullptr ? event->FolderName : std::string());
    switch (credit.pay.currency) {
        case MissionCurrency::Coins: {
            // The rise is measured instead of taken from the reward: with a cap of 1000, a balance
            // of 990 and a reward of 50, only 10 were credited and only 10 may be held back.
            const int before = user()->getCoinCount();
            user()->fnCoinUpdate(credit.pay.count, true, lumareef::CoinSource::Mission);
            credit.coinsCredited = user()->getCoinCount() - before;
            break;
        }
        case MissionCurrency::EventCoins: user()->fnEventCoinUpdate(credit.pay.count, true); break;
        case MissionCurrency::FixedTermCoins: user()->fnFixedTermEventCoinUpdate(credit.pay.count, true); break;
        case MissionCurrency::None: break;
    }
    // Set for every payout, even one without currency, and before the save that stores it.
    step.boxOpened = true;
    data->fnDailyMissionSave();
    // Without this the next aquarium entry would still find the record of this step.
    lumareef::missionPendingBoxOpened();
    return credit;
}

void showDailyMissionPayout(GameResultDailyMission& panel, const MissionCredit& credit, MissionPayoutOrigin from) {
    const lumareef::MissionPayout& pay = credit.pay;
    if (credit.letter)
        GamePopupMgr::getShareGamePopupMgr()->fnGamePopupGetWordGoods(credit.letterSpell, credit.letterColour);
    panel.fnEventCoinVisible(pay.bar);
    if (pay.currency == MissionCurrency::Coins) {
        // The counter counts the held-back coins in as they land, from the balance they were added to.
        GameBase* hub = GameBase::getShareGameBase();
        hub->setisCumulativeCoins(false);
        // The balance already holds the reward, so the start value is taken back by the held
        // coins: 500 with 50 held counts up from 450.
        hub->setBeforeCoin(user()->getCoinCount() - panel.releaseHeldCoins());
        hub->fnCoinAction(from.coins, lumareef::hubUIMgr()->fnCoinUpdateActionPosition(), false);
    }
    if (pay.flight == MissionFlight::Icon) flyIcon(panel, pay, from.icon);
    // OnLanding has no branch here, because flyIcon leads the board on itself.
    if (pay.next == MissionContinue::AfterOneSecond) continueLater(panel);
    if (pay.next == MissionContinue::OnNoticeClose) panel.awaitLetterNotice();
}
