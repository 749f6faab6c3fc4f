// Shared pieces of the stage-file tests: the test key, the packer's enciphering, a world whose
// GameData is freed at the end, and readable printing of board points and colours.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/game_math.h"
#include "data/game_data.h"
#include "data/rijndael.h"
#include "data/xml_encrypt_helper.h"
#include "engine/types.h"
#include "support/world.h"

namespace eng {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << "," << v.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }
inline void PrintTo(const Color3B& c, std::ostream* os) { *os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")"; }
}  // namespace eng

namespace stagetest {

using Points = std::vector<eng::Vec2>;

inline constexpr char kTestKey[17] = "TestKey-0123456!";

// The content packer's side: zero-padded to whole blocks, each block enciphered on its own.
inline std::string encipher(const std::string& text) {
    std::string padded = text;
    padded.append((16 - padded.size() % 16) % 16, '\0');
    CRijndael packer;
    const char zeroChain[16] = {};
    packer.MakeKey(kTestKey, zeroChain, 16, 16);
    std::string out(padded.size(), '\0');
    packer.Encrypt(padded.data(), out.data(), padded.size(), CRijndael::ECB);
    return out;
}

// One stage file: a header line and data lines, each ended by CR-LF.
inline std::string csv(const std::string& header, const std::vector<std::string>& rows) {
    std::string text = header + "\r\n";
    for (const std::string& row : rows) text += row + "\r\n";
    return text;
}

class StageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        CHMXMLEncryptHelper::_instance.setKey(kTestKey);
        GameData::getShareGameData();  // its start-up lines are not the readers' business
        world.clearLog();
    }
    // Everything the readers allocated goes, so LeakSanitizer sees a clean exit.
    void TearDown() override {
        GameData::fnClassDestroy();
        GameMath::destroyShareGameMath();
    }

    void writeStage(const char* file, const std::string& plainText) const { world.writeContent(file, encipher(plainText)); }
    GameData& data() const { return *GameData::getShareGameData(); }
    const eng::LogRing<std::string>& log() const { return world.logLines(); }

    testkit::World world;
};

}  // namespace stagetest
