// GameBase as an object: its defaults, its layer set-up, the state-to-kind answers and what its destruction frees.
#include <gtest/gtest.h>

#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/log.h"
#include "support/world.h"

namespace {

// Checks the hub as a shared object: the values it starts with, how its state decides the puzzle
// kind it reports, and what disappears when it leaves the scene. The hub is created on first
// request and handed to the world's scene, which then keeps it alive; removing it from there
// destroys it. The static instance pointers show which services and managers went with it.
class GameBaseLifecycleTest : public ::testing::Test {
protected:
    GameBaseLifecycleTest() { eng::LogCapture::instance().setEchoToStderr(false); }
    testkit::World world;
};

TEST_F(GameBaseLifecycleTest, AFreshHubHasItsDocumentedDefaults) {
    GameBase* hub = GameBase::getShareGameBase();
    EXPECT_EQ(GameBase::getShareGameBase(), hub);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_START);
    EXPECT_EQ(hub->getCoinActionCount(), 20);
    // Starts at the full count, as if a flight had just ended: an experience flight is ignored
    // while fewer than 20 points have arrived, so a lower start would block the first one.
    EXPECT_EQ(hub->getExpActionCount(), 20);
    EXPECT_EQ(hub->getCumulativeTotalCoinCount(), 1);
    EXPECT_EQ(hub->getCumulativeCoinActionCount(), 5);
    EXPECT_EQ(hub->getGuideKind5View(), 20.f);
    EXPECT_EQ(hub->getEndOfExperience(), eGAME_NAME_NONE);
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_NORMAL);
    EXPECT_TRUE(hub->getMomoryCheck());
    EXPECT_EQ(hub->getResultRouletteWaitTimer(), 120.f);
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_NONE);
    EXPECT_EQ(hub->getCloudLoadingStat(), eCLOUD_LODING_STAT_NONE);
    EXPECT_EQ(hub->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    EXPECT_EQ(hub->getContentSize(), eng::Size(720.f, 1280.f));
    EXPECT_TRUE(hub->isTouchEnabled());
    EXPECT_FALSE(hub->isSwallowsTouches());
    // Added only after the checks, so that entering the scene cannot alter the defaults read
    // above.
    world.scene()->addChild(hub);
}

TEST_F(GameBaseLifecycleTest, TheStateToKindTableFollowsTheKindOrder) {
    GameBase* hub = GameBase::getShareGameBase();
    world.scene()->addChild(hub);
    struct Case {
        eGAME_STATE state;
        eGAME_NAME kind;
    };
    // Covers both sides of the mapping: puzzle states give their own kind, while start, aquarium,
    // curtain and congratulation states give none.
    const Case cases[] = {
        {eGAME_STATE_START, eGAME_NAME_NONE},        {eGAME_STATE_AQUARIUM, eGAME_NAME_NONE},
        {eGAME_STATE_NUMBER_LINK, eGAME_NAME_NUMBER_LINK}, {eGAME_STATE_SLIDE, eGAME_NAME_SLIDE},
        {eGAME_STATE_SQUARE, eGAME_NAME_SQUARE},     {eGAME_STATE_BRIDGE, eGAME_NAME_BRIDGE},
        {eGAME_STATE_ALL_LIGHT, eGAME_NAME_ALL_LIGHT}, {eGAME_STATE_VIEW_CHANGE, eGAME_NAME_NONE},
        {eGAME_STATE_CONGRATS, eGAME_NAME_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The state is set directly and no frame runs between cases, so each answer depends on the
        // current state alone.
        hub->fnChangeState(c.state);
        EXPECT_EQ(hub->fnGetGameNameAtGameState(), c.kind);
        // The yes-or-no answer must agree with the kind: true exactly when a kind is reported.
        EXPECT_EQ(hub->fnIsPuzzleGame(), c.kind != eGAME_NAME_NONE);
    }
}

TEST_F(GameBaseLifecycleTest, DestroyingTheHubFreesTheSharedServicesAndStopsItsCycle) {
    GameBase* hub = GameBase::getShareGameBase();
    world.scene()->addChild(hub);
    world.step();
    // Each service is requested first, so that the null pointers below show a destruction and not
    // a service that was never built.
    GameData::getShareGameData();
    GameUserData::getShareGameUserData();
    GameJniHelper::getShareGameJniHelper();
    GameSound::getShareGameSound();
    // The scene held the hub, so its removal runs the destructor at once, before the next line.
    hub->removeFromParentAndCleanup(true);
    EXPECT_EQ(GameBase::sm_pGameBase, nullptr);
    EXPECT_EQ(GameData::sm_pGameData, nullptr);
    EXPECT_EQ(GameUserData::sm_pGameUserData, nullptr);
    EXPECT_EQ(GameJniHelper::sm_pGameJniHelper, nullptr);
    EXPECT_EQ(GameSound::sm_pSound, nullptr);
    // Frames after the removal would reach a freed hub if its update were still scheduled.
    world.step(3);  // nothing left to tick
}

// The managers of the hub's game go with it, so that a next hub in the process builds its own; one that a
// test gave another parent is not the hub's.
TEST_F(GameBaseLifecycleTest, TheHubsEndDropsTheLayerManagersItHoldsAndLeavesOneUnderAnotherParent) {
    GameBase* hub = GameBase::getShareGameBase();
    world.scene()->addChild(hub);
    lumareef::hubUIMgr();
    lumareef::hubGuideMgr();
    lumareef::hubTutorialMgr();
    lumareef::hubEffectMgr();
    // Put under the scene before any frame runs, so the hub is not its parent when the hub goes.
    GamePopupMgr* elsewhere = GamePopupMgr::getShareGamePopupMgr();
    world.scene()->addChild(elsewhere);
    world.step();
    hub->removeFromParentAndCleanup(true);
    EXPECT_EQ(GameUIMgr::sm_pGameUIMgr, nullptr);
    EXPECT_EQ(GameGuideMgr::sm_pGameGuideMgr, nullptr);
    EXPECT_EQ(GameTutorialMgr::sm_pGameTutorialMgr, nullptr);
    EXPECT_EQ(GameCommonActionMgr::sm_pGameCommonActionMgr, nullptr);
    // The shared pointer must survive along with the manager, since the manager still lives under
    // the scene.
    EXPECT_EQ(GamePopupMgr::sm_pGamePopupMgr, elsewhere);
    EXPECT_EQ(elsewhere->getParent(), world.scene());
    world.step(3);
    EXPECT_EQ(GameBase::sm_pGameBase, nullptr);  // nothing reached for a hub while the old one went
}

}  // namespace
