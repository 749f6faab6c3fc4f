// The CR-LF check of table sources.
#include "contentpack/line_ends.h"

namespace contentpack {

// Scans once and reports the first break. A CR-LF pair is stepped over as a unit, so an LF met at
// the top of the loop has no CR before it.
std::optional<std::string> lineEndProblem(std::string_view text) {
    size_t line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return "line " + std::to_string(line) + " ends with a bare LF";
        if (text[i] != '\r') continue;
        if (i + 1 == text.size() || text[i + 1] != '\n')
            return "line " + std::to_string(line) + " holds a CR that no LF follows";
        ++i;
        ++line;
    }
    if (!text.empty() && text.back() != '\n') return "line " + std::to_string(line) + " (the last) has no line end";
    return std::nullopt;
}

}  // namespace contentpack
