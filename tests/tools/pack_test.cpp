// Tests of a whole packer run over a small source tree: the layout rule, rejected sources, replacing roots.
#include "contentpack/pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "contentpack/stage_cipher.h"
#include "data/xml_encrypt_helper.h"
#include "test_files.h"

namespace fs = std::filesystem;
using contentpack::buildContentRoot;
using contentpack::PackReport;

namespace {

// Runs the packer on small trees written to a temporary folder, then compares the files, the
// report counts or the error text with what the layout rule gives. The fixture makes a fresh
// source folder for each test, its helpers write a valid tree or add kind folders to it, and
// pack() runs the build with the current kind count. The rejection tests first pack a valid tree,
// then spoil one thing, so that there is an earlier root which must survive. The key fills the
// array with 16 characters and the closing zero.
constexpr char kTestKey[17] = "PackTestKey-0042";

using packtest::readFile;
using packtest::writeFile;

// Every file under a folder, as '/'-separated relative paths.
std::vector<std::string> filesUnder(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) out.push_back(e.path().lexically_relative(folder).generic_string());
    // Directory iteration has no set order, so the list is sorted to compare equal with an
    // expected list or with an earlier one.
    std::sort(out.begin(), out.end());
    return out;
}

// These tables end their lines in CR-LF, since the packer rejects a bare LF in the table folders.
const std::string kEvents = "StartYear,index\r\n2026,1\r\n";
const std::string kStage = "stage,size_w,size_h,dot\r\n1,2,1,0#1\r\n";
// The first column of this header and of the next ties a row to its kind: it is called index here
// and game there. The packer's messages quote these names.
const std::string kInfoHeader = "index,sortindex,stagetotalcount\r\n";
const std::string kHardHeader = "game,stage,value\r\n";

// A source tree and an output folder in a temporary directory of their own.
class PackRun : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time apart, and the first remove_all
    // clears what a run with the same id may have left. Only the source folder is created, so a
    // test's first pack finds no output folder.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("content_pack_test_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        source = dir_ / "content";
        output = dir_ / "build" / "content-root";
        fs::create_directories(source);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& relative, const std::string& bytes) const { writeFile(source / relative, bytes); }
    // A small valid tree.
    void writeGoodTree() const {
        // The manifest asks for one picture and one sound to be generated. With the copied event
        // table and the enciphered stage table, the good tree covers three ways a file gets into
        // the root.
        write("assets.json",
              R"({"png": [{"path": "img/a.png", "width": 2, "height": 2}], "sound": ["sound/Button.ogg"]})");
        write("data/event.csv", kEvents);
        write("stages/data/NumberLink.csv", kStage);
    }
    bool pack(std::string& error, PackReport* report = nullptr) const {
        // A fresh report for each run keeps counts from adding up over several packs. It is handed
        // back whether or not the run succeeded.
        PackReport r;
        const bool ok = buildContentRoot(source, output, kTestKey, kindCount, r, error);
        if (report) *report = r;
        return ok;
    }
    // Empties the source but leaves the output, so the next pack in a loop runs over the root of
    // the case before.
    void resetSource() const {
        fs::remove_all(source);
        fs::create_directories(source);
    }

    // Three kind folders, listed by name in another order than by index or by place in the list.
    void writeKinds() {
        // Three kinds means the indexes 0, 1 and 2 must each have a row. The count starts at 0,
        // which is why a tree without kind folders packs as well. By folder name the indexes run
        // 2, 0, 1; by place in the list they run 2, 1, 0. No two of these orders agree, so a table
        // joined in the wrong order shows.
        kindCount = 3;
        write("kinds/beta/data/PuzzleGameInfo.csv", kInfoHeader + "0,3,2\r\n");
        write("kinds/alpha/data/PuzzleGameInfo.csv", kInfoHeader + "2,1,3\r\n");
        write("kinds/gamma/data/PuzzleGameInfo.csv", kInfoHeader + "1,2,1\r\n");
        // Beta gives stage 2 before stage 1 to show that rows are not sorted within a kind. Gamma
        // has no such table, which is allowed, unlike a missing PuzzleGameInfo row.
        write("kinds/beta/data/PuzzleHardStage.csv", kHardHeader + "0,2,2\r\n0,1,3\r\n");
        write("kinds/alpha/data/PuzzleHardStage.csv", kHardHeader + "2,1,2\r\n");
    }

    fs::path source;
    fs::path output;
    size_t kindCount = 0;

