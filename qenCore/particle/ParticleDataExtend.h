#pragma once

#include <cstddef>
#include <vector>

namespace cc {

// The particles of one emitter as parallel arrays, one per field, all of the same fixed
// capacity, so a frame's update walks each field in order and nothing is allocated while
// the emitter runs. Live particles are kept packed at the front by the emitter (a dead
// one is overwritten with the last live one through copyParticle).
struct ParticleDataExtend {
    // Larger pools are refused: no effect comes near it, and a damaged description must
    // not exhaust memory.
    static constexpr int kMaxCapacity = 65536;

    std::vector<float> previousPosX, previousPosY;
    std::vector<float> posX, posY;
    std::vector<float> startPosX, startPosY;
    std::vector<float> colorR, colorG, colorB, colorA;
    std::vector<float> deltaColorR, deltaColorG, deltaColorB, deltaColorA;
    std::vector<float> size, deltaSize;
    std::vector<float> sizeX, sizeY, deltaSizeX, deltaSizeY;
    std::vector<float> rotation, deltaRotation;
    std::vector<float> timeToLive;
    std::vector<float> lifeAtBirth, lifeAtBirthCopy;
    std::vector<unsigned int> atlasIndex;
    std::vector<int> dynamicFrameSlot, dynamicFrameCounter;
    // Gravity mode.
    std::vector<float> dirX, dirY;
    std::vector<float> radialAccel, tangentialAccel;
    // Radius mode.
    std::vector<float> angle, degreesPerSecond;
    std::vector<float> radius, deltaRadius;

    int maxCount = 0;

    // Sizes every array to `capacity` zeroed entries. False (and nothing allocated) for a
    // capacity below 0 or above kMaxCapacity.
    bool init(int capacity);
    // Every field of slot `from` into slot `to` (both below the capacity).
    void copyParticle(int to, int from);
    // Frees every array; the capacity becomes 0.
    void release();
};

} // namespace cc
