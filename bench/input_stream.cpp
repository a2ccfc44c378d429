// Reading a 10 MB big-endian file of mixed records with cc::InputStream, against a plain
// read of the same bytes.
#include "qenCore/data/InputStream.h"

#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A lower bound, not the exact size: records are appended whole until the total reaches it, so the
// file can run over by part of one record.
constexpr std::size_t kFileSize = 10u * 1024u * 1024u;

// Writes the lowest `bytes` bytes of value, highest first, and drops the bits above them. With
// value 0x1234 and bytes 2, shift 8 gives 0x12 and then shift 0 gives 0x34.
void putBigEndian(std::string& out, uint64_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// One record: J-int16, J-int32, J-float, a string, a J-int16 list of four, bool, int8.
void appendRecord(std::string& out, uint32_t i)
{
    putBigEndian(out, i & 0x7FFF, 2);
    // The product wraps modulo 2^32, which spreads the values over the whole 32-bit range. Record
    // 1 already has its top bit set and so is negative as a signed number.
    putBigEndian(out, i * 2654435761u, 4);
    // The J-float takes five bytes: this one and the four-byte integer after it.
    out.push_back(2);
    putBigEndian(out, i % 100000, 4);
    const std::string name = "record_" + std::to_string(i % 1000);
    // The length prefix counts bytes. Names run from "record_0" to "record_999", 8 to 10 bytes, so
    // a record is 33 to 35 bytes long.
    putBigEndian(out, name.size(), 2);
    out += name;
    putBigEndian(out, 4, 2);
    for (int k = 0; k < 4; ++k) putBigEndian(out, (i + k) & 0x7FFF, 2);
    out.push_back(static_cast<char>(i & 1));
    out.push_back(static_cast<char>(i & 0x7F));
}

// The benchmark's resource folder with "records.bin"; returns the number of records.
std::size_t prepareFile()
{
    // The initialiser of a static runs once, so the first benchmark to call this writes the file
    // and later calls just return the count.
    static const std::size_t records = [] {
        char pattern[] = "/tmp/qen_bench_XXXXXX";
        // Static so that the captureless exit handler can name it. It is constructed before the
        // handler is registered, so the handler runs before the string is destroyed.
        static const std::string folder = std::string(mkdtemp(pattern)) + "/";
        std::atexit([] { std::filesystem::remove_all(folder); });
        std::string bytes;
        // The 64 spare bytes cover the last record's overrun, at most 34 bytes, so the string
        // never reallocates while it is filled.
        bytes.reserve(kFileSize + 64);
        uint32_t count = 0;
        while (bytes.size() < kFileSize) appendRecord(bytes, count++);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything reads it.
        std::ofstream(folder + "records.bin", std::ios::binary) << bytes;
        engine::FileUtils::getInstance()->setResourceRoot(folder);
        return static_cast<std::size_t>(count);
    }();
    return records;
}

// The reads must follow the order and widths of appendRecord exactly, because the records carry no
// field tags and one wrong width shifts everything after it. Every value goes into the sum, so no
// read can be dropped as unused.
int64_t parseRecords(cc::InputStream& stream, std::size_t records)
{
    int64_t sum = 0;
    for (std::size_t r = 0; r < records; ++r) {
        sum += stream.ReadJInt16();
        sum += stream.ReadJInt32();
        sum += static_cast<int64_t>(stream.ReadJFloat());
        sum += static_cast<int64_t>(stream.ReadStringUTF8().size());
        for (int16_t v : stream.ReadArray1Int16()) sum += v;
        sum += stream.ReadBool();
        sum += stream.ReadInt8();
    }
    return sum;
}

void BM_PlainRead(benchmark::State& state)
{
    prepareFile();
    for (auto _ : state) {
        engine::Bytes bytes = engine::FileUtils::getInstance()->getDataFromFile("records.bin");
        benchmark::DoNotOptimize(bytes.data());
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(bytes.size()));
    }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_InputStreamReadAndParse(benchmark::State& state)
{
    const std::size_t records = prepareFile();
    for (auto _ : state) {
        // Built inside the loop, so opening and reading the file are timed along with the parsing.
        cc::InputStream stream("records.bin");
        benchmark::DoNotOptimize(parseRecords(stream, records));
        if (stream.failed()) state.SkipWithError("the records did not parse");
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(stream.size()));
    }
}
BENCHMARK(BM_InputStreamReadAndParse)->Unit(benchmark::kMillisecond);

void BM_InputStreamParseInMemory(benchmark::State& state)
{
    const std::size_t records = prepareFile();
    engine::Bytes bytes = engine::FileUtils::getInstance()->getDataFromFile("records.bin");
    for (auto _ : state) {
        // A new stream for each pass starts again at the first record; the file itself was read
        // before timing began.
        cc::InputStream stream(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(parseRecords(stream, records));
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(bytes.size()));
    }
}
BENCHMARK(BM_InputStreamParseInMemory)->Unit(benchmark::kMillisecond);

} // namespace
