// GameAquariumUI: the buttons' handlers, each opening its popup under the panel's common guard.
#include "aquarium/panel/aquarium_panel_guard_rules.h"
#include "aquarium/panel/game_aquarium_ui.h"
#include "aquarium/panel/game_aquarium_ui_parts.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

using TouchEventType = eng::ui::Widget::TouchEventType;
using lumareef::aquarium_panel::GuardResult;
using lumareef::aquarium_panel::PanelButton;

namespace {

// Turns touches on the panel's buttons into popups and actions. Each handler first sends its touch
// through fnButtonGuard, which builds a ManagerQueries, lets panelGuard decide with it and plays
// the button's sound; the handler goes on only when the result is not Refused. The daily-mission,
// feed and play handlers add conditions or follow-up steps of their own. What they change in
// m_nodes and in the hub is picked up by the per-frame tick, which also keeps the feed gauge that
// CBFeedBtn reads.
constexpr int kAllMissionsClearedText = 410;
constexpr float kFeedAllowedPercent = 100.f;

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }

// The guard's questions, answered by the tutorial, the guide and the popup manager.
class ManagerQueries final : public lumareef::aquarium_panel::GuardQueries {
public:
    explicit ManagerQueries(bool endsPlayGuide) : m_endsPlayGuide(endsPlayGuide) {}

    bool screenChanging() override {
        const eGAME_STATE state = GameBase::getShareGameBase()->getGameState();
        return state == eGAME_STATE_VIEW_CHANGE || state == eGAME_STATE_AQUARIUM_CHANGE;
    }
    bool tutorialAllows(int32_t step) override {
        return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM(step), false);
    }
    bool guideAllowsTouch() override {
        GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
        // Runs before the kind is read, so the answer is about whatever guide this call leaves.
        // Asking this question can therefore change the guide; it is not a plain lookup.
        guide->fnNotGuideTouch();
        const bool allowed = guide->m_eGuideKind == eGUIDE_KIND_NONE || guide->m_eGuideKind == eGUIDE_KIND_PLAY;
        // The play guide points at the play button: pressing it ends a play guide the touch left running.
        if (m_endsPlayGuide && guide->m_eGuideKind == eGUIDE_KIND_PLAY) guide->fnMoveingTurn();
        return allowed;
    }
    bool popupOpen() override { return !popups()->getPopupStack().empty(); }
    bool levelUpLock() override { return popups()->getLevelUpLock(); }

private:
    // True only for the play button; fnButtonGuard sets it afresh for each touch event.
    bool m_endsPlayGuide;
};

// Every other result, ActsAtTutorialStep included, counts as permission to act.
bool refused(GuardResult result) { return result == GuardResult::Refused; }

void playSound(PanelButton button) {
    GameSound::getShareGameSound()->fnPlaySoundEffect(lumareef::aquarium_panel::buttonRule(button).sound, 0);
}

}  // namespace

GuardResult GameAquariumUI::fnButtonGuard(PanelButton button, eng::Ref* sender, TouchEventType type, bool withSound) {
    const lumareef::aquarium_panel::ButtonRule& rule = lumareef::aquarium_panel::buttonRule(button);
    if (rule.pressedLook) {
        // Runs ahead of the guard, so the look follows every touch event, refused ones too. The
        // cast gives null when code presses the button with no sender.
        GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                                nullptr);
    }
    ManagerQueries queries(button == PanelButton::Play);
    // The guard learns only whether this event is the release (ENDED); every other touch event
    // looks the same to it.
    const GuardResult result = lumareef::aquarium_panel::panelGuard(button, type == TouchEventType::ENDED, queries);
    // A caller that has a further condition to test passes withSound as false and plays the sound
    // itself, as CBFeedBtn does.
    if (withSound && !refused(result)) playSound(button);
    return result;
}

void GameAquariumUI::CBThemeBtn(eng::Ref* sender, TouchEventType type) {
    if (!refused(fnButtonGuard(PanelButton::Theme, sender, type))) popups()->fnThemePopup();
}

void GameAquariumUI::CBOptionBtn(eng::Ref* sender, TouchEventType type) {
    if (!refused(fnButtonGuard(PanelButton::Option, sender, type))) popups()->fnOptionPopupView();
}

// Opens on the press itself; the touch's later events find the level guide open.
void GameAquariumUI::CBLevelGuideBtn(eng::Ref* sender, TouchEventType type) {
    if (!refused(fnButtonGuard(PanelButton::LevelGuide, sender, type))) popups()->fnGamePopupLevelGuide();
}

