// The per-test reset, installed as a listener around every test of the binary.
#include "support/test_reset.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/reset.h"

namespace testkit {

namespace {

ResetFunction g_reset = &eng::resetForTests;

// Before each test's fixture is built, and after it is gone.
class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetProcess(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetProcess(); }
};

}  // namespace

void resetProcess() {
    g_reset();
    // Tests read what was logged; the game alone keeps nothing.
    eng::LogCapture::instance().keepLast(eng::LogCapture::kDefaultBound);
}

int runTests(int argc, char** argv, ResetFunction reset) {
    g_reset = reset;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return RUN_ALL_TESTS();
}

}  // namespace testkit
