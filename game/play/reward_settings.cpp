// Stage reward settings.
#include "play/reward_settings.h"

#include "reward_build_settings.h"

namespace lumareef {

namespace {
// Holds the VIP reward factor, which starts at the build's value and can be replaced while
// running, and hands out the build's fixed leaderboard id.
int g_vipMultiplier = kVipRewardMultiplierSetting;
}

int vipRewardMultiplier() { return g_vipMultiplier; }

void setVipRewardMultiplierForTests(int multiplier) {
    g_vipMultiplier = multiplier >= 1 ? multiplier : kVipRewardMultiplierSetting;
}

const char* leaderboardId() { return kLeaderboardIdSetting; }

}  // namespace lumareef
