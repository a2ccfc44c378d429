#pragma once

#include "tests/support/BigEndianWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A decimal as the particle files store it: p decimal places and a mantissa m, the value
// m / 10^p. A plain integer converts with no decimal places.
struct Dec {
    uint8_t places = 0;
    int32_t mantissa = 0;

    Dec() = default;
    Dec(int32_t whole) : mantissa(whole) {} // NOLINT: implicit on purpose, for short fixtures
    Dec(uint8_t decimalPlaces, int32_t value) : places(decimalPlaces), mantissa(value) {}
};

// "ParticleEx/particle.bin", written for `version`: fields that an older version lacks are
// simply not written (the reader must then keep its defaults). Every integer is
// big-endian except the custom-zone point words and the path-point event numbers.
struct ParticleFile {
    // A packed rectangle as stored: a = x << 16 | y, b = width << 16 | height.
    struct RectWords {
        int32_t a = 0;
        int32_t b = 0;
    };
    struct PackedFrame {
        std::string name;
        std::vector<RectWords> rects;
    };
    struct Packed {
        std::string name;
        std::string textureFile;
        std::vector<PackedFrame> frames;
    };
    struct Emitter {
        std::string name;
        Dec x, y;
        int32_t zOrder = 0;
        std::string pathName;              // version 103 on
        std::vector<Emitter> children;
    };
    struct Layer {
        std::string name;
        std::string unused;
        Dec x, y;
        int32_t zOrder = 0;
        std::string pathName;              // version 103 on
        std::vector<Emitter> emitters;
    };
    struct Group {
        std::string name;
        std::string unused;
        Dec x, y;
        int32_t zOrder = 0;
        std::string pathName;              // version 103 on
        std::vector<Layer> layers;
    };
    struct Event {
        int32_t type = 0;
        Dec key;
        std::string text1;
        int32_t number = 0;
        Dec value;
        std::string text2;
    };
    struct TimeLine {
        int16_t type = 0;
        Dec storedA, storedB;
        std::vector<std::pair<Dec, Dec>> points; // (key, value)
    };
    struct Description {
        std::string name;
        std::string namePath;
        std::string pathName;
        std::string textureFile;
        std::string packedTextureName;     // version 106 on
        std::string deathGroupName;
        std::string customZoneName;        // version 101 on
        bool rotationFollowsDirection = false;
        bool loopForever = true;
        int8_t emitterMode = 0;
        int8_t positionType = 0;
        int32_t totalParticles = 20;
        Dec duration{1};
        int32_t loopCount = 1;
        int8_t zoneType = 0;
        bool outlineOnly = false;
        bool removeOnFinish = false;
        bool separateXYSize = false;
        int16_t blendSource = 1;
        int16_t blendDestination = 771;
        bool continuousEmission = true;
        int8_t endColorMode = 0;           // version 101 on
        // Version 105 on, in file order: one colour per batch, one size per batch, keep
        // start size, fan batch, inherit direction, inherit speed, inherit colour.
        std::array<bool, 7> batchFlags{};
        std::string dynamicTextureName;    // version 102 on, with the events
        std::vector<Event> emitterEvents;
        std::vector<Event> particleEvents;
        std::vector<TimeLine> timeLines;
    };
    struct Zone {                          // version 101 on
        std::string name;
        int16_t originX = 0;
        int16_t originY = 0;
        std::vector<uint32_t> points;      // written little-endian
    };
    struct ClipTexture {                   // version 102 on
        std::string name;
        std::string textureFile;
        int32_t columns = 1;
        int32_t rows = 1;
    };
    struct DynamicTexture {                // version 102 on
        std::string name;
        std::string clipTextureName;
        int8_t playMode = 0;
        bool randomStartFrame = false;
        std::vector<std::pair<int16_t, int16_t>> frames; // (frame, hold)
    };
    struct PathEvent {
        int32_t type = 0;
        std::string text1;
        int32_t number = 0;                // written little-endian
        Dec value;
        std::string text2;
    };
    struct Transform {
        bool relative = false;
        bool enabled = false;
        int8_t easeType = 0;
        std::vector<Dec> values;           // 6 for rotation and scale, 4 for skew; missing ones write 0
    };
    struct PathPoint {
        int8_t segmentType = 0;
        Dec duration{1};
        Dec durationVariance;
        int8_t easeType = 0;
        // Move x, y, z, its variance, control 1 and its variance, control 2 and its variance.
        std::array<Dec, 18> vectors{};
        Transform rotation, scale, skew;
        std::vector<PathEvent> events;
    };
    struct Path {                          // version 103 on
        std::string name;
        std::array<Dec, 6> startOffset{};  // x, y, z, variance x, y, z
        bool loopForever = false;
        int32_t repeatCount = 1;
        int8_t easeType = 0;
        bool reRandomise = false;          // version 104 on
        std::vector<PathPoint> points;
    };

    int16_t version = 106;
    std::string headerText;                // version 105 on
    std::vector<Packed> packed;            // version 106 on
    std::vector<Group> groups;
    std::vector<Description> descriptions;
    std::vector<Zone> zones;
    std::vector<ClipTexture> clipTextures;
    std::vector<DynamicTexture> dynamicTextures;
    std::vector<Path> paths;

    std::string bytes() const;
};

// "Scene/flyer.bin": every integer a J-int16.
struct FlyerFile {
    struct Unit {
        int16_t first = 0;
        std::string name;
        std::array<int16_t, 16> rest{};
    };
    std::vector<std::vector<std::array<int16_t, 3>>> header; // skipped by the reader
    std::vector<std::vector<Unit>> tables;

    std::string bytes() const;
};

} // namespace testsupport
