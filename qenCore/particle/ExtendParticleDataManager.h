#pragma once

#include "qenCore/base/SingletonT.h"
#include "qenCore/particle/ExtendParticleData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class ActionInterval;
class Node;
struct Vec2;
}

namespace cc {

class InputStream;
class ParticleGroup;
class ParticleLayer;
class ParticleNode;
class ParticleRandom;

// Every particle effect made in the particle editor, read once from
// "ParticleEx/particle.bin" and kept for the whole run. Lookups hand out pointers into the
// manager's ordered maps; they stay valid until the next load or removal.
//
// The file is big-endian (the primitives of InputStream) except two little-endian fields:
// the custom zones' point words and the path-point events' numbers. Its version number
// gates fields that older editors did not write (101 to 106).
class ExtendParticleDataManager : public SingletonT<ExtendParticleDataManager> {
public:
    // (type, text 1, number, value, text 2, source node, its owner group, x, y in the
    // owner's parent's space).
    using EventCallback = std::function<void(int type, const std::string& text1, int number, float value,
                                             const std::string& text2, engine::Node* source,
                                             engine::Node* owner, float x, float y)>;

    // The process-wide manager (`getInstance()`) is created on first use; tests build their own.
    ExtendParticleDataManager() = default;
    ExtendParticleDataManager(const ExtendParticleDataManager&) = delete;
    ExtendParticleDataManager& operator=(const ExtendParticleDataManager&) = delete;

    // Reads the particle file. The editor debug flag is cleared first, whether or not the
    // file can be read, so a missing file never leaves the game in editor mode. An
    // unreadable file logs "LoadFile :<path> Failed!" and loads nothing; a damaged one keeps
    // the records read whole before the damage. Either gives false. The global sound
    // callback (event type 0) is registered in every case.
    bool initWithFile(const std::string& path);
    // The same from a stream: false when the stream ran short or met a negative count.
    bool initWithStream(InputStream& stream);
    // Drops every record (not the callbacks).
    void clear();

    int getVersion() const { return _version; }
    // Written by editors from version 105 on; nothing reads it at run time.
    const std::string& getHeaderText() const { return _headerText; }
    bool isEditorDebug() const { return _editorDebug; }
    void setEditorDebug(bool debug) { _editorDebug = debug; }

    // --- Descriptions and the group tree ---------------------------------------------
    const ExtendParticleData* getParticleDataByNamePath(const std::string& namePath) const;
    bool isParticleGroupExist(const std::string& name) const;
    // A new group built from the named group description, at its editor position (or at
    // `position`), its layers and emitters playing; null when no group has that name.
    ParticleGroup* createParticleGroupByName(const std::string& name);
    ParticleGroup* createParticleGroupByName(const std::string& name, const engine::Vec2& position);
    const ParticleGroupEditorData* getParticleGroupEditorData(const std::string& name) const;
    // The emitter at (group, layer, emitter, sub-emitter...), or null when a step is
    // missing or fewer than three names are given.
    const ParticleEmitterEditorData* getParticleEmitterEditorData(const std::vector<std::string>& parts) const;

    // --- Paths, packed textures, zones, clip and dynamic textures -------------------
    bool isPathDataExist(const std::string& name) const;
    // The named path, or a shared empty path when there is none.
    const PathData& getPathData(const std::string& name) const;
    // Ignored when a path of that name exists.
    void addPathData(const PathData& path);
    bool isPackedDataExist(const std::string& name) const;
    const PackedInfo* getPackedData(const std::string& name) const;
    const ParticleClipTextureData* getParticleClipTextureData(const std::string& name) const;
    const ParticleDynamicTextrueData* getParticleDynamicTextrueData(const std::string& name) const;
    // The named zone (the emitter draws the random point from it), or null.
    const ParticleCustomCreateZoneData* getRandomCustomParticleCreateZoneData(const std::string& name) const;

