// The pending reward of a cleared mission step.
#include "play/daily_mission_pending.h"

#include "data/coin_credit.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/log.h"
#include "play/daily_mission_payout.h"

namespace lumareef {

// Keeps the reward of a cleared step in one text setting until it is paid. Nothing is cached: each
// call reads the setting again, and the rules file does the parsing and the decisions. Storing
// nullopt writes the empty text, which is how a record is cleared. The take and the box's opening
// reduce the record step by step, and payPendingMissionReward settles what remains.
void storeMissionPending(const std::optional<MissionPending>& pending) {
    writeSetting(userkeys::kDailyMissionPending, missionPendingText(pending));
    flushSettings();
}

// A damaged record comes back as nullopt, just like no record; only the log tells them apart.
std::optional<MissionPending> storedMissionPending() {
    bool damaged = false;
    std::optional<MissionPending> pending = parseMissionPending(readSetting(userkeys::kDailyMissionPending), &damaged);
    if (damaged) eng::log("### DailyMissionPending: a damaged record is dropped ###");
    return pending;
}

void missionPendingCoinsTaken() {
    if (const std::optional<MissionPending> pending = storedMissionPending()) storeMissionPending(afterTake(*pending));
}

// Tests the raw text instead of parsing it, so a damaged record is cleared too and an empty one
// causes no write.
void missionPendingBoxOpened() {
    if (!readSetting(userkeys::kDailyMissionPending).empty()) storeMissionPending(std::nullopt);
}

void payPendingMissionReward() {
    if (readSetting(userkeys::kDailyMissionPending).empty()) return;
    const std::optional<MissionPending> pending = storedMissionPending();
    // Must outlive both the payments and the clearing at the end, so that a kill can't keep the
    // coins and the record together.
    const UserDataBatch batch;
    if (pending) {
        GameData* data = GameData::getShareGameData();
        tagDAILYMISSIONINFO* step = nullptr;
        for (tagDAILYMISSIONINFO* candidate : data->fnGetDailyMissionData())
            if (candidate->stage == pending->stage) step = candidate;
        // When no step has the stored stage, cleared is passed as false. The box is then refused,
        // so `*step` below is reached only with a step found; the coins are paid regardless.
        const PendingPayout payout =
            pendingPayout(*pending, step != nullptr && step->cleared, step != nullptr && step->boxOpened,
                          step != nullptr ? step->rewardType : 0);
        eng::log("### daily mission step %d: %d stage coins%s paid after a break ###", int(pending->stage),
                 int(payout.coins), payout.box ? " and its box" : "");
        if (payout.coins > 0)
            GameUserData::getShareGameUserData()->fnCoinUpdate(payout.coins, true, CoinSource::Stage);
        if (payout.box) creditMissionStepReward(data->fnGetCurrentEventInfo(), *step);
    }
    // Also reached for a damaged record, which would otherwise be read and logged again at each
    // entry.
    storeMissionPending(std::nullopt);
}

}  // namespace lumareef
