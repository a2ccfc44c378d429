#pragma once

#include "engine/base/Value.h"
#include "qenCore/base/SingletonT.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

class InputStream;

// The older particle table "Scene/flyer.bin" (kept in memory; no playback reads it) and
// the cache of particle property-list files used by the plain particles.
class ParticleDataManager : public SingletonT<ParticleDataManager> {
public:
    struct ParticleUnit {
        std::string name;
        // The unit's 17 integers in file order (the one before the name, then the 16 after).
        std::array<int16_t, 17> values{};
    };
    using Table = std::vector<ParticleUnit>;

    // The process-wide manager (`getInstance()`) is created on first use; tests build their own.
    ParticleDataManager() = default;
    ParticleDataManager(const ParticleDataManager&) = delete;
    ParticleDataManager& operator=(const ParticleDataManager&) = delete;

    // Reads the table file. An unreadable file logs "LoadFile :<path> Failed!" and loads
    // nothing; a damaged one keeps the tables read whole before the damage. Either gives
    // false.
    bool initWithFile(const std::string& path);
    bool initWithStream(InputStream& stream);

    int getTableCount() const { return _tableCount; }
    const std::vector<Table>& getTables() const { return _tables; }

    // The key-value dictionary of a particle property-list file, read on first use and
    // kept for the rest of the run (an unreadable file gives, and caches, an empty one).
    const engine::ValueMap& getParticleValueMapBy(const std::string& file);

private:
    int _tableCount = 0;
    std::vector<Table> _tables;
    std::map<std::string, engine::ValueMap> _valueMaps;
};

} // namespace cc
