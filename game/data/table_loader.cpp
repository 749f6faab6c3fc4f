// The table-loading procedure shared by the content tables and the stage files.
#include "data/table_loader.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "data/xml_encrypt_helper.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace lumareef {

namespace {
// Turns a content file into rows handed one by one to a visitor: the bytes are found, read and
// size-checked, copied with a closing NUL, deciphered if asked, then parsed as comma-separated
// text. A check that fails ends the load with 0 before the first row is visited.
constexpr size_t kCipherBlock = 16;  // bytes of one AES block
}  // namespace

int loadTable(std::string_view fileName, const TableLoadOptions& options, const TableRowVisitor& visitRow) {
    eng::FileUtils& files = eng::FileUtils::instance();
    const std::string fullPath = files.fullPathForFilename(fileName);
    if (fullPath.empty()) return 0;

    std::vector<uint8_t> data = files.getDataFromFile(fullPath);
    if (data.empty()) {
        if (options.logWhenEmpty) eng::log("### %.*s zero ### ", int(fileName.size()), fileName.data());
        return 0;
    }
    // The size must fit an int with one byte to spare for the NUL, since decodeBuffer takes its
    // length as an int.
    if (data.size() > size_t(INT_MAX) - 1) {
        eng::log("### %.*s too large ###", int(fileName.size()), fileName.data());
        return 0;
    }
    if (options.enciphered && !wholeCipherBlocks(fileName, data.size())) return 0;
    const int size = int(data.size());

    // A NUL-terminated copy; the engine's buffer goes at once.
    auto* buffer = new unsigned char[size_t(size) + 1];
    std::memcpy(buffer, data.data(), size_t(size));
    buffer[size] = 0;
    std::vector<uint8_t>().swap(data);

    if (options.enciphered) {
        // decodeBuffer frees this buffer and puts a new one into the same pointer, so the delete[]
        // below frees the new one.
        CHMXMLEncryptHelper::_instance.decodeBuffer(buffer, size);
        buffer[size] = 0;
    }

    int visited = 0;
    {
        CCSVReader reader(",");
        reader.CSVRead(reinterpret_cast<const char*>(buffer));
        if (reader.getRowCount() >= 2) {
            // A header and three data rows make getRowCount() 4: rows 1 to 3 are visited and 3 is
            // returned.
            for (int row = 1; row < reader.getRowCount(); ++row, ++visited) {
                if (visitRow) visitRow(reader, row);
            }
        }
    }
    delete[] buffer;
    return visited;
}

bool wholeCipherBlocks(std::string_view fileName, size_t size) {
    // 48 bytes pass as three blocks; 50 leave 2 over and fail.
    if (size % kCipherBlock == 0) return true;
    eng::log("### %.*s: %zu bytes, not whole 16-byte cipher blocks ###", int(fileName.size()), fileName.data(), size);
    return false;
}

}  // namespace lumareef
