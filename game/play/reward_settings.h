// The stage reward's build settings, read where the reward is paid; tests may change the multiplier.
#pragma once

namespace lumareef {

// The VIP factor on every stage reward (the build's LUMAREEF_VIP_REWARD_MULTIPLIER unless changed).
int vipRewardMultiplier();
// Tests only: a value below 1 restores the build's.
void setVipRewardMultiplierForTests(int multiplier);
// The games-service leaderboard of the total clears.
const char* leaderboardId();

}  // namespace lumareef
