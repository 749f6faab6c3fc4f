// Durability: the game runs in a child process and changes the player's progress, each change written and
// flushed, until it is killed (SIGKILL) at a random moment. Every time the store must read back whole, hold
// each value as it was before or after the change in flight, have lost nothing flushed before the kill, and
// give the next start the same records. Rewards that change several values are killed after each file
// replacement they make: the store must hold all of the reward or none of it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "aquarium/popups/creature_shop_lists_rules.h"
#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_ui_mgr.h"
#include "base/puzzle_kind_table.h"
#include "data/cell_tokens.h"
#include "data/clear_table_text.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/new_day_rule.h"
#include "data/records/achievement_records.h"
#include "data/records/daily_mission_records.h"
#include "data/records/event_records.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/ui/widget.h"
#include "meta/game_popup_achievement.h"
#include "meta/game_popup_achievement_item.h"
#include "meta/game_popup_roulette.h"
#include "guide/game_tutorial_mgr.h"
#include "play/daily_mission_board_rules.h"
#include "play/game_result.h"
#include "play/game_result_daily_mission.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/soak_tutorial.h"
#include "soak/store_check.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 20;
constexpr uint32_t kSeed = 20260105;
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The progress the changes touch, as one comparable line.
struct Records {
    long long coins = 0;
    long long cumulative = 0;  // paid into the coins at the next start
    long long eventCoins = 0;
    long long fixedTermCoins = 0;
    bool sound = false;
    std::vector<int> clears = std::vector<int>(18, 0);
    std::vector<int> letters = std::vector<int>(36, 0);

    // Without the cumulative coins, which only the start-up pays.
    std::string line() const {
        std::ostringstream out;
        out << "coins=" << coins << " event=" << eventCoins << " fixed=" << fixedTermCoins << " sound=" << sound
            << " clears=";
        for (int c : clears) out << c << ",";
        out << " letters=";
        for (int l : letters) out << l << ",";
        return out.str();
    }
};

Records liveRecords(GameUserData& user) {
    Records r;
    r.coins = user.getCoinCount();
    r.cumulative = user.getCumulativeCoins();
    r.eventCoins = user.getEventCoin();
    r.fixedTermCoins = user.getFixedTermEventCoin();
    r.sound = user.m_bSound;
    for (int kind = 0; kind < 18; ++kind) r.clears[size_t(kind)] = user.fnGetGameClearCount(eGAME_NAME(kind));
    for (int i = 0; i < 36; ++i) r.letters[size_t(i)] = user.fnGetWordEventWordCount(std::string(1, kLetters[i]));
    return r;
}

long long fileInt(const soak::StoreContents& file, const char* key) {
    const auto it = file.find(key);
    return it != file.end() && it->second.type == 'i' ? std::stoll(it->second.text) : 0;
}

// The same records as the settings file holds them, read from its text only.
Records fileRecords(const soak::StoreContents& file) {
    Records r;
    r.coins = fileInt(file, "CoinCount");
    r.cumulative = fileInt(file, "CumulativeCoins");
    r.eventCoins = fileInt(file, "event_coin");
    r.fixedTermCoins = fileInt(file, "FixedTermEventCoin");
    const auto sound = file.find("Sound");
    r.sound = sound != file.end() && sound->second.text == "1";
    if (const auto clears = file.find("GameClearData"); clears != file.end()) {
        // The records read the first entry of a kind.
        std::vector<bool> seen(18, false);
        for (const auto& record : lumareef::parseClearTable(clears->second.text)) {
            const size_t kind = size_t(record->eGameName);
            if (kind < 18 && !seen[kind]) r.clears[kind] = record->nClearCount;
            if (kind < 18) seen[kind] = true;
        }
    }
    if (const auto goods = file.find("WordEventGoods"); goods != file.end())
        for (const std::string& item : lumareef::cutTokens(goods->second.text.c_str(), '!')) {
            const std::vector<std::string> parts = lumareef::cutTokens(item.c_str(), '#');
            const char* at = parts.size() == 2 && parts[0].size() == 1 ? std::strchr(kLetters, parts[0][0]) : nullptr;
            if (at != nullptr && *at != '\0') r.letters[size_t(at - kLetters)] = std::stoi(parts[1]);
        }
    return r;
}

void writeLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(fd, text.data(), text.size());
}

// The child: a start of the game, then changes until it is killed. Every change is announced with the
// records it will give, made through the game's own operation, and confirmed once that returned.
[[noreturn]] void changeProgress(const std::string& dataDir, uint32_t seed, int fd) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.settings.push_back({"Tutorial", 10000});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) {
        writeLine(fd, "error the aquarium was not reached");
        std::_Exit(4);
    }
    GameUserData* user = GameUserData::getShareGameUserData();
    writeLine(fd, "ready " + liveRecords(*user).line());
    std::mt19937 random(seed);
    auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    for (long i = 1;; ++i) {
        Records next = liveRecords(*user);
        const int amount = 1 + below(500);
        const int kind = below(6);
        switch (kind) {
        case 0:
            if (below(3) == 0 && next.coins >= amount) {
                next.coins -= amount;
                writeLine(fd, "intent " + std::to_string(i) + " " + next.line());
                user->fnCoinUpdate(amount, false);
            } else {
                next.coins += amount;
                writeLine(fd, "intent " + std::to_string(i) + " " + next.line());
                user->fnCoinUpdate(amount, true);
            }
            break;
        case 1:
            next.eventCoins += amount;
            writeLine(fd, "intent " + std::to_string(i) + " " + next.line());
            user->fnEventCoinUpdate(amount, true);
            break;
        case 2:
            next.fixedTermCoins += amount;
            writeLine(fd, "intent " + std::to_string(i) + " " + next.line());
            user->fnFixedTermEventCoinUpdate(amount, true);
            break;
        case 3: {
            const int game = below(18);
            next.clears[size_t(game)] += 1;
            writeLine(fd, "intent " + std::to_string(i) + " " + next.line());
            user->fnGameClearCountUpdate(eGAME_NAME(game));
            break;
        }
        case 4: {
            const int letter = below(36);
            next.letters[size_t(letter)] += amount;
            writeLine(fd, "intent " + std::to_string(i) + " " + next.line());
            user->fnWordEventGoodUpdate(std::string(1, kLetters[letter]), amount);
            break;
        }
        default:
            next.sound = !next.sound;
            writeLine(fd, "intent " + std::to_string(i) + " " + next.line());
            user->fnSetSoundOnOff(next.sound);
            break;
        }
        if (liveRecords(*user).line() != next.line()) {
            writeLine(fd, "error change " + std::to_string(i) + " gave other records: " + liveRecords(*user).line());
            std::_Exit(4);
        }
        writeLine(fd, "done " + std::to_string(i));
        session.frame();
    }
}

