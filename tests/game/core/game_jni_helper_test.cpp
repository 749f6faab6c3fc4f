// Tests of the host bridge against the recording host: what each call sends, its guards, the answers it
// takes back, the defaults when the host lacks a method, the sound state and the cloud-load wait.
#include "core/game_jni_helper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "base/game_math.h"
#include "core/stand_in_host/stand_in_host.h"
#include "data/game_user_data.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "support/world.h"

namespace {

using hostsim::HostRecord;

// "method(arg, arg)" of each call, with " missing" for a method the host lacks.
std::vector<std::string> callTexts(const std::vector<HostRecord>& calls) {
    // Turns each record into one line of text, so a whole sequence of calls can be compared at
    // once and a failure prints readably. Calls to a missing method are listed too, with a suffix.
    std::vector<std::string> out;
    for (const HostRecord& call : calls) {
        std::string text = call.name + "(";
        // The separator goes before each argument but the first. Empty arguments stay visible
        // through it: seven of them give "(, , , , , , )".
        for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + call.args[i];
        out.push_back(text + ")" + (call.missing ? " missing" : ""));
    }
    return out;
}

// The same text form for the bridge's own list, starting at an index so that a test can skip what
// was recorded earlier. These records do not say whether the host had the method.
std::vector<std::string> bridgeLogTexts(size_t from) {
    std::vector<std::string> out;
    const auto& calls = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
    for (size_t i = from; i < calls.size(); ++i) {
        std::string text = calls[i].method + "(";
        for (size_t a = 0; a < calls[i].args.size(); ++a) text += (a ? ", " : "") + calls[i].args[a];
        out.push_back(text + ")");
    }
    return out;
}

// Gives each test its own world, host and recorder around the shared bridge. A call goes from the
// bridge to the host, which records it and supplies the answer, while the recorder keeps the
// bridge's view of the same call.
class GameJniHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lines are still captured, and several tests look for them through world.logged.
        eng::LogCapture::instance().setEchoToStderr(false);
        // With no host installed, country and density are answered by the engine, as a later test
        // shows after uninstalling it.
        host.install();
    }

    static GameJniHelper* bridge() { return GameJniHelper::getShareGameJniHelper(); }

    // Members are built in this order and destroyed in reverse, so the world outlives the host and
    // the recorder.
    testkit::World world;
    hostsim::StandInHost host;
    // The outer recorder of each test. Calls made while a newer one lives do not reach it.
    HostCallRecorder hostCallRecord;
};

TEST_F(GameJniHelperTest, OnlyALivingRecorderKeepsTheCallsAndTheLatestOneKeepsThem) {
    GameJniHelper* helper = bridge();
    // Switches travel to the host as text: true is "1" and false is "0".
    const tagHOSTCALL spinner{"fnProgressVisibleJNI", {"1"}};
    {
        // Replaces the fixture's recorder until the end of this block. Its destruction must hand
        // the recording back, which the KillApp call after the block checks.
        HostCallRecorder inner;
        helper->fnProgressSetting(true);
        EXPECT_EQ(inner.calls(), std::vector<tagHOSTCALL>{spinner});
        // Compares addresses: the bridge gives out the living recorder's own list, not a copy of
        // it.
        EXPECT_EQ(&helper->fnGetHostCalls(), &inner.calls());
        EXPECT_TRUE(hostCallRecord.calls().empty());
    }
    helper->fnKillApp();
    // Exactly one call: the spinner sent during the inner block was not added afterwards.
    EXPECT_EQ(hostCallRecord.calls(), (std::vector<tagHOSTCALL>{{"KillApp", {}}}));
    EXPECT_EQ(host.calls().size(), 2u);  // the host got both either way
}

