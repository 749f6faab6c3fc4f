// Tests of CHMXMLEncryptHelper::decodeBuffer: agreement with openssl, tails, odd buffers, keying.
#include "data/xml_encrypt_helper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "openssl_peer.h"

using opensslpeer::hex;
using opensslpeer::zeroPadded;

namespace {

// Sixteen characters and the terminator. The openssl command line gets the same sixteen as hex, so
// both sides hold one AES-128 key.
constexpr char kTestKey[17] = "TestKey-0123456!";

// A new[] copy, as the table loader hands it over.
unsigned char* newCopy(const std::string& bytes) {
    // The extra byte is set to zero, so the buffer reads as a C string and decode can copy length
    // + 1 bytes without leaving the allocation.
    auto* buffer = new unsigned char[bytes.size() + 1];
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    return buffer;
}

// Deciphers through the static instance; returns length + 1 bytes (the caller's NUL slot included).
std::string decode(const std::string& bytes, int length) {
    // The length must not exceed the size of bytes, since the copy below reads length + 1 bytes
    // from a buffer of size + 1.
    unsigned char* buffer = newCopy(bytes);
    CHMXMLEncryptHelper::_instance.decodeBuffer(buffer, length);
    // The explicit count matters: the deciphered bytes may hold zeros, at which a plain C string
    // copy would stop.
    std::string out(reinterpret_cast<const char*>(buffer), size_t(length) + 1);
    delete[] buffer;
    return out;
}

// Repeats a 46-byte source and cuts it to length. The first line is 16 bytes long with its line
// break, so csvText(16) is exactly that line. The text holds no zero byte, which the strlen check
// below depends on.
std::string csvText(size_t length) {
    const std::string source = "stage,w,h,data\r\n1,3,3,0#1#2^6#7\r\n2,4,4,\"a,b\"\r\n";
    std::string text;
    while (text.size() < length) text += source;
    return text.substr(0, length);
}

// One short of a block, a whole block, one short of two, two whole, and one over, which needs a
// third block.
const size_t kLengths[] = {15, 16, 31, 32, 33};

}  // namespace

TEST(XmlEncryptOpenssl, OpensslEnciphersWeDecipher) {
    if (!opensslpeer::available()) GTEST_SKIP() << "no openssl binary";
    CHMXMLEncryptHelper::_instance.setKey(kTestKey);
    for (size_t length : kLengths) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string text = csvText(length);
        const std::string padded = zeroPadded(text);
        // With -nopad openssl adds no padding of its own, so its input must already be a multiple
        // of 16 bytes and its output has the same size.
        const auto cipher =
            opensslpeer::run({"enc", "-aes-128-ecb", "-nopad", "-K", hex(std::string(kTestKey, 16))}, padded);
        ASSERT_TRUE(cipher.has_value());
        ASSERT_EQ(cipher->size(), padded.size());
        const std::string plain = decode(*cipher, int(cipher->size()));
        EXPECT_EQ(plain.substr(0, padded.size()), padded);
        EXPECT_EQ(std::strlen(plain.c_str()), length);  // the content ends at its first zero byte
    }
}

TEST(XmlEncryptOpenssl, WeEncipherOpensslDeciphers) {
    if (!opensslpeer::available()) GTEST_SKIP() << "no openssl binary";
    // A cipher object of its own does the enciphering, so this direction does not depend on the
    // key held by the static instance.
    CRijndael packer;
    const char zeroChain[16] = {};
    // ECB enciphers every block by itself, so the chain does not affect the result; the tests
    // further down pass null for it.
    packer.MakeKey(kTestKey, zeroChain, 16, 16);
    for (size_t length : kLengths) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string padded = zeroPadded(csvText(length));
        std::string cipher(padded.size(), '\0');
        packer.Encrypt(padded.data(), cipher.data(), padded.size(), CRijndael::ECB);
        const auto back =
            opensslpeer::run({"enc", "-d", "-aes-128-ecb", "-nopad", "-K", hex(std::string(kTestKey, 16))}, cipher);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(hex(*back), hex(padded));
    }
}

