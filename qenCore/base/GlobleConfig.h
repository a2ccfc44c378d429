#pragma once

#include "engine/math/Size.h"
#include "qenCore/base/SingletonT.h"

#include <string>

namespace cc {

// Process-wide start-up configuration: the design resolution, the formats of the data
// paths and the global switches read by the animation players.
class GlobleConfig : public SingletonT<GlobleConfig> {
public:
    // Installs the deciphering file reader first (FileEncryptManager::active), so it is in
    // place before the first data file is read, then stores the size and its half.
    void setDesignResolutionSize(const engine::Size& size);
    const engine::Size& getDesignResolutionSize() const { return _designSize; }
    const engine::Size& getHalfDesignResolutionSize() const { return _halfDesignSize; }

    // Each formats its path format with `name` (results longer than 511 bytes are cut).
    std::string getAnimationImagePath(const std::string& name) const;      // "vfs/%s"
    std::string getAnimationDataPath(const std::string& name) const;       // "ANIMATION/%s.actor"
    std::string getSpineAnimationDataPath(const std::string& name) const;  // "ANIMATION/%s.sp"
    std::string getSceneDataPath(const std::string& name) const;           // "Scene/%s.sc"
    std::string getSpineJsonDataPath(const std::string& name) const;       // "EFFECT/%s.json"
    std::string getSpineAtlasDataPath(const std::string& name) const;      // "EFFECT/%s.atlas"

    // When true, frame-animation images are read from ".bin" image containers.
    bool isEncryptImages() const { return _encryptImages; }
    void setEncryptImages(bool on) { _encryptImages = on; }

    float getAnimationTimeScale() const { return _animationTimeScale; }
    void setAnimationTimeScale(float scale) { _animationTimeScale = scale; }

private:
    friend class SingletonT<GlobleConfig>;
    GlobleConfig() = default;

    float _frameRate = 60.f;
    float _secondFrameRate = 60.f;
    engine::Size _designSize{854.f, 480.f};
    engine::Size _halfDesignSize{427.f, 240.f};
    engine::Size _referenceScreenSize{1125.f, 2436.f};
    float _animationTimeScale = 1.f;
    bool _encryptImages = false;
};

} // namespace cc
