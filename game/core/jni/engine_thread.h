// The engine thread: the one thread the host may call the library on.
#pragma once

namespace lumareef::jni {

// Taken from the host's launch call (or its native entry before any launch).
void setEngineThread();
// In a debug build, logs "### JNI <what> arrived off the engine thread ###" when called on another
// thread and returns false; a release build does not check and returns true.
bool checkEngineThread(const char* what);

}  // namespace lumareef::jni
