// The daily-mission panel must lead on by itself.
#include "soak/mission_panel_check.h"

#include "core/game_ui_mgr.h"
#include "engine/director.h"
#include "play/game_result_daily_mission.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace soak {

namespace {

constexpr double kLeaveWithin = 15.0;  // game seconds

}  // namespace

std::string MissionPanelCheck::check() {
    const uint64_t frame = eng::Director::getInstance()->getTotalFrames();
    // Game time since the last call; none while the app is paused, and none counted before the first call.
    const double dt = lastFrame_ == 0 ? 0.0 : double(frame - lastFrame_) * kFrameDt;
    lastFrame_ = frame;
    const GameUIMgr* ui = GameUIMgr::sm_pGameUIMgr;
    const GameResultDailyMission* panel = ui != nullptr ? ui->getGameResultDailyMission() : nullptr;
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups != nullptr && !popups->getPopupStack().empty()) return "";  // the player's turn: the time stands
    if (panel == nullptr || !panel->isVisible() || !panel->getArrived()) {
        waited_ = 0.0;
        return "";
    }
    waited_ += dt;
    if (waited_ <= kLeaveWithin) return "";
    return "the daily-mission panel still stands " + std::to_string(int(waited_)) + " s after its arrival";
}

}  // namespace soak
