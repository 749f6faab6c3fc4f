// The application's version text that each start stores under "version".
#pragma once

#include <string>

namespace lumareef {

// The engine stand-in has no application object that reports the host's version yet; until it has,
// this is the version of this build.
std::string appVersionText();

}  // namespace lumareef
