// One reset of every game singleton and then of the engine, so that tests can share a process.
#pragma once

namespace lumareef {

// Ends the running scene, drops the hub, its layer managers, the services and the data singletons, the native
// application and the host, releases held settings writes, re-keys the stage decipherer with the content key,
// and then resets the engine (eng::resetForTests). Every singleton is made afresh on its next use.
void resetGameForTests();

}  // namespace lumareef
