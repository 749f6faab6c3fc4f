// CRijndael: Rijndael key schedule, table-driven rounds (a fast path for 16-byte blocks) and the chaining modes.
#include "data/rijndael.h"

#include <bit>
#include <cstring>

#include "engine/log.h"

namespace {

// GF(2^8) exponent and logarithm tables over the field polynomial 0x11B, generator 3.
struct Field {
    // Powers of the generator: alog[i] is 3 to the power i. Index 255 repeats index 0 (both 1), so
    // makeS can look up 255 - log without a wrap.
    std::array<uint8_t, 256> alog{};
    // Inverse of alog for 1..255. Zero has no logarithm, so log[0] just stays 0 and callers must
    // treat a zero byte separately.
    std::array<uint8_t, 256> log{};
};

constexpr Field makeField() {
    Field f;
    unsigned x = 1;
    for (int i = 0; i < 256; ++i) {
        f.alog[i] = static_cast<uint8_t>(x);
        // Multiplies x by 3 as x + 2x, where adding is XOR: 1, 3, 5, 0x0F, 0x11 and so on. The
        // next line folds a ninth bit back into the byte.
        x ^= x << 1;
        if (x & 0x100) x ^= 0x11B;
    }
    // Stops at 254: alog[255] is 1 again and would overwrite log[1] = 0 with 255.
    for (int i = 0; i < 255; ++i) f.log[f.alog[i]] = static_cast<uint8_t>(i);
    return f;
}

constexpr Field kField = makeField();

// Field product by adding logarithms modulo 255, since the powers of 3 repeat after 255 steps. For
// example mul(2, 0x80) is 0x1B: the shifted value 0x100 is reduced by 0x11B.
constexpr uint8_t mul(unsigned a, unsigned b) {
    if (a == 0 || b == 0) return 0;
    return kField.alog[(kField.log[a & 0xFF] + kField.log[b & 0xFF]) % 255];
}

constexpr std::array<uint8_t, 256> makeS() {
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i) {
        // The field inverse of 3^n is 3^(255 - n). Zero has no inverse and is mapped to 0 by
        // definition.
        unsigned inv = i == 0 ? 0u : kField.alog[255 - kField.log[i]];
        unsigned r = inv;
        // XORs the inverse with itself rotated left by 1 to 4 bits. For i = 1 the inverse is 1, r
        // becomes 0x1F, and the final XOR with 0x63 gives 0x7C.
        for (int k = 1; k <= 4; ++k) r ^= ((inv << k) | (inv >> (8 - k))) & 0xFF;
        s[i] = static_cast<uint8_t>(r ^ 0x63);
    }
    return s;
}

constexpr std::array<uint8_t, 256> kS = makeS();

constexpr std::array<uint8_t, 256> makeSi() {
    std::array<uint8_t, 256> si{};
    // The S-box maps the 256 bytes one to one, so this fills every slot; for example si[0x63] = 0
    // because kS[0] = 0x63.
    for (int i = 0; i < 256; ++i) si[kS[i]] = static_cast<uint8_t>(i);
    return si;
}

constexpr std::array<uint8_t, 256> kSi = makeSi();

constexpr uint32_t word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | uint32_t(b3);
}

// A column of coefficients (c0, c1, c2, c3) times a byte, rotated right by `rotation` bytes.
constexpr std::array<uint32_t, 256> makeColumnTable(const std::array<uint8_t, 256>* box, uint8_t c0, uint8_t c1,
                                                    uint8_t c2, uint8_t c3, int rotation) {
    std::array<uint32_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        uint8_t v = box ? (*box)[i] : static_cast<uint8_t>(i);
        uint32_t w = word(mul(c0, v), mul(c1, v), mul(c2, v), mul(c3, v));
        table[i] = rotation == 0 ? w : std::rotr(w, 8 * rotation);
    }
    return table;
}

// Round constants, each double the last in the field: 1, 2, 4 up to 0x80, then 0x1B. The longest
// schedule, a 16-byte key with 32-byte blocks, takes 29 of the 30.
constexpr std::array<uint8_t, 30> makeRcon() {
    std::array<uint8_t, 30> rcon{};
    rcon[0] = 1;
    for (int i = 1; i < 30; ++i) rcon[i] = mul(2, rcon[i - 1]);
    return rcon;
}

