// The soak itself: a short one passes, a session replays exactly, and a broken invariant is reported with
// what is needed to replay it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>

#include "aquarium/aquarium.h"
#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "data/coin_credit.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/settings_store.h"
#include "guide/tutorial_numbers.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_numbers.h"
#include "soak/content_damage.h"
#include "soak/game_session.h"
#include "soak/session_figures.h"
#include "soak/shop_check.h"
#include "soak/soak.h"
#include "soak/soak_aquarium.h"
#include "soak/soak_shop_states.h"
#include "soak/store_check.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kFlatHeapLimit = 2 << 20;
// Seeds a case tries in turn until its walk reaches what it looks for.
constexpr uint64_t kReachSeeds[] = {3, 4, 5, 6, 7, 8};
// The shop's rarest notice (a second copy of the one-per-player decoration) comes in about one full-shop session
// in six, so its case may try longer; it stops at the first seed that completes the set.
constexpr uint64_t kShopReachSeeds[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// A log without its figures line: wall time differs on every run.
std::string withoutFigures(const std::string& log) {
    std::istringstream in(log);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("figures ", 0) != 0) out += line + "\n";
    return out;
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumareef-soak-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    soak::SoakOptions options(uint64_t seed, int sessions, long frames) const {
        soak::SoakOptions o;
        o.seed = seed;
        o.sessions = sessions;
        o.framesPerSession = frames;
        o.dataDir = (dir_ / "data").string();
        o.reportDir = (dir_ / "report").string();
        return o;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir_;
};

TEST_F(SoakTest, ShortSoakReachesTheAquariumAndPasses) {
    std::ostringstream progress;
    const soak::SoakResult result = soak::runSoak(options(1, 3, 3000), progress);
    EXPECT_TRUE(result.passed) << result.failure;
    EXPECT_EQ(result.sessions, 3);
    EXPECT_GT(result.frames, 3 * 2800);
    EXPECT_TRUE(result.states.count(eGAME_STATE_TITLE));
    EXPECT_TRUE(result.states.count(eGAME_STATE_AQUARIUM));
    EXPECT_NE(progress.str().find("session 2 passed"), std::string::npos);
}

// Players one clear from the end of every kind: a stage handed over as solved, its coins taken, leads to the
// congratulations, and the soak's checks hold on the way.
TEST_F(SoakTest, PlayersOneClearFromTheEndReachTheCongratulations) {
    std::ostringstream progress;
    bool reached = false;
    // The random walk reaches it on most seeds; a few are tried so that a new popup in the menus, which changes
    // every walk, does not take the case away.
    for (uint64_t seed : kReachSeeds) {
        SCOPED_TRACE(seed);
        soak::SoakOptions o = options(seed, 2, 4000);
        o.nearEndEvery = 1;
        const soak::SoakResult result = soak::runSoak(o, progress);
        EXPECT_TRUE(result.passed) << result.failure;
        if ((reached = result.states.count(eGAME_STATE_CONGRATS) != 0)) break;
    }
    EXPECT_TRUE(reached) << progress.str();
}

// New players with nothing stored meet the tutorial: the soak's player makes the touches its steps wait for among
// the random events, goes through every step and plays on in the aquarium after it, the watch on the stored step
// holding all the way.
TEST_F(SoakTest, NewPlayersGoThroughTheTutorialAndPlayOnInTheAquarium) {
    std::ostringstream progress;
    std::set<int> steps;
    bool playedOn = false;
    for (uint64_t seed : kReachSeeds) {
        SCOPED_TRACE(seed);
        soak::SoakOptions o = options(seed, 2, 6000);
        o.tutorialEvery = 1;
        const soak::SoakResult result = soak::runSoak(o, progress);
        EXPECT_TRUE(result.passed) << result.failure;
        steps.insert(result.tutorialSteps.begin(), result.tutorialSteps.end());
        playedOn = playedOn || result.tutorialsPlayedOn > 0;
        if (playedOn && steps.count(eTUTORIAL_NUM_GAME_SLOT)) break;
    }
    for (int step : {1, 2, 3, 4, 6, 7, 8, 9, 10000}) EXPECT_TRUE(steps.count(step)) << step << "\n" << progress.str();
    EXPECT_TRUE(playedOn) << progress.str();
}

// The random taps reach the puzzle list's cells (a locked one opens the locked-kind popup), and accepting that
// popup's offer grants a trial, which the player's store then keeps.
TEST_F(SoakTest, RandomTapsReachThePuzzleListsCellsAndTheOfferGrantsATrial) {
    std::ostringstream progress;
    const fs::path granted = dir_ / "trial granted";
    std::set<int> popups;
    // Seeds tried until one meets a locked kind in the list and takes its offer.
    for (uint64_t seed : kReachSeeds) {
        SCOPED_TRACE(seed);
        soak::SoakOptions o = options(seed, 3, 3000);
        o.hook = [granted](long) {
            GameUserData* user = GameUserData::sm_pGameUserData;
            if (user == nullptr || fs::exists(granted)) return;
            for (int kind = 0; kind < 18; ++kind)
                if (user->fnPuzzleGameOpenAtADS(eGAME_NAME(kind))) std::ofstream{granted};
        };
        const soak::SoakResult result = soak::runSoak(o, progress);
        EXPECT_TRUE(result.passed) << result.failure;
        popups.insert(result.popups.begin(), result.popups.end());
        if (popups.count(ePOPUP_NUMBER_LOCK_PUZZLE_GAME) && fs::exists(granted)) break;
    }
    EXPECT_TRUE(popups.count(ePOPUP_NUMBER_PUZZLE_LIST)) << progress.str();
    EXPECT_TRUE(popups.count(ePOPUP_NUMBER_LOCK_PUZZLE_GAME)) << progress.str();
    EXPECT_TRUE(fs::exists(granted));
}

// New players with fish and decorations placed in theme 1: the aquarium restores them, they wander, every fish in
// the cell stays in the aquarium's list, and a theme change passes through the aquarium's own change state.
TEST_F(SoakTest, SessionsReachThePlacedFishAndChangeTheTheme) {
    std::ostringstream progress;
    bool changed = false;
    for (uint64_t seed : kReachSeeds) {
        SCOPED_TRACE(seed);
        // Long enough for the walk to leave the shop and its notices, where its taps open them, and still find
        // the aquarium quiet for a theme change.
        const soak::SoakResult result = soak::runSoak(options(seed, 2, 4000), progress);
        EXPECT_TRUE(result.passed) << result.failure;
        EXPECT_GE(result.fish, 6) << progress.str();  // five sample fish and the whale
        changed = result.states.count(eGAME_STATE_AQUARIUM_CHANGE) != 0;
        if (changed) break;
    }
    EXPECT_TRUE(changed) << progress.str();
}

// The soak's touches in the creature shop go through its real row buttons on every seed, and the checks of owned
// copies, stock and the level-up lock hold on the way.
TEST_F(SoakTest, ShopTapsReachTheRowsOnSeveralSeeds) {
    // Counted over the seeds: one walk may spend its time elsewhere.
    long rowTaps = 0;
    for (uint64_t seed : {1u, 3u, 5u, 9011u}) {
        SCOPED_TRACE(seed);
        std::ostringstream progress;
        const soak::SoakResult result = soak::runSoak(options(seed, 2, 3000), progress);
        EXPECT_TRUE(result.passed) << result.failure;
        EXPECT_TRUE(result.popups.count(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)) << progress.str();
        rowTaps += result.shopRowTaps;
    }
    EXPECT_GE(rowTaps, 12);
}

// New players in the shop's stored states: the soak's taps on the rows' real buttons open the buy confirmation
// and each notice the rows lead to, a purchase raises the level so that the lock check meets a real lock, and
// every check holds after each.
TEST_F(SoakTest, ShopStatesLetTheRowsOpenEveryNoticeAndALevelUp) {
    std::set<int> opened;
    long lockFrames = 0;
    std::string seen;
    const ePOPUP_NUMBER notices[] = {ePOPUP_NUMBER_BUY_CREATURE,       ePOPUP_NUMBER_LOCK_CREATURE,
                                     ePOPUP_NUMBER_LACK_OF_EVENT_COIN, ePOPUP_NUMBER_LACK_OF_WORD,
                                     ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, ePOPUP_NUMBER_CREATURE_OVER_LIMIT};
    const auto allSeen = [&] {
        return lockFrames > 0 && std::all_of(std::begin(notices), std::end(notices),
                                             [&](ePOPUP_NUMBER popup) { return opened.count(int(popup)) != 0; });
    };
    // Seeds tried until every notice was met.
    for (uint64_t seed : kShopReachSeeds) {
        SCOPED_TRACE(seed);
        std::ostringstream progress;
        // Sessions take the states in turn from the full shop; once only its notices are missing, one will do.
        const bool onlyFullShopMissing =
            !opened.empty() && std::all_of(std::begin(notices), std::end(notices), [&](ePOPUP_NUMBER popup) {
                return opened.count(int(popup)) != 0 || popup == ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT ||
                       popup == ePOPUP_NUMBER_CREATURE_OVER_LIMIT;
            });
        // The one-per-player decoration's row lies deep in its list: a longer browse finds it more often.
        soak::SoakOptions o = onlyFullShopMissing ? options(seed, 1, 15000) : options(seed, 3, 6000);
        o.shopStateEvery = 1;
        const soak::SoakResult result = soak::runSoak(o, progress);
        EXPECT_TRUE(result.passed) << result.failure;
        opened.insert(result.shopOpened.begin(), result.shopOpened.end());
        lockFrames += result.levelUpLockFrames;
        if (allSeen()) break;
    }
    for (int popup : opened) seen += " " + std::to_string(popup);
    for (ePOPUP_NUMBER popup : notices) {
        SCOPED_TRACE(int(popup));
        EXPECT_TRUE(opened.count(int(popup))) << "opened by row taps:" << seen;
    }
    EXPECT_GT(lockFrames, 0);
}

// Every shop state comes in turn to the sessions asked for, as new players past the tutorial, and its number
// reads back from the plan's line.
TEST(SoakPlanTest, ShopStatesComeInTurnAndReadBack) {
    const int states = int(soak::shopStates().size());
    for (int index = 0; index < 2 * states; ++index) {
        SCOPED_TRACE(index);
        const soak::SessionPlan plan = soak::planSession(6, index, 1000, index == 0 ? 0 : 1767700000, 0, 0, 1);
        EXPECT_EQ(plan.shopState, 1 + index % states);
        EXPECT_TRUE(plan.fresh && plan.tutorialDone);
        EXPECT_FALSE(plan.placedFish || plan.nearEnd || plan.missions);
        const std::optional<soak::SessionPlan> back = soak::parsePlan(soak::describePlan(plan));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->shopState, plan.shopState);
    }
    EXPECT_EQ(soak::findShopState(0), nullptr);
    EXPECT_EQ(soak::findShopState(states + 1), nullptr);
}

