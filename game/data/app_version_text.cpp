// The version text of this build, stored at every start (nothing reads it back).
#include "data/app_version_text.h"

namespace lumareef {

std::string appVersionText() { return "1.0.0"; }

}  // namespace lumareef