// Reads four bytes with the first one as the top byte on either byte order: 01 02 03 04 gives
// 0x01020304. The memcpy lets p have any alignment.
inline uint32_t load32(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap32(w);
    return w;
}

inline void store32(char* p, uint32_t w) {
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap32(w);
    std::memcpy(p, &w, 4);
}

// Works byte by byte at equal positions, so dst may be the same buffer as a or b.
inline void xorInto(char* dst, const char* a, const char* b, int n) {
    for (int i = 0; i < n; ++i) dst[i] = static_cast<char>(a[i] ^ b[i]);
}

bool validSize(int bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

}  // namespace

// These tables are built at compile time, so they are ready even for code that runs during static
// initialisation.
constinit const CRijndael::ByteTable CRijndael::sm_S = kS;
constinit const CRijndael::ByteTable CRijndael::sm_Si = kSi;
constinit const CRijndael::WordTable CRijndael::sm_T1 = makeColumnTable(&kS, 2, 1, 1, 3, 0);
constinit const CRijndael::WordTable CRijndael::sm_T2 = makeColumnTable(&kS, 2, 1, 1, 3, 1);
constinit const CRijndael::WordTable CRijndael::sm_T3 = makeColumnTable(&kS, 2, 1, 1, 3, 2);
constinit const CRijndael::WordTable CRijndael::sm_T4 = makeColumnTable(&kS, 2, 1, 1, 3, 3);
constinit const CRijndael::WordTable CRijndael::sm_T5 = makeColumnTable(&kSi, 0x0E, 0x09, 0x0D, 0x0B, 0);
constinit const CRijndael::WordTable CRijndael::sm_T6 = makeColumnTable(&kSi, 0x0E, 0x09, 0x0D, 0x0B, 1);
constinit const CRijndael::WordTable CRijndael::sm_T7 = makeColumnTable(&kSi, 0x0E, 0x09, 0x0D, 0x0B, 2);
constinit const CRijndael::WordTable CRijndael::sm_T8 = makeColumnTable(&kSi, 0x0E, 0x09, 0x0D, 0x0B, 3);
constinit const CRijndael::WordTable CRijndael::sm_U1 = makeColumnTable(nullptr, 0x0E, 0x09, 0x0D, 0x0B, 0);
constinit const CRijndael::WordTable CRijndael::sm_U2 = makeColumnTable(nullptr, 0x0E, 0x09, 0x0D, 0x0B, 1);
constinit const CRijndael::WordTable CRijndael::sm_U3 = makeColumnTable(nullptr, 0x0E, 0x09, 0x0D, 0x0B, 2);
constinit const CRijndael::WordTable CRijndael::sm_U4 = makeColumnTable(nullptr, 0x0E, 0x09, 0x0D, 0x0B, 3);
constinit const std::array<uint8_t, 256> CRijndael::sm_alog = kField.alog;
constinit const std::array<uint8_t, 256> CRijndael::sm_log = kField.log;
constinit const std::array<uint8_t, 30> CRijndael::sm_rcon = makeRcon();
// ShiftRows offsets of rows 0..3, [enciphering, deciphering], for 4, 6 and 8 words per block.
constinit const int CRijndael::sm_shifts[3][4][2] = {
    {{0, 0}, {1, 3}, {2, 2}, {3, 1}},
    {{0, 0}, {1, 5}, {2, 4}, {3, 3}},
    {{0, 0}, {1, 7}, {3, 5}, {4, 4}},
};

CRijndael::CRijndael() = default;

CRijndael::~CRijndael() {
    // Round keys are key material: do not leave them behind in freed memory.
    std::memset(m_Ke, 0, sizeof m_Ke);
    std::memset(m_Kd, 0, sizeof m_Kd);
    std::memset(tk, 0, sizeof tk);
}

