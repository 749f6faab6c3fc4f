// CHMXMLEncryptHelper: the static stage-file decipherer.
#include "data/xml_encrypt_helper.h"

#include <cstring>

#include "content_key.h"

namespace {
// ECB does not chain; MakeKey still wants a chain block.
constexpr char kZeroChain[16] = {};
}  // namespace

CHMXMLEncryptHelper CHMXMLEncryptHelper::_instance;

CHMXMLEncryptHelper::CHMXMLEncryptHelper() { setKey(lumareef::kContentKey); }

void CHMXMLEncryptHelper::setKey(const char key[16]) { m_rijndael.MakeKey(key, kZeroChain, 16, 16); }

void CHMXMLEncryptHelper::decodeBuffer(unsigned char*& buffer, int length) {
    if (buffer == nullptr || length < 0) return;
    auto* decoded = new unsigned char[size_t(length) + 1];
    const size_t whole = size_t(length) / 16 * 16;
    m_rijndael.Decrypt(reinterpret_cast<const char*>(buffer), reinterpret_cast<char*>(decoded), whole, CRijndael::ECB);
    // A tail shorter than a block is not deciphered: zero it, and the caller's NUL slot with it,
    // so the content ends cleanly.
    std::memset(decoded + whole, 0, size_t(length) + 1 - whole);
    delete[] buffer;
    buffer = decoded;
}
