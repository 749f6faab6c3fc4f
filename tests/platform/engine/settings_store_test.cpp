// Tests of the settings store: defaults, types, persistence, odd bytes, damaged files, crash safety.
#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// All tests drive one process-wide store, so whatever one test leaves in it could reach the next.
// The fixture therefore gives each test a fresh directory and reopens the store there. From then
// on tests set values through the store or put bytes straight into its file, call reopen() to
// stand in for a restart, and compare what is read back. LogCapture holds the lines the store
// logged, which is how a quiet read is told from one that met damage.
SettingsStore& store() { return SettingsStore::instance(); }

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings_XXXXXX").string();
        // mkdtemp writes the final name over the XXXXXX in the buffer itself, so the string must
        // be writable and dir_ can be taken from it only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        FileUtils::instance().setWritablePath(dir_.string());
        store().reopen();  // takes the new path up
        LogCapture::instance().setEchoToStderr(false);
        // Cleared after reopen(), so that tests counting log lines see only what they caused
        // themselves.
        LogCapture::instance().clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path storePath() const { return dir_ / SettingsStore::kFileName; }

    // Binary mode keeps the bytes exactly as stored. A file that cannot be opened reads as an
    // empty string.
    std::string readStoreFile() const {
        std::ifstream in(storePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeStoreFile(const std::string& bytes) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // bytes are on file before the caller goes on to reopen the store.
        std::ofstream(storePath(), std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path dir_;
};

// Files in the store's format written by hand, to pin the format and reach each check.
std::string withEnd(const std::string& body, size_t count) {
    // 32-bit FNV-1a over the header and the records, but not over the end line. The unsigned
    // arithmetic wraps, and the unsigned char keeps bytes above 127 from being sign-extended into
    // the hash.
    uint32_t hash = 2166136261u;
    for (unsigned char c : body) hash = (hash ^ c) * 16777619u;
    // At most 4 + 20 + 1 + 8 + 1 = 34 characters with a 64-bit count, plus the closing zero.
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %08x\n", count, unsigned(hash));
    return body + end;
}
const std::string kHeader = "lumareef-settings 1\n";

TEST_F(SettingsStoreTest, AbsentKeysReadAsDefaults) {
    EXPECT_FALSE(store().getBoolForKey("Terms"));
    EXPECT_TRUE(store().getBoolForKey("Terms", true));
    EXPECT_EQ(store().getIntegerForKey("Tutorial"), 0);
    EXPECT_EQ(store().getIntegerForKey("Tutorial", -3), -3);
    EXPECT_EQ(store().getStringForKey("Language"), "");
    EXPECT_EQ(store().getStringForKey("Language", "en"), "en");
    // Had a read stored its default, this flush would write it, and the key and the file would
    // show below.
    store().flush();
    EXPECT_TRUE(store().keys().empty());
    EXPECT_FALSE(fs::exists(storePath())) << "reads alone must not write";
    EXPECT_TRUE(LogCapture::instance().lines().empty());
}

TEST_F(SettingsStoreTest, EachKeyKeepsTheTypeOfItsLastSet) {
    store().setIntegerForKey("k", 5);
    EXPECT_EQ(store().getIntegerForKey("k"), 5);
    store().setStringForKey("k", "five");
    store().flush();
    store().reopen();
    EXPECT_EQ(store().getStringForKey("k"), "five");
    // A read of another type gives the caller's default, not a converted value, and this still
    // holds after the type has been through the file.
    EXPECT_EQ(store().getIntegerForKey("k", -1), -1);
    EXPECT_FALSE(store().getBoolForKey("k"));
    // One line for the integer read and one for the bool read. The first integer read came while
    // the key still held an integer.
    EXPECT_EQ(LogCapture::instance().count("### settings key k holds a string"), 2u);
}

// Reads go through a hashed index of the keys: it must follow every set, restart and clear, with short keys
// and long ones, and many keys at once.
TEST_F(SettingsStoreTest, ReadsFollowEveryChangeOfTheKeys) {
    // Odd numbers give keys such as k7, even ones a prefix of 45 characters. Short strings usually
    // keep their bytes inside the object and long ones on the heap, so an index that refers to key
    // bytes is tried with both.
    const auto key = [](int i) {
        return (i % 2 ? "k" : "a key long enough to live outside the string ") + std::to_string(i);
    };
    for (int i = 0; i < 300; ++i) store().setIntegerForKey(key(i), i);
    store().setIntegerForKey(key(7), 70);  // overwritten, not added again
    for (int i = 0; i < 300; ++i) ASSERT_EQ(store().getIntegerForKey(key(i), -1), i == 7 ? 70 : i) << key(i);
    store().reopen();
    // Steps of 37 alternate between even and odd, so long keys (0, 74) and short ones (37, 111)
    // are both sampled after the reload.
    for (int i = 0; i < 300; i += 37) EXPECT_EQ(store().getIntegerForKey(key(i), -1), i == 7 ? 70 : i) << key(i);
    store().setStringForKey(key(1), "one");
    EXPECT_EQ(store().getStringForKey(key(1)), "one");
    store().clear();
    EXPECT_EQ(store().getIntegerForKey(key(2), -1), -1);
    EXPECT_EQ(store().getStringForKey(key(1), "gone"), "gone");
    // Setting a cleared key must add it anew and not find a stale index entry; keys() then lists
    // this key alone.
    store().setIntegerForKey(key(2), 22);
    EXPECT_EQ(store().getIntegerForKey(key(2), -1), 22);
    EXPECT_EQ(store().keys(), std::vector<std::string>{key(2)});
}

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
    store().setBoolForKey("Terms", true);
    store().setBoolForKey("Sound", false);
    store().setIntegerForKey("min", INT32_MIN);
    store().setIntegerForKey("max", INT32_MAX);
    store().setStringForKey("Language", "ko");
    store().flush();
    const std::vector<fs::path> files(fs::directory_iterator(dir_), fs::directory_iterator{});
    EXPECT_EQ(files, std::vector<fs::path>{storePath()});  // no temporary left
    store().setIntegerForKey("unflushed", 12);  // written by reopen()
    store().reopen();

    EXPECT_TRUE(store().getBoolForKey("Terms"));
    // The default is the opposite of the stored value, so a lost key cannot pass for a stored
    // false.
    EXPECT_FALSE(store().getBoolForKey("Sound", true));
    EXPECT_EQ(store().getIntegerForKey("min"), INT32_MIN);
    EXPECT_EQ(store().getIntegerForKey("max"), INT32_MAX);
    EXPECT_EQ(store().getStringForKey("Language"), "ko");
    EXPECT_EQ(store().getIntegerForKey("unflushed"), 12);
    // keys() comes back sorted by byte value, capitals before small letters, whatever the order of
    // the sets.
    EXPECT_EQ(store().keys(), (std::vector<std::string>{"Language", "Sound", "Terms", "max", "min", "unflushed"}));
}

TEST_F(SettingsStoreTest, OddKeysAndValuesRoundTrip) {
    // Records carry the byte lengths of key and value, so line breaks, equals signs and text that
    // looks like a record or an end line need no escaping. Strings with zero bytes are built with
    // an explicit length, because the plain constructor would stop at the first zero.
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty key"},
        {"a=b", "c=d"},
        {"line\nbreak", "two\nlines\n"},
        {"quotes\"'", "\"'\\"},
        {std::string("nul\0key", 7), std::string("\0\0", 2)},
        {"한국어", "日本語 ✓"},
        {"trailing space ", " "},
        {"looks like the end", "\nend 0 00000000\n"},
        {"looks like a record", "s 1 1\nab\n"},
        {"empty value", ""},
        {"big", std::string(100000, 'z')},
    };
    for (const auto& [key, value] : cases) store().setStringForKey(key, value);
    store().flush();
    store().reopen();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        // The default differs from every value in the table, so the stored empty value is told
        // apart from a missing key.
        EXPECT_EQ(store().getStringForKey(key, "absent"), value);
    }
    EXPECT_EQ(store().keys().size(), std::size(cases));
    EXPECT_TRUE(LogCapture::instance().lines().empty());
}

