// Tests of the game-wide reset: every game singleton dropped, the engine reset after, nothing left alive.
#include "core/game_reset.h"

#include <gtest/gtest.h>

#include "core/device_facts_host.h"
#include "core/game_ads_mgr.h"
#include "core/game_application.h"
#include "core/game_base_managers.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace {

// Builds a scene with the hub in it, the game's managers, a host pointer, the native application
// and a hold on progress writes, runs one frame, then checks that a single reset has undone the
// setup. The count of live engine objects taken before the setup is the measure for leaks, so an
// object made and not released shows up as a difference. The reset must also work when there is
// nothing left to drop.
TEST(GameReset, EverySingletonGoesAndIsMadeAfreshOnNextUse) {
    eng::LogCapture::instance().setEchoToStderr(false);
    const long liveBefore = eng::Ref::liveCount();
    // Declared outside the block so that it outlives the reset, which has to let go of the raw
    // pointer set below.
    DeviceFactsHost host;
    {
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        // The hub sits in the running scene, so the reset has to clear both sm_pGameBase and the
        // scene that holds the hub.
        eng::Director::getInstance()->getRunningScene()->addChild(GameBase::getShareGameBase());
        lumareef::hubUIMgr();
        lumareef::hubPopupMgr();
        lumareef::hubGuideMgr();
        lumareef::hubTutorialMgr();
        lumareef::hubEffectMgr();
        GameLabelMgr::getShareGameLabelMgr();
        GameButtonMgr::getShareGameButtonMgr();
        GameImageMgr::getShareGameImageMgr();
        GameADSMgr::getShareGameADSMgr();
        GameSound::getShareGameSound();
        GameMath::getShareGameMath();
        GameData::getShareGameData();
        GameUserData::getShareGameUserData();
        GameJniHelper::getShareGameJniHelper();
        GameJniHelper::fnSetHost(&host);
        eng_native_entry();
        lumareef::holdProgressWrites(true);
        eng::Director::getInstance()->step(1.0 / 64);
    }
    lumareef::resetGameForTests();

    // The static pointers are read directly because the getShare calls would create the objects
    // again and hide the result.
    EXPECT_EQ(GameBase::sm_pGameBase, nullptr);
    EXPECT_EQ(GameUIMgr::sm_pGameUIMgr, nullptr);
    EXPECT_EQ(GamePopupMgr::sm_pGamePopupMgr, nullptr);
    EXPECT_EQ(GameGuideMgr::sm_pGameGuideMgr, nullptr);
    EXPECT_EQ(GameTutorialMgr::sm_pGameTutorialMgr, nullptr);
    EXPECT_EQ(GameCommonActionMgr::sm_pGameCommonActionMgr, nullptr);
    EXPECT_EQ(GameLabelMgr::sm_pLBMgr, nullptr);
    EXPECT_EQ(GameButtonMgr::sm_pButtonMgr, nullptr);
    EXPECT_EQ(GameImageMgr::sm_pImageMgr, nullptr);
    EXPECT_EQ(GameADSMgr::sm_pGameADSMgr, nullptr);
    EXPECT_EQ(GameSound::sm_pSound, nullptr);
    EXPECT_EQ(GameData::sm_pGameData, nullptr);
    EXPECT_EQ(GameUserData::sm_pGameUserData, nullptr);
    EXPECT_EQ(GameJniHelper::sm_pGameJniHelper, nullptr);
    EXPECT_EQ(GameJniHelper::fnGetHost(), nullptr);
    EXPECT_EQ(lumareef::nativeApplication(), nullptr);
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
    EXPECT_FALSE(lumareef::progressWritesHeld());
    // The engine went after the game: no scene, and no object of either is alive.
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
    // Compared with the baseline and not with zero, since objects from before this test may still
    // be alive.
    EXPECT_EQ(eng::Ref::liveCount(), liveBefore);
    EXPECT_TRUE(eng::LogCapture::instance().lines().empty());

    // A second reset finds nothing to do; the next use builds a new hub.
    lumareef::resetGameForTests();
    EXPECT_NE(GameBase::getShareGameBase(), nullptr);
}

}  // namespace
