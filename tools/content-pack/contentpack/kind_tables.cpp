// Joining the kind folders' rows: read every file into rows, check them all, then list them in the table's order.
#include "contentpack/kind_tables.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "data/csv_reader.h"

namespace contentpack {

namespace {

// A row kept as its source line, with the whole numbers the join looks at.
struct Row {
    // Kept as raw text without its CR-LF, so the join writes the row back exactly as the folder's
    // file has it.
    std::string line;
    long kind = 0;
    long order = 0;
    // Empty when the table names no unique column; the join then skips the duplicate check for the
    // row.
    std::optional<long> unique;
    // Points into the `rows` given to joinKindTables, which must outlive this row; error messages
    // take the file's name from it.
    const KindRows* file = nullptr;
    size_t number = 0;  // its line in the file
};

// One kind folder's file after readTableFile: the header stays raw text because the join compares
// headers as whole strings, not column by column.
struct TableFile {
    const KindRows* source = nullptr;
    std::string header;
    std::vector<Row> rows;
};

std::string where(const KindRows& file, size_t line) { return file.origin + ": line " + std::to_string(line); }

std::vector<std::string> cellsOf(const std::string& line) {
    static const CCSVReader reader(",");
    std::vector<std::string> cells;
    reader.split(cells, line);
    return cells;
}

std::optional<size_t> columnOf(const std::vector<std::string>& header, std::string_view name) {
    const auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) return std::nullopt;
    return size_t(it - header.begin());
}

// The number must fill the whole cell: "12" and "-3" pass, while "", " 12", "+12", "12a" and a
// value too large for long fail. A negative kind is refused later, in kindIndices.
bool wholeNumber(const std::string& text, long& out) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
    return problem == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The file's header and rows; its CR-LF line ends were checked with the other tables.
bool readTableFile(const KindTable& table, const KindRows& file, TableFile& out, std::string& error) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < file.bytes.size();) {
        // A last line without CR-LF gives npos here; substr then takes the rest of the text, and
        // the loop ends because start moves to the size.
        const size_t end = file.bytes.find("\r\n", start);
        lines.push_back(file.bytes.substr(start, end - start));
        start = end == std::string::npos ? file.bytes.size() : end + 2;
    }
    if (lines.empty()) {
        error = file.origin + ": empty; it holds the header of " + std::string(table.path) + ", then the kind's rows";
        return false;
    }
    const std::vector<std::string> header = cellsOf(lines[0]);
    // The slots stand for kind, order and unique, matching `names` and `values` below. Two slots
    // may hold the same column, as sortindex does for the puzzle kinds' table.
    std::optional<size_t> columns[3];
    const std::string_view names[3] = {table.kindColumn, table.orderColumn, table.uniqueColumn};
    for (size_t i = 0; i < 3; ++i) {
        // An empty name means the table has no such column; its slot stays nullopt and the row
        // loop passes over it.
        if (names[i].empty()) continue;
        columns[i] = columnOf(header, names[i]);
        if (!columns[i]) {
            error = where(file, 1) + ": the header has no column \"" + std::string(names[i]) + "\"";
            return false;
        }
    }
    TableFile parsed;
    parsed.source = &file;
    parsed.header = lines[0];
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string> cells = cellsOf(lines[n]);
        // An empty line is refused whatever number of cells the reader makes of it, and the
        // message counts it as 0. The size check also keeps the column indices used below within
        // `cells`.
        if (lines[n].empty() || cells.size() != header.size()) {
            error = where(file, n + 1) + ": " + std::to_string(lines[n].empty() ? 0 : cells.size()) +
                    " cells, the header has " + std::to_string(header.size());
            return false;
        }
        Row row{lines[n], 0, 0, std::nullopt, &file, n + 1};
        long values[3] = {0, 0, 0};
        for (size_t i = 0; i < 3; ++i) {
            if (!columns[i]) continue;
            if (!wholeNumber(cells[*columns[i]], values[i])) {
                error = where(file, n + 1) + ": " + std::string(names[i]) + " \"" + cells[*columns[i]] +
                        "\" is not a whole number";
                return false;
            }
        }
        row.kind = values[0];
        row.order = values[1];
        if (columns[2]) row.unique = values[2];
        parsed.rows.push_back(std::move(row));
    }
    out = std::move(parsed);
    return true;
}

