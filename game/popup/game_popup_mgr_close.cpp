// GamePopupMgr closing: by kind, the back key, touches ending outside the top popup, rewards, ticks and curtains.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "aquarium/aquarium.h"
#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "aquarium/popups/game_popup_treasure_box_result.h"
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "guide/game_tutorial_mgr.h"
#include "meta/game_popup_achievement.h"
#include "meta/game_popup_attendance.h"
#include "meta/game_popup_daily_mission.h"
#include "meta/game_popup_daily_mission_start.h"
#include "meta/game_popup_event_finish_notice.h"
#include "meta/game_popup_get_word_goods.h"
#include "meta/game_popup_puzzle_result_roulette.h"
#include "meta/game_popup_roulette.h"
#include "play/game_popup_hard_puzzle.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_base.h"
#include "popup/game_popup_congrats.h"
#include "popup/game_popup_google_play.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_kind_table.h"

namespace {

using lumareef::PopupBack;
using lumareef::PopupClose;
using lumareef::PopupOutside;
using lumareef::PopupReward;
using TouchEventType = eng::ui::Widget::TouchEventType;

// fnGamePopupGooglePlayUpdateCount loads this into the counter and fnTick lowers it once per call.
// From 5 it reaches 0 on the fifth tick, and the sixth tick does the refresh and parks the counter
// at -1.
constexpr int kGooglePlayRefreshTicks = 5;

template <class Popup>
void tickPopup(GamePopupBase* base, float dt) {
    // The cast gives null for a missing object as well as for one of another class, so callers may
    // pass the result of fnGetPopup unchecked.
    if (auto* popup = dynamic_cast<Popup*>(base)) {
        // A popup may close itself in its own tick; the extra reference keeps the object alive
        // until fnTick has returned.
        const eng::RefPtr<GamePopupBase> keepAlive(popup);
        popup->fnTick(dt);
    }
}

template <class Popup>
void tickIfShown(const GamePopupMgr& popups, ePOPUP_NUMBER kind, float dt) {
    GamePopupBase* popup = popups.fnGetPopup(kind);
    // A kind that was built but is hidden gets no tick; callers that need one while hidden use
    // tickPopup directly.
    if (popup != nullptr && popup->isVisible()) tickPopup<Popup>(popup, dt);
}

// The word-goods popup takes the back key only once its button bar is up and its letter has landed.
bool wordGoodsReady(const GamePopupGetWordGoods& popup) {
    const eng::ui::Button* left = popup.getLeftHalfBtn();
    const eng::ui::Button* right = popup.getRightHalfBtn();
    return left != nullptr && right != nullptr && left->isVisible() && right->isVisible() &&
           !popup.getCloseWordAction();
}

void hideAtOnce(GamePopupBase* popup) {
    // The flag has to be set before the hide, so that it already holds when setVisible runs.
    popup->setCloseNoAction(true);
    popup->setVisible(false);
}

void drawCallDown(GamePopupBase* popup) {
    // Does nothing for null or for a popup of another class, so it can follow a hide without a
    // test.
    if (auto* list = dynamic_cast<GamePopupPuzzleList*>(popup)) list->fnDrawCallDown();
}

}  // namespace

// --- closing by kind ---

void GamePopupMgr::fnClosePopup(ePOPUP_NUMBER kind) {
    // With an empty stack even the z-order pass is skipped. Otherwise the lowest entry of the kind
    // goes, which matters when a kind stands in the stack twice.
    if (m_vecPopupStack.empty()) return;
    fnCloseEntry(kind, false);
}