// Each row is checked against two independent records, the host's and the bridge's. A guarded call
// has to leave both of them empty.
TEST_F(GameJniHelperTest, EachOperationSendsItsMethodWithTheExactArgumentsOrNothingWhenGuarded) {
    struct Case {
        const char* name;
        std::function<void(GameJniHelper*)> call;
        std::vector<std::string> sent;
    };
    // In the analytics rows a null among the first three texts stops the call, while a null among
    // the last four is sent as "Empty". An empty text is not null and goes out unchanged.
    // Elsewhere the guards look for empty texts: a level event, an id or a note name that is empty
    // sends nothing.
    const std::vector<Case> cases = {
        {"analytics event with every extra",
         [](GameJniHelper* b) { b->FirebaseAnalytics_SendLog("e", "p", "v", "1", "2", "3", "4"); },
         {"fnFirebaseLogJNI(e, p, v, 1, 2, 3, 4)"}},
        {"null extras become Empty",
         [](GameJniHelper* b) { b->FirebaseAnalytics_SendLog("e", "p", "v", nullptr, "x", nullptr, nullptr); },
         {"fnFirebaseLogJNI(e, p, v, Empty, x, Empty, Empty)"}},
        {"empty texts are sent as they are",
         [](GameJniHelper* b) { b->FirebaseAnalytics_SendLog("", "", "", "", "", "", ""); },
         {"fnFirebaseLogJNI(, , , , , , )"}},
        {"no event: nothing",
         [](GameJniHelper* b) { b->FirebaseAnalytics_SendLog(nullptr, "p", "v", "1", "2", "3", "4"); },
         {}},
        {"no parameter: nothing",
         [](GameJniHelper* b) { b->FirebaseAnalytics_SendLog("e", nullptr, "v", "1", "2", "3", "4"); },
         {}},
        {"no value: nothing",
         [](GameJniHelper* b) { b->FirebaseAnalytics_SendLog("e", "p", nullptr, "1", "2", "3", "4"); },
         {}},
        {"coins used for a hint",
         [](GameJniHelper* b) {
             // The value is joined as direction, kind and amount: "use", "hint" and 50 give
             // use_hint_50. Unknown enum values add empty texts but keep the separators, so -2
             // ends up as "__-2".
             b->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE_USE, eFIREBASE_COIN_CHANGE_KIND_HINT, 50);
         },
         {"fnFirebaseLogJNI(coin_Event, coin_change, use_hint_50, Empty, Empty, Empty, Empty)"}},
        {"coins got for a hint",
         [](GameJniHelper* b) {
             // The direction changes only the first word of the value; event and parameter names
             // stay the same.
             b->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE_GET, eFIREBASE_COIN_CHANGE_KIND_HINT, 100);
         },
         {"fnFirebaseLogJNI(coin_Event, coin_change, get_hint_100, Empty, Empty, Empty, Empty)"}},
        {"unknown direction and kind leave their texts empty",
         [](GameJniHelper* b) { b->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE(7), eFIREBASE_COIN_CHANGE_KIND(3), -2); },
         {"fnFirebaseLogJNI(coin_Event, coin_change, __-2, Empty, Empty, Empty, Empty)"}},
        {"level event",
         [](GameJniHelper* b) { b->fnFaceBookAchieveLevelEvent("level_12"); },
         {"fnFaceBookAchieveLevelEventJNI(level_12)"}},
        {"empty level event: nothing", [](GameJniHelper* b) { b->fnFaceBookAchieveLevelEvent(""); }, {}},
        {"leaderboard shown", [](GameJniHelper* b) { b->fnLeaderBoardShow(); }, {"fnLeaderboardShow()"}},
        {"leaderboard score",
         [](GameJniHelper* b) { b->fnLeaderBoardUpdate("board_1", 345); },
         {"fnLeaderboardUpdate(board_1, 345)"}},
        {"leaderboard without id: nothing", [](GameJniHelper* b) { b->fnLeaderBoardUpdate("", 345); }, {}},
        {"achievements shown", [](GameJniHelper* b) { b->fnAchievementShow(); }, {"fnAchievementShow()"}},
        {"achievement unlocked",
         [](GameJniHelper* b) { b->fnAchievementUnLock("CgkI_7"); },
         {"fnAchievementUnlock(CgkI_7)"}},
        {"achievement without id: nothing", [](GameJniHelper* b) { b->fnAchievementUnLock(""); }, {}},
        {"sign-in at a later launch", [](GameJniHelper* b) { b->fnGoogleLoginStart(); }, {"fnGoogleLoginStartJNI()"}},
        {"sign in", [](GameJniHelper* b) { b->fnGoogleLoginOut(true); }, {"fnGoogleLogInOutJNI(1)"}},
        {"sign out", [](GameJniHelper* b) { b->fnGoogleLoginOut(false); }, {"fnGoogleLogInOutJNI(0)"}},
        {"player's cloud load", [](GameJniHelper* b) { b->fnCloudLoadStart(); }, {"fnLoadGameDataJNI()"}},
        {"start-up cloud load", [](GameJniHelper* b) { b->fnCloudLoadStartUp(); }, {"fnLoadGameDataJNI()"}},
        {"notification",
         [](GameJniHelper* b) { b->fnLocalNotificationSettingJNI("Title", "Body", "3", "1767614400"); },
         {"fnNotificationSettingJNI(Title, Body, 3, 1767614400)"}},
        {"notification without title: nothing",
         [](GameJniHelper* b) { b->fnLocalNotificationSettingJNI("", "Body", "3", "1"); },
         {}},
        {"notification without body: nothing",
         [](GameJniHelper* b) { b->fnLocalNotificationSettingJNI("T", "", "3", "1"); },
         {}},
        {"notification without id: nothing",
         [](GameJniHelper* b) { b->fnLocalNotificationSettingJNI("T", "B", "", "1"); },
         {}},
        {"notification without time: nothing",
         [](GameJniHelper* b) { b->fnLocalNotificationSettingJNI("T", "B", "3", ""); },
         {}},
        {"notification cancelled",
         [](GameJniHelper* b) { b->fnLocalNotificationCancelJNI("101"); },
         {"fnNotificationCancelJNI(101)"}},
        {"cancel without id: nothing", [](GameJniHelper* b) { b->fnLocalNotificationCancelJNI(""); }, {}},
        {"review page", [](GameJniHelper* b) { b->fnReviewGo(); }, {"fnReviewGoJNI()"}},
        {"support mail starts by asking for the versions",
         [](GameJniHelper* b) { b->fnEmailSupportJNI(); },
         {"getAdIdJNI()"}},
        {"mail", [](GameJniHelper* b) { b->fnSendMail("Subject", " "); }, {"SendMail(Subject,  )"}},
        {"Wi-Fi settings", [](GameJniHelper* b) { b->fnWifiSettingWindowOpen(); }, {"fnOpenWifiSettingJNI()"}},
        {"Wi-Fi settings, other name", [](GameJniHelper* b) { b->fnOpenWifiSetting(); }, {"fnOpenWifiSettingJNI()"}},
        {"quit", [](GameJniHelper* b) { b->fnKillApp(); }, {"KillApp()"}},
        {"spinner shown", [](GameJniHelper* b) { b->fnProgressSetting(true); }, {"fnProgressVisibleJNI(1)"}},
        {"spinner hidden", [](GameJniHelper* b) { b->fnProgressSetting(false); }, {"fnProgressVisibleJNI(0)"}},
        {"memory figure", [](GameJniHelper* b) { b->fnMemoryCheck(); }, {"fnGetMemorySizeInBytesJNI()"}},
        {"density", [](GameJniHelper* b) { b->fnDeviceDPIHight(); }, {"getDeviceDPIHeightJNI()"}},
        {"display size", [](GameJniHelper* b) { b->fnGetDisPlayJNI(); }, {"fnGetDisPlayJNI()"}},
        {"country", [](GameJniHelper* b) { b->fnCurrentCountry(); }, {"fnPhoneCountry()"}},
        {"note sounds loaded", [](GameJniHelper* b) { b->fnPitchSoundLoad(); }, {"fnSoundLoadJNI()"}},
        {"note played",
         [](GameJniHelper* b) { b->fnPitchPlay("sound/do_1", 1.5f); },
         {"fnSoundPlayJNI(sound/do_1, 1.500000)"}},
        {"note without name: nothing", [](GameJniHelper* b) { b->fnPitchPlay("", 1.5f); }, {}},
        {"toast: nothing", [](GameJniHelper* b) { b->fnToastMessage("hello"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.clearRecords();
        // The bridge's list goes on growing through the table, so its length is noted here and
        // only the calls after it are compared.
        const size_t logged = bridge()->fnGetHostCalls().size();
        c.call(bridge());
        // Both cloud loads send the same method, and so do both Wi-Fi calls. This table cannot
        // tell them apart; what a cloud load leaves waiting is tested at the end.
        EXPECT_EQ(callTexts(host.calls()), c.sent);
        // The bridge's own list of calls says the same.
        EXPECT_EQ(bridgeLogTexts(logged), c.sent);
    }
}

// Steps the hub through each puzzle state and back out. The name is read from the hub's current
// state and not passed in.
TEST_F(GameJniHelperTest, TheAnalyticsNameFollowsThePuzzleStateAndIsEmptyElsewhere) {
    const std::vector<std::pair<eGAME_STATE, std::string>> names = {
        {eGAME_STATE_NUMBER_LINK, "Number Link"},
        {eGAME_STATE_HEXA_GLOW, "Hexa Block"},
        {eGAME_STATE_ONE_LINE, "One-Touch Puzzle"},
        {eGAME_STATE_SLIDE, "Sliding Puzzle"},
        {eGAME_STATE_SQUARE, "Square Block"},
        {eGAME_STATE_FILL_ONE_LINE, "Fill Line"},
        {eGAME_STATE_PIPE, "Touch & Connect"},
        {eGAME_STATE_UNBLOCK, "Escape"},
        {eGAME_STATE_MAZE_DASH, "Maze Run"},
        {eGAME_STATE_HUE, "Hue"},
        {eGAME_STATE_UNCROSS, "Uncross"},
        {eGAME_STATE_ROLLER_SPLAT, "RollerSplat"},
        {eGAME_STATE_TANGRAM, "Tangram"},
        {eGAME_STATE_SUDOKU, "Sudoku"},
        {eGAME_STATE_COLOR_TILE, "ColorTile"},
        {eGAME_STATE_FOLDING, "Folding"},
        {eGAME_STATE_BRIDGE, "Bridge"},
        {eGAME_STATE_ALL_LIGHT, "All Light"},
    };
    GameBase* hub = GameBase::getShareGameBase();
    world.scene()->addChild(hub);
    EXPECT_EQ(bridge()->fnFirebaseLogGameName(), "");  // start-up state 0
    // A real state that is not a puzzle has to give an empty name, just like the start-up state.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(bridge()->fnFirebaseLogGameName(), "");
    for (const auto& [state, name] : names) {
        SCOPED_TRACE(name);
        hub->fnChangeState(state);
        EXPECT_EQ(bridge()->fnFirebaseLogGameName(), name);
        // Leaves the puzzle between two rows, so a name kept from the previous state would be
        // noticed.
        hub->fnChangeState(eGAME_STATE_VIEW_CHANGE);
        EXPECT_EQ(bridge()->fnFirebaseLogGameName(), "");
    }
    hub->fnChangeState(eGAME_STATE_CONGRATS);
    EXPECT_EQ(bridge()->fnFirebaseLogGameName(), "");
}

// The bridge remembers the last sound state and calls the host only when the new one differs.
TEST_F(GameJniHelperTest, TheSoundStateReachesTheHostOnlyWhenItChangesEvenWhenTheHostLacksTheMethod) {
    bridge()->fnGoogleADMobSoundControll(true);  // the state starts as on
    // Of the four calls, the first repeats the starting state and the third repeats the second.
    // Only the second and fourth are changes, hence one 0 and one 1.
    bridge()->fnGoogleADMobSoundControll(false);
    bridge()->fnGoogleADMobSoundControll(false);
    bridge()->fnGoogleADMobSoundControll(true);
    EXPECT_EQ(callTexts(host.calls()),
              (std::vector<std::string>{"fnADMobSoundControllJNI(0)", "fnADMobSoundControllJNI(1)"}));

    host.clearRecords();
    host.setMissing("fnADMobSoundControllJNI");
    // The state was left on, so this is a change and the host is tried. The repeat below sends
    // nothing, which shows that the new state is remembered even though the method was missing.
    bridge()->fnGoogleADMobSoundControll(false);
    bridge()->fnGoogleADMobSoundControll(false);
    EXPECT_EQ(callTexts(host.calls()), (std::vector<std::string>{"fnADMobSoundControllJNI(0) missing"}));
}

// Checks three places that have to agree after a memory check: the hub's flag, the user data and
// the stored setting.
TEST_F(GameJniHelperTest, TheMemoryFigureForcesTheLowSpecificationModeAtTwoOrLessAndAMissingMethodChangesNothing) {
    struct Case {
        const char* name;
        bool missing;
        int figure;
        bool memoryFlagBefore;
        bool lowSpecBefore;
        bool memoryFlagAfter;
        bool lowSpecAfter;
    };
    // The flag is true as long as memory is sufficient. A figure of 3 changes nothing, while 2
    // clears the flag and turns the low mode on. In the fifth row the figure is 4, but the flag
    // was already false: it stays false and still forces the mode. In the last row the 0 would
    // force it too, had the method been there to deliver it.
    const Case cases[] = {
        {"3 leaves the player's choice off", false, 3, true, false, true, false},
        {"3 leaves the player's choice on", false, 3, true, true, true, true},
        {"2 forces it on", false, 2, true, false, false, true},
        {"0 forces it on", false, 0, true, false, false, true},
        {"an earlier low figure still forces it", false, 4, false, false, false, true},
        {"missing method: flag and switch stay", true, 0, true, false, true, false},
    };
    GameBase* hub = GameBase::getShareGameBase();
    GameUserData* user = GameUserData::getShareGameUserData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in both directions, so the setting of one row does not carry over into the next.
        host.setMissing("fnGetMemorySizeInBytesJNI", c.missing);
        host.answers().memorySize = c.figure;
        // The hub and the user data are shared objects, so flag and switch are put back to known
        // values before each check.
        hub->setMomoryCheck(c.memoryFlagBefore);
        user->fnLowSpecificationOnOff(c.lowSpecBefore);
        bridge()->fnMemoryCheck();
        EXPECT_EQ(hub->getMomoryCheck(), c.memoryFlagAfter);
        EXPECT_EQ(user->m_bLowSpecification, c.lowSpecAfter);
        // The forced mode is also written to the settings store, not just held in memory.
        EXPECT_EQ(eng::SettingsStore::instance().getBoolForKey("LowSpecification"), c.lowSpecAfter);
    }
}

