// The hold on progress writes while a loaded cloud save waits for the records' rebuild.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/settings_store.h"
#include "support/world.h"

namespace {

using namespace lumareef;

// Runs one write of each kind, first under the hold and then after it. While held, a write must
// leave the store without keys and log its key; freeing the player records lifts the hold, and the
// same writes then arrive.
TEST(ProgressWriteHold, EveryKindOfWriteIsDroppedAndLoggedWhileHeld) {
    testkit::World world;
    eng::SettingsStore& store = eng::SettingsStore::instance();
    struct Case {
        const char* key;
        std::function<void()> write;
    };
    // Covers plain bool, number and text settings and two indexed ones, whose index becomes part
    // of the key: 3 gives LastFoodTimer3, 2 gives PuzzleOpenCheck_2.
    const Case cases[] = {
        {"Sound", [] { writeSetting(userkeys::kSound, true); }},
        {"CoinCount", [] { writeSetting(userkeys::kCoinCount, 7); }},
        {"GameClearData", [] { writeSetting(userkeys::kGameClearData, "0@1@0@0@0"); }},
        {"LastFoodTimer3", [] { writeSetting(userkeys::kLastFoodTimer, 3, 12); }},
        {"PuzzleOpenCheck_2", [] { writeSetting(userkeys::kPuzzleOpenCheck, 2, true); }},
    };
    holdProgressWrites(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write();
        EXPECT_TRUE(store.keys().empty());
        EXPECT_TRUE(world.logged(std::string("### settings ") + c.key +
                                 " not written: a loaded cloud save waits for the reload ###"));
    }
    // Freeing the records ends the hold.
    GameUserData::fnClassDestroy();
    EXPECT_FALSE(progressWritesHeld());
    for (const Case& c : cases) c.write();
    EXPECT_EQ(store.keys().size(), std::size(cases));
    EXPECT_EQ(store.getIntegerForKey("CoinCount"), 7);
}

}  // namespace
