// Random bytes as the editor's action file ("gameaction.bin"): read, then build and copy every
// entry's action with the editor builders.
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Log.h"
#include "qenCore/action/GameActionCreater.h"
#include "qenCore/action/GameActionDataManager.h"
#include "qenCore/data/InputStream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The initialiser of a static runs once, so the empty log sink is installed on the first input
    // and stays.
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    cc::InputStream stream(std::vector<unsigned char>(data, data + size));
    cc::GameActionDataManager manager;
    cc::GameActionCreater::getInstance().registerBuilders(manager);
    manager.initWithStream(stream, "fuzz");
    const int entries = static_cast<int>(manager.getEntryCount());
    // Ids run one step past either end, and each is requested twice so that a repeated lookup is
    // covered as well.
    for (int id = -1; id <= entries; ++id) {
        manager.getGameActionBy(id);
        manager.getGameActionBy(id);
    }
    // The pool is shared across inputs, so it is emptied before the next one starts.
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
