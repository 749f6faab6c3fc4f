// Hub services: the daily notifications and their cancel list, and the start-up cloud comparison with its restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/settings_store.h"
#include "game_base_fixture.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using hubtest::HubTest;
using hubtest::hostCallCount;
using hubtest::hostCallsFrom;

constexpr int32_t kMonday = 1767571200;  // 2026-01-05 00:00:00 UTC; the world runs in UTC
constexpr int kDay = 86400;

// Row 259 is the title of each notice and rows 261 to 267 are its seven bodies. The schedule test
// picks the body by id % 7, so ids 0 and 7 both read "Day one".
const char* kTexts =
    "Index,Text\r\n"
    "259,Your reef misses you\r\n"
    "261,Day one\r\n262,Day two\r\n263,Day three\r\n264,Day four\r\n265,Day five\r\n266,Day six\r\n"
    "267,Day seven\r\n";

eng::SettingsStore& store() { return eng::SettingsStore::instance(); }

// The numbers of the comparison's log lines, in order.
std::vector<int> compareSteps() {
    // The numbers are kept in the order they were logged, so a test can compare the whole branch
    // taken and not just whether a step was reached.
    std::vector<int> steps;
    for (const std::string& line : eng::LogCapture::instance().lines()) {
        int step = 0;
        // sscanf returns 1 as soon as the number is converted, so the trailing "###" is not
        // checked. Lines with another start convert nothing and are skipped.
        if (std::sscanf(line.c_str(), "### fnCloudDataCompare %d ###", &step) == 1) steps.push_back(step);
    }
    return steps;
}

// Filters the host calls made since index from, which a test takes from hostCallCount() before it
// acts. Passing 0 looks at the entire recorded list.
std::vector<std::string> callsOf(const std::string& method, size_t from) {
    std::vector<std::string> out;
    // The "(" is part of the prefix, so a method whose name merely begins with the wanted one does
    // not match.
    for (const std::string& call : hostCallsFrom(from))
        if (call.rfind(method + "(", 0) == 0) out.push_back(call);
    return out;
}

class HubServicesTest : public HubTest {
protected:
    void SetUp() override {
        // The base set-up has to run first because the lines below use its world. The text file
        // and the language setting must both be in place before fnReadLanguageData, or the notices
        // would not carry the texts of kTexts.
        HubTest::SetUp();
        world.writeContent("language/Language_en.csv", kTexts);
        store().setStringForKey("Language", "en");
        GameData::getShareGameData()->fnReadLanguageData();
    }
};

// --- notifications ---

struct ScheduleCase {
    const char* name;
    int32_t now;
    // Id 0 stands for noon today and is used while that is still ahead, otherwise the run starts
    // at id 1. It ends at id 7 in both cases, giving eight notices or seven.
    int firstId;
    int64_t firstFire;
};

TEST_F(HubServicesTest, NoticesFireAtNoonCarryingTheSecondsForTheComingWeek) {
    // The fire time takes the hour from noon and only the seconds from the current time: 09:30:15
    // gives 12:00:15 on the same day, and 15:10:40 gives 12:00:40 on the next. The exact noon case
    // fixes the boundary, where the day's own notice is already skipped.
    const std::vector<ScheduleCase> cases = {
        {"09:30:15: today's noon first, id 0", kMonday + 9 * 3600 + 30 * 60 + 15, 0, kMonday + 12 * 3600 + 15},
        {"15:10:40: tomorrow's noon first, id 1", kMonday + 15 * 3600 + 10 * 60 + 40, 1,
         kMonday + kDay + 12 * 3600 + 40},
        {"12:00:00 is already afternoon", kMonday + 12 * 3600, 1, kMonday + kDay + 12 * 3600},
    };
    const char* bodies[] = {"Day one", "Day two", "Day three", "Day four", "Day five", "Day six", "Day seven"};
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Clock::instance().setFixedNow(c.now);
        // The count is taken anew for each case, so the calls of the case before are not compared
        // again.
        const size_t from = hostCallCount();
        hub->fnNotificationSetting();
        std::vector<std::string> expected;
        // One notice a day follows the first. In the 15:10:40 case id 3 has the body "Day four"
        // and fires at kMonday plus 3 days plus 12:00:40, two days after id 1.
        for (int id = c.firstId; id <= 7; ++id)
            expected.push_back("fnNotificationSettingJNI(Your reef misses you, " + std::string(bodies[id % 7]) + ", " +
                               std::to_string(id) + ", " +
                               std::to_string(c.firstFire + int64_t(id - c.firstId) * kDay) + ")");
        EXPECT_EQ(callsOf("fnNotificationSettingJNI", from), expected);
    }
}

