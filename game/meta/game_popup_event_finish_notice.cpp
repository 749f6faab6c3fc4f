// GamePopupEventFinishNotice: building the notice, its countdown and its three ways on.
#include "meta/game_popup_event_finish_notice.h"

#include "base/aquarium_enums.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/event_notice_nodes.h"
#include "meta/event_notice_rules.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Shows how long the running event still lasts and leads on to its shop or to the daily missions.
// fnInit fills the frame made by the constructor, and fnTick then rewrites the countdown or closes
// the notice when no current event is left. The three buttons share fnLeave, which guards the
// press and closes the notice, and go on to their own target only when it returns true.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_EVENT_FINISH_NOTICE;
constexpr int kTitleText = 592;
constexpr int kShopText = 20;
constexpr int kEventText = 588;
constexpr int kMessageText = 641;
constexpr int kBoardDoneText = 410;
const eng::Size kFrameSize{630.f, 395.f};

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }

}  // namespace

// Makes the frame and both half buttons that fnInit fills; without the frame fnInit does nothing
// at all.
GamePopupEventFinishNotice::GamePopupEventFinishNotice() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnTwoBtnCreate(eng::Size(315.f, 92.f), eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57),
                   eng::Color3B(81, 159, 165), eng::Color3B(57, 57, 57));
}

void GamePopupEventFinishNotice::fnInit() {
    if (m_pPopupBG == nullptr) return;
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    if (m_pLeftHalfBtn != nullptr) {
        m_pLeftHalfBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBGoShopBtn(s, e); });
        labels->fnFontName(m_pLeftHalfBtn, lumareef::popupText(kShopText), 38, eng::Color3B::white());
    }
    if (m_pRightHalfBtn != nullptr) {
        m_pRightHalfBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBGoEventBtn(s, e); });
        labels->fnFontName(m_pRightHalfBtn, lumareef::popupText(kEventText), 38, eng::Color3B::white());
    }
    // Places are shares of the frame. At 630 by 395 the message sits at (315, 252.8) and the clock
    // at (315, 173.8).
    const eng::Size frame = m_pPopupBG->getContentSize();
    lumareef::event_notice::addCentredText(m_pPopupBG, kMessageText, 30.f,
                                           eng::Vec2(frame.width * 0.5f, frame.height * 0.64f));
    const eng::Vec2 clockAt(frame.width * 0.5f, frame.height * 0.44f);
    eng::Node* clockParent = m_pPopupBG;
    eng::Vec2 labelAt = clockAt;
    if (eng::Sprite* clock = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("event_timer.png", false)) {
        clock->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        clock->setPosition(clockAt);
        m_pPopupBG->addChild(clock);
        // With the clock as parent, the label's place must be given in the clock's own
        // coordinates, so both values change together.
        clockParent = clock;
        labelAt = eng::Vec2(clock->getContentSize().width * 0.5f, clock->getContentSize().height * 0.5f);
    }
    // Without its picture the countdown still stands where the clock would.
    m_pCountdownLB = labels->fnLabelCreateTTF("", "", 40.f, eng::Size(), eng::TextHAlignment::Center,
                                              eng::TextVAlignment::Center);
    // The notice works without a countdown label; fnTick checks for it before writing.
    if (m_pCountdownLB == nullptr) return;
    m_pCountdownLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pCountdownLB->setPosition(labelAt);
    m_pCountdownLB->setTextColor(eng::Color4B(255, 255, 255, 255));
    clockParent->addChild(m_pCountdownLB);
}

void GamePopupEventFinishNotice::fnTick(float /*dt*/) {
    // The close animation still ticks; the close was asked for once.
    if (getCloseAction()) return;
    const tagEVENTINFO* event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    // No current event means it has ended, and the notice has nothing left to count. This stands
    // before the label check, so a notice without a label closes too.
    if (event == nullptr) {
        popups()->fnClosePopup(kSelf);
        return;
    }
    if (m_pCountdownLB == nullptr) return;
    // Both operands are 64-bit, so the subtraction is not cut to int: an end of 1000 at time 940
    // leaves 60.
    const int64_t left = event->end - int64_t(eng::Clock::instance().now());
    m_pCountdownLB->setString(lumareef::event_notice::countdownText(left));
}

// True means that the notice has already been asked to close. Callers need their own reference to
// the popup before calling, as each button handler shows.
bool GamePopupEventFinishNotice::fnLeave(eng::Ref* sender, TouchEventType event) {
    if (!lumareef::event_notice::guardedPress(sender, event, kSelf, lumareef::PopupGate::LevelUpLock)) return false;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    popups()->fnClosePopup(kSelf);
    return true;
}

void GamePopupEventFinishNotice::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    // Taken before fnLeave, because closing may drop the last other reference while this handler
    // is still running.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    if (!fnLeave(sender, event)) return;
    // fnDailyMissionInit is run after the close and its result decides: true opens the start
    // preview, false leaves nothing open in the notice's place.
    if (user()->fnDailyMissionInit()) popups()->fnGamePopupDailyMissionStart();
}

void GamePopupEventFinishNotice::CBGoShopBtn(eng::Ref* sender, TouchEventType event) {
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    if (!fnLeave(sender, event)) return;
    popups()->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FIXED_TERM, false);
}

void GamePopupEventFinishNotice::CBGoEventBtn(eng::Ref* sender, TouchEventType event) {
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    if (!fnLeave(sender, event)) return;
    // The missions open unless there is no current mission and the all-clear count is exactly 1.
    // No mission with a count of 0 still leads to them, and so does a current mission with a count
    // of 1.
    if (GameData::getShareGameData()->fnFindCurrentDailyMissionData() != nullptr ||
        user()->getDailyMissionAllClearCount() != 1) {
        // Newly set up missions go through the start preview first; otherwise the existing board
        // is opened directly.
        if (user()->fnDailyMissionInit())
            popups()->fnGamePopupDailyMissionStart();
        else
            popups()->fnGamePopupDailyMission();
        return;
    }
    // Reached only when the day's board is finished, so a congratulation takes the board's place.
    popups()->fnGamePopupCongrats(lumareef::popupText(kBoardDoneText), true);
}