void CRijndael::MakeKey(const char* key, const char* chain, int keyLength, int blockSize) {
    // Bad arguments return before any member changes, so a key set earlier stays in force.
    if (key == nullptr || !validSize(keyLength) || !validSize(blockSize)) {
        eng::log("### CRijndael MakeKey bad key or sizes (key %d, block %d) ###", keyLength, blockSize);
        return;
    }
    m_keylength = keyLength;
    m_blockSize = blockSize;
    // Clears all 32 bytes because a smaller block size copies fewer and would leave the end of an
    // earlier chain.
    std::memset(m_chain0, 0, sizeof m_chain0);
    if (chain != nullptr) std::memcpy(m_chain0, chain, blockSize);
    std::memcpy(m_chain, m_chain0, sizeof m_chain);

    const int KC = keyLength / 4;
    const int BC = blockSize / 4;
    // The round count follows the longer of key and block: 16-byte blocks get 10, 12 or 14 rounds
    // for keys of 16, 24 or 32 bytes.
    m_iROUNDS = (keyLength == 16 && blockSize == 16) ? 10 : (KC > BC ? KC : BC) + 6;

    std::memset(m_Ke, 0, sizeof m_Ke);
    std::memset(m_Kd, 0, sizeof m_Kd);
    // One block of key words for the initial XOR and one per round: 44 words for a 16-byte key and
    // block.
    const int roundKeyCount = (m_iROUNDS + 1) * BC;
    for (int i = 0; i < KC; ++i) tk[i] = load32(key + 4 * i);

    int t = 0;
    // Copies the working key into both schedules and stops when they are full, which can be
    // partway through tk. The deciphering schedule takes the rounds in reverse: with 10 rounds and
    // 4-word blocks, word 4 goes to m_Ke[1][0] and m_Kd[9][0].
    auto place = [&] {
        for (int j = 0; j < KC && t < roundKeyCount; ++j, ++t) {
            m_Ke[t / BC][t % BC] = tk[j];
            m_Kd[m_iROUNDS - t / BC][t % BC] = tk[j];
        }
    };
    place();
    int rcon = 0;
    while (t < roundKeyCount) {
        uint32_t tt = tk[KC - 1];
        // The last key word is rotated left by one byte, substituted and XORed into the first,
        // with the round constant in the top byte.
        tk[0] ^= (uint32_t(sm_S[(tt >> 16) & 0xFF]) << 24) ^ (uint32_t(sm_S[(tt >> 8) & 0xFF]) << 16) ^
                 (uint32_t(sm_S[tt & 0xFF]) << 8) ^ uint32_t(sm_S[tt >> 24]) ^ (uint32_t(sm_rcon[rcon++]) << 24);
        if (KC != 8) {
            // Must run upwards: each word takes in its already updated neighbour.
            for (int i = 1; i < KC; ++i) tk[i] ^= tk[i - 1];
        } else {
            for (int i = 1; i < KC / 2; ++i) tk[i] ^= tk[i - 1];
            tt = tk[KC / 2 - 1];
            // 32-byte keys substitute once more at the middle word, this time without rotation or
            // round constant.
            tk[KC / 2] ^= uint32_t(sm_S[tt & 0xFF]) ^ (uint32_t(sm_S[(tt >> 8) & 0xFF]) << 8) ^
                          (uint32_t(sm_S[(tt >> 16) & 0xFF]) << 16) ^ (uint32_t(sm_S[tt >> 24]) << 24);
            for (int i = KC / 2 + 1; i < KC; ++i) tk[i] ^= tk[i - 1];
        }
        place();
    }
    // Equivalent inverse cipher: inverse column mixing on every deciphering round key but the outer two.
    for (int r = 1; r < m_iROUNDS; ++r) {
        for (int j = 0; j < BC; ++j) {
            uint32_t w = m_Kd[r][j];
            // T5 to T8 mix the columns before the round key is XORed in, so the key must be mixed
            // the same way for the result to match. The tables U1 to U4 do this without
            // substitution.
            m_Kd[r][j] = sm_U1[w >> 24] ^ sm_U2[(w >> 16) & 0xFF] ^ sm_U3[(w >> 8) & 0xFF] ^ sm_U4[w & 0xFF];
        }
    }
    std::memset(tk, 0, sizeof tk);
    m_bKeyInit = true;
}

