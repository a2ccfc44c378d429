/*
 * Loads a binary table of action types and entries, then turns entry ids into engine actions for
 * nodes. The type table is read first because its kinds decide how the parameters of the entries'
 * records are decoded; decoded values go into shared pools and a record keeps their find indices.
 * On request, a record is built bottom-up by the builders registered for its type ids, and the
 * result is cached as a prototype from which clones are handed out. A builder must therefore be
 * registered before an action of its type is first requested.
 */
#include "qenCore/action/GameActionDataManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/tools/Tools.h"

#include <algorithm>

namespace cc {

namespace {

constexpr const char* kLogTag = "qen";

// The find index of a value in a pool: the slot it already has, or a new slot at the end.
template <typename Value, typename Index, typename Pool>
int32_t intern(const Value& value, Index& index, Pool& pool)
{
    auto found = index.find(value);
    if (found != index.end()) return found->second;
    // The size before the push is the new slot: with three values pooled, the fourth distinct one
    // gets index 3. Index and pool must grow together for this to hold.
    const auto slot = static_cast<int32_t>(pool.size());
    index.emplace(value, slot);
    pool.push_back(value);
    return slot;
}

// The pointer goes straight into the vector, so it is valid only until the pool grows or is
// cleared.
template <typename Pool>
const typename Pool::value_type* slotOf(const Pool& pool, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= pool.size()) return nullptr;
    return &pool[static_cast<std::size_t>(index)];
}

// Fixed-point file values keep two decimals: 150 becomes 1.5.
float hundredths(int32_t value)
{
    return static_cast<float>(value) / 100.f;
}

} // namespace

void GameActionDataManager::initWithFile(const std::string& path)
{
    InputStream stream(path);
    if (stream.invalid()) {
        engine::log(engine::LogLevel::Error, kLogTag, "LoadFile :%s Failed!", path.c_str());
        return;
    }
    initWithStream(stream, path);
}

void GameActionDataManager::initWithStream(InputStream& stream, const std::string& source)
{
    // The short-circuit matters: entries are not attempted after a failed type table, because
    // their parameters could not be decoded without the kinds.
    if (!readTypes(stream) || !readEntries(stream)) {
        engine::log(engine::LogLevel::Error, kLogTag, "gameaction file %s is damaged at byte %zu; kept %zu entries",
                    source.c_str(), stream.position(), _entries.size());
    }
    // Runs after a failed load as well. The find indices stored in the records stay valid, since
    // they refer to the pools and not to these maps.
    releaseReverseMaps();
}

bool GameActionDataManager::readTypes(InputStream& stream)
{
    const int count = stream.ReadJInt16();
    if (count < 0) return false;
    for (int i = 0; i < count; ++i) {
        SourceActionType type;
        type.name = stream.ReadStringUTF8();
        const int kinds = stream.ReadJInt16();
        if (kinds < 0 || stream.failed()) return false;
        type.kinds.reserve(static_cast<std::size_t>(kinds));
        for (int k = 0; k < kinds; ++k) type.kinds.push_back(stream.ReadJInt16());
        if (stream.failed()) return false;
        _types.push_back(std::move(type));
    }
    return true;
}

bool GameActionDataManager::readEntries(InputStream& stream)
{
    const int count = stream.ReadJInt16();
    if (count < 0 || stream.failed()) return false;
    for (int i = 0; i < count; ++i) {
        ControlActionData entry;
        // Any value other than 1 means no initial state, and then none of the state's bytes are in
        // the stream.
        entry.hasInitialState = stream.ReadInt8() == 1;
        if (entry.hasInitialState) {
            // Each coordinate is read into its own local because C++ does not fix the order in
            // which function arguments are evaluated; reading inside the Vec2 call could swap x
            // and y.
            const int32_t x = stream.ReadJInt32();
            const int32_t y = stream.ReadJInt32();
            entry.offset = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
            const int32_t scaleX = stream.ReadJInt32();
            const int32_t scaleY = stream.ReadJInt32();
            entry.scale = engine::Vec2(hundredths(scaleX), hundredths(scaleY));
            const int16_t rx = stream.ReadJInt16();
            const int16_t ry = stream.ReadJInt16();
            const int16_t rz = stream.ReadJInt16();
            entry.rotation = engine::Vec3(rx, ry, rz);
            entry.color = Tools::getColor4BFromInt32(stream.ReadJUInt32());
        }
        entry.action.hasAction = stream.ReadJInt16() == 1;
        if (entry.action.hasAction && !readRecord(stream, entry.action, 0)) return false;
        // A short read in any field above drops the whole entry, so an action id, which is the
        // position in _entries, refers to a completely read entry. Values the dropped entry
        // already added to the pools remain there.
        if (stream.failed()) return false;
        _entries.push_back(std::move(entry));
    }
    return true;
}

