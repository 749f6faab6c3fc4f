// Tests of the built content root: the game's loaders read its tables, stages and assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "built_pack.h"
#include "data/table_loader.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/plist.h"
#include "engine/texture.h"
#include "skeleton/skeleton_animation.h"
#include "support/world.h"

namespace fs = std::filesystem;
using builtpack::languageRows;
using lumareef::loadTable;

namespace {

// A world whose content root is the built pack.
class BuiltContentRoot : public ::testing::Test {
protected:
    // The world member is built before SetUp runs, so the switch to the built root happens on a
    // finished world and before the test body loads anything.
    void SetUp() override { builtpack::useBuiltRoot(); }
    testkit::World world;
};

// Empty parts are dropped, so "3##4#" cut at '#' gives "3" and "4", and an empty text gives an
// empty list. No empty string therefore reaches std::stoi in expectSolvedBoard, where it would
// throw.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Every colour group is a line of neighbouring cells from bulb to bulb, and together they fill the board.
void expectSolvedBoard(int width, int height, const std::string& dots) {
    // One entry per cell, row by row, holding the number of the group that covers it, or -1 while
    // it is free. The caller has already asserted that both sides are above 0.
    std::vector<int> owner(size_t(width * height), -1);
    // On a 2 by 2 board, "0#1^2#3" is two groups, cells 0-1 and 2-3. Each is a horizontal pair and
    // together they cover all four cells, so the board passes.
    const std::vector<std::string> groups = split(dots, '^');
    ASSERT_FALSE(groups.empty());
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<std::string> cells = split(groups[g], '#');
        // A line needs two ends, so a group of one cell is refused. An ASSERT here leaves this
        // helper, not the test that called it.
        ASSERT_GE(cells.size(), 2u) << "group " << g;
        int previous = -1;
        for (const std::string& cell : cells) {
            const int index = std::stoi(cell);
            // This has to come before the cell is used as an index into owner, or a bad number
            // would reach outside the vector.
            ASSERT_TRUE(index >= 0 && index < width * height) << "cell " << index;
            EXPECT_EQ(owner[size_t(index)], -1) << "cell " << index << " is in two groups";
            owner[size_t(index)] = int(g);
            if (previous >= 0) {
                // An index splits into column (index % width) and row (index / width). With width
                // 5, cells 4 and 5 follow each other in number but lie at (4, 0) and (0, 1): dx +
                // dy is 4 + 1 = 5, so they are not neighbours.
                const int dx = std::abs(index % width - previous % width),
                          dy = std::abs(index / width - previous / width);
                EXPECT_EQ(dx + dy, 1) << "cells " << previous << " and " << index << " are not neighbours";
            }
            previous = index;
        }
    }
    for (size_t i = 0; i < owner.size(); ++i) EXPECT_NE(owner[i], -1) << "cell " << i << " is in no group";
}

}  // namespace

TEST_F(BuiltContentRoot, NumberLinkStagesDecipherToSolvedBoards) {
    std::set<int> stages;
    // An ASSERT in the callback returns from that one call, so a bad row is reported without
    // ending the test function.
    const int rows = loadTable("data/NumberLink.csv", {.enciphered = true}, [&](const CCSVReader& reader, int row) {
        const int stage = int(reader.getDataVal(row, "stage"));
        SCOPED_TRACE("stage " + std::to_string(stage));
        EXPECT_GT(stage, 0);
        // insert() returns false in second when the stage number is already in the set.
        EXPECT_TRUE(stages.insert(stage).second) << "stage listed twice";
        const int width = int(reader.getDataVal(row, "size_w")), height = int(reader.getDataVal(row, "size_h"));
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        const char* dots = reader.getDataChar(row, "dot");
        // expectSolvedBoard takes a std::string, which must not be made from a null pointer.
        ASSERT_NE(dots, nullptr);
        expectSolvedBoard(width, height, dots);
    });
    // The checks in the callback prove nothing if it is not called, so at least one row is
    // required, and stage 1 by number.
    EXPECT_GE(rows, 1);
    EXPECT_TRUE(stages.count(1));
}

TEST_F(BuiltContentRoot, EveryLanguageTableHoldsTheEnglishIndices) {
    const std::map<int, std::string> english = languageRows("en");
    // Without this, empty tables would agree with each other and the comparison below would pass.
    ASSERT_FALSE(english.empty());
    for (const auto& [index, text] : english) EXPECT_FALSE(text.empty()) << "English text " << index;
    for (const char* code : builtpack::kLanguages) {
        SCOPED_TRACE(code);
        std::set<int> indices, expected;
        for (const auto& [index, text] : languageRows(code)) {
            indices.insert(index);
            EXPECT_FALSE(text.empty()) << "text " << index;
        }
        for (const auto& [index, text] : english) expected.insert(index);
        // Comparing whole sets fails both on an index that the language lacks and on one that
        // English does not have.
        EXPECT_EQ(indices, expected);
    }
}

