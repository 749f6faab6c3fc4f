// Filling content texts: the placeholders a translation may hold, and what it must not be able to do.
#include "base/text_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using lumareef::formatText;

TEST(TextFormat, FillsPlaceholdersInOrder) {
    EXPECT_EQ(formatText("%d coins in %s", {12, "Reef"}), "12 coins in Reef");
    EXPECT_EQ(formatText("%02d:%02d:%02d", {5, 0, 59}), "05:00:59");
    EXPECT_EQ(formatText("%3d|%03d|%i", {-4, -4, 7}), " -4|-04|7");
    EXPECT_EQ(formatText("100%% sure", {}), "100% sure");
    EXPECT_EQ(formatText("%d", {std::numeric_limits<int64_t>::min()}), "-9223372036854775808");
}

TEST(TextFormat, HostileOrBrokenPatternsAreCopiedNotObeyed) {
    EXPECT_EQ(formatText("%s %s %n %x", {"Reef"}), "Reef %s %n %x");  // too few values; %n, %x are no placeholders
    EXPECT_EQ(formatText("%d%", {1}), "1%");                           // a trailing percent
    EXPECT_EQ(formatText("%s", {3}), "%s");                            // a number where a text is wanted
    EXPECT_EQ(formatText("%99999999d", {"x"}), "%99999999d");          // a text where a number is wanted
    EXPECT_EQ(formatText("%0999d", {1}).size(), 100u);                 // the width is capped
}
