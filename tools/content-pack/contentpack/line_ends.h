// The line-end rule of the game's CSV reader: every line of a table ends with CR-LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace contentpack {

// What breaks the rule ("line 3 ends with a bare LF"), or nullopt when every line, the last one
// included, ends with CR-LF. An empty text has no lines and passes.
std::optional<std::string> lineEndProblem(std::string_view text);

}  // namespace contentpack