private:
    fs::path dir_;
};

}  // namespace

TEST_F(PackRun, CopiesEnciphersAndGeneratesByTheLayoutRule) {
    writeGoodTree();
    // The length of 9 is needed because the text holds a zero byte, where a plain C string would
    // end. The lone LF and CR bytes would show any line-end conversion during the copy.
    const std::string binary("\x89PNG\n\x00\x01\n\r", 9);
    write("img/raw.bin", binary);
    write("img/lists/notes.csv", "a\nb\n");  // outside the table folders LF is fine
    write("language/Language_en.csv", "Index,Text\r\n1,Hello\r\n");
    write("README.md", "about\n");
    write("stages/README.md", "about\n");
    // Names that begin with a dot and the README files are valid in the source but must not reach
    // the root; none of them is in the list below.
    write(".gitattributes", "*.csv -text\n");
    write("data/.event.csv.swp", "x");

    std::string error;
    PackReport report;
    ASSERT_TRUE(pack(error, &report)) << error;
    // The order is by byte value, so the dot file comes first and NumberLink, with its capital,
    // comes before event.
    EXPECT_EQ(filesUnder(output), (std::vector<std::string>{".content-root", "data/NumberLink.csv", "data/event.csv",
                                                            "img/a.png", "img/lists/notes.csv", "img/raw.bin",
                                                            "language/Language_en.csv", "sound/Button.ogg"}));
    // Copied are event.csv, raw.bin, notes.csv and Language_en.csv; enciphered is NumberLink.csv;
    // generated are a.png and Button.ogg. That makes 7 of the 8 files listed: .content-root is in
    // none of the counts.
    EXPECT_EQ(report.copied, 4u);
    EXPECT_EQ(report.enciphered, 1u);
    EXPECT_EQ(report.generated, 2u);
    EXPECT_EQ(readFile(output / "data/event.csv"), kEvents);
    EXPECT_EQ(readFile(output / "img/raw.bin"), binary);
    EXPECT_EQ(readFile(output / "language/Language_en.csv"), "Index,Text\r\n1,Hello\r\n");
    // A generated sound is an empty file that only holds the path.
    EXPECT_EQ(readFile(output / "sound/Button.ogg"), "");

    const std::string stored = readFile(output / "data/NumberLink.csv");
    EXPECT_EQ(stored, contentpack::encipherStage(kStage, kTestKey));
    // The stored stage is read back with the game's own decoder under the same key, so the
    // packer's cipher is checked against its reader and not only against itself. The helper is a
    // shared instance and keeps this key after the test.
    CHMXMLEncryptHelper::_instance.setKey(kTestKey);
    // Decoding works in place, so it gets a copy with one byte to spare. EXPECT_STREQ reads up to
    // the first zero byte, so the decoded text has to end in one.
    auto* buffer = new unsigned char[stored.size() + 1];
    std::memcpy(buffer, stored.data(), stored.size());
    CHMXMLEncryptHelper::_instance.decodeBuffer(buffer, int(stored.size()));
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), kStage.c_str());
    delete[] buffer;
}