// The two questions fall back differently when the host cannot answer: the density keeps its last
// value, while the country becomes empty.
TEST_F(GameJniHelperTest, DensityAndCountryComeFromTheHostWithDefaultsWhenItLacksTheMethods) {
    GameMath* math = GameMath::getShareGameMath();
    host.answers().density = 480.f;
    host.answers().country = "BR";
    bridge()->fnDeviceDPIHight();
    EXPECT_EQ(math->getPhoneDPI(), 480.f);
    // Cleared before each country question, so the log checks see only the line of that question.
    world.clearLog();
    EXPECT_EQ(bridge()->fnCurrentCountry(), "BR");
    EXPECT_TRUE(world.logged("### fnCurrentCountry BR ###"));

    host.setMissing("getDeviceDPIHeightJNI");
    host.setMissing("fnPhoneCountry");
    // A different density on purpose: staying at 480 shows that the answer of a missing method is
    // not used.
    host.answers().density = 160.f;
    bridge()->fnDeviceDPIHight();
    EXPECT_EQ(math->getPhoneDPI(), 480.f);
    world.clearLog();
    // The earlier "BR" is not kept, and no line is logged for an empty answer.
    EXPECT_EQ(bridge()->fnCurrentCountry(), "");
    EXPECT_FALSE(world.logged("fnCurrentCountry"));
}