void GamePopupMgr::fnCloseEntry(ePOPUP_NUMBER kind, bool topEntry) {
    // A kind off the stack is left as it is: its object is not hidden again and no follow-up popup
    // opens, but the z-order is still recalculated.
    if (std::find(m_vecPopupStack.begin(), m_vecPopupStack.end(), kind) == m_vecPopupStack.end()) {
        fnZOrderValue();
        return;
    }
    // A frameless popup is released while it hides; keep it for the steps after that.
    const eng::RefPtr<GamePopupBase> popup(fnGetPopup(kind));
    switch (lumareef::popupKind(kind).close) {
        case PopupClose::LanguageToOptions:
            if (popup) hideAtOnce(popup.get());
            // The entry goes before the options open, because fnAskToOpen looks at the top of the
            // stack. If the options already lie just below, they become the top and are not opened
            // a second time.
            fnEraseEntry(kind, topEntry);
            fnOptionPopupView();
            break;
        case PopupClose::GamesServiceToOptions:
            if (popup) popup->setVisible(false);
            fnEraseEntry(kind, topEntry);
            fnOptionPopupView();
            break;
        case PopupClose::PuzzleList:
            if (popup) {
                popup->setVisible(false);
                drawCallDown(popup.get());
            }
            fnEraseEntry(kind, topEntry);
            break;
        case PopupClose::EntryChain:
            // The chain takes over both the entry and what follows it, hence the return that skips
            // the z-order pass below.
            fnEntryChainClose(kind, topEntry);
            return;
        case PopupClose::Animated:
            if (popup) popup->setVisible(false);
            fnEraseEntry(kind, topEntry);
            break;
    }
    fnZOrderValue();
}

bool GamePopupMgr::fnEraseEntry(ePOPUP_NUMBER kind, bool highest) {
    // Duplicates make the direction matter. With the stack A, B, A, highest removes the last A and
    // leaves A, B; otherwise the first A goes and B, A remains.
    if (highest) {
        auto it = std::find(m_vecPopupStack.rbegin(), m_vecPopupStack.rend(), kind);
        if (it == m_vecPopupStack.rend()) return false;
        // A reverse iterator's base lies one element further on. For the last A in A, B, A, base()
        // of the iterator itself would be the end, so it is advanced once first to reach index 2.
        m_vecPopupStack.erase(std::next(it).base());
        return true;
    }
    auto it = std::find(m_vecPopupStack.begin(), m_vecPopupStack.end(), kind);
    if (it == m_vecPopupStack.end()) return false;
    m_vecPopupStack.erase(it);
    return true;
}

void GamePopupMgr::fnAllClosePopup() {
    eng::log("### all close popup count = %d ###", static_cast<int>(m_vecPopupStack.size()));
    // Each pass erases the front entry, which is what ends the loop. The closing rules of the kind
    // table are bypassed, so no options or puzzle list open again while the stack is being
    // emptied.
    while (!m_vecPopupStack.empty()) {
        const ePOPUP_NUMBER kind = m_vecPopupStack.front();
        if (const eng::RefPtr<GamePopupBase> popup(fnGetPopup(kind)); popup) {
            popup->setVisible(false);
            if (kind == ePOPUP_NUMBER_PUZZLE_LIST) drawCallDown(popup.get());
        }
        // Closing everything ends the chain, whatever its flags say.
        if (kind == ePOPUP_NUMBER_ATTENDANCE) fnEntryChainEnd();
        fnEraseEntry(kind, false);
    }
}

// --- back key ---

bool GamePopupMgr::fnBackKey() {
    // False means that no popup was there to take the key. Every other path returns true, even
    // when the popup ignores the key or is not ready to close.
    if (m_vecPopupStack.empty()) return false;
    const ePOPUP_NUMBER top = m_vecPopupStack.back();
    // Held until the end of the method, since the popup's own close handler may release it.
    const eng::RefPtr<GamePopupBase> popup(fnGetPopup(top));
    // The popups that press their own close button drop a stale top entry whose object is gone.
    auto dropTop = [this] {
        // Popping the back is enough here: nothing has touched the stack since top was read from
        // it.
        m_vecPopupStack.pop_back();
        fnZOrderValue();
    };
    switch (lumareef::popupKind(top).back) {
        case PopupBack::RouletteUnlessSpinning: {
            // A null popup also casts to null, so a missing wheel drops its entry. While the start
            // button is locked the key is used up and nothing closes.
            auto* roulette = dynamic_cast<RouletteWheelPopup*>(popup.get());
            if (roulette == nullptr) dropTop();
            else if (!roulette->getStartBtnLock()) fnCloseEntry(top, true);
            break;
        }
        case PopupBack::AttendanceCloseButton:
            // Passing ENDED imitates a finished tap, so the popup runs its own closing steps
            // instead of the plain close by kind. There is no sender, hence the null.
            if (auto* attendance = dynamic_cast<GamePopupAttendance*>(popup.get()))
                attendance->CBCloseBtn(nullptr, TouchEventType::ENDED);
            else
                dropTop();
            break;
        case PopupBack::TreasureResultCloseButton:
            if (auto* result = dynamic_cast<GamePopupTreasureBoxResult*>(popup.get()))
                result->CBCloseBtn(nullptr, TouchEventType::ENDED);
            break;
        case PopupBack::WordGoodsCloseButtonWhenReady:
            if (auto* goods = dynamic_cast<GamePopupGetWordGoods*>(popup.get())) {
                if (wordGoodsReady(*goods)) goods->CBCloseBtn(nullptr, TouchEventType::ENDED);
            } else {
                dropTop();
            }
            break;
        case PopupBack::AsClose:
            // The key is meant for the popup on top, so the highest entry of the kind goes, not an
            // older one further down.
            fnCloseEntry(top, true);
            break;
        case PopupBack::Ignored:
            break;
    }
    return true;
}