struct ChildLines {
    std::string ready;             // the records the start gave
    std::string lastDone;          // the records of the last change confirmed
    std::string inFlight;          // the records of a change announced but not confirmed
    std::vector<std::string> errors;
};

void readLine(const std::string& line, ChildLines& seen, std::string& pendingIntent) {
    if (line.rfind("ready ", 0) == 0) {
        seen.ready = line.substr(6);
        seen.lastDone = seen.ready;
    } else if (line.rfind("intent ", 0) == 0) {
        pendingIntent = line.substr(line.find(' ', 7) + 1);
        seen.inFlight = pendingIntent;
    } else if (line.rfind("done ", 0) == 0) {
        seen.lastDone = pendingIntent;
        seen.inFlight.clear();
    } else if (line.rfind("error ", 0) == 0) {
        seen.errors.push_back(line);
    }
}

class DurabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A disk folder, not a memory one: the flush's sync and rename are what a kill may cut.
        std::string pattern = (fs::temp_directory_path() / "lumareef-durability-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(DurabilityTest, KilledAtRandomTheStoreKeepsEveryFlushedChange) {
    std::mt19937 random(kSeed);
    std::optional<Records> previous;  // what the store held after the last kill
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const int confirmedBeforeKill = 1 + int(random() % 60);
        const int extraMicroseconds = int(random() % 3000);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            changeProgress(dir_.string(), kSeed + uint32_t(round), fds[1]);
        }
        close(fds[1]);

        // Read until enough changes are confirmed, then kill mid-way through whatever comes next.
        ChildLines seen;
        std::string pending, buffer;
        int confirmed = 0;
        bool killed = false;
        char chunk[4096];
        for (ssize_t got; (got = read(fds[0], chunk, sizeof chunk)) > 0;) {
            buffer.append(chunk, size_t(got));
            for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
                const std::string line = buffer.substr(0, end);
                readLine(line, seen, pending);
                confirmed += line.rfind("done ", 0) == 0;
            }
            if (!killed && confirmed >= confirmedBeforeKill) {
                std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds));
                kill(pid, SIGKILL);
                killed = true;
            }
            if (!seen.errors.empty()) break;
        }
        if (!killed) kill(pid, SIGKILL);
        // What was written before the kill, to the end.
        for (ssize_t got; (got = read(fds[0], chunk, sizeof chunk)) > 0;) buffer.append(chunk, size_t(got));
        for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1))
            readLine(buffer.substr(0, end), seen, pending);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(seen.errors.empty()) << seen.errors.front();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;
        ASSERT_FALSE(seen.ready.empty());

        // The start read back the records the store held after the last kill, the away coins paid in.
        if (previous) {
            Records expected = *previous;
            expected.coins = std::min<long long>(expected.coins + expected.cumulative, 2147483647);
            EXPECT_EQ(seen.ready, expected.line());
        }

        // The store file reads back whole, in the engine too.
        std::string problem;
        const std::optional<soak::StoreContents> file =
            soak::readStoreFile((dir_ / eng::SettingsStore::kFileName).string(), problem);
        ASSERT_TRUE(file.has_value()) << problem;
        const Records stored = fileRecords(*file);
        const std::string storedLine = stored.line();
        EXPECT_TRUE(storedLine == seen.lastDone || (!seen.inFlight.empty() && storedLine == seen.inFlight))
            << "the store holds  " << storedLine << "\nlast confirmed   " << seen.lastDone << "\nin flight        "
            << seen.inFlight;
        previous = stored;
    }
    // The engine reads the last file as the game will.
    eng::LogCapture::instance().clear();
    eng::FileUtils::instance().setWritablePath(dir_.string());
    eng::SettingsStore::instance().reopen();
    std::string problem;
    const auto file = soak::readStoreFile((dir_ / eng::SettingsStore::kFileName).string(), problem);
    ASSERT_TRUE(file.has_value()) << problem;
    EXPECT_EQ(eng::SettingsStore::instance().keys().size(), file->size());
    EXPECT_EQ(soak::compareWithLiveStore(*file), "");
    EXPECT_FALSE(eng::LogCapture::instance().contains("###"));
}

}  // namespace

// --- kills inside one reward ---

namespace {

// File replacements the child may still make before it is killed; 0: never killed.
int g_replacementsBeforeKill = 0;

}  // namespace

// This program's rename() stands in for the C library's, and the settings store replaces its file with it, so
// the disk changes only here: dying right after the n-th replacement leaves it as a kill after the n-th flush.
extern "C" int rename(const char* from, const char* to) noexcept {
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (g_replacementsBeforeKill > 0 && --g_replacementsBeforeKill == 0) ::raise(SIGKILL);
    return result;
}

