// The engine thread record and the debug-build check of where a host call arrived.
#include "core/jni/engine_thread.h"

#include <atomic>
#include <thread>

#include "engine/log.h"

namespace lumareef::jni {

namespace {

// Atomic: the check runs exactly when the host got the threads wrong.
std::atomic<std::thread::id> g_engineThread{};

}  // namespace

void setEngineThread() { g_engineThread.store(std::this_thread::get_id()); }

// The game's state is not locked; a callback from another thread races the frame. Only a debug
// build pays for the check, and it only reports: the host has to be fixed, not the library.
bool checkEngineThread(const char* what) {
#ifdef NDEBUG
    (void)what;
    return true;
#else
    const std::thread::id engine = g_engineThread.load();
    if (engine == std::thread::id() || engine == std::this_thread::get_id()) return true;
    eng::log("### JNI %s arrived off the engine thread ###", what);
    return false;
#endif
}

}  // namespace lumareef::jni
