// The soak's reward offers come only as the player could take them: through a popup's button, which the level-up
// lock holds dead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "popup/game_popup_mgr.h"
#include "soak/child_report.h"
#include "soak/game_session.h"
#include "soak/soak_events.h"

namespace {

namespace fs = std::filesystem;

// Rewards drawn while a popup is on top, with the lock set and then without; "" when only the unlocked draws
// offered the popup's reward.
std::string rewardsUnderTheLock(const std::string& dataDir) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.settings.push_back({"Tutorial", 10000});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) return "the aquarium was not reached";
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    for (int i = 0; i < 20 && !popups->getPopupStack().empty(); ++i) {
        session.backKey();
        for (int f = 0; f < 40; ++f) session.frame();
    }
    soak::openPopup("levelguide");
    for (int f = 0; f < 30; ++f) session.frame();
    const int top = int(popups->fnGetTopPopupNumber());
    if (top == 0) return "no popup on top";
    auto offers = [&](bool locked) {
        popups->setLevelUpLock(locked);
        soak::EventSource source(11);
        int n = 0;
        for (int draw = 0; draw < 20000; ++draw)
            if (const auto e = source.next(session);
                e && e->kind == soak::SoakEvent::Kind::Reward && e->popup == top)
                ++n;
        return n;
    };
    const int unlocked = offers(false);
    const int locked = offers(true);
    popups->setLevelUpLock(false);
    std::string out;
    if (unlocked == 0) out += "no reward of the top popup was drawn without the lock; ";
    if (locked != 0) out += std::to_string(locked) + " rewards of the top popup were drawn under the lock; ";
    return out;
}

TEST(SoakRewardTest, NoOfferIsTakenUnderTheLevelUpLock) {
    EXPECT_EQ(soak::reportFromChild("reward",
                                    [](const fs::path& dir) { return rewardsUnderTheLock((dir / "data").string()); }),
              "");
}

}  // namespace
