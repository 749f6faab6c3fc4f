// Tests of CRijndael: published AES vectors, wider Rijndael keys and blocks, chaining modes, an openssl peer.
#include "data/rijndael.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "openssl_peer.h"

using opensslpeer::hex;
using opensslpeer::unhex;

namespace {

// Keys CRijndael with fixed patterns and compares its output with published AES vectors, its own
// inverse, hand-made first blocks of CBC and CFB, and the openssl program. keyed() builds a
// cipher; encrypt() and decrypt() run whole strings through it by reference, so the chain one call
// leaves behind is where the next one starts. A test that needs the chain at its start makes a new
// cipher or calls MakeKey again, while ECB leaves the chain alone. kChain has 32 characters to
// fill the widest block; narrower blocks take its first bytes.
constexpr char kChain[33] = "chain-block-0123456789abcdefghij";

// 37 is odd, so i * 37 gives 256 different low bytes before it repeats. The strings used here are
// at most 96 bytes, so no two blocks in one are equal. Seed 1 starts 112, 149, 186.
std::string pattern(size_t n, int seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char((i * 37 + size_t(seed) * 101 + 11) & 0xFF);
    return s;
}

// The output has the size of the input and starts as zeros, so a tail shorter than a block would
// come back as zeros: the cipher writes whole blocks. A CBC or CFB call moves the chain of the
// caller's object on.
std::string encrypt(CRijndael& c, const std::string& in, int mode) {
    std::string out(in.size(), '\0');
    c.Encrypt(in.data(), out.data(), in.size(), mode);
    return out;
}

std::string decrypt(CRijndael& c, const std::string& in, int mode) {
    std::string out(in.size(), '\0');
    c.Decrypt(in.data(), out.data(), in.size(), mode);
    return out;
}

// Sizes are in bytes. The chain is passed as a bare pointer without a length, so it must hold at
// least blockSize bytes.
CRijndael keyed(const std::string& key, int blockSize = 16, const char* chain = kChain) {
    CRijndael c;
    c.MakeKey(key.data(), chain, int(key.size()), blockSize);
    return c;
}

}  // namespace

// ---- AES (16-byte blocks) against the published vectors ----

