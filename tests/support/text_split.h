// Cutting a test's row or field into its parts at one separator, as the stage files write them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace testkit {

// Empty parts inside the text are kept; a separator at the very end adds no empty last part.
inline std::vector<std::string> splitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

}  // namespace testkit
