// The light puzzle's map files as the content root holds them: deciphered, cut at their first zero byte and parsed;
// a file that is missing, empty or not whole cipher blocks is the empty map with the line naming it.
#include <gtest/gtest.h>

#include <string>

#include "data/xml_encrypt_helper.h"
#include "game/data/stage_file_fixture.h"
#include "puzzles/all_light/all_light_map_file.h"
#include "support/world.h"

namespace {

namespace al = lumareef::all_light;
using lumareef::Cell;

constexpr const char* kFile = "data/map/1/3.map";
const std::string kText = "1#2#1#0#,3#2#2#1#,100#96#192#288#192#,";

class AllLightMapFile : public ::testing::Test {
protected:
    void SetUp() override { CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey); }
    testkit::World world;
};

TEST_F(AllLightMapFile, AFileIsDecipheredCutAtItsFirstZeroByteAndParsed) {
    struct Case {
        const char* what;
        std::string bytes;
        bool read;  // the battery, the bulb and the line came in
    };
    const Case cases[] = {
        {"an enciphered map", stagetest::encipher(kText), true},
        {"an enciphered map with a zero byte and noise after it", stagetest::encipher(kText + '\0' + "9#9#9#"), true},
        {"an empty file", "", false},
        {"a cut block", stagetest::encipher(kText).substr(0, 31), false},
        {"a block too many", stagetest::encipher(kText) + "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.writeContent(kFile, c.bytes);
        const al::Map map = al::readMap(3);
        if (c.read) {
            EXPECT_TRUE(map.faults.empty()) << map.faults.front();
            EXPECT_EQ(map.cells[size_t(al::indexOf({1, 2}))].type, al::kBattery);
            EXPECT_EQ(map.cells[size_t(al::indexOf({3, 2}))].type, al::kBulb);
            EXPECT_EQ(map.bulbCount, 1);
            EXPECT_EQ(map.solution, (std::vector<al::Line>{{al::kSingle, {1, 2}, {3, 2}}}));
            continue;
        }
        ASSERT_EQ(map.faults.size(), 1u);
        EXPECT_EQ(map.faults[0], "### light map data/map/1/3.map is missing or empty: the board stays empty ###");
        EXPECT_TRUE(map.solution.empty());
        EXPECT_EQ(map.bulbCount, 0);
        for (const al::MapCell& cell : map.cells) EXPECT_EQ(cell.type, al::kEmpty);
    }
}

}  // namespace