// CBC and CFB carry m_chain on from one call to the next. Call this before starting an independent
// message, or before deciphering with the same object what it has just enciphered.
void CRijndael::ResetChain() { std::memcpy(m_chain, m_chain0, sizeof m_chain); }

// Expects a ready key made for 16-byte blocks and checks neither; EncryptBlock does. All input is
// loaded before any output is stored, so in and out may be the same.
void CRijndael::DefEncryptBlock(const char* in, char* out) {
    const uint32_t* k = m_Ke[0];
    uint32_t t0 = load32(in) ^ k[0];
    uint32_t t1 = load32(in + 4) ^ k[1];
    uint32_t t2 = load32(in + 8) ^ k[2];
    uint32_t t3 = load32(in + 12) ^ k[3];
    for (int r = 1; r < m_iROUNDS; ++r) {
        k = m_Ke[r];
        // Row shifting is done by choosing the source words: column 0 takes its bytes from t0, t1,
        // t2 and t3. All four results are computed before any t changes, since each word feeds
        // every column.
        const uint32_t a0 = sm_T1[t0 >> 24] ^ sm_T2[(t1 >> 16) & 0xFF] ^ sm_T3[(t2 >> 8) & 0xFF] ^ sm_T4[t3 & 0xFF] ^ k[0];
        const uint32_t a1 = sm_T1[t1 >> 24] ^ sm_T2[(t2 >> 16) & 0xFF] ^ sm_T3[(t3 >> 8) & 0xFF] ^ sm_T4[t0 & 0xFF] ^ k[1];
        const uint32_t a2 = sm_T1[t2 >> 24] ^ sm_T2[(t3 >> 16) & 0xFF] ^ sm_T3[(t0 >> 8) & 0xFF] ^ sm_T4[t1 & 0xFF] ^ k[2];
        const uint32_t a3 = sm_T1[t3 >> 24] ^ sm_T2[(t0 >> 16) & 0xFF] ^ sm_T3[(t1 >> 8) & 0xFF] ^ sm_T4[t2 & 0xFF] ^ k[3];
        t0 = a0;
        t1 = a1;
        t2 = a2;
        t3 = a3;
    }
    k = m_Ke[m_iROUNDS];
    // The last round has no column mixing, so it uses the plain S-box instead of the T tables.
    auto last = [](uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3) {
        return (uint32_t(sm_S[w0 >> 24]) << 24) | (uint32_t(sm_S[(w1 >> 16) & 0xFF]) << 16) |
               (uint32_t(sm_S[(w2 >> 8) & 0xFF]) << 8) | uint32_t(sm_S[w3 & 0xFF]);
    };
    store32(out, last(t0, t1, t2, t3) ^ k[0]);
    store32(out + 4, last(t1, t2, t3, t0) ^ k[1]);
    store32(out + 8, last(t2, t3, t0, t1) ^ k[2]);
    store32(out + 12, last(t3, t0, t1, t2) ^ k[3]);
}