TEST(RijndaelAes, PublishedVectorsEncipherAndDecipher) {
    struct Case {
        const char* name;
        const char* key;
        const char* plain;
        const char* cipher;
        int rounds;
    };
    const Case cases[] = {
        {"FIPS-197 C.1 AES-128", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a", 10},
        {"FIPS-197 B AES-128", "2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
         "3925841d02dc09fbdc118597196a0b32", 10},
        {"FIPS-197 C.2 AES-192", "000102030405060708090a0b0c0d0e0f1011121314151617",
         "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191", 12},
        {"FIPS-197 C.3 AES-256", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRijndael aes = keyed(unhex(c.key));
        // With 16-byte blocks the key alone sets the rounds, key bytes / 4 + 6: 16 gives 10, 24
        // gives 12, 32 gives 14.
        EXPECT_EQ(aes.getRounds(), c.rounds);
        // ECB on a single block is the bare cipher with no chain value mixed in, so the vector
        // applies whatever kChain holds.
        EXPECT_EQ(hex(encrypt(aes, unhex(c.plain), CRijndael::ECB)), c.cipher);
        EXPECT_EQ(hex(decrypt(aes, unhex(c.cipher), CRijndael::ECB)), c.plain);
        // The single-block entry points give the same.
        std::string out(16, '\0');
        // The string from unhex() lives until the end of this statement, so its data() stays valid
        // during the call.
        aes.DecryptBlock(unhex(c.cipher).data(), out.data());
        EXPECT_EQ(hex(out), c.plain);
    }
}

// ---- Rijndael with wider keys and blocks ----

TEST(RijndaelWide, EveryKeyAndBlockSizeRoundTripsAndDiffuses) {
    for (int keyLength : {16, 24, 32}) {
        for (int blockSize : {16, 24, 32}) {
            SCOPED_TRACE("key " + std::to_string(keyLength) + " block " + std::to_string(blockSize));
            CRijndael c = keyed(pattern(size_t(keyLength), keyLength), blockSize);
            // The larger of key and block decides the rounds. A 16-byte key with a 32-byte block
            // counts 8 words and so 14 rounds, where the same key with a 16-byte block has 10.
            const int words = (keyLength > blockSize ? keyLength : blockSize) / 4;
            EXPECT_EQ(c.getRounds(), words + 6);
            EXPECT_EQ(c.getBlockSize(), blockSize);

            const std::string plain = pattern(size_t(blockSize) * 3, blockSize);
            const std::string cipher = encrypt(c, plain, CRijndael::ECB);
            EXPECT_EQ(decrypt(c, cipher, CRijndael::ECB), plain);

            // One flipped input byte reaches every column of the block (rows are shifted across columns).
            std::string flipped = plain;
            flipped[0] = char(flipped[0] ^ 1);
            const std::string other = encrypt(c, flipped, CRijndael::ECB);
            for (int w = 0; w < blockSize / 4; ++w) {
                SCOPED_TRACE("word " + std::to_string(w));
                // Key and text are fixed, so two words that happened to match would fail on every
                // run, not now and then.
                EXPECT_NE(cipher.substr(size_t(4 * w), 4), other.substr(size_t(4 * w), 4));
            }
            EXPECT_EQ(cipher.substr(size_t(blockSize)), other.substr(size_t(blockSize)));  // ECB: other blocks alone
        }
    }
}

// 32 bytes are two narrow blocks or one wide block, so both results have the same length and
// differ by content, not by size.
TEST(RijndaelWide, BlockSizeChangesTheCipher) {
    const std::string key = pattern(16, 1);
    CRijndael narrow = keyed(key, 16);
    CRijndael wide = keyed(key, 32);
    const std::string plain = pattern(32, 2);
    EXPECT_NE(encrypt(narrow, plain, CRijndael::ECB), encrypt(wide, plain, CRijndael::ECB));
}

// ---- chaining modes ----

TEST(RijndaelModes, ChainCarriesOverBetweenCallsAndMakeKeyResetsIt) {
    for (int blockSize : {16, 32}) {
        for (int mode : {int(CRijndael::CBC), int(CRijndael::CFB)}) {
            SCOPED_TRACE("block " + std::to_string(blockSize) + " mode " + std::to_string(mode));
            const std::string key = pattern(16, 7);
            const size_t bs = size_t(blockSize);
            const std::string plain = pattern(bs * 4, 3);

            CRijndael whole = keyed(key, blockSize);
            const std::string once = encrypt(whole, plain, mode);

            CRijndael parts = keyed(key, blockSize);
            // Pieces of one, two and one blocks. If a call started again from kChain, the second
            // piece would already differ from the text enciphered in one go.
            std::string split = encrypt(parts, plain.substr(0, bs), mode);
            split += encrypt(parts, plain.substr(bs, bs * 2), mode);
            split += encrypt(parts, plain.substr(bs * 3), mode);
            EXPECT_EQ(split, once);
            // Equal plain blocks encipher differently once chained.
            const std::string same(bs * 2, 'x');
            // A new cipher is needed because the chain of the earlier ones has moved past kChain.
            CRijndael fresh = keyed(key, blockSize);
            const std::string chained = encrypt(fresh, same, mode);
            EXPECT_NE(chained.substr(0, bs), chained.substr(bs));

            // The first block follows the definition of the mode.
            CRijndael ecb = keyed(key, blockSize);
            std::string first(bs, '\0');
            if (mode == CRijndael::CBC) {
                std::string mixed(bs, '\0');
                for (size_t i = 0; i < bs; ++i) mixed[i] = char(plain[i] ^ kChain[i]);
                ecb.EncryptBlock(mixed.data(), first.data());
            } else {
                ecb.EncryptBlock(kChain, first.data());
                for (size_t i = 0; i < bs; ++i) first[i] = char(first[i] ^ plain[i]);
            }
            EXPECT_EQ(once.substr(0, bs), first);

            // Deciphering in pieces, in place, gives the text back.
            CRijndael back = keyed(key, blockSize);
            std::string text = once;
            // In place, writing the plain block destroys the cipher block that the next one is
            // chained to, so Decrypt has to keep a copy first. One block and then three also
            // checks that the chain carries over when deciphering.
            back.Decrypt(text.data(), text.data(), bs, mode);
            back.Decrypt(text.data() + bs, text.data() + bs, bs * 3, mode);
            EXPECT_EQ(text, plain);

            // MakeKey starts the chain again; ECB in between neither uses nor moves it.
            whole.MakeKey(key.data(), kChain, 16, blockSize);
            encrypt(whole, plain, CRijndael::ECB);
            EXPECT_EQ(encrypt(whole, plain, mode), once);
        }
    }
}

TEST(RijndaelModes, OnlyWholeBlocksAreWritten) {
    CRijndael c = keyed(pattern(16, 4));
    // written is n rounded down to a multiple of 16: 47 bytes hold two blocks, so 32 are written
    // and 15 dropped.
    struct Case {
        size_t n;
        size_t written;
    };
    for (const Case& k : {Case{0, 0}, Case{15, 0}, Case{16, 16}, Case{20, 16}, Case{47, 32}}) {
        for (int mode : {int(CRijndael::ECB), int(CRijndael::CBC), int(CRijndael::CFB), 7}) {
            SCOPED_TRACE("n " + std::to_string(k.n) + " mode " + std::to_string(mode));
            const std::string plain = pattern(48, 5);
            // The buffer is longer than n in every case, so a write past the last whole block
            // shows up as a changed '#'.
            std::string out(48, '#');
            c.Encrypt(plain.data(), out.data(), k.n, mode);
            EXPECT_EQ(out.substr(k.written), std::string(48 - k.written, '#'));
            if (k.written > 0) {
                EXPECT_NE(out.substr(0, 16), std::string(16, '#'));
            }
            c.ResetChain();
        }
    }
}

TEST(RijndaelModes, UnknownModeIsEcb) {
    CRijndael c = keyed(pattern(16, 6));
    const std::string plain = pattern(32, 8);
    // One object serves both calls because ECB has no chain. Were 5 taken for a chaining mode, the
    // kChain value would make the results differ.
    EXPECT_EQ(encrypt(c, plain, 5), encrypt(c, plain, CRijndael::ECB));
    // The text was never enciphered, which does not matter: a block cipher can decipher any block.
    EXPECT_EQ(decrypt(c, plain, -1), decrypt(c, plain, CRijndael::ECB));
}

TEST(RijndaelMisuse, UnkeyedOrBadSizesWriteNothingAndSayWhy) {
    struct Case {
        const char* name;
        int keyLength;
        int blockSize;
        bool nullKey;
    };
    const Case cases[] = {
        {"never keyed", 0, 0, false},
        {"key length 17", 17, 16, false},
        {"block size 20", 16, 20, false},
        {"null key", 16, 16, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::LogCapture::instance().clear();
        CRijndael c;
        // The key buffer is 32 bytes, so a length of 17 still lies within it and the refusal is
        // about the size alone.
        const std::string key = pattern(32, 9);
        if (k.keyLength != 0) c.MakeKey(k.nullKey ? nullptr : key.data(), kChain, k.keyLength, k.blockSize);
        EXPECT_FALSE(c.isKeyReady());
        std::string out(32, '#');
        const std::string plain = pattern(32, 1);
        c.Encrypt(plain.data(), out.data(), 32, CRijndael::ECB);
        c.Decrypt(plain.data(), out.data(), 32, CRijndael::CBC);
        EXPECT_EQ(out, std::string(32, '#'));
        // When MakeKey was not called, the two messages can come only from Encrypt and Decrypt.
        // The bound is a minimum because a refused MakeKey may add its own.
        EXPECT_GE(eng::LogCapture::instance().count("CRijndael"), 2u);
    }
}

// ---- agreement with openssl for the chaining modes ----

TEST(RijndaelOpenssl, CbcAndCfbAgreeWithOpenssl) {
    if (!opensslpeer::available()) GTEST_SKIP() << "no openssl binary";
    const std::string key = pattern(16, 12);
    const std::string plain = pattern(64, 13);
    // 16 bytes, the block size keyed() uses by default, so both sides start from the same chain.
    const std::string iv(kChain, 16);
    struct Case {
        const char* cipherName;
        int mode;
    };
    for (const Case& k : {Case{"-aes-128-cbc", CRijndael::CBC}, Case{"-aes-128-cfb", CRijndael::CFB}}) {
        SCOPED_TRACE(k.cipherName);
        CRijndael ours = keyed(key);
        // Enciphered here in two calls but by openssl in one, so agreement also depends on the
        // chain being carried over.
        std::string cipher = encrypt(ours, plain.substr(0, 32), k.mode);
        cipher += encrypt(ours, plain.substr(32), k.mode);
        // -nopad keeps the lengths equal: 64 bytes are four whole blocks, and padding in CBC would
        // add a fifth, giving 80.
        const auto theirs = opensslpeer::run({"enc", k.cipherName, "-nopad", "-K", hex(key), "-iv", hex(iv)}, plain);
        ASSERT_TRUE(theirs.has_value());
        EXPECT_EQ(hex(cipher), hex(*theirs));
        // The other direction: openssl deciphers what CRijndael made. Padding must be off here
        // too, as the text carries none.
        const auto back =
            opensslpeer::run({"enc", "-d", k.cipherName, "-nopad", "-K", hex(key), "-iv", hex(iv)}, cipher);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, plain);
    }
}
