// AllLight's map files: read through the engine's file utilities and the stage-file cipher.
#include "puzzles/all_light/all_light_map_file.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "data/table_loader.h"
#include "data/xml_encrypt_helper.h"
#include "engine/file_utils.h"

namespace lumareef::all_light {

// Turns a level number into a parsed board: the map file named by the level is loaded whole,
// deciphered in a temporary buffer and handed to parseMap, while a file that fails the checks
// comes back as missingMap's empty map.
Map readMap(int level) {
    const std::string name = mapStemOf(level) + ".map";
    eng::FileUtils& files = eng::FileUtils::instance();
    const std::string path = files.fullPathForFilename(name);
    const std::vector<uint8_t> data = path.empty() ? std::vector<uint8_t>{} : files.getDataFromFile(path);
    if (data.empty() || data.size() > size_t(INT_MAX) - 1 || !wholeCipherBlocks(name, data.size()))
        return missingMap(name);
    const int size = int(data.size());
    auto* buffer = new unsigned char[size_t(size) + 1];
    std::memcpy(buffer, data.data(), size_t(size));
    buffer[size] = 0;
    CHMXMLEncryptHelper::_instance.decodeBuffer(buffer, size);
    // The string below is built up to the first zero byte, so this end mark must hold after
    // decoding too.
    buffer[size] = 0;
    const std::string text(reinterpret_cast<const char*>(buffer));
    delete[] buffer;
    return parseMap(text);
}

}  // namespace lumareef::all_light
