// Fuzz target: any bytes as a content table, through the CSV reader, the cell reads and the table loader.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/cell_values.h"
#include "data/csv_reader.h"
#include "data/table_loader.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace {

// Aborting makes the fuzzer keep the input as a crash, and unlike assert it still fires in builds
// that define NDEBUG.
void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "csv fuzz: %s\n", what);
    std::abort();
}

// The lambda runs on the first call alone; later inputs reuse the same folder and content root.
const std::filesystem::path& contentRoot() {
    static const std::filesystem::path root = [] {
        namespace fs = std::filesystem;
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "lumareef-csv-fuzz-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so from here on pattern holds the real folder name.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        fs::create_directories(fs::path(pattern) / "data");
        eng::FileUtils::instance().setContentRoot(pattern);
        eng::LogCapture::instance().setEchoToStderr(false);
        // The exit handler takes no captures, so it needs a static; the path is never deleted, so
        // it is still valid when the handler runs.
        static const auto* doomed = new fs::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(*doomed, ignored);
        });
        return fs::path(pattern);
    }();
    return root;
}

// Every read a table reader makes, for every row and for the header's own names and some others.
void readAll(const CCSVReader& reader) {
    const int rows = reader.getRowCount();
    // With 3 rows the valid indexes are 0 to 2, so 3 and -1 must both give null.
    check(reader.getCell(rows, 0) == nullptr && reader.getCell(-1, 0) == nullptr, "a cell of a row that is not there");
    std::vector<std::string> names = {"index", "Index", "Text", "", "-1"};
    // Row 0 is read only if there is one, and at most 8 of its names are added, which bounds the
    // work per row.
    for (int column = 0; rows > 0 && column < reader.getCellCount(0) && column < 8; ++column)
        names.push_back(reader.getCell(0, column));
    for (int row = 0; row < rows; ++row) {
        const int cells = reader.getCellCount(row);
        check(cells <= reader.getColumnCount(), "a row longer than the widest row");
        // The loop goes one past the row's end: in an existing row, even a missing cell must not
        // be null.
        for (int column = 0; column <= cells; ++column) check(reader.getCell(row, column) != nullptr, "a null cell");
        for (const std::string& name : names) {
            (void)reader.getDataVal(row, name.c_str());
            if (const char* text = reader.getDataChar(row, name.c_str()))
                check(std::string(text) != "-1", "-1 as text");
            (void)lumareef::cellInt(reader, row, name.c_str());
            check(lumareef::cellText(reader, row, name.c_str()) != "-1", "-1 as cell text");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // CSVRead gets a C string and stops at the first NUL, while StringSplit and the file below get
    // all the bytes.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        CCSVReader reader(",");
        const bool read = reader.CSVRead(bytes.c_str());
        check(read || reader.getRowCount() == 0, "a failed read left rows behind");
        readAll(reader);
        std::vector<std::string> lines;
        CCSVReader::StringSplit(bytes, lines, '\n');
    }
    // The same bytes as a file of the content root, as every table reader loads it.
    const std::filesystem::path file = contentRoot() / "data" / "Fuzz.csv";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // loadTable opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    int visited = 0, lastRow = 0;
    const int rows = lumareef::loadTable("data/Fuzz.csv", {}, [&](const CCSVReader& reader, int row) {
        // lastRow starts at 0, so the first visit must be row 1, past the header; a table of 3
        // rows gives 1, then 2.
        check(row == lastRow + 1 && row < reader.getRowCount(), "rows visited out of order");
        lastRow = row;
        ++visited;
        (void)lumareef::cellInt(reader, row, "index");
        (void)lumareef::cellText(reader, row, "Text");
    });
    check(rows == visited, "the row count differs from the rows visited");
    eng::LogCapture::instance().clear();
    return 0;
}
