// Tests of the log sink: exact capture, order, platform tags.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(Log, KeepsFormattedLinesExactlyAndInOrder) {
    LogCapture& capture = LogCapture::instance();
    capture.setEchoToStderr(false);
    log("### language = %s ###", "ko");
    log("### data/NumberLink.csv zero ### ");
    log("### DPI Phone Size x = %d y = %d in ###", 1080, 2340);
    logLine("plain\twith tab");
    log("%s", std::string(5000, 'x').c_str());  // longer than any fixed buffer would hold

    ASSERT_EQ(capture.lines().size(), 5u);
    EXPECT_EQ(capture.lines()[0], "### language = ko ###");
    EXPECT_EQ(capture.lines()[1], "### data/NumberLink.csv zero ### ");
    EXPECT_EQ(capture.lines()[2], "### DPI Phone Size x = 1080 y = 2340 in ###");
    EXPECT_EQ(capture.lines()[3], "plain\twith tab");
    EXPECT_EQ(capture.lines()[4], std::string(5000, 'x'));
}

TEST(Log, ContainsAndCountSearchEngineLinesOnly) {
    LogCapture& capture = LogCapture::instance();
    capture.setEchoToStderr(false);
    log("### a %d ###", 1);
    log("### a %d ###", 2);
    platformLog("main", "native entry");

    EXPECT_TRUE(capture.contains("a 2"));
    EXPECT_EQ(capture.count("### a"), 2u);
    EXPECT_FALSE(capture.contains("native entry"));
    ASSERT_EQ(capture.platformLines().size(), 1u);
    EXPECT_EQ(capture.platformLines()[0], (PlatformLogLine{"main", "native entry"}));

    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(capture.platformLines().empty());
    EXPECT_FALSE(capture.contains("###"));
}

TEST(Log, EchoesToStderrUnlessSilenced) {
    LogCapture& capture = LogCapture::instance();
    testing::internal::CaptureStderr();
    log("### loud %d ###", 7);
    platformLog("main", "tagged");
    capture.setEchoToStderr(false);
    log("### quiet ###");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("### loud 7 ###\n"), std::string::npos);
    EXPECT_NE(err.find("main"), std::string::npos);
    EXPECT_NE(err.find("tagged"), std::string::npos);
    EXPECT_EQ(err.find("quiet"), std::string::npos);
    EXPECT_TRUE(capture.contains("### quiet ###"));
}

}  // namespace
}  // namespace eng
