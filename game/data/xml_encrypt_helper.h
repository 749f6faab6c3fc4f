// CHMXMLEncryptHelper: deciphers stage files (AES-128, ECB, zero-padded) in memory with the content key.
#pragma once

#include "data/rijndael.h"

class CHMXMLEncryptHelper {
public:
    // The one helper, keyed with the build's content key during static initialisation.
    static CHMXMLEncryptHelper _instance;

    // Replaces `buffer` (allocated with new[]) by a new[] buffer of length + 1 bytes holding the
    // deciphered length / 16 whole blocks. Bytes after the last whole block, and the byte at
    // `length`, are zero. A null buffer or a negative length leaves the buffer as it is.
    void decodeBuffer(unsigned char*& buffer, int length);

    // Re-keys the instance with another 16-byte AES-128 key. Only for tests and the content
    // packer, which work with keys of their own; the game itself never calls it.
    void setKey(const char key[16]);

private:
    CHMXMLEncryptHelper();
    CHMXMLEncryptHelper(const CHMXMLEncryptHelper&) = delete;
    CHMXMLEncryptHelper& operator=(const CHMXMLEncryptHelper&) = delete;

    CRijndael m_rijndael;
};