// The peer's files go into this process's own folder under the test framework's temporary folder, and go again.
TEST(XmlEncryptOpenssl, ThePeersScratchFilesStayInThisProcesssTempFolder) {
    if (!opensslpeer::available()) GTEST_SKIP() << "no openssl binary";
    namespace fs = std::filesystem;
    const fs::path scratch = opensslpeer::scratchDir();
    ASSERT_FALSE(scratch.empty());
    // TempDir ends in a separator, and parent_path on it strips just that, so both sides name the
    // same folder.
    EXPECT_EQ(scratch.parent_path(), fs::path(testing::TempDir()).parent_path());
    EXPECT_NE(scratch.filename().string().find("-" + std::to_string(getpid()) + "-"), std::string::npos) << scratch;
    // A real run comes first, so the emptiness below shows that its files were removed while the
    // folder itself stayed.
    ASSERT_TRUE(opensslpeer::run({"enc", "-aes-128-ecb", "-nopad", "-K", hex(std::string(kTestKey, 16))},
                                 zeroPadded("a"))
                    .has_value());
    EXPECT_TRUE(fs::is_directory(scratch));
    EXPECT_TRUE(fs::is_empty(scratch));
}

TEST(XmlEncryptBuffer, BytesAfterTheLastWholeBlockAreZero) {
    CHMXMLEncryptHelper::_instance.setKey(kTestKey);
    CRijndael packer;
    packer.MakeKey(kTestKey, nullptr, 16, 16);
    const std::string block = csvText(16);
    std::string cipher(16, '\0');
    packer.Encrypt(block.data(), cipher.data(), 16, CRijndael::ECB);
    struct Case {
        const char* name;
        std::string input;
        int length;
        std::string expected;  // length + 1 bytes
    };
    // The tails are filled with 0xAA, so bytes left untouched would show. For length 20 one whole
    // block is deciphered, and the 4 tail bytes plus the NUL slot give 5 zeros.
    const Case cases[] = {
        {"empty", "", 0, std::string(1, '\0')},
        {"short of a block", std::string(5, '\xAA'), 5, std::string(6, '\0')},
        {"a block and a tail", cipher + std::string(4, '\xAA'), 20, block + std::string(5, '\0')},
        {"exactly a block", cipher, 16, block + std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(decode(c.input, c.length)), hex(c.expected));
    }
}

TEST(XmlEncryptBuffer, NullBufferOrNegativeLengthIsLeftAlone) {
    unsigned char* none = nullptr;
    CHMXMLEncryptHelper::_instance.decodeBuffer(none, 32);
    EXPECT_EQ(none, nullptr);

    // Seventeen characters, one more than the 16 of the negative length, so any change to the
    // first block would show in the comparison.
    unsigned char* buffer = newCopy("abcdefghijklmnopq");
    unsigned char* const before = buffer;
    CHMXMLEncryptHelper::_instance.decodeBuffer(buffer, -16);
    EXPECT_EQ(buffer, before);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), "abcdefghijklmnopq");
    delete[] buffer;
}

// The static instance keeps its key between calls, so the first half needs a process in which
// kTestKey has not been set yet.
TEST(XmlEncryptKey, InstanceIsKeyedAtStartAndSetKeyReplacesTheKey) {
    // Keyed before any test code runs: a zero block deciphers to something, not to nothing.
    const std::string zeros(16, '\0');
    const std::string underContentKey = decode(zeros, 16).substr(0, 16);
    EXPECT_NE(underContentKey, zeros);

    CRijndael packer;
    packer.MakeKey(kTestKey, nullptr, 16, 16);
    const std::string text = csvText(32);
    std::string cipher(32, '\0');
    packer.Encrypt(text.data(), cipher.data(), 32, CRijndael::ECB);

    // Must stay ahead of setKey: the same cipher text fails under the starting key and deciphers
    // once the key is replaced.
    EXPECT_NE(decode(cipher, 32).substr(0, 32), text);
    CHMXMLEncryptHelper::_instance.setKey(kTestKey);
    EXPECT_EQ(decode(cipher, 32).substr(0, 32), text);
}