TEST_F(GameJniHelperTest, WithoutAnInstalledHostTheDeviceFactsComeFromTheEngine) {
    // No host at all is another case than a host without the method: here the engine's values are
    // used instead of the defaults.
    host.uninstall();
    eng::DeviceInfo::instance().setCountryCode("PT");
    eng::DeviceInfo::instance().setScreenDensity(240.f);
    EXPECT_EQ(bridge()->fnCurrentCountry(), "PT");
    bridge()->fnDeviceDPIHight();
    EXPECT_EQ(GameMath::getShareGameMath()->getPhoneDPI(), 240.f);
    // The bridge did not reach the uninstalled host for either question.
    EXPECT_TRUE(host.records().empty());
}

// Signing in is the only condition varied here; the upload must carry exactly the text the user
// data produces.
TEST_F(GameJniHelperTest, ACloudSaveIsUploadedOnlyWhileSignedIn) {
    GameUserData* user = GameUserData::getShareGameUserData();
    host.clearRecords();  // what the player records sent on their first start
    user->m_bGoogle = false;
    bridge()->fnCloudSave();
    EXPECT_TRUE(host.calls().empty());

    user->m_bGoogle = true;
    // Built before the upload to have something to compare with. This relies on the text being the
    // same when it is produced again with nothing changed in between.
    const std::string text = user->fnCloudDataSave();
    ASSERT_FALSE(text.empty());
    bridge()->fnCloudSave();
    EXPECT_EQ(callTexts(host.calls()), (std::vector<std::string>{"fnSaveGameDataJNI(" + text + ")"}));
}

