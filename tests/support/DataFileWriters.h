#pragma once

#include "tests/support/BigEndianWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Builders of the data files read by qenCore, each written with BigEndianWriter in the
// exact layout its reader expects. Every builder returns the file's bytes as a string,
// ready for TempDir::writeFile. Fields left at their defaults give a small valid file.

// --- Split files and image containers ---------------------------------------------------

// A split-file description: J-int16 mask, int8 count of masked leading bytes, then the two
// part paths as masked strings (masked with the same mask word).
std::string splitFileMeta(uint16_t mask, int8_t maskedBytes, const std::string& firstPart, const std::string& secondPart);
// The first part of a split file as shipped: `contents` with its first `maskedBytes` bytes
// combined with the mask's low byte (the rebuild undoes it).
std::string maskLeadingBytes(const std::string& contents, uint16_t mask, std::size_t maskedBytes);

// An image container: J-int32 length, J-int32 form, then the data.
std::string imageContainer(int32_t form, const std::string& data);
// A form-0 container of a PNG file: the file without its 8-byte signature and 12-byte end
// chunk.
std::string pngContainer(const std::string& pngFile);
// A complete, valid PNG file of RGBA pixels (row-major, 0xRRGGBBAA), stored uncompressed.
std::string makePng(int width, int height, const std::vector<uint32_t>& rgba);

// --- Texts ----------------------------------------------------------------------------

using IdTexts = std::vector<std::pair<int32_t, std::string>>;
using TextIds = std::vector<std::pair<std::string, int32_t>>;

// "i18n/i18n.bin".
struct I18nFile {
    std::vector<std::pair<std::string, std::string>> textPairs;
    std::vector<std::pair<std::string, std::vector<std::string>>> fonts; // tag → font paths
    std::vector<std::string> tags;                                       // index 0 = default
    std::array<TextIds, 4> sourceIds;                                    // per text kind
    std::string bytes() const;
};

// "i18n/<tag>/data.bin".
struct LanguageDataFile {
    std::array<IdTexts, 4> translations; // per text kind: id → text
    std::string bytes() const;
};

// --- Scene data -----------------------------------------------------------------------

// "Scene/scene.config".
struct SceneConfigFile {
    struct AnimationClass {
        bool flag = false;
        int8_t resType = 0;
        int8_t value1 = 0;
        int8_t value2 = 0;
        std::string fileName;
    };
    std::array<int16_t, 4> header{};
    std::vector<AnimationClass> classes;
    std::vector<std::array<std::string, 4>> scenes; // scene file name first
    std::vector<std::pair<std::string, bool>> images; // name, additive
    std::string bytes() const;
};

// "Scene/<name>.sc".
struct SceneFile {
    struct ObjectClass {
        int16_t aiId = 0;
        int8_t aiType = 0;
        int8_t flag = 0;
        std::string name;
    };
    struct Object {
        std::vector<int16_t> baseInfo;
        int8_t classIndex = 0;
    };
    std::string name = "scene";
    int32_t value = 0;
    std::array<std::string, 3> texts;
    std::vector<ObjectClass> classes;
    std::vector<Object> objects;
    std::string bytes() const;
};

// The editor's AI file. Values are written by the element kinds of their type, so a value
// is given as its kind and its numbers or text.
struct AIFile {
    struct Value {
        int16_t kind = 0;
        std::vector<int32_t> numbers;
        std::string text;
    };
    struct Type {
        int16_t id = 0;
        std::vector<int16_t> elements;
    };
    struct Condition {
        int8_t op = 0;
        int16_t typeId = 0;
        std::vector<Value> values;
    };
    struct Action {
        int16_t typeId = 0;
        std::vector<Value> values;
    };
    struct Block {
        std::vector<Condition> conditions;
        std::vector<Action> actions;
        std::vector<Action> furtherActions;
    };
    struct State {
        std::string name;
        std::vector<Block> blocks;
    };
    struct AIType {
        std::string name;
        std::vector<State> states;
    };
    std::vector<Type> condTypes;
    std::vector<Type> actionTypes;
    std::vector<AIType> aiTypes;
    std::string bytes() const;
};

} // namespace testsupport