namespace {

constexpr int kPrepareOnly = -1;
constexpr int kMostReplacements = 12;  // more than any reward below makes unbatched

// One player action that changes several stored values, made through the game's own code.
struct Reward {
    const char* name;
    std::vector<std::string> keys;  // every key the reward changes
    std::function<void(soak::GameSession&, GameUserData&)> prepare;  // in the aquarium, flushed before the reward
    std::function<void(soak::GameSession&, GameUserData&)> reward;
};

constexpr int kBoxStep = 5;         // the sample board's first chest, of coins
constexpr int kOpeningFrames = 60;  // 1 s into the box's 2 s opening
constexpr int kPayoutFrames = 150;  // past the box's 2 s opening and its payout

// A mission board of the first three kinds with the steps before its chest cleared, the chest's stage entered in mission
// play and the daily-mission panel prepared hidden for it, as the stage result leaves it. The chest's coins;
// none when the session did not get there.
// A mission board of the first three kinds with the steps before its chest cleared and the chest's stage entered
// in mission play; false when the session did not get there.
bool enterMissionBoxStage(soak::GameSession& session) {
    // The entry popups go first: the attendance popup's close discards the day's board.
    lumareef::hubPopupMgr()->fnAllClosePopup();
    for (int i = 0; i < 120; ++i) session.frame();
    GameData* data = GameData::getShareGameData();
    data->fnSetDailyMissionChoisePuzzle({eGAME_NAME(0), eGAME_NAME(1), eGAME_NAME(2)});  // enough for 40 steps
    int kind = -1;
    for (tagDAILYMISSIONINFO* step : data->fnGetDailyMissionData()) {
        if (step->stage < kBoxStep) step->cleared = true;
        if (step->stage == kBoxStep && step->pStageLevelData != nullptr) kind = int(step->pStageLevelData->gameindex);
    }
    if (kind < 0) return false;
    data->fnDailyMissionSave();
    GameBase* hub = GameBase::getShareGameBase();
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
    hub->fnViewChangeCreate(lumareef::stateOfKind(kind), eCHANGE_SCREEN_STATE);
    if (!session.runUntilState(lumareef::stateOfKind(kind), 600)) return false;
    for (int i = 0; i < 60; ++i) session.frame();
    return true;
}

// The coins the chest of the panel's current step pays; none for another reward or step.
std::optional<int> missionBoxCoins(const GameResultDailyMission* panel) {
    const tagDAILYMISSIONINFO* step = panel->getCurrentStep();
    if (step == nullptr || step->stage != kBoxStep || step->boxOpened) return std::nullopt;
    const tagEVENTINFO* event = panel->getEventInfo();
    const lumareef::MissionRewardFacts facts{event != nullptr, event != nullptr && event->eventkind == 2,
                                             step->rewardType, step->eventType, step->rewardCount, step->eventCount};
    if (step->rewardType == 0 || lumareef::missionCurrencyOf(facts) != lumareef::MissionCurrency::Coins)
        return std::nullopt;
    return lumareef::missionRewardCountOf(facts);
}

std::optional<int> prepareMissionBox(soak::GameSession& session) {
    if (!enterMissionBoxStage(session)) return std::nullopt;
    GameUIMgr* ui = lumareef::hubUIMgr();
    ui->fnGameResultDailyMissionUIView(true);  // counts the step as cleared
    GameResultDailyMission* panel = ui->getGameResultDailyMission();
    panel->setVisible(false);
    session.frame();
    return missionBoxCoins(panel);
}

// The take-coins hand-over: the panel shows, and its first frame starts the box's opening.
void showMissionPanel(soak::GameSession& session) {
    GameUIMgr* ui = lumareef::hubUIMgr();
    ui->fnDailyMissionVisible(true);
    ui->fnDailyMissionAction();
    session.frame();
}

const std::vector<Reward> kBatchedRewards = {
    {"a daily-mission box opened with its coins",
     {"CoinCount", "DailyMission"},
     [](soak::GameSession& session, GameUserData&) { prepareMissionBox(session); },
     [](soak::GameSession& session, GameUserData&) {
         showMissionPanel(session);
         for (int i = 0; i < kPayoutFrames; ++i) session.frame();
     }},
    {"offline coins paid in the aquarium",
     {"CoinCount", "CumulativeCoins"},
     [](soak::GameSession&, GameUserData& user) { user.fnCumulativeCoinsAdd(300); },
     [](soak::GameSession&, GameUserData&) { GameBase::getShareGameBase()->fnCumulativeCoinImgCreate(0.f); }},
    {"the attendance gift with its day",
     {"AttenceGift", "LastLoginDay"},
     [](soak::GameSession&, GameUserData&) { eng::SettingsStore::instance().setIntegerForKey("LastLoginDay", 1); },
     [](soak::GameSession&, GameUserData& user) { user.fnGiftAttence(); }},
    {"a word-event letter given",
     {"BeforeEventWord", "WordEventGoods"},
     [](soak::GameSession&, GameUserData& user) { user.fnWordEventGoodUpdate("C", 3); },
     [](soak::GameSession&, GameUserData& user) { user.fnWordEventGoodUpdate("D", 2); }},
    {"letters paid for a creature",
     {"WordEventGoods"},
     [](soak::GameSession&, GameUserData& user) {
         user.fnWordEventGoodUpdate("C", 3);
         user.fnWordEventGoodUpdate("D", 2);
     },
     [](soak::GameSession&, GameUserData& user) {
         tagWORDINFO c{"C", 1};
         tagWORDINFO d{"D", 1};
         user.fnBuyWordEventCreature({&c, &d});
     }},
    {"a new fixed-term event",
     {"FixedTermEventCoin", "BeforeEventWord", "WordEventGoods", "wordeventlistindex", "FixedTermEventVersion"},
     [](soak::GameSession&, GameUserData& user) {
         user.fnFixedTermEventCoinUpdate(40, true);
         user.fnWordEventGoodUpdate("C", 3);
         eng::SettingsStore::instance().setIntegerForKey("wordeventlistindex", 2);
     },
     [](soak::GameSession&, GameUserData& user) {
         user.fnFixedTermEventVersionUpdate(user.getFixedTermEventVersion() + 1);
     }},
    {"the roulette opened for the first time",
     {"RouletteFirstOpen", "AquariumRouletteAction"},
     [](soak::GameSession&, GameUserData&) {},
     [](soak::GameSession&, GameUserData&) { lumareef::hubPopupMgr()->fnGamePopupRoulette(); }},
    {"a new daily-mission board",
     {"DailyMission", "DailyMissionAllClearCount", "DailyMissionUpdateTime"},
     [](soak::GameSession& session, GameUserData& user) {
         user.fnDailyMissionAllClearCountUpdate();
         session.jumpClock(60);
     },
     [](soak::GameSession&, GameUserData&) {
         GameData::getShareGameData()->fnSetDailyMissionChoisePuzzle({eGAME_NAME(0), eGAME_NAME(4)});
     }},
    {"an entry into the aquarium",
     {"nGoHomeCount", "AquariumComBackCount"},
     [](soak::GameSession&, GameUserData&) { GameBase::getShareGameBase()->fnChangeState(eGAME_STATE_TITLE); },
     [](soak::GameSession&, GameUserData&) { GameBase::getShareGameBase()->fnChangeState(eGAME_STATE_AQUARIUM); }},
    {"a rebuild from the store on a new day, with pending coins",
     {"PlayingDay", "LastLoginTimestamp", "LastVIPDailyRewardTimestamp", "CoinCount", "CumulativeCoins"},
     [](soak::GameSession& session, GameUserData& user) {
         user.fnCumulativeCoinsAdd(30);
         session.jumpClock(int32_t(lumareef::kSecondsPerDay));
     },
     [](soak::GameSession&, GameUserData&) {
         GameUserData::fnClassDestroy();
         GameUserData::getShareGameUserData();
     }},
};

// The offline-coin payout as two plain writes, with no batch around them.
const Reward kUnbatchedPayout = {
    "offline coins paid without a batch",
    {"CoinCount", "CumulativeCoins"},
    [](soak::GameSession&, GameUserData& user) { user.fnCumulativeCoinsAdd(300); },
    [](soak::GameSession&, GameUserData& user) {
        user.fnCoinUpdate(user.getCumulativeCoins(), true);
        user.fnGetCumulativeCoins();
    }};

// The child: a start of the game up to the aquarium and the reward's preparation, flushed; then, unless only
// the preparation is wanted, the reward, killed after `killAfter` file replacements (0: never).
[[noreturn]] void playReward(const std::string& dataDir, const Reward& reward, int killAfter) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.settings.push_back({"Tutorial", 10000});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) {
        std::fputs("the aquarium was not reached\n", stderr);
        std::_Exit(4);
    }
    reward.prepare(session, *GameUserData::getShareGameUserData());
    eng::SettingsStore::instance().flush();
    if (killAfter != kPrepareOnly) {
        g_replacementsBeforeKill = killAfter;
        reward.reward(session, *GameUserData::getShareGameUserData());
        g_replacementsBeforeKill = 0;
        eng::SettingsStore::instance().flush();
    }
    std::_Exit(0);
}

