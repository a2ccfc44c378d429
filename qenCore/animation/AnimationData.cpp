/*
 * Reads a frame-clip animation from a binary stream into flat tables and answers bounds-checked
 * queries on them. initWithStream() runs the table readers in file order, each going on from where
 * the last one stopped. Steps name frames, frames name runs of frame modules, and those name
 * modules and transforms, all by index. The readers do not check these links; the queries do, when
 * an index is followed. Key data of steps lives apart in hash maps, addressed by the number
 * keyOf() builds from the absolute step index and a type or key.
 */
#include "qenCore/animation/AnimationData.h"

#include "qenCore/animation/AnimationFileReading.h"
#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"

#include <algorithm>

namespace cc {

namespace {

// A signed count read as a loop bound: a negative count means no entries.
int entries(int16_t count)
{
    return count < 0 ? 0 : count;
}

// Smallest sizes of the entries, in bytes.
constexpr long kImageBytes = 3;        // empty name, suit count
constexpr long kModuleBytes = 9;       // image, x, y, w, h
constexpr long kFrameBytes = 5;        // two box indices, module count, first module
constexpr long kFrameModuleBytes = 15; // code, module, x, y, four 16-bit values
constexpr long kActionBytes = 4;       // reserved, step count, first step
// Four base values take 8 bytes, the duration 1, the frame, sound and two reserved values 8, and
// the two counts 4: 21 in all. Custom values and zones come on top, and readSteps() checks them
// separately.
constexpr long kStepBytes = 21;        // four base values, duration, four values, two counts
constexpr long kCustomBytes = 4;       // key, value
constexpr long kZoneBytes = 10;        // key, left, top, right, bottom
constexpr long kBoxBytes = 8;          // left, top, right, bottom
constexpr long kTransformBytes = 14;   // rotation, two scales, colour

} // namespace

std::shared_ptr<AnimationData> AnimationData::createWithFileName(const std::string& path)
{
    std::shared_ptr<AnimationData> data = std::make_shared<AnimationData>();
    const bool loaded = loadDataFile(path, [&data](InputStream& stream) { return data->initWithStream(stream); });
    // After a failed read the half-filled object is dropped here, so callers do not see partial
    // tables.
    return loaded ? data : nullptr;
}

bool AnimationData::initWithStream(InputStream& stream)
{
    _kind = stream.ReadInt8();
    // The && chain stops at the first table that fails. The order of the calls is the file layout
    // and cannot be changed: a reader run too early would take another table's bytes for its own.
    return readImages(stream) && readModules(stream) && skipDiscardedBlock(stream) && readFrames(stream)
        && readFrameModules(stream) && readActions(stream) && readSteps(stream) && readBoxes(stream)
        && readReservedBlock(stream) && readTransforms(stream) && !stream.failed();
}

bool AnimationData::readImages(InputStream& stream)
{
    const int count = stream.ReadUInt8();
    // The count is tested against the smallest entry size before resize(), so that a damaged count
    // is refused before memory is taken for it. The other readers follow the same pattern.
    if (!canHold(stream, count, kImageBytes)) return false;
    _images.resize(count);
    for (Image& image : _images) {
        image.name = stream.ReadStringUTF8();
        image.fullPath = "vfs/" + image.name;
        // The suit count is signed; a negative one is taken as no suits.
        const int suits = std::max<int>(stream.ReadInt8(), 0);
        if (!canHold(stream, suits, 2)) return false;
        image.suitPaths.reserve(suits);
        for (int i = 0; i < suits; ++i) image.suitPaths.push_back("vfs/" + stream.ReadStringUTF8() + ".png");
    }
    return !stream.failed();
}

bool AnimationData::readModules(InputStream& stream)
{
    const int count = stream.ReadJUInt16();
    if (!canHold(stream, count, kModuleBytes)) return false;
    _modules.resize(count);
    for (Module& module : _modules) {
        module.imageIndex = stream.ReadInt8();
        const float x = stream.ReadJInt16();
        const float y = stream.ReadJInt16();
        const float width = stream.ReadJInt16();
        const float height = stream.ReadJInt16();
        module.rect = engine::Rect(x, y, width, height);
    }
    return !stream.failed();
}

bool AnimationData::skipDiscardedBlock(InputStream& stream)
{
    // a bytes, then a + 1 values: a count of -1 means no values either.
    const int16_t count = stream.ReadJInt16();
    // The second run has one value more than the first has bytes. A count of 3 skips 3 bytes and
    // then 4 values of 2 bytes, 8 bytes; a count of 0 still skips one value.
    const int bytes = entries(count);
    if (!canHold(stream, bytes, 1)) return false;
    stream.Skip(bytes);
    const int shorts = std::max(count + 1, 0);
    if (!canHold(stream, shorts, 2)) return false;
    stream.Skip(2L * shorts);
    const int ints = entries(stream.ReadJInt16());
    if (!canHold(stream, ints, 4)) return false;
    stream.Skip(4L * ints);
    return !stream.failed();
}

bool AnimationData::readFrames(InputStream& stream)
{
    // Read as signed but used as unsigned: a stored -1 means 65535 frames, where entries() would
    // make it none.
    const int count = static_cast<uint16_t>(stream.ReadJInt16());
    if (!canHold(stream, count, kFrameBytes)) return false;
    _frames.resize(count);
    for (Frame& frame : _frames) {
        frame.collisionBoxIndex = stream.ReadUInt8();
        frame.attackBoxIndex = stream.ReadUInt8();
    }
    // The table is stored by columns: the box indices of all frames, then all module counts, then
    // all first modules. Merging these loops would read the wrong bytes. The largest module count
    // is gathered on the way as the sprite pool size.
    for (Frame& frame : _frames) {
        frame.moduleCount = stream.ReadUInt8();
        _spritePoolSize = std::max<int>(_spritePoolSize, frame.moduleCount);
    }
    for (Frame& frame : _frames) frame.firstModule = stream.ReadJUInt16();
    // The first-module column holds one value more than there are frames; it must be read even if
    // unused, or the next table would start two bytes early.
    _frameModuleEnd = stream.ReadJUInt16();
    return !stream.failed();
}

bool AnimationData::readFrameModules(InputStream& stream)
{
    const int count = static_cast<uint16_t>(stream.ReadJInt16());
    if (!canHold(stream, count, kFrameModuleBytes)) return false;
    _frameModules.resize(count);
    for (FrameModule& module : _frameModules) {
        module.transformCode = stream.ReadInt8();
        module.moduleIndex = static_cast<uint16_t>(stream.ReadJInt16());
        const float x = stream.ReadJInt16();
        const float y = stream.ReadJInt16();
        // The editor's y grows downwards, so the sign is turned: a stored (10, 20) becomes (10,
        // -20).
        module.offset = engine::Vec2(x, -y);
        module.reserved1 = stream.ReadJInt16();
        module.reserved2 = stream.ReadJInt16();
        // The transform index lies between the second and third reserved values, so these reads
        // must keep their order.
        module.transformIndex = stream.ReadJInt16();
        module.reserved3 = stream.ReadJInt16();
    }
    return !stream.failed();
}

bool AnimationData::readActions(InputStream& stream)
{
    const int count = entries(stream.ReadJInt16());
    if (!canHold(stream, count, kActionBytes)) return false;
    _actions.resize(count);
    // Stored by columns like the frames, again with one extra value closing the first-step column.
    for (Action& action : _actions) action.reserved = stream.ReadInt8();
    for (Action& action : _actions) action.stepCount = stream.ReadUInt8();
    for (Action& action : _actions) action.firstStep = stream.ReadJInt16();
    _stepEnd = stream.ReadJInt16();
    return !stream.failed();
}

bool AnimationData::readSteps(InputStream& stream)
{
    const int count = entries(stream.ReadJInt16());
    if (!canHold(stream, count, kStepBytes)) return false;
    _steps.resize(count);
    for (int index = 0; index < count; ++index) {
        Step& step = _steps[index];
        for (int type = 0; type < kKeyFrameBaseTypeCount; ++type) {
            const int16_t value = stream.ReadJInt16();
            // A base value of 0 is not entered in the map: isKeyFrameBaseDataExist() then answers
            // false, and the value does not make the step a key frame. A custom value of 0, read
            // further down, is entered and does both.
            if (value == 0) continue;
            _baseValues[keyOf(index, type)] = value;
            step.hasKeyData = true;
        }
        step.duration = stream.ReadUInt8();
        step.frameId = stream.ReadJInt16();
        step.soundId = stream.ReadJInt16();
        step.reserved1 = stream.ReadJInt16();
        step.reserved2 = stream.ReadJInt16();

        const int customs = entries(stream.ReadJInt16());
        if (!canHold(stream, customs, kCustomBytes)) return false;
        for (int i = 0; i < customs; ++i) {
            const int16_t key = stream.ReadJInt16();
            // A key that occurs twice in one step keeps its last value.
            _customValues[keyOf(index, key)] = stream.ReadJInt16();
            step.hasKeyData = true;
        }
        const int zones = entries(stream.ReadJInt16());
        if (!canHold(stream, zones, kZoneBytes)) return false;
        for (int i = 0; i < zones; ++i) {
            const int16_t key = stream.ReadJInt16();
            _customZones[keyOf(index, key)] = readLeftTopRightBottom(stream);
            step.hasKeyData = true;
        }
    }
    return !stream.failed();
}

bool AnimationData::readBoxes(InputStream& stream)
{
    // Both counts stand before the first box, so they are read together and checked as one sum.
    const int collisions = entries(stream.ReadJInt16());
    const int attacks = entries(stream.ReadJInt16());
    if (!canHold(stream, collisions + attacks, kBoxBytes)) return false;
    _collisionBoxes.reserve(collisions);
    for (int i = 0; i < collisions; ++i) _collisionBoxes.push_back(readLeftTopRightBottom(stream));
    _attackBoxes.reserve(attacks);
    for (int i = 0; i < attacks; ++i) _attackBoxes.push_back(readLeftTopRightBottom(stream));
    return !stream.failed();
}

bool AnimationData::readReservedBlock(InputStream& stream)
{
    const int count = entries(stream.ReadJInt16());
    if (!canHold(stream, count, 5)) return false;
    // Kept as raw bytes, five for each entry: a count of 3 gives 15 bytes.
    _reservedBlock.resize(5u * static_cast<unsigned>(count));
    stream.ReadUInt8Array(_reservedBlock);
    return !stream.failed();
}

bool AnimationData::readTransforms(InputStream& stream)
{
    const int count = entries(stream.ReadJInt16());
    if (!canHold(stream, count, kTransformBytes)) return false;
    _transforms.resize(count);
    for (Transform& transform : _transforms) {
        transform.rotation = stream.ReadJInt16();
        // Scales are stored in hundredths: 150 becomes 1.5.
        transform.scaleX = static_cast<float>(stream.ReadJInt32()) / 100.f;
        transform.scaleY = static_cast<float>(stream.ReadJInt32()) / 100.f;
        const uint32_t colour = stream.ReadJUInt32();
        // The colour is packed as opacity, red, green, blue from the highest byte down: 0x80FF4000
        // gives opacity 128 and the colour (255, 64, 0).
        transform.opacity = static_cast<uint8_t>(colour >> 24);
        transform.color = engine::Color3B(static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                                          static_cast<uint8_t>(colour));
    }
    return !stream.failed();
}

// --- Queries -----------------------------------------------------------------------------

uint32_t AnimationData::keyOf(int absoluteStep, int typeOrKey)
{
    // The cast to 16 bits keeps a negative key from spreading its sign over the step half: step 2
    // with key -1 gives 0x0002FFFF. Step indices fit the upper half, since the step count is a
    // signed 16-bit value.
    return (static_cast<uint32_t>(absoluteStep) << 16) | static_cast<uint16_t>(typeOrKey);
}

int AnimationData::stepIndex(int a, int s) const
{
    if (a < 0 || a >= getActionCount()) return -1;
    const Action& action = _actions[a];
    if (s < 0 || s >= action.stepCount) return -1;
    // With firstStep 10 and stepCount 3, s = 2 gives step 12. The sum is checked too, because
    // firstStep comes from the file unchecked and may be negative or past the table.
    const int index = action.firstStep + s;
    return index >= 0 && index < static_cast<int>(_steps.size()) ? index : -1;
}

int AnimationData::getStepCount(int a) const
{
    return a >= 0 && a < getActionCount() ? _actions[a].stepCount : 0;
}

const AnimationData::Step* AnimationData::getStep(int a, int s) const
{
    const int index = stepIndex(a, s);
    return index < 0 ? nullptr : &_steps[index];
}

int AnimationData::getFrameID(int a, int s) const
{
    const Step* step = getStep(a, s);
    // 0 is also a valid frame id; use getStep() to tell a missing step from one that shows frame
    // 0.
    return step ? step->frameId : 0;
}

const AnimationData::Frame* AnimationData::getFrame(int frameId) const
{
    return frameId >= 0 && frameId < static_cast<int>(_frames.size()) ? &_frames[frameId] : nullptr;
}

const AnimationData::FrameModule* AnimationData::getFrameModule(const Frame& frame, int k) const
{
    if (k < 0 || k >= frame.moduleCount) return nullptr;
    // Two checks are needed: k may be within the frame's count while the run itself reaches past
    // the end of the table.
    const std::size_t index = static_cast<std::size_t>(frame.firstModule) + static_cast<std::size_t>(k);
    return index < _frameModules.size() ? &_frameModules[index] : nullptr;
}

const AnimationData::Module* AnimationData::getModule(int index) const
{
    return index >= 0 && index < static_cast<int>(_modules.size()) ? &_modules[index] : nullptr;
}

const AnimationData::Image* AnimationData::getImage(int index) const
{
    return index >= 0 && index < static_cast<int>(_images.size()) ? &_images[index] : nullptr;
}

const AnimationData::Transform* AnimationData::getTransform(int index) const
{
    return index >= 0 && index < static_cast<int>(_transforms.size()) ? &_transforms[index] : nullptr;
}

bool AnimationData::isSuitIDVaild(int image, int suit) const
{
    const Image* found = getImage(image);
    return found && suit >= 0 && suit < static_cast<int>(found->suitPaths.size());
}

int AnimationData::getKeyFrameBaseData(int a, int s, KeyFrameBaseType type) const
{
    const int index = stepIndex(a, s);
    if (index < 0) return 0;
    const auto found = _baseValues.find(keyOf(index, type));
    // A missing value and a stored 0 both read as 0 here.
    return found == _baseValues.end() ? 0 : found->second;
}

int AnimationData::getKeyFrameCustomData(int a, int s, int key) const
{
    const int index = stepIndex(a, s);
    if (index < 0) return 0;
    const auto found = _customValues.find(keyOf(index, key));
    return found == _customValues.end() ? 0 : found->second;
}

// Serves both the value query and the existence query, so the two cannot disagree. The pointer
// leads into the map and is valid as long as this object.
const engine::Rect* AnimationData::findZone(int a, int s, int key) const
{
    const int index = stepIndex(a, s);
    if (index < 0) return nullptr;
    const auto found = _customZones.find(keyOf(index, key));
    return found == _customZones.end() ? nullptr : &found->second;
}

engine::Rect AnimationData::getKeyFrameCustomZoneData(int a, int s, int key) const
{
    const engine::Rect* zone = findZone(a, s, key);
    return zone ? *zone : noRect();
}

bool AnimationData::isKeyFrameBaseDataExist(int a, int s, KeyFrameBaseType type) const
{
    const int index = stepIndex(a, s);
    return index >= 0 && _baseValues.count(keyOf(index, type)) > 0;
}

bool AnimationData::isKeyFrameCustomDataExist(int a, int s, int key) const
{
    const int index = stepIndex(a, s);
    // Asks for the entry and not its value, so a custom value stored as 0 counts as present.
    return index >= 0 && _customValues.count(keyOf(index, key)) > 0;
}

bool AnimationData::isKeyFrameCustomZoneDataExist(int a, int s, int key) const
{
    return findZone(a, s, key) != nullptr;
}

bool AnimationData::isKeyFrame(int a, int s) const
{
    const Step* step = getStep(a, s);
    // The flag was set while reading, which spares a search through the three maps.
    return step && step->hasKeyData;
}

engine::Rect AnimationData::boxOfStep(int a, int s, bool attack) const
{
    const Step* step = getStep(a, s);
    // Goes from step to frame to box index, and a break at any link ends in noRect(). With 4 boxes
    // in the table, a frame whose index is 255 simply has no box.
    const Frame* frame = step ? getFrame(step->frameId) : nullptr;
    if (!frame) return noRect();
    const std::vector<engine::Rect>& boxes = attack ? _attackBoxes : _collisionBoxes;
    const std::size_t index = attack ? frame->attackBoxIndex : frame->collisionBoxIndex;
    return index < boxes.size() ? boxes[index] : noRect();
}

engine::Rect AnimationData::getCollisionBox(int a, int s) const
{
    return boxOfStep(a, s, false);
}

engine::Rect AnimationData::getAttackBox(int a, int s) const
{
    return boxOfStep(a, s, true);
}

} // namespace cc
