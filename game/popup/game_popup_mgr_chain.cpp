// GamePopupMgr: the aquarium-entry chain. Nothing times it: it starts when the player arrives in the aquarium and
// each close below opens the next due popup, until the chain ends with the feed button, the greeting and a guide.
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clock.h"
#include "engine/ref.h"
#include "guide/game_guide_mgr.h"
#include "popup/game_popup_base.h"
#include "popup/game_popup_mgr.h"

namespace {

constexpr float kQuestGuideDelay = 0.5f;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int kRouletteVisits = 3;
constexpr int kCongratsAllClearText = 410;

GameUserData* user() { return GameUserData::getShareGameUserData(); }
GameData* data() { return GameData::getShareGameData(); }
GameBase* hub() { return GameBase::getShareGameBase(); }
tagEVENTINFO* currentEvent() { return data()->fnGetCurrentEventInfo(); }

bool missionsDue() { return user()->fnDailyMissionInit() && data()->fnDailyMissionOpenCondition(); }

// The roulette waits for a player who has come home three times and never opened it.
bool rouletteDue() { return user()->getGoHomeCount() >= kRouletteVisits && !user()->getRouletteFirstOpen(); }

}  // namespace

bool GamePopupMgr::fnEventEndsSoon(const tagEVENTINFO* event) const {
    if (event == nullptr) return false;
    const int64_t days = (event->end - int64_t(eng::Clock::instance().now())) / kSecondsPerDay;  // toward zero
    return days == 0 || (days == 1 && m_bAttendanceClosed);
}

// --- start ---

void GamePopupMgr::fnEntryChainStart(bool afterOfflineCoins) {
    if (user()->getVIPDailyReward()) {
        fnGamePopupVIPGetCoin();
        return;
    }
    if (user()->getAttence()) {
        fnGamePopupAttendance();
        return;
    }
    if (afterOfflineCoins) return;
    if (rouletteDue()) {
        fnGamePopupRoulette();
        return;
    }
    GameBase* base = hub();
    if (tagEVENTINFO* event = currentEvent(); event != nullptr && !base->getAppStart()) {
        fnGamePopupEventInfo(event);
        return;
    }
    if (!base->getAppStart() && missionsDue()) {
        fnGamePopupDailyMissionStart();
        return;
    }
    fnEntryChainGuideChoice();
    // Back from the day's last mission: the all-clear greeting, or the board once more.
    if (base->getDailyMissionCompletePopupOpen()) {
        base->setDailyMissionCompletePopupOpen(false);
        if (data()->fnFindCurrentDailyMissionData() == nullptr) {
            if (user()->getDailyMissionAllClearCount() != 0)
                fnGamePopupCongrats(data()->fnFindLanguageByIndex(kCongratsAllClearText), true);
            else
                fnGamePopupDailyMission();
        }
    }
}

// --- closes that continue the chain ---

void GamePopupMgr::fnEntryChainClose(ePOPUP_NUMBER kind, bool topEntry) {
    // The next popup may replace this one's object; keep it for the steps after that.
    const eng::RefPtr<GamePopupBase> popup(fnGetPopup(kind));
    switch (kind) {
        case ePOPUP_NUMBER_VIP_GET_COIN:
            fnEntryChainCloseVIPGetCoin(topEntry);
            return;
        case ePOPUP_NUMBER_ATTENDANCE:
            fnEntryChainCloseAttendance(topEntry);
            return;
        case ePOPUP_NUMBER_ROULETTE:
            fnEntryChainCloseRoulette(topEntry);
            return;
        case ePOPUP_NUMBER_EVENT_INFO:
            if (popup) popup->setVisible(false);
            if (missionsDue()) {
                // The mission start (or the notice before it) opens over this one, which leaves with its release.
                if (tagEVENTINFO* event = currentEvent(); event != nullptr && fnEventEndsSoon(event))
                    fnGamePopupEventFinishNotice();
                else
                    fnGamePopupDailyMissionStart();
                return;
            }
            fnEntryChainCloseWithoutMissions(kind, topEntry);
            return;
        default:
            if (popup) popup->setVisible(false);
            fnEntryChainCloseWithoutMissions(kind, topEntry);
            return;
    }
}

void GamePopupMgr::fnEntryChainCloseVIPGetCoin(bool topEntry) {
    if (GamePopupBase* popup = fnGetPopup(ePOPUP_NUMBER_VIP_GET_COIN)) popup->setVisible(false);
    fnEraseEntry(ePOPUP_NUMBER_VIP_GET_COIN, topEntry);
    fnZOrderValue();
    if (user()->getAttence()) fnGamePopupAttendance();
}

