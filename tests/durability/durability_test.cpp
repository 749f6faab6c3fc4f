// Durability: the game runs in a child process and changes the player's progress, each change written and
// flushed, until it is killed (SIGKILL) at a random moment. Every time the store must read back whole, hold
// each value as it was before or after the change in flight, have lost nothing flushed before the kill, and
// give the next start the same records.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/cell_tokens.h"
#include "data/clear_table_text.h"
#include "data/game_user_data.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "soak/game_session.h"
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
