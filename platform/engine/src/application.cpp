// The application's static instance and the host-side life-cycle calls.
#include "engine/application.h"

#include "engine/log.h"

namespace eng {

// Keeps track of the current application and passes the host's life-cycle calls on to it.
// Constructing an application registers it here, and the host calls log a message and return when
// none is registered. Opened URLs take a separate path: they are logged and appended to a list
// that can be read back and cleared.
Application* Application::sm_pSharedApplication = nullptr;

namespace {

std::vector<std::string>& browserPages() {
    static std::vector<std::string> pages;
    return pages;
}

}  // namespace

void Application::openURL(const std::string& url) {
    log("### Application: open %s ###", url.c_str());
    browserPages().push_back(url);
}

// This is the live list, not a copy: a later openURL() or clearOpenedURLs() changes what the
// caller sees and can invalidate its iterators.
const std::vector<std::string>& Application::openedURLs() { return browserPages(); }
void Application::clearOpenedURLs() { browserPages().clear(); }

Application::Application() { sm_pSharedApplication = this; }

// A replaced application dies after its successor is stored, so the instance stays the newer one.
Application::~Application() {
    if (sm_pSharedApplication == this) sm_pSharedApplication = nullptr;
}

bool Application::hostLaunch() {
    if (sm_pSharedApplication == nullptr) {
        log("### Application: launch without an application ###");
        return false;
    }
    // Context attributes come first, so they are set before the launch code runs. A false result
    // means either no application or one whose launch returned false.
    sm_pSharedApplication->initGLContextAttrs();
    return sm_pSharedApplication->applicationDidFinishLaunching();
}

void Application::hostEnterBackground() {
    if (sm_pSharedApplication == nullptr) {
        log("### Application: background without an application ###");
        return;
    }
    sm_pSharedApplication->applicationDidEnterBackground();
}

void Application::hostEnterForeground() {
    if (sm_pSharedApplication == nullptr) {
        log("### Application: foreground without an application ###");
        return;
    }
    sm_pSharedApplication->applicationWillEnterForeground();
}

}  // namespace eng
