#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

// The records of the particle editor's export ("ParticleEx/particle.bin"). They are plain
// values owned by ExtendParticleDataManager's maps; fields missing from older file
// versions keep the defaults given here.

// One rectangle of a packed texture frame, in texels.
struct PackedRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
};

// A texture atlas: frame name -> its rectangles (a frame may list several, the cells of a
// frame animation).
struct PackedInfo {
    std::string name;
    std::string textureFile;
    std::map<std::string, std::vector<PackedRect>> frames;
};

// A moment in an emitter's life (key in percent of its duration), a particle's life
// (percent of its life) or the start of a path segment, handed to the global callback
// registered for its type.
struct EventData {
    float type = 0.f; // compared as an integer
    float key = 0.f;
    std::string text1;
    int number = 0;
    float value = 0.f;
    std::string text2;

    int typeId() const { return static_cast<int>(type); }
};

struct ParticleEmitterEditorData {
    std::string name;
    // Parent's full path + "\\" + name: the name path of this emitter's ExtendParticleData.
    std::string fullPath;
    std::string pathName;
    int zOrder = 0;
    float x = 0.f;
    float y = 0.f;
    // Sub-emitters carried on each particle of this emitter.
    std::map<std::string, ParticleEmitterEditorData> children;
};

struct ParticleLayerEditorData {
    std::string name;
    std::string fullPath; // group name + "\\" + layer name
    std::string pathName;
    float x = 0.f;
    float y = 0.f;
    int zOrder = 0;
    std::map<std::string, ParticleEmitterEditorData> emitters;
};

struct ParticleGroupEditorData {
    std::string name;
    std::string pathName; // the path the group moves along; empty = none
    float x = 0.f;
    float y = 0.f;
    int zOrder = 0;
    std::map<std::string, ParticleLayerEditorData> layers;
};

// One emitter's description.
struct ExtendParticleData {
    // What each time line drives (the emitter samples them by these numbers).
    enum TimeLineType : int {
        EmissionAmount = 0,
        Life = 1,
        LifeVariance = 2,
        Angle = 3,
        AngleVariance = 4,
        GravityX = 5,
        GravityY = 6,
        Speed = 7,
        SpeedVariance = 8,
        MovementScale = 9,
        ZoneWidth = 10,
        ZoneHeight = 11,
        RadialAccel = 12,
        RadialAccelVariance = 13,
        TangentialAccel = 14,
        TangentialAccelVariance = 15,
        RadialAccelScale = 16,
        TangentialAccelScale = 17,
        StartRadius = 18,
        StartRadiusVariance = 19,
        EndRadius = 20,
        EndRadiusVariance = 21,
        RotatePerSecond = 22,
        RotatePerSecondVariance = 23,
        StartSize = 24,
        StartSizeVariance = 25,
        EndSize = 26,
        EndSizeVariance = 27,
        SizeScale = 28,
        StartSizeX = 29,
        StartSizeXVariance = 30,
        EndSizeX = 31,
        EndSizeXVariance = 32,
        SizeXScale = 33,
        StartSizeY = 34,
        StartSizeYVariance = 35,
        EndSizeY = 36,
        EndSizeYVariance = 37,
        SizeYScale = 38,
        StartSpin = 39,
        StartSpinVariance = 40,
        EndSpin = 41,
        EndSpinVariance = 42,
        StartColorR = 43,
        StartColorG = 44,
        StartColorB = 45,
        StartColorA = 46,
        StartColorVarianceR = 47,
        StartColorVarianceG = 48,
        StartColorVarianceB = 49,
        StartColorVarianceA = 50,
        EndColorR = 51,
        EndColorG = 52,
        EndColorB = 53,
        EndColorA = 54,
        EndColorVarianceR = 55,
        EndColorVarianceG = 56,
        EndColorVarianceB = 57,
        EndColorVarianceA = 58,
        SpinOffset = 59,
        SpinOffsetVariance = 60,
        ParticleAlpha = 61,
        FanSpread = 62,
        FanJitter = 63,
        DirectionTurn = 64,
        BurstInterval = 65,
        TimeLineTypeCount = 66
    };

    struct TimeLinePropertyData {
        float key = 0.f; // percent, 0..100
        float value = 0.f;
    };

    struct TimeLine {
        std::vector<TimeLinePropertyData> points; // file order: ascending keys
        // Stored with every time line by the editor; playback does not read them.
        float storedA = 0.f;
        float storedB = 0.f;
    };

