// The reset around every test: whatever a test did to the log capture, the next one reads its lines.
#include "support/test_reset.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

TEST(TestReset, KeepsTheLogForTheNextTest) {
    eng::LogCapture& capture = eng::LogCapture::instance();
    capture.keepLast(0);
    testkit::resetProcess();
    ASSERT_TRUE(capture.capturing());
    EXPECT_EQ(capture.lines().bound(), eng::LogCapture::kDefaultBound);
    capture.setEchoToStderr(false);
    eng::log("### read by the test ###");
    EXPECT_TRUE(capture.contains("### read by the test ###"));
}

}  // namespace