TEST_F(SettingsStoreTest, HandWrittenFileInTheFormatIsRead) {
    // Each record is a type letter, the key length and the value length, then key and value run
    // together: "b 5 1" is followed by the 5 bytes of Terms and the 1 byte of its value. The end
    // line counts the 3 records.
    writeStoreFile(withEnd(kHeader + "b 5 1\nTerms1\ni 8 2\nTutorial-4\ns 8 2\nLanguageko\n", 3));
    // SetUp reopened the store before this file was written, so the test relies on reopen()
    // leaving the load to the first access.
    EXPECT_TRUE(store().getBoolForKey("Terms"));
    EXPECT_EQ(store().getIntegerForKey("Tutorial"), -4);
    EXPECT_EQ(store().getStringForKey("Language"), "ko");
    EXPECT_TRUE(LogCapture::instance().lines().empty());
}

TEST_F(SettingsStoreTest, DamagedFilesReadAsEmptyWithOneLogLine) {
    const std::string valid = withEnd(kHeader + "b 1 1\na1\n", 1);
    // Cases built by withEnd carry a correct checksum, so the fault they aim at is not masked by a
    // checksum error. The last one goes the other way: offset 7 after the header is the value in
    // "b 1 1\na1", and turning it into 0 leaves a well-formed bool that only the checksum can tell
    // is wrong.
    const std::string cases[] = {
        "",
        "garbage",
        "lumareef-settings 2\nend 0 00000000\n",
        kHeader,
        valid.substr(0, valid.size() - 1),  // end line without its newline
        valid + "x",
        withEnd(kHeader + "b 1 1\na1\n", 2),                 // count disagrees
        withEnd(kHeader + "b 1 1\na2\n", 1),                 // bool not 0/1
        withEnd(kHeader + "i 1 10\na2147483648\n", 1),       // beyond int32
        withEnd(kHeader + "i 1 2\na+1\n", 1),
        withEnd(kHeader + "f 1 1\na1\n", 1),                 // unknown type
        withEnd(kHeader + "s 1 1\nax\ns 1 1\nay\n", 2),      // duplicate key
        withEnd(kHeader + "s 1 1\naxy\n", 1),                // value longer than said
        withEnd(kHeader + "s 1 99999999999999999999\nax\n", 1),
        withEnd(kHeader + "s 1  1\nax\n", 1),
        [&] { std::string s = valid; s[kHeader.size() + 7] = '0'; return s; }(),  // checksum mismatch
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        LogCapture::instance().clear();
        writeStoreFile(bytes);
        store().reopen();
        EXPECT_TRUE(store().keys().empty());
        EXPECT_FALSE(store().getBoolForKey("a"));
        // One line although two reads were made: a damaged file is reported when it is loaded, not
        // at each read. The assertion also guards the use of lines()[0] below.
        ASSERT_EQ(LogCapture::instance().lines().size(), 1u);
        EXPECT_TRUE(LogCapture::instance().contains("### settings store")) << LogCapture::instance().lines()[0];
    }
}

