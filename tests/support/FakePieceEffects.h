#pragma once

#include "game/board/PieceEffects.h"
#include "game/data/RDElementData.h"

#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// Piece looks for tests: element records held here, every effect recorded and made as a
// plain node (or refused with `makeEffects` false), every sound recorded. It installs
// itself for its lifetime.
class FakePieceEffects : public PieceEffects {
public:
    FakePieceEffects() { PieceEffects::install(this); }
    ~FakePieceEffects() override { PieceEffects::install(nullptr); }
    FakePieceEffects(const FakePieceEffects&) = delete;
    FakePieceEffects& operator=(const FakePieceEffects&) = delete;

    // A record for `id`: its picture, a death animation (class 7, action 0) unless
    // `deathAnimation` is false, a death sound and a death particle group (empty for none).
    void addElement(CandyAndTargetID id, const std::string& sound = "", const std::string& particles = "",
                    bool deathAnimation = true)
    {
        qen::Element e;
        e.f0 = "piece" + std::to_string(id);
        e.f6 = id;
        if (deathAnimation) e.f2 = cc::AnimationID{7, 0};
        e.f7 = sound;
        e.f8 = particles;
        elements[id] = e;
    }

    const qen::Element* elementByType(CandyAndTargetID id) override
    {
        const auto found = elements.find(id);
        return found == elements.end() ? nullptr : &found->second;
    }
    engine::Node* createParticleGroupByName(const std::string& name) override
    {
        particleGroups.push_back(name);
        return makeEffects ? engine::Node::create() : nullptr;
    }
    engine::Node* createAnimationEffect(const cc::AnimationID& id) override
    {
        animations.push_back(id);
        return makeEffects ? engine::Node::create() : nullptr;
    }
    engine::Node* createLoopingAnimation(const cc::AnimationID& id) override
    {
        cc::AnimationID looping = id;
        looping.playState = cc::AniPlayLoop;
        return createAnimationEffect(looping);
    }
    engine::Node* createSpineParticleEffect(CandyAndTargetID id) override
    {
        spineEffects.push_back(id);
        return makeEffects ? engine::Node::create() : nullptr;
    }
    void playSound(const std::string& path) override { sounds.push_back(path); }

    std::map<CandyAndTargetID, qen::Element> elements;
    bool makeEffects = true;
    std::vector<std::string> particleGroups;
    std::vector<cc::AnimationID> animations;
    std::vector<CandyAndTargetID> spineEffects;
    std::vector<std::string> sounds;
};

} // namespace testsupport
