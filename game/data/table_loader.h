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
// or one with only a header row, visits nothing and reports nothing (but see logWhenEmpty). An enciphered
// file that is not whole cipher blocks visits nothing (see wholeCipherBlocks).
// Returns the number of data rows visited.
int loadTable(std::string_view fileName, const TableLoadOptions& options, const TableRowVisitor& visitRow);

// Whether an enciphered file of `size` bytes is whole 16-byte blocks, as the packer writes them. A file with a
// tail is cut short or damaged: its rows up to the tail would read as a smaller stage set, so none of it may load.
// Logs "### <file>: <size> bytes, not whole 16-byte cipher blocks ###" when it is not.
bool wholeCipherBlocks(std::string_view fileName, size_t size);

}  // namespace lumareef
