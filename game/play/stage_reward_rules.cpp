// Stage reward arithmetic and the choice of what follows a paid stage.
#include "play/stage_reward_rules.h"

namespace lumareef {

int stageRewardOf(const StageRewardFacts& facts) {
    if (facts.mode != ePUZZLE_IN_STATE_NORMAL && facts.mode != ePUZZLE_IN_STATE_DAILY_MISSION) return 0;
    long long reward = facts.base;
    if (facts.fivefold) reward *= 5;
    if (facts.eventMultiplier > 0) reward *= facts.eventMultiplier;
    if (facts.hardFactor > 0) reward *= facts.hardFactor;
    if (facts.vipMultiplier > 0) reward *= facts.vipMultiplier;
    // A damaged table cannot make the reward wrap round to a debt or past what a balance holds.
    if (reward < 0) return 0;
    if (reward > 2147483647LL) return 2147483647;
    return static_cast<int>(reward);
}

AfterStage afterStageOf(const AfterStageFacts& facts) {
    if (facts.mode == ePUZZLE_IN_STATE_DAILY_MISSION) return AfterStage::DailyMissionPanel;
    if (!facts.tutorialFinished || !facts.kindRuns) return AfterStage::Aquarium;
    if (kindFinished(facts.clears, facts.stageCount)) return AfterStage::Congratulations;
    return AfterStage::NextStage;
}

bool kindFinished(int clears, int stageCount) {
    return clears >= (stageCount > 0 ? stageCount : kStageCountWithoutRow);
}

AfterStage afterZeroRewardOf(const AfterStageFacts& facts) {
    if (facts.mode == ePUZZLE_IN_STATE_EXPERIENCE && facts.trialClears >= kTrialClears) return AfterStage::EndOfTrial;
    return afterStageOf(facts);
}

}  // namespace lumareef