TEST_F(PackRun, RejectedSourcesNameTheFileAndLeaveThePreviousRoot) {
    struct Case {
        const char* name;
        const char* file;  // written over the good tree
        std::string bytes;
        // Each part must occur somewhere in the message; their order is not checked.
        std::vector<std::string> inError;
    };
    // A case that names assets.json replaces the good manifest, while the others add one file to
    // the tree. Stage sources lose their stages/ prefix in the output, so data/NumberLink.csv
    // collides with stages/data/NumberLink.csv, and img/a.png collides with the picture the
    // manifest generates.
    const Case cases[] = {
        {"LF in a content table",
         "data/FishData.csv",
         "a,b\n1,2\r\n",
         {"content/data/FishData.csv: line 1 ends with a bare LF", "CR-LF"}},
        {"bare CR in a language table",
         "language/Language_ko.csv",
         "Index,Text\r1,x\r\n",
         {"content/language/Language_ko.csv: line 1 holds a CR"}},
        {"unterminated stage source",
         "stages/data/pipedata.csv",
         "stage,w\r\n1,2",
         {"content/stages/data/pipedata.csv: line 2 (the last) has no line end"}},
        {"source and stage on one path",
         "data/NumberLink.csv",
         "stage\r\n",
         {"data/NumberLink.csv is also made from", "content/data/NumberLink.csv",
          "content/stages/data/NumberLink.csv"}},
        {"source and asset on one path",
         "img/a.png",
         "not a picture",
         {"content/assets.json", "manifest png[0]: img/a.png is also made from", "content/img/a.png"}},
        {"malformed manifest",
         "assets.json",
         R"({"png": [{"path": "img/a.png", "width": 2}]})",
         {"content/assets.json: png[0].height: is required"}},
        {"manifest that is not JSON", "assets.json", "{png:", {"content/assets.json: not valid JSON"}},
        {"two assets on one path",
         "assets.json",
         R"({"sound": ["sound/a.ogg", "sound/a.ogg"]})",
         {"content/assets.json: manifest sound[1]: sound/a.ogg is also made from", "content/assets.json: manifest sound[0]"}},
        {"particle texture nowhere",
         "assets.json",
         R"({"particle": [{"path": "img/P/a.plist", "maxParticles": 4, "particleLifespan": 1, "textureFileName": "dot.png"}]})",
         {"content/assets.json: particle[0].textureFileName: \"dot.png\" is neither beside img/P/a.plist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSource();
        writeGoodTree();
        std::string error;
        // This pack has to succeed first, or there would be no earlier root to compare with after
        // the rejected run.
        ASSERT_TRUE(pack(error)) << error;
        const std::vector<std::string> before = filesUnder(output);

        write(c.file, c.bytes);
        EXPECT_FALSE(pack(error));
        for (const std::string& part : c.inError) EXPECT_NE(error.find(part), std::string::npos) << error;
        // The list shows that no file was added or lost, and the event table that its content is
        // still the old one.
        EXPECT_EQ(filesUnder(output), before);
        EXPECT_EQ(readFile(output / "data/event.csv"), kEvents);
    }
}

TEST_F(PackRun, MissingManifestOrSourceFolderFails) {
    std::string error;
    // A table without any manifest: even a source with nothing to generate needs assets.json.
    write("data/event.csv", kEvents);
    EXPECT_FALSE(pack(error));
    EXPECT_NE(error.find("content/assets.json: missing"), std::string::npos) << error;

    fs::remove_all(source);
    EXPECT_FALSE(pack(error));
    EXPECT_NE(error.find("is not a folder of content sources"), std::string::npos) << error;
    // Neither failed run may leave a folder behind, as there was no earlier root to keep.
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(PackRun, ReplacesOnlyRootsItMade) {
    writeGoodTree();
    write("data/old.csv", "a\r\n");
    std::string error;
    ASSERT_TRUE(pack(error)) << error;
    ASSERT_TRUE(fs::exists(output / "data/old.csv"));

    // A source removed since the last run leaves no stale copy behind.
    fs::remove(source / "data/old.csv");
    // The second run finds a root of its own making and replaces it whole; merging into it would
    // keep old.csv.
    ASSERT_TRUE(pack(error)) << error;
    EXPECT_FALSE(fs::exists(output / "data/old.csv"));
    EXPECT_TRUE(fs::exists(output / "data/event.csv"));

    // Someone else's folder is left alone.
    fs::remove_all(output);
    // This folder has a file but no .content-root, so the run must fail without touching it.
    writeFile(output / "mine.txt", "keep");
    EXPECT_FALSE(pack(error));
    EXPECT_NE(error.find("is not a content root made by content_pack"), std::string::npos) << error;
    EXPECT_EQ(readFile(output / "mine.txt"), "keep");

    // An empty folder is fine.
    fs::remove_all(output);
    // Empty, it has no .content-root either, but there is nothing in it to lose.
    fs::create_directories(output);
    EXPECT_TRUE(pack(error)) << error;
    EXPECT_TRUE(fs::exists(output / "data/NumberLink.csv"));
}

TEST_F(PackRun, JoinsTheKindFoldersRowsIntoTheTablesTheGameReads) {
    writeGoodTree();
    writeKinds();
    write("kinds/alpha/README.md", "about the kind\n");
    // A kind's stages, tables and manifest land on the same output paths as shared ones, without
    // the kinds/alpha/ prefix.
    write("kinds/alpha/stages/data/Alpha.csv", kStage);
    write("kinds/alpha/data/AlphaColour.csv", "colour\r\n1\r\n");
    write("kinds/alpha/assets.json", R"({"png": [{"path": "img/game/alpha/tile.png", "width": 2, "height": 2}]})");

    std::string error;
    PackReport report;
    ASSERT_TRUE(pack(error, &report)) << error;
    // The kinds' table by place in the list, the other by kind, a kind's own rows in their order.
    EXPECT_EQ(readFile(output / "data/PuzzleGameInfo.csv"), kInfoHeader + "2,1,3\r\n1,2,1\r\n0,3,2\r\n");
    // By kind, beta's index 0 comes before alpha's 2, and beta's stage 2 stays before its stage 1.
    // The header appears once although two files bring it.
    EXPECT_EQ(readFile(output / "data/PuzzleHardStage.csv"), kHardHeader + "0,2,2\r\n0,1,3\r\n2,1,2\r\n");
    // No folder gives rows for this table, so no file is written for it, not even one with a
    // header alone.
    EXPECT_FALSE(fs::exists(output / "data/GameStageLevelData.csv"));
    EXPECT_EQ(readFile(output / "data/Alpha.csv"), contentpack::encipherStage(kStage, kTestKey));
    EXPECT_EQ(readFile(output / "data/AlphaColour.csv"), "colour\r\n1\r\n");
    EXPECT_TRUE(fs::exists(output / "img/game/alpha/tile.png"));
    EXPECT_FALSE(fs::exists(output / "README.md"));
    // Counts the tables made, not the five kind files they were made from.
    EXPECT_EQ(report.joined, 2u);
    // The shared NumberLink.csv and alpha's Alpha.csv.
    EXPECT_EQ(report.enciphered, 2u);
    // The shared picture and sound, and alpha's tile.png.
    EXPECT_EQ(report.generated, 3u);
}

TEST_F(PackRun, RejectedKindFoldersNameTheFileAndLeaveThePreviousRoot) {
    struct Case {
        const char* name;
        const char* file;  // written over the good tree with its kinds; "" removes `removed` only
        std::string bytes;
        std::vector<std::string> inError;
        // Cases that give only four values get this empty default and remove nothing.
        const char* removed = "";
    };
    const Case cases[] = {
        {"a kind folder without its row", "kinds/gamma/README.md", "about\n",
         {"kinds/gamma: no data/PuzzleGameInfo.csv"}, "kinds/gamma/data/PuzzleGameInfo.csv"},
        {"a kind no folder gives", "", "", {"no kind folder holds the row of kind 1 in data/PuzzleGameInfo.csv"},
         "kinds/gamma"},
        {"a duplicate index", "kinds/gamma/data/PuzzleGameInfo.csv", kInfoHeader + "0,2,1\r\n",
         {"kinds/gamma/data/PuzzleGameInfo.csv: line 2: index 0 is also the kind of",
          "kinds/beta/data/PuzzleGameInfo.csv"}},
        {"a duplicate place in the list", "kinds/gamma/data/PuzzleGameInfo.csv", kInfoHeader + "1,3,1\r\n",
         {"kinds/gamma/data/PuzzleGameInfo.csv: line 2: sortindex 3 is also on line 2 of",
          "kinds/beta/data/PuzzleGameInfo.csv"}},
        {"two rows of the kinds' table", "kinds/gamma/data/PuzzleGameInfo.csv",
         kInfoHeader + "1,2,1\r\n1,4,1\r\n", {"kinds/gamma/data/PuzzleGameInfo.csv: 2 rows"}},
        {"an index the game does not have", "kinds/gamma/data/PuzzleGameInfo.csv", kInfoHeader + "3,2,1\r\n",
         {"kinds/gamma/data/PuzzleGameInfo.csv: line 2: index 3 is none of the game's 3 kinds"}},
        {"another kind's row", "kinds/gamma/data/PuzzleHardStage.csv", kHardHeader + "1,2,2\r\n0,2,2\r\n",
         {"kinds/gamma/data/PuzzleHardStage.csv: line 3: game 0 is not this folder's kind, 1"}},
        {"another header", "kinds/gamma/data/PuzzleHardStage.csv", "game,value,stage\r\n1,2,2\r\n",
         {"kinds/gamma/data/PuzzleHardStage.csv: its header differs from the one of",
          "kinds/alpha/data/PuzzleHardStage.csv"}},
        {"a short row", "kinds/gamma/data/PuzzleGameInfo.csv", kInfoHeader + "1,2\r\n",
         {"kinds/gamma/data/PuzzleGameInfo.csv: line 2: 2 cells, the header has 3"}},
        {"an empty line", "kinds/gamma/data/PuzzleHardStage.csv", kHardHeader + "\r\n",
         {"kinds/gamma/data/PuzzleHardStage.csv: line 2: 0 cells, the header has 3"}},
        {"an index that is no number", "kinds/gamma/data/PuzzleGameInfo.csv", kInfoHeader + "one,2,1\r\n",
         {"kinds/gamma/data/PuzzleGameInfo.csv: line 2: index \"one\" is not a whole number"}},
        {"a header without the kind's column", "kinds/gamma/data/PuzzleHardStage.csv", "stage,value\r\n",
         {"kinds/gamma/data/PuzzleHardStage.csv: line 1: the header has no column \"game\""}},
        {"an empty table file", "kinds/gamma/data/PuzzleHardStage.csv", "",
         {"kinds/gamma/data/PuzzleHardStage.csv: empty"}},
        {"LF in a kind's table", "kinds/gamma/data/PuzzleHardStage.csv", "game,stage,value\n",
         {"kinds/gamma/data/PuzzleHardStage.csv: line 1 ends with a bare LF"}},
        {"a file outside the kind folder's layout", "kinds/gamma/img/tile.png", "picture",
         {"kinds/gamma/img/tile.png: a kind folder holds only README.md, assets.json, data/ and stages/"}},
        {"a file beside the kind folders", "kinds/notes.txt", "notes",
         {"kinds/notes.txt: a file of kinds/ belongs in a kind's folder"}},
        {"the kinds' table outside the kind folders", "data/PuzzleGameInfo.csv", kInfoHeader,
         {"content/data/PuzzleGameInfo.csv: the rows of data/PuzzleGameInfo.csv live in the kind folders"}},
        {"a malformed kind manifest", "kinds/gamma/assets.json", R"({"png": [{"path": "img/b.png", "width": 2}]})",
         {"kinds/gamma/assets.json: png[0].height: is required"}},
        {"a kind's asset on a shared asset's path", "kinds/gamma/assets.json",
         R"({"png": [{"path": "img/a.png", "width": 2, "height": 2}]})",
         {"kinds/gamma/assets.json: manifest png[0]: img/a.png is also made from", "content/assets.json: manifest png[0]"}},
        {"a kind's stage on another kind's path", "kinds/gamma/stages/data/NumberLink.csv", kStage,
         {"data/NumberLink.csv is also made from", "content/stages/data/NumberLink.csv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSource();
        writeGoodTree();
        writeKinds();
        std::string error;
        ASSERT_TRUE(pack(error)) << error;
        const std::vector<std::string> before = filesUnder(output);

        // remove_all takes a single file or a whole folder. The first case needs both steps: the
        // row's file goes, and the README still leaves a file in the kind's folder.
        if (*c.removed) fs::remove_all(source / c.removed);
        // Tests the name and not the bytes, because an empty table file is a case of its own and
        // must be written.
        if (*c.file) write(c.file, c.bytes);
        EXPECT_FALSE(pack(error));
        for (const std::string& part : c.inError) EXPECT_NE(error.find(part), std::string::npos) << error;
        EXPECT_EQ(filesUnder(output), before);
        // Many of the cases spoil this very table, so its joined text must still be that of the
        // good run.
        EXPECT_EQ(readFile(output / "data/PuzzleGameInfo.csv"), kInfoHeader + "2,1,3\r\n1,2,1\r\n0,3,2\r\n");
    }
}
