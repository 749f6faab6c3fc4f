// One reset of every engine singleton, so that tests can share a process.
#pragma once

namespace eng {

// Ends the running scene and puts every engine singleton back as on first use: no scene, view, schedules,
// actions, listeners, textures or sprite frames; default directories, system clock, start-up time zone,
// default seeds, a silent audio player, default device facts, an empty log. Pending settings are written
// to their file first, and the store reads its file again on next use.
void resetForTests();

}  // namespace eng
