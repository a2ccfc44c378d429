#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

class InputStream;

// One frame-clip animation of the maker's editor, read from an ".actor" file and shared by
// every player that shows it.
//
// Modules are rectangles cut from the images; a frame is a run of frame modules (a module
// placed with an offset, a transform code and an optional transform-table entry); an action
// is a run of steps, each showing one frame for a number of ticks, with an optional sound
// and free-form key data.
//
// Every table is kept as stored, including indices that point nowhere: the queries check
// every index and answer the neutral value (0, false, null, the (-1, -1, -1, -1) rectangle)
// instead.
//
// Rectangles stored as left, top, right, bottom are kept as (x = left, y = top, width =
// right - left, height = bottom - top), in the editor's coordinates (y grows downwards).
class AnimationData {
public:
    // The four optional base values of a step.
    enum KeyFrameBaseType : int {
        KeyFrameBase0 = 0,
        KeyFrameBase1 = 1,
        KeyFrameBase2 = 2,
        KeyFrameBase3 = 3,
    };
    static constexpr int kKeyFrameBaseTypeCount = 4;

    struct Image {
        std::string name;                   // as stored
        std::string fullPath;               // "vfs/" + name
        std::vector<std::string> suitPaths; // "vfs/" + suit name + ".png"
    };
    struct Module {
        int8_t imageIndex = 0;
        engine::Rect rect; // x, y, width, height in the image, as stored
    };
    struct Frame {
        uint8_t collisionBoxIndex = 0;
        uint8_t attackBoxIndex = 0;
        uint8_t moduleCount = 0;
        uint16_t firstModule = 0; // index into the frame-module table
    };
    struct FrameModule {
        int8_t transformCode = 0;
        uint16_t moduleIndex = 0;
        engine::Vec2 offset; // (x, -y) of the stored values
        int16_t reserved1 = 0;
        int16_t reserved2 = 0;
        int16_t reserved3 = 0;
        int16_t transformIndex = -1; // into the transform table; -1 for none
    };
    struct Action {
        int8_t reserved = 0;
        uint8_t stepCount = 0;
        int16_t firstStep = 0; // index into the step table
    };
    struct Step {
        uint8_t duration = 0; // in ticks
        int16_t frameId = 0;
        int16_t soundId = -1; // negative for none
        int16_t reserved1 = 0;
        int16_t reserved2 = 0;
        bool hasKeyData = false; // any base value, custom value or custom zone
    };
    struct Transform {
        int16_t rotation = 0; // degrees
        float scaleX = 1.f;
        float scaleY = 1.f;
        uint8_t opacity = 255;
        engine::Color3B color;
    };

    AnimationData() = default;
    AnimationData(const AnimationData&) = delete;
    AnimationData& operator=(const AnimationData&) = delete;

    // Reads the ".actor" file at `path`. Null when the file cannot be read (logged as
    // "LoadFile :<path> Failed!") or ends before its last table.
    static std::shared_ptr<AnimationData> createWithFileName(const std::string& path);
    // Reads the tables from `stream`; false when the stream ends before the last table (the
    // object must then be thrown away).
    [[nodiscard]] bool initWithStream(InputStream& stream);

    // The animation's file name without folder and extension (set by the cache).
    const std::string& getFileName() const { return _fileName; }
    void setFileName(const std::string& name) { _fileName = name; }

    int8_t getKind() const { return _kind; }
    // The largest module count of any frame: how many sprites a player needs.
    int getSpritePoolSize() const { return _spritePoolSize; }

    int getActionCount() const { return static_cast<int>(_actions.size()); }
    // Steps of action a; 0 when a is outside the action table.
    int getStepCount(int a) const;
    // Step s of action a, or null when a or s is outside its table or the step lies
    // outside the step table.
    const Step* getStep(int a, int s) const;
    // The frame id of step s of action a; 0 when there is no such step.
    int getFrameID(int a, int s) const;
    // Null when the id is outside the frame table.
    const Frame* getFrame(int frameId) const;
    // The k-th frame module of a frame; null when k is not below the frame's module count
    // or the module lies outside the frame-module table.
    const FrameModule* getFrameModule(const Frame& frame, int k) const;
    const Module* getModule(int index) const;
    const Image* getImage(int index) const;
    // Null for -1 and every other index outside the transform table.
    const Transform* getTransform(int index) const;