// Same shape and preconditions as DefEncryptBlock, with m_Kd already in reverse round order. The
// source words run backwards (t0, t3, t2, t1) to undo the row shift.
void CRijndael::DefDecryptBlock(const char* in, char* out) {
    const uint32_t* k = m_Kd[0];
    uint32_t t0 = load32(in) ^ k[0];
    uint32_t t1 = load32(in + 4) ^ k[1];
    uint32_t t2 = load32(in + 8) ^ k[2];
    uint32_t t3 = load32(in + 12) ^ k[3];
    for (int r = 1; r < m_iROUNDS; ++r) {
        k = m_Kd[r];
        const uint32_t a0 = sm_T5[t0 >> 24] ^ sm_T6[(t3 >> 16) & 0xFF] ^ sm_T7[(t2 >> 8) & 0xFF] ^ sm_T8[t1 & 0xFF] ^ k[0];
        const uint32_t a1 = sm_T5[t1 >> 24] ^ sm_T6[(t0 >> 16) & 0xFF] ^ sm_T7[(t3 >> 8) & 0xFF] ^ sm_T8[t2 & 0xFF] ^ k[1];
        const uint32_t a2 = sm_T5[t2 >> 24] ^ sm_T6[(t1 >> 16) & 0xFF] ^ sm_T7[(t0 >> 8) & 0xFF] ^ sm_T8[t3 & 0xFF] ^ k[2];
        const uint32_t a3 = sm_T5[t3 >> 24] ^ sm_T6[(t2 >> 16) & 0xFF] ^ sm_T7[(t1 >> 8) & 0xFF] ^ sm_T8[t0 & 0xFF] ^ k[3];
        t0 = a0;
        t1 = a1;
        t2 = a2;
        t3 = a3;
    }
    k = m_Kd[m_iROUNDS];
    auto last = [](uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3) {
        return (uint32_t(sm_Si[w0 >> 24]) << 24) | (uint32_t(sm_Si[(w1 >> 16) & 0xFF]) << 16) |
               (uint32_t(sm_Si[(w2 >> 8) & 0xFF]) << 8) | uint32_t(sm_Si[w3 & 0xFF]);
    };
    store32(out, last(t0, t3, t2, t1) ^ k[0]);
    store32(out + 4, last(t1, t0, t3, t2) ^ k[1]);
    store32(out + 8, last(t2, t1, t0, t3) ^ k[2]);
    store32(out + 12, last(t3, t2, t1, t0) ^ k[3]);
}

void CRijndael::EncryptBlock(const char* in, char* out) {
    // Without a key this returns silently and leaves out untouched.
    if (!m_bKeyInit) return;
    if (m_blockSize == 16) {
        DefEncryptBlock(in, out);
        return;
    }
    const int BC = m_blockSize / 4;
    const int SC = BC == 4 ? 0 : (BC == 6 ? 1 : 2);
    // Row offsets depend on the block size: 1, 2, 3 columns for 24-byte blocks, but 1, 3, 4 for
    // 32-byte ones.
    const int s1 = sm_shifts[SC][1][0], s2 = sm_shifts[SC][2][0], s3 = sm_shifts[SC][3][0];
    // t and a are members shared with DecryptBlock, so these block sizes must not be processed on
    // one object from two threads at once.
    for (int i = 0; i < BC; ++i) t[i] = load32(in + 4 * i) ^ m_Ke[0][i];
    for (int r = 1; r < m_iROUNDS; ++r) {
        for (int i = 0; i < BC; ++i) {
            a[i] = sm_T1[t[i] >> 24] ^ sm_T2[(t[(i + s1) % BC] >> 16) & 0xFF] ^ sm_T3[(t[(i + s2) % BC] >> 8) & 0xFF] ^
                   sm_T4[t[(i + s3) % BC] & 0xFF] ^ m_Ke[r][i];
        }
        // Copied only after the whole round, because later columns still read the old values of t.
        std::memcpy(t, a, 4 * BC);
    }
    for (int i = 0; i < BC; ++i) {
        const uint32_t w = (uint32_t(sm_S[t[i] >> 24]) << 24) | (uint32_t(sm_S[(t[(i + s1) % BC] >> 16) & 0xFF]) << 16) |
                           (uint32_t(sm_S[(t[(i + s2) % BC] >> 8) & 0xFF]) << 8) | uint32_t(sm_S[t[(i + s3) % BC] & 0xFF]);
        store32(out + 4 * i, w ^ m_Ke[m_iROUNDS][i]);
    }
}

