// Typed reads of a data row's cells.
#include "data/cell_values.h"

#include <cmath>
#include <limits>

namespace lumareef {

int32_t cellInt(const CCSVReader& reader, int row, const char* column) {
    const double value = reader.getDataVal(row, column);
    // A cast of an out-of-range double is undefined, so hold it to the range first.
    if (std::isnan(value)) return 0;
    if (value <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (value >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

std::string cellText(const CCSVReader& reader, int row, const char* column) {
    const char* text = reader.getDataChar(row, column);
    return text ? std::string(text) : std::string();
}

}  // namespace lumareef
