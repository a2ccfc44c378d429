#pragma once

#include <string>

namespace engine {
class ParticleSystemQuad;
}

namespace cc {

// Plain particles from a particle property-list file (the level-won star burst).
class Particle {
public:
    // An engine particle node built from the file's dictionary (read once and cached by
    // ParticleDataManager); its texture is looked up in the file's folder. Null when the file
    // gives no dictionary.
    static engine::ParticleSystemQuad* create(const std::string& file);
};

} // namespace cc
