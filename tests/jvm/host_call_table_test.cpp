// The host-call case table on the stand-in host (the JVM host runs the same table), and the table reader.
#include "host_call_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/game_application.h"
#include "core/stand_in_host/stand_in_host.h"
#include "engine/application.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "support/world.h"

namespace {

using hostcases::Word;

testkit::WorldOptions launchOptions() {
    testkit::WorldOptions options;
    options.runScene = false;
    return options;
}

// Joins one host call into a single line with " | " between the words, so that a failed comparison
// can be read. A NUL inside a word is written as \0: the words fnX and a-NUL-b give fnX | a\0b.
std::string shown(const std::vector<std::string>& call) {
    std::string text;
    for (const std::string& word : call) {
        text += text.empty() ? "" : " | ";
        for (char c : word) text += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    return text;
}

// The game as the JVM host has it for the table: launched on the built content, no frame run yet.
class HostCallTableTest : public ::testing::Test {
protected:
    HostCallTableTest() : world(launchOptions()) {
        eng::LogCapture::instance().setEchoToStderr(false);
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        host.install();
        eng_native_entry();
        eng::Application::hostLaunch();
    }

    // The stand-in's answer for a method, from the words of an answer line.
    void answer(const std::vector<Word>& words) {
        const std::string method = words.at(0).value_or("");
        // A null word counts as empty text. A word that is missing makes at() throw, which gtest
        // reports as a failure.
        auto word = [&words](size_t i) { return words.at(i).value_or(""); };
        hostsim::HostAnswers& answers = host.answers();
        if (method == "fnGetMemorySizeInBytesJNI") {
            answers.memorySize = std::stoi(word(1));
        } else if (method == "getDeviceDPIHeightJNI") {
            answers.density = std::stof(word(1));
        } else if (method == "fnPhoneCountry") {
            answers.country = word(1);
        } else if (method == "fnGetDisPlayJNI") {
            answers.displayWidth = std::stoi(word(1));
            answers.displayHeight = std::stoi(word(2));
        } else if (method == "getVersion") {
            answers.appVersion = word(1);
        } else if (method == "getAdIdJNI") {
            // This line takes two words after the method name. The second sets the same field as
            // getVersion, so of two such lines in a case the later one holds.
            answers.androidVersion = word(1);
            answers.appVersion = word(2);
        } else {
            // The failure is recorded without stopping the case, so its later lines are still
            // checked.
            ADD_FAILURE() << "no answer for " << method;
        }
    }

    // Runs the steps in table order. State and results are checked where their line stands, but
    // "sends" lines are just collected and compared with the host's records after the last step.
    // The two lists are compared as a whole, so a call too many or out of order fails the case as
    // well as a lost one.
    void runCase(const hostcases::Case& c, const std::set<std::string>& lacking) {
        hostcases::resetBridge();
        // Clearing comes after resetBridge, so that no call from the launch, the previous case or
        // the reset itself is counted against this case.
        host.clearRecords();
        host.answers() = {};
        // Each lacking method is set either way, to missing for the older host and to present for
        // the full one. Setting it for old-host cases alone would leave it missing in the next
        // case.
        for (const std::string& method : lacking) host.setMissing(method, c.oldHost);
        std::vector<std::vector<std::string>> expected;
        // Keeps the text of a "call" for a "returns" line further down.
        std::optional<std::string> result;
        for (const hostcases::Step& step : c.steps) {
            SCOPED_TRACE("line " + std::to_string(step.line));
            std::string error;
            const std::vector<Word>& w = step.words;
            // A step without words gives an empty list; begin() + 1 would lie past the end there.
            const std::vector<Word> rest(w.empty() ? w.end() : w.begin() + 1, w.end());
            if (step.verb == "given") {
                EXPECT_TRUE(hostcases::applyGiven(w.at(0).value_or(""), w.at(1).value_or(""), error)) << error;
            } else if (step.verb == "answer") {
                answer(w);
            } else if (step.verb == "call") {
                EXPECT_TRUE(hostcases::runOperation(w.at(0).value_or(""), rest, result, error)) << error;
            } else if (step.verb == "callback") {
                EXPECT_TRUE(hostcases::runCallback(w.at(0).value_or(""), rest, error)) << error;
            } else if (step.verb == "deliver") {
                host.deliverDue();
            } else if (step.verb == "sends") {
                std::vector<std::string> call;
                // A null is expected as the text ~, which is how it has to stand in the records to
                // match.
                for (const Word& word : w) call.push_back(word.value_or("~"));
                expected.push_back(call);
            } else if (step.verb == "returns") {
                // Null and empty differ here: "returns ~" wants no result at all, while a quoted
                // empty word wants a result of empty text.
                EXPECT_EQ(result, w.at(0));
            } else if (step.verb == "state") {
                EXPECT_EQ(hostcases::readState(w.at(0).value_or(""), error), w.at(1)) << w.at(0).value_or("") << error;
            }
        }
        // A word such as @cloudText in a "sends" line stands for that state as it is after the
        // last step, not when the line was met. A lone @ is left as it is.
        for (std::vector<std::string>& call : expected)
            for (std::string& word : call)
                if (word.size() > 1 && word[0] == '@') {
                    std::string error;
                    // A key that readState refuses becomes ? and the reason, so the reason shows
                    // in the mismatch below.
                    word = hostcases::readState(word.substr(1), error).value_or("?" + error);
                }
        std::vector<std::string> sent;
        for (const hostsim::HostRecord& record : host.calls()) {
            if (record.missing) continue;  // a method the older host lacks never reaches it
            std::vector<std::string> call = {record.name};
            call.insert(call.end(), record.args.begin(), record.args.end());
            sent.push_back(shown(call));
        }
        std::vector<std::string> wanted;
        for (const auto& call : expected) wanted.push_back(shown(call));
        EXPECT_EQ(sent, wanted);
    }

    // Declared before the host, so the world is built first and torn down last.
    testkit::World world;
    hostsim::StandInHost host;
};

// All cases share one launched game, which is why runCase has to undo what the case before it set.
TEST_F(HostCallTableTest, EveryCaseSendsWhatTheTableSaysOnTheStandInHost) {
    hostcases::Table table;
    std::string error;
    ASSERT_TRUE(hostcases::loadTable(LUMAREEF_HOST_CALL_CASES, table, error)) << error;
    size_t oldCases = 0;
    for (const hostcases::Case& c : table.cases) {
        SCOPED_TRACE(c.name);
        oldCases += c.oldHost;
        runCase(c, table.lacking);
    }
    // The table must hold both kinds: at least one case for the older host and at least one for
    // the full host.
    EXPECT_GT(oldCases, 0u);
    EXPECT_LT(oldCases, table.cases.size());
}

TEST(HostCallTableReaderTest, WordsAreBareOrQuotedWithEscapesAndTildeIsNull) {
    struct Case {
        const char* name;
        std::string line;
        bool ok;
        std::vector<Word> words;
    };
    // The raw strings hand the reader a backslash and a letter, as a table line does, while the
    // expected words hold the real characters. The word with a NUL needs its length of 3, or it
    // would end after the first z.
    const Case cases[] = {
        {"bare words", "sends  fnX a\tb", true, {"sends", "fnX", "a", "b"}},
        {"quoted with spaces and escapes", R"(x "a b" "q\"\\" "n\n" "z\0z")", true,
         {"x", "a b", "q\"\\", "n\n", std::string("z\0z", 3)}},
        {"empty quoted word", R"(x "")", true, {"x", ""}},
        {"null and a quoted tilde", R"(x ~ "~")", true, {"x", std::nullopt, "~"}},
        {"unterminated", R"(x "abc)", false, {}},
        {"unknown escape", R"(x "\t")", false, {}},
        {"quoted word runs on", R"(x "a"b)", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Word> words;
        std::string error;
        EXPECT_EQ(hostcases::splitWords(c.line, words, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(words, c.words);
        }
    }
}

TEST(HostCallTableReaderTest, ABadTableNamesTheLine) {
    testkit::World world;
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"a step before any case", "call fnKillApp\n", ":1: \"call\" before the first case"},
        {"an unknown line", "case a\nsend fnKillApp\n", ":2: unknown line \"send\""},
        {"a bad host", "case a\nhost new\n", ":2: host takes full or old"},
        {"no cases", "# nothing\n", "no cases"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.writeContent("table.txt", c.text);
        hostcases::Table table;
        std::string error;
        EXPECT_FALSE(hostcases::loadTable((world.contentRoot() / "table.txt").string(), table, error));
        // Other text may stand in front of the line number, so a part of the message is looked
        // for. The second row wants :2: because its bad line follows "case a".
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(HostCallTableReaderTest, AnOperationWithArgumentsThatDoNotFitCallsNothingAndSaysWhy) {
    testkit::World world;
    hostsim::StandInHost host;
    host.install();
    std::optional<std::string> result;
    std::string error;
    EXPECT_FALSE(hostcases::runOperation("fnNoSuchOperation", {}, result, error));
    EXPECT_EQ(error, "unknown operation \"fnNoSuchOperation\"");
    EXPECT_FALSE(hostcases::runOperation("fnKillApp", {Word("x")}, result, error));
    EXPECT_EQ(error, "needs 0 arguments, has 1");
    // The whole word has to be a number: 7x is refused although it starts with one. The message
    // counts arguments from 1.
    EXPECT_FALSE(hostcases::runOperation("fnLeaderBoardUpdate", {Word("b"), Word("7x")}, result, error));
    EXPECT_EQ(error, "argument 2 is not a whole number");
    EXPECT_FALSE(hostcases::runCallback("fnSaveGameResultJNI", {Word("yes")}, error));
    EXPECT_EQ(error, "argument 1 is not 0 or 1");
    EXPECT_FALSE(hostcases::applyGiven("colour", "1", error));
    EXPECT_FALSE(hostcases::readState("colour", error).has_value());
    // Arguments are checked before the host is called, so a refused operation must leave no
    // record.
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