TEST_F(SoakTest, ASessionReplaysExactly) {
    soak::SoakOptions first = options(9, 2, 2500);
    first.keepLogs = true;
    first.reportDir = (dir_ / "first").string();
    std::ostringstream progress;
    ASSERT_TRUE(soak::runSoak(first, progress).passed);
    soak::SoakOptions second = first;
    second.reportDir = (dir_ / "second").string();
    second.dataDir = (dir_ / "data2").string();
    ASSERT_TRUE(soak::runSoak(second, progress).passed);
    for (const char* log : {"lumareef-soak-9-0.log", "lumareef-soak-9-1.log"}) {
        SCOPED_TRACE(log);
        const std::string text = withoutFigures(read(dir_ / "first" / log));
        EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 100);
        EXPECT_EQ(text, withoutFigures(read(dir_ / "second" / log)));
    }
}

// Each session reports its frame times after the start-up and the heap at its start and end, in the progress
// and in the result.
TEST_F(SoakTest, EverySessionReportsItsFramesAndHeap) {
    std::ostringstream progress;
    const soak::SoakResult result = soak::runSoak(options(1, 2, 3000), progress);
    ASSERT_TRUE(result.passed) << result.failure;
    ASSERT_EQ(result.figures.size(), 2u);
    const bool heapKnown = soak::heapInUse().has_value();
    for (const soak::SessionFigures& f : result.figures) {
        EXPECT_GT(f.startupFrames, 0);
        EXPECT_GT(f.frameTimes.frames, 1000u);
        EXPECT_LE(long(f.frameTimes.frames) + f.startupFrames, 3000);
        EXPECT_GT(f.frameTimes.p50, 0);
        EXPECT_LE(f.frameTimes.p50, f.frameTimes.p99);
        EXPECT_LE(f.frameTimes.p99, f.frameTimes.max);
        EXPECT_EQ(f.heapStart.has_value(), heapKnown);
        EXPECT_EQ(f.heapEnd.has_value(), heapKnown);
        if (heapKnown) {
            EXPECT_GT(*f.heapEnd, *f.heapStart);  // the game is still up at the end
        }
    }
    EXPECT_NE(progress.str().find("session 1 frames p50 "), std::string::npos) << progress.str();
}

