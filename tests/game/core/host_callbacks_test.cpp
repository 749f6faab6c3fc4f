// Tests of the native callbacks: what each changes at once, what the hub applies on a later frame, and the
// answers the stand-in host sends back on its own (display size, versions for the support mail).
#include "core/host_callbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_jni_helper.h"
#include "base/game_math.h"
#include "core/stand_in_host/stand_in_host.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/settings_store.h"
#include "game_base_fixture.h"

namespace {

using hostsim::HostRecord;
using hubtest::popupRequestCount;
using hubtest::popupRequestsFrom;

// Turns each record into one line, such as "getAdIdJNI() missing" for a call to an absent method
// without arguments. Comparing the whole list then checks order, number and arguments of the calls
// at once.
std::vector<std::string> callTexts(const std::vector<HostRecord>& calls) {
    std::vector<std::string> out;
    for (const HostRecord& call : calls) {
        std::string text = call.name + "(";
        // The separator goes in front of each argument but the first, so a call without arguments
        // ends up as a plain pair of brackets.
        for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + call.args[i];
        out.push_back(text + ")" + (call.missing ? " missing" : ""));
    }
    return out;
}

class HostCallbacksTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        host.install();
    }
    // The hub in the aquarium, where saved-game messages are shown.
    void enterAquarium() {
        goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
        // Start-up may make host calls of its own. Clearing them here lets a test state the
        // complete list of calls, or that there is none.
        host.clearRecords();
    }
    static GameJniHelper* bridge() { return GameJniHelper::getShareGameJniHelper(); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    // Reads the settings store and not the live user data. The cloud tests give the two different
    // values to see whether a save has been applied.
    static int storedCoins() { return eng::SettingsStore::instance().getIntegerForKey("CoinCount"); }

    hostsim::StandInHost host;
};

