// Any values under the particle-designer keys (NaN, infinities, huge and negative numbers) and
// any embedded picture text give a quad particle system that steps and draws, never a crash.
#include "engine/base/AutoreleasePool.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/renderer/NullRenderer.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace engine;
    static const char* const kKeys[] = {
        "maxParticles", "particleLifespan", "particleLifespanVariance", "duration", "emitterType", "angle",
        "angleVariance", "speed", "speedVariance", "gravityx", "gravityy", "radialAcceleration",
        "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance", "startParticleSize",
        "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance", "rotationStart",
        "rotationEnd", "startColorAlpha", "startColorVarianceRed", "finishColorBlue", "sourcePositionVariancex",
        "maxRadius", "maxRadiusVariance", "minRadius", "rotatePerSecond", "blendFuncSource", "blendFuncDestination",
        "rotationIsDir",
    };
    constexpr std::size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);
    // Four bytes per key as a float, in key order; the rest is the embedded picture's text.
    ValueMap dictionary;
    std::size_t offset = 0;
    for (std::size_t k = 0; k < kKeyCount && offset + 4 <= size; ++k, offset += 4) {
        float value = 0.f;
        std::memcpy(&value, data + offset, 4);
        dictionary[kKeys[k]] = Value(value);
    }
    if (offset < size)
        dictionary["textureImageData"] = Value(std::string(reinterpret_cast<const char*>(data) + offset, size - offset));
    if (auto* system = ParticleSystemQuad::createWithDictionary(dictionary)) {
        system->setPositionType(static_cast<ParticleSystem::PositionType>(size % 4));
        for (int frame = 0; frame < 20; ++frame)
            system->update(1.f / 60.f);
        NullRenderer renderer;
        system->draw(&renderer, Mat4::identity(), 0);
    }
    AutoreleasePool::getInstance().clear();
    return 0;
}
