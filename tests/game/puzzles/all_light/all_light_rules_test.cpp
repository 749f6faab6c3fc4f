// AllLight rules: the map file of a level, fifty levels to a folder.
#include "puzzles/all_light/all_light_rules.h"

#include <gtest/gtest.h>

namespace {

using lumareef::all_light::MapFile;

// Compares map file and path stem on both sides of the folder borders: level 49 is file 49 of
// folder 1, level 50 file 0 of folder 2, and level 75 gives 75 mod 50 = 25 in folder 75 / 50 + 1 =
// 2; -3 reads like level 0.
TEST(AllLightRulesTest, EachLevelReadsFileLevelModFiftyOfFolderLevelOverFiftyPlusOne) {
    struct Case {
        int level;
        MapFile map;
        const char* stem;
    };
    const Case cases[] = {
        {0, {1, 0}, "data/map/1/0"},    {7, {1, 7}, "data/map/1/7"},     {49, {1, 49}, "data/map/1/49"},
        {50, {2, 0}, "data/map/2/0"},   {75, {2, 25}, "data/map/2/25"},  {149, {3, 49}, "data/map/3/49"},
        {-3, {1, 0}, "data/map/1/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(lumareef::all_light::mapFileOf(c.level), c.map);
        EXPECT_EQ(lumareef::all_light::mapStemOf(c.level), c.stem);
    }
}

}  // namespace
