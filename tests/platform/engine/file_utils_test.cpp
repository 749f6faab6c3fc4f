// Tests of content file lookup: resolution inside the root, reading, the writable path.
#include "engine/file_utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Exercises the process-wide FileUtils object against a real directory tree built anew for each
// test and deleted afterwards. The content root is a subdirectory of the temporary base, so a file
// can sit beside it and serve as a target that exists but must not be found. Tests look names up
// through the shared instance, some changing files or the root between lookups to show which
// results are remembered. Because that instance outlives a single test, the root is set again
// before each body runs.
class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six trailing X characters in place, so the pattern must be a
        // writable string and holds the real directory name only after the call.
        std::string pattern = (fs::temp_directory_path() / "file_utils_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        root_ = base_ / "content";
        fs::create_directories(root_ / "data");
        // The explicit length of 10 keeps the embedded NUL and the bytes after it; built from the
        // bare literal, the string would stop after "3,", at 6 bytes.
        write(root_ / "data" / "NumberLink.csv", std::string("1,2\n3,\0x\r\n", 10));
        write(root_ / "top.txt", "top");
        write(base_ / "outside.txt", "secret");
        FileUtils::instance().setContentRoot(root_.string());
    }
    void TearDown() override { fs::remove_all(base_); }

    static void write(const fs::path& path, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the next lookup. Binary mode keeps line endings as given, and an existing file is
        // overwritten.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path base_;
    fs::path root_;
};

TEST_F(FileUtilsTest, ResolvesNamesOnlyInsideTheRoot) {
    const FileUtils& files = FileUtils::instance();
    const std::string csv = (root_ / "data" / "NumberLink.csv").string();
    struct Case {
        std::string name;
        // Empty means the name must not resolve; the existence check is derived from the same
        // value, so the two calls have to agree.
        std::string expected;
    };
    const Case cases[] = {
        {"data/NumberLink.csv", csv},
        {"./data//NumberLink.csv", csv},
        {"data/../top.txt", (root_ / "top.txt").string()},
        {csv, csv},                             // absolute, inside the root
        {"data/missing.csv", ""},
        {"data", ""},                           // a directory is not a file
        {"", ""},
        {"../outside.txt", ""},                 // exists, but outside the root
        {"data/../../outside.txt", ""},
        {(base_ / "outside.txt").string(), ""},
        {(root_ / ".." / "outside.txt").string(), ""},
        {"/etc/passwd", ""},
        {std::string("top.txt\0.png", 12), ""},  // the bytes after a NUL would be lost by the OS
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected);
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty());
    }
}

TEST_F(FileUtilsTest, ReadsWholeFilesByteForByte) {
    const FileUtils& files = FileUtils::instance();
    const std::string expected("1,2\n3,\0x\r\n", 10);
    const std::vector<uint8_t> data = files.getDataFromFile("data/NumberLink.csv");
    EXPECT_EQ(std::string(data.begin(), data.end()), expected);
    EXPECT_EQ(files.getStringFromFile("data/NumberLink.csv"), expected);

    EXPECT_TRUE(files.getDataFromFile("missing").empty());
    EXPECT_TRUE(files.getStringFromFile("../outside.txt").empty());
}

TEST_F(FileUtilsTest, SeesFilesThatAppearAfterAFailedLookup) {
    const FileUtils& files = FileUtils::instance();
    // This miss must not be remembered, or the file written next would stay invisible.
    EXPECT_FALSE(files.isFileExist("late.txt"));
    write(root_ / "late.txt", "now");
    EXPECT_TRUE(files.isFileExist("late.txt"));
    EXPECT_EQ(files.getStringFromFile("late.txt"), "now");
}

TEST_F(FileUtilsTest, RemembersFoundNamesUntilTheRootIsSetAgain) {
    FileUtils& files = FileUtils::instance();
    fs::create_directories(base_ / "other");
    write(base_ / "other" / "top.txt", "other");
    struct Case {
        const char* name;
        // Runs between deleting the file and looking it up again, so it alone decides whether the
        // remembered path survives.
        std::function<void()> forget;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing forgotten", [] {}, (root_ / "top.txt").string()},
        {"another root", [this] { FileUtils::instance().setContentRoot((base_ / "other").string()); },
         (base_ / "other" / "top.txt").string()},
        {"the same root again", [this] { FileUtils::instance().setContentRoot(root_.string()); }, ""},
        {"a purge", [] { FileUtils::instance().purgeCachedEntries(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass deletes this file and one switches the root, so both are restored here. The
        // lookup that follows then makes the name a remembered one.
        write(root_ / "top.txt", "top");
        files.setContentRoot(root_.string());
        ASSERT_TRUE(files.isFileExist("top.txt"));
        // Content does not vanish under a running game: a found name is not asked of the disk again.
        fs::remove(root_ / "top.txt");
        c.forget();
        EXPECT_EQ(files.fullPathForFilename("top.txt"), c.expected);
        EXPECT_EQ(files.isFileExist("top.txt"), !c.expected.empty());
    }
}

TEST_F(FileUtilsTest, RelativeRootIsTakenFromTheCurrentDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(base_);
    FileUtils::instance().setContentRoot("content/");
    // Going back before the checks shows that the relative root was made absolute when it was set,
    // not at lookup.
    fs::current_path(before);
    EXPECT_EQ(FileUtils::instance().getContentRoot(), root_.string());
    EXPECT_TRUE(FileUtils::instance().isFileExist("top.txt"));
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
    FileUtils& files = FileUtils::instance();
    files.setWritablePath((base_ / "writable" / "deep").string());
    const std::string path = files.getWritablePath();
    EXPECT_EQ(path, (base_ / "writable" / "deep").string() + "/");
    // Neither "writable" nor "deep" existed beforehand, so missing parents have to be created too.
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(FileUtilsTest, DefaultWritablePathIsUnderHome) {
    ::setenv("HOME", base_.c_str(), 1);
    const std::string path = FileUtils::instance().getWritablePath();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(path.rfind(base_.string() + "/", 0), 0u) << path;
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(fs::is_directory(path));
}

}  // namespace
}  // namespace eng