// The reward's keys as a store file holds them, as one comparable line.
std::string rewardLine(const soak::StoreContents& file, const std::vector<std::string>& keys) {
    std::string line;
    for (const std::string& key : keys) {
        const auto it = file.find(key);
        line += key + "=" + (it == file.end() ? "absent" : it->second.type + (":" + it->second.text)) + " ";
    }
    return line;
}

struct RewardRun {
    bool killed = false;
    std::string line;  // the reward's keys in the file the child left
};

// One child over a fresh folder; the file it leaves must read back whole. Nothing on a failure, reported.
std::optional<RewardRun> runReward(const fs::path& dir, const Reward& reward, int killAfter) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return std::nullopt;
    }
    if (pid == 0) playReward(dir.string(), reward, killAfter);
    int status = 0;
    waitpid(pid, &status, 0);
    RewardRun run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        ADD_FAILURE() << "the child ended otherwise: " << status;
        return std::nullopt;
    }
    std::string problem;
    const std::optional<soak::StoreContents> file =
        soak::readStoreFile((dir / eng::SettingsStore::kFileName).string(), problem);
    if (!file) {
        ADD_FAILURE() << "the store does not read back whole: " << problem;
        return std::nullopt;
    }
    run.line = rewardLine(*file, reward.keys);
    return run;
}

// What a kill leaves of one reward: the store before it, after it, and at each file replacement it makes.
struct KillSweep {
    std::string before;
    std::string after;
    std::vector<std::string> killed;  // one per replacement, in order
};

std::optional<KillSweep> sweepKills(const fs::path& dir, const Reward& reward) {
    const std::optional<RewardRun> before = runReward(dir, reward, kPrepareOnly);
    if (!before) return std::nullopt;
    KillSweep sweep;
    sweep.before = before->line;
    for (int n = 1; n <= kMostReplacements; ++n) {
        const std::optional<RewardRun> run = runReward(dir, reward, n);
        if (!run) return std::nullopt;
        if (!run->killed) {
            sweep.after = run->line;
            return sweep;
        }
        sweep.killed.push_back(run->line);
    }
    ADD_FAILURE() << "the reward replaced the store file more than " << kMostReplacements << " times";
    return std::nullopt;
}

TEST_F(DurabilityTest, AKillInsideABatchedRewardLeavesAllOfItOrNone) {
    for (const Reward& reward : kBatchedRewards) {
        SCOPED_TRACE(reward.name);
        const std::optional<KillSweep> sweep = sweepKills(dir_ / "reward", reward);
        if (!sweep) continue;
        // The reward changes every key it names, so a half-made reward cannot pass for either end.
        EXPECT_NE(sweep->before, sweep->after);
        for (size_t n = 0; n < sweep->killed.size(); ++n)
            EXPECT_TRUE(sweep->killed[n] == sweep->before || sweep->killed[n] == sweep->after)
                << "killed after file replacement " << n + 1 << ": " << sweep->killed[n]
                << "\nbefore the reward: " << sweep->before << "\nafter the reward:  " << sweep->after;
    }
}

// A daily-roulette spin in the aquarium: the free spin, one for coins and one by offer. Until the first-roulette
// notice was seen every draw is the sector of event coins, so each spin changes the keys it names. The kill
// can come at any replacement while the wheel turns.
GamePopupRoulette* openedRoulette(soak::GameSession& session, bool freeUsed) {
    lumareef::hubPopupMgr()->fnAllClosePopup();
    for (int i = 0; i < 120; ++i) session.frame();
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setFirstRoulettePopupShow(false);
    user->setDailyRouletteFree(freeUsed);
    user->setRouletteADSFree(true);
    user->fnCoinUpdate(1000, true);
    lumareef::hubPopupMgr()->fnGamePopupRoulette();
    for (int i = 0; i < 60; ++i) session.frame();
    return dynamic_cast<GamePopupRoulette*>(lumareef::hubPopupMgr()->fnGetPopup(ePOPUP_NUMBER_ROULETTE));
}

