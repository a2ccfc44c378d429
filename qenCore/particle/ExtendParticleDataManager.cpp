/*
 * Loads the particle editor's binary export into maps keyed by name and answers lookups, deletions
 * and event-callback requests on them. A local reader walks the stream in file order, and the
 * version it reads first decides which optional fields are present. Each record is built as a
 * local value and enters its map only while the reader is still ok, so damage drops the record in
 * progress and keeps the ones before it. Lookups hand out pointers into those maps, which end with
 * the entry. Event callbacks live apart from the loaded data and outlast a reload.
 */
#include "qenCore/particle/ExtendParticleDataManager.h"

#include "engine/action/Ease.h"

#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/particle/ParticleSystemExtend.h"
#include "qenCore/sound/SoundManager.h"

#include <cstddef>
#include <utility>

namespace cc {

namespace {

// Versions from which the editor writes each optional field.
constexpr int kZonesAndEndColor = 101;   // custom zones, end-colour mode
constexpr int kEventsAndTextures = 102;  // events, clip and dynamic textures
constexpr int kPaths = 103;              // paths and the tree's path names
constexpr int kPathReRandomise = 104;
constexpr int kHeaderAndBatchFlags = 105; // the header text, batch and inherit flags
constexpr int kPackedTextures = 106;

// Sub-emitters ride on sub-emitters only a few levels deep; a deeper tree is damage, and
// stopping there keeps a hostile file from exhausting the stack.
constexpr int kMaxEmitterDepth = 32;

// Joins the name paths built while reading and cuts them again in splitPath, so both sides have to
// use the same character.
const char kPathSeparator = '\\';

// Reads one file: the stream plus the version that gates its fields. Once the stream runs
// short or a count is negative, ok() stays false and every record in progress is dropped.
class ParticleFileReader {
public:
    // Keeps only a reference, so the stream has to outlive the reader.
    explicit ParticleFileReader(InputStream& stream) : _in(stream) {}

    // Two causes are joined here: the stream itself ran short, or the bytes were there but made no
    // sense. Nothing resets _broken, so one bad count ends the whole read.
    bool ok() const { return !_in.failed() && !_broken; }
    int version() const { return _version; }
    bool has(int gate) const { return _version >= gate; }

    // Has to run before any has() test: until then the version is 0 and every gate is closed,
    // which would skip optional fields that are in the stream and shift all reads after them.
    void readVersion() { _version = _in.ReadJInt16(); }
    std::string text() { return _in.ReadStringUTF8(); }
    float dec() { return _in.ReadJFloat(); }
    int i8() { return _in.ReadInt8(); }
    bool flag() { return _in.ReadBool(); }
    int i16() { return _in.ReadJInt16(); }
    int i32() { return _in.ReadJInt32(); }

    // A count of records; a negative count marks the file as damaged and gives 0.
    int count16() { return checked(_in.ReadJInt16()); }
    int count32() { return checked(_in.ReadJInt32()); }

    void readPacked(std::map<std::string, PackedInfo>& packed);
    void readGroups(std::map<std::string, ParticleGroupEditorData>& groups);
    void readDescriptions(std::map<std::string, ExtendParticleData>& descriptions);
    void readZones(std::map<std::string, ParticleCustomCreateZoneData>& zones);
    void readClipTextures(std::map<std::string, ParticleClipTextureData>& clips);
    void readDynamicTextures(std::map<std::string, ParticleDynamicTextrueData>& dynamics);
    void readPaths(std::map<std::string, PathData>& paths);

private:
    int checked(int count)
    {
        if (count < 0) {
            _broken = true;
            return 0;
        }
        // After a failed read the number means nothing, so it becomes 0 and the caller's loop does
        // not start.
        return _in.failed() ? 0 : count;
    }