// Needs the type table loaded beforehand, and adds the record's values to the same pools the
// entries use.
bool GameActionDataManager::readActionData(InputStream& stream, ActionData& data)
{
    return readRecord(stream, data, 0);
}

bool GameActionDataManager::readRecord(InputStream& stream, ActionData& data, int depth)
{
    // The outermost record has depth 0, so 128 nested levels (0 to 127) are accepted and the next
    // one fails.
    if (depth >= kMaxRecordDepth) return false;
    data.typeId = stream.ReadJInt16();
    if (stream.failed()) return false;
    // A negative type id is a complete, empty record: neither a parameter count nor a child count
    // follows it.
    if (data.typeId < 0) return true;

    const int count = stream.ReadJInt16();
    if (count < 0 || stream.failed()) return false;
    // Positions past the type's kinds (all of them for a type id the table lacks) read no
    // bytes and keep find index 0.
    const SourceActionType* type = getType(data.typeId);
    data.parameterCount = static_cast<std::size_t>(count);
    // With a count of 4 and three kinds, three values are read; with a count of 2, only two. In
    // the first case parameterCount stays 4 while findIndices has three elements, so the two sizes
    // are not interchangeable.
    const std::size_t declared = std::min(data.parameterCount, type ? type->kinds.size() : 0);
    data.findIndices.assign(declared, 0);
    for (std::size_t i = 0; i < declared; ++i) {
        data.findIndices[i] = readValue(stream, type->kinds[i]);
        if (stream.failed()) return false;
    }

    const int children = stream.ReadJInt16();
    if (children < 0 || stream.failed()) return false;
    for (int i = 0; i < children; ++i) {
        data.children.emplace_back();
        // The recursion adds only to the child's own list, so the reference to the last child
        // stays valid while it is filled.
        if (!readRecord(stream, data.children.back(), depth + 1)) return false;
    }
    return true;
}

// The kind selects both the number of bytes consumed and the pool. Both integer widths share the
// int pool, so a 16-bit 5 and a 32-bit 5 get the same find index.
int32_t GameActionDataManager::readValue(InputStream& stream, int kind)
{
    switch (kind) {
    case SourceActionType::Int32:
        return intern(static_cast<int>(stream.ReadJInt32()), _intIndex, _intPool);
    case SourceActionType::Int16:
        return intern(static_cast<int>(stream.ReadJInt16()), _intIndex, _intPool);
    case SourceActionType::Float100:
        return intern(hundredths(stream.ReadJInt32()), _floatIndex, _floatPool);
    case SourceActionType::Point:
    case SourceActionType::Point100: {
        const int32_t x = stream.ReadJInt32();
        const int32_t y = stream.ReadJInt32();
        const engine::Vec2 point = kind == SourceActionType::Point100
                                       ? engine::Vec2(hundredths(x), hundredths(y))
                                       : engine::Vec2(static_cast<float>(x), static_cast<float>(y));
        return intern(point, _vec2Index, _vec2Pool);
    }
    case SourceActionType::Vector3: {
        const int32_t x = stream.ReadJInt32();
        const int32_t y = stream.ReadJInt32();
        const int32_t z = stream.ReadJInt32();
        return intern(engine::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)), _vec3Index,
                      _vec3Pool);
    }
    case SourceActionType::String:
        return intern(stream.ReadStringUTF8(), _stringIndex, _stringPool);
    default:
        return 0;
    }
}

void GameActionDataManager::releaseReverseMaps()
{
    _intIndex.clear();
    _stringIndex.clear();
    _floatIndex.clear();
    _vec2Index.clear();
    _vec3Index.clear();
}

// Prototypes already cached keep the result of the earlier builder; a replacement affects only
// actions built afterwards.
void GameActionDataManager::registActionCreaterFunc(int typeId, Builder builder)
{
    _builders[typeId] = std::move(builder);
}

int GameActionDataManager::getIntDataByFindIndex(int index) const
{
    const int* value = slotOf(_intPool, index);
    return value ? *value : 0;
}

float GameActionDataManager::getFloatDataByFindIndex(int index) const
{
    const float* value = slotOf(_floatPool, index);
    return value ? *value : 0.f;
}

engine::Vec2 GameActionDataManager::getVec2DataByFindIndex(int index) const
{
    const engine::Vec2* value = slotOf(_vec2Pool, index);
    return value ? *value : engine::Vec2();
}

engine::Vec3 GameActionDataManager::getVec3DataByFindIndex(int index) const
{
    const engine::Vec3* value = slotOf(_vec3Pool, index);
    return value ? *value : engine::Vec3();
}