void CRijndael::DecryptBlock(const char* in, char* out) {
    if (!m_bKeyInit) return;
    if (m_blockSize == 16) {
        DefDecryptBlock(in, out);
        return;
    }
    const int BC = m_blockSize / 4;
    const int SC = BC == 4 ? 0 : (BC == 6 ? 1 : 2);
    // The deciphering offsets complete the enciphering ones to BC: for 32-byte blocks 7, 5, 4
    // against 1, 3, 4.
    const int s1 = sm_shifts[SC][1][1], s2 = sm_shifts[SC][2][1], s3 = sm_shifts[SC][3][1];
    for (int i = 0; i < BC; ++i) t[i] = load32(in + 4 * i) ^ m_Kd[0][i];
    for (int r = 1; r < m_iROUNDS; ++r) {
        for (int i = 0; i < BC; ++i) {
            a[i] = sm_T5[t[i] >> 24] ^ sm_T6[(t[(i + s1) % BC] >> 16) & 0xFF] ^ sm_T7[(t[(i + s2) % BC] >> 8) & 0xFF] ^
                   sm_T8[t[(i + s3) % BC] & 0xFF] ^ m_Kd[r][i];
        }
        std::memcpy(t, a, 4 * BC);
    }
    for (int i = 0; i < BC; ++i) {
        const uint32_t w = (uint32_t(sm_Si[t[i] >> 24]) << 24) | (uint32_t(sm_Si[(t[(i + s1) % BC] >> 16) & 0xFF]) << 16) |
                           (uint32_t(sm_Si[(t[(i + s2) % BC] >> 8) & 0xFF]) << 8) | uint32_t(sm_Si[t[(i + s3) % BC] & 0xFF]);
        store32(out + 4 * i, w ^ m_Kd[m_iROUNDS][i]);
    }
}

void CRijndael::Encrypt(const char* in, char* out, size_t n, int mode) {
    if (!m_bKeyInit) {
        eng::log("### CRijndael Encrypt without a key ###");
        return;
    }
    if (in == nullptr || out == nullptr) return;
    const int bs = m_blockSize;
    // Rounds down: 40 bytes with 16-byte blocks make 2 blocks, and the last 8 bytes of out are not
    // written.
    const size_t blocks = n / size_t(bs);
    char buf[MAX_BLOCK];
    for (size_t b = 0; b < blocks; ++b, in += bs, out += bs) {
        if (mode == CBC) {
            // CBC: the plaintext is XORed with the previous cipher block and then enciphered. The
            // result lands in m_chain, ready for the next block or the next call.
            xorInto(buf, m_chain, in, bs);
            EncryptBlock(buf, m_chain);
            std::memcpy(out, m_chain, bs);
        } else if (mode == CFB) {
            // CFB with whole-block feedback: the enciphered chain is XORed with the plaintext, and
            // that cipher block becomes the new chain.
            EncryptBlock(m_chain, buf);
            xorInto(m_chain, buf, in, bs);
            std::memcpy(out, m_chain, bs);
        } else {
            EncryptBlock(in, out);
        }
    }
}

void CRijndael::Decrypt(const char* in, char* out, size_t n, int mode) {
    if (!m_bKeyInit) {
        eng::log("### CRijndael Decrypt without a key ###");
        return;
    }
    if (in == nullptr || out == nullptr) return;
    const int bs = m_blockSize;
    const size_t blocks = n / size_t(bs);
    // The key and block size are checked once here, so the loop can call the fast path directly.
    if (mode != CBC && mode != CFB && bs == 16) {
        // Stage files take this path: whole files, ECB, 16-byte blocks.
        for (size_t b = 0; b < blocks; ++b) DefDecryptBlock(in + 16 * b, out + 16 * b);
        return;
    }
    char buf[MAX_BLOCK];
    char saved[MAX_BLOCK];
    for (size_t b = 0; b < blocks; ++b, in += bs, out += bs) {
        if (mode == CBC) {
            // Keeps the cipher block, which is the next chain value, because writing out destroys
            // it when both buffers are the same.
            std::memcpy(saved, in, bs);
            DecryptBlock(in, buf);
            // Needs the previous cipher block, so m_chain may only be replaced afterwards.
            xorInto(out, buf, m_chain, bs);
            std::memcpy(m_chain, saved, bs);
        } else if (mode == CFB) {
            std::memcpy(saved, in, bs);
            // CFB deciphers with EncryptBlock too: both directions XOR with the same enciphered
            // chain.
            EncryptBlock(m_chain, buf);
            xorInto(out, buf, saved, bs);
            std::memcpy(m_chain, saved, bs);
        } else {
            // ECB reaches this only with 24- or 32-byte blocks.
            DecryptBlock(in, out);
        }
    }
}
