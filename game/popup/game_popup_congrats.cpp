// GamePopupCongrats: its two layouts, the seconds left until the local midnight of the missions' day, the close.
#include "popup/game_popup_congrats.h"

#include <cstdint>

#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "base/text_format.h"
#include "data/game_user_data.h"
#include "data/local_day_time.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr int kTitle = 190;
constexpr int kOkCaption = 293;
const eng::Color4B kMessageColour{81, 159, 165, 255};

// All three fields must match, since the same day number recurs in every month and the same day
// and month in every year.
bool sameLocalDate(const eng::LocalTime& a, const eng::LocalTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Seconds from now until the end of today's last second, when the missions were made today; 0 otherwise.
float secondsUntilReset() {
    // One reading of the clock serves both the date check and the subtraction below, so midnight
    // cannot fall between the two and pair one day's date with another day's remainder.
    const int64_t now = eng::Clock::instance().now();
    const eng::LocalTime today = eng::localTime(now);
    const eng::LocalTime made = eng::localTime(GameUserData::getShareGameUserData()->getDailyMissionUpdateTime());
    if (!sameLocalDate(made, today)) return 0.f;
    // 23:59:59 of today, corrected on a day whose clock skips that second.
    const int64_t last = lumareef::localDayEnd(today.year, today.month, today.day);
    // A negative day end counts as no time left, the same answer as for missions made on another
    // date.
    if (last < 0) return 0.f;
    // The day end is the start of its last second, so one is added to reach midnight itself: at
    // 23:59:50 the difference is 9 and the result 10.
    return float(last - now + 1);
}

// "hh:mm:ss" while an hour is left, then "00:mm:ss", "00:00:ss", and nothing in the last fraction of a second.
std::string countdownText(float seconds) {
    // The casts drop fractions: 3725.4 gives 1 hour, 125.4 remaining seconds make 2 minutes, and
    // 3725 % 60 leaves 5, shown as "01:02:05". A value slightly below zero, as the last tick can
    // produce, fails all three tests and gives the empty text.
    const int hours = int(seconds / 3600.f);
    const int minutes = int((seconds - float(hours) * 3600.f) / 60.f);
    const int secs = int(seconds) % 60;
    if (hours >= 1) return lumareef::formatText("%02d:%02d:%02d", {hours, minutes, secs});
    if (minutes >= 1) return lumareef::formatText("00:%02d:%02d", {minutes, secs});
    if (secs >= 1) return lumareef::formatText("00:00:%02d", {secs});
    return "";
}

}  // namespace

// The frame comes before the button bar because builders that work on the frame need it to exist.
// Without a frame the three labels stay null, which fnGameNameSetting and fnTick check for.
void GamePopupCongrats::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(630.f, 706.f), eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(12, 72, 102), eng::Color3B(57, 57, 57));
    // The frame's close button and the OK button share one handler, so both pass the same gate and
    // close the popup the same way.
    const auto close = [this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); };
    if (m_pCloseBtn != nullptr) m_pCloseBtn->addTouchEventListener(close);
    if (m_pOKBtn != nullptr) {
        m_pOKBtn->addTouchEventListener(close);
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(m_pOKBtn, lumareef::popupText(kOkCaption), 38,
                                                         eng::Color3B::white());
    }
    // This must stay ahead of the picture and the labels: the code below and fnAddMessage use the
    // frame without checking it again.
    if (m_pPopupBG == nullptr) return;
    const eng::Size frame = m_pPopupBG->getContentSize();
    if (eng::Sprite* picture = GameImageMgr::getShareGameImageMgr()->fnCreateImg("popup/congrats/ico_congrats.png",
                                                                                  false, false, false, false)) {
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        picture->setPosition(eng::Vec2(318.f, 402.f));
        m_pPopupBG->addChild(picture);
    }
    m_pLargeLB = fnAddMessage("", 60.f, eng::Vec2(frame.width * 0.5f, 190.f), true);
    m_pSmallLB = fnAddMessage("", 48.f, eng::Vec2(frame.width * 0.5f, 205.f), true);
    m_pTimeLB = fnAddMessage("00:00:00", 36.f, eng::Vec2(frame.width * 0.5f, frame.height * 0.215f), false);
}

// Needs an existing frame, to which the label is added as a child. Returns null when the label
// cannot be created; with ownColour false the colour is left as the label manager set it.
eng::Label* GamePopupCongrats::fnAddMessage(const std::string& text, float size, eng::Vec2 at, bool ownColour) {
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", size, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(at);
    if (ownColour) label->setTextColor(kMessageColour);
    m_pPopupBG->addChild(label);
    return label;
}

void GamePopupCongrats::fnGameNameSetting(std::string text, bool countdown) {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Congratulation", 0);
    // All three visibilities are set on every call, so one built popup can switch between its
    // layouts. The time label's visibility is also the switch fnTick reads, so a count left from
    // an earlier call has no effect in the plain layout.
    if (m_pLargeLB != nullptr) m_pLargeLB->setVisible(!countdown);
    if (m_pSmallLB != nullptr) m_pSmallLB->setVisible(countdown);
    if (m_pTimeLB != nullptr) m_pTimeLB->setVisible(countdown);
    if (!countdown) {
        if (m_pLargeLB != nullptr) m_pLargeLB->setString(text);
        return;
    }
    if (m_pSmallLB != nullptr) m_pSmallLB->setString(text);
    // Missions made on an earlier day have already reset: 0 closes the popup at its next tick.
    m_fCountdown = secondsUntilReset();
}

// The check comes before the subtraction, so running out and closing fall on different ticks: with
// 0.01 left and a dt of 0.016 the count becomes -0.006 and the text empty, and the next tick
// closes the popup.
void GamePopupCongrats::fnTick(float dt) {
    if (m_pTimeLB == nullptr || !m_pTimeLB->isVisible()) return;
    if (m_fCountdown <= 0.f) {
        GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_CONGRATS);
        return;
    }
    // The clock is not read again here; the count started by fnGameNameSetting falls only by the
    // dt passed in.
    m_fCountdown -= dt;
    m_pTimeLB->setString(countdownText(m_fCountdown));
}

void GamePopupCongrats::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    // The press feedback runs for every touch event, before the gate, so the button also responds
    // to events that do not close the popup.
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_CONGRATS, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_CONGRATS);
}