TEST_F(HubServicesTest, WithNoticesOffNothingIsScheduledAndEveryIdIsCancelled) {
    // Taken before the switch is turned off, so cancel calls made by the switch itself and by
    // fnNotificationSetting both count towards the list below.
    const size_t from = hostCallCount();
    GameUserData::getShareGameUserData()->fnSetNoticeOnOff(false);
    hub->fnNotificationSetting();
    EXPECT_TRUE(callsOf("fnNotificationSettingJNI", from).empty());

    std::vector<std::string> expected;
    // The cancel list has two ranges, 0 to 28 and 101 to 128, which makes 57 calls. The comparison
    // is exact, so a repeated, missing or reordered id fails.
    for (int id = 0; id <= 28; ++id) expected.push_back("fnNotificationCancelJNI(" + std::to_string(id) + ")");
    for (int id = 101; id <= 128; ++id) expected.push_back("fnNotificationCancelJNI(" + std::to_string(id) + ")");
    EXPECT_EQ(callsOf("fnNotificationCancelJNI", from), expected);
}

TEST_F(HubServicesTest, EveryScheduledIdIsOnTheCancelList) {
    // At 08:00 noon is still ahead, so the schedule is the longest one, ids 0 to 7. That is why
    // eight calls are required below.
    eng::Clock::instance().setFixedNow(kMonday + 8 * 3600);
    const size_t from = hostCallCount();
    hub->fnNotificationSetting();
    hub->fnNotificationCancel();
    const std::vector<std::string> cancelled = callsOf("fnNotificationCancelJNI", from);
    const std::vector<std::string> scheduled = callsOf("fnNotificationSettingJNI", from);
    // Without this check an empty schedule would pass, because the loop would have nothing to look
    // up.
    ASSERT_EQ(scheduled.size(), 8u);
    for (const std::string& call : scheduled) {
        SCOPED_TRACE(call);
        // The id is the third argument: "title, body, id, time".
        size_t at = call.find('(');
        // The search starts at the opening bracket and moves on two separators, past the title and
        // then the body. It relies on neither text containing a comma followed by a space, which
        // holds for kTexts.
        for (int comma = 0; comma < 2 && at != std::string::npos; ++comma) at = call.find(", ", at + 1);
        ASSERT_NE(at, std::string::npos);
        // Skips the comma and the space, then reads up to the next comma, so "..., Day one, 0,
        // ..." yields "0".
        const std::string id = call.substr(at + 2, call.find(',', at + 2) - (at + 2));
        EXPECT_NE(std::find(cancelled.begin(), cancelled.end(), "fnNotificationCancelJNI(" + id + ")"), cancelled.end());
    }
}

// --- the end-of-trial notice ---

