// Tests of stage-file enciphering against the game's own decipherer.
#include "contentpack/stage_cipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/xml_encrypt_helper.h"

using contentpack::encipherStage;

namespace {

// Sixteen key characters, one cipher block long, and the terminating zero.
constexpr char kTestKey[17] = "PackTestKey-0042";

// What the game does with a stage file's bytes: a new[] buffer deciphered in place by the helper.
std::string decipherAsTheGame(const std::string& stored) {
    auto* buffer = new unsigned char[stored.size() + 1];
    std::memcpy(buffer, stored.data(), stored.size());
    CHMXMLEncryptHelper::_instance.decodeBuffer(buffer, int(stored.size()));
    // Built with an explicit length, because the zero padding would otherwise cut the text short.
    std::string out(reinterpret_cast<const char*>(buffer), stored.size());
    delete[] buffer;
    return out;
}

std::string stageText(size_t length) {
    // The row is 44 bytes and includes bytes above 0x7F. Length 100 therefore holds it twice plus
    // 12 bytes, and length 0 gives an empty string.
    const std::string row = "stage,size_w,size_h,dot\r\n1,4,4,0#1#2#3^\xC3\xA9\xFF\r\n";
    std::string text;
    while (text.size() < length) text += row;
    return text.substr(0, length);
}

}  // namespace

TEST(PackStageCipher, DeciphersBackToTheSourceAndZeroPadding) {
    // The helper is a shared instance that takes its key beforehand, while encipherStage gets the
    // key as an argument; both must be the same.
    CHMXMLEncryptHelper::_instance.setKey(kTestKey);
    for (size_t length :
         {size_t(0), size_t(1), size_t(15), size_t(16), size_t(17), size_t(31), size_t(32), size_t(33), size_t(100)}) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string plain = stageText(length);
        const std::string stored = encipherStage(plain, kTestKey);
        // Rounds up to whole 16-byte blocks: 17 becomes 32, 16 stays 16 and 0 stays 0, so a full
        // block gets no extra padding.
        const size_t padded = (length + 15) / 16 * 16;
        ASSERT_EQ(stored.size(), padded);
        // Empty text has an empty result, which would equal its source.
        if (length > 0) {
            EXPECT_NE(stored.substr(0, length), plain);
        }
        EXPECT_EQ(decipherAsTheGame(stored), plain + std::string(padded - length, '\0'));
    }
}

TEST(PackStageCipher, BlocksAreEncipheredOneByOneWithTheGivenKey) {
    // ECB: equal plain blocks give equal stored blocks, wherever they stand.
    const std::string block = "0123456789abcdef";
    const std::string stored = encipherStage(block + block + "x", kTestKey);
    // Two blocks and one byte are 33 bytes, padded to 48.
    ASSERT_EQ(stored.size(), 48u);
    EXPECT_EQ(stored.substr(0, 16), stored.substr(16, 16));
    EXPECT_EQ(stored.substr(0, 16), encipherStage(block, kTestKey));
    EXPECT_NE(encipherStage(block, "AnotherKey-00042"), stored.substr(0, 16));
}
