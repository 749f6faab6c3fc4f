// Cell-index lists of the stage files and the grid-width guard.
#include "data/stage_cells.h"

#include <cmath>
#include <limits>

#include "data/cell_tokens.h"
#include "engine/log.h"

namespace lumareef {

std::vector<eng::Vec2> cutCellPoints(const char* text, char separator, int width, bool skipNegative) {
    std::vector<eng::Vec2> points;
    for (const std::string& token : cutTokens(text, separator)) {
        const int index = tokenInt(token);
        if (skipNegative && index < 0) continue;
        points.push_back(cellIndexToPoint(index, width));
    }
    return points;
}

bool usableStageWidth(std::string_view file, const char* key, int value, int width) {
    if (width >= 1) return true;
    eng::log("### %.*s %s %d: width %d, record skipped ###", int(file.size()), file.data(), key, value, width);
    return false;
}

int32_t truncatedInt(double value) {
    // A cast of an out-of-range double is undefined, so hold it to the range first.
    if (std::isnan(value)) return 0;
    if (value <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (value >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

}  // namespace lumareef