const std::string& GameActionDataManager::getStringDataByFindIndex(int index) const
{
    // Static because the function returns a reference, which must outlive the call when the index
    // has no slot.
    static const std::string empty;
    const std::string* value = slotOf(_stringPool, index);
    return value ? *value : empty;
}

engine::FiniteTimeAction* GameActionDataManager::createGameActionBy(const ActionData& data) const
{
    std::vector<engine::FiniteTimeAction*> built;
    built.reserve(data.children.size());
    for (const ActionData& child : data.children) {
        // Children that yield nothing are left out, so the builder may receive fewer actions than
        // data.children holds, at shifted positions: if the second of three gives null, the third
        // arrives at index 1.
        if (engine::FiniteTimeAction* action = createGameActionBy(child)) built.push_back(action);
    }
    auto builder = _builders.find(data.typeId);
    if (builder == _builders.end() || !builder->second) return nullptr;
    return builder->second(data, built);
}

engine::FiniteTimeAction* GameActionDataManager::getGameActionBy(int actionId)
{
    auto cached = _prototypes.find(actionId);
    if (cached != _prototypes.end()) return cached->second->clone();
    if (!validId(actionId)) return nullptr;
    engine::FiniteTimeAction* built = createGameActionBy(_entries[static_cast<std::size_t>(actionId)].action);
    // A failed build is not cached, so a later call tries again and can succeed once the missing
    // builder is registered.
    if (!built) return nullptr;
    // The cache holds a reference that keeps the prototype alive; callers get a clone even on this
    // first call.
    _prototypes.emplace(actionId, built);
    return built->clone();
}

engine::FiniteTimeAction* GameActionDataManager::getGameActionBy(const GameActionID& id)
{
    return getGameActionBy(id.getValue());
}

bool GameActionDataManager::setInitDataTo(engine::Node* node, int actionId) const
{
    if (!node || !validId(actionId)) return false;
    const ControlActionData& entry = _entries[static_cast<std::size_t>(actionId)];
    if (!entry.hasInitialState) return false;
    // Only the position is relative; colour, opacity, scale and rotation overwrite what the node
    // had. Applying an offset of (10, 0) twice therefore moves the node by 20.
    node->setPosition(node->getPosition() + entry.offset);
    node->setColor(engine::Color3B(entry.color.r, entry.color.g, entry.color.b));
    node->setOpacity(entry.color.a);
    node->setScale(entry.scale.x, entry.scale.y);
    node->setRotation3D(entry.rotation);
    return true;
}

void GameActionDataManager::runActionByNodeBy(engine::Node* node, int actionId, const Wrap& wrap, int tag)
{
    if (!node || !validId(actionId)) return;
    // Comes before the action is started, so the action begins from the entry's state. The state
    // is applied even when the entry yields no action to run.
    setInitDataTo(node, actionId);
    engine::FiniteTimeAction* action = getGameActionBy(actionId);
    // The wrapper is called even when the action is null, so it must accept null; it may also
    // return null to run nothing.
    if (wrap) action = wrap(action);
    if (!action) return;
    // Set after wrapping so that the tag lands on the action the node really runs. A negative tag
    // leaves the action's own tag untouched.
    if (tag >= 0) action->setTag(tag);
    node->runAction(action);
}

void GameActionDataManager::runActionByNode(engine::Node* node, int actionId, int tag)
{
    runActionByNodeBy(node, actionId, Wrap(), tag);
}

const SourceActionType* GameActionDataManager::getType(int typeId) const
{
    return slotOf(_types, typeId);
}

const ControlActionData* GameActionDataManager::getEntry(int actionId) const
{
    return slotOf(_entries, actionId);
}

// Returns the shared prototype itself, not a clone, and never builds one. The cache keeps
// ownership, so the pointer must not be used after clear.
engine::FiniteTimeAction* GameActionDataManager::getCachedPrototype(int actionId) const
{
    auto cached = _prototypes.find(actionId);
    return cached == _prototypes.end() ? nullptr : cached->second.get();
}

void GameActionDataManager::clear(bool builders)
{
    // With false the registry survives, so a reload can build actions without registering the
    // builders again.
    if (builders) _builders.clear();
    _types.clear();
    _entries.clear();
    _intPool.clear();
    _stringPool.clear();
    _floatPool.clear();
    _vec2Pool.clear();
    _vec3Pool.clear();
    releaseReverseMaps();
    // Prototypes have to go with the entries, because lookups try this cache first and would
    // return an old action for an id that a reload has given to another entry.
    _prototypes.clear();
}

} // namespace cc
