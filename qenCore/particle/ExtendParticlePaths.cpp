// ExtendParticleDataManager: the editor paths as actions, and event firing.
#include "qenCore/particle/ExtendParticleDataManager.h"

#include "engine/action/Bezier.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Move.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Rotate.h"
#include "engine/action/Scale.h"
#include "engine/action/Sequence.h"
#include "engine/action/Skew.h"
#include "engine/action/Spawn.h"
#include "qenCore/particle/ParticleNode.h"
#include "qenCore/particle/ParticleRandom.h"

#include <algorithm>
#include <vector>

namespace cc {

namespace {

using Vector3 = PathPointData::Vector3;

// Each axis of `value` +- the same axis of `variance`, drawn x, y, z in turn.
engine::Vec3 around(const Vector3& value, const Vector3& variance, ParticleRandom& random)
{
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order, and the same random sequence would give different vectors.
    const float x = random.around(value.x, variance.x);
    const float y = random.around(value.y, variance.y);
    const float z = random.around(value.z, variance.z);
    return {x, y, z};
}

// The action eased by an editor ease number; an unknown number leaves it uneased rather
// than dropping the movement.
engine::ActionInterval* eased(int easeType, engine::ActionInterval* action)
{
    engine::ActionInterval* result = ExtendParticleDataManager::createEaseAction(easeType, action);
    return result ? result : action;
}

// Segment type 1 is a Bezier curve and every other type a straight move. Both are relative to
// where the node stands when the step begins, so consecutive points chain without knowing absolute
// positions.
engine::ActionInterval* movement(const PathPointData& point, float duration, ParticleRandom& random)
{
    if (point.segmentType == 1) {
        const engine::Vec3 end = around(point.move, point.moveVariance, random);
        const engine::Vec3 first = around(point.control1, point.control1Variance, random);
        const engine::Vec3 second = around(point.control2, point.control2Variance, random);
        engine::BezierConfig curve;
        // The curve is flat: z is drawn with each vector but dropped here, while the straight move
        // keeps it.
        curve.controlPoint1 = {first.x, first.y};
        curve.controlPoint2 = {second.x, second.y};
        curve.endPosition = {end.x, end.y};
        return engine::BezierBy::create(duration, curve);
    }
    return engine::MoveBy::create(duration, around(point.move, point.moveVariance, random));
}

} // namespace

void ExtendParticleDataManager::fireParticleEvent(const EventData& event, engine::Node* source, engine::Node* owner,
                                                  const engine::Vec2& point) const
{
    const int type = event.typeId();
    const EventCallback* callback = getGlobleParticleEventCallBack(type);
    // Checked before any conversion, so an event without a listener costs only the lookup.
    if (!callback) return;
    engine::Vec2 position;
    if (type != kSoundEvent && owner && source) {
        // The point goes through world space because source and owner may sit at different depths
        // of the tree. When the owner has no parent, the position stays in world space.
        position = source->convertToWorldSpace(point);
        if (engine::Node* parent = owner->getParent()) position = parent->convertToNodeSpace(position);
    }
    (*callback)(type, event.text1, event.number, event.value, event.text2, source, owner, position.x, position.y);
}

engine::ActionInterval* ExtendParticleDataManager::buildPathAction(const PathData& path, ParticleNode* node,
                                                                   ParticleRandom& random)
{
    std::vector<engine::FiniteTimeAction*> steps;
    for (const PathPointData& point : path.points) {
        // A variance larger than the duration can draw a negative time, which is raised to zero:
        // 0.5 +- 0.8 may give -0.3, and the step then happens at once.
        const float duration = std::max(0.f, random.around(point.duration, point.durationVariance));
        // Movement, rotation, scale and skew share this one drawn duration, so they end together,
        // yet each has its own ease. A disabled channel draws no random values.
        std::vector<engine::FiniteTimeAction*> together{eased(point.easeType, movement(point, duration, random))};
        if (point.rotation.enabled) {
            const engine::Vec3 angles = around(point.rotation.value, point.rotation.variance, random);
            // The cast gives both branches of the conditional one common pointer type; RotateBy
            // and RotateTo do not convert to each other. Scale and skew below need it for the same
            // reason.
            engine::ActionInterval* rotate = point.rotation.relative
                                                 ? static_cast<engine::ActionInterval*>(engine::RotateBy::create(duration, angles))
                                                 : engine::RotateTo::create(duration, angles);
            together.push_back(eased(point.rotation.easeType, rotate));
        }
        if (point.scale.enabled) {
            const engine::Vec3 s = around(point.scale.value, point.scale.variance, random);
            engine::ActionInterval* scale = point.scale.relative
                                                ? static_cast<engine::ActionInterval*>(engine::ScaleBy::create(duration, s.x, s.y, s.z))
                                                : engine::ScaleTo::create(duration, s.x, s.y, s.z);
            together.push_back(eased(point.scale.easeType, scale));
        }
        if (point.skew.enabled) {
            const float x = random.around(point.skew.value.x, point.skew.variance.x);
            const float y = random.around(point.skew.value.y, point.skew.variance.y);
            engine::ActionInterval* skew = point.skew.relative
                                               ? static_cast<engine::ActionInterval*>(engine::SkewBy::create(duration, x, y))
                                               : engine::SkewTo::create(duration, x, y);
            together.push_back(eased(point.skew.easeType, skew));
        }
        for (const EventData& event : point.events) {
            // A call takes no time, so the events fire when the point's step begins, not when it
            // ends. The event is copied into the closure, but the node is a plain pointer and must
            // outlive the action. The owner is looked up at firing time, and the position reported
            // is the node's own origin.
            together.push_back(engine::CallFunc::create([this, event, node] {
                fireParticleEvent(event, node, node ? node->getOwner() : nullptr, engine::Vec2());
            }));
        }
        steps.push_back(together.size() == 1 ? together.front() : engine::Spawn::create(together));
    }
    engine::Sequence* sequence = engine::Sequence::create(steps);
    // The path's ease bends the time of the whole sequence, on top of the eases already applied
    // within each point.
    return sequence ? eased(path.easeType, sequence) : nullptr;
}

engine::ActionInterval* ExtendParticleDataManager::getPathAction(const std::string& pathName, ParticleNode* node)
{
    const auto found = _paths.find(pathName);
    if (found == _paths.end()) return nullptr;
    // All random values are drawn while the action is built, so replaying the returned action
    // repeats the same movement.
    ParticleRandom random = ParticleRandom::fromPlatform();
    return buildPathAction(found->second, node, random);
}

void ExtendParticleDataManager::runPathToNode(const std::string& pathName, ParticleNode* node)
{
    const auto found = _paths.find(pathName);
    if (!node || found == _paths.end()) return;
    const PathData& path = found->second;
    ParticleRandom random = ParticleRandom::fromPlatform();

    const engine::Vec3 offset = around(path.startOffset, path.startOffsetVariance, random);
    // The stored start position is used rather than the current one, so a path that starts itself
    // again returns to its origin instead of drifting by the distance already covered.
    const engine::Vec3& start = node->getStartPosition();
    node->setPosition3D({start.x + offset.x, start.y + offset.y, start.z + offset.z});

    // A negative count runs no pass, like zero; a path without points runs nothing.
    const auto times = static_cast<unsigned int>(std::max(0, path.repeatCount));
    engine::ActionInterval* pass = buildPathAction(path, node, random);
    if (!pass) return;
    engine::ActionInterval* action = nullptr;
    // The closure keeps the path's name, not a reference to its data. The path is looked up again
    // after each pass, and the loop ends if it has been removed by then.
    if (path.loopForever && path.reRandomise) {
        // Each pass ends by starting the path afresh, which places the node and draws anew.
        action = engine::Sequence::create(
            pass, engine::CallFunc::create([this, pathName, node] { runPathToNode(pathName, node); }));
    } else if (path.loopForever) {
        // The pass is relative and the node is not put back between repeats, so a net move of (10,
        // 0) carries it 10 further each time.
        action = engine::RepeatForever::create(pass);
    } else if (path.reRandomise) {
        std::vector<engine::FiniteTimeAction*> passes;
        // The pass built above serves as the first one, so a count of 3 builds only two more, each
        // with fresh draws. A count of zero leaves the list empty.
        for (unsigned int i = 0; i < times; ++i) passes.push_back(i == 0 ? pass : buildPathAction(path, node, random));
        action = engine::Sequence::create(passes);
    } else {
        action = times > 0 ? engine::Repeat::create(pass, times) : nullptr;
    }
    // The node has already been moved to its start offset by now, even when no action follows.
    if (!action) return;
    action->setTag(kPathActionTag);
    node->runAction(action);
}

} // namespace cc