    // True when the image index and the suit index are both in range.
    bool isSuitIDVaild(int image, int suit) const;

    // Key data of step s of action a: the stored value or 0; the stored zone or the
    // rectangle (-1, -1, -1, -1). Every query gives the neutral answer when there is no
    // such step.
    int getKeyFrameBaseData(int a, int s, KeyFrameBaseType type) const;
    int getKeyFrameCustomData(int a, int s, int key) const;
    engine::Rect getKeyFrameCustomZoneData(int a, int s, int key) const;
    bool isKeyFrameBaseDataExist(int a, int s, KeyFrameBaseType type) const;
    bool isKeyFrameCustomDataExist(int a, int s, int key) const;
    bool isKeyFrameCustomZoneDataExist(int a, int s, int key) const;
    // The step's has-key-data bit.
    bool isKeyFrame(int a, int s) const;

    // The collision or attack box of the frame shown by step s of action a; the rectangle
    // (-1, -1, -1, -1) when the step, its frame or the box does not exist.
    engine::Rect getCollisionBox(int a, int s) const;
    engine::Rect getAttackBox(int a, int s) const;

    // The rectangle given for anything missing.
    static constexpr engine::Rect noRect() { return engine::Rect(-1.f, -1.f, -1.f, -1.f); }

    const std::vector<Image>& getImages() const { return _images; }
    const std::vector<Module>& getModules() const { return _modules; }
    const std::vector<Frame>& getFrames() const { return _frames; }
    // The trailing entry of the frames' first-module list (closes the last frame).
    uint16_t getFrameModuleEnd() const { return _frameModuleEnd; }
    const std::vector<FrameModule>& getFrameModules() const { return _frameModules; }
    const std::vector<Action>& getActions() const { return _actions; }
    // The trailing entry of the actions' first-step list.
    int16_t getStepEnd() const { return _stepEnd; }
    const std::vector<Step>& getSteps() const { return _steps; }
    const std::vector<engine::Rect>& getCollisionBoxes() const { return _collisionBoxes; }
    const std::vector<engine::Rect>& getAttackBoxes() const { return _attackBoxes; }
    const std::vector<Transform>& getTransforms() const { return _transforms; }
    // The reserved block, five bytes per entry.
    const std::vector<uint8_t>& getReservedBlock() const { return _reservedBlock; }

private:
    // The key of the key-data maps: absolute step index in the high 16 bits, base type or
    // custom key in the low 16 bits.
    static uint32_t keyOf(int absoluteStep, int typeOrKey);
    // The absolute step index of step s of action a, or -1.
    int stepIndex(int a, int s) const;
    const engine::Rect* findZone(int a, int s, int key) const;
    engine::Rect boxOfStep(int a, int s, bool attack) const;

    bool readImages(InputStream& stream);
    bool readModules(InputStream& stream);
    bool skipDiscardedBlock(InputStream& stream);
    bool readFrames(InputStream& stream);
    bool readFrameModules(InputStream& stream);
    bool readActions(InputStream& stream);
    bool readSteps(InputStream& stream);
    bool readBoxes(InputStream& stream);
    bool readReservedBlock(InputStream& stream);
    bool readTransforms(InputStream& stream);

    std::string _fileName;
    int8_t _kind = 0;
    int _spritePoolSize = 0;
    std::vector<Image> _images;
    std::vector<Module> _modules;
    std::vector<Frame> _frames;
    uint16_t _frameModuleEnd = 0;
    std::vector<FrameModule> _frameModules;
    std::vector<Action> _actions;
    int16_t _stepEnd = 0;
    std::vector<Step> _steps;
    std::unordered_map<uint32_t, int16_t> _baseValues;
    std::unordered_map<uint32_t, int16_t> _customValues;
    std::unordered_map<uint32_t, engine::Rect> _customZones;
    std::vector<engine::Rect> _collisionBoxes;
    std::vector<engine::Rect> _attackBoxes;
    std::vector<uint8_t> _reservedBlock;
    std::vector<Transform> _transforms;
};

} // namespace cc
