// The application object the engine drives through its life cycle, and the host-side calls that drive it.
#pragma once

#include <string>
#include <vector>

namespace eng {

// One per process. The game derives from it; the host creates it through the native entry.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The most recently constructed application still alive, or null.
    static Application* getInstance() { return sm_pSharedApplication; }

    // Before the GL view exists: the application states its context attributes.
    virtual void initGLContextAttrs() {}
    // Once the GL surface exists; false means the launch failed.
    virtual bool applicationDidFinishLaunching() = 0;
    // The host paused or resumed the app.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // --- the host's side of the life cycle; each does nothing (and says so) without an application ---
    // Asks for the context attributes, then reports the finished launch; returns its result.
    static bool hostLaunch();
    static void hostEnterBackground();
    static void hostEnterForeground();

    // Opens a page in the system browser. The stand-in has no browser: it records the address (and logs it), so
    // that a caller can see what would have opened.
    static void openURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static void clearOpenedURLs();

private:
    static Application* sm_pSharedApplication;
};

}  // namespace eng

// The game library's native entry, defined by the game: the host calls it once per process start,
// before it asks for the GL context, to create the application object.
extern "C" void eng_native_entry();