TEST_F(HubServicesTest, TheEndOfTrialNoticeOpensOnceForAKindWithARecord) {
    // This single row is the record that the pipe case finds. Sudoku has no row here, and that is
    // what keeps its notice waiting.
    world.writeContent("data/PuzzleGameInfo.csv",
                       "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,"
                       "limitPuzzle,puzzleicon\r\n7,8,100,5007,12,0,300,1,0#2,ico_pipe\r\n");
    const GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    struct Case {
        const char* name;
        eGAME_NAME kind;
        bool opens;
        eGAME_NAME after;
    };
    // The case that opens the popup stands last on purpose: the loop closes nothing between cases,
    // and the two before it expect that popup not to be on top.
    const Case cases[] = {
        {"nothing pending", eGAME_NAME_NONE, false, eGAME_NAME_NONE},
        {"a kind without a record keeps waiting", eGAME_NAME_SUDOKU, false, eGAME_NAME_SUDOKU},
        {"a kind with a record", eGAME_NAME_PIPE, true, eGAME_NAME_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->setEndOfExperience(c.kind);
        hub->fnEndOfExperiencePopupOpen();
        EXPECT_EQ(popups->fnGetTopPopupNumber() == ePOPUP_NUMBER_END_OF_EXPERIENCE, c.opens);
        // A pending kind is used up only when its notice opens. The sudoku kind is still set
        // afterwards, so a later call can try again.
        EXPECT_EQ(hub->getEndOfExperience(), c.after);
    }
}

// --- the start-up cloud comparison ---

class CloudCompareTest : public HubServicesTest {
protected:
    // The very first run, signed in and waiting in the sign-in state for the cloud text.
    void waitForFirstRunText() {
        hub->fnChangeState(eGAME_STATE_GOOGLE_LOGIN);
        hub->setCloudDataKind(eCLOUD_DATA_KIND_RESTORE);
        hub->setCloudLoadingStat(eCLOUD_LODING_STAT_REQUESTED);
        // Cleared last, so that the log lines and state changes caused by this preparation do not
        // show up in a test's expectations.
        eng::LogCapture::instance().clear();
        changes.clear();
    }
    // A later run with 3 clears, 1 attendance gift and the tutorial done, comparing the cloud text.
    void compareOnLaterRun() {
        // The step is written straight into the store, so fnStoredStepChanged has to follow the
        // write. The value 10000 is also what a restore leaves under this key.
        store().setIntegerForKey("Tutorial", 10000);
        GameTutorialMgr::fnStoredStepChanged();
        GameUserData* user = GameUserData::getShareGameUserData();
        // All three clears go to one kind, while the cloud texts may spread theirs over several.
        // The comparison works on the totals.
        for (int i = 0; i < 3; ++i) user->fnGameClearCountUpdate(eGAME_NAME_PIPE);
        user->fnGiftAttence();
        hub->setCloudDataKind(eCLOUD_DATA_KIND_COMPARE);
        eng::LogCapture::instance().clear();
    }
};

TEST_F(CloudCompareTest, AFirstRunTextIsRestoredAfterTheComparisonReturnsAndTheStartUpGoesOn) {
    waitForFirstRunText();
    GameUserData::getShareGameUserData();
    // Items start with "(" and join name and value with "_". In the clear data the kind comes
    // first and its count second, so 4@3 means three clears of the slide puzzle, as checked below.
    hub->setCloudLoadingDataForAndroid("(Version_1(GameClearData_4@3@0@0@0(Coin_777(AttenceGift_2");
    // The text is only handed over above; the comparison and the restore both happen within this
    // step.
    world.step();

    EXPECT_EQ(compareSteps(), (std::vector<int>{1, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
    EXPECT_EQ(hub->getCloudLoadingStat(), eCLOUD_LODING_STAT_ANSWERED);
    ASSERT_FALSE(changes.empty());
    // The first change must leave the sign-in state for the memory check. Later changes in the
    // same step are not restricted here.
    EXPECT_EQ(changes.front().from, eGAME_STATE_GOOGLE_LOGIN);
    EXPECT_EQ(changes.front().to, eGAME_STATE_MEMORY_CHECK);
    // The cloud text has no tutorial item, so this value comes from the restore itself, which
    // marks the tutorial as finished.
    EXPECT_EQ(store().getIntegerForKey("Tutorial"), 10000);
    // The records are rebuilt from the restored store.
    GameUserData* user = GameUserData::getShareGameUserData();
    EXPECT_EQ(user->getCoinCount(), 777);
    EXPECT_EQ(user->fnGetGameClearCount(eGAME_NAME_SLIDE), 3);
    EXPECT_EQ(user->getAttenceGift(), 2);
    // Nothing was uploaded: the cloud was the newer side.
    EXPECT_TRUE(callsOf("fnSaveGameDataJNI", 0).empty());

    // Eight more steps are enough for the remaining start-up states to pass on their own and end
    // at the title.
    world.step(8);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_TITLE);
}

TEST_F(CloudCompareTest, AnEmptyFirstRunTextGoesOnWithoutUploadAndEndsTheExchange) {
    waitForFirstRunText();
    const size_t from = hostCallCount();
    hub->fnCloudDataCompareApply("");
    // Step 3 is the first-run branch of an empty text. A later run logs 4 in its place, and 5 as
    // well when it uploads.
    EXPECT_EQ(compareSteps(), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_MEMORY_CHECK);
    // A save result coming later is the player's own and is shown, not taken for the start-up exchange.
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
    EXPECT_TRUE(callsOf("fnSaveGameDataJNI", from).empty());
}

struct LaterRunCase {
    const char* name;
    std::string text;
    // The tail of the list tells the outcome: 17 for more clears in the cloud, 19 for more gifts
    // there, each followed by 21, and 20 for an upload.
    std::vector<int> steps;
    // After an upload that answers a non-empty text the kind stays at UPLOAD. After an empty text
    // it is DONE even though an upload was sent.
    eCLOUD_DATA_KIND kind;
    bool uploads;
};

TEST_F(CloudCompareTest, ALaterRunUploadsWhenTheLocalProgressIsAsFarAndOtherwiseLeavesBothSides) {
    // The local side has 3 clears and 1 gift. Cloud clears of 1 + 2 equal that and upload, while 4
    // clears or 2 gifts alone are enough to stop the upload. An item absent from the text never
    // puts the cloud ahead. In the oversized case the -5 does not cancel the huge count, and the
    // gift value of -7 does not outweigh it.
    const std::vector<LaterRunCase> cases = {
        {"one more cloud clear", "(GameClearData_7@4@0@0@0(AttenceGift_1", {1, 7, 14, 15, 17, 21, 22},
         eCLOUD_DATA_KIND_DONE, false},
        {"equal clears and gifts", "(GameClearData_7@1@0@0@0!2@2@0@0@0(AttenceGift_1", {1, 7, 14, 15, 20, 22},
         eCLOUD_DATA_KIND_UPLOAD, true},
        {"one more cloud gift", "(GameClearData_7@3@0@0@0(AttenceGift_2", {1, 7, 14, 15, 19, 21, 22},
         eCLOUD_DATA_KIND_DONE, false},
        {"neither item", "(Coin_99999", {1, 7, 14, 15, 20, 22}, eCLOUD_DATA_KIND_UPLOAD, true},
        {"a count beyond 32 bits is held, not wrapped", "(GameClearData_0@99999999999!1@-5(AttenceGift_-7",
         {1, 7, 14, 15, 17, 21, 22}, eCLOUD_DATA_KIND_DONE, false},
        {"an empty text uploads once the tutorial is done", "", {1, 2, 4, 5, 6}, eCLOUD_DATA_KIND_DONE, true},
    };
    // Called once for all cases. That works because no case applies its text, so the local 3
    // clears and 1 gift stay as they are.
    compareOnLaterRun();
    store().setBoolForKey("Google", true);
    // The record object already exists by now, so its own flag is set next to the stored one.
    GameUserData::getShareGameUserData()->m_bGoogle = true;
    for (const LaterRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves the kind at DONE or UPLOAD, so the comparison has to be armed
        // again.
        hub->setCloudDataKind(eCLOUD_DATA_KIND_COMPARE);
        eng::LogCapture::instance().clear();
        const size_t from = hostCallCount();
        const int coins = store().getIntegerForKey("CoinCount");
        hub->fnCloudDataCompareApply(c.text);
        EXPECT_EQ(compareSteps(), c.steps);
        EXPECT_EQ(hub->getCloudDataKind(), c.kind);
        const std::vector<std::string> uploads = callsOf("fnSaveGameDataJNI", from);
        EXPECT_EQ(uploads.size(), c.uploads ? 1u : 0u);
        if (c.uploads && !uploads.empty()) {
            // The uploaded text must be exactly what the player record produces at this moment,
            // not the cloud text that was compared.
            EXPECT_EQ(uploads[0], "fnSaveGameDataJNI(" + GameUserData::getShareGameUserData()->fnCloudDataSave() + ")");
        }
        // A later run never applies a cloud text by itself.
        EXPECT_EQ(store().getIntegerForKey("CoinCount"), coins);
    }
}

TEST_F(CloudCompareTest, AnEmptyTextBeforeTheTutorialEndsUploadsNothing) {
    hub->setCloudDataKind(eCLOUD_DATA_KIND_COMPARE);
    eng::LogCapture::instance().clear();
    const size_t from = hostCallCount();
    // compareOnLaterRun is not called here, so no finished tutorial is stored. Step 5, the upload
    // of an empty text, is therefore missing from the list.
    hub->fnCloudDataCompareApply("");
    EXPECT_EQ(compareSteps(), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_TRUE(callsOf("fnSaveGameDataJNI", from).empty());
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
}

TEST_F(CloudCompareTest, ARestoreNeverSendsTheGameBackToTheStartUpStates) {
    goThrough({eGAME_STATE_DATA_LOAD, eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});

    // An empty text: the exchange ends where the game is.
    hub->setCloudDataKind(eCLOUD_DATA_KIND_RESTORE);
    changes.clear();
    hub->fnCloudDataCompareApply("");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_DONE);

    // A text: it takes the reload path from the data-load state, never the memory check.
    hub->setCloudDataKind(eCLOUD_DATA_KIND_RESTORE);
    eng::LogCapture::instance().clear();
    hub->fnCloudDataCompareApply("(Coin_4321");
    // The same kind of text logs steps up to 13 from the sign-in state. Here the list stops at 9,
    // and the reload is left to the following steps.
    EXPECT_EQ(compareSteps(), (std::vector<int>{1, 7, 8, 9}));
    EXPECT_EQ(hub->getCloudDataKind(), eCLOUD_DATA_KIND_DONE);
    world.step(6);
    std::vector<eGAME_STATE> entered;
    for (const Change& change : changes) entered.push_back(change.to);
    // The changes were cleared before the empty text, which added none, so the list begins with
    // the reload. Memory check, ads set-up and sound load must not appear in it.
    EXPECT_EQ(entered, (std::vector<eGAME_STATE>{eGAME_STATE_DATA_LOAD, eGAME_STATE_DEVICE_CHECK, eGAME_STATE_WAIT,
                                                 eGAME_STATE_NOTIFICATION, eGAME_STATE_TITLE}));
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), 4321);
    EXPECT_EQ(store().getIntegerForKey("Tutorial"), 10000);
}

}  // namespace
