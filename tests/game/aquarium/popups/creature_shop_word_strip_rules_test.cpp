// The word strip's counters.
#include "aquarium/popups/creature_shop_word_strip_rules.h"

#include <gtest/gtest.h>

using namespace lumareef::creature_shop;

TEST(CreatureShopWordStripRules, OnlyWinnableLettersGetACounter) {
    const std::vector<LetterFacts> letters = {
        {"S", {10, 0, 0}}, {"", {5, 5, 5}}, {"E", {0, 0, 0}}, {"A", {0, 0, 3}}, {"L", {0, 7, 0}},
    };
    // The empty letter drops out despite its 5, 5, 5, and E for its zeros, which leaves indices 0,
    // 3 and 4.
    EXPECT_EQ(wordCounterLetters(letters), (std::vector<std::size_t>{0, 3, 4}));
    EXPECT_TRUE(wordCounterLetters({}).empty());
}

TEST(CreatureShopWordStripRules, CellsShareTheStrip) {
    // 515 / 5 = 103 for each cell; zero letters give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(wordCellWidth(5), 103.f);
    EXPECT_FLOAT_EQ(wordCellWidth(1), 515.f);
    EXPECT_FLOAT_EQ(wordCellWidth(0), 0.f);
    EXPECT_EQ(wordCountText(12), "x12");
}