// Ten minutes of game time, driven as fast as the frames go: after the first minute the heap stays within
// 2 MB, so nothing the session keeps (the log capture, the host's records, caches) grows with time.
TEST_F(SoakTest, TenMinutesOfGameTimeKeepTheHeapFlat) {
    if (!soak::heapInUse()) GTEST_SKIP() << "no heap figures from this build's allocator";
    soak::SoakOptions o = options(21, 1, 10 * 60 * 60);
    o.damageEvery = 0;
    o.heapLimit = kFlatHeapLimit;
    std::ostringstream progress;
    const soak::SoakResult result = soak::runSoak(o, progress);
    ASSERT_TRUE(result.passed) << result.failure;
    ASSERT_EQ(result.figures.size(), 1u);
    ASSERT_TRUE(result.figures[0].heapRise.has_value());
    EXPECT_LE(*result.figures[0].heapRise, kFlatHeapLimit);
    std::cout << progress.str();
}

TEST_F(SoakTest, AHeapThatGrowsAfterTheFirstMinuteFailsTheSession) {
    if (!soak::heapInUse()) GTEST_SKIP() << "no heap figures from this build's allocator";
    // Two game minutes after the first, so that one minute's floor stands against the one before.
    soak::SoakOptions o = options(21, 1, 3 * 60 * 60 + 120);
    o.damageEvery = 0;
    o.heapLimit = kFlatHeapLimit;
    // 2 KB kept every frame, as an unbounded log or record would keep lines: 7 MB a game minute.
    o.hook = [](long) {
        static std::vector<std::unique_ptr<char[]>> kept;
        kept.push_back(std::make_unique<char[]>(2 * 1024));
    };
    std::ostringstream progress;
    const soak::SoakResult result = soak::runSoak(o, progress);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.failure.find("heap grew after the first game minute"), std::string::npos) << result.failure;
}

