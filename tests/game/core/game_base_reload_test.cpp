// The game rebuilt after a cloud load, from every screen it can be on; the player's own save and load.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "core/stand_in_host/stand_in_host.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "game/data/stage_file_fixture.h"
#include "hub_flow_fixture.h"

namespace {

const char* kTexts =
    "Index,Text\r\n"
    "660,Cloud save\r\n661,Cloud load\r\n673,Saved\r\n674,Save failed\r\n675,Loaded\r\n676,Load failed\r\n";

// A cloud save further on than the local progress.
const std::string kCloudText = "(Version_1(GameClearData_0@5@0@0@0!4@2@0@0@1(Coin_4321(AttenceGift_3(Review_1";

class ReloadTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        host.install();
        world.writeContent("language/Language_en.csv", kTexts);
        eng::SettingsStore::instance().setStringForKey("Language", "en");
        world.writePng("img/common/coin_35.png", 35, 35);
        world.writePng("img/common/exp_32.png", 32, 32);
        world.writePng("img/common/Completed_5.png", 80, 80);
        world.writeContent("data/PuzzleGameInfo.csv",
                           "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,"
                           "limitPuzzle,puzzleicon\r\n0,1,100,5000,0,0,0,1,999,ico_numberlink\r\n");
        // The puzzle screen the scenarios open holds its first stage.
        CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey);
        world.writeContent("data/NumberLink.csv",
                           stagetest::encipher(stagetest::csv("stage,size_w,size_h,dot", {"1,2,1,0#1"})));
        flowtest::setTutorialFinished(true);
        GameData::getShareGameData()->fnReadLanguageData();
    }

public:
    // The scenarios bring the game to their screen through these.
    void goThroughFor(const std::vector<eGAME_STATE>& path) { goThrough(path); }
    void toAquariumFor() { toAquarium(); }
    void stepFor(int frames) { stepWithHost(frames); }

protected:
    void toAquarium() { goThrough({eGAME_STATE_DATA_LOAD, eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM}); }

    // What the cloud popup's load does, then the host's answer on the next frame.
    void loadFromCloud(const std::string& text) {
        GameJniHelper::getShareGameJniHelper()->fnCloudLoadStart();
        host.schedule(eng::Director::getInstance()->getTotalFrames() + 1, "fnLoadGameDataJNI", text);
    }

    void stepWithHost(int frames) {
        for (int i = 0; i < frames; ++i) {
            host.deliverDue();
            world.step();
        }
    }

    std::vector<eGAME_STATE> enteredSince(size_t from) const {
        std::vector<eGAME_STATE> entered;
        for (size_t i = from; i < changes.size(); ++i) entered.push_back(changes[i].to);
        return entered;
    }

    hostsim::StandInHost host;
};

struct Scenario {
    const char* name;
    std::function<void(ReloadTest&)> reach;  // brings the game to where the reload finds it
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class ReloadScenarioTest : public ReloadTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ReloadScenarioTest, TheGameIsRebuiltFromTheDataLoadStateAndNothingOfTheOldRecordsIsRead) {
    GetParam().reach(*this);
    // A record the puzzle list pointed the hub at; it goes with the content it belongs to.
    tagPUZZLEGAMEINFO* opened = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_NUMBER_LINK);
    ASSERT_NE(opened, nullptr);
    hub->setPuzzleOpenGameInfo(opened);
    loadFromCloud(kCloudText);
    const size_t from = changes.size();
    // The text arrives, is read into the store, and five frames later the game reloads.
    stepWithHost(8);
    ASSERT_FALSE(enteredSince(from).empty());
    EXPECT_EQ(enteredSince(from).front(), eGAME_STATE_DATA_LOAD);
    EXPECT_TRUE(lumareef::hubPopupMgr()->getPopupStack().empty());
    EXPECT_EQ(hub->getPuzzleOpenGameInfo(), nullptr);

    // Nothing pending from before the reload lands in the start-up: a curtain's change least of all.
    stepWithHost(2 * 64);
    EXPECT_EQ(enteredSince(from), (std::vector<eGAME_STATE>{eGAME_STATE_DATA_LOAD, eGAME_STATE_DEVICE_CHECK,
                                                            eGAME_STATE_WAIT, eGAME_STATE_NOTIFICATION,
                                                            eGAME_STATE_TITLE}));
    EXPECT_NE(hub->getGameTitle(), nullptr);
    EXPECT_NE(hub->getAquarium(), nullptr);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_START);
    if (eng::Sprite* curtain = hub->getViewChange()) {
        EXPECT_FALSE(curtain->isVisible());
    }

    // The rebuilt records hold the cloud's progress.
    GameUserData* user = GameUserData::getShareGameUserData();
    EXPECT_EQ(user->getCoinCount(), 4321);
    EXPECT_EQ(user->fnGetGameClearAllCount(), 7);
    EXPECT_EQ(user->getAttenceGift(), 3);
    EXPECT_TRUE(user->getReview());

    // The title leads into the aquarium, where the success message waits.
    stepWithHost(6 * 64);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(lumareef::hubPopupMgr()->fnGetTopPopupNumber(), ePOPUP_NUMBER_TEXT_POPUP);
    EXPECT_FALSE(hub->getCloudLoadSuccessPopup());
}

