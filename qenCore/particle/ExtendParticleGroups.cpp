// ExtendParticleDataManager: building the groups, layers and emitters of the editor's tree.
#include "qenCore/particle/ExtendParticleDataManager.h"

#include "engine/2d/Layer.h"
#include "engine/math/Vec2.h"
#include "qenCore/particle/ParticleGroup.h"
#include "qenCore/particle/ParticleLayer.h"
#include "qenCore/particle/ParticleSystemQuadExtend.h"
#include "qenCore/tools/Tools.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

namespace {

// The sub-emitters below `emitter`, parents before their children, each as its path
// relative to the emitter (its names from the emitter's child down) with its z-order.
void collectSubEmitters(const ParticleEmitterEditorData& emitter, std::vector<std::string>& prefix,
                        std::vector<std::pair<std::vector<std::string>, int>>& out)
{
    // The prefix is copied into each entry and shortened again on the way out, so the caller gets
    // it back unchanged. An emitter with children a and c, where a holds b, yields {a}, {a, b},
    // {c}.
    for (const auto& entry : emitter.children) {
        prefix.push_back(entry.first);
        out.emplace_back(prefix, entry.second.zOrder);
        collectSubEmitters(entry.second, prefix, out);
        prefix.pop_back();
    }
}

// The editor shows where each group stands: a white square at its origin.
void addDebugSquare(ParticleGroup* group)
{
    const int opacity = ParticleSystemExtend::ParticleDebugShowOpacity;
    if (opacity <= 0) return;
    // The opacity is capped at 255 before it is narrowed to a byte; 300 would otherwise wrap to 44
    // and look faint.
    engine::LayerColor* square = engine::LayerColor::create(
        engine::Color4B(255, 255, 255, static_cast<uint8_t>(opacity > 255 ? 255 : opacity)), 100.f, 100.f);
    // Half the side length, so the 100 by 100 square spans -50 to 50 on both axes around the
    // group's origin.
    square->setPosition(-50.f, -50.f);
    group->addChild(square);
}

} // namespace

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& name)
{
    const ParticleGroupEditorData* data = getParticleGroupEditorData(name);
    return data ? createParticleGroup(*data, nullptr) : nullptr;
}

// A group placed this way takes neither the editor z-order nor a start position, and its own path
// is not started. Its layers and emitters still follow theirs.
ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& name,
                                                                   const engine::Vec2& position)
{
    const ParticleGroupEditorData* data = getParticleGroupEditorData(name);
    return data ? createParticleGroup(*data, &position) : nullptr;
}

ParticleGroup* ExtendParticleDataManager::createParticleGroup(const ParticleGroupEditorData& data,
                                                              const engine::Vec2* position)
{
    ParticleGroup* group = ParticleGroup::create(data.name);
    if (!group) return nullptr;
    group->setPathName(data.pathName);
    // The group is its own owner and is also passed down as the owner of its layers and emitters.
    // Events from any of them therefore report positions in the space of this group's parent.
    group->setOwner(group);
    if (position) {
        group->setPosition(*position);
    } else {
        group->setPosition(data.x, data.y);
        group->setLocalZOrder(data.zOrder);
        // The start position must be set before the path runs, because runPathToNode reads it to
        // place the node; the other order would place the group from a stale start. Layers and
        // emitters below keep the same order.
        group->setStartPosition({data.x, data.y, 0.f});
        runPathToNode(data.pathName, group);
    }
    addDebugSquare(group);
    for (const auto& entry : data.layers) {
        ParticleLayer* layer = createParticleLayer(data, entry.second, group);
        // The placed variant counts only finishing layers.
        group->addLayer(layer, position == nullptr);
    }
    return group;
}

ParticleLayer* ExtendParticleDataManager::createParticleLayer(const ParticleGroupEditorData& group,
                                                              const ParticleLayerEditorData& data, ParticleGroup* owner)
{
    ParticleLayer* layer = ParticleLayer::create(data.name, group.name);
    layer->setPosition(data.x, data.y);
    layer->setLocalZOrder(data.zOrder);
    layer->setOwner(owner);
    layer->setStartPosition({data.x, data.y, 0.f});
    layer->setPathName(data.pathName);
    runPathToNode(data.pathName, layer);
    for (const auto& entry : data.emitters) {
        const ParticleEmitterEditorData& editor = entry.second;
        ParticleSystemQuadExtend* emitter = ParticleSystemQuadExtend::create();
        emitter->setOwner(owner);
        emitter->setPosition(editor.x, editor.y);
        emitter->setStartPosition({editor.x, editor.y, 0.f});
        runPathToNode(editor.pathName, emitter);
        // The full path serves both as the node's name and as the key from which the emitter loads
        // its description.
        emitter->setName(editor.fullPath);
        emitter->setLocalZOrder(editor.zOrder);
        emitter->initWithExtendParticalDataNamePath(editor.fullPath);
        // Declared inside the loop so that each emitter collects only its own descendants, with
        // paths relative to itself.
        std::vector<std::string> prefix;
        std::vector<std::pair<std::vector<std::string>, int>> subEmitters;
        collectSubEmitters(editor, prefix, subEmitters);
        // Descendants of any depth are handed to the top-level emitter as relative paths; only
        // that emitter is added to the layer.
        for (const auto& sub : subEmitters) emitter->addParticleSystem(sub.first, sub.second);
        layer->addEmitter(editor.name, emitter);
    }
    return layer;
}

void ExtendParticleDataManager::spawnGroupForEvent(const std::string& name, engine::Node* owner,
                                                   const engine::Vec2& position)
{
    // The new group becomes a sibling of the owner, so an owner that is not attached to a parent
    // spawns nothing.
    engine::Node* parent = owner ? owner->getParent() : nullptr;
    if (!parent || !isParticleGroupExist(name)) return;
    // The variant without a position is used so that the group's own path is started too. The
    // editor position it sets is then replaced by the event's, and the z-order by the one given to
    // addChild.
    ParticleGroup* group = createParticleGroupByName(name);
    if (!group) return;
    group->setTag(ParticleSystemExtend::kSpawnedGroupTag);
    group->setPosition(position);
    parent->addChild(group, owner->getLocalZOrder() + 1);
}

} // namespace cc