void GamePopupMgr::fnEntryChainCloseAttendance(bool topEntry) {
    if (GamePopupBase* popup = fnGetPopup(ePOPUP_NUMBER_ATTENDANCE)) popup->setVisible(false);
    // A new day's attendance makes new missions due.
    user()->fnDailyMissionADSInit();
    m_bAttendanceClosed = true;

    if (user()->getAttenceGift() == 1 && rouletteDue()) fnGamePopupRoulette();
    if (fnIsShown(ePOPUP_NUMBER_ROULETTE)) {
        fnEraseEntry(ePOPUP_NUMBER_ATTENDANCE, topEntry);
        m_bRouletteFromChain = true;
        m_bChainRunning = true;
        return;
    }
    if (tagEVENTINFO* event = currentEvent()) {
        fnEraseEntry(ePOPUP_NUMBER_ATTENDANCE, topEntry);
        fnZOrderValue();
        m_bChainRunning = true;
        if (!hub()->getAppStart()) fnGamePopupEventInfo(event);
        return;
    }
    if (missionsDue()) {
        // The attendance leaves the stack with its release, once its close animation is over.
        fnGamePopupDailyMissionStart();
        return;
    }
    m_bRouletteFromChain = false;
    m_bChainRunning = false;
    fnEntryChainEnd();
    fnEraseEntry(ePOPUP_NUMBER_ATTENDANCE, topEntry);
    fnZOrderValue();
}

void GamePopupMgr::fnEntryChainCloseRoulette(bool topEntry) {
    if (GamePopupBase* popup = fnGetPopup(ePOPUP_NUMBER_ROULETTE)) popup->setVisible(false);
    if (tagEVENTINFO* event = currentEvent()) {
        fnEraseEntry(ePOPUP_NUMBER_ROULETTE, topEntry);
        fnZOrderValue();
        m_bRouletteFromChain = false;
        if (!hub()->getAppStart()) fnGamePopupEventInfo(event);
        return;
    }
    if (missionsDue()) {
        fnGamePopupDailyMissionStart();
        return;
    }
    if (m_bRouletteFromChain) {
        m_bRouletteFromChain = false;
        fnEntryChainEnd();
    }
    fnEraseEntry(ePOPUP_NUMBER_ROULETTE, topEntry);
    fnZOrderValue();
}

void GamePopupMgr::fnEntryChainCloseWithoutMissions(ePOPUP_NUMBER kind, bool topEntry) {
    if (m_bChainRunning) {
        m_bChainRunning = false;
        fnEntryChainEnd();
    }
    fnEraseEntry(kind, topEntry);
    fnZOrderValue();
}

void GamePopupMgr::fnEntryChainPastEventInfo(tagEVENTINFO* event) {
    if (missionsDue()) {
        if (event != nullptr && fnEventEndsSoon(event))
            fnGamePopupEventFinishNotice();
        else
            fnGamePopupDailyMissionStart();
        return;
    }
    if (m_bChainRunning) {
        m_bChainRunning = false;
        fnEntryChainEnd();
    }
}

// --- end ---

void GamePopupMgr::fnEntryChainEnd() {
    fnQuestGuideDelayStart();
    GameBase* base = hub();
    if (!base->getAppStart()) {
        base->fnEMotionListSetting(eMOTION_LIST_GREETING);
        base->setAppStart(true);
    }
    fnEntryChainGuideChoice();
}

// The shop guide while a creature can be bought and its guide was never shown; else the puzzle guide once two
// kinds are open.
void GamePopupMgr::fnEntryChainGuideChoice() {
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    GameData* content = data();
    if (!guide->m_bGuideShown[eGUIDE_KIND_SHOP] &&
        (content->fnFindAquariumFishDataAtSortIndexAndOpen(1, false) != nullptr ||
         content->fnFindAquariumDecoDataAtSortIndexAndOpen(1, false) != nullptr)) {
        guide->fnGuideSetting(eGUIDE_KIND_SHOP);
    } else if (!guide->m_bGuideShown[eGUIDE_KIND_PUZZLE] && content->fnPuzzleGameOpenCount() >= 2) {
        guide->fnGuideSetting(eGUIDE_KIND_PUZZLE);
    }
}

void GamePopupMgr::fnQuestGuideDelayStart() {
    GameUIMgr::getShareGameUIMgr()->fnFeedVisible(false);
    runAction(eng::Sequence::create(eng::DelayTime::create(kQuestGuideDelay),
                                    eng::CallFunc::create([this] { fnQuestGuideStart(); })));
}

void GamePopupMgr::fnQuestGuideStart() { GameUIMgr::getShareGameUIMgr()->fnFeedVisible(true); }
