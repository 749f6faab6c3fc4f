// Typed reads of one data row's cells by column name, as the content table readers take them.
#pragma once

#include <cstdint>
#include <string>

#include "data/csv_reader.h"

namespace lumareef {

// The cell's number as atof reads it, truncated toward zero and held to the 32-bit range (0 for no number).
int32_t cellInt(const CCSVReader& reader, int row, const char* column);
// The cell's text; "" for a missing column or cell and for the cell "-1".
std::string cellText(const CCSVReader& reader, int row, const char* column);

}  // namespace lumareef
