// Shared fixture of the player-record tests: a fresh world, restarts over the same store, and the store's contents.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "core/game_jni_helper.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "support/world.h"
#include "guide/game_tutorial_mgr.h"

namespace testdata {

// Every key with what each typed getter reads: a value of another type reads as that getter's default,
// so two snapshots are equal only when no key was added, removed, retyped or changed.
inline std::map<std::string, std::string> storeContents() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    std::map<std::string, std::string> contents;
    for (const std::string& key : store.keys())
        contents[key] = "b" + std::to_string(store.getBoolForKey(key)) + " i" +
                        std::to_string(store.getIntegerForKey(key)) + " s'" + store.getStringForKey(key) + "'";
    return contents;
}

class UserDataTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameUserData::fnClassDestroy();
        GameData::fnClassDestroy();
    }

    static eng::SettingsStore& store() { return eng::SettingsStore::instance(); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    static void setNow(int32_t now) { eng::Clock::instance().setFixedNow(now); }
    static int32_t now() { return eng::Clock::instance().now(); }

    // The app ends and starts again over the same store file.
    static GameUserData* restart() {
        GameUserData::fnClassDestroy();
        store().reopen();
        return GameUserData::getShareGameUserData();
    }

    // A store as a finished first start leaves it, with the tutorial done, then a later start at `at`.
    static GameUserData* laterStartAt(int32_t at) {
        user();
        store().setIntegerForKey("Tutorial", 10000);
        GameTutorialMgr::fnStoredStepChanged();
        setNow(at);
        return restart();
    }

    testkit::World world;
    HostCallRecorder hostCallRecord;  // the host calls the records make
};

}  // namespace testdata