void spinWith(soak::GameSession& session, bool byOffer) {
    auto* roulette = dynamic_cast<GamePopupRoulette*>(lumareef::hubPopupMgr()->fnGetPopup(ePOPUP_NUMBER_ROULETTE));
    if (roulette == nullptr) return;
    using Touch = eng::ui::Widget::TouchEventType;
    if (byOffer)
        roulette->CBRouletteADSStart(roulette->getOfferBtn(), Touch::ENDED);
    else
        roulette->CBRouletteStart(roulette->getSpinBtn(), Touch::ENDED);
    for (int i = 0; i < 120; ++i) session.frame();
}

const std::vector<Reward> kRouletteSpins = {
    {"the day's free spin",
     {"DailyRouletteFree", "event_coin", "DailyRoulettePlayCount"},
     [](soak::GameSession& session, GameUserData&) { openedRoulette(session, false); },
     [](soak::GameSession& session, GameUserData&) { spinWith(session, false); }},
    {"a spin for coins",
     {"CoinCount", "event_coin", "DailyRoulettePlayCount"},
     [](soak::GameSession& session, GameUserData&) { openedRoulette(session, true); },
     [](soak::GameSession& session, GameUserData&) { spinWith(session, false); }},
    {"a spin by offer",
     {"RouletteADSFree", "event_coin", "DailyRoulettePlayCount"},
     [](soak::GameSession& session, GameUserData&) { openedRoulette(session, true); },
     [](soak::GameSession& session, GameUserData&) { spinWith(session, true); }},
};

TEST_F(DurabilityTest, AKillWhileTheRouletteTurnsLeavesTheWholeSpinOrNone) {
    for (const Reward& spin : kRouletteSpins) {
        SCOPED_TRACE(spin.name);
        const std::optional<KillSweep> sweep = sweepKills(dir_ / "roulette", spin);
        if (!sweep) continue;
        EXPECT_NE(sweep->before, sweep->after);
        for (size_t n = 0; n < sweep->killed.size(); ++n)
            EXPECT_TRUE(sweep->killed[n] == sweep->before || sweep->killed[n] == sweep->after)
                << "killed after file replacement " << n + 1 << ": " << sweep->killed[n]
                << "\nbefore the spin: " << sweep->before << "\nafter the spin:  " << sweep->after;
    }
}

TEST_F(DurabilityTest, AKillBetweenTwoUnbatchedWritesOfOneRewardLeavesHalf) {
    const std::optional<KillSweep> sweep = sweepKills(dir_ / "reward", kUnbatchedPayout);
    ASSERT_TRUE(sweep.has_value());
    ASSERT_EQ(sweep->killed.size(), 2u);
    EXPECT_EQ(sweep->killed[1], sweep->after);
    // The coins are paid and still pending: the next start would pay them again.
    EXPECT_NE(sweep->killed[0], sweep->before);
    EXPECT_NE(sweep->killed[0], sweep->after);
}

}  // namespace

// --- a kill while a daily-mission box opens ---

namespace {


// Step kBoxStep's item of the saved board as the store file holds it ("stage#row#cleared#opened"), or "".
std::string storedStep(const soak::StoreContents& file, int stage) {
    const auto it = file.find("DailyMission");
    if (it == file.end()) return "";
    const std::string& text = it->second.text;
    const size_t steps = text.find('!');
    if (steps == std::string::npos) return "";
    for (const std::string& item : lumareef::cutTokens(text.c_str() + steps + 1, '^'))
        if (item.rfind(std::to_string(stage) + "#", 0) == 0) return item;
    return "";
}

// The child: the chest's stage played and the panel shown; it reports the coins and the chest's reward, then
// dies 1 s into the box's opening.
[[noreturn]] void openMissionBoxAndDie(const std::string& dataDir, int fd) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.settings.push_back({"Tutorial", 10000});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) {
        writeLine(fd, "error the aquarium was not reached");
        std::_Exit(4);
    }
    const std::optional<int> reward = prepareMissionBox(session);
    if (!reward) {
        writeLine(fd, "error the chest's stage was not played");
        std::_Exit(4);
    }
    eng::SettingsStore::instance().flush();
    writeLine(fd, "box " + std::to_string(GameUserData::getShareGameUserData()->getCoinCount()) + " " +
                      std::to_string(*reward));
    showMissionPanel(session);
    const tagDAILYMISSIONINFO* step = lumareef::hubUIMgr()->getGameResultDailyMission()->getCurrentStep();
    if (step == nullptr || !step->boxOpened) {
        writeLine(fd, "error the box did not open");
        std::_Exit(4);
    }
    for (int i = 0; i < kOpeningFrames; ++i) session.frame();
    writeLine(fd, "opening");
    ::raise(SIGKILL);
    std::_Exit(4);
}

// The next start on the same store: the coins it reads back and the chest's step as the board restores it.
[[noreturn]] void startAndReport(const std::string& dataDir, int fd) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.settings.push_back({"Tutorial", 10000});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) {
        writeLine(fd, "error the aquarium was not reached");
        std::_Exit(4);
    }
    std::string flags = "none";
    for (const tagDAILYMISSIONINFO* step : GameData::getShareGameData()->fnGetDailyMissionData())
        if (step->stage == kBoxStep)
            flags = std::string(step->cleared ? "cleared" : "open") + (step->boxOpened ? "+opened" : "");
    writeLine(fd, "start " + std::to_string(GameUserData::getShareGameUserData()->getCoinCount()) + " " + flags);
    std::_Exit(0);
}

// Runs one child over `dir`; its lines, and how it ended.
struct ChildRun {
    std::vector<std::string> lines;
    int status = 0;
};

