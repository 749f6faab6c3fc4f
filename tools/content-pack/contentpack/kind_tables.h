// The tables that hold rows of every puzzle kind. Each kind folder (kinds/<kind>/) keeps its own rows under the
// table's own path, headed by the table's header, and the packer joins them into the one table the game reads.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "contentpack/assets.h"

namespace contentpack {

struct KindTable {
    std::string_view path;          // in the content root, and inside every kind folder
    std::string_view kindColumn;    // the kind's index
    std::string_view orderColumn;   // the joined rows are listed by this column; a kind's rows keep their order
    std::string_view uniqueColumn;  // no two rows may share its value; empty: no such column
    bool namesTheKind = false;      // every kind folder holds exactly one row, and it gives the folder its index
};

// The puzzle kinds' table comes first: the other tables' rows are checked against the index it gives a folder.
// Its rows are listed by their place in the puzzle list, as the table always was.
inline constexpr std::array<KindTable, 3> kKindTables = {{
    {"data/PuzzleGameInfo.csv", "index", "sortindex", "sortindex", true},
    {"data/GameStageLevelData.csv", "gameindex", "gameindex", "index", false},
    {"data/PuzzleHardStage.csv", "game", "game", "", false},
}};

// The joined table at that content-root path; null for any other path.
const KindTable* kindTableAt(std::string_view path);

// One kind folder's file of a joined table.
struct KindRows {
    std::string table;   // the table's path (KindTable::path)
    std::string kind;    // the kind folder's name
    std::string origin;  // the source file, for messages
    std::string bytes;   // CR-LF lines: the header, then the kind's rows
};

// Joins the files of `rows` into the tables the game reads, one output per table that any folder holds. Checked
// first: every folder of `kinds` holds its one row of the table that names the kind; those rows give the
// indices 0 to kindCount - 1, each to one folder; all files of a table share one header; every row has the
// header's number of cells, whole numbers in the kind, order and unique columns, its own folder's index as its
// kind and a unique value no other row has. False, with `error` naming the file and line at fault.
bool joinKindTables(const std::vector<std::string>& kinds, const std::vector<KindRows>& rows, size_t kindCount,
                    std::vector<OutputFile>& out, std::string& error);

}  // namespace contentpack
