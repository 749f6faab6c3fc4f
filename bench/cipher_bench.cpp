// Stage-file deciphering speed: CHMXMLEncryptHelper::decodeBuffer on 1 MB beside OpenSSL's software AES-128-ECB.
// Target: decodeBuffer at least half of OpenSSL's speed with OpenSSL's AES instructions masked.
//
// Bench BM_DecodeBuffer1MB: deciphering 1 MB of stage file through the game's decipherer. Target: at least half of
//     OpenSSL's speed.
// Bench BM_RijndaelDecryptEcb1MB: the same through its cipher alone.
// Bench BM_OpenSslAes128EcbDecrypt1MB: OpenSSL's software AES-128-ECB on 1 MB, its AES instructions masked.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/rijndael.h"
#include "data/xml_encrypt_helper.h"

namespace {

constexpr int kBytes = 1 << 20;
constexpr unsigned char kBenchKey[16] = {'B', 'e', 'n', 'c', 'h', 'K', 'e', 'y', '-', '0', '1', '2', '3', '4', '5', '6'};

std::vector<unsigned char> sampleCipherText() {
    std::vector<unsigned char> bytes(kBytes);
    for (int i = 0; i < kBytes; ++i) bytes[size_t(i)] = static_cast<unsigned char>((i * 131 + 7) ^ (i >> 9));
    return bytes;
}

// The game's path: a fresh buffer per file, deciphered whole (allocation included).
void BM_DecodeBuffer1MB(benchmark::State& state) {
    CHMXMLEncryptHelper::_instance.setKey(reinterpret_cast<const char*>(kBenchKey));
    const std::vector<unsigned char> source = sampleCipherText();
    auto* buffer = new unsigned char[kBytes + 1];
    std::memcpy(buffer, source.data(), kBytes);
    for (auto _ : state) {
        // Deciphering the previous output again costs the same as deciphering a file.
        CHMXMLEncryptHelper::_instance.decodeBuffer(buffer, kBytes);
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    delete[] buffer;
    state.SetBytesProcessed(int64_t(state.iterations()) * kBytes);
}
BENCHMARK(BM_DecodeBuffer1MB)->Unit(benchmark::kMicrosecond);

// The cipher alone, into a buffer that stays.
void BM_RijndaelDecryptEcb1MB(benchmark::State& state) {
    CRijndael cipher;
    const char chain[16] = {};
    cipher.MakeKey(reinterpret_cast<const char*>(kBenchKey), chain, 16, 16);
    const std::vector<unsigned char> source = sampleCipherText();
    std::vector<char> out(kBytes);
    for (auto _ : state) {
        cipher.Decrypt(reinterpret_cast<const char*>(source.data()), out.data(), kBytes, CRijndael::ECB);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kBytes);
}
BENCHMARK(BM_RijndaelDecryptEcb1MB)->Unit(benchmark::kMicrosecond);

void BM_OpenSslAes128EcbDecrypt1MB(benchmark::State& state) {
    const std::vector<unsigned char> source = sampleCipherText();
    std::vector<unsigned char> out(kBytes + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, kBenchKey, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    for (auto _ : state) {
        int written = 0;
        EVP_DecryptUpdate(ctx, out.data(), &written, source.data(), kBytes);
        benchmark::DoNotOptimize(written);
        benchmark::ClobberMemory();
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(int64_t(state.iterations()) * kBytes);
}
BENCHMARK(BM_OpenSslAes128EcbDecrypt1MB)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // OpenSSL's software AES: mask AES-NI (and PCLMULQDQ). libcrypto reads the CPU capabilities while
    // it is being loaded, before main, so set the mask and start this program again under it.
    constexpr char kMask[] = "~0x200000200000000";
    const char* current = std::getenv("OPENSSL_ia32cap");
    if (current == nullptr || std::strcmp(current, kMask) != 0) {
        setenv("OPENSSL_ia32cap", kMask, 1);
        execv("/proc/self/exe", argv);
        std::fprintf(stderr, "could not restart with OPENSSL_ia32cap set; OpenSSL may use AES instructions\n");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