TEST_F(SoakTest, BrokenInvariantsAreReportedForReplay) {
    struct Case {
        const char* name;
        soak::FrameHook damage;
        const char* expected;
        long step = 1500;  // where the check fails; 0: where the session is next in the aquarium, from 1500 on
    };
    const Case cases[] = {
        {"a damaged store file",
         [](long step) {
             if (step == 1500) std::ofstream(soak::storeFilePath(), std::ios::binary) << "lumareef-settings 1\nxx";
         },
         "the store file does not read back"},
        {"a change never flushed",
         [](long step) {
             if (step == 1500) eng::SettingsStore::instance().setIntegerForKey("CoinCount", 123456);
         },
         "a change left unwritten after the frame: key CoinCount"},
        {"negative coins",
         [](long step) {
             if (step == 1500 && GameUserData::sm_pGameUserData != nullptr)
                 GameUserData::sm_pGameUserData->setCoinCount(-5);
         },
         "coins are -5, below zero"},
        {"records apart from the store",
         [](long step) {
             if (step == 1500 && GameUserData::sm_pGameUserData != nullptr)
                 GameUserData::sm_pGameUserData->setEventCoin(77);
         },
         "event_coin: the records hold 77"},
        {"a loaded cloud save written over",
         [](long step) {
             if (step == 1500 && GameBase::sm_pGameBase != nullptr) GameBase::sm_pGameBase->setCloudLoadingDelayTime(5);
             if (step == 1501) {
                 eng::SettingsStore::instance().setIntegerForKey("CoinCount", 4242);
                 eng::SettingsStore::instance().flush();
             }
         },
         "the loaded cloud save's CoinCount was written over before the reload", 1501},
        {"a placement stored for a fish the scene lacks",
         [](long step) {
             if (step != 1500 || GameData::sm_pGameData == nullptr) return;
             tagAQUARIUMFISHDATA& fish = *GameData::sm_pGameData->fnGetAquariumFishData().front();
             fish.arrCell[0].vecAquariumIn.push_back(eAQUARIUM_THEME_01);
             GameUserData::getShareGameUserData()->fnAquariumFishSave();
         },
         // Compared in the aquarium only: the session may be in a puzzle at 1500.
         "but the scene shows", 0},
        {"a feeding paid twice",
         [](long step) {
             if (step != 1500 || GameUserData::sm_pGameUserData == nullptr) return;
             for (int payment = 0; payment < 2; ++payment)
                 GameUserData::sm_pGameUserData->fnCoinUpdate(soak::FeedingPayCheck::kMostCoins, true,
                                                              lumareef::CoinSource::Feeding);
         },
         "one feeding paid"},
        {"a decoration put back from a place the records never had",
         [](long step) {
             Aquarium* aquarium = GameBase::sm_pGameBase != nullptr ? GameBase::sm_pGameBase->getAquarium() : nullptr;
             if (step != 1500 || aquarium == nullptr || aquarium->getDecoList().empty()) return;
             DecoBase* deco = aquarium->getDecoList().front();
             deco->setPosition(deco->getPosition() + eng::Vec2(7.f, 0.f));
             aquarium->fnDecoGotoInven(deco);
         },
         "but the scene shows 0", 0},
        {"an owned copy taken away",
         [](long step) {
             if ((step != 1499 && step != 1500) || GameData::sm_pGameData == nullptr) return;
             // A copy in stock first, so that taking one away needs no copy the player had.
             GameData::sm_pGameData->fnGetAquariumFishData().front()->arrCell[0].nCount += step == 1499 ? 1 : -1;
         },
         "the copies owned of fish"},
        {"stock below zero",
         [](long step) {
             if (step == 1500 && GameData::sm_pGameData != nullptr)
                 GameData::sm_pGameData->fnGetAquariumDecoData().front()->arrCell[1].nCount = -1;
         },
         " 2 is -1, below zero"},
        {"the level-up lock set without a flight",
         [](long step) {
             // Set again after every frame, as a lock nothing would clear.
             if (step >= 1500 && GamePopupMgr::sm_pGamePopupMgr != nullptr)
                 GamePopupMgr::sm_pGamePopupMgr->setLevelUpLock(true);
         },
         "the level-up lock stayed set for", 1500 + soak::LevelUpLockCheck::kLimitFrames - 1},
        {"fish whose moves are stopped",
         [](long step) {
             if (step < 1500 || GameBase::sm_pGameBase == nullptr || GameBase::sm_pGameBase->getAquarium() == nullptr)
                 return;
             for (FishBase* fish : GameBase::sm_pGameBase->getAquarium()->getFishList()) fish->stopAllActions();
         },
         "a listed fish has run no action for a second", 1500 + soak::IdleFishCheck::kLimitFrames - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soak::SoakOptions o = options(5, 2, 3000);
        o.hook = c.damage;
        std::ostringstream progress;
        const soak::SoakResult result = soak::runSoak(o, progress);
        ASSERT_FALSE(result.passed);
        const std::string failedAt = "soak FAILED: seed 5, session 0: check failed at step ";
        const size_t at = result.failure.find(failedAt);
        ASSERT_NE(at, std::string::npos) << result.failure;
        const long step = std::strtol(result.failure.c_str() + at + failedAt.size(), nullptr, 10);
        if (c.step != 0) EXPECT_EQ(step, c.step) << result.failure;
        else EXPECT_GE(step, 1500) << result.failure;
        EXPECT_NE(result.failure.find(c.expected), std::string::npos) << result.failure;
        EXPECT_NE(result.failure.find("lumareef_soak --seed 5 --sessions 1 --frames 3000"), std::string::npos);

        // The saved log reads back into the session's plan and every event it logged.
        const fs::path log = dir_ / "report" / "lumareef-soak-5-0.log";
        soak::SessionPlan plan;
        std::vector<soak::TimedEvent> events;
        std::string error;
        ASSERT_TRUE(soak::readSessionLog(log.string(), plan, events, error)) << error;
        EXPECT_EQ(plan.index, 0);
        EXPECT_EQ(plan.frames, 3000);
        ASSERT_FALSE(events.empty());
        EXPECT_LE(events.back().first, step);
        EXPECT_NE(result.failure.find(std::to_string(events.back().first) + " " + soak::describe(events.back().second)),
                  std::string::npos);
        EXPECT_TRUE(fs::exists(log.string() + ".store"));
    }
}

TEST_F(SoakTest, AReplayOfTheLogMeetsTheSameFailure) {
    soak::SoakOptions o = options(6, 1, 2000);
    o.hook = [](long step) {
        if (step == 1200) eng::SettingsStore::instance().setIntegerForKey("CoinCount", 1);
    };
    std::ostringstream progress;
    ASSERT_FALSE(soak::runSoak(o, progress).passed);
    const fs::path log = dir_ / "report" / "lumareef-soak-6-0.log";
    soak::SessionPlan plan;
    std::vector<soak::TimedEvent> events;
    std::string error;
    ASSERT_TRUE(soak::readSessionLog(log.string(), plan, events, error)) << error;

    // The same events on the same start, in a process of its own, log the same lines up to the failure.
    const fs::path replayLog = dir_ / "replay.log";
    const pid_t pid = fork();
    if (pid == 0) {
        const fs::path data = dir_ / "replay-data";
        fs::create_directories(data);
        std::FILE* out = std::fopen(replayLog.c_str(), "w");
        const int code = soak::runSession(plan, data.string(), fileno(out), &events, o.hook);
        std::fclose(out);
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    auto withoutLog = [](const std::string& text) {
        std::istringstream in(text);
        std::string out;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("log ", 0) != 0) out += line + "\n";
        return out;
    };
    EXPECT_EQ(withoutLog(read(replayLog)), withoutLog(read(log)));
}

TEST_F(SoakTest, DamagedContentIsLoggedAndTheSameOnEveryReplay) {
    const soak::SessionPlan plan = soak::planSession(4, 7, 1000, 0);
    ASSERT_GT(plan.contentDamage, 0);
    EXPECT_NE(soak::describePlan(plan).find(" damage=" + std::to_string(plan.contentDamage)), std::string::npos);
    auto damaged = [&](const std::string& name, std::string& log) {
        const fs::path logPath = dir_ / (name + ".log");
        std::FILE* out = std::fopen(logPath.c_str(), "w");
        const std::string root = soak::sessionContentRoot(plan, (dir_ / name).string(), fileno(out));
        std::fclose(out);
        log = read(logPath);
        return fs::path(root);
    };
    std::string firstLog, secondLog;
    const fs::path first = damaged("first", firstLog);
    const fs::path second = damaged("second", secondLog);
    EXPECT_EQ(firstLog, secondLog);
    EXPECT_EQ(std::count(firstLog.begin(), firstLog.end(), '\n'), plan.contentDamage);
    const fs::path built = soak::GameSession::builtContentRoot();
    std::istringstream lines(firstLog);
    for (std::string line; std::getline(lines, line);) {
        SCOPED_TRACE(line);
        std::istringstream words(line);
        std::string head, file;
        words >> head >> file;
        EXPECT_EQ(head, "content");
        EXPECT_EQ(fs::exists(first / file), fs::exists(second / file));
        if (fs::exists(first / file)) {
            EXPECT_EQ(read(first / file), read(second / file));
            EXPECT_NE(read(first / file), read(built / file));
        }
    }
    // Everything else is the built content.
    EXPECT_EQ(read(first / "data" / "PuzzleGameInfo.csv").empty(), false);
}

TEST_F(SoakTest, SessionsOnDamagedContentPass) {
    soak::SoakOptions o = options(4, 3, 2500);
    o.damageEvery = 1;
    std::ostringstream progress;
    const soak::SoakResult result = soak::runSoak(o, progress);
    EXPECT_TRUE(result.passed) << result.failure;
    EXPECT_FALSE(fs::exists(o.dataDir + ".content"));
}

}  // namespace