TEST_F(SettingsStoreTest, EveryTruncationOfARealFileIsDetected) {
    store().setStringForKey("Language", "ko");
    store().setIntegerForKey("Tutorial", 3);
    store().setBoolForKey("Terms", true);
    store().flush();
    const std::string full = readStoreFile();
    // The full length is left out because that file is valid. Length 0 counts as corrupt, unlike
    // an absent file, which is read without a log line.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        LogCapture::instance().clear();
        writeStoreFile(full.substr(0, length));
        // reopen() writes unflushed changes first, so this needs the flush above: a pending set
        // would replace the cut file before it was read.
        store().reopen();
        EXPECT_TRUE(store().keys().empty());
        EXPECT_EQ(LogCapture::instance().count("is corrupt"), 1u);
    }
}

TEST_F(SettingsStoreTest, UnreadableFileReadsAsEmptyAndStoreStaysUsable) {
    fs::create_directory(storePath());  // a directory where the file should be
    EXPECT_EQ(store().getIntegerForKey("Tutorial", 9), 9);
    EXPECT_EQ(LogCapture::instance().count("unreadable"), 1u);

    // The directory has to go before the store can put its file under that name. The set that
    // follows shows that a failed load does not stop later writes.
    fs::remove(storePath());
    store().setIntegerForKey("Tutorial", 1);
    store().reopen();
    EXPECT_EQ(store().getIntegerForKey("Tutorial"), 1);
}