void GameAquariumUI::fnNewsBtn(eng::Ref* sender, TouchEventType type) {
    if (refused(fnButtonGuard(PanelButton::News, sender, type))) return;
    // Hands over the current news version before the popup opens; the tick compares the two
    // versions to decide on the news button and its red dot.
    GameUserData::getShareGameUserData()->fnNewsVersionUpdate(GameData::getShareGameData()->fnGetNewsVersion());
    popups()->fnGamePopupNews(false);
}

void GameAquariumUI::fnAchievementBtn(eng::Ref* sender, TouchEventType type) {
    if (!refused(fnButtonGuard(PanelButton::Achievement, sender, type))) popups()->fnGamePopupAchievement();
}

void GameAquariumUI::CBRouletteBtn(eng::Ref* sender, TouchEventType type) {
    if (!refused(fnButtonGuard(PanelButton::Roulette, sender, type))) popups()->fnGamePopupRoulette();
}

// The first press that acts ends the button's pulse and red dot for the panel's life.
void GameAquariumUI::CBDailyMissionBtn(eng::Ref* sender, TouchEventType type) {
    if (refused(fnButtonGuard(PanelButton::DailyMission, sender, type))) return;
    if (m_nodes.dailyBtn != nullptr) m_nodes.dailyBtn->stopAllActions();
    if (m_nodes.dailyRedDot != nullptr) {
        m_nodes.dailyRedDot->removeFromParentAndCleanup(true);
        // Cleared along with the removal, so a later press or any other null check does not reach
        // the removed node.
        m_nodes.dailyRedDot = nullptr;
    }
    GameUserData* user = GameUserData::getShareGameUserData();
    // The congratulation needs both: no current mission and an all-clear count of exactly 1. With
    // a count of 0 or 2 the code goes on to the mission popups below.
    if (GameData::getShareGameData()->fnFindCurrentDailyMissionData() == nullptr &&
        user->getDailyMissionAllClearCount() == 1) {
        popups()->fnGamePopupCongrats(GameData::getShareGameData()->fnFindLanguageByIndex(kAllMissionsClearedText),
                                      true);
        return;
    }
    // The result of the init picks the popup: true opens the start popup, false the ordinary
    // mission popup.
    if (user->fnDailyMissionInit()) popups()->fnGamePopupDailyMissionStart();
    else popups()->fnGamePopupDailyMission();
}

// Acts only while the gauge reads full: feeding is allowed.
void GameAquariumUI::CBFeedBtn(eng::Ref* sender, TouchEventType type) {
    // The guard stays silent here because the gauge can still turn the press down; the sound
    // follows once that test has passed.
    if (refused(fnButtonGuard(PanelButton::Feed, sender, type, false))) return;
    // Reads the percentage that tickFeedButton last wrote into the gauge. A gauge at 99.5 does
    // nothing, and so does a missing gauge.
    if (m_nodes.foodGauge == nullptr || m_nodes.foodGauge->getPercentage() < kFeedAllowedPercent) return;
    eng::ui::Button* feed = m_nodes.feedBtn;
    if (feed != nullptr) feed->stopAllActions();
    playSound(PanelButton::Feed);
    // Stopping the pulse can freeze the button anywhere up to 1.2 times its rest scale, so the
    // rest scale is set again.
    if (feed != nullptr) feed->setScale(GameMath::getShareGameMath()->fnScreenViewSizeScale());
    GameBase* hub = GameBase::getShareGameBase();
    hub->fnFishFeeding(feed);
    GameUserData::getShareGameUserData()->fnLastFoodTimerSave();
    // Only raises a flag; tickAchievement does the check on a later tick and lowers it.
    hub->setAchievementUpdateCheck(true);
}

// Also works at the tutorial step that points at it.
void GameAquariumUI::fnAquariumBtn(eng::Ref* sender, TouchEventType type) {
    if (!refused(fnButtonGuard(PanelButton::AquariumList, sender, type))) {
        popups()->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
    }
}

// At the tutorial's play step it also moves the tutorial on to the puzzle list's step.
void GameAquariumUI::fnGameBtn(eng::Ref* sender, TouchEventType type) {
    // The result is kept, not just tested, because the tutorial moves on only when the press was
    // let through as a tutorial step.
    const GuardResult result = fnButtonGuard(PanelButton::Play, sender, type);
    if (refused(result)) return;
    popups()->fnGamePopupPuzzleList();
    if (result == GuardResult::ActsAtTutorialStep) {
        GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_GAME_SLOT);
    }
}

void GameAquariumUI::fnTutorialSkipBtn(eng::Ref* sender, TouchEventType type) {
    if (!refused(fnButtonGuard(PanelButton::TutorialSkip, sender, type))) popups()->fnGamePopupTutorialSkip();
}
