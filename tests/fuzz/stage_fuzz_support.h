// Shared harness of the stage-file fuzz targets: a private content root, and an input whose first byte
// says whether the rest is a plain text to encipher (what a reader sees after deciphering) or raw file bytes.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

#include "base/game_math.h"
#include "data/game_data.h"
#include "data/rijndael.h"
#include "data/xml_encrypt_helper.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace stagefuzz {

inline constexpr char kFuzzKey[17] = "FuzzKey-0123456!";

inline const std::filesystem::path& contentRoot() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("lumareef-stage-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "data");
        eng::FileUtils::instance().setContentRoot(dir.string());
        eng::FileUtils::instance().setWritablePath((dir / "writable").string());
        eng::LogCapture::instance().setEchoToStderr(false);
        CHMXMLEncryptHelper::_instance.setKey(kFuzzKey);
        // Kept apart from `root`, which is gone by the time the exit handlers run.
        static const auto* doomed = new std::filesystem::path(dir);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*doomed, ignored);
        });
        return dir;
    }();
    return root;
}

// Zero-padded to whole blocks and enciphered block by block, as the content pack does.
inline std::string encipher(std::string text, const char* key = kFuzzKey) {
    text.append((16 - text.size() % 16) % 16, '\0');
    CRijndael packer;
    const char zeroChain[16] = {};
    packer.MakeKey(key, zeroChain, 16, 16);
    std::string out(text.size(), '\0');
    packer.Encrypt(text.data(), out.data(), text.size(), CRijndael::ECB);
    return out;
}

inline void writeFile(const char* relative, const std::string& bytes) {
    std::ofstream(contentRoot() / relative, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// Writes the input to every stage file of the family (and plain to the plain ones), then lets `read`
// run the family's readers and lookups on a fresh GameData, which is freed again at the end.
inline void run(const uint8_t* data, size_t size, std::initializer_list<const char*> stageFiles,
                std::initializer_list<const char*> plainFiles, const std::function<void(GameData&)>& read) {
    if (size == 0) return;
    contentRoot();
    const std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string bytes = (data[0] & 1) ? encipher(payload) : payload;
    for (const char* file : stageFiles) writeFile(file, bytes);
    for (const char* file : plainFiles) writeFile(file, payload);
    read(*GameData::getShareGameData());
    GameData::fnClassDestroy();
    GameMath::destroyShareGameMath();
    eng::LogCapture::instance().clear();
}

// Stage numbers worth asking for: the first few and the ones a garbled row reads as.
inline constexpr int kStages[] = {-1, 0, 1, 2, 3};

}  // namespace stagefuzz