TEST_F(SettingsStoreTest, FailedFlushIsLoggedAndRetried) {
    store().setIntegerForKey("a", 1);
    // With its directory gone the file cannot be created, whatever rights the test runs with.
    fs::remove_all(dir_);
    store().flush();
    EXPECT_EQ(LogCapture::instance().count("### settings store flush failed"), 1u);
    EXPECT_EQ(store().getIntegerForKey("a"), 1);

    // The new directory is empty, so the value can only come from what the store kept in memory
    // after the failed flush.
    fs::create_directory(dir_);
    store().flush();
    store().reopen();
    EXPECT_EQ(store().getIntegerForKey("a"), 1);
}

TEST_F(SettingsStoreTest, ClearRemovesEveryKeyOnDisk) {
    store().setIntegerForKey("a", 1);
    store().flush();
    store().clear();
    // clear() removes the file at once, without a flush; the reopen below checks that nothing is
    // written back.
    EXPECT_FALSE(fs::exists(storePath()));
    store().reopen();
    EXPECT_TRUE(store().keys().empty());
}

// Two complete versions of the same keys, told apart by every value.
std::string versionValue(int version, int k) {
    // Version 1 with k = 27 gives "v1", a line break and fifty times b. Values of versions 0 and 1
    // have the same length, so a mix of the two would not show in the file's size.
    return "v" + std::to_string(version) + "\n" + std::string(50, char('a' + k % 26));
}

// 40 strings, one integer and one bool make the 42 keys that holdsVersion expects.
void applyVersion(int version) {
    for (int k = 0; k < 40; ++k) store().setStringForKey("key" + std::to_string(k), versionValue(version, k));
    store().setIntegerForKey("version", version);
    store().setBoolForKey("odd", version == 1);
}

// Compares every key, so a store with values from both versions matches neither. The default of -1
// keeps a missing version key from passing as version 0.
bool holdsVersion(int version) {
    if (store().keys().size() != 42 || store().getIntegerForKey("version", -1) != version ||
        store().getBoolForKey("odd") != (version == 1))
        return false;
    for (int k = 0; k < 40; ++k) {
        if (store().getStringForKey("key" + std::to_string(k)) != versionValue(version, k)) return false;
    }
    return true;
}

TEST_F(SettingsStoreTest, KilledWriterLeavesOneCompleteVersion) {
    // The pause before the kill grows from 0 to 1050 microseconds in steps of 150, so that the
    // kill lands at different points of the child's writing.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // Without this, a version left by the round before would hide the loss of this round's
        // flush.
        fs::remove(storePath());
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The child inherits the parent's memory, including keys loaded in the round before;
            // reopening drops them.
            store().reopen();
            for (int n = 0; n < 1000000; ++n) {
                applyVersion(n % 2);
                store().flush();
                if (::write(pipeFds[1], "f", 1) != 1) break;  // one byte per completed flush
            }
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        char byte = 0;
        // Odd rounds kill only after a flush has completed; even rounds may kill before any.
        bool flushed = round % 2 == 1 && ::read(pipeFds[0], &byte, 1) == 1;
        ::usleep(useconds_t(150 * (round % 8)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child is dead and the parent has closed its own write end, so this gives a byte left
        // in the pipe or end of file and cannot block. Without that close it would wait for ever
        // when no flush had completed.
        flushed = flushed || ::read(pipeFds[0], &byte, 1) == 1;
        ::close(pipeFds[0]);

        store().reopen();
        if (store().keys().empty()) {
            EXPECT_FALSE(flushed) << "a completed flush was lost";
        } else {
            // Either version will do: the kill may fall after a flush has reached the disk but
            // before its byte was sent.
            EXPECT_TRUE(holdsVersion(0) || holdsVersion(1));
        }
        // A half-written store file would be reported as corrupt, so silence is part of the check.
        EXPECT_TRUE(LogCapture::instance().lines().empty());
    }
}

}  // namespace
}  // namespace eng