// --- touches ending outside the top popup ---

void GamePopupMgr::fnOutSideTocuhClose(eng::Vec2 point) {
    // While the tutorial check turns the touch down, nothing closes and the z-order is left alone.
    if (!GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false)) return;
    if (m_vecPopupStack.empty()) return;
    const ePOPUP_NUMBER top = m_vecPopupStack.back();
    if (lumareef::popupKind(top).outside != PopupOutside::Ignored) {
        const GamePopupBase* popup = fnGetPopup(top);
        // The popup layer, the manager and the hub sit unscaled at the origin: the frame compares with the world point.
        if (popup != nullptr && !popup->fnGetPopupRect().containsPoint(point)) fnCloseOutside(top);
    }
    fnZOrderValue();
}

// No chain step follows an outside close.
void GamePopupMgr::fnCloseOutside(ePOPUP_NUMBER kind) {
    // The caller has already found the object, so the cases below use it without a null test. The
    // reference carries it through the hide and the steps that follow.
    const eng::RefPtr<GamePopupBase> popup(fnGetPopup(kind));
    switch (lumareef::popupKind(kind).outside) {
        case PopupOutside::Ignored:
            return;
        case PopupOutside::LanguageToOptions:
            hideAtOnce(popup.get());
            fnEraseEntry(kind, true);
            fnOptionPopupView();
            return;
        case PopupOutside::GamesServiceToOptions:
            popup->setVisible(false);
            fnOptionPopupView();
            // The options may now stand above this entry, so it is looked up by kind; popping the
            // back could remove the options instead.
            fnEraseEntry(kind, true);
            return;
        case PopupOutside::LockedPuzzleToList:
            hideAtOnce(popup.get());
            // The locked puzzle leaves the stack before the list opens, so the list is checked
            // against and pushed onto what remains.
            fnEraseEntry(kind, true);
            fnGamePopupPuzzleList();
            return;
        case PopupOutside::PuzzleList:
            popup->setVisible(false);
            drawCallDown(popup.get());
            fnEraseEntry(kind, true);
            return;
        case PopupOutside::TreasureResult: {
            GameBase* hub = GameBase::getShareGameBase();
            // With an aquarium the treasure action starts there. Without one, the coins fly from
            // the OK button, and if the button or its parent is missing the popup just closes.
            if (Aquarium* aquarium = hub->getAquarium()) {
                aquarium->fnTreasureBoxOpenActionStart();
            } else if (const eng::ui::Button* ok = popup->getOKBtn(); ok != nullptr && ok->getParent() != nullptr) {
                // A node's position is relative to its parent, so the parent turns it into the
                // world point where the coins start.
                hub->fnCoinAction(ok->getParent()->convertToWorldSpace(ok->getPosition()),
                                  GameUIMgr::getShareGameUIMgr()->fnCoinUpdateActionPosition(), false);
            }
            popup->setVisible(false);
            fnEraseEntry(kind, true);
            return;
        }
        case PopupOutside::Animated:
            popup->setVisible(false);
            fnEraseEntry(kind, true);
            return;
    }
}

// --- rewards ---

void GamePopupMgr::fnCompleteWatchRewardADS(ePOPUP_NUMBER kind) {
    // The popup hears of the reward before it is closed.
    if (const eng::RefPtr<GamePopupBase> popup(fnGetPopup(kind)); popup) popup->fnCompleteWatchRewardADS();
    // If the popup has already left the stack in its own handler, this close finds no entry and
    // hides nothing.
    if (lumareef::popupKind(kind).reward == PopupReward::Closes) fnClosePopup(kind);
}

// --- ticks ---

