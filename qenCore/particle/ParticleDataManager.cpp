/*
 * Loads particle tables from a binary stream and caches property-list files by name. Loading
 * checks for damage after each count and table, and a table is stored once all its units are read.
 */
#include "qenCore/particle/ParticleDataManager.h"

#include "engine/platform/PlistReader.h"
#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"

#include <utility>

namespace cc {

namespace {

// Every integer of the file is a J-int16; a negative count is damage.
int readCount(InputStream& stream, bool& broken)
{
    const int count = stream.ReadJInt16();
    if (count < 0) broken = true;
    // A bad count comes back as 0, so the loop or skip that uses it does nothing.
    return stream.failed() || broken ? 0 : count;
}

} // namespace

bool ParticleDataManager::initWithFile(const std::string& path)
{
    // Cleared here too, so a file that cannot be opened leaves no tables from an earlier load.
    _tableCount = 0;
    _tables.clear();
    return loadDataFile(path, [this](InputStream& stream) { return initWithStream(stream); });
}

bool ParticleDataManager::initWithStream(InputStream& stream)
{
    _tableCount = 0;
    _tables.clear();
    bool broken = false;
    const auto ok = [&] { return !stream.failed() && !broken; };

    // A header the game does not use: n lists of triples.
    const int headerCount = readCount(stream, broken);
    for (int i = 0; i < headerCount && ok(); ++i) {
        const int triples = readCount(stream, broken);
        // Two bytes per integer: 10 triples skip 60 bytes.
        stream.Skip(static_cast<long>(triples) * 3 * 2);
    }

    const int tableCount = readCount(stream, broken);
    // This is the count the file declares; after damage it can exceed _tables.size().
    if (ok()) _tableCount = tableCount;
    for (int t = 0; t < tableCount && ok(); ++t) {
        Table table;
        const int unitCount = readCount(stream, broken);
        for (int u = 0; u < unitCount && ok(); ++u) {
            ParticleUnit unit;
            unit.values[0] = stream.ReadJInt16();
            unit.name = stream.ReadStringUTF8();
            for (std::size_t f = 1; f < unit.values.size(); ++f) unit.values[f] = stream.ReadJInt16();
            table.push_back(std::move(unit));
        }
        if (ok()) _tables.push_back(std::move(table));
    }
    return ok();
}

const engine::ValueMap& ParticleDataManager::getParticleValueMapBy(const std::string& file)
{
    auto found = _valueMaps.find(file);
    // Map entries stay in place when others are added, so references handed out earlier remain
    // valid.
    if (found == _valueMaps.end()) found = _valueMaps.emplace(file, engine::plist::readMapFromFile(file)).first;
    return found->second;
}

} // namespace cc
