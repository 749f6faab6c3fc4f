// CRijndael: the Rijndael block cipher (AES with 16-byte blocks) with ECB, CBC and CFB modes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class CRijndael {
public:
    enum { ECB = 0, CBC = 1, CFB = 2 };
    enum { MAX_ROUNDS = 14, MAX_BC = 8, MAX_KC = 8, MAX_BLOCK = 32 };

    CRijndael();
    virtual ~CRijndael();

    // Keys the cipher. keyLength and blockSize are 16, 24 or 32 bytes; blockSize bytes of chain
    // become the initial and current chain block (a null chain counts as zeros).
    void MakeKey(const char* key, const char* chain, int keyLength = 16, int blockSize = 16);

    // One block of the current block size.
    void EncryptBlock(const char* in, char* out);
    void DecryptBlock(const char* in, char* out);
    // The 16-byte block fast path.
    void DefEncryptBlock(const char* in, char* out);
    void DefDecryptBlock(const char* in, char* out);

    // n / block size whole blocks; trailing bytes are left as they are. Mode 1 CBC, 2 CFB, anything
    // else ECB. in and out may be the same buffer.
    void Encrypt(const char* in, char* out, size_t n, int mode = ECB);
    void Decrypt(const char* in, char* out, size_t n, int mode = ECB);

    bool isKeyReady() const { return m_bKeyInit; }
    int getKeyLength() const { return m_keylength; }
    int getBlockSize() const { return m_blockSize; }
    int getRounds() const { return m_iROUNDS; }
    // Back to the chain given to MakeKey.
    void ResetChain();

    using ByteTable = std::array<uint8_t, 256>;
    using WordTable = std::array<uint32_t, 256>;
    static const ByteTable sm_S;
    static const ByteTable sm_Si;
    static const WordTable sm_T1, sm_T2, sm_T3, sm_T4;  // enciphering rounds
    static const WordTable sm_T5, sm_T6, sm_T7, sm_T8;  // deciphering rounds
    static const WordTable sm_U1, sm_U2, sm_U3, sm_U4;  // inverse column mixing of round keys
    static const std::array<uint8_t, 256> sm_alog;
    static const std::array<uint8_t, 256> sm_log;
    static const std::array<uint8_t, 30> sm_rcon;
    static const int sm_shifts[3][4][2];

private:
    bool m_bKeyInit = false;
    uint32_t m_Ke[MAX_ROUNDS + 1][MAX_BC] = {};
    uint32_t m_Kd[MAX_ROUNDS + 1][MAX_BC] = {};
    int m_keylength = 0;
    int m_blockSize = 0;
    int m_iROUNDS = 0;
    char m_chain0[MAX_BLOCK] = {};
    char m_chain[MAX_BLOCK] = {};
    // Scratch of the key schedule and the general block operations.
    uint32_t tk[MAX_KC] = {};
    uint32_t a[MAX_BC] = {};
    uint32_t t[MAX_BC] = {};
};
