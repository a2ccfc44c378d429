#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Builders of the two animation files, each written with BigEndianWriter in the exact layout
// its reader expects; bytes() gives the file, ready for a resource folder. Nothing checks
// that indices point anywhere, so damaged files are built the same way.

// A box as the files store it: left, top, right, bottom.
using Ltrb = std::array<int16_t, 4>;

// An ".actor" frame-clip file. The helpers append to the tables and give the new entry's
// index; the raw tables can also be filled or changed directly.
struct ActorFile {
    struct Image {
        std::string name;
        std::vector<std::string> suits;
    };
    struct Module {
        int8_t image = 0;
        int16_t x = 0, y = 0, width = 0, height = 0;
    };
    struct Frame {
        uint8_t collisionBox = 0;
        uint8_t attackBox = 0;
        uint8_t moduleCount = 0;
        uint16_t firstModule = 0;
    };
    struct FrameModule {
        int8_t code = 0;
        int16_t module = 0;
        int16_t x = 0, y = 0; // as stored (the reader negates y)
        int16_t reserved1 = 0, reserved2 = 0;
        int16_t transform = -1;
        int16_t reserved3 = 0;
    };
    struct Action {
        int8_t reserved = 0;
        uint8_t stepCount = 0;
        int16_t firstStep = 0;
    };
    struct Zone {
        int16_t key = 0;
        Ltrb box{};
    };
    struct Step {
        std::array<int16_t, 4> base{};
        uint8_t duration = 1;
        int16_t frame = 0;
        int16_t sound = -1;
        int16_t reserved1 = 0, reserved2 = 0;
        std::vector<std::pair<int16_t, int16_t>> customs; // key, value
        std::vector<Zone> zones;
    };
    struct Transform {
        int16_t rotation = 0;
        int32_t scaleX = 100, scaleY = 100; // hundredths
        uint32_t argb = 0xFFFFFFFF;
    };

    int8_t kind = 0;
    std::vector<Image> images;
    std::vector<Module> modules;
    // The discarded block: its bytes, then (count + 1) 16-bit values, then 32-bit values.
    std::vector<uint8_t> discardedBytes;
    std::vector<int32_t> discardedInts;
    std::vector<Frame> frames;
    std::vector<FrameModule> frameModules;
    std::vector<Action> actions;
    std::vector<Step> steps;
    std::vector<Ltrb> collisionBoxes;
    std::vector<Ltrb> attackBoxes;
    std::vector<std::array<uint8_t, 5>> reserved;
    std::vector<Transform> transforms;

    int addImage(const std::string& name, std::vector<std::string> suits = {});
    int addModule(int8_t image, int16_t x, int16_t y, int16_t width, int16_t height);
    // A frame of the given modules, appended to the frame-module table.
    int addFrame(const std::vector<FrameModule>& parts, uint8_t collisionBox = 0, uint8_t attackBox = 0);
    // An action of the given steps, appended to the step table.
    int addAction(const std::vector<Step>& actionSteps);

    std::string bytes() const;
};

// An ".sp" skeletal side file.
struct SkeletonSideFile {
    struct Key {
        std::string time; // seconds, as text
        int16_t sound = 0;
    };
    struct Cue {
        std::string animation;
        std::vector<Key> keys;
    };
    struct Action {
        std::string name;
        Ltrb attack{};
        Ltrb collision{};
    };
    std::vector<Cue> cues;
    std::vector<Action> actions;
    std::string bytes() const;
};

} // namespace testsupport