// The index each kind folder has by its row of the table that names the kinds.
bool kindIndices(const KindTable& table, const std::vector<std::string>& kinds,
                 const std::map<std::string, TableFile>& files, size_t kindCount,
                 std::map<std::string, long>& indexOf, std::string& error) {
    // The reverse of indexOf, from index to the file that claimed it, so that a second claim can
    // name the first.
    std::map<long, const KindRows*> folderOf;
    for (const std::string& kind : kinds) {
        const auto it = files.find(kind);
        if (it == files.end()) {
            error = "kinds/" + kind + ": no " + std::string(table.path) + "; every kind folder holds its row of it";
            return false;
        }
        const TableFile& file = it->second;
        const KindRows& source = *file.source;
        if (file.rows.size() != 1) {
            error = source.origin + ": " + std::to_string(file.rows.size()) + " rows; a kind folder holds its one row";
            return false;
        }
        const long index = file.rows.front().kind;
        // The sign is tested before the cast, since a negative index cast to size_t would become a
        // huge value.
        if (index < 0 || size_t(index) >= kindCount) {
            error = where(source, 2) + ": " + std::string(table.kindColumn) + " " + std::to_string(index) +
                    " is none of the game's " + std::to_string(kindCount) + " kinds";
            return false;
        }
        // emplace leaves an existing entry alone, so `other` is then the folder that took the
        // index earlier.
        const auto [other, added] = folderOf.emplace(index, &source);
        if (!added) {
            error = where(source, 2) + ": " + std::string(table.kindColumn) + " " + std::to_string(index) +
                    " is also the kind of " + other->second->origin;
            return false;
        }
        indexOf[kind] = index;
    }
    // Distinct indices within range can still leave a gap: with kindCount 3 and folders of kinds 0
    // and 2, this loop reports kind 1.
    for (size_t index = 0; index < kindCount; ++index) {
        if (folderOf.count(long(index))) continue;
        error = "kinds/: no kind folder holds the row of kind " + std::to_string(index) + " in " +
                std::string(table.path) + " (the game has kinds 0 to " + std::to_string(kindCount - 1) + ")";
        return false;
    }
    return true;
}

}  // namespace

const KindTable* kindTableAt(std::string_view path) {
    for (const KindTable& table : kKindTables)
        if (table.path == path) return &table;
    return nullptr;
}

// Works table by table: parse the folders' files, check them against indexOf, then sort the rows
// and write them out. indexOf is filled by the table that names the kinds and serves the tables
// after it, so that table must stay first in kKindTables.
bool joinKindTables(const std::vector<std::string>& kinds, const std::vector<KindRows>& rows, size_t kindCount,
                    std::vector<OutputFile>& out, std::string& error) {
    // Sorted so that the folder reported first does not depend on the order the caller lists them
    // in.
    std::vector<std::string> folders = kinds;
    std::sort(folders.begin(), folders.end());
    std::map<std::string, long> indexOf;
    std::vector<OutputFile> joined;
    for (const KindTable& table : kKindTables) {
        // Read in folder order, so that the rows of one order value keep a fixed order.
        std::map<std::string, TableFile> files;
        for (const KindRows& file : rows) {
            if (file.table != table.path) continue;
            TableFile parsed;
            if (!readTableFile(table, file, parsed, error)) return false;
            files[file.kind] = std::move(parsed);
        }
        // This runs before the check for an empty `files`, so a missing puzzle kinds' table is an
        // error as soon as there is a kind folder.
        if (table.namesTheKind && !kindIndices(table, folders, files, kindCount, indexOf, error)) return false;
        if (files.empty()) continue;

        // The map is ordered by folder name, so the first folder's header is the one the others
        // must match and the one written out.
        const TableFile& first = files.begin()->second;
        std::vector<Row> all;
        std::map<long, const Row*> uniqueAt;
        for (const auto& [kind, file] : files) {
            if (file.header != first.header) {
                error = file.source->origin + ": its header differs from the one of " + first.source->origin;
                return false;
            }
            // kindIndices looks only at the listed folders; a file from a folder outside `kinds`
            // is caught here.
            const auto index = indexOf.find(kind);
            if (index == indexOf.end()) {
                error = file.source->origin + ": kinds/" + kind + " is not one of the kind folders";
                return false;
            }
            for (const Row& row : file.rows) {
                if (row.kind != index->second) {
                    error = where(*row.file, row.number) + ": " + std::string(table.kindColumn) + " " +
                            std::to_string(row.kind) + " is not this folder's kind, " + std::to_string(index->second);
                    return false;
                }
                if (row.unique) {
                    // The pointers go to rows inside `files`, which no longer changes, and not
                    // into `all`, whose elements move as it grows.
                    const auto [other, added] = uniqueAt.emplace(*row.unique, &row);
                    if (!added) {
                        error = where(*row.file, row.number) + ": " + std::string(table.uniqueColumn) + " " +
                                std::to_string(*row.unique) + " is also on line " +
                                std::to_string(other->second->number) + " of " + other->second->file->origin;
                        return false;
                    }
                }
                all.push_back(row);
            }
        }
        std::string bytes = first.header + "\r\n";
        // Stability keeps equal order values in reading order. If folder "a" has kind 1 with two
        // rows and folder "b" has kind 0 with one, a table ordered by kind is read a1, a2, b1 and
        // written b1, a1, a2.
        std::stable_sort(all.begin(), all.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
        for (const Row& row : all) bytes += row.line + "\r\n";
        joined.push_back({std::string(table.path), std::move(bytes), "the kind folders' rows of " +
                                                                         std::string(table.path)});
    }
    // `out` is replaced once the last table has passed, so a failure leaves the caller's outputs
    // as they were.
    out = std::move(joined);
    return true;
}

}  // namespace contentpack