    int emitterMode = 0;   // 0 gravity, 1 radius
    int zoneType = 0;      // 0 rectangle, 1 ellipse, 2 custom zone
    int positionType = 0;  // 0 free, 1 relative, 2 grouped
    int endColorMode = 0;  // 0 random end colour, 1 none, 2 alpha only, 3 colour only, 4 inherited
    bool outlineOnly = false;
    bool oneColorPerBatch = false;
    bool oneSizePerBatch = false;
    bool keepStartSize = false;
    bool inheritDirection = false;
    bool inheritSpeed = false;
    bool inheritColor = false;
    bool fanBatch = false;
    float duration = 1.f;
    bool loopForever = true;
    bool rotationFollowsDirection = false;
    bool separateXYSize = false;
    bool removeOnFinish = false;
    bool continuousEmission = true;
    int loopCount = 1;
    int totalParticles = 20;
    std::string name;
    std::string namePath;
    int blendSource = 0;
    int blendDestination = 0;
    int blendSourceAsRead = 0;
    int blendDestinationAsRead = 0;
    std::string textureFile;
    std::string packedTextureName;
    std::string deathGroupName;
    std::string customZoneName;
    std::string dynamicTextureName;
    std::string pathName;
    std::map<TimeLineType, TimeLine> timeLines;
    std::vector<EventData> emitterEvents;  // keys in percent of the duration
    std::vector<EventData> particleEvents; // keys in percent of a particle's life

    // The time line of that type, or null.
    const TimeLine* getTimeLine(TimeLineType type) const
    {
        const auto found = timeLines.find(type);
        return found == timeLines.end() ? nullptr : &found->second;
    }
};

// The editor's ease numbers (paths and their points): 0 none, then each family's in,
// in-out and out in turn. Elastic eases use the period 0.3.
enum EaseType : int {
    EaseNone = 0,
    EaseBackIn, EaseBackInOut, EaseBackOut,
    EaseBounceIn, EaseBounceInOut, EaseBounceOut,
    EaseCircleIn, EaseCircleInOut, EaseCircleOut,
    EaseCubicIn, EaseCubicInOut, EaseCubicOut,
    EaseElasticIn, EaseElasticInOut, EaseElasticOut,
    EaseExponentialIn, EaseExponentialInOut, EaseExponentialOut,
    EaseQuadraticIn, EaseQuadraticInOut, EaseQuadraticOut,
    EaseQuarticIn, EaseQuarticInOut, EaseQuarticOut,
    EaseQuinticIn, EaseQuinticInOut, EaseQuinticOut,
    EaseSineIn, EaseSineInOut, EaseSineOut,
    EaseTypeCount
};

struct PathPointData {
    struct Vector3 {
        float x = 0.f;
        float y = 0.f;
        float z = 0.f;
    };
    // A rotation, scale or skew run alongside the point's movement.
    struct Transform {
        bool relative = false;
        bool enabled = false;
        int easeType = 0;
        Vector3 value;
        Vector3 variance; // skew uses x and y only
    };

    int segmentType = 0; // 0 move, 1 Bezier curve
    float duration = 0.f;
    float durationVariance = 0.f;
    int easeType = 0;
    Vector3 move; // move vector, or the Bezier curve's end point
    Vector3 moveVariance;
    Vector3 control1;
    Vector3 control1Variance;
    Vector3 control2;
    Vector3 control2Variance;
    Transform rotation;
    Transform scale;
    Transform skew;
    std::vector<EventData> events; // fired when the point's segment starts
};

struct PathData {
    std::string name;
    bool loopForever = false;
    int repeatCount = 0;
    bool reRandomise = false; // draw new random values on each pass
    PathPointData::Vector3 startOffset;
    PathPointData::Vector3 startOffsetVariance;
    int easeType = EaseNone; // of the whole path (an EaseType)
    std::vector<PathPointData> points;
};

struct ParticleCustomCreateZoneData {
    std::string name;
    float originX = 0.f;
    float originY = 0.f;
    // One word per point: x in the high 16 bits, y in the low 16 bits (both unsigned).
    std::vector<uint32_t> points;

    static int pointX(uint32_t word) { return static_cast<int>(word >> 16); }
    static int pointY(uint32_t word) { return static_cast<int>(word & 0xFFFFu); }
};

// A texture cut into a grid of equal cells, numbered row by row from 0.
struct ParticleClipTextureData {
    std::string name;
    std::string textureFile;
    int columns = 0;
    int rows = 0;
};

// A frame animation played on each particle from a clip texture's cells.
struct ParticleDynamicTextrueData {
    struct Frame {
        int frame = 0;
        int hold = 1; // in quad updates
    };

    std::string name;
    std::string clipTextureName;
    int playMode = 0; // 0 loop, 1 once, other values a still frame
    bool randomStartFrame = false;
    std::vector<Frame> frames;
};

} // namespace cc
