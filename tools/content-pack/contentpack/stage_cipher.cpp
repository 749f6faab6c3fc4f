// Stage-file enciphering with the game's own Rijndael, so packer and reader agree by construction.
#include "contentpack/stage_cipher.h"

#include "data/rijndael.h"

namespace contentpack {

std::string encipherStage(std::string_view plain, const char* key) {
    std::string padded(plain);
    padded.append((kCipherBlock - padded.size() % kCipherBlock) % kCipherBlock, '\0');
    // ECB ignores the chain, but MakeKey wants one.
    constexpr char zeroChain[kCipherBlock] = {};
    CRijndael cipher;
    cipher.MakeKey(key, zeroChain, int(kCipherBlock), int(kCipherBlock));
    std::string out(padded.size(), '\0');
    cipher.Encrypt(padded.data(), out.data(), padded.size(), CRijndael::ECB);
    return out;
}

}  // namespace contentpack