void GamePopupMgr::fnTick(float dt) {
    // Zero means due now, a positive count is still waiting and a negative one is idle, matching
    // neither branch.
    if (m_nGooglePlayUpdateCount == 0) {
        fnGamePopupGooglePlayUpdate();
        m_nGooglePlayUpdateCount = -1;
    } else if (m_nGooglePlayUpdateCount > 0) {
        --m_nGooglePlayUpdateCount;
    }
    tickIfShown<GamePopupAquariumCreatureList>(*this, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, dt);
    // Back in the aquarium the banner forgets its pair, so the same hard stage is announced again next time.
    const GameBase* hub = GameBase::sm_pGameBase;
    if (fnIsShown(ePOPUP_NUMBER_HARD_PUZZLE) && hub != nullptr && hub->getGameState() == eGAME_STATE_AQUARIUM) {
        if (auto* banner = fnPopupAs<GamePopupHardPuzzle>(ePOPUP_NUMBER_HARD_PUZZLE)) {
            banner->m_eShownKind = eGAME_NAME_NONE;
            banner->m_nShownStage = 0;
        }
    }
    // Each line looks its popup up afresh, so one closed or replaced by an earlier tick is not
    // reached through an old pointer.
    tickIfShown<GamePopupAchievement>(*this, ePOPUP_NUMBER_ACHIEVEMENT, dt);
    tickIfShown<GamePopupRoulette>(*this, ePOPUP_NUMBER_ROULETTE, dt);
    tickIfShown<GamePopupPuzzleResultRoulette>(*this, ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, dt);
    tickIfShown<GamePopupPuzzleList>(*this, ePOPUP_NUMBER_PUZZLE_LIST, dt);
    tickIfShown<GamePopupDailyMission>(*this, ePOPUP_NUMBER_DAILY_MISSION, dt);
    // The mission start counts down while hidden too.
    tickPopup<GamePopupDailyMissionStart>(fnGetPopup(ePOPUP_NUMBER_DAILY_MISSION_START), dt);
    tickIfShown<GamePopupCongrats>(*this, ePOPUP_NUMBER_CONGRATS, dt);
    tickIfShown<GamePopupGetWordGoods>(*this, ePOPUP_NUMBER_GET_WORD_GOODS, dt);
    tickIfShown<GamePopupEventFinishNotice>(*this, ePOPUP_NUMBER_EVENT_FINISH_NOTICE, dt);
}

void GamePopupMgr::fnCurtainUse(bool hide) {
    // Every frame of the title and the aquarium: only the built kinds are visited, in rising order.
    for (uint64_t built = m_nBuiltKinds; built != 0; built &= built - 1) {
        // The lowest set bit is the kind, and the loop step clears it. A mask of binary 10110
        // gives kinds 1, 2 and 4. The loop works on a copy, so kinds built or removed meanwhile do
        // not change the walk.
        const int kind = std::countr_zero(built);
        GamePopupBase* popup = m_arrPopup[size_t(kind)];
        // The pointer is tested although its bit was set, because an earlier popup's curtain call
        // could have removed the object since the mask was copied.
        if (popup != nullptr && lumareef::isPopupKind(kind) && popup->isVisible()) popup->fnCurtainVisible(!hide);
    }
}

// --- games-service refresh ---

void GamePopupMgr::fnGamePopupGooglePlayUpdateCount() {
    const GameBase* hub = GameBase::sm_pGameBase;
    if (hub == nullptr) return;
    const eGAME_STATE state = hub->getGameState();
    // Both ends of the state range count. A further request during the countdown starts it again
    // at the full number of ticks.
    if (state >= eGAME_STATE_TITLE && state <= eGAME_STATE_CONGRATS) m_nGooglePlayUpdateCount = kGooglePlayRefreshTicks;
}

void GamePopupMgr::fnGamePopupGooglePlayUpdate() {
    eng::log("### fnGamePopupGooglePlayUpdate 1 ###");
    // A hidden popup can be skipped because fnGamePopupGooglePlay calls fnUpdate itself before
    // showing it.
    if (fnIsShown(ePOPUP_NUMBER_GOOGLE_PLAY)) {
        eng::log("### fnGamePopupGooglePlayUpdate 2 ###");
        if (auto* popup = fnPopupAs<GamePopupGooglePlay>(ePOPUP_NUMBER_GOOGLE_PLAY)) popup->fnUpdate();
    }
    eng::log("### fnGamePopupGooglePlayUpdate 3 ###");
}