// Texts the game shows in a label without a set width (or in one line of a fixed-size title) must be there in
// every language and fit where they stand: every line within the room, measured as the engine lays it out.
TEST_F(BuiltContentRoot, FramedTextsAreThereAndFitTheirRoom) {
    // room is the widest a line may be, which is less than the frame named in where: 590 of a
    // 630-wide frame leaves 40 units for its two sides.
    struct Case {
        int index;
        float fontSize;
        float room;  // design units
        const char* where;
    };
    const Case cases[] = {
        {410, 48, 590, "congratulation above the countdown, all daily missions cleared (630-wide frame)"},
        {671, 34, 590, "cloud save question (630-wide frame)"},
        {672, 34, 590, "cloud load question (630-wide frame)"},
        {56, 40, 480, "help title (a 480 by 45 label: one line)"},
        {195, 30, 420, "shop row's lock bar (488 wide, the puzzle icon beside the label)"},
        {580, 20, 340, "word strip's timer caption (512-wide bar, the remaining time at its right end)"},
    };
    for (const char* code : builtpack::kLanguages) {
        SCOPED_TRACE(code);
        const std::map<int, std::string> rows = languageRows(code);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.where);
            const auto found = rows.find(c.index);
            // The iterator may be used only once it is known not to be end(). Being an ASSERT in
            // the test body, it also stops the remaining languages, while a text that is too wide
            // lets the loop go on.
            ASSERT_NE(found, rows.end()) << "text " << c.index << " is missing";
            ASSERT_FALSE(found->second.empty()) << "text " << c.index << " is empty";
            eng::Label* label = eng::Label::createWithSystemFont(found->second, "", c.fontSize);
            ASSERT_NE(label, nullptr);
            EXPECT_LE(label->getContentSize().width, c.room) << found->second;
            // Width alone would accept a text broken into two short lines, and two lines at size
            // 40 do not fit a height of 45.
            if (c.index == 56) {
                EXPECT_EQ(label->getStringNumLines(), 1) << found->second;
            }
        }
    }
}

TEST_F(BuiltContentRoot, EventTableHasTheGamesColumnsAndRunsOnTheTestDate) {
    const std::vector<std::string> columns = {"StartYear", "StartMonth", "StartDay",   "EndYear",
                                              "EndMonth",  "EndDay",     "EventSkin",  "eventkind",
                                              "index",     "TitleIndex", "FolderName", "eventwordkind"};
    const std::map<int, std::string> english = languageRows("en");
    int wordEvents = 0;
    const int rows = loadTable("data/event.csv", {}, [&](const CCSVReader& reader, int row) {
        for (const std::string& column : columns) EXPECT_NE(reader.getDataChar(row, column.c_str()), nullptr) << column;
        // Packs a date so that comparing integers compares days: year 2026, month 1, day 5 gives
        // 20260000 + 100 + 5 = 20260105. Both comparisons below accept equality, so an event may
        // start or end on that very day.
        const auto date = [&](const char* y, const char* m, const char* d) {
            return int(reader.getDataVal(row, y)) * 10000 + int(reader.getDataVal(row, m)) * 100 +
                   int(reader.getDataVal(row, d));
        };
        // The test clock's day, 2026-01-05, lies in every sample event.
        EXPECT_LE(date("StartYear", "StartMonth", "StartDay"), 20260105);
        EXPECT_GE(date("EndYear", "EndMonth", "EndDay"), 20260105);
        // Looking in the English rows is enough, as another test holds the other languages to the
        // same indices.
        EXPECT_TRUE(english.count(int(reader.getDataVal(row, "TitleIndex")))) << "title text missing";
        if (int(reader.getDataVal(row, "eventkind")) == 2) ++wordEvents;
    });
    EXPECT_GE(rows, 2);
    // Exactly one row may have eventkind 2, so a second sample event of that kind needs this count
    // changed.
    EXPECT_EQ(wordEvents, 1);
}

TEST_F(BuiltContentRoot, EveryGeneratedAssetReads) {
    const fs::path root = LUMAREEF_CONTENT_ROOT;
    size_t pictures = 0, plists = 0, skeletons = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // The loaders are given names relative to the content root, with forward slashes on every
        // platform.
        const std::string name = entry.path().lexically_relative(root).generic_string();
        SCOPED_TRACE(name);
        // extension() returns just the last suffix, so a name such as 01.png.outline counts as
        // .outline and is passed over.
        const std::string ext = entry.path().extension().string();
        if (ext == ".png") {
            eng::Image image;
            EXPECT_TRUE(image.initWithFile(name));
            ++pictures;
        } else if (ext == ".plist") {
            EXPECT_TRUE(eng::loadPlistFile(name).has_value());
            ++plists;
        } else if (ext == ".json") {
            // Cuts the five characters of ".json": img/s/a.json is paired with img/s/a.atlas.
            // Every .json file under the root is taken for a skeleton, so one of another sort
            // would fail here.
            std::string atlas = name.substr(0, name.size() - 5) + ".atlas";
            EXPECT_NE(skel::SkeletonAnimation::createWithJsonFile(name, atlas), nullptr);
            ++skeletons;
        }
    }
    // These counts keep the walk from passing when it met no file of a kind.
    EXPECT_GT(pictures, 0u);
    EXPECT_GT(plists, 0u);
    EXPECT_GT(skeletons, 0u);
    EXPECT_NE(eng::Label::createWithTTF("Lumareef", "fonts/BMJUA_ttf.ttf", 30), nullptr);
    EXPECT_TRUE(eng::FileUtils::instance().isFileExist("sound/BGM.ogg"));
    EXPECT_TRUE(eng::FileUtils::instance().isFileExist("sound/Button.ogg"));
    // Checked last so that it covers the loads above. The message is evaluated only on failure, so
    // front() is not called on an empty list.
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
}
