// Tests of the table-loading procedure: missing, empty, header-only, plain and enciphered files.
#include "data/table_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/xml_encrypt_helper.h"
#include "support/world.h"

using lumareef::loadTable;
using lumareef::TableLoadOptions;

namespace {

// Drives loadTable with files written into a test world and compares the records its visitor
// collects, the returned row count and the log. load() plays the stage reader and encipher() the
// packer, both working with this key of 16 characters plus terminator. For an enciphered file the
// decipherer has to be given the same key, after the world is made and before the load.
constexpr char kTestKey[17] = "TestKey-0123456!";

// The defaulted comparison lets whole vectors of records be compared, order and duplicates
// included.
struct Record {
    int stage;
    std::string data;
    bool operator==(const Record&) const = default;
};

// What a stage-table reader does per data row.
std::vector<Record> load(const char* file, TableLoadOptions options, int* visited = nullptr) {
    std::vector<Record> records;
    // The visitor runs once per data row; the returned count is handed out separately so a test
    // can compare it with the records.
    const int n = loadTable(file, options, [&](const CCSVReader& reader, int row) {
        const char* data = reader.getDataChar(row, "data");
        // A null cell is kept as the text (null), which keeps it apart from an empty one. The cell
        // -1 in kStages arrives this way.
        records.push_back({int(reader.getDataVal(row, "stage")), data ? data : "(null)"});
    });
    if (visited) *visited = n;
    return records;
}

// The content packer's side: zero-padded to whole blocks, each block enciphered on its own.
std::string encipher(const std::string& text) {
    std::string padded = text;
    // The outer modulo keeps a text of whole blocks as it is. The 34 bytes of kStages leave 2 over
    // and get 14 zeros, 48 in all; 32 bytes get none.
    padded.append((16 - padded.size() % 16) % 16, '\0');
    CRijndael packer;
    // The chaining value is null because ECB does not use one.
    packer.MakeKey(kTestKey, nullptr, 16, 16);
    std::string out(padded.size(), '\0');
    packer.Encrypt(padded.data(), out.data(), padded.size(), CRijndael::ECB);
    return out;
}

// Stage 1 appears twice on purpose: the loader must pass on both rows and not merge them.
const char kStages[] = "stage,data\r\n1,0#1#2\r\n2,-1\r\n1,dup\r\n";
const std::vector<Record> kStageRecords = {{1, "0#1#2"}, {2, "(null)"}, {1, "dup"}};

}  // namespace

TEST(TableLoader, FilesThatGiveNoRecords) {
    struct Case {
        const char* name;
        const char* file;
        const char* content;  // null: not written
        bool enciphered;
        bool logWhenEmpty;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"missing", "data/NumberLink.csv", nullptr, true, true, {}},
        {"empty, silent reader", "data/pipedata.csv", "", true, false, {}},
        {"empty, the reader that reports it", "data/NumberLink.csv", "", true, true, {"### data/NumberLink.csv zero ### "}},
        {"empty plain table", "data/FishData.csv", "", false, false, {}},
        {"header only", "data/FishData.csv", "stage,data\r\n", false, true, {}},
        {"header only, no line end", "data/FishData.csv", "stage,data", false, false, {}},
        {"BOM only", "data/FishData.csv", "\xEF\xBB\xBF", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::World world;
        // A null content leaves the file missing, while an empty string still writes a file of
        // zero bytes.
        if (c.content) world.writeContent(c.file, c.content);
        world.clearLog();
        // Starts at -1 so that the 0 checked below must come from loadTable.
        int visited = -1;
        EXPECT_TRUE(load(c.file, {c.enciphered, c.logWhenEmpty}, &visited).empty());
        EXPECT_EQ(visited, 0);
        // The whole log is compared, so a silent case must add no line at all. Only the zero-byte
        // file with logWhenEmpty set reports; a missing file and a bare header stay silent even
        // with the flag.
        EXPECT_EQ(world.logLines(), c.lines);
    }
}

TEST(TableLoader, PlainTableGivesOneRecordPerDataRowInFileOrder) {
    testkit::World world;
    world.writeContent("data/Table.csv", kStages);
    world.clearLog();
    int visited = 0;
    // Default options read the file as plain text.
    EXPECT_EQ(load("data/Table.csv", {}, &visited), kStageRecords);
    EXPECT_EQ(visited, 3);
    EXPECT_TRUE(world.logLines().empty());
}

TEST(TableLoader, EncipheredStageFilesAreDecipheredFirst) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Record> expected;
    };
    const std::string exactBlocks = "stage,data\r\n7,ab\r\n8,cd#ef#ghij\r\n";  // 32 bytes: no padding block
    // Guards the example itself: a changed text of another length would get padding and no longer
    // test the case without it.
    ASSERT_EQ(exactBlocks.size(), 32u);
    const Case cases[] = {
        {"padded", kStages, kStageRecords},
        {"whole blocks", exactBlocks, {{7, "ab"}, {8, "cd#ef#ghij"}}},
        {"with byte-order mark", "\xEF\xBB\xBFstage,data\r\n3,x\r\n", {{3, "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::World world;  // a fresh world keys the decipherer with the content key again
        // Must follow the making of the world, which would otherwise put its own key in place of
        // this one.
        CHMXMLEncryptHelper::_instance.setKey(kTestKey);
        world.writeContent("data/Stage.csv", encipher(c.text));
        world.clearLog();
        EXPECT_EQ(load("data/Stage.csv", {true, true}), c.expected);
        EXPECT_TRUE(world.logLines().empty());
    }
}

TEST(TableLoader, EncipheredFileReadAsPlainIsNotATable) {
    CHMXMLEncryptHelper::_instance.setKey(kTestKey);
    testkit::World world;
    world.writeContent("data/Stage.csv", encipher(kStages));
    // Only inequality is asked for, since what a table reader makes of cipher bytes is not a fixed
    // result.
    EXPECT_NE(load("data/Stage.csv", {false, false}), kStageRecords);
    // And a plain file deciphered is not the table either.
    world.writeContent("data/Plain.csv", kStages);
    EXPECT_NE(load("data/Plain.csv", {true, false}), kStageRecords);
}

TEST(TableLoader, VisitorlessLoadCountsRows) {
    testkit::World world;
    world.writeContent("data/Table.csv", kStages);
    // With no visitor the rows are still counted, the repeated stage 1 included.
    EXPECT_EQ(loadTable("data/Table.csv", {}, nullptr), 3);
}