const Scenario kScenarios[] = {
    {"Title", [](ReloadTest& t) { t.goThroughFor({eGAME_STATE_DATA_LOAD, eGAME_STATE_TITLE}); }},
    {"AquariumWithFlightsAndBubbles",
     [](ReloadTest& t) {
         GameUserData::getShareGameUserData()->fnCumulativeCoinsAdd(300);
         t.toAquariumFor();
         GameBase* hub = GameBase::getShareGameBase();
         hub->fnCumulativeCoinImgCreate(0.f);
         hub->fnCoinAction({100.f, 100.f}, {600.f, 1200.f}, false);
         hub->fnExpAction({100.f, 100.f}, {300.f, 1200.f}, 0.f);
         t.stepFor(30);
     }},
    {"AquariumWithAPopup",
     [](ReloadTest& t) {
         t.toAquariumFor();
         lumareef::hubPopupMgr()->fnGamePopupTextPopup("title", "text");
     }},
    {"PuzzleScreen", [](ReloadTest& t) {
         t.toAquariumFor();
         GameBase::getShareGameBase()->fnChangeState(eGAME_STATE_NUMBER_LINK);
     }},
    {"CurtainClosingOverTheAquarium",
     [](ReloadTest& t) {
         t.toAquariumFor();
         GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE_NUMBER_LINK, eCHANGE_SCREEN_STATE);
         t.stepFor(32);  // 0.5 s: the curtain is fading in, its change due at 1.3 s
     }},
    {"CurtainClosingOverAPuzzle",
     [](ReloadTest& t) {
         t.toAquariumFor();
         GameBase::getShareGameBase()->fnChangeState(eGAME_STATE_NUMBER_LINK);
         GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
         t.stepFor(64);
     }},
    {"CurtainOpeningOverAPuzzle",
     [](ReloadTest& t) {
         t.toAquariumFor();
         GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE_NUMBER_LINK, eCHANGE_SCREEN_STATE);
         t.stepFor(100);  // past 1.3 s: the puzzle is in, the curtain fades out
     }},
    {"CurtainFadingOutAfterItsParticleEnded",
     [](ReloadTest& t) {
         t.toAquariumFor();
         GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE_NUMBER_LINK, eCHANGE_SCREEN_STATE);
         t.stepFor(132);  // the burst has finished and gone; the hub forgets it only at 2.3 s
     }},
    {"AquariumChange",
     [](ReloadTest& t) {
         t.toAquariumFor();
         GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
         t.stepFor(40);
     }},
    {"Congratulation", [](ReloadTest& t) {
         t.toAquariumFor();
         GameBase::getShareGameBase()->fnChangeState(eGAME_STATE_NUMBER_LINK);
         GameBase::getShareGameBase()->fnChangeState(eGAME_STATE_CONGRATS);
     }},
};

