// Stage-file enciphering: zero padding to whole 16-byte blocks, then AES-128 ECB, no header.
#pragma once

#include <string>
#include <string_view>

namespace contentpack {

inline constexpr size_t kCipherBlock = 16;

// The stored form of a stage file. A length that is already a multiple of 16 gets no padding;
// an empty text stays empty. `key` is 16 bytes (no terminator needed).
std::string encipherStage(std::string_view plain, const char* key);

}  // namespace contentpack