TEST_F(HostCallbacksTest, TheSupportMailGoesOutWithTheHostsVersionsOnTheNextDeliveryWhateverTheirLength) {
    // The two strings are what the host reports; the expected mail is built from them in the loop.
    // The 1500-character case makes sure that neither is cut on the way.
    struct Case {
        const char* name;
        std::string android;
        std::string app;
    };
    const Case cases[] = {
        {"usual versions", "14", "2.3.1"},
        {"empty versions", "", ""},
        {"versions longer than any fixed buffer", std::string(1500, 'a'), std::string(1500, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.clearRecords();
        host.answers().androidVersion = c.android;
        host.answers().appVersion = c.app;
        bridge()->fnEmailSupportJNI();
        // The host answers later, never inside the call.
        EXPECT_EQ(callTexts(host.calls()), (std::vector<std::string>{"getAdIdJNI()"}));
        host.deliverDue();
        const std::vector<HostRecord> mail = host.calls("SendMail");
        ASSERT_EQ(mail.size(), 1u);
        // With 2.3.1 and 14 the subject ends in "v2.3.1, Android 14 Support", and the second
        // argument is a single space. Empty versions leave the fixed words in place, with two
        // spaces between Android and Support.
        EXPECT_EQ(mail[0].args, (std::vector<std::string>{"[CRM] Lumareef v" + c.app + ", Android " + c.android +
                                                              " Support",
                                                          " "}));
    }
}

TEST_F(HostCallbacksTest, NullVersionsAreTakenAsEmptyAndAMissingMailMethodSendsNothing) {
    // Calls the callback directly with nulls, which must give the same mail as empty versions do,
    // not a crash.
    MyJniHelper::ReciveAdIdJNI(nullptr, nullptr);
    EXPECT_EQ(callTexts(host.calls()), (std::vector<std::string>{"SendMail([CRM] Lumareef v, Android  Support,  )"}));
    host.clearRecords();
    // The absent method is the one that asks for the versions. Its call is recorded as missing and
    // gets no answer, and since the mail is sent from the answer, none goes out.
    host.setMissing("getAdIdJNI");
    bridge()->fnEmailSupportJNI();
    host.deliverDue();
    EXPECT_EQ(callTexts(host.calls()), (std::vector<std::string>{"getAdIdJNI() missing"}));
}

TEST_F(HostCallbacksTest, TheDisplaySizeAnswerReachesTheGeometryServiceAndTheLog) {
    host.answers().displayWidth = 1080;
    host.answers().displayHeight = 2340;
    bridge()->fnGetDisPlayJNI();
    // The size is still the old one after the request: the answer comes with deliverDue, so code
    // that asks for the size must not use it straight away.
    EXPECT_EQ(GameMath::getShareGameMath()->getPhoneSize(), eng::Size(720, 1280));
    host.deliverDue();
    EXPECT_EQ(GameMath::getShareGameMath()->getPhoneSize(), eng::Size(1080, 2340));
    EXPECT_TRUE(world.logged("### DPI Phone Size x = 1080 y = 2340 in ###"));
}

TEST_F(HostCallbacksTest, SignInStoresTheFlagAndOnlyAWaitingStartUpSignInLoadsTheCloudSave) {
    // state, kind and laterLaunch are set before the sign-in; the other fields are expected
    // afterwards. storedFlag covers both the value in memory and the one in the settings store.
    struct Case {
        const char* name;
        eGAME_STATE state;
        eCLOUD_DATA_KIND kind;
        bool laterLaunch;
        bool storedFlag;
        eCLOUD_DATA_KIND kindAfter;
        std::vector<std::string> calls;
        eCLOUD_LODING_STAT statAfter;
    };
    // A load needs kind SIGN_IN: it turns into COMPARE at a later launch and RESTORE at the first
    // run. Kinds DONE and NONE stay as they are and cause no host call. In the start-up state the
    // sign-in flag is not stored yet.
    const Case cases[] = {
        {"from the games-service popup in the aquarium", eGAME_STATE_AQUARIUM, eCLOUD_DATA_KIND_DONE, true, true,
         eCLOUD_DATA_KIND_DONE, {}, eCLOUD_LODING_STAT_NONE},
        {"start-up sign-in at a later launch compares", eGAME_STATE_GOOGLE_LOGIN, eCLOUD_DATA_KIND_SIGN_IN, true,
         false, eCLOUD_DATA_KIND_COMPARE, {"fnLoadGameDataJNI()"}, eCLOUD_LODING_STAT_REQUESTED},
        {"start-up sign-in at the first run restores", eGAME_STATE_GOOGLE_LOGIN, eCLOUD_DATA_KIND_SIGN_IN, false,
         false, eCLOUD_DATA_KIND_RESTORE, {"fnLoadGameDataJNI()"}, eCLOUD_LODING_STAT_REQUESTED},
        {"no start-up exchange waits", eGAME_STATE_GOOGLE_LOGIN, eCLOUD_DATA_KIND_NONE, true, false,
         eCLOUD_DATA_KIND_NONE, {}, eCLOUD_LODING_STAT_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->fnChangeState(c.state);
        // Both copies of the flag are reset, so a true left by the first case cannot hide a
        // callback that writes only one of them.
        user()->m_bGoogle = false;
        eng::SettingsStore::instance().setBoolForKey("Google", false);
        // The value passed is true for a later launch and false for the first run, the reverse of
        // what the setter's name suggests.
        user()->setFirstStart(c.laterLaunch);
        hub->setCloudDataKind(c.kind);
        hub->setCloudLoadingStat(eCLOUD_LODING_STAT_NONE);
        // Cleared after the state change, so calls made on entering the state are not taken for
        // calls of the sign-in.
        host.clearRecords();

        HostActivity::fnGoogleSignIn();
        EXPECT_EQ(user()->m_bGoogle, c.storedFlag);
        EXPECT_EQ(eng::SettingsStore::instance().getBoolForKey("Google"), c.storedFlag);
        EXPECT_EQ(hub->getCloudDataKind(), c.kindAfter);
        EXPECT_EQ(callTexts(host.calls()), c.calls);
        EXPECT_EQ(hub->getCloudLoadingStat(), c.statAfter);
        // The start-up load is the hub's: it does not count as a load the player waits for.
        EXPECT_FALSE(bridge()->isCloudLoadWaiting());
    }
}

TEST_F(HostCallbacksTest, SignOutClearsTheStoredFlag) {
    enterAquarium();
    // Signed in first, so that there is something to clear. The sign-out must reset the live value
    // and the stored one without calling the host.
    user()->setGoogleLogin(true);
    HostActivity::fnGoogleSignOut();
    EXPECT_FALSE(user()->m_bGoogle);
    EXPECT_FALSE(eng::SettingsStore::instance().getBoolForKey("Google"));
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(HostCallbacksTest, TheUnlockedAchievementListMarksWholeIdsOnly) {
    // The first id is the beginning of the second, which would catch a search for parts of the
    // text.
    world.writeContent("data/achievement.csv",
                       "index,Kind,SubKind,Condition,ID\r\n"
                       "1,1,0,10,ach_1\r\n"
                       "2,1,0,20,ach_10\r\n"
                       "3,2,4,5,ach_3\r\n");
    // The ids are joined with #. The list holds ach_10 and ach_3, so ach_1 must stay locked
    // although its letters occur in the text.
    ASSERT_TRUE(host.schedule(0, "fnAchievementCheckJNI", "ach_10#ach_3"));
    host.deliverDue();
    std::vector<bool> unlocked;
    for (const auto& market : GameData::getShareGameData()->fnGetMarketAchievementData())
        unlocked.push_back(market->bUnlock);
    EXPECT_EQ(unlocked, (std::vector<bool>{false, true, true}));
    // An id unlocked before must still be unlocked after the null list.
    MyJniHelper::fnAchievementCheckJNI(nullptr);  // a null list changes nothing
    EXPECT_TRUE(GameData::getShareGameData()->fnGetMarketAchievementData()[1]->bUnlock);
}

TEST_F(HostCallbacksTest, ASaveResultOnlyEndsTheStartUpExchangeOrIsShownFiveAquariumFramesLater) {
    // result is 0 for nothing to show, 1 for a success and 2 for a failure. delay is the number of
    // aquarium frames until the message, and shown lists the popups requested by then.
    struct Case {
        const char* name;
        eCLOUD_DATA_KIND kind;
        bool ok;
        int result;
        int delay;
        std::vector<ePOPUP_NUMBER> shown;
    };
    const Case cases[] = {
        {"failure during the exchange", eCLOUD_DATA_KIND_UPLOAD, false, 0, 0, {}},
        {"success during the exchange", eCLOUD_DATA_KIND_COMPARE, true, 0, 0, {}},
        {"success afterwards", eCLOUD_DATA_KIND_DONE, true, 1, 5, {ePOPUP_NUMBER_TEXT_POPUP}},
        {"failure afterwards", eCLOUD_DATA_KIND_DONE, false, 2, 5, {ePOPUP_NUMBER_TEXT_POPUP}},
    };
    enterAquarium();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each case because the callback always leaves DONE behind, whatever kind it
        // found.
        hub->setCloudDataKind(c.kind);
        // Only requests after this mark are compared, so the popup asked for by an earlier case
        // does not count.
        const size_t popups = popupRequestCount();
        MyJniHelper::fnSaveGameResultJNI(c.ok);
        EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
        EXPECT_EQ(hub->getCloudSaveResult(), c.result);
        EXPECT_EQ(hub->getCloudResultShowDelayTime(), c.delay);
        // After 4 of the 5 frames nothing may be shown yet; the next one brings the message and
        // sets the result back to 0, so it is shown once. The exchange cases use the same steps
        // and must stay silent.
        world.step(4);
        EXPECT_TRUE(popupRequestsFrom(popups).empty());
        world.step(1);
        EXPECT_EQ(popupRequestsFrom(popups), c.shown);
        EXPECT_EQ(hub->getCloudSaveResult(), 0);
    }
}

TEST_F(HostCallbacksTest, ALoadFailureAnswersTheStartUpOrShowsItsMessageFiveFramesLaterAndEndsThePlayersWait) {
    enterAquarium();
    // A start-up load is waiting, so the failure is passed on as its answer and no message is
    // timed: the delay stays 0.
    hub->setCloudLoadingStat(eCLOUD_LODING_STAT_REQUESTED);
    MyJniHelper::fnCloudLoadFailJNI();
    EXPECT_EQ(hub->getCloudLoadingStat(), eCLOUD_LODING_STAT_ANSWERED);
    EXPECT_EQ(hub->getCloudLoadingFailDelayTime(), 0);

    // Now the wait is the player's own. The failure ends it at once, while the message follows
    // after the delay.
    bridge()->fnCloudLoadStart();
    const size_t popups = popupRequestCount();
    MyJniHelper::fnCloudLoadFailJNI();
    EXPECT_FALSE(bridge()->isCloudLoadWaiting());
    EXPECT_EQ(hub->getCloudLoadingFailDelayTime(), 5);
    world.step(4);
    EXPECT_TRUE(popupRequestsFrom(popups).empty());
    world.step(1);
    EXPECT_EQ(popupRequestsFrom(popups), (std::vector<ePOPUP_NUMBER>{ePOPUP_NUMBER_TEXT_POPUP}));
}

TEST_F(HostCallbacksTest, ACloudTextIsKeptOnlyWhenALoadWaitsAndAppliedOnALaterFrame) {
    enterAquarium();
    // The save text is made with 5555 coins, then the store is set to 7. A later 5555 in the store
    // can therefore only come from the cloud text; the order of these lines matters.
    user()->setCoinCount(5555);
    const std::string cloud = user()->fnCloudDataSave();
    eng::SettingsStore::instance().setIntegerForKey("CoinCount", 7);

    // Nobody asked: dropped at arrival.
    SaveGame::fnLoadGameDataJNI(cloud.c_str());
    EXPECT_EQ(hub->getCloudLoadingDataForAndroid(), "");
    EXPECT_TRUE(world.logged("### fnLoadGameDataJNI no load waits: cloud data dropped ###"));
    // One frame is run to show that the dropped text is not applied later either.
    world.step();
    EXPECT_EQ(storedCoins(), 7);

    // A null text is ignored even while a load waits.
    bridge()->fnCloudLoadStart();
    // Null is not an answer: the wait goes on, whereas an empty text ends it.
    SaveGame::fnLoadGameDataJNI(nullptr);
    EXPECT_EQ(hub->getCloudLoadingDataForAndroid(), "");
    EXPECT_TRUE(bridge()->isCloudLoadWaiting());

    // The player's load: kept by the callback, applied by the next frame, the reload 5 frames after.
    SaveGame::fnLoadGameDataJNI(cloud.c_str());
    EXPECT_EQ(hub->getCloudLoadingDataForAndroid(), cloud);
    // The callback only stores the text, so the coins are still 7 here. They become 5555 in the
    // next frame, which also ends the player's wait.
    EXPECT_EQ(storedCoins(), 7);
    world.step();
    EXPECT_EQ(storedCoins(), 5555);
    EXPECT_FALSE(bridge()->isCloudLoadWaiting());
    EXPECT_GT(hub->getCloudLoadingDelayTime(), 0);  // the reload is due
}

TEST_F(HostCallbacksTest, AnEmptyCloudTextEndsThePlayersWaitAndAStartUpWaitKeepsTheText) {
    bridge()->fnCloudLoadStart();
    // An empty save leaves nothing to apply on a later frame, so the wait has to end inside the
    // callback. Otherwise the player would go on waiting.
    SaveGame::fnLoadGameDataJNI("");
    EXPECT_FALSE(bridge()->isCloudLoadWaiting());
    EXPECT_TRUE(world.logged("### fnCloudLoadFinish czCloudData len 0 ###"));

    hub->setCloudLoadingStat(eCLOUD_LODING_STAT_REQUESTED);
    // No player's load is open here; the requested start-up load alone is reason to keep the text.
    // The text is incomplete and still kept as it came, so the callback does not check its
    // content.
    SaveGame::fnLoadGameDataJNI("(Version_1");
    EXPECT_EQ(hub->getCloudLoadingDataForAndroid(), "(Version_1");
}

}  // namespace