    void readEmitterTree(const std::string& parentPath, std::map<std::string, ParticleEmitterEditorData>& emitters,
                         int depth);
    void readEvents(std::vector<EventData>& events);
    void readTimeLines(ExtendParticleData& data);
    void readDescription(ExtendParticleData& data);
    // Braces evaluate their items from left to right, so x, y and z are read in that order.
    // Function arguments in parentheses would carry no such guarantee.
    PathPointData::Vector3 vector3() { return {dec(), dec(), dec()}; }
    void readTransform(PathPointData::Transform& transform, bool withZ);
    void readPathPoint(PathPointData& point);

    InputStream& _in;
    int _version = 0;
    bool _broken = false;
};

// A rectangle word holds two 16-bit halves: the high one shifted down with its sign, the
// low one as an unsigned value.
float highHalf(int32_t word) { return static_cast<float>(word >> 16); }
// The mask drops the sign extension: for the word 0xFFFF0010 the high half gives -1 and this one
// gives 16.
float lowHalf(int32_t word) { return static_cast<float>(word & 0xFFFF); }

void ParticleFileReader::readPacked(std::map<std::string, PackedInfo>& packed)
{
    const int count = count32();
    for (int i = 0; i < count && ok(); ++i) {
        PackedInfo info;
        info.name = text();
        info.textureFile = text();
        const int frameCount = count32();
        for (int f = 0; f < frameCount && ok(); ++f) {
            std::string frameName = text();
            std::vector<PackedRect> rects;
            const int rectCount = count32();
            for (int r = 0; r < rectCount && ok(); ++r) {
                // Two words make one rectangle: a = 0x00100020 gives x 16 and y 32, and b holds
                // width and height in the same way.
                const int32_t a = _in.ReadJInt32();
                const int32_t b = _in.ReadJInt32();
                rects.push_back({highHalf(a), lowHalf(a), highHalf(b), lowHalf(b)});
            }
            info.frames.emplace(std::move(frameName), std::move(rects));
        }
        // The key is copied from info.name before the value is moved from, because std::move is
        // only a cast and the pair builds its first member first. emplace never overwrites, so of
        // two records with the same name the first one stays. The other record maps here are
        // filled in the same way.
        if (ok()) packed.emplace(info.name, std::move(info));
    }
}

void ParticleFileReader::readEmitterTree(const std::string& parentPath,
                                         std::map<std::string, ParticleEmitterEditorData>& emitters, int depth)
{
    const int count = count32();
    // A layer's own emitters are depth 0, so entries are accepted on depths 0 to 32. An emitter at
    // depth 32 still reads its child count at depth 33, and a count of 0 passes there.
    if (count > 0 && depth > kMaxEmitterDepth) {
        _broken = true;
        return;
    }
    for (int i = 0; i < count && ok(); ++i) {
        ParticleEmitterEditorData emitter;
        emitter.name = text();
        // Built from the parent's full path, so the path grows with the depth: group "g", layer
        // "l", emitter "e" and its child "s" give g\l\e\s. It has to be set before the recursive
        // call, which extends it for the children.
        emitter.fullPath = parentPath + kPathSeparator + emitter.name;
        emitter.x = dec();
        emitter.y = dec();
        emitter.zOrder = i32();
        if (has(kPaths)) emitter.pathName = text();
        // The children follow their parent directly in the stream and end with a count of 0 on
        // each leaf. Damage inside them also drops this emitter, since ok() is tested only after
        // the call returns.
        readEmitterTree(emitter.fullPath, emitter.children, depth + 1);
        if (ok()) emitters.emplace(emitter.name, std::move(emitter));
    }
}

void ParticleFileReader::readGroups(std::map<std::string, ParticleGroupEditorData>& groups)
{
    const int count = count32();
    for (int i = 0; i < count && ok(); ++i) {
        ParticleGroupEditorData group;
        group.name = text();
        // The result is dropped, but the read is needed to move the stream on to the x value.
        text(); // not used by the game
        group.x = dec();
        group.y = dec();
        group.zOrder = i32();
        if (has(kPaths)) group.pathName = text();
        const int layerCount = count32();
        for (int l = 0; l < layerCount && ok(); ++l) {
            ParticleLayerEditorData layer;
            layer.name = text();
            text(); // not used by the game
            layer.fullPath = group.name + kPathSeparator + layer.name;
            layer.x = dec();
            layer.y = dec();
            layer.zOrder = i32();
            if (has(kPaths)) layer.pathName = text();
            // The layer's full path starts the paths of the whole tree below it, so it is complete
            // by this point.
            readEmitterTree(layer.fullPath, layer.emitters, 0);
            if (ok()) group.layers.emplace(layer.name, std::move(layer));
        }
        if (ok()) groups.emplace(group.name, std::move(group));
    }
}

void ParticleFileReader::readEvents(std::vector<EventData>& events)
{
    const int count = count32();
    for (int i = 0; i < count && ok(); ++i) {
        EventData event;
        // The file holds an integer while the record holds a float; typeId() turns it back. A
        // float keeps integers exactly up to 16777216.
        event.type = static_cast<float>(i32());
        event.key = dec();
        event.text1 = text();
        event.number = i32();
        event.value = dec();
        event.text2 = text();
        if (ok()) events.push_back(std::move(event));
    }
}

void ParticleFileReader::readTimeLines(ExtendParticleData& data)
{
    // This count is 16 bits wide while the point count below is 32 bits wide. Mixing them up would
    // misplace every later read.
    const int count = count16();
    for (int i = 0; i < count && ok(); ++i) {
        // The number is not checked against TimeLineTypeCount. The enum has int as its fixed
        // underlying type, so an unnamed number is still a valid key; it simply is not found when
        // a named type is asked for.
        const auto type = static_cast<ExtendParticleData::TimeLineType>(i16());
        ExtendParticleData::TimeLine line;
        line.storedA = dec();
        line.storedB = dec();
        const int pointCount = count32();
        for (int p = 0; p < pointCount && ok(); ++p) {
            const float key = dec();
            const float value = dec();
            line.points.push_back({key, value});
        }
        if (ok()) data.timeLines.emplace(type, std::move(line));
    }
}

// The order of these reads is the file format. A gate belongs to the place of its field in the
// record and not to its age, which is why the newest gate, 106, comes before 101 here. A field
// whose gate is closed consumes no bytes and keeps its default.
void ParticleFileReader::readDescription(ExtendParticleData& data)
{
    data.name = text();
    data.namePath = text();
    data.pathName = text();
    data.textureFile = text();
    if (has(kPackedTextures)) data.packedTextureName = text();
    data.deathGroupName = text();
    if (has(kZonesAndEndColor)) data.customZoneName = text();

    data.rotationFollowsDirection = flag();
    data.loopForever = flag();
    data.emitterMode = i8();
    data.positionType = i8();
    data.totalParticles = i32();
    data.duration = dec();
    data.loopCount = i32();
    data.zoneType = i8();
    data.outlineOnly = flag();
    data.removeOnFinish = flag();
    data.separateXYSize = flag();
    // One number from the file fills both fields, so the blend in use and the blend as read start
    // out equal.
    data.blendSource = data.blendSourceAsRead = i16();
    data.blendDestination = data.blendDestinationAsRead = i16();
    data.continuousEmission = flag();
    if (has(kZonesAndEndColor)) data.endColorMode = i8();
    if (has(kHeaderAndBatchFlags)) {
        data.oneColorPerBatch = flag();
        data.oneSizePerBatch = flag();
        data.keepStartSize = flag();
        data.fanBatch = flag();
        data.inheritDirection = flag();
        data.inheritSpeed = flag();
        data.inheritColor = flag();
    }
    if (has(kEventsAndTextures)) {
        data.dynamicTextureName = text();
        readEvents(data.emitterEvents);
        readEvents(data.particleEvents);
    }
    readTimeLines(data);
}

void ParticleFileReader::readDescriptions(std::map<std::string, ExtendParticleData>& descriptions)
{
    const int count = count32();
    for (int i = 0; i < count && ok(); ++i) {
        ExtendParticleData data;
        readDescription(data);
        // Keyed by the name path and not by the name, since emitters in different layers may share
        // a name. The key has the form of an emitter's fullPath in the group tree, which is how
        // the two are matched.
        if (ok()) descriptions.emplace(data.namePath, std::move(data));
    }
}

void ParticleFileReader::readZones(std::map<std::string, ParticleCustomCreateZoneData>& zones)
{
    const int count = count16();
    for (int i = 0; i < count && ok(); ++i) {
        ParticleCustomCreateZoneData zone;
        zone.name = text();
        zone.originX = static_cast<float>(i16());
        zone.originY = static_cast<float>(i16());
        const int pointCount = count32();
        // Checked before reserve, so a damaged count cannot ask for a huge allocation. Dividing
        // the remaining size avoids the overflow that multiplying the count could cause: with 10
        // bytes left the limit is 2 points. The cast is sound because count32 never returns a
        // negative number. Having passed this test, the point loop needs no ok() check of its own.
        if (static_cast<std::size_t>(pointCount) > _in.remaining() / 4) {
            _broken = true;
            return;
        }
        zone.points.reserve(static_cast<std::size_t>(pointCount));
        // The editor writes these words in little-endian order, unlike the rest of the file.
        for (int p = 0; p < pointCount; ++p) zone.points.push_back(static_cast<uint32_t>(_in.ReadInt32()));
        if (ok()) zones.emplace(zone.name, std::move(zone));
    }
}

void ParticleFileReader::readClipTextures(std::map<std::string, ParticleClipTextureData>& clips)
{
    const int count = count16();
    for (int i = 0; i < count && ok(); ++i) {
        ParticleClipTextureData clip;
        clip.name = text();
        clip.textureFile = text();
        clip.columns = i32();
        clip.rows = i32();
        if (ok()) clips.emplace(clip.name, std::move(clip));
    }
}

void ParticleFileReader::readDynamicTextures(std::map<std::string, ParticleDynamicTextrueData>& dynamics)
{
    const int count = count16();
    for (int i = 0; i < count && ok(); ++i) {
        ParticleDynamicTextrueData dynamic;
        dynamic.name = text();
        dynamic.clipTextureName = text();
        dynamic.playMode = i8();
        dynamic.randomStartFrame = flag();
        const int frameCount = count32();
        for (int f = 0; f < frameCount && ok(); ++f) {
            ParticleDynamicTextrueData::Frame frame;
            frame.frame = i16();
            frame.hold = i16();
            dynamic.frames.push_back(frame);
        }
        if (ok()) dynamics.emplace(dynamic.name, std::move(dynamic));
    }
}

// With z a transform takes six decimals, without it four. In the short form both z values keep
// their default of 0, and reading them anyway would swallow the fields that follow.
void ParticleFileReader::readTransform(PathPointData::Transform& transform, bool withZ)
{
    transform.relative = flag();
    transform.enabled = flag();
    transform.easeType = i8();
    if (withZ) {
        transform.value = vector3();
        transform.variance = vector3();
        return;
    }
    transform.value.x = dec();
    transform.value.y = dec();
    transform.variance.x = dec();
    transform.variance.y = dec();
}

void ParticleFileReader::readPathPoint(PathPointData& point)
{
    point.segmentType = i8();
    point.duration = dec();
    point.durationVariance = dec();
    point.easeType = i8();
    point.move = vector3();
    point.moveVariance = vector3();
    point.control1 = vector3();
    point.control1Variance = vector3();
    point.control2 = vector3();
    point.control2Variance = vector3();
    readTransform(point.rotation, true);
    readTransform(point.scale, true);
    readTransform(point.skew, false);
    // Unlike the events in readEvents, these carry no key in the file, so key stays 0.
    const int eventCount = count16();
    for (int e = 0; e < eventCount && ok(); ++e) {
        EventData event;
        event.type = static_cast<float>(i32());
        event.text1 = text();
        event.number = _in.ReadInt32(); // the one little-endian integer of a path
        event.value = dec();
        event.text2 = text();
        if (ok()) point.events.push_back(std::move(event));
    }
}

void ParticleFileReader::readPaths(std::map<std::string, PathData>& paths)
{
    const int count = count16();
    for (int i = 0; i < count && ok(); ++i) {
        PathData path;
        path.name = text();
        path.startOffset = vector3();
        path.startOffsetVariance = vector3();
        path.loopForever = flag();
        path.repeatCount = i32();
        path.easeType = i8();
        if (has(kPathReRandomise)) path.reRandomise = flag();
        const int pointCount = count32();
        for (int p = 0; p < pointCount && ok(); ++p) {
            PathPointData point;
            readPathPoint(point);
            // A point is added only when its nested events were read as well. A point that fails
            // also drops its path, because the same ok() guards the emplace below.
            if (ok()) path.points.push_back(std::move(point));
        }
        if (ok()) paths.emplace(path.name, std::move(path));
    }
}

} // namespace

// Clears here as well as in initWithStream, because the stream callback may not run for a file
// that cannot be opened, and old records would then stay. The built-in callbacks are registered
// whether or not the load worked.
bool ExtendParticleDataManager::initWithFile(const std::string& path)
{
    // Cleared before reading so that a missing file does not leave editor mode on.
    _editorDebug = false;
    ParticleSystemExtend::ParticleDebugShowOpacity = 0;
    clear();
    const bool loaded = loadDataFile(path, [this](InputStream& stream) { return initWithStream(stream); });
    registerBuiltInCallbacks();
    return loaded;
}

// The sections are read in file order, each behind its gate. Once the reader is not ok, the
// remaining calls add nothing, because every record loop tests ok() before its first step. False
// therefore means a partial load: the records completed before the damage stay in the maps, and a
// caller that wants none of them has to call clear().
bool ExtendParticleDataManager::initWithStream(InputStream& stream)
{
    clear();
    _editorDebug = false;
    ParticleSystemExtend::ParticleDebugShowOpacity = 0;
    ParticleFileReader reader(stream);
    reader.readVersion();
    _version = reader.version();
    if (reader.has(kHeaderAndBatchFlags)) _headerText = reader.text();
    if (reader.has(kPackedTextures)) reader.readPacked(_packed);
    reader.readGroups(_groups);
    reader.readDescriptions(_descriptions);
    if (reader.has(kZonesAndEndColor)) reader.readZones(_zones);
    if (reader.has(kEventsAndTextures)) {
        reader.readClipTextures(_clipTextures);
        reader.readDynamicTextures(_dynamicTextures);
    }
    if (reader.has(kPaths)) reader.readPaths(_paths);
    registerBuiltInCallbacks();
    return reader.ok();
}

// Ends every pointer handed out by the lookups below, and also removes paths added through
// addPathData. Event callbacks and the debug selection are left as they are.
void ExtendParticleDataManager::clear()
{
    _version = 0;
    _headerText.clear();
    _descriptions.clear();
    _groups.clear();
    _zones.clear();
    _clipTextures.clear();
    _dynamicTextures.clear();
    _paths.clear();
    _packed.clear();
}

// Runs on each load, but registering does not replace an entry, so repeated calls change nothing
// and a callback set earlier for one of these types wins. A built-in callback that was
// unregistered comes back with the next load.
void ExtendParticleDataManager::registerBuiltInCallbacks()
{
    registGlobleParticleEventCallBack(kSoundEvent, [](int, const std::string&, int, float, const std::string& sound,
                                                      engine::Node*, engine::Node*, float, float) {
        SoundManager::getInstance().playSound(sound);
    });
    // The group name is the first string of the event, while the sound callback above takes its
    // sound from the second. This one captures the manager itself and is kept in the manager's own
    // callback table.
    registGlobleParticleEventCallBack(kGroupEvent, [this](int, const std::string& name, int, float, const std::string&,
                                                          engine::Node*, engine::Node* owner, float x, float y) {
        spawnGroupForEvent(name, owner, {x, y});
    });
}

namespace {

// Returns a pointer into the map instead of a copy. Entries of a std::map do not move when others
// are added or erased, so it holds until its own entry is removed.
template <typename Map>
const typename Map::mapped_type* findIn(const Map& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// "a\\b\\c" -> {"a", "b", "c"}; empty pieces are kept.
std::vector<std::string> splitPath(const std::string& path)
{
    // The result has at least one piece: an empty path gives one empty string, so callers may read
    // parts[0] unchecked. A trailing separator gives an empty last piece.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find(kPathSeparator, start);
        parts.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

} // namespace

const ExtendParticleData* ExtendParticleDataManager::getParticleDataByNamePath(const std::string& namePath) const
{
    return findIn(_descriptions, namePath);
}

bool ExtendParticleDataManager::isParticleGroupExist(const std::string& name) const
{
    return _groups.count(name) != 0;
}

const ParticleGroupEditorData* ExtendParticleDataManager::getParticleGroupEditorData(const std::string& name) const
{
    return findIn(_groups, name);
}

// Takes a path already cut into pieces: group, layer, emitter, then one piece for each level of
// sub-emitters. Fewer than three pieces cannot name an emitter and give null, as does a name not
// found on its level.
const ParticleEmitterEditorData*
ExtendParticleDataManager::getParticleEmitterEditorData(const std::vector<std::string>& parts) const
{
    if (parts.size() < 3) return nullptr;
    const ParticleGroupEditorData* group = findIn(_groups, parts[0]);
    const ParticleLayerEditorData* layer = group ? findIn(group->layers, parts[1]) : nullptr;
    const ParticleEmitterEditorData* emitter = layer ? findIn(layer->emitters, parts[2]) : nullptr;
    // For {"g", "l", "e", "s"} the lines above find e, and one pass here finds s among its
    // children. A null emitter ends the loop before it is used.
    for (std::size_t i = 3; emitter && i < parts.size(); ++i) emitter = findIn(emitter->children, parts[i]);
    return emitter;
}

bool ExtendParticleDataManager::isPathDataExist(const std::string& name) const
{
    return _paths.count(name) != 0;
}

const PathData& ExtendParticleDataManager::getPathData(const std::string& name) const
{
    // Lives until the program ends, so the returned reference is valid for an unknown name too.
    // The caller sees an empty path with no points and needs isPathDataExist to tell the two cases
    // apart.
    static const PathData empty;
    const PathData* path = findIn(_paths, name);
    return path ? *path : empty;
}

// Stores a copy under the path's own name. A path already held under that name is kept and the new
// one is ignored.
void ExtendParticleDataManager::addPathData(const PathData& path)
{
    _paths.emplace(path.name, path);
}

bool ExtendParticleDataManager::isPackedDataExist(const std::string& name) const
{
    return _packed.count(name) != 0;
}

const PackedInfo* ExtendParticleDataManager::getPackedData(const std::string& name) const
{
    return findIn(_packed, name);
}

const ParticleClipTextureData* ExtendParticleDataManager::getParticleClipTextureData(const std::string& name) const
{
    return findIn(_clipTextures, name);
}

const ParticleDynamicTextrueData*
ExtendParticleDataManager::getParticleDynamicTextrueData(const std::string& name) const
{
    return findIn(_dynamicTextures, name);
}

const ParticleCustomCreateZoneData*
ExtendParticleDataManager::getRandomCustomParticleCreateZoneData(const std::string& name) const
{
    return findIn(_zones, name);
}

// An empty callback is ignored, so a registered entry can be called without a further test. The
// first registration for a type stays; replacing it takes an unregister call first.
void ExtendParticleDataManager::registGlobleParticleEventCallBack(int type, EventCallback callback)
{
    if (callback) _eventCallbacks.emplace(type, std::move(callback));
}

// The pointer refers to the stored callback and ends when its type is unregistered. Null means
// that no callback is registered for the type.
const ExtendParticleDataManager::EventCallback*
ExtendParticleDataManager::getGlobleParticleEventCallBack(int type) const
{
    const auto found = _eventCallbacks.find(type);
    return found == _eventCallbacks.end() ? nullptr : &found->second;
}

bool ExtendParticleDataManager::isGlobleParticleEventCallBackRegisted(int type) const
{
    return _eventCallbacks.count(type) != 0;
}

void ExtendParticleDataManager::unregistGlobleParticleEventCallBack(int type)
{
    _eventCallbacks.erase(type);
}

// Null stands for a null action or a number outside the enum, and the action is then left
// unwrapped. EaseNone gives back the same action object, so the result is not always a new one.
engine::ActionInterval* ExtendParticleDataManager::createEaseAction(int easeType, engine::ActionInterval* action)
{
    if (!action || easeType < EaseNone || easeType >= EaseTypeCount) return nullptr;
    if (easeType == EaseNone) return action;
    // Ten families of three eases each, in the order of EaseType.
    static constexpr engine::EaseFamily kFamilies[] = {
        engine::EaseFamily::Back,      engine::EaseFamily::Bounce,      engine::EaseFamily::Circle,
        engine::EaseFamily::Cubic,     engine::EaseFamily::Elastic,     engine::EaseFamily::Exponential,
        engine::EaseFamily::Quadratic, engine::EaseFamily::Quartic,     engine::EaseFamily::Quintic,
        engine::EaseFamily::Sine};
    // In the enum's order of in, in-out, out; another order here would swap the eases without any
    // error.
    static constexpr engine::EaseMode kModes[] = {engine::EaseMode::In, engine::EaseMode::InOut,
                                                  engine::EaseMode::Out};
    // Taking off EaseNone makes the numbers start at 0, so the quotient by 3 picks the family and
    // the remainder the mode. EaseCubicInOut is 11: index 10 gives family 3, Cubic, and mode 1,
    // InOut. The last one, EaseSineOut, is 30 and gives 9 and 2, the ends of both tables.
    const int index = easeType - 1;
    return engine::createEase(kFamilies[index / 3], kModes[index % 3], action);
}

// Only stores the two values; the name path is not checked against the loaded descriptions.
void ExtendParticleDataManager::setDebugSelection(const std::string& namePath, int markerKind)
{
    _debugNamePath = namePath;
    _debugMarkerKind = markerKind;
}

bool ExtendParticleDataManager::DeleteParticleGroupEditorDataByName(const std::string& name)
{
    return _groups.erase(name) != 0;
}

// Descriptions and the group tree are separate maps, so this leaves the tree's emitter of the same
// path in place, and deleting from the tree leaves the description.
bool ExtendParticleDataManager::DeleteExtendParticleDataByPath(const std::string& namePath)
{
    return _descriptions.erase(namePath) != 0;
}

// The number of pieces decides what goes: one removes a group, two a layer, three or more an
// emitter. Whatever lies below the removed node goes with it. False means that some piece of the
// path was not found, and nothing is changed then.
bool ExtendParticleDataManager::DeleteParticleEditorDataByPath(const std::string& path)
{
    const std::vector<std::string> parts = splitPath(path);
    if (parts.size() == 1) return DeleteParticleGroupEditorDataByName(parts[0]);
    const auto group = _groups.find(parts[0]);
    if (group == _groups.end()) return false;
    if (parts.size() == 2) return group->second.layers.erase(parts[1]) != 0;
    const auto layer = group->second.layers.find(parts[1]);
    if (layer == group->second.layers.end()) return false;
    std::map<std::string, ParticleEmitterEditorData>* level = &layer->second.emitters;
    // Walks down to the map that holds the last piece and stops one short of it. For g\l\e\s it
    // runs once, for e, and level becomes the children of e; for g\l\e it does not run and level
    // stays the layer's emitters.
    for (std::size_t i = 2; i + 1 < parts.size(); ++i) {
        const auto emitter = level->find(parts[i]);
        if (emitter == level->end()) return false;
        level = &emitter->second.children;
    }
    return level->erase(parts.back()) != 0;
}

} // namespace cc
