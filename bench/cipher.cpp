// Throughput of the cipher helper on 1 KB texts, the size of a typical saved record.
#include "platform/NativeCipher.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string sampleText(std::size_t length)
{
    std::string text;
    // Characters run from code 33 to 122, all printable; i = 13 gives 91 % 90 = 1, the character
    // after '!'.
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>('!' + (i * 7) % 90));
    return text;
}

void BM_Encode1KB(benchmark::State& state)
{
    // Key and text are made before the loop, so the timing covers the encryption alone.
    const std::array<std::uint8_t, 16> key = getKey();
    const std::string text = sampleText(1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(AES_128_ECB_PKCS5Padding_Encrypt(text, key.data()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_Encode1KB);

void BM_Decode1KB(benchmark::State& state)
{
    const std::array<std::uint8_t, 16> key = getKey();
    const std::string coded = AES_128_ECB_PKCS5Padding_Encrypt(sampleText(1024), key.data());
    for (auto _ : state)
        benchmark::DoNotOptimize(AES_128_ECB_PKCS5Padding_Decrypt(coded, key.data()));
    // Counts the 1024 decoded bytes, not the longer padded input, so the rate compares directly
    // with BM_Encode1KB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_Decode1KB);

} // namespace
