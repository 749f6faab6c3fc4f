// The tour of the puzzle kinds: its sessions in the plan, its counts' line, the check on kinds never entered, and
// a touring session that gets into every kind through the menus.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/puzzle_kind_table.h"
#include "popup/popup_numbers.h"
#include "soak/soak.h"
#include "soak/soak_plan.h"
#include "soak/soak_tour.h"

namespace {

namespace fs = std::filesystem;

const size_t kKinds = lumareef::puzzleKindTable().size();

// Every tourEvery-th session tours, from the kind asked for, as a new player past the tutorial on the content as
// built; the others do not, and their plan line stays as it was.
TEST(SoakTourPlanTest, TouringSessionsComeInTurnAndReadBack) {
    for (int index = 0; index < 12; ++index) {
        SCOPED_TRACE(index);
        const soak::SessionPlan plan = soak::planSession(5, index, 1000, index == 0 ? 0 : 1767700000, 1, 1, 0, 0, 3, 7, 4000);
        const std::string line = soak::describePlan(plan);
        const std::optional<soak::SessionPlan> back = soak::parsePlan(line);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->tour, plan.tour);
        if (index % 3 != 2) {
            EXPECT_EQ(plan.tour, -1);
            EXPECT_EQ(plan.frames, 1000);
            EXPECT_EQ(line.find("tour="), std::string::npos) << line;
            continue;
        }
        EXPECT_EQ(plan.tour, 7);
        EXPECT_EQ(plan.frames, 4000);
        EXPECT_TRUE(plan.fresh && plan.tutorialDone);
        EXPECT_FALSE(plan.nearEnd || plan.missions || plan.placedFish || plan.placedDeco);
        EXPECT_EQ(plan.contentDamage, 0);
        EXPECT_EQ(plan.shopState, 0);
    }
    EXPECT_EQ(soak::planSession(5, 2, 1000, 1767700000).tour, -1);
}

TEST(SoakTourCountsTest, TheLineReadsBackAndOtherTextsAreRefused) {
    soak::TourCounts counts;
    for (size_t i = 0; i < kKinds; ++i) {
        counts.entered[i] = int(i % 3);
        counts.played[i] = int(10 * i);
    }
    const std::optional<soak::TourCounts> back = soak::parseTourCounts(soak::describeTourCounts(counts));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->entered, counts.entered);
    EXPECT_EQ(back->played, counts.played);

    const std::string whole = soak::describeTourCounts(counts);
    const std::string cases[] = {"", whole.substr(0, whole.rfind(',')), whole + ",1/1", "x" + whole,
                                 whole.substr(0, whole.rfind('/')) + "-" + whole.substr(whole.rfind('/') + 1),
                                 whole + "junk"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(soak::parseTourCounts(text));
    }
}

// Only the kinds never entered are named, each once; played alone does not count as entered.
TEST(SoakTourCountsTest, KindsNeverEnteredAreEachNamed) {
    soak::TourCounts counts;
    EXPECT_NE(soak::kindsNeverEntered(counts), "");
    for (size_t i = 0; i < kKinds; ++i) counts.entered[i] = 1;
    EXPECT_EQ(soak::kindsNeverEntered(counts), "");
    counts.entered[1] = 0;
    counts.played[1] = 40;
    counts.entered[kKinds - 1] = 0;
    soak::TourCounts more;
    more.entered[0] = 2;
    soak::addTourCounts(counts, more);
    EXPECT_EQ(counts.entered[0], 3);
    const std::string never = soak::kindsNeverEntered(counts);
    for (size_t i = 0; i < kKinds; ++i) {
        SCOPED_TRACE(i);
        const bool named = never.find(soak::tourKindName(i)) != std::string::npos;
        EXPECT_EQ(named, i == 1 || i == kKinds - 1) << never;
    }
    EXPECT_NE(soak::tourKindName(1).find(lumareef::puzzleKindTable()[1]->screenType), std::string::npos);
}

class SoakTourTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumareef-tour-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    soak::SoakOptions options(int sessions, long frames) const {
        soak::SoakOptions o;
        o.seed = 3;
        o.sessions = sessions;
        o.framesPerSession = frames;
        o.tourEvery = 1;
        o.dataDir = (dir_ / "data").string();
        o.reportDir = (dir_ / "report").string();
        o.keepLogs = true;
        return o;
    }
    fs::path dir_;
};

// Two touring sessions, the second going on where the first stopped, get into every kind of the table and play in
// each, through the panel's play button, the list's cells and the locked-kind popup's coin price: no shortcut into
// a puzzle state is taken.
TEST_F(SoakTourTest, SessionsEnterEveryKindThroughTheMenus) {
    std::ostringstream progress;
    soak::SoakOptions o = options(2, 0);
    o.tourFrames = long(kKinds) * 500;
    const soak::SoakResult result = soak::runSoak(o, progress);
    EXPECT_TRUE(result.passed) << result.failure << soak::tourCountsText(result.tour);
    EXPECT_EQ(result.tourSessions, 2);
    for (size_t i = 0; i < kKinds; ++i) {
        SCOPED_TRACE(soak::tourKindName(i));
        EXPECT_GT(result.tour.entered[i], 0);
        EXPECT_GT(result.tour.played[i], 0);
    }
    EXPECT_TRUE(result.popups.count(ePOPUP_NUMBER_PUZZLE_LIST));
    EXPECT_TRUE(result.popups.count(ePOPUP_NUMBER_LOCK_PUZZLE_GAME));
    for (const char* name : {"lumareef-soak-3-0.log", "lumareef-soak-3-1.log"}) {
        std::ifstream log(dir_ / "report" / name);
        ASSERT_TRUE(log) << name;
        for (std::string line; std::getline(log, line);) EXPECT_EQ(line.find(" screen "), std::string::npos) << line;
    }
}

// The tour follows the game, not a draw of its own: a touring session's log replays to the same end line, its
// counts and the kind the next tour begins at included.
TEST_F(SoakTourTest, ATouringSessionReplaysToTheSameEnd) {
    soak::SoakOptions o = options(1, 0);
    o.tourFrames = 4000;
    std::ostringstream progress;
    soak::runSoak(o, progress);
    const std::string logPath = (dir_ / "report" / "lumareef-soak-3-0.log").string();
    soak::SessionPlan plan;
    std::vector<soak::TimedEvent> events;
    std::string error;
    ASSERT_TRUE(soak::readSessionLog(logPath, plan, events, error)) << error;
    ASSERT_EQ(plan.tour, 0);
    const auto endLine = [](const std::string& text) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("end ", 0) == 0) return line;
        return std::string();
    };
    std::ifstream logFile(logPath);
    std::ostringstream logText;
    logText << logFile.rdbuf();
    const std::string original = endLine(logText.str());
    ASSERT_NE(original.find(" tour="), std::string::npos) << original;

    const std::string replayDir = (dir_ / "replay").string();
    fs::create_directories(replayDir);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int code = soak::runSession(plan, replayDir, fds[1], &events);
        close(fds[1]);
        _exit(code);
    }
    close(fds[1]);
    std::string replayed;
    char buffer[8192];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) replayed.append(buffer, size_t(got));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(endLine(replayed), original);
}

// A tour cut short leaves kinds unentered, and the run fails naming them.
TEST_F(SoakTourTest, ARunThatMissesAKindFailsNamingIt) {
    std::ostringstream progress;
    soak::SoakOptions o = options(1, 900);
    o.tourFrames = 0;
    const soak::SoakResult result = soak::runSoak(o, progress);
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.tourSessions, 1);
    EXPECT_NE(result.failure.find("never entered " + soak::tourKindName(kKinds - 1)), std::string::npos)
        << result.failure;
    for (size_t i = 0; i < kKinds; ++i) {
        SCOPED_TRACE(soak::tourKindName(i));
        EXPECT_EQ(result.failure.find(soak::tourKindName(i)) != std::string::npos, result.tour.entered[i] == 0);
    }
}

}  // namespace
