// The application base: the instance pointer through construction, replacement and destruction; the host-side calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"

namespace {

// Holds a reference to the test's vector, so the record can still be read after the application
// dies and two applications can share one list.
class RecordingApplication : public eng::Application {
public:
    explicit RecordingApplication(std::vector<std::string>& calls) : calls_(calls) {}
    void initGLContextAttrs() override { calls_.push_back("attrs"); }
    bool applicationDidFinishLaunching() override {
        calls_.push_back("launched");
        return true;
    }
    void applicationDidEnterBackground() override { calls_.push_back("background"); }
    void applicationWillEnterForeground() override { calls_.push_back("foreground"); }

private:
    std::vector<std::string>& calls_;
};

TEST(ApplicationTest, TheHostCallsReachTheApplicationInLifeCycleOrder) {
    std::vector<std::string> calls;
    RecordingApplication app(calls);
    EXPECT_EQ(eng::Application::getInstance(), &app);
    // One hostLaunch() call makes two virtual calls, "attrs" and then "launched", and passes on
    // the true that applicationDidFinishLaunching() returns.
    EXPECT_TRUE(eng::Application::hostLaunch());
    eng::Application::hostEnterBackground();
    eng::Application::hostEnterForeground();
    EXPECT_EQ(calls, (std::vector<std::string>{"attrs", "launched", "background", "foreground"}));
}

TEST(ApplicationTest, AReplacedApplicationDyingLeavesTheNewOneAsTheInstance) {
    std::vector<std::string> calls;
    auto old = std::make_unique<RecordingApplication>(calls);
    auto replacement = std::make_unique<RecordingApplication>(calls);
    // The older object dies while the newer one is the instance. The pointer may be cleared only
    // by the application it points to; a destructor that set it to null every time would fail the
    // next check.
    old.reset();
    EXPECT_EQ(eng::Application::getInstance(), replacement.get());
    replacement.reset();
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
}

TEST(ApplicationTest, HostCallsWithoutAnApplicationAreLoggedAndDoNothing) {
    eng::LogCapture::instance().setEchoToStderr(false);
    // The capture is shared by the process and lines() is compared as a whole, so lines left from
    // earlier code would break the match.
    eng::LogCapture::instance().clear();
    EXPECT_FALSE(eng::Application::hostLaunch());
    eng::Application::hostEnterBackground();
    eng::Application::hostEnterForeground();
    EXPECT_EQ(eng::LogCapture::instance().lines(),
              (std::vector<std::string>{"### Application: launch without an application ###",
                                        "### Application: background without an application ###",
                                        "### Application: foreground without an application ###"}));
}

}  // namespace