ChildRun runChild(const std::function<void(int)>& child) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        child(fds[1]);
        std::_Exit(4);
    }
    close(fds[1]);
    std::string buffer;
    char chunk[4096];
    for (ssize_t got; (got = read(fds[0], chunk, sizeof chunk)) > 0;) buffer.append(chunk, size_t(got));
    close(fds[0]);
    waitpid(pid, &run.status, 0);
    for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1))
        run.lines.push_back(buffer.substr(0, end));
    return run;
}

std::optional<std::string> lineStartingWith(const ChildRun& run, const std::string& prefix) {
    for (const std::string& line : run.lines)
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    return std::nullopt;
}

}  // namespace

// Killed while the box plays its opening, before its coins fly: the store holds the reward with the opened
// box, and the next start reads both back, so the step is paid exactly once.
TEST_F(DurabilityTest, AKillWhileAMissionBoxOpensLeavesItsRewardPaidOnce) {
    const ChildRun opened = runChild([this](int fd) { openMissionBoxAndDie(dir_.string(), fd); });
    for (const std::string& line : opened.lines) ASSERT_NE(line.rfind("error ", 0), 0u) << line;
    ASSERT_TRUE(WIFSIGNALED(opened.status) && WTERMSIG(opened.status) == SIGKILL) << opened.status;
    ASSERT_TRUE(lineStartingWith(opened, "opening").has_value()) << "killed before the window";
    const std::optional<std::string> box = lineStartingWith(opened, "box ");
    ASSERT_TRUE(box.has_value());
    std::istringstream numbers(*box);
    long long before = 0, reward = 0;
    numbers >> before >> reward;
    ASSERT_GT(reward, 0);

    std::string problem;
    const std::optional<soak::StoreContents> file =
        soak::readStoreFile((dir_ / eng::SettingsStore::kFileName).string(), problem);
    ASSERT_TRUE(file.has_value()) << problem;
    EXPECT_EQ(fileInt(*file, "CoinCount"), before + reward) << "the reward went with the kill";
    const std::string step = storedStep(*file, kBoxStep);
    ASSERT_FALSE(step.empty());
    EXPECT_EQ(step.substr(step.size() - 4), "#1#1") << "cleared and opened: " << step;

    const long long cumulative = fileInt(*file, "CumulativeCoins");
    const ChildRun restarted = runChild([this](int fd) { startAndReport(dir_.string(), fd); });
    ASSERT_TRUE(WIFEXITED(restarted.status) && WEXITSTATUS(restarted.status) == 0) << restarted.status;
    const std::optional<std::string> start = lineStartingWith(restarted, "start ");
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(*start, std::to_string(std::min<long long>(before + reward + cumulative, 2147483647)) +
                          " cleared+opened");
}

// --- a kill during achievement claims ---

namespace {

// The achievement board open in the aquarium with the feeding and chest kinds reached over several steps.
void openAchievementBoard(soak::GameSession&, GameUserData& user) {
    user.setFoodCount(100);
    user.setTreasureBoxOpenCount(12);
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupAchievement();
}

GamePopupAchievement* achievementBoard() {
    return dynamic_cast<GamePopupAchievement*>(
        GamePopupMgr::getShareGamePopupMgr()->fnGetPopup(ePOPUP_NUMBER_ACHIEVEMENT));
}

const Reward kAchievementClaims[] = {
    {"one achievement step claimed",
     {"achievement_6", "CoinCount"},
     openAchievementBoard,
     [](soak::GameSession&, GameUserData&) {
         GamePopupAchievement* board = achievementBoard();
         if (board == nullptr) std::_Exit(5);
         for (GamePopupAchievementItem* item : board->getItems())
             if (item->getRecord()->eKind == eACHIEVEMENT_TYPE_FEED)
                 item->CBRewardBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
     }},
    {"every reached achievement step claimed at once",
     {"achievement_5", "achievement_6", "CoinCount"},
     openAchievementBoard,
     [](soak::GameSession&, GameUserData&) {
         GamePopupAchievement* board = achievementBoard();
         if (board == nullptr) std::_Exit(5);
         board->CBAllBtnBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
     }},
};

}  // namespace

// The stored step and its coins go together: a restart never finds a step claimed without its coins, nor coins
// paid for a step still open, which it would pay again.
TEST_F(DurabilityTest, AKillDuringAchievementClaimsLeavesTheStepsWithTheirCoinsOrNeither) {
    for (const Reward& reward : kAchievementClaims) {
        SCOPED_TRACE(reward.name);
        const std::optional<KillSweep> sweep = sweepKills(dir_ / "achievement", reward);
        if (!sweep) continue;
        EXPECT_NE(sweep->before, sweep->after);
        for (size_t n = 0; n < sweep->killed.size(); ++n)
            EXPECT_TRUE(sweep->killed[n] == sweep->before || sweep->killed[n] == sweep->after)
                << "killed after file replacement " << n + 1 << ": " << sweep->killed[n]
                << "\nbefore the claim: " << sweep->before << "\nafter the claim:  " << sweep->after;
    }
}

// --- a kill between a mission stage's result and its take ---

namespace {

// The child: the chest's stage cleared and its result shown, as the player sees it before the take; it reports
// the coins, the stage coins the take would pay and the chest's coins, then dies before the take.
[[noreturn]] void showMissionResultAndDie(const std::string& dataDir, int fd) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.settings.push_back({"Tutorial", 10000});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000) || !enterMissionBoxStage(session)) {
        writeLine(fd, "error the chest's stage was not entered");
        std::_Exit(4);
    }
    const int before = GameUserData::getShareGameUserData()->getCoinCount();
    GameUIMgr* ui = lumareef::hubUIMgr();
    ui->fnGameResultUIView(true);  // the result, with the mission panel readied hidden behind it
    session.frame();
    const GameResult* result = ui->getGameResult();
    const std::optional<int> box = missionBoxCoins(ui->getGameResultDailyMission());
    if (result == nullptr || !box) {
        writeLine(fd, "error the result did not show the chest's step");
        std::_Exit(4);
    }
    writeLine(fd, "result " + std::to_string(before) + " " + std::to_string(result->fnStageRewardCoins()) + " " +
                      std::to_string(*box));
    ::raise(SIGKILL);
    std::_Exit(4);
}

}  // namespace