// Walks through the ways a load can end: not asked for, failed, empty, null and delivered. Only a
// text that arrives during a wait may reach the stored progress, and whatever ends a wait ends it
// for later texts too.
TEST_F(GameJniHelperTest, ADeliveredCloudTextIsAppliedOnlyWhileAPlayersLoadWaitsForIt) {
    GameBase* hub = GameBase::getShareGameBase();
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(4321);
    // The cloud text is taken while the coins stand at 4321, and the store is then set to 7. From
    // here on the stored number tells whether the text was applied.
    const std::string cloud = user->fnCloudDataSave();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setIntegerForKey("CoinCount", 7);

    // Nobody asked: dropped and logged, the stored progress untouched, no reload.
    world.clearLog();
    bridge()->fnCloudLoadFinish(cloud.c_str());
    EXPECT_TRUE(world.logged("### fnCloudLoadFinish no load waits: cloud data dropped ###"));
    EXPECT_EQ(store.getIntegerForKey("CoinCount"), 7);
    // The counter is 0 while no reload is due.
    EXPECT_EQ(hub->getCloudLoadingDelayTime(), 0);

    // A failure ends the wait, so the late text is dropped too.
    bridge()->fnCloudLoadStart();
    // Starting a load opens the wait. This is the state that decides what happens to a text
    // delivered later.
    EXPECT_TRUE(bridge()->isCloudLoadWaiting());
    bridge()->fnCloudLoadFailed();
    EXPECT_FALSE(bridge()->isCloudLoadWaiting());
    bridge()->fnCloudLoadFinish(cloud.c_str());
    EXPECT_EQ(store.getIntegerForKey("CoinCount"), 7);

    // An empty answer ends the wait with its own line.
    bridge()->fnCloudLoadStart();
    world.clearLog();
    bridge()->fnCloudLoadFinish("");
    EXPECT_TRUE(world.logged("### fnCloudLoadFinish czCloudData len 0 ###"));
    EXPECT_FALSE(bridge()->isCloudLoadWaiting());
    // A new load is needed because the empty answer closed the wait. Without one, the null would
    // not arrive during a wait, which is the case meant here.
    bridge()->fnCloudLoadStart();
    world.clearLog();
    bridge()->fnCloudLoadFinish(nullptr);
    EXPECT_TRUE(world.logged("### fnCloudLoadFinish czCloudData null ###"));
    EXPECT_FALSE(bridge()->isCloudLoadWaiting());

    // The player's own load: applied to the store, the reload 5 frames later, and only once.
    bridge()->fnCloudLoadStart();
    bridge()->fnCloudLoadFinish(cloud.c_str());
    EXPECT_EQ(store.getIntegerForKey("CoinCount"), 4321);
    // The text is stored at once, but the reload is put off by the hub's counter.
    EXPECT_EQ(hub->getCloudLoadingDelayTime(), 5);
    EXPECT_FALSE(bridge()->isCloudLoadWaiting());
    // Set back to 7, so applying the same text a second time would show up as 4321.
    store.setIntegerForKey("CoinCount", 7);
    bridge()->fnCloudLoadFinish(cloud.c_str());
    EXPECT_EQ(store.getIntegerForKey("CoinCount"), 7);
}

}  // namespace
