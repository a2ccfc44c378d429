/*
 * Sizes, copies and frees the particle arrays through one helper that visits every array, so they
 * keep one common length and a copied slot is complete. An array added to the struct must be
 * listed in that helper too, or it stays unsized and uncopied.
 */
#include "qenCore/particle/ParticleDataExtend.h"

namespace cc {

namespace {

// Applies `f` to every array of the particle data, in declaration order.
template <typename Data, typename F>
void forEachField(Data& d, F&& f)
{
    for (auto* field : {&d.previousPosX, &d.previousPosY, &d.posX, &d.posY, &d.startPosX, &d.startPosY, &d.colorR,
                        &d.colorG, &d.colorB, &d.colorA, &d.deltaColorR, &d.deltaColorG, &d.deltaColorB,
                        &d.deltaColorA, &d.size, &d.deltaSize, &d.sizeX, &d.sizeY, &d.deltaSizeX, &d.deltaSizeY,
                        &d.rotation, &d.deltaRotation, &d.timeToLive, &d.lifeAtBirth, &d.lifeAtBirthCopy, &d.dirX,
                        &d.dirY, &d.radialAccel, &d.tangentialAccel, &d.angle, &d.degreesPerSecond, &d.radius,
                        &d.deltaRadius}) {
        f(*field);
    }
    // These hold integers, so they cannot join the list above, whose pointers must share one type.
    f(d.atlasIndex);
    f(d.dynamicFrameSlot);
    f(d.dynamicFrameCounter);
}

} // namespace

bool ParticleDataExtend::init(int capacity)
{
    // Tested before anything is resized, so a refused call leaves earlier arrays as they were.
    if (capacity < 0 || capacity > kMaxCapacity) return false;
    const auto n = static_cast<std::size_t>(capacity);
    forEachField(*this, [n](auto& field) { field.assign(n, {}); });
    maxCount = capacity;
    return true;
}

void ParticleDataExtend::copyParticle(int to, int from)
{
    if (to < 0 || from < 0 || to >= maxCount || from >= maxCount) return;
    const auto t = static_cast<std::size_t>(to);
    const auto f = static_cast<std::size_t>(from);
    forEachField(*this, [t, f](auto& field) { field[t] = field[f]; });
}

void ParticleDataExtend::release()
{
    forEachField(*this, [](auto& field) {
        // clear() alone would keep the memory reserved.
        field.clear();
        field.shrink_to_fit();
    });
    maxCount = 0;
}

} // namespace cc