// Killed with the result on screen, before the take: the step is stored as cleared, so the restart pays the
// stage coins and the chest it would otherwise never open again, once; a later start pays nothing more.
TEST_F(DurabilityTest, AKillBetweenAMissionResultAndItsTakeIsPaidOnceByTheRestart) {
    const ChildRun killed = runChild([this](int fd) { showMissionResultAndDie(dir_.string(), fd); });
    for (const std::string& line : killed.lines) ASSERT_NE(line.rfind("error ", 0), 0u) << line;
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << killed.status;
    const std::optional<std::string> result = lineStartingWith(killed, "result ");
    ASSERT_TRUE(result.has_value());
    std::istringstream numbers(*result);
    long long before = 0, stageCoins = 0, boxCoins = 0;
    numbers >> before >> stageCoins >> boxCoins;
    ASSERT_GT(stageCoins, 0);
    ASSERT_GT(boxCoins, 0);

    std::string problem;
    const std::optional<soak::StoreContents> file =
        soak::readStoreFile((dir_ / eng::SettingsStore::kFileName).string(), problem);
    ASSERT_TRUE(file.has_value()) << problem;
    EXPECT_EQ(fileInt(*file, "CoinCount"), before) << "nothing is paid before the take";
    const std::string step = storedStep(*file, kBoxStep);
    ASSERT_FALSE(step.empty());
    EXPECT_EQ(step.substr(step.size() - 4), "#1#0") << "cleared, its box closed: " << step;
    const long long cumulative = fileInt(*file, "CumulativeCoins");

    const long long paid = std::min<long long>(before + stageCoins + boxCoins + cumulative, 2147483647);
    for (const char* start : {"the restart", "a later start"}) {
        SCOPED_TRACE(start);
        const ChildRun restarted = runChild([this](int fd) { startAndReport(dir_.string(), fd); });
        ASSERT_TRUE(WIFEXITED(restarted.status) && WEXITSTATUS(restarted.status) == 0) << restarted.status;
        const std::optional<std::string> line = lineStartingWith(restarted, "start ");
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(*line, std::to_string(paid) + " cleared+opened");
    }
}

// --- a kill while the attendance opens ---

namespace {

// The day's attendance due again on a store whose last gift day is another: the entry popups closed, the flag set.
void prepareAttendance(soak::GameSession& session, GameUserData& user) {
    lumareef::hubPopupMgr()->fnAllClosePopup();
    for (int i = 0; i < 120; ++i) session.frame();
    eng::SettingsStore::instance().setIntegerForKey("LastLoginDay", 1);
    user.setAttence(true);
}

const Reward kAttendanceOpening = {
    "the attendance opened with today's gift",
    {"AttenceGift", "LastLoginDay", "CoinCount"},
    [](soak::GameSession& session, GameUserData& user) { prepareAttendance(session, user); },
    [](soak::GameSession&, GameUserData&) { lumareef::hubPopupMgr()->fnGamePopupAttendance(); }};

// The child: a start an hour later on the store as a kill left it, its entry popups closed by the back key as a
// player would; it reports the gift count and the gift's day.
[[noreturn]] void startThroughTheEntryPopups(const std::string& dataDir, int fd) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.startTime = soak::kDefaultStart + 3600;  // an hour later, on the same day
    options.settings.push_back({"Tutorial", 10000});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) {
        writeLine(fd, "error the aquarium was not reached");
        std::_Exit(4);
    }
    for (int popup = 0; popup < 6; ++popup) {
        for (int i = 0; i < 150; ++i) session.frame();
        lumareef::hubPopupMgr()->fnBackKey();
    }
    for (int i = 0; i < 150; ++i) session.frame();
    GameUserData* user = GameUserData::getShareGameUserData();
    writeLine(fd, "start " + std::to_string(user->getAttenceGift()) + " " +
                      std::to_string(eng::SettingsStore::instance().getIntegerForKey("LastLoginDay")));
    std::_Exit(0);
}

}  // namespace

// The gift, its count and its day reach the store in one flush, so a kill leaves all of them or none; the next
// start grants the day only when the kill came first, so it is granted exactly once.
TEST_F(DurabilityTest, AKillWhileTheAttendanceOpensNeverPaysTheDayTwiceNorLosesIt) {
    const std::optional<KillSweep> sweep = sweepKills(dir_ / "reward", kAttendanceOpening);
    ASSERT_TRUE(sweep.has_value());
    EXPECT_NE(sweep->before, sweep->after);
    for (size_t n = 0; n < sweep->killed.size(); ++n)
        EXPECT_TRUE(sweep->killed[n] == sweep->before || sweep->killed[n] == sweep->after)
            << "killed after file replacement " << n + 1 << ": " << sweep->killed[n]
            << "\nbefore: " << sweep->before << "\nafter:  " << sweep->after;

    struct Case {
        const char* name;
        int killAfter;  // file replacements of the opening before the kill
    };
    for (const Case& c : std::vector<Case>{{"killed before the gift's flush", kPrepareOnly}, {"killed after it", 1}}) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / "restart";
        const std::optional<RewardRun> run = runReward(dir, kAttendanceOpening, c.killAfter);
        ASSERT_TRUE(run.has_value());
        std::string problem;
        const std::optional<soak::StoreContents> file =
            soak::readStoreFile((dir / eng::SettingsStore::kFileName).string(), problem);
        ASSERT_TRUE(file.has_value()) << problem;
        const long long gifts = fileInt(*file, "AttenceGift");
        const bool granted = run->line == sweep->after;
        const ChildRun restarted = runChild([&dir](int fd) { startThroughTheEntryPopups(dir.string(), fd); });
        for (const std::string& line : restarted.lines) ASSERT_NE(line.rfind("error ", 0), 0u) << line;
        const std::optional<std::string> line = lineStartingWith(restarted, "start ");
        ASSERT_TRUE(line.has_value());
        // The world's day of the month is 5: the gift is recorded for it, by the opening or by the restart.
        EXPECT_EQ(*line, std::to_string(granted ? gifts : gifts + 1) + " 5");
    }
}

