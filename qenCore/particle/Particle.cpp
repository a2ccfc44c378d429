#include "qenCore/particle/Particle.h"

#include "engine/particle/ParticleSystemQuad.h"
#include "qenCore/particle/ParticleDataManager.h"

namespace cc {

engine::ParticleSystemQuad* Particle::create(const std::string& file)
{
    const engine::ValueMap& dictionary = ParticleDataManager::getInstance().getParticleValueMapBy(file);
    if (dictionary.empty()) return nullptr;
    // The folder is the name up to and including its last "/" (none without one).
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    return engine::ParticleSystemQuad::createWithDictionary(dictionary, folder);
}

} // namespace cc
