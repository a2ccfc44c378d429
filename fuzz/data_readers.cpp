// Random bytes for the input stream and for every data-file reader of qenCore. The first
// byte chooses the reader, the rest is the file.
#include "qenCore/data/EncryptManager.h"
#include "qenCore/data/FileEncryptManager.h"
#include "qenCore/data/FileUtilsExtendAndroid.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/i18n/MultiLanguageManager.h"
#include "qenCore/scene/AIDataManager.h"
#include "qenCore/scene/SceneCommonDataManager.h"
#include "qenCore/scene/SceneDataManager.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the stream's readers in an order taken from the data itself.
void exerciseStream(const uint8_t* data, size_t size)
{
    // The same bytes play two parts: `ops` is the script that picks each operation and its
    // arguments, `stream` is the reader being exercised. They advance independently.
    std::vector<unsigned char> bytes(data, data + size);
    cc::InputStream ops(bytes.data(), bytes.size());
    // Built from a vector, unlike `ops`, so both ways of constructing a stream are used.
    cc::InputStream stream{std::vector<unsigned char>(bytes)};
    // Only the script's remaining bytes end the loop, so readers can also be called on a `stream`
    // that has run out. The cap of 64 steps bounds the time spent on one input.
    for (int step = 0; step < 64 && ops.remaining() > 0; ++step) {
        switch (ops.ReadUInt8() % 20) {
        case 0: stream.ReadInt8(); break;
        case 1: stream.ReadBool(); break;
        case 2: stream.ReadJInt16(); break;
        case 3: stream.ReadJUInt32(); break;
        case 4: stream.ReadJInt64(); break;
        case 5: stream.ReadJFloat(); break;
        case 6: stream.ReadInt32(); break;
        case 7: stream.ReadStringUTF8(); break;
        case 8: stream.ReadEncryptStringUTF8(); break;
        case 9: stream.ReadArray1Int16(); break;
        case 10: stream.ReadArray1Int32(); break;
        case 11: stream.ReadArray2Int16(); break;
        case 12: stream.ReadArray2Int32(); break;
        case 13: {
            // A length from 0 to 255 that has no relation to what `stream` still holds, so
            // requests larger than the rest of the data occur.
            std::vector<uint8_t> out(ops.ReadUInt8());
            stream.ReadUInt8Array(out);
            break;
        }
        // The signed argument also tries skipping backwards.
        case 14: stream.Skip(ops.ReadInt8()); break;
        case 15: stream.reset(); break;
        case 16: stream.ReadJUInt16(); break;
        case 17: stream.ReadInt64(); break;
        case 18: {
            char buffer[16];
            // The modulo keeps the length between 0 and 15, within the buffer.
            stream.read(buffer, ops.ReadUInt8() % sizeof buffer);
            break;
        }
        default: stream.ReadUInt8(); break;
        }
    }
}

// A resource folder with two parts, for descriptions written by the fuzzer.
const std::string& resourceFolder()
{
    // Set up once per process and then reused, as are the log sink and the file delegate installed
    // along with it.
    static const std::string folder = [] {
        // A writable array is needed because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/qen_fuzz_XXXXXX";
        std::string path = mkdtemp(pattern);
        path += "/";
        // Static because the exit handler captures nothing. It is constructed before the handler
        // is registered, so it is destroyed only after the handler has run.
        static const std::string removeAtExit = path;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        std::ofstream(path + "a") << "first part";
        std::ofstream(path + "b") << "second part";
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        engine::FileUtils::setDelegate(new cc::FileUtilsExtendAndroid());
        engine::FileUtils::getInstance()->setResourceRoot(path);
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // Values 1 to 6 have their own reader, 0 drives the bare stream and 7 falls to the default
    // branch.
    const uint8_t selector = data[0] % 8;
    std::vector<unsigned char> file(data + 1, data + size);
    cc::InputStream stream(file.data(), file.size());
    switch (selector) {
    case 0: exerciseStream(data + 1, size - 1); break;
    // The managers are reached through getInstance(), so what one input loads may still be present
    // when the next one runs.
    case 1: cc::MultiLanguageManager::getInstance().initWithStream(stream); break;
    case 2: cc::MultiLanguageManager::getInstance().loadTranslationsFromStream(stream); break;
    case 3: cc::SceneCommonDataManager::getInstance().initWithStream(stream); break;
    case 4: {
        cc::SceneDataManager::SceneData scene;
        cc::SceneDataManager::readScene(stream, scene);
        break;
    }
    case 5: cc::AIDataManager::getInstance().initWithStream(stream); break;
    // The image decoder behind addEncryptImage belongs to the engine and is not fuzzed here.
    case 6: cc::EncryptManager::imageFileFromContainer(file); break;
    default: {
        const std::string& folder = resourceFolder();
        // The temporary stream is closed at the end of this statement, so the description is
        // completely written before the lookup below. Each run overwrites the previous one, and
        // only the description is written, not `f.bin` itself.
        std::ofstream(folder + "f.bin.meta", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        engine::FileUtils::getInstance()->getDataFromFile("f.bin");
        break;
    }
    }
    return 0;
}