// --- a kill during the tutorial's purchase ---

namespace {

constexpr long kTutorialFrames = 60 * 120;  // two game minutes: far more than the steps' walks and waits

// Copies of the tutorial's fish kind the records own: in stock and placed.
int tutorialFishOwned() {
    tagAQUARIUMFISHDATA* fish = GameData::getShareGameData()->fnFindAquariumFishDataAtKind(
        eAQUARIUM_FISH_KIND(lumareef::creature_shop::kTutorialFishKind));
    if (fish == nullptr) return -1;
    int owned = 0;
    for (const tagAQUARIUMFISHCELL& cell : fish->arrCell) owned += cell.nCount + int(cell.vecAquariumIn.size());
    return owned;
}

// What the purchase changes, as one comparable line: the coins, the fish, and whether the stored step says bought.
std::string purchaseLine() {
    return "coins=" + std::to_string(GameUserData::getShareGameUserData()->getCoinCount()) +
           " fish=" + std::to_string(tutorialFishOwned()) +
           " bought=" + (soak::storedTutorialStep() >= eTUTORIAL_NUM_FATHER_FISH ? "1" : "0");
}

bool playTutorialUntil(soak::GameSession& session, const std::function<bool()>& reached) {
    return soak::playTutorialUntil(session, reached, kTutorialFrames);
}

eTUTORIAL_NUM tutorialStep() { return GameTutorialMgr::getShareGameTutorialMgr()->getTutorialNum(); }

// The shop open on the tutorial's fish, its large buy button reachable: the next touch buys it.
bool atTheBuy() {
    const eTUTORIAL_NUM step = tutorialStep();
    return (step == eTUTORIAL_NUM_FISH_SLOT || step == eTUTORIAL_NUM_FISH_BUY) && soak::tutorialTouchPoint();
}

// The child: a new player through the tutorial to its fish, flushed; then the buy, killed after `killAfter` file
// replacements (0: never), and the steps on until the zoom's talk.
[[noreturn]] void buyTheTutorialFish(const std::string& dataDir, int killAfter, int fd) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000) || !playTutorialUntil(session, atTheBuy)) {
        writeLine(fd, "error the tutorial's fish was not reached at step " + std::to_string(tutorialStep()));
        std::_Exit(4);
    }
    eng::SettingsStore::instance().flush();
    writeLine(fd, "before " + purchaseLine());
    const eng::Vec2 at = *soak::tutorialTouchPoint();
    g_replacementsBeforeKill = killAfter;
    session.touchDown(at, 0);
    session.frame();
    session.touchUp(at, 0);
    session.frame();
    const bool talked = playTutorialUntil(session, [] { return tutorialStep() >= eTUTORIAL_NUM_ZOOM_TALK; });
    g_replacementsBeforeKill = 0;
    eng::SettingsStore::instance().flush();
    writeLine(fd, talked ? "after " + purchaseLine() : "error the zoom's talk was not reached");
    std::_Exit(0);
}

// The next start on the same store: what it reads, then, should the tutorial start again, the player's way
// through it to the purchase once more.
[[noreturn]] void startAndBuyAgain(const std::string& dataDir, int fd) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) {
        writeLine(fd, "error the aquarium was not reached");
        std::_Exit(4);
    }
    writeLine(fd, "start " + purchaseLine());
    // A player who cannot pay again stays at the fish: the line then tells.
    playTutorialUntil(session, [] {
        const eTUTORIAL_NUM step = tutorialStep();
        return step == eTUTORIAL_NUM_END || step >= eTUTORIAL_NUM_ZOOM_TALK;
    });
    writeLine(fd, "end " + purchaseLine());
    std::_Exit(0);
}

}  // namespace

// Killed at every file replacement between the tap on the tutorial's fish and the zoom's talk after it: the store
// holds the purchase whole with its step, or none of it, and the next start ends with the fish bought once.
TEST_F(DurabilityTest, AKillDuringTheTutorialsPurchaseNeitherChargesTwiceNorLosesTheFish) {
    std::vector<ChildRun> killed;
    std::optional<std::string> before, after;
    for (int n = 1; n <= 4 * kMostReplacements && !after; ++n) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        fs::create_directories(dir_);
        const ChildRun run = runChild([this, n](int fd) { buyTheTutorialFish(dir_.string(), n, fd); });
        for (const std::string& line : run.lines) ASSERT_NE(line.rfind("error ", 0), 0u) << line;
        before = lineStartingWith(run, "before ");
        ASSERT_TRUE(before.has_value()) << "the child ended before the buy: " << run.status;
        after = lineStartingWith(run, "after ");
        if (after) {
            ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << run.status;

        SCOPED_TRACE("killed after file replacement " + std::to_string(n));
        std::string problem;
        ASSERT_TRUE(soak::readStoreFile((dir_ / eng::SettingsStore::kFileName).string(), problem)) << problem;
        const ChildRun restarted = runChild([this](int fd) { startAndBuyAgain(dir_.string(), fd); });
        for (const std::string& line : restarted.lines) ASSERT_NE(line.rfind("error ", 0), 0u) << line;
        killed.push_back(restarted);
    }
    ASSERT_TRUE(after.has_value()) << "the purchase replaced the store file more than " << 4 * kMostReplacements
                                   << " times";
    EXPECT_NE(*before, *after);
    EXPECT_NE(after->find(" fish=1 bought=1"), std::string::npos) << *after;
    for (size_t n = 0; n < killed.size(); ++n) {
        SCOPED_TRACE("killed after file replacement " + std::to_string(n + 1));
        const std::optional<std::string> start = lineStartingWith(killed[n], "start ");
        const std::optional<std::string> end = lineStartingWith(killed[n], "end ");
        ASSERT_TRUE(start && end);
        EXPECT_TRUE(*start == *before || *start == *after)
            << "the store holds " << *start << "\nbefore the buy:   " << *before << "\nafter the buy:    " << *after;
        EXPECT_EQ(*end, *after) << "the restart left the purchase otherwise";
    }
}