    // --- Paths -----------------------------------------------------------------------
    // Action tag of the path a particle node follows.
    static constexpr int kPathActionTag = 345;
    // Starts the named path on `node` (nothing when the path does not exist): the node is
    // placed at its start position + the path's start offset +- its variance, then moves
    // with tag 345: looping with new random values on each pass (loop and re-randomise),
    // one pass repeated forever (loop), repeat-count freshly drawn passes (re-randomise) or
    // one pass repeated repeat-count times (neither). Random values come from the
    // process-wide generator.
    void runPathToNode(const std::string& pathName, ParticleNode* node);
    // One pass of the named path: its points in sequence, each a move or Bezier curve with
    // the point's rotation, scale, skew and events alongside, the whole eased by the path's
    // ease. Null when the path is missing or has no points. `node` is the events' source.
    engine::ActionInterval* getPathAction(const std::string& pathName, ParticleNode* node);

    // Calls the callback registered for the event's type, if any, with the event's texts,
    // number and value, the source, its owner and a position: (0, 0) for type 0 or without
    // an owner, otherwise `point` (in the source's space) in the owner's parent's space.
    void fireParticleEvent(const EventData& event, engine::Node* source, engine::Node* owner,
                           const engine::Vec2& point) const;

    // `action` eased by the editor's ease number (an EaseType): 0 gives the action
    // itself, 1 to 30 a new ease around it; other numbers and a null action give null.
    static engine::ActionInterval* createEaseAction(int easeType, engine::ActionInterval* action);

    // --- Global event callbacks: one per event type; the first registered stays -----
    void registGlobleParticleEventCallBack(int type, EventCallback callback);
    const EventCallback* getGlobleParticleEventCallBack(int type) const;
    bool isGlobleParticleEventCallBackRegisted(int type) const;
    // Drops the callback of that type (tests; the built-in ones come back with the next load).
    void unregistGlobleParticleEventCallBack(int type);

    // --- Editor side ------------------------------------------------------------------
    // The emitter whose zone the editor shows, and the kind of marker it draws.
    void setDebugSelection(const std::string& namePath, int markerKind);
    const std::string& getDebugNamePath() const { return _debugNamePath; }
    int getDebugMarkerKind() const { return _debugMarkerKind; }
    // Remove a group description, a description, or the tree node named by a
    // "\\"-separated path (group, group\\layer, group\\layer\\emitter...). False when
    // there is nothing of that name.
    bool DeleteParticleGroupEditorDataByName(const std::string& name);
    bool DeleteExtendParticleDataByPath(const std::string& namePath);
    bool DeleteParticleEditorDataByPath(const std::string& path);

    // The event types the manager registers itself.
    static constexpr int kSoundEvent = 0;
    static constexpr int kGroupEvent = 1;

private:
    void registerBuiltInCallbacks();
    // Event type 1: the named group (when it exists), tagged 678, at `position` in the
    // owner's parent, one z-order above the owner.
    void spawnGroupForEvent(const std::string& name, engine::Node* owner, const engine::Vec2& position);
    ParticleGroup* createParticleGroup(const ParticleGroupEditorData& data, const engine::Vec2* position);
    ParticleLayer* createParticleLayer(const ParticleGroupEditorData& group, const ParticleLayerEditorData& data,
                                       ParticleGroup* owner);
    engine::ActionInterval* buildPathAction(const PathData& path, ParticleNode* node, ParticleRandom& random);

    int _version = 0;
    std::string _headerText;
    bool _editorDebug = true;
    std::map<std::string, ExtendParticleData> _descriptions;
    std::map<std::string, ParticleGroupEditorData> _groups;
    std::map<std::string, ParticleCustomCreateZoneData> _zones;
    std::map<std::string, ParticleClipTextureData> _clipTextures;
    std::map<std::string, ParticleDynamicTextrueData> _dynamicTextures;
    std::map<std::string, PathData> _paths;
    std::map<std::string, PackedInfo> _packed;
    std::map<int, EventCallback> _eventCallbacks;
    std::string _debugNamePath;
    int _debugMarkerKind = 0;
};

} // namespace cc
