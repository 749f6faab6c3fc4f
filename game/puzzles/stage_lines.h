// The stage texts of the kinds whose stage file is kept as raw lines (UnCross, RollerSplat): stage n is line n - 1.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lumareef {

// The text of the stage; empty for a stage outside the list (below 1 or beyond its end).
inline std::string stageLine(const std::vector<std::string>& lines, int stage) {
    if (stage < 1 || static_cast<std::size_t>(stage) > lines.size()) return {};
    return lines[static_cast<std::size_t>(stage - 1)];
}

}  // namespace lumareef