INSTANTIATE_TEST_SUITE_P(Reload, ReloadScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST_F(ReloadTest, AReloadJustBeforeTheEndOfTrialCallCancelsIt) {
    struct Case {
        const char* name;
        bool reload;
        bool endOfTrialOpens;
    };
    const Case cases[] = {{"no reload: the end-of-trial popup opens at 2.3 s", false, true},
                          {"a cloud load lands in the second before", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toAquarium();
        hub->fnChangeState(eGAME_STATE_NUMBER_LINK);
        hub->setEndOfExperience(eGAME_NAME_NUMBER_LINK);  // the last trial clear sends the player home
        hub->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
        stepWithHost(96);  // 1.5 s: back in the aquarium under the opening curtain
        ASSERT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
        if (c.reload) loadFromCloud(kCloudText);
        bool opened = false;
        for (int frame = 0; frame < 8 * 64; ++frame) {
            stepWithHost(1);
            const std::vector<ePOPUP_NUMBER>& stack = lumareef::hubPopupMgr()->getPopupStack();
            opened = opened || std::find(stack.begin(), stack.end(), ePOPUP_NUMBER_END_OF_EXPERIENCE) != stack.end();
        }
        EXPECT_EQ(opened, c.endOfTrialOpens);
        EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
        // Nor does a later curtain into the rebuilt aquarium bring the old trial's notice.
        EXPECT_EQ(hub->getEndOfExperience(), eGAME_NAME_NONE);
        lumareef::hubPopupMgr()->fnPopupDestroy();
    }
}

TEST_F(ReloadTest, AReloadDropsTheEntryChainsDelayedFeedButtonReturn) {
    toAquarium();
    GamePopupMgr* popups = lumareef::hubPopupMgr();
    popups->fnQuestGuideDelayStart();  // the chain's end: the feed button comes back 0.5 s later
    ASSERT_EQ(popups->getNumberOfRunningActions(), 1u);
    hub->fnCloudLoadGameReload(true);
    EXPECT_EQ(popups->getNumberOfRunningActions(), 0u);
}

TEST_F(ReloadTest, APlayersSaveUploadsTheTextAndItsResultIsShownInTheAquarium) {
    toAquarium();
    GameUserData* user = GameUserData::getShareGameUserData();
    user->m_bGoogle = true;
    user->fnCoinUpdate(55, true);
    hub->setCloudDataKind(eCLOUD_DATA_KIND_DONE);
    host.clearRecords();

    GameJniHelper::getShareGameJniHelper()->fnCloudSave();
    const std::vector<hostsim::HostRecord> uploads = host.calls("fnSaveGameDataJNI");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].args, std::vector<std::string>{user->fnCloudDataSave()});
    EXPECT_NE(uploads[0].args[0].find("(Coin_255("), std::string::npos);

    host.schedule(eng::Director::getInstance()->getTotalFrames() + 1, "fnSaveGameResultJNI", "1");
    stepWithHost(8);
    EXPECT_EQ(lumareef::hubPopupMgr()->fnGetTopPopupNumber(), ePOPUP_NUMBER_TEXT_POPUP);
}

TEST_F(ReloadTest, ASaveWhileSignedOutSendsNothing) {
    toAquarium();
    GameUserData::getShareGameUserData()->m_bGoogle = false;
    host.clearRecords();
    GameJniHelper::getShareGameJniHelper()->fnCloudSave();
    EXPECT_TRUE(host.calls("fnSaveGameDataJNI").empty());
}

TEST_F(ReloadTest, AHostileCloudTextLoadedByThePlayerLeavesTheProgressItCannotMean) {
    toAquarium();
    GameUserData* user = GameUserData::getShareGameUserData();
    user->fnGameClearCountUpdate(eGAME_NAME_PIPE);
    const int coins = user->getCoinCount();
    loadFromCloud("(Coin_-500(GameClearData_)(achievement_99!1@%s%s%n!2(AquariumFIsh_1!1@1#0#2(x(Gems_1");
    stepWithHost(8 * 64);
    user = GameUserData::getShareGameUserData();
    EXPECT_EQ(user->getCoinCount(), coins);
    EXPECT_EQ(user->fnGetGameClearCount(eGAME_NAME_PIPE), 1);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
}

}  // namespace
