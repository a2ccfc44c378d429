#pragma once

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "qenCore/action/ActionData.h"
#include "qenCore/action/CompareVec.h"
#include "qenCore/action/ControlActionData.h"
#include "qenCore/action/GameActionID.h"
#include "qenCore/action/SourceActionType.h"
#include "qenCore/base/SingletonT.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace cc {

class InputStream;

// The actions the editor exports into "gameaction.bin": the file's type table and entries, the
// parameter values in five shared pools, the builders that turn an action description into a
// live engine action, and the cache of built actions (each id is built once; callers get
// copies, so no two callers ever share a running action).
//
// File layout (big-endian): J-int16 type count; per type: name, J-int16 parameter count and
// that many J-int16 kinds. J-int16 entry count; per entry: int8 has-initial-state (1 = yes),
// then, when set, J-int32 offset x and y, J-int32 scale x and y (/ 100), three J-int16 rotation
// angles and a J-uint32 ARGB colour; J-int16 has-action (1 = yes) and, when set, an action
// record. Record: J-int16 type id (negative: the record ends), J-int16 parameter count, the
// values in the kinds the type table gives, J-int16 child count and the child records.
class GameActionDataManager : public SingletonT<GameActionDataManager> {
public:
    // Builds an action from a description and its already built children; null for nothing.
    using Builder = std::function<engine::FiniteTimeAction*(const ActionData& data,
                                                            const std::vector<engine::FiniteTimeAction*>& children)>;
    // Receives the action about to run and returns the action to run instead.
    using Wrap = std::function<engine::FiniteTimeAction*(engine::FiniteTimeAction* action)>;

    // Deepest nesting of action records the reader follows; a deeper record fails the file
    // from there on (no editor tree comes near it, and it keeps a damaged file from
    // exhausting the stack).
    static constexpr int kMaxRecordDepth = 128;

    // Loads the file. A missing or empty file logs "LoadFile :<path> Failed!" and loads
    // nothing. A file cut short (or with a negative count) keeps the types and the entries
    // read completely before the damage and logs that the file is damaged.
    void initWithFile(const std::string& path);
    // The same from a stream already loaded; `source` names it in the damage message.
    void initWithStream(InputStream& stream, const std::string& source);
    // Reads one action record and its children into `data` (false when the stream ran out).
    bool readActionData(InputStream& stream, ActionData& data);

    // Stores the builder under a type id, replacing an earlier one.
    void registActionCreaterFunc(int typeId, Builder builder);
    bool hasActionCreaterFunc(int typeId) const { return _builders.count(typeId) != 0; }

    // Pool values by find index; the neutral value (0, 0.0, zero point, zero vector, the
    // shared empty string) when the pool has no such index.
    int getIntDataByFindIndex(int index) const;
    float getFloatDataByFindIndex(int index) const;
    engine::Vec2 getVec2DataByFindIndex(int index) const;
    engine::Vec3 getVec3DataByFindIndex(int index) const;
    const std::string& getStringDataByFindIndex(int index) const;

    // A new action built from a description (children first); null when its type has no
    // builder or the builder gives nothing.
    engine::FiniteTimeAction* createGameActionBy(const ActionData& data) const;
    // A fresh copy of the entry's action (built on first use and kept), or null.
    engine::FiniteTimeAction* getGameActionBy(int actionId);
    engine::FiniteTimeAction* getGameActionBy(const GameActionID& id);

    // Puts the entry's initial state on the node (offset added to its position, colour,
    // opacity, scale, 3D rotation). False, changing nothing, for a null node, an id out of
    // range or an entry without initial state.
    bool setInitDataTo(engine::Node* node, int actionId) const;

    // Applies the initial state and runs a copy of the entry's action on the node, passed
    // through `wrap` when set, with `tag` when it is 0 or more. Does nothing for a null node
    // or an id out of range.
    void runActionByNodeBy(engine::Node* node, int actionId, const Wrap& wrap, int tag);
    void runActionByNode(engine::Node* node, int actionId, int tag);

    // What was loaded.
    std::size_t getTypeCount() const { return _types.size(); }
    std::size_t getEntryCount() const { return _entries.size(); }
    const SourceActionType* getType(int typeId) const;
    const ControlActionData* getEntry(int actionId) const;
    std::size_t getIntPoolSize() const { return _intPool.size(); }
    std::size_t getFloatPoolSize() const { return _floatPool.size(); }
    std::size_t getVec2PoolSize() const { return _vec2Pool.size(); }
    std::size_t getVec3PoolSize() const { return _vec3Pool.size(); }
    std::size_t getStringPoolSize() const { return _stringPool.size(); }
    // The cached prototype of an id, or null when it was not built yet.
    engine::FiniteTimeAction* getCachedPrototype(int actionId) const;

    // Forgets the file's contents and the cached actions, and with `builders` the registry
    // too (tests; a reload).
    void clear(bool builders = true);

    GameActionDataManager() = default;
    GameActionDataManager(const GameActionDataManager&) = delete;
    GameActionDataManager& operator=(const GameActionDataManager&) = delete;

private:
    bool readTypes(InputStream& stream);
    bool readEntries(InputStream& stream);
    bool readRecord(InputStream& stream, ActionData& data, int depth);
    // Reads one value of the kind and returns its find index (0 for an unknown kind).
    int32_t readValue(InputStream& stream, int kind);
    void releaseReverseMaps();
    bool validId(int actionId) const { return actionId >= 0 && static_cast<std::size_t>(actionId) < _entries.size(); }

    std::map<int, Builder> _builders;
    std::vector<SourceActionType> _types;
    std::vector<ControlActionData> _entries;

    // Pools: find indices are dense from 0 in order of first appearance, so a vector indexed by
    // find index holds each pool.
    std::vector<int> _intPool;
    std::vector<std::string> _stringPool;
    std::vector<float> _floatPool;
    std::vector<engine::Vec2> _vec2Pool;
    std::vector<engine::Vec3> _vec3Pool;
    // Value -> find index, used only while loading so that equal values share one slot.
    std::map<int, int32_t> _intIndex;
    std::map<std::string, int32_t> _stringIndex;
    std::map<float, int32_t> _floatIndex;
    std::map<engine::Vec2, int32_t, compareVec2> _vec2Index;
    std::map<engine::Vec3, int32_t, compareVec3> _vec3Index;

    std::map<int, engine::RefPtr<engine::FiniteTimeAction>> _prototypes;
};

} // namespace cc
