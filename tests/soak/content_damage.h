// Damaged content for a soak session: a copy of the built content root with some files cut, changed or gone.
#pragma once

#include <string>

#include "soak/soak_plan.h"

namespace soak {

// The content root a session runs on: the built one, or for a plan with damage a copy beside the data
// directory ("<dataDir>.content") with that many files damaged, each written to the log as a "content" line.
// The same plan damages the same files the same way.
std::string sessionContentRoot(const SessionPlan& plan, const std::string& dataDir, int logFd);

}  // namespace soak
