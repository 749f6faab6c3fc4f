// The loading procedure every table reader of GameData follows: find, read, (decipher,) parse, visit data rows.
#pragma once

#include <functional>
#include <string_view>

#include "data/csv_reader.h"

namespace lumareef {

// Called once per data row (1 .. rows-1) in file order; the reader's texts live until the call returns.
using TableRowVisitor = std::function<void(const CCSVReader& reader, int row)>;

struct TableLoadOptions {
    // Stage files are stored enciphered (AES-128 ECB, zero-padded); content tables are plain.
    bool enciphered = false;
    // Log "### <file> zero ### " for an empty file (the one reader that reports it).
    bool logWhenEmpty = false;
};

// Reads `fileName` (relative to the content root) and visits its data rows. A missing or empty file,
// or one with only a header row, visits nothing and reports nothing (but see logWhenEmpty).
// Returns the number of data rows visited.
int loadTable(std::string_view fileName, const TableLoadOptions& options, const TableRowVisitor& visitRow);

}  // namespace lumareef
