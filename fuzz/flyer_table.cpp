// Random bytes as the older particle table ("Scene/flyer.bin").
#include "qenCore/data/InputStream.h"
#include "qenCore/particle/ParticleDataManager.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cc::InputStream stream(std::vector<unsigned char>(data, data + size));
    cc::ParticleDataManager manager;
    manager.initWithStream(stream);
    long sum = 0;
    for (const auto& table : manager.getTables()) {
        for (const auto& unit : table) sum += unit.values[16] + static_cast<long>(unit.name.size());
    }
    static volatile long sink;
    // The volatile store gives the sum an observable use, so an optimising build cannot discard
    // the loop that reads values[16] and the name length of every unit.
    sink = sum;
    return 0;
}
